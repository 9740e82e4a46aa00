/*
 * Runs two kitchen chains from the raw tray to the chef's hand, with real stoves in place of
 * recording ones. A tray finds its cooker through the lists of the scene's loader, so each test
 * fills those lists before any work starts. The chef's visits are made by calling StartWorking
 * directly, and stepping the engine lets the cooking run until the next part is ready.
 */
#include <gtest/gtest.h>

#include "TrayFixture.hpp"
#include "kitchen/PreAssembler.hpp"
#include "kitchen/RawTrays.hpp"
#include "kitchen/Stoves.hpp"
#include "kitchen/ToppingTrays.hpp"

namespace traytest {
namespace {

// The trays with the real stoves of the shipped content.
class FeedChain : public CookingFixture {};

TEST_F(FeedChain, APotatoTrayStartsARealFryerWhoseChipsTakeTheSauce) {
  Chef* chef = MakeChef({-7.5f, 0, 0});
  auto* loader = Place<MachineDeseigner1>("Loader");
  auto* first = MakePart<ChipFryerScript>("ChipFryerScript", K::POTATO_CHIP_FRYER, U::POTATO_CHIP_FRYER_1, false, 0,
                                          {-2, -1.6f, 0});
  auto* second = MakePart<ChipFryerScript>("ChipFryerScript", K::POTATO_CHIP_FRYER, U::POTATO_CHIP_FRYER_2, false, 0,
                                           {2, -1.6f, 0});
  // The order matters: the first visit must take the first fryer, and the second visit passes it
  // over because it is already cooking.
  loader->chipFryerMachines = {first, second};
  auto* potatoes = MakePart<PotatoChipFryerIngrdientScript>(
      "PotatoChipFryerIngrdientScript", K::POTATO_INGREDIENT_MACHINE, U::POTATO_INGREDIENT_MACHINE, false, 2);
  auto* sauce = MakePart<ToppingIngredientTray>("PotatoChipFryerToppingIngredientScript",
                                                K::REDSAUCE_INGREDIENT_MACHINE, U::REDSAUCE_INGREDIENT_MACHINE, false,
                                                1, {3, -3.4f, 0});
  sauce->IngredientId(I::Red_Sauce);
  Step();
  potatoes->StartWorking(*chef);
  EXPECT_EQ(first->machineState, S::START_COOKING);
  // The tray was made with level 2, and a level above 1 gives the premium look. The recipe is the
  // same for both looks.
  EXPECT_EQ(first->recipeType, T::POTATO_CHIPS_PREMIUM);
  EXPECT_EQ(first->currentRecipeId, R::POTATO_CHIPS);
  potatoes->StartWorking(*chef);
  EXPECT_EQ(second->machineState, S::START_COOKING);
  ASSERT_TRUE(StepUntilState(first, S::READY));
  first->StartWorking(*chef);
  ASSERT_FALSE(chef->leftHandObject.IsEmpty());
  // Read before the sauce is added, because the topping must change the recipe and keep the
  // quality.
  const int quality = chef->leftHandObject.objectQuality;
  chef->leftHandPriority = 1;
  sauce->StartWorking(*chef);
  EXPECT_EQ(chef->leftHandObject, HandObject(R::POTATO_CHIPS_RED_SAUCE, quality));
}

TEST_F(FeedChain, ADoubleSamosaPortionIsFriedAsADoubleSamosa) {
  Chef* chef = MakeChef({-7.5f, 0, 0});
  auto* loader = Place<MachineDeseigner4>("Loader");
  auto* fryer = MakePart<R3_DeepFryerScript>("R3_DeepFryerScript", K::R3_DEEP_FRYER, U::R3_DEEP_FRYER_SLOT1, false,
                                             0, {-2, -1.6f, 0});
  loader->deepFryerMachines = {fryer};
  auto* shaper = MakePart<R3_DeepFryerUnfriedIngrdientScript>(
      "R3_DeepFryerUnfriedIngrdientScript", K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE,
      U::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, false, 0, {2, -1.6f, 0});
  loader->samosaAssembler = {shaper};
  auto* raw = MakePart<R3_DeepFryerRawIngrdientScript>("R3_DeepFryerRawIngrdientScript",
                                                      K::R3_SAMOSA_INGREDIENT_MACHINE,
                                                      U::R3_SAMOSA_INGREDIENT_MACHINE);
  Step();
  raw->StartWorking(*chef);
  // The second visit comes before any time passes, so the portion still being shaped grows into a
  // double.
  raw->StartWorking(*chef);
  ASSERT_TRUE(StepUntilState(shaper, S::READY));
  // A visit to the ready shaper hands the portion to the fryer, which must cook it as a double;
  // the chef gets it only from the fryer.
  shaper->StartWorking(*chef);
  EXPECT_EQ(fryer->machineState, S::START_COOKING);
  EXPECT_EQ(fryer->recipeType, T::R3_DOUBLE_SAMOSA);
  EXPECT_EQ(fryer->currentRecipeId, R::R3_DOUBLE_SAMOSA);
  ASSERT_TRUE(StepUntilState(fryer, S::READY));
  fryer->StartWorking(*chef);
  EXPECT_EQ(chef->leftHandObject.id, R::R3_DOUBLE_SAMOSA);
}

}  // namespace
}  // namespace traytest
