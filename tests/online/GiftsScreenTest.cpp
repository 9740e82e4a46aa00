/*
 * Tests the gift screen built from its template and the invitation link that brings new friends.
 * For the screen, a test fills the gift records, queues random draws, calls Show and then reads
 * the active rows or taps their buttons. A tap queues a request, which the test reads from the
 * recorded gift requests; consumeGifts then plays the part of the server's reply. The link tests
 * build the invitation, decode it again and check when a share is counted. Records, clock and
 * random draws are shared, so they must be prepared before Show.
 */
#include <gtest/gtest.h>

#include "SocialFixture.hpp"
#include "core/ZipUtil.hpp"
#include "data/GameRewardDesigner.hpp"
#include "engine/ui/Graphic.hpp"
#include "support/Tap.hpp"

namespace social {
namespace {

// Ends in a slash so that a row's name can be appended; Rows() cuts the slash off to find the list
// itself.
constexpr const char* kRows = "Canvas/SocialPanel/Content/List/Viewport/Rows/";
constexpr int64_t kHour = 3600000;

// The gifts screen from its shipped template, under a canvas.
class GiftsScreenTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    login = Start();
    map = Place<SocialMap>("Map");
    map->journal = &journal;
    GameManager::Instance = map;
    canvas = engine().CreateGameObject("Canvas");
    auto* c = canvas->AddComponent<dw::Canvas>();
    c->referenceResolution_ = {1280, 720};
    c->matchWidthOrHeight_ = 0.5f;
    // A numeric user id is needed here, because a sent gift carries it as the number 900.
    PlayerProfile::getInstance()->userid = "900";
  }
  void ResetStatics() override {
    SocialFixture::ResetStatics();
    GameRewardDesigner::ResetStatics();
  }
  // Records and draws have to be in place before this call, since the rows are made during it. The
  // Step lets the new panel start, after which GiftManager::Instance is read.
  GiftManager* Show() {
    dw::GameObject* panel = engine().Instantiate("SocialPanel", &canvas->transform());
    map->SocialPanel = panel;
    panel->transform().GetChild(0)->gameObject().SetActive(true);
    panel->transform().GetChild(1)->localScale({1, 1, 1});
    panel->SetActive(true);
    Step();
    return GiftManager::Instance.get();
  }
  // The "fb-" id follows the same pattern as in Gift, so a received gift is matched to its friend.
  static FB_FREIND Friend(int64_t id) {
    return FB_FREIND(id, "fb-" + std::to_string(id), "Friend " + std::to_string(id), "", AVTAR_ID::AVTAR_FB);
  }
  static dw::Json Gift(int autoId, int kind, int64_t from) {
    return dw::Json::parse(R"({"giftAutoId": )" + std::to_string(autoId) + R"(, "giftId": )" + std::to_string(kind) +
                           R"(, "giftOtherInformation": {"userId": )" + std::to_string(from) + R"(, "avtar": 0, "fb_id": "fb-)" +
                           std::to_string(from) + R"("}})");
  }
  // The rows shown, in order.
  std::vector<GiftItem*> Rows() {
    std::vector<GiftItem*> out;
    dw::GameObject* list = Find(std::string(kRows).substr(0, std::string(kRows).size() - 1));
    // A missing list gives an empty result instead of a null access.
    for (int i = 0; list && i < list->transform().childCount(); ++i) {
      // Inactive rows are left out, so a position in the result counts active rows only.
      dw::GameObject& row = list->transform().GetChild(i)->gameObject();
      if (row.activeSelf()) out.push_back(row.GetComponent<GiftItem>());
    }
    return out;
  }
  static std::string Msg(GiftItem* row) { return row->msg ? row->msg->text() : "<none>"; }
  // Grey is a property of the button's material, and a button without a material counts as not
  // grey.
  static bool Grey(GiftItem* row) { return row->buttonBg->material() && row->buttonBg->material()->grayscale(); }
  // Finds the row by the number in its name, not by its position in Rows(). The two agree as long
  // as no inactive row comes before it.
  dw::GameObject* PressRow(int index) {
    return dwtest::TapPath(engine(), std::string(kRows) + "Row" + std::to_string(index) + "/Button", [&] { Step(); });
  }

  dw::Ref<FacebookLoginScript> login;
  dw::Ref<SocialMap> map;
  dw::Ref<dw::GameObject> canvas;
};

