/*
 * Checks how a decoration room reaches the rest of the game. Currency calls and unlock videos go
 * from DecorManager's static functions to a registered listener, GameData's currency manager,
 * which works on the wallet and the ads. That listener has to be registered with initListner after
 * the game has started; until then balances read zero and changes are dropped. A video's outcome
 * returns through a single callback slot, which stays filled until the callback is removed or
 * replaced. Saving a room and leaving it for the map are covered as well.
 */
#include <gtest/gtest.h>

#include "RoomsFixture.hpp"
#include "core/Constant.hpp"
#include "engine/platform/Preferences.hpp"
#include "progression/DecorConstants.hpp"

namespace roomtest {
namespace {

// Bridge() dereferences a static pointer without a check, so a test has to start the game before
// using it.
class BridgeTest : public RoomsFixture {
 protected:
  DecorCurrencyManager& Bridge() { return *GameData::decorCurrencyManager; }
  GameData& Game() { return *GameData::Instance(); }
};

// What completes a room-unlock video, as the unlock panels bind it.
class VideoWaiter : public dw::Component {
 public:
  // One entry per call, in order, so the tests can tell a missing call from a false outcome.
  std::vector<bool> outcomes;
  // When false the callback stays registered after it is told, which lets a test look at the slot
  // afterwards.
  bool unregisterOnCall = true;
  void videoCompleted(bool completed) {
    outcomes.push_back(completed);
    // Bind makes a fresh delegate here, so removal has to match by object and method rather than
    // by identity. It also runs from inside the callback being removed.
    if (unregisterOnCall)
      DecorManager::removeVideoCallback(DecorCurrencyLitsner::VideoWatchComplete::Bind(this, &VideoWaiter::videoCompleted));
  }
  // Used only to bind a second method of the same object; it records the opposite value, so a
  // mixed-up call would be visible.
  void other(bool completed) { outcomes.push_back(!completed); }
};

TEST_F(BridgeTest, EachPriceKindReachesItsBalanceAndTheOthersChangeNothing) {
  StartGameWithSounds();
  // Extra tickets keep the subtraction of 2 clear of the floor at zero.
  Game().AddTicket(5);
  const double tickets = Game().TICKET(), coins = Game().COIN(), gems = Game().GEM();
  struct Case {
    UNLOCK_TYPE type;
    double before, afterSub, afterAdd;
  };
  // Each row takes 2 away and gives 2 back, so the balance ends where it began. The last three
  // kinds have no balance and answer 0 throughout.
  const Case cases[] = {
      {UNLOCK_TYPE::TICKETS, tickets, tickets - 2, tickets},
      {UNLOCK_TYPE::GEMS, gems, gems - 2, gems},
      {UNLOCK_TYPE::COINS, coins, coins - 2, coins},
      {UNLOCK_TYPE::FREE, 0, 0, 0},
      {UNLOCK_TYPE::VIDEO, 0, 0, 0},
      {UNLOCK_TYPE::GIFT, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(UnlockTypeName(c.type));
    EXPECT_EQ(Bridge().GetCurrencyValue(c.type), c.before);
    EXPECT_EQ(Bridge().subCurrencyValue(c.type, 2), c.afterSub);
    EXPECT_EQ(Bridge().addCurrencyValue(c.type, 2), c.afterAdd);
  }
  EXPECT_EQ(Game().TICKET(), tickets);
  EXPECT_EQ(Game().COIN(), coins);
  EXPECT_EQ(Game().GEM(), gems);
  // Floors and the ticket cap are the wallet's own.
  EXPECT_EQ(Bridge().subCurrencyValue(UNLOCK_TYPE::TICKETS, 50), 0);
  // The balance was just floored at 0, so adding 1000 stops at the maximum instead of returning
  // 1000.
  EXPECT_EQ(Bridge().addCurrencyValue(UNLOCK_TYPE::TICKETS, 1000), Game().gameData.GAME_TICKET_MAX_VALUE);
}

TEST_F(BridgeTest, WithoutAListenerBalancesReadZeroAndChangesAreIgnored) {
  StartGameWithSounds();
  const double coins = Game().COIN();
  // Starting the game does not register the listener, so the static calls have nobody to ask and
  // answer 0, whatever the wallet holds.
  EXPECT_EQ(DecorManager::getCurrencyValue(UNLOCK_TYPE::COINS), 0);
  EXPECT_EQ(DecorManager::subCurrencyValue(UNLOCK_TYPE::COINS, 10), 0);
  EXPECT_EQ(DecorManager::addCurrencyValue(UNLOCK_TYPE::COINS, 10), 0);
  EXPECT_EQ(Game().COIN(), coins);
  DecorManager::initListner(GameData::decorCurrencyManager, nullptr);
  EXPECT_EQ(DecorManager::getCurrencyValue(UNLOCK_TYPE::COINS), coins);
}

TEST_F(BridgeTest, SavingARoomStoresItsJsonInTheSaveAndTheTicketsItStillNeeds) {
  dw::Ref<DecorManager> r = OpenRoom(0);
  ASSERT_TRUE(r);
  r->saveData();
  // The chair and the plant are offered at one ticket each.
  EXPECT_EQ(dw::PlayerPrefs::GetString("ReuiredTicket"), "2");
  EXPECT_EQ(DecorConstants::ReuiredTicket, 2);
  dw::Json saved = ReadSave(SavePath());
  EXPECT_EQ(saved["roomDecorData0"]["RoomData"], r->getJson());
  // Only the first room was saved, so the second one's entry is still null.
  EXPECT_EQ(saved["roomDecorData1"]["RoomData"], nullptr);
  // The room's JSON has no file of its own: the save's atomic write carries it.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 matches only at the start of the name, so this is a prefix test and
    // also accepts names with something added after the prefix.
    EXPECT_TRUE(name.rfind("Dishwold.json", 0) == 0 || name.rfind("preferences", 0) == 0 ||
                name.rfind("dishwold.log", 0) == 0)
        << name;
  }

  // Nothing offered: "0".
  for (const auto& d : r->decorations) d->isAvailable = false;
  r->saveData();
  EXPECT_EQ(dw::PlayerPrefs::GetString("ReuiredTicket"), "0");

  // A rewarded room keeps the last value and is saved all the same.
  Game().SetRoomDataRewarded(0, true);
  // The item on offer and the new gift points separate the two effects: the ticket count must stay
  // "0" while the room's JSON carries the 3.
  r->decorations[0]->isAvailable = true;
  r->totalGiftPoints = 3;
  r->saveData();
  EXPECT_EQ(dw::PlayerPrefs::GetString("ReuiredTicket"), "0");
  EXPECT_EQ(ReadSave(SavePath())["roomDecorData0"]["RoomData"]["TotalGiftPoints"], 3);
}

TEST_F(BridgeTest, TheTicketsStillNeededCountEveryOfferedItemByItsAmount) {
  MakeRoom();
  dw::Ref<Decoration> tickets = AddItem("Tickets", {1});
  dw::Ref<Decoration> gems = AddItem("Gems", {1});
  dw::Ref<Decoration> owned = AddItem("Owned", {1});
  dw::Ref<Decoration> notOffered = AddItem("NotOffered", {1});
  tickets->isAvailable = gems->isAvailable = owned->isAvailable = true;
  // Unlocked means already owned, so this item's 3 must not be counted even though it is offered.
  owned->isLocked = false;
  tickets->price = {UNLOCK_TYPE::TICKETS, 2};
  gems->price = {UNLOCK_TYPE::GEMS, 15};
  owned->price = {UNLOCK_TYPE::TICKETS, 3};
  notOffered->price = {UNLOCK_TYPE::TICKETS, 4};
  // 2 + 15 = 17: the gem price is added like a ticket price, while the owned item's 3 and the
  // unoffered item's 4 are left out.
  EXPECT_EQ(room->GetRequiredTicketCount(), 17);
}

TEST_F(BridgeTest, LeavingTheRoomLoadsTheMapFromTheRoom) {
  dw::Ref<DecorManager> r = OpenRoom(1);
  auto* analytics = Place<RoomAnalytics>("RoomAnalytics");
  analytics->gameObject().SetActive(true);
  CustomAnalytics::ResetStatics();
  // The recorder is installed after the room has opened, so the single event expected below comes
  // from leaving it.
  Singleton<CustomAnalytics>::Instance(analytics);
  // Each flag starts at the opposite of its expected value, so every check proves that closing the
  // room wrote it.
  Constant::FromLogo = true;
  Constant::FromIngame = true;
  Constant::FromLivingRoom = false;
  r->closeDecorScene();
  EXPECT_EQ(Constant::CurrentState(), Constant::MAP_SCREEN);
  EXPECT_FALSE(Constant::FromLogo);
  EXPECT_FALSE(Constant::FromIngame);
  EXPECT_TRUE(Constant::FromLivingRoom);
  EXPECT_TRUE(log().Contains("closeDecorScene"));
  ASSERT_EQ(analytics->events.size(), 1u);
  // Room index 1 is reported as number 2.
  EXPECT_EQ(analytics->events[0], "RoomDecorLiving 2 BedRoom");
  // The state changes at once, but the map scene is checked only after a frame has run.
  Step();
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
}

TEST_F(BridgeTest, ARoomVideoStartsOnlyWhenOneIsReady) {
  StartGameWithSounds();
  auto* ads = Place<Ads>("AdMobSdkManager");
  EXPECT_FALSE(Bridge().isVideoAdAvailable());
  // A refused start must leave the ads untouched: nothing shown and no reward type set.
  EXPECT_FALSE(Bridge().watchVideo());
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(ads->type(), RewardType::None);
  ads->available = true;
  EXPECT_TRUE(Bridge().isVideoAdAvailable());
  EXPECT_TRUE(Bridge().watchVideo());
  EXPECT_EQ(ads->type(), RewardType::DECOR_UNLOCK);
  // The reward is the unlock itself, told through the callback, so the amount is 0.
  EXPECT_EQ(ads->amount(), 0);
  ASSERT_EQ(ads->shown.size(), 1u);
  EXPECT_EQ(ads->shown[0], "LIVING ROOM");
}

TEST_F(BridgeTest, OneVideoCallbackAtATimeToldByTheCloseOfTheVideo) {
  StartGameWithSounds();
  auto* ads = Place<Ads>("AdMobSdkManager");
  ads->available = true;
  DecorManager::initListner(GameData::decorCurrencyManager, nullptr);
  auto* waiter = Place<VideoWaiter>("Waiter");
  // Kept registered on purpose, so the same callback can hear a second video below.
  waiter->unregisterOnCall = false;
  using V = DecorCurrencyLitsner::VideoWatchComplete;
  DecorManager::addVideoCallbackAndWatchVideo(V::Bind(waiter, &VideoWaiter::videoCompleted));

  // Closed without the reward: told false a tenth of a second later, and still registered.
  ads->Finish(false);
  // The close of the video does not call back directly; the outcome arrives only once time has
  // moved on.
  EXPECT_TRUE(waiter->outcomes.empty());
  StepSeconds(0.15);
  ASSERT_EQ(waiter->outcomes.size(), 1u);
  EXPECT_FALSE(waiter->outcomes[0]);
  EXPECT_TRUE(Bridge().videoCompleted);

  // Another operation of the same object is another callback: removing it leaves this one.
  DecorManager::removeVideoCallback(V::Bind(waiter, &VideoWaiter::other));
  EXPECT_TRUE(Bridge().videoCompleted);

  // Watched: true, and the callback unregisters itself.
  waiter->unregisterOnCall = true;
  // No new registration is made: the callback left in place after the failed video hears this one.
  ads->Finish(true);
  StepSeconds(0.15);
  ASSERT_EQ(waiter->outcomes.size(), 2u);
  EXPECT_TRUE(waiter->outcomes[1]);
  EXPECT_FALSE(Bridge().videoCompleted);

  // A completion with nothing registered is ignored.
  ads->Finish(true);
  StepSeconds(0.15);
  EXPECT_EQ(waiter->outcomes.size(), 2u);
}

TEST_F(BridgeTest, ANewVideoRequestReplacesTheRegisteredCallback) {
  StartGameWithSounds();
  auto* ads = Place<Ads>("AdMobSdkManager");
  DecorManager::initListner(GameData::decorCurrencyManager, nullptr);
  auto* first = Place<VideoWaiter>("First");
  auto* second = Place<VideoWaiter>("Second");
  using V = DecorCurrencyLitsner::VideoWatchComplete;
  // Registered even though no video could start.
  DecorManager::addVideoCallbackAndWatchVideo(V::Bind(first, &VideoWaiter::videoCompleted));
  // No video was ready, so none was shown, yet the callback took the slot.
  EXPECT_TRUE(ads->shown.empty());
  DecorManager::addVideoCallbackAndWatchVideo(V::Bind(second, &VideoWaiter::videoCompleted));
  // Calling the completion directly skips the ads and their delay, so the outcomes can be checked
  // without stepping.
  GameData::decorCurrencyManager->OnWatchVideoComplete(true);
  EXPECT_TRUE(first->outcomes.empty());
  // Only the second waiter hears the outcome; the first was dropped when its slot was taken.
  ASSERT_EQ(second->outcomes.size(), 1u);
}

TEST_F(BridgeTest, AVideoReportingAfterItsRoomIsGoneIsDropped) {
  StartGameWithSounds();
  DecorManager::initListner(GameData::decorCurrencyManager, nullptr);
  dw::GameObject* panel = engine().CreateGameObject("Panel");
  auto* waiter = panel->AddComponent<VideoWaiter>();
  DecorManager::addVideoCallbackAndWatchVideo(
      DecorCurrencyLitsner::VideoWatchComplete::Bind(waiter, &VideoWaiter::videoCompleted));
  // Destroying the panel takes the waiter with it while its callback is still registered, so the
  // pointer must not be used after this.
  engine().DestroyImmediate(panel);
  EXPECT_NO_THROW(GameData::decorCurrencyManager->OnWatchVideoComplete(true));
}

}  // namespace
}  // namespace roomtest
