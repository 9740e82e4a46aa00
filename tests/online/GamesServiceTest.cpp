/*
 * Checks the counters, flags and preference keys of the games service, whose state is mostly
 * static. ResetStatics therefore clears both the service and Constant, since a count left by one
 * test would shift the next. The save test sets the statics, writes them through four separate
 * save calls and reads them back from the stored file.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Constant.hpp"
#include "engine/platform/Preferences.hpp"
#include "online/GooglePlayGamesServices.hpp"
#include "support/EngineFixture.hpp"

namespace {

using GS = GooglePlayGamesServices;

class GamesServiceTest : public dwtest::EngineFixture {
 protected:
  void ResetStatics() override {
    EngineFixture::ResetStatics();
    GS::ResetStatics();
    Constant::ResetStatics();
  }
};

TEST_F(GamesServiceTest, TheRichestChefScoreOnlyRises) {
  GS* service = GS::Instance();
  struct Case {
    int64_t offered, kept;
  };
  // The cases share one service, so their order counts: 50 after 100 leaves 100. Five billion does
  // not fit in 32 bits, so it also shows that the score is held in a wider type.
  for (const Case c : {Case{100, 100}, Case{50, 100}, Case{100, 100}, Case{5000000000LL, 5000000000LL}, Case{0, 5000000000LL}}) {
    service->AddCoins(c.offered);
    EXPECT_EQ(GS::RichestChefScore, c.kept) << c.offered;
  }
}

TEST_F(GamesServiceTest, EachServedCustomerCountsOnceInBothCounters) {
  // The two counters start apart, 4 and 0, so two increments must give 6 and 2; copying one into
  // the other would fail.
  Constant::ServedCustomerCount = 4;
  GS::IncrementCustomerCount();
  GS::IncrementCustomerCount();
  EXPECT_EQ(GS::CustomerCount, 2);
  EXPECT_EQ(Constant::ServedCustomerCount, 6);
}

TEST_F(GamesServiceTest, TheServiceIsNeverSignedIn) {
  GS* service = GS::Instance();
  service->SignIn();
  EXPECT_FALSE(service->IsSignIn());
  service->SignOut();
  EXPECT_FALSE(service->IsSignIn());
}

TEST_F(GamesServiceTest, TheSavesWriteEveryFlagAndTheCounters) {
  GS::isAchievemntAcquiry[3] = true;
  GS::isAchievemnt_CompleteOffline[11] = true;
  GS::CustomerCount = 42;
  GS::RichestChefScore = 9000000000LL;
  GS::saveOnlineRms();
  GS::saveOfflineRms();
  GS::saveCustomerCount();
  GS::saveRichestChefScore();
  // Loading again replaces the values in memory, so the checks below see what was really written.
  dw::PlayerPrefs::Store().Load();  // what the file holds
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(dw::PlayerPrefs::GetString("AchievemntAcquire" + std::to_string(i)), i == 3 ? "True" : "False");
    EXPECT_EQ(dw::PlayerPrefs::GetString("AchievemntAcquire_Offline" + std::to_string(i)), i == 11 ? "True" : "False");
  }
  EXPECT_FALSE(dw::PlayerPrefs::HasKey("AchievemntAcquire12"));
  EXPECT_EQ(dw::PlayerPrefs::GetString("Customer_Count"), "42");
  EXPECT_EQ(dw::PlayerPrefs::GetString("RichestChefScore"), "9000000000");
}

TEST_F(GamesServiceTest, AnAchievementOutsideTheTableIsNeverObtained) {
  // With every flag set, a false answer can come only from the range check: 11 is the last valid
  // id and 12 the first refused one.
  GS::isAchievemntAcquiry.fill(true);
  for (int id : {-1, 0, 11, 12, 100}) EXPECT_EQ(GS::isAchievmentGetAlradey(id), id >= 0 && id < 12) << id;
}

}  // namespace
