#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace dishwold {

struct Options {
  std::filesystem::path dataDir;
  bool headless = false;
  long frames = -1;  // -1: until the window closes
  uint64_t seed = 0;
  std::string screenshot;
  int width = 1280, height = 720;
  bool help = false;
};

bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string Usage();
int Run(const Options& options);

}  // namespace dishwold
