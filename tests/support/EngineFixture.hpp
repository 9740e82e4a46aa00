#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/FixturesDir.hpp"
#include "engine/Engine.hpp"
#include "support/Doubles.hpp"

namespace dwtest {

// A scratch folder removed when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A headless engine for one test: temporary data folder, fake clock, scripted
// random source, captured log. Frames are stepped by hand.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { StartEngine(); }
  void TearDown() override { StopEngine(); }

  // Starts (or restarts) the engine; the data folder and clock survive a restart.
  void StartEngine(std::filesystem::path contentDir = dw::BuiltContentDir());
  void StopEngine();
  // A fresh process: resets every static holder the game keeps (tests add theirs).
  virtual void ResetStatics();

  dw::Engine& engine() { return *engine_; }
  FakeClock& clock() { return *clock_; }
  ScriptedRandom& random() { return *random_; }
  LogCapture& log() { return *log_; }
  const std::filesystem::path& dataDir() const { return data_.path(); }

  // One frame of dt seconds (unscaled); the fake clock moves with it.
  void Step(double dt = 1.0 / 60.0);
  void StepFrames(int frames, double dt = 1.0 / 60.0);
  // Frames of dt until at least `seconds` of unscaled time have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 60.0);

  dw::GameObject* Find(const std::string& path, bool includeInactive = true) {
    return engine_->Find(path, includeInactive);
  }
  template <class T>
  T* Get(const std::string& path) {
    dw::GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  static std::filesystem::path FixtureContent() { return dwtest::FixturesDir() / "content"; }

 private:
  TempDir data_;
  std::unique_ptr<LogCapture> log_;
  std::unique_ptr<dw::Engine> engine_;
  FakeClock* clock_ = nullptr;
  ScriptedRandom* random_ = nullptr;
  int64_t clockMs_ = 1767225600000;
  double clockRemainder_ = 0;
};

}  // namespace dwtest