TEST_F(GiftsScreenTest, AnEmptyFriendListShowsTheInvitationAndNoRows) {
  Show();
  EXPECT_TRUE(Find("Canvas/SocialPanel/Content/Empty")->activeInHierarchy());
  EXPECT_TRUE(Rows().empty());
  auto* text = Get<dw::Text>("Canvas/SocialPanel/Content/Empty/Text");
  EXPECT_EQ(text->text(), StringConstant::Invite_your_Facebook_friends_to_play_dishwold_game);
  EXPECT_EQ(Get<dw::Text>("Canvas/SocialPanel/Content/Title")->text(), "Friends");
}

TEST_F(GiftsScreenTest, AFriendWhoMayGetBothKindsHasOneRowOfASeededKind) {
  // The draw settles the kind. Across these tests odd draws such as 7 and 3 give energy, and even
  // ones such as 42, 2 and 0 give coins.
  const struct {
    int draw, kind;
  } cases[] = {{7, GiftsSentData::Gift_Energies}, {42, GiftsSentData::Gift_Coins}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    journal.clear();
    // Sets the scene up again for each case, so the second draw meets a new canvas and no row of
    // the first.
    SetUp();
    GiftPlayerProfile::getInstance()->setFriends({Friend(1)});
    random().PushInt(c.draw);
    Show();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->giftId, c.kind);
    EXPECT_TRUE(Rows()[0]->ActiveEnabled());
    EXPECT_EQ(Msg(Rows()[0]), "Send a gift");
    EXPECT_FALSE(Find("Canvas/SocialPanel/Content/Empty")->activeInHierarchy());
  }
}

TEST_F(GiftsScreenTest, CoinsSentThreeHoursAgoGiveOneGreyCoinRowUntilItsWaitEnds) {
  GiftPlayerProfile::getInstance()->setFriends({Friend(1)});
  GiftPlayerProfile::getInstance()->addGiftsData(1, GiftsSentData::Gift_Coins);
  // Three hours of the day's wait are used up. The frame stepped in Show takes the remaining 21
  // hours just below that mark, hence the "20h" expected later.
  clock().Advance(3 * kHour);
  Show();
  ASSERT_EQ(Rows().size(), 1u);
  // The reference is held because the same row is checked again after its wait has ended.
  dw::Ref<GiftItem> row = Rows()[0];
  EXPECT_EQ(row->giftId, GiftsSentData::Gift_Coins);
  EXPECT_FALSE(row->ActiveEnabled());
  EXPECT_TRUE(Grey(row.get()));
  EXPECT_EQ(Msg(row.get()).substr(0, 3), "20h") << Msg(row.get());
  PressRow(0);
  EXPECT_TRUE(requests->Gifts(VEXEL_HTTP_STATE::SEND_GIFT).empty()) << "a grey button does nothing";
  // The wait runs out: the row draws its kind again and is offered.
  clock().Advance(21 * kHour);
  // Queued before the Step, because the row draws its new kind during that frame.
  random().PushInt(3);
  Step();
  EXPECT_EQ(row->giftId, GiftsSentData::Gift_Energies);
  EXPECT_TRUE(row->ActiveEnabled());
  EXPECT_FALSE(Grey(row.get()));
}

TEST_F(GiftsScreenTest, AFriendWhoSentCoinsHasACoinSendRowAndACoinCollectRow) {
  GiftPlayerProfile& store = *GiftPlayerProfile::getInstance();
  store.setFriends({Friend(1)});
  // Two coin gifts from one friend share a single collect row, so two rows are expected in all and
  // not three.
  store.setGiftsReceieved(dw::Json::array({Gift(501, 0, 1), Gift(502, 0, 1)}), false);
  Show();
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_FALSE(Rows()[0]->IsReceiveGift);
  // No draw is queued: the kind of the send row follows the gift that was received.
  EXPECT_EQ(Rows()[0]->giftId, GiftsSentData::Gift_Coins);
  EXPECT_TRUE(Rows()[0]->ActiveEnabled());
  EXPECT_TRUE(Rows()[1]->IsReceiveGift);
  EXPECT_EQ(Rows()[1]->buttonText->text(), "Collect");
  EXPECT_EQ(Msg(Rows()[1]), "Sent you a gift");
  EXPECT_EQ(Rows()[1]->buttonBg->sprite(), Rows()[1]->collectBg);
}

