/*
 * Turns the command line into an Options value, or into a message saying what was wrong.
 * ParseOptions walks the arguments once, hands compound values to ParseLevel, ParseProgress and
 * ParsePress, and checks flags against each other after the walk. Those three write their result
 * only when every check has passed, while ParseOptions fills its output as it goes, so after a
 * failure that output may be partly filled.
 */
#include "app/Options.hpp"

#include <charconv>
#include <cstdlib>

namespace dishwold {

namespace {
// Succeeds only when the whole string is the number: "12x", " 12", "+12" and an empty string fail,
// as does a value too large for T. Signed types accept a minus sign, so callers that want no
// negatives test for them.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

bool ParseLevel(const std::string& text, std::optional<std::array<int, 3>>& out, std::string& error) {
  std::array<int, 3> v{};
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    size_t comma = text.find(',', start);
    // A comma must follow the first two numbers and none may follow the third. For "0,3,1" start
    // goes 0, 2, 4, and in the last round comma is npos, so substr takes the rest. "0,3" fails in
    // the second round and "0,3,1,2" in the third.
    if ((i < 2) != (comma != std::string::npos) || !ParseNumber(text.substr(start, comma - start), v[i]) || v[i] < 0) {
      error = "--level takes AREA,LEVEL,SUBLEVEL as three whole numbers from 0, for example --level 0,3,1 (got '" +
              text + "')";
      return false;
    }
    // After the third number this wraps round to 0, but the loop ends there.
    start = comma + 1;
  }
  // Only the area and sub-level have fixed limits here; the number of levels differs by area, and
  // OpenLevel checks it against the table.
  if (v[0] > 7) {
    error = "--level: there is no area " + std::to_string(v[0]) + " (areas are 0 to 7)";
    return false;
  }
  if (v[2] > 2) {
    error = "--level: there is no sub-level " + std::to_string(v[2]) + " (sub-levels are 0 to 2)";
    return false;
  }
  out = v;
  return true;
}

bool ParseProgress(const std::string& text, std::optional<std::array<int, 2>>& out, std::string& error) {
  const size_t comma = text.find(',');
  std::array<int, 2> v{};
  // Split at the first comma only, so "2,5,1" is refused because "5,1" is not a number.
  if (comma == std::string::npos || !ParseNumber(text.substr(0, comma), v[0]) ||
      !ParseNumber(text.substr(comma + 1), v[1]) || v[0] < 0 || v[1] < 0) {
    error = "--progress takes AREA,LEVEL as two whole numbers from 0, for example --progress 2,5 (got '" + text + "')";
    return false;
  }
  if (v[0] > 7) {
    error = "--progress: there is no area " + std::to_string(v[0]) + " (areas are 0 to 7)";
    return false;
  }
  out = v;
  return true;
}

bool ParsePress(const std::string& text, Options::Press& out, std::string& error) {
  const size_t colon = text.find(':');
  long frame = 0;
  // The path begins after the first colon and may hold further colons. Both ":back" and "300:" are
  // refused, the first for its missing frame and the second for its empty path.
  if (colon == std::string::npos || !ParseNumber(text.substr(0, colon), frame) || frame < 1 ||
      colon + 1 >= text.size()) {
    error = "--press takes FRAME:PATH, a frame from 1 and an object path or 'back', for example "
            "--press 300:Canvas/StartPopup/Content/Start (got '" + text + "')";
    return false;
  }
  out.frame = frame;
  out.path = text.substr(colon + 1);
  return true;
}

// ParseOptions does not read this text, so a new flag has to be added in both places.
std::string Usage() {
  return "usage: dishwold [--data-dir DIR] [--headless] [--frames N] [--seed N] [--verbose]\n"
         "                [--screenshot FILE.png] [--window WxH] [--level AREA,LEVEL,SUBLEVEL]\n"
         "                [--press FRAME:PATH]... [--popup NAME] [--room R] [--progress AREA,LEVEL]\n"
         "                [--bonus [premium]] [--social-fixture FILE]\n"
         "  --level opens a sub-level directly (all numbers from 0), for example --level 0,3,1\n"
         "  --press presses the object at PATH (or the back key, for 'back') before frame FRAME\n"
         "  --popup opens a popup once the map (or the level of --level) has loaded\n"
         "  --room R opens decoration room R (0 to 2) directly with its saved state\n"
         "  --progress wins every sub-level before level LEVEL of area AREA in the save of --data-dir\n"
         "  --bonus opens the bonus level as its free run does; --bonus premium as the premium run\n"
         "  --social-fixture fills the friends and gifts of --popup social from FILE\n";
}

bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the flag's value and moves i past it, whatever it looks like:
    // after --screenshot, "--verbose" would be taken as the file name.
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string v;
    // Only records the request; parsing goes on, so a bad option later in the line still fails.
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--verbose") {
      out.verbose = true;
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
      // Splits at the first lowercase x: "1280x720" gives 1280 and 720, while "1280X720" is
      // refused.
      auto x = v.find('x');
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), out.width) ||
          !ParseNumber(v.substr(x + 1), out.height) || out.width <= 0 || out.height <= 0) {
        error = "--window takes WIDTHxHEIGHT, for example 1280x720";
        return false;
      }
    } else if (a == "--level") {
      if (!value(v) || !ParseLevel(v, out.level, error)) {
        if (error.empty()) error = "--level needs a value";
        return false;
      }
    } else if (a == "--press") {
      Options::Press press;
      if (!value(v) || !ParsePress(v, press, error)) {
        if (error.empty()) error = "--press needs a value";
        return false;
      }
      // Repeated flags add up here, in command-line order, whereas a repeated single-value flag
      // keeps its last value.
      out.presses.push_back(std::move(press));
    } else if (a == "--popup") {
      // An empty name is refused too, because DevDriver takes an empty popup to mean that none was
      // asked for.
      if (!value(v) || v.empty()) {
        error = "--popup needs the name of a popup";
        return false;
      }
      out.popup = v;
    } else if (a == "--social-fixture") {
      if (!value(v) || v.empty()) {
        error = "--social-fixture needs a file";
        return false;
      }
      out.socialFixture = v;
    } else if (a == "--room") {
      int room = -1;
      if (!value(v) || !ParseNumber(v, room) || room < 0 || room > 2) {
        error = "--room takes a decoration room 0 to 2, for example --room 0";
        return false;
      }
      out.room = room;
    } else if (a == "--progress") {
      if (!value(v) || !ParseProgress(v, out.progress, error)) {
        if (error.empty()) error = "--progress needs a value";
        return false;
      }
    } else if (a == "--bonus") {
      out.bonus = false;
      // The word is optional, so the next argument is looked at first and skipped only when it is
      // exactly "premium"; otherwise the loop parses it as an option of its own.
      if (i + 1 < argc && std::string(argv[i + 1]) == "premium") {
        out.bonus = true;
        ++i;
      }
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  // Tested after the loop, so the two flags may come in either order.
  if (out.progress && out.dataDir.empty()) {
    error = "--progress rewrites the saved game; give it a throwaway folder with --data-dir";
    return false;
  }
  // Counts the flags that choose a screen: --level 0,3,1 with --room 1 makes 2 and is refused.
  // --popup and --press are left out of the count because they act on the screen that was opened.
  if ((out.level ? 1 : 0) + (out.room ? 1 : 0) + (out.bonus ? 1 : 0) > 1) {
    error = "--level, --room and --bonus each open a screen; give one of them";
    return false;
  }
  return true;
}

}  // namespace dishwold
