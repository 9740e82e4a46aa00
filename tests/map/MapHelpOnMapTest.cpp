/*
 * Drives the second level's map help by taps on the shipped map, with the scene's own help driver
 * in place of the fixture's gate. The set-up writes a save in which the first level is played and
 * the second is open but not yet played. The test opens the map, swaps the driver, creates the
 * help and follows it from the level button to the start button, checking between the taps which
 * parts of the layer are lit.
 */
#include <gtest/gtest.h>

#include "HubFixture.hpp"
#include "support/Tap.hpp"
#include "core/VexelConstant.hpp"
#include "help/MapHelpGenerator.hpp"

namespace maptest {
namespace {

// The shipped map with its own help driver and layer (in place of the
// fixture's gate), tapped as a finger would.
class MapHelpOnMap : public ShippedHub {
 protected:
  void SetUp() override {
    ShippedHub::SetUp();
    // The once-a-run popups are behind us: nothing covers the list.
    VexelConstant::CHECK_SALE_ON_GAME_START = true;
    VexelConstant::GrillmoorPopOpen = true;
    AREA_LEVEL_DATA& first = game->gameData.areas.at(0).base();
    first.unlockedLevel = 2;
    first.levelInfo.at(0).levelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
    first.levelInfo.at(1).levelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
    game->Sub(0, 1, 0).subLevelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  }
  MapHelpGenerator* Driver() {
    dw::GameObject* o = engine().Find("MapHelpGenerator");
    return o ? o->GetComponent<MapHelpGenerator>() : nullptr;
  }
  // Driver() finds the object by name and gives null when there is none, so the map is opened
  // before this is called. The gate goes first, so that the singleton then answers with the
  // scene's driver.
  void UseTheScenesDriver() {
    engine().Destroy(&gate->gameObject());
    Singleton<MapHelpGenerator>::Instance(Driver());
  }
  dwtest::StepFn Stepper() {
    return [this] { Step(kDt); };
  }
  static constexpr const char* kLayer = "MapHelpGenerator/Layer/";
};

TEST_F(MapHelpOnMap, TheSecondLevelsHelpEndsThroughTheLevelAndStartButtonsAndLeavesTheListUsable) {
  OpenMap();
  UseTheScenesDriver();
  MapHelpGenerator* help = Driver();
  ASSERT_NE(help, nullptr);
  help->CreateHelp(MAP_HELP_ID::HELP_GAME_SECOND_LEVEL_HELP);
  Run(0.5);
  ASSERT_TRUE(help->IsShowingHelp());
  EXPECT_TRUE(Active(std::string(kLayer) + "BlackAlpha"));
  EXPECT_TRUE(Active(std::string(kLayer) + "UILence")) << "the level list's lens";
  EXPECT_TRUE(Active(std::string(kLayer) + "UIHandObject"));

  // The first level is under the dark layer: the tap opens nothing.
  dwtest::TapPath(engine(), "Canvas/LevelList/Content/Page0/Buttons/Level1", Stepper());
  Run(0.5);
  EXPECT_FALSE(Active("Canvas/StartPopup/Content")) << "refused";
  // Still at step zero: the refused tap did not count as progress through the help.
  EXPECT_EQ(help->StepCount(), 0);

  ASSERT_NE(dwtest::TapPath(engine(), "Canvas/LevelList/Content/Page0/Buttons/Level2", Stepper()), nullptr);
  // Read straight after the tap, before any more time runs; 1.5 seconds later the same flag must
  // be down again.
  EXPECT_TRUE(help->IsWalking) << "the layer stands aside while the start screen comes up";
  Run(1.5);
  EXPECT_TRUE(Active("Canvas/StartPopup/Content"));
  EXPECT_FALSE(help->IsWalking) << "the start screen handed the help back";
  EXPECT_EQ(help->GetStepID(), MAP_HELP_POSTION_ID::HELP_POS_START);
  EXPECT_TRUE(Active(std::string(kLayer) + "Lence"));

  ASSERT_NE(dwtest::TapPath(engine(), "Canvas/StartPopup/Content/Start", Stepper()), nullptr);
  EXPECT_FALSE(help->IsShowingHelp());
  EXPECT_FALSE(Active(std::string(kLayer) + "BlackAlpha"));
}

}  // namespace
}  // namespace maptest
