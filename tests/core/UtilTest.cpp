#include <gtest/gtest.h>

#include "core/CoreFixture.hpp"
#include "core/RewardEngine.hpp"
#include "core/Util.hpp"
#include "economy/RewardManager.hpp"
#include "engine/Clock.hpp"

namespace {

class UtilTest : public CoreFixture {};

TEST_F(UtilTest, AppendStringJoinsItsParts) {
  EXPECT_EQ(Util::AppendString(std::vector<std::string>{"Level ", "3", "-", "B"}), "Level 3-B");
  EXPECT_EQ(Util::AppendString("Guest", "42"), "Guest42");
  EXPECT_EQ(Util::AppendString("Level 3", '-'), "Level 3-");
  EXPECT_EQ(Util::AppendString(std::vector<std::string>{}), "");
  std::string sb = "buffer";
  EXPECT_EQ(Util::getGarbageFreeString(sb), "buffer");
}

TEST_F(UtilTest, RandomStringDrawsDigits) {
  random().PushInt(4);
  random().PushInt(2);
  random().PushInt(0);
  EXPECT_EQ(Util::randomString(3), "420");
  EXPECT_EQ(Util::randomString(0), "");
  EXPECT_EQ(Util::randomString(-3), "");
  std::string twelve = Util::randomString(12);
  EXPECT_EQ(twelve.size(), 12u);
  EXPECT_EQ(twelve.find_first_not_of("0123456789"), std::string::npos);
}

TEST_F(UtilTest, GuestNamesForBlankNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"  ", "Guest42"}, {"", "Guest42"}, {"\t\n", "Guest42"}, {"Asha", "Asha"}, {" Ravi ", " Ravi "}};
  for (const auto& [name, shown] : cases) EXPECT_EQ(Util::getUserName("42", name), shown) << "'" << name << "'";
}

TEST_F(UtilTest, ApproximatelyEqualWithinTheTolerance) {
  const struct {
    float a, b;
    bool equal;
  } cases[] = {{1.0f, 1.5f, true}, {1.5f, 1.0f, true}, {1.0f, 1.51f, false}, {-2.0f, -2.25f, true}, {0, 0.6f, false}};
  for (const auto& k : cases) EXPECT_EQ(Util::isApproximatelyEqual(k.a, k.b), k.equal) << k.a << " " << k.b;
  EXPECT_TRUE(Util::isApproximatelyEqual(3, 3));
  EXPECT_FALSE(Util::isApproximatelyEqual(3, 4));
}

TEST_F(UtilTest, Capitalisation) {
  const std::pair<const char*, const char*> first[] = {
      {"hELLO", "Hello"}, {"", ""}, {"a", "A"}, {"123ABC", "123abc"}, {"two WORDS", "Two words"}};
  for (const auto& [in, out] : first) EXPECT_EQ(Util::UppercaseFirst(in), out) << in;
  const std::pair<const char*, const char*> words[] = {{"hello world  x", "Hello World  X"},
                                                       {" lead", " Lead"},
                                                       {"", ""},
                                                       {"already Up", "Already Up"},
                                                       {"tab\tkeeps", "Tab\tkeeps"},
                                                       {"éclair time", "éclair Time"}};
  for (const auto& [in, out] : words) EXPECT_EQ(Util::UppercaseWords(in), out) << in;
}

TEST_F(UtilTest, TheClockCountsLocalTimeFromOneSecondPastMidnight) {
  const int64_t newYear = dw::Clock::FromCivil(2026, 1, 1);
  clock().Set(newYear);
  EXPECT_EQ(RewardEngine::getSystemCurrentMillis(), newYear - 1000);
  EXPECT_EQ(Util::getCurrentMillis(), newYear - 1000);
  clock().SetOffset(2 * 3600000);
  EXPECT_EQ(RewardEngine::getSystemCurrentMillis(), newYear + 2 * 3600000 - 1000);
  RewardManager::DifferenceTime = 90;
  EXPECT_EQ(RewardEngine::getServerCurrentMillis(), newYear + 2 * 3600000 - 1000 + 90000);
  EXPECT_EQ(Util::getCurrentMillis(), RewardEngine::getServerCurrentMillis());
}

TEST_F(UtilTest, WeekendOnTheGamesClock) {
  // 2026-01-03 is a Saturday.
  const struct {
    int day, hour, minute, second;
    bool weekend;
  } cases[] = {
      {2, 23, 59, 59, false}, {3, 0, 0, 0, true}, {4, 23, 59, 59, true}, {5, 0, 0, 0, false}, {1, 12, 0, 0, false},
  };
  for (const auto& k : cases) {
    clock().Set(dw::Clock::FromCivil(2026, 1, k.day, k.hour, k.minute, k.second) + 500);
    EXPECT_EQ(Util::isWeekend(), k.weekend) << k.day << " " << k.hour;
  }
  // The local zone decides the day.
  clock().Set(dw::Clock::FromCivil(2026, 1, 2, 23, 0, 0));
  clock().SetOffset(2 * 3600000);
  EXPECT_TRUE(Util::isWeekend());
}

}  // namespace
