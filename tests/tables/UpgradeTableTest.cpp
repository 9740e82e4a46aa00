/*
 * Checks the upgrade table by machine and food id: maximum levels, unlock levels, upgrade rows and
 * food upgrade prices. The limits start from creation values that entries in the content can
 * replace, so one fixture runs on a copy with two such entries removed and the other on the test
 * content as it stands. Machine rows come in two types, one for stoves and one for other machines.
 * A food's upgrade price is read from its own row or from its dish's row, depending on the food.
 */
#include <gtest/gtest.h>

#include "TablesFixture.hpp"
#include "data/DesignCatalog.hpp"

namespace {

using I = INGREDIENTS_IDS;
using K = MACHINE_IDS;
using R = RECEIPE_ID;

using UpgradeTable = TablesFixture;

// A content without the test set's two overrides shows the creation values.
class UpgradeTableOnCreation : public TablesFixture {
 protected:
  // The base SetUp is not called because it would start the engine on the unedited content. The
  // edit must be finished before StartEngine is given the copy.
  void SetUp() override {
    copy_.Edit("tables/upgrades.json", [](dw::Json& j) {
      j.erase("WAFFLE_FRYER_MAX_UPGRADE");
      j.erase("Honey_UNLOCK_AT_LEVEL");
      // Row lists run from level 0 to the maximum: the coconut machine has a maximum of 5 and 6
      // rows. Without its override the waffle fryer's maximum goes from 3 to 4, which calls for
      // one more row. A repeat of the first will do, since the test on this fixture reads no
      // waffle fryer rows.
      j["waffleFryerData"].push_back(j["waffleFryerData"][0]);
    });
    StartEngine(copy_.root());
  }
  // As a member the copy exists before SetUp edits it and stays until the test body is done.
  ContentCopy copy_;
};

TEST_F(UpgradeTableOnCreation, MaximaAndUnlockLevels) {
  auto& u = upgrades();
  EXPECT_EQ(u.GetMachineMaxUpgradeLevel(K::COCONUT_MACHINE), 5);
  EXPECT_EQ(u.GetMachineUnlockLevel(K::COCONUT_MACHINE), 1);
  EXPECT_EQ(u.GetMachineMaxUpgradeLevel(K::WAFFLE_FRYER), 4);
  EXPECT_EQ(u.GetMachineUnlockLevel(K::WAFFLE_FRYER), 2);
  EXPECT_EQ(u.GetIngredientMaxUpgradeLevel(I::Waffle), 2);
  EXPECT_EQ(u.GetIngredientUnlockLevel(I::Waffle), 1);
  // The machine and the food of the same name have fields of their own.
  EXPECT_EQ(u.GetMachineMaxUpgradeLevel(K::Hot_chocolate_maker), 5);
  EXPECT_EQ(u.GetIngredientMaxUpgradeLevel(I::Hot_chocolate), 2);
  EXPECT_EQ(u.GetMachineMaxUpgradeLevel(K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE), 2);
  EXPECT_EQ(u.GetMachineMaxUpgradeLevel(K::R3_DEEP_FRYER), 4);
  EXPECT_EQ(u.GetMachineMaxUpgradeLevel(K::C8_Oven), 2);
  EXPECT_EQ(u.GetIngredientUnlockLevel(I::C8_Croissant), 1);
  // Every upgradable id starts above 0.
  for (const auto& m : design_catalog::UpgradableMachines()) {
    // 0 is the answer for an id without upgrades, so an upgradable machine with a limit of 0 could
    // not be told from one.
    EXPECT_GT(u.GetMachineMaxUpgradeLevel(m.id), 0);
    EXPECT_GT(u.GetMachineUnlockLevel(m.id), 0);
  }
}

TEST_F(UpgradeTable, ContentOverridesCreationValues) {
  EXPECT_EQ(upgrades().GetMachineMaxUpgradeLevel(K::WAFFLE_FRYER), 3);
  // The content replaces only the maximum of this machine, so its unlock level is still the
  // creation value.
  EXPECT_EQ(upgrades().GetMachineUnlockLevel(K::WAFFLE_FRYER), 2);
  EXPECT_EQ(upgrades().GetIngredientUnlockLevel(I::Honey), 2);
}

TEST_F(UpgradeTable, IdsWithoutUpgrades) {
  // Named machines without upgrades, NONE and a bare number cast to the enum must all give limits
  // of 0 and null lists, so callers have to check the pointer.
  for (K id : {K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER, K::DUSTBIN, K::STORAGE, K::C1_EXTRA_STORAGE,
               K::C6_PESTRY_MACHINE, K::HONEY_INGREDIENT_MACHINE, K::NONE, static_cast<K>(112)}) {
    EXPECT_EQ(upgrades().GetMachineMaxUpgradeLevel(id), 0) << static_cast<int>(id);
    EXPECT_EQ(upgrades().GetMachineUnlockLevel(id), 0);
    EXPECT_EQ(upgrades().GetUpgradeList(id), nullptr);
    EXPECT_EQ(upgrades().GetSpecialUpgradeList(id), nullptr);
  }
  EXPECT_EQ(upgrades().GetIngredientMaxUpgradeLevel(I::None), 0);
  EXPECT_EQ(upgrades().GetIngredientUnlockLevel(static_cast<I>(87)), 0);
}

TEST_F(UpgradeTable, StovesAndOtherMachinesHaveTheirOwnRowLists) {
  EXPECT_EQ(upgrades().GetUpgradeList(K::POTATO_CHIP_FRYER), nullptr);
  // An ASSERT stops the test here, because the next line dereferences the pointer.
  ASSERT_NE(upgrades().GetSpecialUpgradeList(K::POTATO_CHIP_FRYER), nullptr);
  EXPECT_EQ(upgrades().GetSpecialUpgradeList(K::POTATO_CHIP_FRYER)->size(), 6u);
  EXPECT_EQ(upgrades().GetSpecialUpgradeList(K::COCONUT_MACHINE), nullptr);
  ASSERT_NE(upgrades().GetUpgradeList(K::COCONUT_MACHINE), nullptr);
  EXPECT_EQ(upgrades().GetUpgradeList(K::COCONUT_MACHINE)->size(), 6u);
  // Every upgradable kind has exactly one of the two lists.
  for (const auto& m : design_catalog::UpgradableMachines()) {
    // For a stove the plain list must be null and the special one present, and the reverse for
    // other machines. Only both lines together rule out a machine with two lists or none.
    EXPECT_EQ(upgrades().GetUpgradeList(m.id) == nullptr, m.stove) << m.rowList;
    EXPECT_EQ(upgrades().GetSpecialUpgradeList(m.id) != nullptr, m.stove) << m.rowList;
  }
  // Rows are counted from 0, so this is the third row of the oven.
  const STOVE_UPGRADE_DATA* row = upgrades().GetSpecialUpgradeRow(K::Oven, 2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->StoveCookingPer, 80);
  EXPECT_EQ(row->StoveBurnPer, 120);
  EXPECT_EQ(row->StoveQuantity, 3);
  EXPECT_EQ(row->StovePrice, 800);
  EXPECT_FLOAT_EQ(row->StoveBurnTimeToDisplay, 8.0f);
  const UPGRADE_DATA* plain = upgrades().GetUpgradeRow(K::Doughnut_maker, 4);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Quantity, 5);
  EXPECT_EQ(plain->PurchasePrice, 1200);
  EXPECT_EQ(upgrades().GetUpgradeRow(K::Oven, 0), nullptr);  // a stove has no plain rows
}

