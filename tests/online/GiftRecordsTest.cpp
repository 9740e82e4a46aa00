/*
 * Tests the records behind the gift screen without drawing it: gifts sent, with their waits and
 * daily counts, and gifts received, with their rewards. Time comes from a test clock, so a day's
 * wait is crossed by moving the clock. Received gifts enter through setGiftsReceieved and leave
 * through consumeGifts, which takes the ids the server confirmed and turns them into a reward or
 * into energy. The records and the reward list are shared by the process, so the fixture resets
 * them.
 */
#include <gtest/gtest.h>

#include "SocialFixture.hpp"
#include "core/ZipUtil.hpp"
#include "data/GameRewardDesigner.hpp"

namespace social {
namespace {

constexpr int64_t kDay = GiftPlayerProfile::DAILY_GIFTS_TIME_LIMIT;

class GiftRecordsTest : public SocialFixture {
 protected:
  // The map has to be the current GameManager, since closing the invitation panel is seen through
  // its journal.
  void SetUp() override {
    SocialFixture::SetUp();
    Start();
    map = Place<SocialMap>("Map");
    map->journal = &journal;
    GameManager::Instance = map;
  }
  void ResetStatics() override {
    SocialFixture::ResetStatics();
    GameRewardDesigner::ResetStatics();
  }
  // Builds a gift as the server sends it. In these tests kind 0 is coins, 1 is energy and 2 is the
  // return gift for an invitation.
  static dw::Json Gift(int autoId, int kind, const std::string& fbId = "fb-7", int64_t userId = 7) {
    return dw::Json::parse(R"({"giftAutoId": )" + std::to_string(autoId) + R"(, "giftId": )" + std::to_string(kind) +
                           R"(, "giftOtherInformation": {"userId": )" + std::to_string(userId) +
                           R"(, "avtar": 0, "fb_id": ")" + fbId + R"(", "name": "Bo"}})");
  }
  GiftsSentData& sent() { return GiftPlayerProfile::giftsSentData; }
  dw::Ref<SocialMap> map;
};

TEST_F(GiftRecordsTest, ACoinGiftsWaitCountsDownThenLetsTheNextGiftGo) {
  sent().addGiftsData(42, GiftsSentData::Gift_Coins);
  clock().Advance(1000);
  // One second into the day 23:59:59 is left; the text drops the seconds while hours remain.
  EXPECT_EQ(sent().getCoinsSentTimeString(42), "23h:59m");
  EXPECT_EQ(sent().getEenergiesSentTimeString(42), "-1") << "the other kind is free";
  EXPECT_EQ(sent().getCoinsSentTimeString(43), "-1") << "another friend is free";
  // Brings the clock to exactly 30 seconds before the end of the wait. Below one hour the text
  // changes to minutes and seconds.
  clock().Advance(kDay - 1000 - 30000);
  EXPECT_EQ(sent().getCoinsSentTimeString(42), "00m:30s");
  // One millisecond past the end, so the wait is over whichever way the exact boundary is treated.
  clock().Advance(30001);
  EXPECT_EQ(sent().getCoinsSentTimeString(42), "-1");
  EXPECT_TRUE(sent().coinsData.empty()) << "the entry whose wait is over is gone";
}

TEST_F(GiftRecordsTest, FiveGiftsFillTheDailyWindowAndItsResetClearsOnlyThatKind) {
  const int64_t start = Util::getCurrentMillis();
  // The gifts are a minute apart, so a window start that moved with each gift would differ from
  // the first gift's time.
  for (int friendId = 1; friendId <= GiftPlayerProfile::maxGift; ++friendId) {
    sent().addGiftsData(friendId, GiftsSentData::Gift_Coins);
    clock().Advance(60000);
  }
  sent().addGiftsData(9, GiftsSentData::Gift_Energies);
  sent().addGiftsData(9, GiftsSentData::Gift_Return_Gift_Energies);  // not bookkept
  EXPECT_EQ(sent().coinsSentCount, GiftPlayerProfile::maxGift);
  EXPECT_EQ(sent().coinsGiftSentTime, start) << "the window opens with its first gift";
  EXPECT_EQ(sent().energySentCount, 1);
  EXPECT_EQ(sent().getCountOfGitsSent(GiftsSentData::Gift_Energies), 1u);
  sent().reset();
  EXPECT_EQ(sent().coinsSentCount, 5) << "the window is still open";
  // Five minutes have passed since the first gift, so taking them off and adding a day lands
  // exactly on start + kDay. The energy window, opened five minutes after start, still has five
  // minutes to run.
  clock().Set(clock().UtcNowMs() - 5 * 60000 + kDay);
  sent().reset();
  EXPECT_EQ(sent().coinsSentCount, 0);
  EXPECT_EQ(sent().energySentCount, 1) << "the energy window opened later";
}

TEST_F(GiftRecordsTest, TheBookkeepingTravelsAsCompressedJsonInMemberOrder) {
  // The text is compared as a whole, so a change in the order of the members fails here even when
  // the values are the same.
  EXPECT_EQ(sent().getJsonData().dump(),
            R"({"coinsSentCount":0,"energySentCount":0,"coinsGiftSentTime":0,"energyGiftSentTime":0,)"
            R"("coinsData":[],"EnergiesData":[]})");
  sent().actualLoad("");
  EXPECT_TRUE(log().Contains("Gifts data not present"));
  EXPECT_TRUE(sent().coinsData.empty());
  sent().addGiftsData(5, GiftsSentData::Gift_Coins);
  const std::string copy = sent().getCompressedGiftData();
  EXPECT_EQ(ZipUtil::DecompressToString(copy), sent().getJsonData().dump());
  // One entry is held and the copy brings the same one, which makes two; loading neither clears
  // the list nor looks for duplicates.
  sent().actualLoad(copy);
  EXPECT_EQ(sent().coinsData.size(), 2u) << "a loaded copy adds to what is held";
}

TEST_F(GiftRecordsTest, ReceivedGiftsSkipKnownIdsAndAreCountedPerFriendAndKind) {
  GiftPlayerProfile& store = *GiftPlayerProfile::getInstance();
  store.setFriends({FB_FREIND(7, "fb-7", "Bo", "", AVTAR_ID::AVTAR_FB), FB_FREIND(8, "fb-8", "Cy", "", AVTAR_ID::AVTAR_FB)});
  dw::Json array = dw::Json::array({Gift(1, 0), Gift(2, 0), Gift(3, 1, "fb-8", 8), Gift(4, 2)});
  store.setGiftsReceieved(array, false);
  // Gift 1 comes again with another kind and sender, so a replaced entry could be told from a
  // skipped one.
  store.setGiftsReceieved(dw::Json::array({Gift(1, 1, "fb-9", 9)}), false);
  ASSERT_EQ(GiftPlayerProfile::giftsRecieved.size(), 4u);
  EXPECT_EQ(GiftPlayerProfile::giftsRecieved[0].giftId, 0) << "a known id is skipped";
  EXPECT_EQ(store.isCoinsRecieved("fb-7").size(), 2u);
  EXPECT_TRUE(store.isEnergyRecieved("fb-7").empty());
  // Bo's two coin gifts count once here, Cy's energy gift adds one, and the return gift is left
  // out. The next two counts are of single gifts instead.
  EXPECT_EQ(store.getGiftRecievedCount(), 2) << "coins from Bo, energy from Cy";
  EXPECT_EQ(store.getGiftsCoinsRecievedCount(), 2);
  EXPECT_EQ(store.getGiftsEnergyRecievedCount(), 1);
  ASSERT_TRUE(store.getInviteReturnGiftRecievedData());
  EXPECT_EQ(store.getInviteReturnGiftRecievedData()->giftAutoId, 4);
  EXPECT_TRUE(store.isFreind(8));
  EXPECT_FALSE(store.isFreind(9));
}

TEST_F(GiftRecordsTest, TwoConfirmedCoinGiftsGiveOneRewardAndAreSavedAtOnceWithoutTheScreen) {
  GiftPlayerProfile& store = *GiftPlayerProfile::getInstance();
  store.setGiftsReceieved(dw::Json::array({Gift(1, 0), Gift(2, 0), Gift(3, 1)}), false);
  const size_t saves = SaveCount();
  // Id 99 belongs to no held gift and must not disturb the other two.
  const dw::Json ids = dw::Json::array({1, 2, 99});
  store.consumeGifts(&ids);
  ASSERT_EQ(GiftPlayerProfile::giftsRecieved.size(), 1u);
  EXPECT_EQ(GiftPlayerProfile::giftsRecieved[0].giftAutoId, 3);
  GameRewardDesigner& rewards = *GameRewardDesigner::Instance();
  ASSERT_EQ(rewards.GenericRewardsList.size(), 1u);
  EXPECT_EQ(rewards.GenericRewardsList[0], GAME_REWARD_TYPE::COINS);
  // The two gifts share a single reward entry, whose value is 20.
  EXPECT_EQ(rewards.GenericCoinRewardValue, 20);
  EXPECT_TRUE(GameRewardDesigner::createPopUp);
  EXPECT_EQ(rewards.PopUpText(), "Reward");
  EXPECT_GT(SaveCount(), saves);
  const dw::Json unknown = dw::Json::array({99});
  const size_t after = SaveCount();
  store.consumeGifts(&unknown);
  // A null list is accepted and treated like one that confirms nothing.
  store.consumeGifts(nullptr);
  EXPECT_EQ(SaveCount(), after) << "nothing confirmed, nothing saved";
}

TEST_F(GiftRecordsTest, AConfirmedReturnGiftCreditsOneEnergyAndClosesTheInvitation) {
  GiftPlayerProfile& store = *GiftPlayerProfile::getInstance();
  store.setGiftsReceieved(dw::Json::array({Gift(4, GiftsSentData::Gift_Return_Gift_Energies)}), false);
  // Energy is taken off first, so there is room for the credit to show even if the amount has an
  // upper bound.
  GameData::Instance()->SubEnergy(5);
  const double energy = GameData::Instance()->ENERGY();
  const dw::Json ids = dw::Json::array({4});
  store.consumeGifts(&ids);
  EXPECT_DOUBLE_EQ(GameData::Instance()->ENERGY(), energy + GiftPlayerProfile::InviteReward);
  EXPECT_TRUE(Journaled("CloseInvitePopUpPanel"));
  EXPECT_TRUE(GiftPlayerProfile::giftsRecieved.empty());
}

TEST_F(GiftRecordsTest, InvitationsAndPicturesAreHandedOutOnce) {
  GiftPlayerProfile& store = *GiftPlayerProfile::getInstance();
  FBInvitationData invite;
  invite.type = FBInvitationData::Type_Return_Gift;
  invite.fromUserId = 5;
  store.addInvite(invite);
  EXPECT_TRUE(log().Contains("addInvite data "));
  EXPECT_FALSE(store.getAppInviteData()) << "no app invitation is held";
  ASSERT_TRUE(store.getAppInviteGiftData());
  // The first call took the invitation out of the store, so the second finds none.
  EXPECT_FALSE(store.getAppInviteGiftData());
  store.addProfileImage(dw::Sprite("first"), 5);
  // The first picture stored for a user stays; a later one does not replace it.
  store.addProfileImage(dw::Sprite("second"), 5);
  EXPECT_EQ(store.getProfileImage(5, AVTAR_ID::AVTAR_FB), dw::Sprite("first"));
  // The avatar kind is checked as well as the user: user 5 has a picture, yet gets none under
  // AVTAR_NONE.
  EXPECT_FALSE(store.getProfileImage(5, AVTAR_ID::AVTAR_NONE));
  EXPECT_FALSE(store.getProfileImage(6, AVTAR_ID::AVTAR_FB));
}

}  // namespace
}  // namespace social
