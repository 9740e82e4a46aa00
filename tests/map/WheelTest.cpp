/*
 * Plays the fortune wheel on the shipped map, from the press on a button to the confirmed reward.
 * A press picks the slot at once, the disc turns for nine seconds towards it, the won reward is
 * left in SpinRewardDesigner, and the popup pays it out on OK. The free spin and the bought pack
 * are static flags in VexelConstant that stay set until that confirmation, and the wheel's look
 * follows them. The later tests skip the disc and queue the popup directly, to check what holds it
 * back and what confirms it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "HubFixture.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "economy/FortuneWheel.hpp"
#include "economy/Purchaser.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "economy/SpinRewardScreen.hpp"
#include "economy/SpinWheel.hpp"
#include "support/Tap.hpp"

namespace maptest {
namespace {

// Both prefixes end in a slash, so an object name is appended as it is.
constexpr const char* kWheel = "Canvas/SpinWheelPanel/Content/";
constexpr const char* kSpinReward = "Canvas/SpinRewardPanel/Content/";

// The boosters with their unlocks at the test's command.
class Boosters : public DecorativeAndPowerUpManager {
 public:
  bool instantCook = false, tip = false;
  // Packs other than these two count as locked, whatever the save says.
  bool IsBoosterUnlocked(BOOSTER_PACK_ID id) override {
    if (id == BOOSTER_PACK_ID::INSTANT_COOK) return instantCook;
    if (id == BOOSTER_PACK_ID::EXTRA_TIP) return tip;
    return false;
  }
};

// The shipped map with its wheel and the wheel's reward popup.
class Wheel : public ShippedHub {
 protected:
  dw::Ref<Boosters> boosters;
  // The number of save lines in the log when the wheel opened; Saves subtracts it, so saves made
  // while the map was set up are not counted.
  size_t saves0 = 0;

  // The wheel, the reward popup and the purchaser keep static state that one test would otherwise
  // hand on to the next.
  void ResetStatics() override {
    ShippedHub::ResetStatics();
    FortuneWheel::ResetStatics();
    SpinRewardScreen::ResetStatics();
    Purchaser::ResetStatics();
  }
  void SetUp() override {
    ShippedHub::SetUp();
    // The scene's own object goes first, so that the manager controlled by the test takes its
    // place before the map opens.
    engine().DestroyImmediate(Find("Powers"));
    boosters = Keep<Boosters>("Boosters");
    VexelConstant::GrillmoorPopOpen = true;
    VexelConstant::FREE_SPIN_OPENED = true;  // the help chain's own offer is not under test
    // Tests of the paid wheel clear this flag themselves before they call Open.
    VexelConstant::FREE_SPIN_AVAILABLE = true;
    OpenMap();
  }
  void Open() {
    Map()->OpenSpinWheelPopUpPanel();
    Run(0.3);
    ASSERT_TRUE(Map()->SpinWheelOpen);
    saves0 = log().Count("Saved Data");
  }
  int Saves() { return static_cast<int>(log().Count("Saved Data") - saves0); }
  FortuneWheel* W() { return FortuneWheel::Instance.get(); }
  SpinWheel* Disc() { return W()->spinWheel.get(); }
  SpinRewardDesigner& Pending() { return *SpinRewardDesigner::Instance(); }
  bool Tap(const std::string& path) { return dwtest::TapPath(engine(), path, Stepper()) != nullptr; }
  float Angle() { return Disc()->transform().localEulerAngles().z; }
  // Looks at the OK button and not just at the panel, because the button is what a test taps next.
  bool RewardShown() { return Active(std::string(kSpinReward) + "Ok"); }
  // Spins, lets the disc stop and the popup open.
  void SpinToThePopup(const std::string& button) {
    // The 9.2 s cover the nine-second turn with a little slack; the popup then gets up to 2 s more
    // to show its button.
    ASSERT_TRUE(Tap(std::string(kWheel) + button));
    Run(9.2);
    ASSERT_TRUE(RunUntil([&] { return RewardShown(); }, 2));
  }
};

TEST_F(Wheel, LooksAndPrintedAmountsSwitchTogether) {
  struct Case {
    const char* name;
    bool free, bought;
    const char* title;
    bool priceShown, freeShown, timerShown;
  };
  const Case cases[] = {
      {"free spin", true, false, "Daily Wheel", false, false, false},
      {"paid, not bought", false, false, "Lucky Wheel", true, false, true},
      {"paid, bought", false, true, "Lucky Wheel", false, true, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VexelConstant::FREE_SPIN_AVAILABLE = c.free;
    VexelConstant::SPIN_PACK_PURCHASED = c.bought;
    // The flags were changed while the wheel was open, so it is opened again to take on the look
    // that belongs to them.
    W()->OpenSpinWheel();
    Step(kDt);
    const SPIN_REWARD_DATA& slot0 = W()->spinWheelRewardData.at(0);
    EXPECT_EQ(TextOf(std::string(kWheel) + "Title"), c.title);
    EXPECT_EQ(Active(std::string(kWheel) + "Normal"), c.free);
    EXPECT_EQ(Active(std::string(kWheel) + "Upgraded"), !c.free);
    EXPECT_EQ(Active(std::string(kWheel) + "XBetter"), !c.free);
    EXPECT_EQ(TextOf(std::string(kWheel) + "Wheel/Disc/Slot0/Value"),
              std::to_string(c.free ? slot0.NormalRewardValue : slot0.UpgradedRewardValue));
    EXPECT_EQ(Active(std::string(kWheel) + "Timer"), c.timerShown);
    // The two price objects sit below Upgraded, which is hidden during a free spin, so their state
    // says nothing in that row.
    if (c.free) continue;
    EXPECT_EQ(Active(std::string(kWheel) + "Upgraded/PriceMsg"), c.priceShown);
    EXPECT_EQ(Active(std::string(kWheel) + "Upgraded/PriceFree"), c.freeShown);
  }
  EXPECT_EQ(TextOf(std::string(kWheel) + "Upgraded/Better"), "Now 2X Better!");
  EXPECT_FALSE(Active("Canvas/CurrencyBar/CoinBar")) << "the currency bar hides under the wheel";
}

// Slot 2 opens at level index 7 of the first area or with a second card, even at level index 0.
// Slots 6 and 7 depend on their booster alone, and each row turns on one condition at a time.
TEST_F(Wheel, SlotsTwoSixAndSevenAreWonOnlyOnceAllowed) {
  struct Case {
    const char* name;
    int cards, levelIndex;
    bool instantCook, tip;
    bool slot2, slot6, slot7;
  };
  const Case cases[] = {
      {"first area, level 7", 1, 6, false, false, false, false, false},
      {"first area, level 8", 1, 7, false, false, true, false, false},
      {"two cards", 2, 0, false, false, true, false, false},
      {"instant cook unlocked", 1, 0, true, false, false, true, false},
      {"tips unlocked", 1, 0, false, true, false, false, true},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->cards = c.cards;
    LevelDesigner::Instance()->LevelIndex(c.levelIndex);
    boosters->instantCook = c.instantCook;
    boosters->tip = c.tip;
    for (int slot : {0, 1, 3, 4, 5}) EXPECT_TRUE(W()->IsUnlocked(slot)) << slot;
    EXPECT_EQ(W()->IsUnlocked(2), c.slot2);
    EXPECT_EQ(W()->IsUnlocked(6), c.slot6);
    EXPECT_EQ(W()->IsUnlocked(7), c.slot7);
    // The slots are numbered 0 to 7, so 8 is beyond the last and must not count as unlocked.
    EXPECT_FALSE(W()->IsUnlocked(8));
  }
}

TEST_F(Wheel, WithFiveAllowedSlotsEachIsWonAboutOneTimeInFive) {
  Open();
  // One card, level index 0 and both boosters locked rule out slots 2, 6 and 7, which leaves five
  // to draw from.
  game->cards = 1;
  LevelDesigner::Instance()->LevelIndex(0);
  std::map<int, int> wins;
  constexpr int kDraws = 5000;
  for (int i = 0; i < kDraws; ++i) {
    // The slot is known as soon as the spin starts, so the turn is cut short. Stopping the
    // coroutine does not clear the spinning flag, and a spin is ignored while it is set.
    Disc()->StartSpin(false);
    ++wins[Disc()->itemNumber];
    Disc()->StopAllCoroutines();
    Disc()->spinning = false;
  }
  for (int slot : {2, 6, 7}) EXPECT_EQ(wins[slot], 0) << slot;
  // 5000 draws over five slots make 1000 expected wins each, with 120 allowed either way. The
  // standard deviation is about 28, so a fair draw very rarely falls outside.
  for (int slot : {0, 1, 3, 4, 5}) EXPECT_NEAR(wins[slot], kDraws / 5, kDraws / 5 * 0.12) << slot;
}

TEST_F(Wheel, AFreeSpinTurnsNineSecondsToItsSlotAndIsConsumedOnlyAtConfirmation) {
  Open();
  ASSERT_TRUE(Tap(std::string(kWheel) + "Normal/Spin"));
  const int slot = Disc()->itemNumber;
  ASSERT_TRUE(Disc()->spinning);
  // The checks close in on nine seconds: 4 + 4.9 = 8.9 s is still turning, and 0.2 s later the
  // disc stands.
  Run(4);
  W()->Spin(false);  // a second press while turning
  EXPECT_EQ(Disc()->itemNumber, slot);
  Run(4.9);
  EXPECT_TRUE(Disc()->spinning) << "still turning before 9 s";
  Run(0.2);
  EXPECT_FALSE(Disc()->spinning);
  // Three full turns, 1080 degrees, plus 45 for each slot: slot 3 stops at 1080 + 135 = 1215. The
  // angle is not reduced to one turn.
  EXPECT_FLOAT_EQ(Angle(), 1080.0f + 45.0f * static_cast<float>(slot));
  ASSERT_FALSE(Pending().GenericRewardsList.empty());
  EXPECT_TRUE(VexelConstant::FREE_SPIN_AVAILABLE) << "nothing consumed before the popup's OK";
  EXPECT_EQ(Actions(), Journal{}) << "countdown 11 not claimed yet";
  ASSERT_TRUE(RunUntil([&] { return RewardShown(); }, 1));

  // The amounts are taken before OK, since the reward is paid only there.
  const double coins = game->COIN(), gems = game->GEM();
  const int lollipops = game->LOLLIPOP();
  const float time = game->EXTRA_TIME();
  const int amount = W()->spinWheelRewardData.at(static_cast<size_t>(slot)).NormalRewardValue;
  journal.clear();
  ASSERT_TRUE(Tap(std::string(kSpinReward) + "Ok"));
  // A slot pays one kind of reward, so the other differences are zero and the sum is the printed
  // amount. Extra time comes in steps of 15, so an amount of 2 raises it by 30 and counts as 2
  // here.
  EXPECT_EQ(game->COIN() - coins + game->GEM() - gems + (game->LOLLIPOP() - lollipops) + (game->EXTRA_TIME() - time) / 15,
            amount)
      << "slot " << slot;
  // The countdown is claimed once; a coin or gem slot also reports its source.
  Journal claims;
  // Source reports depend on the slot that was drawn, so they are checked and set aside; the rest
  // must be the single claim. The else belongs to the outer if, because the test macro guards
  // against a dangling else.
  for (const std::string& a : Actions())
    if (a.rfind("event source ", 0) == 0) EXPECT_NE(a.find(" GiftBox"), std::string::npos) << a;
    else claims.push_back(a);
  EXPECT_EQ(claims, Journal{"claimed 11"});
  EXPECT_FALSE(VexelConstant::FREE_SPIN_AVAILABLE);
  EXPECT_EQ(Saves(), 1);
  EXPECT_FALSE(Active("Canvas/SpinRewardPanel"));
  EXPECT_FALSE(SpinRewardDesigner::PopUpOpened);

  // The wheel turns into its paid look; close and back wait for it.
  EXPECT_FALSE(W()->AllowClick);
  // Neither way out may work while clicks are blocked; the same back press closes the wheel once
  // 1.5 s have passed.
  Map()->OnBackPressed();
  W()->CloseWheel();
  EXPECT_TRUE(Map()->SpinWheelOpen);
  Run(1.5);
  EXPECT_TRUE(W()->AllowClick);
  EXPECT_EQ(TextOf(std::string(kWheel) + "Title"), "Lucky Wheel");
  Map()->OnBackPressed();
  Run(0.3);
  EXPECT_FALSE(Map()->SpinWheelOpen);
}

TEST_F(Wheel, APaidPressWithoutThePackOnlyStartsThePurchase) {
  // Set before the wheel opens, so that it comes up in its paid look at once.
  VexelConstant::FREE_SPIN_AVAILABLE = false;
  Open();
  dwtest::FakeStore::PurchaseScript cancel;
  cancel.outcome = dw::PurchaseResult::Outcome::Cancelled;
  // Only the first purchase is scripted to be cancelled; the second press gets the store's
  // ordinary, successful answer.
  platform->store->purchases.push_back(cancel);
  ASSERT_TRUE(Tap(std::string(kWheel) + "Upgraded/Spin"));
  Step(kDt);
  EXPECT_FALSE(Disc()->spinning);
  EXPECT_FALSE(VexelConstant::SPIN_PACK_PURCHASED) << "a cancel changes nothing";
  EXPECT_TRUE(Active(std::string(kWheel) + "Upgraded/PriceMsg"));

  ASSERT_TRUE(Tap(std::string(kWheel) + "Upgraded/Spin"));
  Step(kDt);
  ASSERT_TRUE(VexelConstant::SPIN_PACK_PURCHASED);
  EXPECT_FALSE(Disc()->spinning) << "the bought pack waits for the next press";
  EXPECT_TRUE(Active(std::string(kWheel) + "Upgraded/PriceFree"));

  SpinToThePopup("Upgraded/Spin");
  EXPECT_TRUE(VexelConstant::SPIN_PACK_PURCHASED) << "replaced until confirmation";
  EXPECT_TRUE(Active(std::string(kWheel) + "Upgraded/PriceFree"));
  const int slot = Disc()->itemNumber;
  // The draw is random, and only slots 0 and 5 pay coins, so the coin text is checked just for
  // them.
  if (slot == 0 || slot == 5) {
    EXPECT_EQ(TextOf(std::string(kSpinReward) + "Rewards/CoinReward/Value"),
              "+" + std::to_string(W()->spinWheelRewardData.at(static_cast<size_t>(slot)).UpgradedRewardValue));
  }
  ASSERT_TRUE(Tap(std::string(kSpinReward) + "Ok"));
  EXPECT_FALSE(VexelConstant::SPIN_PACK_PURCHASED);
  EXPECT_TRUE(Active(std::string(kWheel) + "Upgraded/PriceMsg"));
  EXPECT_TRUE(Active(std::string(kWheel) + "Timer"));
}

// The popup waits behind the decorative panels, the level reward popup and
// the level's states; its 0.1 s runs only while nothing holds it.
TEST_F(Wheel, TheSpinRewardWaitsForAFreeMap) {
  struct Block {
    // The setters capture nothing, which is what lets the lambdas below be stored as plain
    // function pointers.
    const char* name;
    void (*set)(bool);
  };
  const Block blocks[] = {
      {"decorative panel", [](bool on) { GameManager::DecorativePanelOpen = on; }},
      {"decorative list", [](bool on) { GameManager::DecorativeListPanelOpen = on; }},
      {"level reward popup", [](bool on) { GameRewardDesigner::PopUpOpened = on; }},
      {"a level", [](bool on) { Constant::CurrentState(on ? Constant::GAMEPLAY : Constant::MAP_SCREEN); }},
  };
  Constant::CurrentState(Constant::MAP_SCREEN);
  for (const Block& b : blocks) {
    SCOPED_TRACE(b.name);
    // The reward has to be in place before the popup is requested, because the request itself
    // carries only the delay, a text, the wheel and a flag.
    Pending().GenericRewardsList = {GAME_REWARD_TYPE::GEMS};
    Pending().SetGenericGems(3);
    b.set(true);
    Pending().CreateFortunePopUp(0.1f, "", FortuneWheel::Instance, false);
    // A full second is ten times the delay, so an unchanged 0.1 afterwards means the countdown has
    // not started.
    Run(1);
    EXPECT_FALSE(Active("Canvas/SpinRewardPanel"));
    EXPECT_FLOAT_EQ(SpinRewardDesigner::waitTime, 0.1f) << "the delay does not run meanwhile";
    b.set(false);
    // One frame after the release the popup is still away, since the whole 0.1 s has yet to run.
    Step(kDt);
    EXPECT_FALSE(Active("Canvas/SpinRewardPanel"));
    Run(0.5);
    EXPECT_TRUE(RewardShown()) << Active("Canvas/SpinRewardPanel") << SpinRewardDesigner::createPopUp
                               << SpinRewardDesigner::PopUpOpened << SpinRewardDesigner::waitTime;
    EXPECT_EQ(TextOf(std::string(kSpinReward) + "Rewards/GemReward/Value"), "+3");
    // Confirming clears the popup away, so the next round starts from an idle designer.
    SpinRewardScreen::Instance->OkPressed();
    Step(kDt);
  }
}

// A map help that shows holds the popup back once its delay has run, which
// runs meanwhile.
TEST_F(Wheel, TheSpinRewardWaitsForTheMapHelp) {
  Constant::CurrentState(Constant::MAP_SCREEN);
  MapHelpGenerator* help = engine().FindObjectOfType<MapHelpGenerator>(false);
  ASSERT_NE(help, nullptr);
  Pending().GenericRewardsList = {GAME_REWARD_TYPE::GEMS};
  Pending().SetGenericGems(3);
  help->isShowingHelp = true;
  Pending().CreateFortunePopUp(0.1f, "", FortuneWheel::Instance, false);
  Run(1);
  EXPECT_FALSE(Active("Canvas/SpinRewardPanel"));
  // Unlike the blocks in the test above, the help lets the delay run out. It stops at 0, and the
  // popup follows as soon as the help is gone.
  EXPECT_FLOAT_EQ(SpinRewardDesigner::waitTime, 0) << "the delay runs while the help shows";
  help->isShowingHelp = false;
  EXPECT_TRUE(RunUntil([&] { return RewardShown(); }, 1));
  EXPECT_EQ(TextOf(std::string(kSpinReward) + "Rewards/GemReward/Value"), "+3");
}

// Losing focus with the popup shown on the map confirms it once; in a level
// or a room it is left alone.
TEST_F(Wheel, FocusLossOnTheMapConfirmsTheShownRewardOnce) {
  struct Case {
    const char* name;
    int state;
    bool confirmed;
  };
  const Case cases[] = {
      {"map", Constant::MAP_SCREEN, true},
      {"a level (paused)", Constant::PAUSE_SCREEN, false},
      {"room", Constant::LIVING_DECOR_ROOM, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Constant::CurrentState(Constant::MAP_SCREEN);
    Pending().GenericRewardsList = {GAME_REWARD_TYPE::COINS};
    Pending().SetGenericCoins(70);
    // The empty wheel reference shows that a reward can be confirmed without a wheel behind it.
    Pending().CreateFortunePopUp(0.1f, "", dw::Ref<FortuneWheel>(), false);
    ASSERT_TRUE(RunUntil([&] { return RewardShown(); }, 1));
    const double coins = game->COIN();
    Constant::CurrentState(c.state);
    // Focus is lost twice and regained once, yet the 70 coins may be added only once.
    game->OnApplicationFocus(false);
    game->OnApplicationFocus(false);
    game->OnApplicationFocus(true);
    EXPECT_EQ(game->COIN(), coins + (c.confirmed ? 70 : 0));
    EXPECT_EQ(Active("Canvas/SpinRewardPanel"), !c.confirmed);
    Constant::CurrentState(Constant::MAP_SCREEN);
    // A reward left alone is confirmed by hand, back in the map state, so that it does not stay
    // open into the next case. The next round reads the coins anew, so this payment does not
    // disturb it.
    if (!c.confirmed) SpinRewardScreen::Instance->OkPressed();
    Run(0.5);
    EXPECT_FALSE(Active("Canvas/SpinRewardPanel"));
    EXPECT_FALSE(SpinRewardDesigner::createPopUp);
  }
}

}  // namespace
}  // namespace maptest