TEST_F(UpgradeTable, RowsBeyondTheListFindNothingAndLogOnce) {
  // Six rows make 5 the last valid index. The call is repeated so that the count of 1 below shows
  // the second miss stays silent.
  EXPECT_EQ(upgrades().GetSpecialUpgradeRow(K::POTATO_CHIP_FRYER, 6), nullptr);
  EXPECT_EQ(upgrades().GetSpecialUpgradeRow(K::POTATO_CHIP_FRYER, 6), nullptr);
  EXPECT_EQ(upgrades().GetUpgradeRow(K::COCONUT_MACHINE, -1), nullptr);
  EXPECT_EQ(log().Count("chipFryerData has no entry 6 (it holds 6)"), 1u) << log().Dump();
  EXPECT_EQ(log().Count("coconutMachineData has no entry -1"), 1u);
  // Areas without levels in the test content have no rows: every level is missing.
  EXPECT_EQ(upgrades().GetSpecialUpgradeRow(K::C8_DUCK_FRYER, 0), nullptr);
}

TEST_F(UpgradeTable, FoodUpgradePrices) {
  // The base foods of area 0 and the juice read their dish's row.
  EXPECT_EQ(upgrades().GetFoodUpgradePice(I::Potato, 1),
            recipes().GetReceipeUpgradePrice(R::POTATO_CHIPS, 1));
  // The comparison above would also hold if both sides returned 0, so the literal pins the real
  // price.
  EXPECT_EQ(upgrades().GetFoodUpgradePice(I::Potato, 1), 1001);
  EXPECT_EQ(upgrades().GetFoodUpgradePice(I::Coconut, 2), 2000);
  EXPECT_EQ(upgrades().GetFoodUpgradePice(I::R3_Juice, 1), 1036);
  // The juice has an ingredient row as well. Its price there is different, which proves that the
  // dish's row is the one read.
  EXPECT_NE(upgrades().GetFoodUpgradePice(I::R3_Juice, 1),
            recipes().GetIngredientUpgradePrice(I::R3_Juice, 1));
  // Every other food reads its own row.
  EXPECT_EQ(upgrades().GetFoodUpgradePice(I::Red_Sauce, 1), 502);
  EXPECT_EQ(upgrades().GetFoodUpgradePice(I::C8_Croissant, 2), 986);
  EXPECT_EQ(upgrades().GetFoodUpgradePice(I::None, 1), 0);
  EXPECT_EQ(upgrades().GetFoodUpgradePice(static_cast<I>(87), 1), 0);
}

}  // namespace