TEST_F(GiftsScreenTest, ACollectAsksForEveryHeldGiftOfItsKindAndPaysOnlyOnTheReply) {
  GiftPlayerProfile& store = *GiftPlayerProfile::getInstance();
  store.setFriends({Friend(1)});
  // The coin gifts stand out of numeric order with an energy gift between them. The request must
  // pick out the coins and keep the held order, 502 before 501.
  store.setGiftsReceieved(dw::Json::array({Gift(502, 0, 1), Gift(503, 1, 1), Gift(501, 0, 1)}), false);
  random().PushInt(0);
  Show();
  ASSERT_EQ(Rows().size(), 4u) << "coin and energy send rows, then coin and energy collect rows";
  // Rows 0 and 1 are the send rows, so row 2 is the one that collects coins.
  ASSERT_NE(PressRow(2), nullptr);
  EXPECT_EQ(requests->Gifts(VEXEL_HTTP_STATE::CONSUME_GIFTS), std::vector<std::string>{R"({"giftAutoIds":[502,501]})"});
  EXPECT_FALSE(GameRewardDesigner::createPopUp) << "nothing before the reply";
  // Stands for the server's confirmation, since no real reply arrives in this test.
  const dw::Json confirmed = dw::Json::array({502, 501});
  store.consumeGifts(&confirmed);
  GameRewardDesigner& rewards = *GameRewardDesigner::Instance();
  EXPECT_TRUE(GameRewardDesigner::createPopUp);
  EXPECT_EQ(rewards.PopUpText(), "Reward");
  EXPECT_EQ(rewards.GenericCoinRewardValue, 20);
  // Drawn again: the coins may go to that friend again, so only the energy rows stay.
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_TRUE(Rows()[1]->IsReceiveGift);
  ASSERT_NE(PressRow(1), nullptr);
  const dw::Json energy = dw::Json::array({503});
  store.consumeGifts(&energy);
  // A single entry, now energy, shows that the earlier coin reward did not stay in the list.
  ASSERT_EQ(rewards.GenericRewardsList.size(), 1u);
  EXPECT_EQ(rewards.GenericRewardsList[0], GAME_REWARD_TYPE::ENERGY);
  EXPECT_EQ(rewards.genericEnergyCount, 1);
}

TEST_F(GiftsScreenTest, ASendQueuesTheGiftRecordsItGreysTheRowAndSaves) {
  GiftPlayerProfile::getInstance()->setFriends({Friend(77)});
  PlayerProfile::getInstance()->fbid = "fb-me";
  GameData::Instance()->facebookProfileName = "Me";
  GameData::Instance()->picUrl = "";
  random().PushInt(2);
  Show();
  const size_t saves = SaveCount();
  ASSERT_NE(PressRow(0), nullptr);
  // The gift is addressed by the friend's "fb-" id, while the information inside it carries both
  // server ids as numbers. The text is compared whole, so the order of the members counts too.
  EXPECT_EQ(requests->Gifts(VEXEL_HTTP_STATE::SEND_GIFT),
            std::vector<std::string>{R"({"toUserId":["fb-77"],"giftId":0,"giftOtherInformation":)"
                                     R"({"userId":900,"avtar":0,"fb_id":"fb-me","name":"Me","toUserId":77}})"});
  ASSERT_EQ(GiftPlayerProfile::giftsSentData.coinsData.size(), 1u);
  EXPECT_EQ(GiftPlayerProfile::giftsSentData.coinsData[0].userId, 77);
  dw::Ref<GiftItem> row = Rows()[0];
  // The row is greyed as soon as the gift is queued; no reply has been given at this point.
  EXPECT_FALSE(row->ActiveEnabled());
  EXPECT_TRUE(Grey(row.get()));
  EXPECT_EQ(Msg(row.get()), "01d:00h") << "the whole day's wait";
  Step();
  EXPECT_EQ(Msg(row.get()).substr(0, 3), "23h") << "counting down on screen";
  EXPECT_GT(SaveCount(), saves);
}

TEST_F(GiftsScreenTest, AtTheDailyCountLaterRowsAreGreyWhileAnEarlierRowKeepsItsLook) {
  GiftPlayerProfile::getInstance()->setFriends({Friend(1), Friend(2)});
  // One below the limit, so a single tap reaches it. The window is opened now, because an expired
  // one could be cleared and the count with it.
  GiftPlayerProfile::giftsSentData.coinsSentCount = GiftPlayerProfile::maxGift - 1;
  GiftPlayerProfile::giftsSentData.coinsGiftSentTime = Util::getCurrentMillis();
  // One draw for each of the two friends, both giving coins, so both rows depend on the same daily
  // count.
  random().PushInt(0);
  random().PushInt(0);
  dw::Ref<GiftManager> screen = Show();
  ASSERT_EQ(Rows().size(), 2u);
  ASSERT_NE(PressRow(0), nullptr);
  EXPECT_EQ(GiftPlayerProfile::giftsSentData.coinsSentCount, GiftPlayerProfile::maxGift);
  EXPECT_TRUE(Rows()[1]->ActiveEnabled()) << "set up before the count was reached";
  // Rebuilds the rows with the count at its limit. The second friend got no gift, yet is grey as
  // well, because this limit is for the day and not for one friend.
  screen->reset();
  ASSERT_EQ(Rows().size(), 2u);
  for (GiftItem* row : Rows()) {
    EXPECT_EQ(row->giftId, GiftsSentData::Gift_Coins);
    EXPECT_FALSE(row->ActiveEnabled());
  }
}

