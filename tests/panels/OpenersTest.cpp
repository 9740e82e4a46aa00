#include <gtest/gtest.h>

#include "PanelsFixture.hpp"

namespace panelstest {
namespace {

// The openers of the panels that come over the result: opened twice they
// still lead back to the result, and a panel the scene lacks never opens.
class Openers : public PanelsFixture {
 protected:
  void ShowLostResult() {
    ui->OnGameOver(false);
    Run(4);
    ASSERT_EQ(State(), Constant::RESULT_SCREEN);
  }
};

TEST_F(Openers, TheEnergyPanelOpenedTwiceStillClosesBackToTheResult) {
  ShowLostResult();
  game->SubEnergy(5);
  ui->EnergyPopUp = MakeBackdropPanel("EnergyPopUp");
  ui->OpenGetEnergyPanel();
  Run(0.3);
  ui->OpenGetEnergyPanel();  // a second retry with too little energy
  Run(0.3);
  EXPECT_EQ(State(), Constant::INGAME_ENERGY_SCREEN);
  ui->CloseGetEnergyPanel();
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
  EXPECT_FALSE(ui->EnergyPopUp->activeSelf());
  // Closing what is no longer open leaves the result alone.
  ui->CloseGetEnergyPanel();
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
}

TEST_F(Openers, TheUpgradePanelOpenedTwiceStillClosesBackToTheResult) {
  ShowLostResult();
  ui->FoodUpgrade = MakeBackdropPanel("FoodUpgrade");
  ui->OpenFoodUpgradePanel();
  Run(0.5);
  ui->OpenFoodUpgradePanel();
  Run(0.5);
  ui->CloseFoodUpgradePanel();
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
  ui->CloseFoodUpgradePanel();
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
  EXPECT_TRUE(Active("LevelPanels/DimLayer"));
}

TEST_F(Openers, APanelTheSceneLacksDoesNotOpenAndIsLoggedOnce) {
  ShowLostResult();
  game->SubEnergy(5);
  ui->FoodUpgrade = dw::Ref<dw::GameObject>();  // a scene without the upgrades screen
  ui->EnergyPopUp.reset();  // a scene without its energy panel
  ASSERT_FALSE(ui->EnergyPopUp);
  ASSERT_FALSE(ui->FoodUpgrade);
  Run(1);
  sound->played.clear();
  for (int i = 0; i < 2; ++i) {
    ui->OpenGetEnergyPanel();
    ui->OpenFoodUpgradePanel();
    Run(0.5);
    EXPECT_EQ(State(), Constant::RESULT_SCREEN);
  }
  EXPECT_EQ(log().Count("no energy panel"), 1u) << log().Dump();
  EXPECT_EQ(log().Count("no upgrade panel"), 1u) << log().Dump();
  EXPECT_EQ(sound->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 0);
}

TEST_F(Openers, WithoutAContinueOfferAMissedTargetEndsTheLevelLost) {
  ui->AllPanel[UIManager::SO_CLOSE] = dw::Ref<dw::GameObject>();
  GameData::Instance()->SocloseHelpShown(true);
  ui->OnSoCloseOpen();
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
  Run(4);
  EXPECT_TRUE(Active("LevelPanels/Result"));
}

TEST_F(Openers, WithoutItsQuitQuestionTheBackKeyClosesTheWinnerSet) {
  ShowLostResult();
  ui->WinnerSet = MakeBackdropPanel("WinnerSet");
  ui->QuitOffer.reset();  // the shipped panels have one: this offer has none
  ui->WinnerSet->SetActive(true);
  ui->WinnerSetPopOpen = true;
  PressBack();
  EXPECT_FALSE(ui->WinnerSetPopOpen);
  EXPECT_FALSE(ui->QuitWinnerSetPopOpen);
  EXPECT_FALSE(ui->WinnerSet->activeSelf());
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
}

}  // namespace
}  // namespace panelstest
