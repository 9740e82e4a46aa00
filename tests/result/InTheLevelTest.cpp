/*
 * Plays the end of a level in the real gameplay scene, to show that the panels, the level and the
 * map scene work together. Setup clears away the fixture's own canvas and managers, loads the
 * scene and waits through the objective panel until play runs. A test then ends the level through
 * the panel manager, waits for the panel and taps its buttons. What it checks afterwards is mostly
 * shared state: the current screen, the flags of the pressed button, coins, energy and the active
 * scene.
 */
#include <gtest/gtest.h>

#include "ResultFixture.hpp"
#include <filesystem>

#include "engine/render/RenderModule.hpp"
#include "level_ui/HudMenu.hpp"

namespace resulttest {
namespace {

// The shipped gameplay scene of area 0 with its own panels: the level is
// played to its end and the result leads back to the map.
class InTheLevel : public ResultFixture {
 protected:
  // The fixture's objects must be gone before the scene loads, or its own managers would meet a
  // second instance. Afterwards canvas, panels and customers no longer name live objects: use ui,
  // or fetch the scene's instance again.
  void SetUp() override {
    ResultFixture::SetUp();
    engine().DestroyImmediate(canvas);
    engine().DestroyImmediate(&panels->gameObject());
    engine().DestroyImmediate(&customers->gameObject());
    UIManager::ResetStatics();
    game->FTUE = false;
    game->SetEnergy(5);
    At(0, 2, 1);
    // A known state before the load, so the wait below is met by the scene's own objective panel
    // and not by a state left over.
    Constant::CurrentState(Constant::START_SCREEN);
    engine().LoadSceneNow(2);
    ASSERT_TRUE(RunUntil([] { return Constant::CurrentState() == Constant::OBJECTIVE_SCREEN; }, 1));
    // The objective panel plays out, then play begins.
    ASSERT_TRUE(RunUntil([] { return Constant::CurrentState() == Constant::GAMEPLAY; }, 15));
    ui = UIManager::Instance();
  }
  // Paths are relative to LevelPanels, and a panel that does not exist counts as hidden.
  bool Shown(const std::string& path) {
    dw::GameObject* o = Find("LevelPanels/" + path);
    return o && o->activeInHierarchy();
  }
  // TapPath returns the object that took the tap, so true says that something was hit, not that it
  // was the named one. The checks after a tap prove the effect.
  bool TapPanel(const std::string& path) {
    return dwtest::TapPath(engine(), "LevelPanels/" + path, [&] { Step(kDt); }) != nullptr;
  }
  UIManager* ui = nullptr;
};

TEST_F(InTheLevel, AWonLevelShowsTheResultPaysAndNextGoesToTheMap) {
  ASSERT_NE(Find("LevelPanels/Result"), nullptr);
  EXPECT_FALSE(Shown("Result"));
  const double coins = game->COIN();
  const int target = LevelDesigner::Instance()->MaxLevelTarget();
  // Reaching the highest target exactly; the same number is then expected as the coins paid.
  Constant::CurrentLevelTarget = target;
  ui->OnGameOver(true);
  ASSERT_TRUE(RunUntil([&] { return Shown("Result"); }, 8));
  // Lets the panel settle before it is read and tapped.
  Run(0.3);
  ResultScreen* r = ResultScreen::instance.get();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->isWon);
  EXPECT_TRUE(Shown("Result/Content/Win"));
  EXPECT_DOUBLE_EQ(game->COIN(), coins + target);
  EXPECT_EQ(game->GetSubLevelStarCount(2, 1), 1);
  // A picture of it over the level, for people to look at.
  auto& render = engine().Module<dw::RenderModule>();
  render.SetWindowSize(1280, 720);
  Step(kDt);
  auto file = dataDir() / "result_in_level.png";
  ASSERT_TRUE(render.SaveScreenshot(file));
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/result_in_level.png", std::filesystem::copy_options::overwrite_existing,
                             ec);

  ASSERT_TRUE(TapPanel("Result/Content/Next"));
  EXPECT_TRUE(Constant::OnResultNextPressed);
  EXPECT_EQ(Constant::CurrentState(), Constant::MAP_SCREEN);
  // Time for the change of scene: the gameplay scene has index 2, the map index 1.
  Run(2);
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
  EXPECT_TRUE(Constant::FromIngame);
}

