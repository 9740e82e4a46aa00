/*
 * Presses the buttons of the upgrade screen and checks the full effect of each press: level, coin
 * balance, analytics events, sounds, toasts and log. A test sets the balance and levels, calls
 * Show, then calls a handler on Screen(). OnMachineUpgrade and OnIngUpgrade name their item, while
 * OnUpgradeButtonPress acts on what the panel has selected. The later tests cover OnUpgradeOver,
 * which picks the next recommendation and can release the first day's bonus.
 */
#include <gtest/gtest.h>

#include "UpgradesFixture.hpp"

namespace upgradestest {
namespace {

class Actions : public UpgradesFixture {
 protected:
  void SetUp() override {
    UpgradesFixture::SetUp();
    // The common starting point; tests that need another area or fewer open levels call Open
    // again.
    game->Open(0, 20);
  }
  int Level(K machine) { return game->GetMachineUpgradeLevel(machine); }
};

// The balance may equal the price: 60 - 60 leaves 0, and the purchase still goes through.
TEST_F(Actions, AnExactBalanceBuysTheNextLevelAndLeavesNothing) {
  game->SetCoins(60);  // the juicer's row 1 costs 60
  Show();
  Screen()->OnMachineUpgrade(K::COCONUT_MACHINE);
  EXPECT_EQ(Level(K::COCONUT_MACHINE), 1);
  EXPECT_DOUBLE_EQ(game->COIN(), 0);
  // The whole list is compared, so an extra event or a swapped order fails. The sink comes first,
  // then the upgrade with its new level and price.
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"Sink Coins 60 UpgradeScreen", "Upgrade Coconut Juicer | Beach Cafe | 1 | 60"}));
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_EQ(sounds->Count(SoundId::UPGRADE_SOUND), 1u);
  // An ordinary purchase also marks the upgrade tutorial as completed, which the bonus test at the
  // end relies on.
  EXPECT_TRUE(game->IsGameUpgradeHelpCompleted());
}

TEST_F(Actions, AStovePaysItsStovePriceOfTheNextRow) {
  Area(1);
  game->Open(1, 24);
  // The oven starts at level 1, so the next row is 2 and the charge is that row's StovePrice: 1000
  // - 390 leaves 610.
  game->RaiseMachine(K::Oven, 1);
  game->SetCoins(1000);
  Show();
  Screen()->OnMachineUpgrade(K::Oven);
  const int price = UpgradeDeseigner::Instance()->GetSpecialUpgradeRow(K::Oven, 2)->StovePrice;
  EXPECT_EQ(price, 390);
  EXPECT_EQ(Level(K::Oven), 2);
  EXPECT_DOUBLE_EQ(game->COIN(), 1000 - price);
  EXPECT_EQ(analytics->events.back(), "Upgrade Oven | Redorovaro | 2 | 390");
}

// With no coins, only the help can let this press through. The upgrade event still carries the
// price of 60, but there is no sink event because nothing was spent.
TEST_F(Actions, TheTutorialPressOnTheJuicerIsFreeAndSendsOnlyTheUpgradeEvent) {
  game->SetCoins(0);
  gate->isShowingHelp = true;
  gate->helpId = MAP_HELP_ID::HELP_GAME_UPGRADE;
  gate->expected = {MAP_HELP_POSTION_ID::HELP_POS_BUTTON};
  gate->endsOnPass = true;  // the press is the help's last step
  Show();
  Screen()->OnUpgradeButtonPress();
  EXPECT_EQ(gate->asked.back(), MAP_HELP_POSTION_ID::HELP_POS_BUTTON);
  EXPECT_EQ(Level(K::COCONUT_MACHINE), 1);
  EXPECT_DOUBLE_EQ(game->COIN(), 0);
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"Upgrade Coconut Juicer | Beach Cafe | 1 | 60"}));
  // After the tutorial the same machine is paid for.
  Screen()->OnMachineUpgrade(K::COCONUT_MACHINE);
  // The level stays at 1 because the help has ended and a balance of 0 cannot pay for the next
  // step.
  EXPECT_EQ(Level(K::COCONUT_MACHINE), 1);
  EXPECT_EQ(toasts->shown, (std::vector<std::string>{"Play levels to earn more coins"}));
}

