/*
 * Builds one scene of kitchen parts from their templates, runs it for half a second and renders it
 * to a PNG. Most parts come from MakePart, which instantiates a template, sets its ids and stand
 * position and calls Init, so ingredient, scale and cooking are set afterwards. The checks are
 * coarse: the screenshot must save, be larger than 10000 bytes and leave no errors in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TrayFixture.hpp"
#include "engine/render/RenderModule.hpp"
#include "kitchen/PreAssembler.hpp"
#include "kitchen/RawTrays.hpp"
#include "kitchen/SinglePots.hpp"
#include "kitchen/ToppingTrays.hpp"

namespace traytest {
namespace {

class TrayContent : public CookingFixture {};

// The trays, the shaper and the pots of a kitchen, as placed and set up by a
// loader, drawn in their rows; the picture lands in screenshots/.
TEST_F(TrayContent, TheTraysShaperAndPotsDraw) {
  LevelDesigner& levels = *LevelDesigner::Instance();
  // The area index is state on the shared LevelDesigner, so it is switched before each group of
  // parts is made: 2 or 3 here, and back again below.
  levels.AreaIndex(2);
  auto* grill = MakePart<RawIngredientTray>("GrillIngrdientScript", K::Lobster_INGREDIENT_MACHINE,
                                            U::Lobster_INGREDIENT_MACHINE, false, 1, {-6, -3.4f, 0});
  grill->IngredientId(I::Lobster);
  auto* mayo = MakePart<ToppingIngredientTray>("GrillToppingIngredientScript", K::Green_Mayo_INGREDIENT_MACHINE,
                                               U::Green_Mayo_INGREDIENT_MACHINE, false, 1, {-4, -3.4f, 0});
  mayo->IngredientId(I::GreenMayo);
  auto* bread = MakePart<ToppingIngredientTray>("HamIngredientScript", K::Bread_INGREDIENT_MACHINE,
                                                U::Bread_INGREDIENT_MACHINE, false, 1, {-2, -3.4f, 0});
  bread->IngredientId(I::Bread_Ham);
  levels.AreaIndex(3);
  auto* raw = MakePart<Machine>("R3_DeepFryerRawIngrdientScript", K::R3_SAMOSA_INGREDIENT_MACHINE,
                                U::R3_SAMOSA_INGREDIENT_MACHINE, false, 1, {0, -3.4f, 0});
  (void)raw;
  // Made by hand rather than through MakePart, so no machine kind, unit or stand position is set
  // on it before Init.
  dw::GameObject* pavObject = engine().Instantiate(dw::Template{"R3_PavToppingTray"}, dw::Vector3{2, -3.4f, 0});
  ASSERT_NE(pavObject, nullptr);
  auto* pav = pavObject->GetComponent<R3_ToppingIngrdientScript>();
  pav->Init(false, 1);
  pav->IngredientId(I::R3_Pav);
  auto* shaper = MakePart<R3_DeepFryerUnfriedIngrdientScript>(
      "R3_DeepFryerUnfriedIngrdientScript", K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE,
      U::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, false, 1, {-6, -1.6f, 0});
  shaper->StartCooking(S::START_COOKING, T::R3_DOUBLE_SAMOSA);
  levels.AreaIndex(2);
  MakePart<HamMaker>("HamMaker", K::Ham_Maker, U::Ham_Maker, false, 1, {-3, -1.6f, 0});
  levels.AreaIndex(3);
  MakePart<R3_PavBhajiScript>("R3_PavBhajiScript", K::R3_PAV_BHAJI_MACHINE, U::R3_PAV_BHAJI_MACHINE, false, 1,
                              {0, -1.6f, 0});
  levels.AreaIndex(2);
  auto* bowl = MakePart<ClampSoupBowl>("ClampSoupBowl", K::Clamp_Soup_Bowl, U::Clamp_Soup_Bowl1, false, 1,
                                       {3, -1.6f, 0});
  bowl->transform().localScale({0.8f, 0.8f, 0.8f});
  // The same template as the bowl before it, but another unit, locked and at full scale, so both
  // looks are in the picture.
  MakePart<ClampSoupBowl>("ClampSoupBowl", K::Clamp_Soup_Bowl, U::Clamp_Soup_Bowl3, true, 1, {5, -1.6f, 0});
  Chef* cook = MakeChef({3, -0.4f, 0});
  bowl->StartWorking(*cook);
  StepSeconds(0.5);
  auto file = dataDir() / "tray_pieces.png";
  ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file)) << log().Dump();
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  // With an error_code neither call throws, so a copy that cannot be made does not decide the
  // test's result.
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/tray_pieces.png", std::filesystem::copy_options::overwrite_existing,
                             ec);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
}  // namespace traytest
