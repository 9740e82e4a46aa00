/*
 * Gives each record test a clean start: SetUp resets the log and the game's statics before it
 * begins capturing, and TearDown ends the capture before it resets them again.
 */
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "support/Doubles.hpp"

// A fresh process's statics for every test, and the log captured.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStatics();
    log_.emplace();
  }
  void TearDown() override {
    log_.reset();
    ResetStatics();
  }
  static void ResetStatics() {
    dw::Log::Reset();
    Constant::ResetStatics();
    StringConstant::ResetStatics();
  }
  // Valid only between SetUp and TearDown; outside them the optional is empty and must not be
  // dereferenced.
  dwtest::LogCapture& log() { return *log_; }

  static std::vector<std::string> Keys(const dw::Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
  }

 private:
  std::optional<dwtest::LogCapture> log_;
};
