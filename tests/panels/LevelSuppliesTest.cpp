/*
 * Opens the supplies panel two units short of full energy and buys first one unit, then a refill.
 * Both are paid and credited at the press, the refill closes the panel, and presses after that
 * change neither gems nor energy.
 */
#include <gtest/gtest.h>

#include "PanelsFixture.hpp"

namespace panelstest {
namespace {

// The shipped supplies panel of a level, opened as a retry without energy opens it.
class LevelSupplies : public PanelsFixture {
 protected:
  // Searches inactive children too, so the screen is still found after the refill has hidden the
  // panel; null without a panel.
  EnergyScreen* Screen() { return ui->EnergyPopUp ? ui->EnergyPopUp->GetComponentInChildren<EnergyScreen>(true) : nullptr; }
  // Empties the balance first, so the amount added is the whole balance.
  void SetEnergy(double e) {
    game->SubEnergy(game->ENERGY());
    game->AddEnergy(e);
  }
  void SetGems(double g) {
    game->SubGems(game->GEM());
    game->AddGems(g);
  }
};

TEST_F(LevelSupplies, AUnitAndARefillAreCreditedAtThePressAndTheRefillClosesThePanel) {
  const double max = game->EnergyMaxValue();
  ASSERT_GT(max, 2);
  // Two short leaves room for both purchases: the unit brings max - 1, the refill the rest.
  SetEnergy(max - 2);
  SetGems(100);
  ui->OpenGetEnergyPanel();
  Run(0.3);
  ASSERT_EQ(State(), Constant::INGAME_ENERGY_SCREEN);
  ASSERT_NE(Screen(), nullptr);
  ASSERT_TRUE(Screen()->gameObject().activeInHierarchy());
  EXPECT_EQ(TextOf("LevelPanels/SuppliesPanel/Content/Counter/Amount"),
            std::to_string(static_cast<int>(max - 2)) + "/" + std::to_string(static_cast<int>(max)));
  const int single = game->SupplyGemsValue();
  Screen()->GetOneSupply();
  EXPECT_EQ(game->ENERGY(), max - 1);  // before any icon lands
  EXPECT_EQ(game->GEM(), 100 - single);
  // Read after the unit was bought, at the energy level the refill is then charged for.
  const int refill = Screen()->GetRefillGemValue();
  Screen()->OnRefillEnergy();
  EXPECT_EQ(game->ENERGY(), max);
  EXPECT_EQ(game->GEM(), 100 - single - refill);
  EXPECT_FALSE(ui->EnergyPopUp->activeSelf());
  EXPECT_NE(State(), Constant::INGAME_ENERGY_SCREEN);
  // Full: a late press takes nothing.
  Screen()->GetOneSupply();
  Screen()->OnRefillEnergy();
  EXPECT_EQ(game->GEM(), 100 - single - refill);
  EXPECT_EQ(game->ENERGY(), max);
}

}  // namespace
}  // namespace panelstest
