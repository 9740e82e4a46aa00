/*
 * Checks what the log writes to its file and to stderr, and how the file of the previous run is
 * kept. dw::Log is static and holds its state for the whole process, so the fixture resets it
 * before and after each test. The tests compare captured stderr and the files on disk with exact
 * text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/Log.hpp"
#include "support/EngineFixture.hpp"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dw::Log::Reset(); }
  void TearDown() override { dw::Log::Reset(); }
  dwtest::TempDir dir;
};

// The file takes every line; the terminal only what reaches its level. Each
// run keeps the previous run's log as .1 and no more.
TEST_F(LogFileTest, EveryLineGoesToTheFileAndTheLastRunIsKept) {
  const auto file = dir.path() / "dishwold.log";
  // Opening in run 2 moves run 1's log to .1; opening in run 3 replaces that with run 2's, so run
  // 1 is gone and two files remain.
  for (int run = 1; run <= 3; ++run) {
    ASSERT_TRUE(dw::Log::OpenFile(file));
    dw::Log::SetConsoleLevel(dw::LogLevel::Warning);
    testing::internal::CaptureStderr();
    dw::Log::Info("Saved Data run " + std::to_string(run));
    dw::Log::Warning("careful " + std::to_string(run));
    std::string terminal = testing::internal::GetCapturedStderr();
    dw::Log::Reset();  // closes the file, as the end of a process would
    EXPECT_EQ(terminal, "[warning] careful " + std::to_string(run) + "\n");
  }
  EXPECT_EQ(ReadAll(file), "[info] Saved Data run 3\n[warning] careful 3\n");
  EXPECT_EQ(ReadAll(dir.path() / "dishwold.log.1"), "[info] Saved Data run 2\n[warning] careful 2\n");
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 2);
}

TEST_F(LogFileTest, ThePlaceTakenBySomethingElseIsLeftAlone) {
  const auto file = dir.path() / "dishwold.log";
  // A folder at the log's path makes the open fail; Info must then still reach stderr.
  std::filesystem::create_directory(file);
  EXPECT_FALSE(dw::Log::OpenFile(file));
  EXPECT_TRUE(std::filesystem::is_directory(file));
  testing::internal::CaptureStderr();
  dw::Log::Info("still shown");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] still shown\n");
}

}  // namespace