TEST_F(Actions, AShortageChangesNothingAndSaysSo) {
  // One coin short of the 60 that the first step costs.
  game->SetCoins(59);
  Show();
  Screen()->OnMachineUpgrade(K::COCONUT_MACHINE);
  EXPECT_EQ(Level(K::COCONUT_MACHINE), 0);
  EXPECT_DOUBLE_EQ(game->COIN(), 59);
  EXPECT_TRUE(analytics->events.empty());
  EXPECT_EQ(sounds->Count(SoundId::UPGRADE_SOUND), 0u);
  EXPECT_EQ(toasts->shown, (std::vector<std::string>{"Play levels to earn more coins"}));
  // A food the same way (its first step costs 30).
  game->SetCoins(29);
  Screen()->OnIngUpgrade(F::Coconut);
  EXPECT_EQ(game->GetIngredientUpgradeLevel(F::Coconut), 0);
  // Toasts accumulate over the test, so the second one belongs to the food press.
  EXPECT_EQ(toasts->shown.size(), 2u);
}

TEST_F(Actions, AFoodUpgradeIsPaidAtItsNextPrice) {
  const int price = UpgradeDeseigner::Instance()->GetFoodUpgradePice(F::Coconut, 1);
  // A price of 0 would let the purchase pass without proving any payment, so the test stops here
  // in that case.
  ASSERT_GT(price, 0);
  game->SetCoins(price);
  Show(UpGradeScreenId::FoodScreen);
  Screen()->OnUpgradeButtonPress();
  EXPECT_EQ(game->GetIngredientUpgradeLevel(F::Coconut), 1);
  EXPECT_DOUBLE_EQ(game->COIN(), 0);
  EXPECT_EQ(analytics->events.front(), "Sink Coins " + std::to_string(price) + " UpgradeScreen");
  EXPECT_EQ(analytics->events.back(), "Upgrade Coconut | Beach Cafe | 1 | " + std::to_string(price));
}

// The gate is asked before anything else happens, so a refused press does not even make the button
// sound. At the maximum level the press is heard but buys nothing.
TEST_F(Actions, ARefusedPressDoesNothingAtAllAndAMaximumOnlySounds) {
  game->SetCoins(10000);
  Show();
  gate->refuseAll = true;
  Screen()->OnMachineUpgrade(K::COCONUT_MACHINE);
  Screen()->OnIngUpgrade(F::Coconut);
  EXPECT_EQ(Level(K::COCONUT_MACHINE), 0);
  EXPECT_TRUE(sounds->played.empty());
  gate->refuseAll = false;
  game->RaiseMachine(K::COCONUT_MACHINE, 5);
  Screen()->OnMachineUpgrade(K::COCONUT_MACHINE);
  // The count covers all three presses, so the single sound is that of the last one.
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_DOUBLE_EQ(game->COIN(), 10000);
}

TEST_F(Actions, APressWhoseNextRowIsMissingIsLoggedAndChangesNothing) {
  game->SetCoins(10000);
  Show();
  // The reference reaches the designer's own table, not a copy. Cutting it to one row leaves row
  // 0, so the step from level 0 to 1 finds no row.
  auto& rows = *const_cast<std::vector<UPGRADE_DATA>*>(UpgradeDeseigner::Instance()->GetUpgradeList(K::COCONUT_MACHINE));
  rows.resize(1);
  Screen()->OnMachineUpgrade(K::COCONUT_MACHINE);
  EXPECT_EQ(Level(K::COCONUT_MACHINE), 0);
  EXPECT_DOUBLE_EQ(game->COIN(), 10000);
  EXPECT_TRUE(analytics->events.empty());
  EXPECT_TRUE(log().Contains("COCONUT_MACHINE has no upgrade row for level 1"));
  // The panel offers nothing to buy either.
  Screen()->setItemInfo();
  EXPECT_FALSE(Shown(P("Detail/Info/UpgradeButton/Price")));
}

