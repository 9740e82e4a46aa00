#pragma once
#include <exception>
#include <string>

#include "engine/Log.hpp"

// Helpers shared by the source files of GameData.
namespace gamedata_detail {

// Runs one step; anything it throws is logged as the game logs a swallowed
// failure, and the caller carries on. False when the step failed.
template <class F>
bool Guarded(F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  } catch (...) {
    dw::Log::Error("Caught Exception :unknown exception");
  }
  return false;
}

// Preference values as the game stores them: "True"/"False" (read in any
// case) and decimal text. Each reads only when the key exists and its text
// is well formed; otherwise `out` keeps its value.
bool PrefBool(const std::string& key, bool& out);
bool PrefInt(const std::string& key, int& out);
void SetPrefBool(const std::string& key, bool value);
void SetPrefInt(const std::string& key, int value);

}  // namespace gamedata_detail