TEST_F(InTheLevel, AMissedTargetOffersToContinueAndClosingItShowsTheLostResult) {
  // In area 0 the one-time help would otherwise open in front of the offer.
  game->socloseHelpShown = true;
  // The fixture's pointer named the destroyed manager, so it is set to the scene's own.
  customers = CustomerManager::Instance();
  ASSERT_NE(customers, nullptr);
  ui->OnSoCloseOpen();
  Run(0.5);
  ASSERT_TRUE(Shown("SoClose"));
  EXPECT_EQ(Get<dw::Text>("LevelPanels/SoClose/Content/Title")->text(), "Out Of Customer");
  ASSERT_TRUE(TapPanel("SoClose/Content/Close"));
  EXPECT_FALSE(Shown("SoClose"));
  ASSERT_TRUE(RunUntil([&] { return Shown("Result"); }, 8));
  Run(0.3);
  EXPECT_FALSE(ResultScreen::instance->isWon);
  EXPECT_TRUE(Shown("Result/Content/Loss"));
  // Retry pays the level's energy once and reloads the level.
  ASSERT_TRUE(TapPanel("Result/Content/Loss/Retry"));
  // Setup gave 5, so one payment leaves 4; a second charge on the reload would show as 3.
  EXPECT_DOUBLE_EQ(game->ENERGY(), 4);
  EXPECT_TRUE(Constant::OnResultRetryPressed);
}

// Without energy, retry opens the supplies panel over the result; closed, it
// leaves the result working. The upgrades screen opens over the result and
// closes back to it.
TEST_F(InTheLevel, WithNoEnergyRetryAndUpgradesLeaveTheResultWorkingAndCloseLeaves) {
  game->SetEnergy(0);
  ui->OnGameOver(false);
  ASSERT_TRUE(RunUntil([&] { return Shown("Result"); }, 8));
  Run(0.3);
  ASSERT_FALSE(ResultScreen::instance->isWon);
  // Twice, because closing the supplies panel must leave the retry button able to open it again.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(TapPanel("Result/Content/Loss/Retry"));
    Run(0.3);
    EXPECT_EQ(Constant::CurrentState(), Constant::INGAME_ENERGY_SCREEN);
    EXPECT_TRUE(Shown("SuppliesPanel/Content"));
    // A refused retry must not set the flag, since the level is not being reloaded.
    EXPECT_FALSE(Constant::OnResultRetryPressed);
    ASSERT_TRUE(TapPanel("SuppliesPanel/Content/Close"));
    EXPECT_EQ(Constant::CurrentState(), Constant::RESULT_SCREEN);
    EXPECT_FALSE(Shown("SuppliesPanel"));
  }
  ASSERT_TRUE(TapPanel("Result/Content/Loss/Upgrades"));
  Run(0.4);
  EXPECT_EQ(Constant::CurrentState(), Constant::INGAME_UPGRADE_SCREEN);
  EXPECT_TRUE(Shown("UpgradeScreen/Frame"));
  ASSERT_TRUE(TapPanel("UpgradeScreen/Frame/Close"));
  Run(0.3);
  EXPECT_FALSE(Shown("UpgradeScreen"));
  EXPECT_EQ(Constant::CurrentState(), Constant::RESULT_SCREEN);
  // Next after a loss is a retry (its button is hidden then): still refused, and back on the result.
  EXPECT_FALSE(Shown("Result/Content/Next"));
  // Called directly, as the hidden button cannot take a tap.
  ResultScreen::instance->OnNextPressed();
  Run(0.3);
  EXPECT_EQ(Constant::CurrentState(), Constant::INGAME_ENERGY_SCREEN);
  ASSERT_TRUE(TapPanel("SuppliesPanel/Content/Close"));
  EXPECT_EQ(Constant::CurrentState(), Constant::RESULT_SCREEN);
  EXPECT_TRUE(Shown("Result"));
  ASSERT_TRUE(TapPanel("Result/Content/Close"));
  EXPECT_TRUE(Constant::OnResultClosePressed);
  EXPECT_EQ(Constant::CurrentState(), Constant::MAP_SCREEN);
  Run(2);
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
  // Three refused retries later the energy is still 0, so a refusal neither charges nor goes below
  // zero.
  EXPECT_DOUBLE_EQ(game->ENERGY(), 0);
}

TEST_F(InTheLevel, TheBookListsTheLevelsDishesAndOpensOnTheFirst) {
  RecBookManager* book = RecBookManager::Instance();
  ASSERT_FALSE(book->LevelRecipeIds.empty());
  EXPECT_FALSE(Shown("RecipeBook"));
  ui->OpenRecipeBook();
  Run(0.6);
  ASSERT_TRUE(Shown("RecipeBook"));
  EXPECT_EQ(Constant::CurrentState(), Constant::RECBOOK_SCREEN);
  // Recipe ids are not positions in the page list; getRecIndex turns one into the other.
  EXPECT_TRUE(book->recList[static_cast<size_t>(book->getRecIndex(book->LevelRecipeIds.front()))]
                  .recObject->activeInHierarchy());
  ASSERT_TRUE(TapPanel("RecipeBook/Content/Close"));
  Run(0.5);
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_FALSE(Shown("RecipeBook"));
}

}  // namespace
}  // namespace resulttest
