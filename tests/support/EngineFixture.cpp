/*
 * Builds a headless engine with test doubles and drives it frame by frame. StartEngine first tears
 * down any earlier engine, then hands over clock and random source while keeping raw pointers to
 * them; StopEngine saves the clock's time, so a restart goes on from there.
 */
#include "support/EngineFixture.hpp"

#include "engine/render/RenderTypes.hpp"

#include <atomic>
#include <chrono>
#include <cmath>
#include <unistd.h>

namespace dwtest {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path();
  path_ = base / ("dishwold-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void EngineFixture::ResetStatics() {
  dw::Log::Reset();
  dw::SpriteNamesHeard::Listener() = nullptr;
}

void EngineFixture::StartEngine(std::filesystem::path contentDir) {
  StopEngine();
  ResetStatics();
  log_ = std::make_unique<LogCapture>();
  dw::EngineConfig config;
  config.contentDir = std::move(contentDir);
  config.dataDir = data_.path();
  config.headless = true;
  auto clock = std::make_unique<FakeClock>(clockMs_);
  auto random = std::make_unique<ScriptedRandom>(1234);
  clock_ = clock.get();
  random_ = random.get();
  config.clock = std::move(clock);
  config.random = std::move(random);
  engine_ = std::make_unique<dw::Engine>(std::move(config));
}

void EngineFixture::StopEngine() {
  // Read before the engine goes, because the engine was given ownership of the clock.
  if (clock_) clockMs_ = clock_->UtcNowMs();
  engine_.reset();
  clock_ = nullptr;
  random_ = nullptr;
  log_.reset();
}

void EngineFixture::Step(double dt) {
  clockRemainder_ += dt * 1000.0;
  // The clock takes whole milliseconds, so the fraction is carried over: steps of 1/60 s advance
  // it by 16 ms, then 17.
  int64_t whole = static_cast<int64_t>(std::floor(clockRemainder_));
  clockRemainder_ -= static_cast<double>(whole);
  clock_->Advance(whole);
  engine_->Frame(dt);
}

void EngineFixture::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void EngineFixture::StepSeconds(double seconds, double dt) {
  // The 1e-9 tolerance in the loop keeps rounding in the summed time from costing an extra frame.
  double start = engine_->time().unscaledTime;
  while (engine_->time().unscaledTime - start + 1e-9 < seconds) Step(dt);
}

}  // namespace dwtest
