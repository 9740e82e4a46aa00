#include "app/Options.hpp"

#include <charconv>
#include <cstdlib>

namespace dishwold {

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string Usage() {
  return "usage: dishwold [--data-dir DIR] [--headless] [--frames N] [--seed N]\n"
         "                [--screenshot FILE.png] [--window WxH]\n";
}

bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--data-dir") {
      if (!value(v)) return false;
      out.dataDir = v;
    } else if (a == "--frames") {
      if (!value(v) || !ParseNumber(v, out.frames) || out.frames < 0) {
        error = "--frames takes a whole number of frames";
        return false;
      }
    } else if (a == "--seed") {
      if (!value(v) || !ParseNumber(v, out.seed)) {
        error = "--seed takes a whole number";
        return false;
      }
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      out.screenshot = v;
    } else if (a == "--window") {
      if (!value(v)) return false;
      auto x = v.find('x');
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), out.width) ||
          !ParseNumber(v.substr(x + 1), out.height) || out.width <= 0 || out.height <= 0) {
        error = "--window takes WIDTHxHEIGHT, for example 1280x720";
        return false;
      }
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

}  // namespace dishwold
