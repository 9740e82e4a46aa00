// Writes every content table from the design rules:
//   dishwold_content_gen CONTENT_DIR          writes the tables below CONTENT_DIR
//   dishwold_content_gen --check CONTENT_DIR  fails when a table differs from what the rules give
//   dishwold_content_gen --report             prints the shape and balance of every sub-level
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/content_gen/Generator.hpp"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  std::filesystem::path root;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check")
      check = true;
    else if (a == "--report")
      return (std::cout << content_gen::Report()), 0;
    else if (root.empty())
      root = a;
    else
      root.clear(), i = argc;
  }
  if (root.empty()) {
    std::cerr << "usage: dishwold_content_gen [--check] CONTENT_DIR\n";
    return 2;
  }
  int stale = 0;
  for (const auto& [relative, text] : content_gen::Generate()) {
    std::filesystem::path path = root / relative;
    if (check) {
      if (ReadAll(path) != text) {
        std::cerr << path.string() << " differs from what the design rules give\n";
        ++stale;
      }
      continue;
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::cerr << "cannot write " << path.string() << "\n";
      return 1;
    }
  }
  if (stale) {
    std::cerr << stale << " table(s) out of date: run dishwold_content_gen " << root.string() << "\n";
    return 1;
  }
  return 0;
}