// ------------------------------------------------------------------ the invitation link

class InvitationLinkTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    login = Start();
  }
  // The value of a parameter in the link, up to the next "&".
  static std::string Param(const std::string& link, const std::string& name) {
    const size_t at = link.find(name + "=");
    // A marker instead of an empty text, so a missing parameter differs from one without a value.
    if (at == std::string::npos) return "<none>";
    const size_t from = at + name.size() + 1;
    // When no "&" follows, find gives npos and the length becomes very large; substr then stops at
    // the end of the link.
    return link.substr(from, link.find('&', from) - from);
  }
  dw::Ref<FacebookLoginScript> login;
};

TEST_F(InvitationLinkTest, AGuestsInvitationCarriesTypeUserIdAndAvatarAndDecodesBack) {
  PlayerProfile::getInstance()->userid = "-1";
  GameData::Instance()->facebookProfileName = "";
  GameData::Instance()->picUrl = "";
  // A guest has no login id or name to send, so those members are left out and not sent blank.
  EXPECT_EQ(FacebookLoginScript::InvitationData().dump(), R"({"type":"AppInvite","userId":"-1","avtar":0})");
  PlayerProfile::getInstance()->userid = "900";
  PlayerProfile::getInstance()->fbid = "fb-me";
  GameData::Instance()->facebookProfileName = "Me";
  const std::string link = FacebookLoginScript::InvitationLink(FacebookLoginScript::EncodedInvitation());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // outer link carries the inner one, with the invitation, as its parameter.
  EXPECT_EQ(link.rfind("https://dishwold.page.invalid/?link=https://dishwold.page.invalid/naxz/?InvitedBy=", 0), 0u)
      << link;
  // Param can cut the value at "&" because the compressed text is Base64, which does not contain
  // that character.
  EXPECT_EQ(ZipUtil::DecompressToString(Param(link, "InvitedBy")), FacebookLoginScript::InvitationData().dump());
  EXPECT_EQ(Param(link, "DevId"), "AppInvite");
  EXPECT_EQ(Param(link, "apn"), "org.dishwold.game");
  EXPECT_TRUE(link.ends_with("&amv=0")) << link;
}

TEST_F(InvitationLinkTest, TheShareSheetGetsTheMessageALineBreakAndTheLinkAndCountsEachTime) {
  // Shared twice so that an event counted just once per run would be noticed.
  login->share();
  login->share();
  ASSERT_EQ(platform->device->shares.size(), 2u);
  const auto& [title, text] = platform->device->shares[0];
  EXPECT_EQ(title, "Dishwold");
  const std::string link = FacebookLoginScript::InvitationLink(FacebookLoginScript::EncodedInvitation());
  EXPECT_EQ(text, StringConstant::SHARE_MSG + "\n" + link);
  int events = 0;
  // The comparison adds 1 or 0, so the sum is the number of matching journal entries.
  for (const std::string& j : journal) events += j == "FriendInviteSent";
  EXPECT_EQ(events, 2);
}

TEST_F(InvitationLinkTest, AFeedShareCountsOnlyWhenPosted) {
  const struct {
    const char* how;
    dw::SocialShareResult result;
    bool counted;
  } cases[] = {{"posted", {"", false, "post-1"}, true}, {"cancelled", {"", true, ""}, false},
               {"failed", {"no network", false, ""}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Without this, the event of the posted case would still be in the journal when the cancelled
    // one is checked.
    journal.clear();
    fb().shareResult = c.result;
    login->appRequest();
    // The share's result is handled during later frames and not inside appRequest itself.
    StepFrames(2);
    EXPECT_EQ(Journaled("FriendInviteSent"), c.counted);
    ASSERT_TRUE(platform->calls.Has("Social.ShareLink(https://"));
  }
  EXPECT_TRUE(log().Contains("App request Error"));
}

}  // namespace
}  // namespace social
