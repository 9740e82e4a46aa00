/*
 * Exercises the supplies panel: its texts, the refill price, buying one unit, the full refill and
 * the rewarded video. The fixture places the shipped panel in a map built in code and fixes the
 * numbers the tests count on: energy 37 of 100, 10 gems for a full refill and 20 for one unit.
 * Tests open the panel through the map, call its handlers and compare the balances. Energy and
 * gems are settled at the press, before any icon animation ends, and that is what keeps repeated
 * presses from charging twice.
 */
#include <gtest/gtest.h>

#include "MapFixture.hpp"
#include "core/LocalizationManager.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/SupplyGift.hpp"

namespace maptest {
namespace {

// The shipped supplies panel as the map's panel 3, over the map built in code.
class SuppliesPanel : public MapFixture {
 protected:
  // The shipped panel takes the SUPPLIES place in the map's list after the map has been entered
  // and before a test opens it. If the panel cannot be created, the fatal assertion keeps the test
  // body from running. The map's list must already have that place, as at() throws otherwise.
  void SetUp() override {
    MapFixture::SetUp();
    Enter();
    map->noteShop = true;
    map->realSupplies = true;
    dw::GameObject* panel = engine().Instantiate("SuppliesPanel");
    ASSERT_NE(panel, nullptr);
    map->AllPanel.at(GameManager::SUPPLIES) = panel;
    // The maximum is set on the game and in its data, so both hold the same 100.
    game->setEnergyMaxVAlue(100);
    game->gameData.GAME_ENERGY_MAX_VALUE = 100;
    game->gameData.GAME_ENERGY_REFILL_GEMS_VALUE = 10;
    game->gameData.SINGLE_ENERGY_GEMS_VALUE = 20;
    Energy(37);
  }
  void ResetStatics() override {
    MapFixture::ResetStatics();
    SupplyGift::ResetStatics();
  }
  void Energy(double e) { game->Energy(e); }
  // Takes away the whole balance before adding, so the result is exactly g.
  void Gems(double g) {
    game->SubGems(game->GEM());
    game->AddGems(g);
  }
  // Looked up on each call, and null when the content is not found. It also has to work on a
  // closed panel, as the refill test presses again after closing.
  EnergyScreen* Screen() {
    dw::GameObject* content = Find("SuppliesPanel/Content");
    return content ? content->GetComponent<EnergyScreen>() : nullptr;
  }
  void Open() {
    map->OpenGetEnergyPanel();
    Run(0.3);
  }
  // A missing object or text gives a marker with the path in it, so the failed comparison names
  // what was not found instead of crashing.
  std::string TextAt(const std::string& path) {
    dw::GameObject* o = Find("SuppliesPanel/Content/" + path);
    auto* t = o ? o->GetComponent<dw::Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
  }
  bool On(const std::string& path) { return Active("SuppliesPanel/Content/" + path); }
};

struct PriceCase {
  double energy;
  double max;
  int price;
};

class RefillPrice : public SuppliesPanel, public testing::WithParamInterface<PriceCase> {};

// The price is the refill price times the missing share, rounded down. At 37 of 100 that is 10 *
// 63 / 100 = 6.3, so 6 gems; at 91 it is 0.9, so nothing; at 90 exactly 1.
TEST_P(RefillPrice, IsTheMissingShareOfTheFullPriceRoundedDown) {
  const PriceCase& c = GetParam();
  // The maximum and the energy are in place before the panel opens, so it starts from the case's
  // numbers.
  game->gameData.GAME_ENERGY_MAX_VALUE = c.max;
  Energy(c.energy);
  Open();
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->GetRefillGemValue(), c.price);
}

// A maximum of 0 or less (a bad remote setting) costs nothing and divides by nothing.
INSTANTIATE_TEST_SUITE_P(SuppliesPanel, RefillPrice,
                         testing::Values(PriceCase{37, 100, 6}, PriceCase{0, 100, 10}, PriceCase{99, 100, 0},
                                         PriceCase{91, 100, 0}, PriceCase{90, 100, 1}, PriceCase{0, 0, 0},
                                         PriceCase{0, -5, 0}));

TEST_F(SuppliesPanel, ShowsTheEnergyTheCountdownThePriceAndTheVideosCost) {
  Open();
  EXPECT_TRUE(map->EnergyPopOpen);
  EXPECT_TRUE(On(""));
  EXPECT_EQ(TextAt("Title"), "GET MORE SUPPLIES");
  EXPECT_EQ(TextAt("Counter/Amount"), "37/100");
  EXPECT_EQ(TextAt("Next/Label"), "Next supply in:");
  EXPECT_EQ(TextAt("Refill/Price/Label"), "Refill");
  EXPECT_EQ(TextAt("Refill/Price/Gems/Amount"), "6");
  EXPECT_EQ(TextAt("WatchVideo/Amount"), "x1");
  EXPECT_EQ(TextAt("WatchVideo/Watch"), "Watch");
  EXPECT_EQ(TextAt("WatchVideo/Video"), "Video");
  EXPECT_TRUE(On("Refill/Price"));
  EXPECT_FALSE(On("Refill/Full"));
  EXPECT_FALSE(On("WatchVideo"));  // no video ready
}

TEST_F(SuppliesPanel, JapaneseAndHindiReadVideoBeforeWatch) {
  Open();
  // The two labels keep their places and swap their words, because these languages put the noun
  // first.
  for (const char* language : {"Japanese", "Hindi"}) {
    LocalizationManager::Language(language);
    // The language changes while the panel is already open, so OnEnable is called by hand to write
    // the labels again.
    Screen()->OnEnable();
    EXPECT_EQ(TextAt("WatchVideo/Watch"), StringConstant::Video) << language;
    EXPECT_EQ(TextAt("WatchVideo/Video"), StringConstant::Watch) << language;
  }
}

// The first press takes 20 of 45 gems and raises 99 to 100. The 25 gems left would pay for another
// unit, so it is the cap and not the balance that stops the second press.
TEST_F(SuppliesPanel, OneUnitIsPaidCreditedAndSavedAtThePressSoASecondTapAtTheCapTakesNothing) {
  Energy(99);
  Gems(45);
  Open();
  Screen()->GetOneSupply();
  EXPECT_EQ(game->GEM(), 25);
  EXPECT_EQ(game->ENERGY(), 100);  // before any icon lands
  Screen()->GetOneSupply();
  EXPECT_EQ(game->GEM(), 25);
  EXPECT_EQ(game->ENERGY(), 100);
  // The panel now reads full.
  EXPECT_TRUE(On("Refill/Full"));
  EXPECT_FALSE(On("Refill/Price"));
  // The save holds it at once.
  GameData::loadedGameData = true;
  // Empties the energy in memory first, so the 100 read after loading can only come from the save.
  game->gameData.SubEnergy(game->ENERGY());
  game->loadData();
  EXPECT_EQ(game->ENERGY(), 100);
}

TEST_F(SuppliesPanel, TheBuyOnePriceShownIsTheSettingAndIsWhatAUnitCosts) {
  // Differs from the fixture's 20, so a fixed price in the label or in the charge would show: 50 -
  // 35 leaves 15.
  game->gameData.SINGLE_ENERGY_GEMS_VALUE = 35;
  Gems(50);
  Open();
  Step(kDt);
  EXPECT_EQ(TextAt("BuyOne/Gems/Amount"), "35");
  Screen()->GetOneSupply();
  EXPECT_EQ(game->GEM(), 15);
  EXPECT_EQ(game->ENERGY(), 38);
}

TEST_F(SuppliesPanel, TooFewGemsOpenTheGemShopAndTakeNothing) {
  // One gem short of the unit price. The 5 gems further down are likewise one short of the refill
  // price of 6 at energy 37.
  Gems(19);
  Open();
  Screen()->GetOneSupply();
  EXPECT_TRUE(Noted("shop 1"));
  EXPECT_EQ(game->GEM(), 19);
  EXPECT_EQ(game->ENERGY(), 37);
  Gems(5);
  Screen()->OnRefillEnergy();
  // Counts both refusals, the single unit's and the refill's.
  EXPECT_EQ(Count("shop 1"), 2);
  EXPECT_EQ(game->ENERGY(), 37);
}

TEST_F(SuppliesPanel, ARefillChargesWhatTheCapLeavesClosesThePanelAndAReopenChargesNothing) {
  // An empty bar costs the full 10 gems, so 30 becomes 20.
  Energy(0);
  Gems(30);
  Open();
  Screen()->OnRefillEnergy();
  EXPECT_EQ(game->GEM(), 20);
  EXPECT_EQ(game->ENERGY(), 100);
  EXPECT_FALSE(map->EnergyPopOpen);
  EXPECT_FALSE(Active("SuppliesPanel"));
  // While its icon still flies: the panel does not open on a full bar, and its refill takes nothing.
  map->OpenGetEnergyPanel();
  EXPECT_FALSE(map->EnergyPopOpen);
  // The handler is called although the panel is closed, as a late press would do. The energy was
  // credited at the first press, so no share is missing any more.
  Screen()->OnRefillEnergy();
  EXPECT_EQ(game->GEM(), 20);
}

// One missing unit of 100 costs 10 * 1 / 100 = 0.1, rounded down to 0. The refill therefore works
// without a gem and does not lead to the shop.
TEST_F(SuppliesPanel, AtNinetyNineTheRefillIsAFreeUnit) {
  Energy(99);
  Gems(0);
  Open();
  Screen()->OnRefillEnergy();
  EXPECT_EQ(game->ENERGY(), 100);
  EXPECT_EQ(game->GEM(), 0);
  EXPECT_FALSE(Noted("shop 1"));
}

TEST_F(SuppliesPanel, UnderUnlimitedSupplyItBehavesAsFull) {
  Gems(100);
  // A video is ready, so the missing WatchVideo button below is due to the full supply and not to
  // a lack of videos.
  ads->rewarded = true;
  Open();
  // The period starts after the panel has opened, because the map does not open it on a full bar.
  Constant::IS_UNLIMITED_SUPPLY_1H_OPEN = true;
  TimerRewardsEngine::CURRENCY_STATUS[TimerRewardsEngine::UNLIMITED_SUPPLY_1H] = TimerRewardsEngine::STATUS_PROGRESS;
  ASSERT_TRUE(game->IsEnergyFull());
  Screen()->Reset();
  Step(kDt);
  // The label and the time are set to a single space, not to an empty text.
  EXPECT_EQ(TextAt("Next/Label"), " ");
  EXPECT_EQ(TextAt("Next/Time"), " ");
  EXPECT_TRUE(On("Refill/Full"));
  EXPECT_EQ(TextAt("Refill/Full/Label"), "Supplies Full");
  EXPECT_FALSE(On("WatchVideo"));
  Screen()->GetOneSupply();
  Screen()->OnRefillEnergy();
  EXPECT_EQ(game->GEM(), 100);
  // The stored energy stays at 37: the unlimited period makes the bar count as full without
  // filling it.
  EXPECT_EQ(game->ENERGY(), 37);
}

TEST_F(SuppliesPanel, AnAllowanceOfOneIsSpentWhenTheVideoIsAskedFor) {
  ads->rewarded = true;
  VexelConstant::CountryWiseRewardedVideoCount = 1;
  VexelConstant::CurrentRewardedVideoCount = 1;
  Open();
  EXPECT_TRUE(On("WatchVideo"));
  Screen()->OnWatchVideoForEnergy();
  // The allowance is lowered and saved when the video is requested, not when it has been watched.
  EXPECT_EQ(dw::PlayerPrefs::GetString(EnergyScreen::kVideoCountKey, ""), "0");
  EXPECT_EQ(ads->askedType, RewardType::ENERGY);
  EXPECT_EQ(ads->askedAmount, 1);
  EXPECT_EQ(ads->askedPlacement, "GetMoreSuppliesScreen");
  EXPECT_TRUE(On("WatchVideo"));  // until the next Reset
  Screen()->Reset();
  EXPECT_FALSE(On("WatchVideo"));
  // Cleared so that a second request, if one were made, would leave a placement behind.
  ads->askedPlacement.clear();
  Screen()->OnWatchVideoForEnergy();
  EXPECT_TRUE(ads->askedPlacement.empty());
}

TEST_F(SuppliesPanel, ARefusedPressIsSilentAndTheCloseButtonClosesThePanel) {
  Gems(100);
  Open();
  // While the gate refuses, both handlers must stop before they charge, play a sound or close the
  // panel.
  gate->refuse = true;
  sounds->played.clear();
  Screen()->GetOneSupply();
  Screen()->OnClosePressed();
  EXPECT_EQ(game->GEM(), 100);
  EXPECT_TRUE(sounds->played.empty());
  EXPECT_TRUE(map->EnergyPopOpen);
  gate->refuse = false;
  ASSERT_NE(dwtest::TapPath(engine(), "SuppliesPanel/Content/Close", Stepper()), nullptr);
  EXPECT_FALSE(map->EnergyPopOpen);
  EXPECT_FALSE(Active("SuppliesPanel"));
}

TEST_F(SuppliesPanel, TheGiftPopupTellsOfTheRefill) {
  dw::GameObject* gift = engine().Instantiate("SupplyGiftPanel");
  ASSERT_NE(gift, nullptr);
  // The map opens whatever panel it holds here, so the instance is assigned before the call.
  map->SupplyGiftPanel = gift;
  map->OpenSupplyGiftPanel();
  Run(0.3);
  ASSERT_NE(SupplyGift::instance.get(), nullptr);
  auto text = [&](const std::string& p) { return Find("SupplyGiftPanel/Content/" + p)->GetComponent<dw::Text>()->text(); };
  EXPECT_EQ(text("Title"), "Full Supply");
  EXPECT_EQ(text("Message1"), "CONGRATULATIONS!");
  EXPECT_EQ(text("Message2"), "We have refilled your supplies.\nEnjoy playing game!");
  EXPECT_EQ(text("Sure/Label"), "Sure!");
  ASSERT_NE(dwtest::TapPath(engine(), "SupplyGiftPanel/Content/Sure", Stepper()), nullptr);
  Run(0.3);
  EXPECT_FALSE(map->SupplyGiftOpen);
}

}  // namespace
}  // namespace maptest