TEST_F(Actions, OnlyTheBeachCafesSuperFryerAndStorageAreTakenOnceAndFree) {
  game->SetCoins(5);
  Show();
  Screen()->OnMachinePurchase(K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER);
  EXPECT_TRUE(game->IsMachinePurChased(K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER));
  EXPECT_EQ(sounds->Count(SoundId::UPGRADE_SOUND), 1u);
  // The second press finds the fryer already owned, so the upgrade sound count stays at 1.
  Screen()->OnMachinePurchase(K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER);
  EXPECT_EQ(sounds->Count(SoundId::UPGRADE_SOUND), 1u);
  // The storage through the panel's button.
  Constant::CurrentSelectedMachine[0] = K::C1_EXTRA_STORAGE;
  // The selection was written directly, so the panel is refreshed before its button is pressed.
  Screen()->setItemInfo();
  Screen()->OnUpgradeButtonPress();
  EXPECT_TRUE(game->IsMachinePurChased(K::C1_EXTRA_STORAGE));
  EXPECT_DOUBLE_EQ(game->COIN(), 5);
  EXPECT_TRUE(analytics->events.empty());
  // Other areas' purchasable machines are not taken here.
  Area(1);
  Screen()->OnMachinePurchase(K::C2_SUPER_OVEN_FOR_DEVELOPER);
  Screen()->OnMachinePurchase(K::C2_EXTRA_STORAGE);
  EXPECT_FALSE(game->IsMachinePurChased(K::C2_SUPER_OVEN_FOR_DEVELOPER));
  EXPECT_FALSE(game->IsMachinePurChased(K::C2_EXTRA_STORAGE));
}

// With two open levels the machines' first steps are bought, so only a food is left to recommend.
TEST_F(Actions, WhenNoMachineIsLeftToRecommendTheScreenTurnsToTheRecommendedFood) {
  game->Open(0, 2);
  game->RaiseMachine(K::COCONUT_MACHINE, 1);
  game->RaiseMachine(K::POTATO_CHIP_FRYER, 1);
  Show();
  // These two asserts check the setup: no machine may be left to recommend and a food must be, or
  // the switch below would prove nothing.
  ASSERT_EQ(UpgradeDeseigner::Instance()->GetRecommendedMachine(), K::NONE);
  const F food = UpgradeDeseigner::Instance()->GetRecommendedFood();
  ASSERT_NE(food, F::None);
  // Starts from the machine screen with a food chosen by hand, so the screen change and the final
  // food selection must come from OnUpgradeOver.
  Constant::CurrentSelectedInGreDient[0] = F::Waffle;
  Screen()->SetUpgradeScreen(UpGradeScreenId::MachineScreen);
  Step(kDt);

  // Day 1 is the day whose bonus is held back, which the checks on ShowFirstReward below depend
  // on.
  RewardManager::Instance()->rewardDay = 1;
  Screen()->OnUpgradeOver();
  EXPECT_EQ(Constant::CurrentSelectedUpgradeSreen[0], UpGradeScreenId::FoodScreen);
  EXPECT_EQ(Constant::CurrentSelectedInGreDient[0], food);
  EXPECT_TRUE(TileOf(std::string(design_ids::Name(food)))->GetComponent<FoodListItemInfo>()->isSelected);
  EXPECT_TRUE(Shown(P("Detail/Info/FoodInfo")));
  // The game was saved; the held day-1 bonus waits for the upgrade tutorial.
  EXPECT_FALSE(RewardManager::ShowFirstReward);
  game->setGameUpgradeHelpCompleted(true);
  Screen()->OnUpgradeOver();
  EXPECT_TRUE(RewardManager::ShowFirstReward);
}

// The press itself does not release the bonus; that happens some frames later, when the effect
// ends and the tutorial is already completed by the purchase.
TEST_F(Actions, TheEffectsEndRefreshesTheScreenAndReleasesTheFirstDaysBonus) {
  game->SetCoins(60);
  RewardManager::Instance()->rewardDay = 1;
  Show();
  Screen()->OnMachineUpgrade(K::COCONUT_MACHINE);
  EXPECT_FALSE(RewardManager::ShowFirstReward);
  // Stops as soon as the flag is set and gives up after 20 frames, so the exact length of the
  // effect is not fixed here.
  for (int i = 0; i < 20 && !RewardManager::ShowFirstReward; ++i) Step(kDt);
  EXPECT_TRUE(RewardManager::ShowFirstReward);
  // A later day is not held back.
  RewardManager::ShowFirstReward = false;
  // The flag is static and was cleared by hand just above, so if it were set now it could only
  // come from this second call.
  RewardManager::Instance()->rewardDay = 2;
  Screen()->OnUpgradeOver();
  EXPECT_FALSE(RewardManager::ShowFirstReward);
}

}  // namespace
}  // namespace upgradestest
