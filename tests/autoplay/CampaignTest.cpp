#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "support/Campaign.hpp"
#include "support/EngineFixture.hpp"

namespace {

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// A new player from a fresh save: the language, the first levels' helps, the
// map, ten sub-levels won with one restart between them, nothing lost at the
// restart and nothing logged as an error.
TEST(Campaign, ANewPlayerWinsTheFirstTenSubLevelsAcrossARestart) {
  dwtest::TempDir data;
  autoplay::CampaignOptions options;
  options.dataDir = data.path();
  options.levels = 10;
  options.restartEvery = 5;
  const autoplay::CampaignResult r = autoplay::RunCampaign(options);

  EXPECT_TRUE(r.failures.empty()) << r.Summary();
  EXPECT_TRUE(r.errors.empty()) << r.Summary();
  EXPECT_EQ(r.Won(), 10) << r.Summary();
  EXPECT_EQ(r.sessions, 2) << "one restart after five levels";
  ASSERT_FALSE(r.levels.empty());
  EXPECT_EQ(r.levels.front().Line().rfind("area 0 level 1-A: won, coins ", 0), 0u) << r.levels.front().Line();
  EXPECT_EQ(r.levels.front().area, 0);
  EXPECT_EQ(r.levels.front().level, 0);
  EXPECT_EQ(r.levels.front().sub, 0);
  // The first level's tutorials, the start help on the map and the second level's.
  EXPECT_TRUE(Has(r.tutorials, "level:1")) << r.Summary();
  EXPECT_TRUE(Has(r.tutorials, "level:0")) << r.Summary();
  EXPECT_TRUE(Has(r.tutorials, "level:5")) << r.Summary();
  EXPECT_TRUE(std::any_of(r.tutorials.begin(), r.tutorials.end(),
                          [](const std::string& t) { return t.rfind("map:", 0) == 0; }))
      << r.Summary();
  EXPECT_TRUE(r.screens.count("Splash+LangUi")) << "the language was chosen";
  // The wallet grew with the wins and the save kept it over the restart.
  EXPECT_GT(r.levels.back().coins, r.levels.front().coins);
  EXPECT_GE(r.endCoins, r.levels.back().coins);
}

// A session that finds less in the save than the one before it left is a
// failure, whatever it plays afterwards.
TEST(Campaign, ARestartThatFindsLessThanWasCreditedFails) {
  dwtest::TempDir data;
  autoplay::CampaignOptions options;
  options.dataDir = data.path();
  options.levels = 1;
  const autoplay::CampaignResult first = autoplay::PlaySessionIsolated(options, 0, 1, {});
  ASSERT_TRUE(first.failures.empty()) << first.Summary();
  ASSERT_EQ(first.Won(), 1) << first.Summary();

  autoplay::CampaignResult claimed = first;
  claimed.endCoins += 500;  // as if the quit had credited more than the save holds
  const autoplay::CampaignResult second = autoplay::PlaySessionIsolated(options, 1, 1, claimed);
  ASSERT_FALSE(second.failures.empty());
  EXPECT_NE(second.failures.front().find("the restart lost currency"), std::string::npos) << second.Summary();

  autoplay::CampaignResult ahead = first;
  for (int& p : ahead.endProgress) p += 3;  // a level more than the save holds
  const autoplay::CampaignResult third = autoplay::PlaySessionIsolated(options, 2, 1, ahead);
  ASSERT_FALSE(third.failures.empty());
  EXPECT_NE(third.failures.front().find("the restart lost progress"), std::string::npos) << third.Summary();
}

// A run on a folder an earlier run left plays on from where that one quit:
// the next sub-level, the player's clock where it stood (moved on by the gap
// between sessions), and the save checked against what that run saw credited.
TEST(Campaign, ARunOnAFolderAnEarlierRunLeftGoesOnFromWhereItQuit) {
  dwtest::TempDir data;
  autoplay::CampaignOptions options;
  options.dataDir = data.path();
  options.levels = 1;
  options.sessionGapHours = 30;
  const autoplay::CampaignResult first = autoplay::RunCampaign(options);
  ASSERT_TRUE(first.Ok()) << first.Summary();
  ASSERT_EQ(first.Won(), 1);

  const autoplay::CampaignResult second = autoplay::RunCampaign(options);
  ASSERT_TRUE(second.Ok()) << second.Summary();
  ASSERT_EQ(second.Won(), 1);
  EXPECT_EQ(second.levels.front().session, 1) << "the sessions are counted on";
  EXPECT_NE(second.levels.front().Line().rfind("area 0 level 1-A:", 0), 0u) << "the first sub-level is won already";
  EXPECT_GE(second.clockMs - first.clockMs, int64_t{30} * 3600 * 1000) << "the clock went on from where it stood";

  // What the earlier run saw credited is checked against the save.
  const std::filesystem::path state = data.path() / "campaign-state.json";
  std::ifstream in(state);
  dw::Json j = dw::Json::parse(in);
  in.close();
  j["endCoins"] = second.endCoins + 500;
  std::ofstream(state) << j.dump();
  const autoplay::CampaignResult third = autoplay::RunCampaign(options);
  ASSERT_FALSE(third.failures.empty()) << third.Summary();
  EXPECT_NE(third.failures.front().find("the restart lost currency"), std::string::npos) << third.Summary();
}

}  // namespace
