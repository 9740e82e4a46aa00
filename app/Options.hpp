#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dishwold {

struct Options {
  std::filesystem::path dataDir;
  bool headless = false;
  long frames = -1;  // -1: until the window closes
  uint64_t seed = 0;
  std::string screenshot;
  int width = 1280, height = 720;
  bool help = false;
  bool verbose = false;  // every log line on the terminal, not only warnings and errors
  // Developer start: area, level and sub-level (all from 0) opened directly.
  std::optional<std::array<int, 3>> level;
  // Developer presses: before that frame (counted from 1) the pointer presses
  // the object at that path (or the back key goes down, for "back").
  struct Press {
    long frame = 0;
    std::string path;
  };
  std::vector<Press> presses;
  // Developer popup, opened through its own operation once its scene has loaded.
  std::string popup;
  // Developer start: a decoration room (0 to 2) opened directly.
  std::optional<int> room;
  // Developer save: area and level (from 0) the player has reached, every
  // sub-level before them won; for a throwaway data folder.
  std::optional<std::array<int, 2>> progress;
  // Developer start: the bonus level, free (false) or premium (true).
  std::optional<bool> bonus;
  // Developer data: the friends and gifts that --popup social shows, as the
  // backend's replies ({"friends": ..., "gifts": ...}).
  std::filesystem::path socialFixture;
};

bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
// "A,L,S": three whole numbers, an area 0 to 7 and a sub-level 0 to 2.
bool ParseLevel(const std::string& text, std::optional<std::array<int, 3>>& out, std::string& error);
// "A,L": two whole numbers, an area 0 to 7 and a level from 0.
bool ParseProgress(const std::string& text, std::optional<std::array<int, 2>>& out, std::string& error);
// "FRAME:PATH": a frame from 1 and an object path, or "back".
bool ParsePress(const std::string& text, Options::Press& out, std::string& error);
std::string Usage();
int Run(const Options& options);

}  // namespace dishwold
