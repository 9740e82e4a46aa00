#include <gtest/gtest.h>

#include <filesystem>

#include "ResultFixture.hpp"
#include "engine/render/RenderModule.hpp"
#include "level/Chef.hpp"
#include "level/Dustbin.hpp"
#include "level_ui/LevelCompleteScreen.hpp"
#include "support/Tap.hpp"

namespace resulttest {
namespace {

// A shipped "don't throw, don't burn" sub-level (area 7, level 20-C) lost by
// a dish thrown into the dustbin: the end sequence stamps the broken rule,
// the banner and the result say which rule it was.
class RuleLost : public ResultFixture {
 protected:
  void SetUp() override {
    ResultFixture::SetUp();
    engine().DestroyImmediate(canvas);
    engine().DestroyImmediate(&panels->gameObject());
    engine().DestroyImmediate(&customers->gameObject());
    UIManager::ResetStatics();
    engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
    game->FTUE = false;
    game->SetEnergy(5);
    // Every level of the last area open, as for a player who got that far.
    game->gameData.areas.pop_back();
    game->AddArea(7, 24, 24, 3);
    At(7, 19, 2);
    ASSERT_EQ(LevelDesigner::Instance()->LevelIndex(), 19);
    ASSERT_TRUE(Row().DontWaste && Row().DontBurn) << "the sub-level keeps both rules";
    Constant::CurrentState(Constant::START_SCREEN);
    auto files = engine().content().ListFiles("areas/7", ".json");
    ASSERT_FALSE(files.empty());
    engine().LoadSceneFileNow(files.front(), 9);
    ASSERT_TRUE(RunUntil([] { return Constant::CurrentState() == Constant::GAMEPLAY; }, 20));
  }
  float ScaleOf(const std::string& path) {
    dw::GameObject* o = Find(path);
    return o ? o->transform().localScale().x : -1.0f;
  }
  std::string PanelText(const std::string& path) {
    auto* t = Get<dw::Text>("LevelPanels/" + path);
    return t ? t->text() : "<no text at " + path + ">";
  }
  bool Shown(const std::string& path) {
    dw::GameObject* o = Find("LevelPanels/" + path);
    return o && o->activeInHierarchy();
  }
  void Picture(const std::string& name) {
    auto file = dataDir() / (name + ".png");
    ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file)) << log().Dump();
    std::error_code ec;
    std::filesystem::create_directories("screenshots", ec);
    std::filesystem::copy_file(file, "screenshots/" + name + ".png", std::filesystem::copy_options::overwrite_existing,
                               ec);
  }
};

TEST_F(RuleLost, ADishThrownAwayIsStampedOnTheEndAndNamedOnTheResult) {
  Chef* chef = Chef::Instance();
  ASSERT_NE(chef, nullptr);
  chef->SetLeftHandValues(RECEIPE_ID::C8_Sherry, 100);
  chef->SetRightHandValues(RECEIPE_ID::C8_Ratatouille_With_Rice, 100);
  Dustbin* bin = engine().FindObjectOfType<Dustbin>();
  ASSERT_NE(bin, nullptr);
  ASSERT_NE(dwtest::Tap(engine(), &bin->gameObject(), [&] { Step(kDt); }), nullptr);
  // On its way to the dustbin, at the far left, the chef faces left with both dishes.
  const float from = chef->transform().position().x;
  Run(0.3);
  EXPECT_LT(Chef::Instance()->transform().position().x, from);
  Picture("chef_facing_left");
  ASSERT_TRUE(RunUntil([] { return Constant::DishWasted; }, 10));
  ASSERT_TRUE(RunUntil([] { return Constant::CurrentState() == Constant::RESULT_SCREEN; }, 2));

  // The stamp of the broken rule comes first, on its own.
  ASSERT_TRUE(RunUntil([&] { return Shown("LevelComplete/DontWasteMark"); }, 6));
  Run(1.5);
  EXPECT_TRUE(Shown("LevelComplete/DontWasteMark"));
  EXPECT_FALSE(Shown("LevelComplete/DontBurnMark"));
  EXPECT_EQ(PanelText("LevelComplete/DontWasteMark/Text"), "Dish Thrown");
  Picture("rule_lost_stamp");

  // Then the banner: failed, the rule line with its cross.
  ASSERT_TRUE(RunUntil([&] { return ScaleOf("LevelPanels/LevelComplete/Content") > 0.99f; }, 6));
  EXPECT_EQ(PanelText("LevelComplete/Content/Headline"), "Level Failed");
  EXPECT_TRUE(Shown("LevelComplete/Content/ObjectiveDontWaste"));
  EXPECT_TRUE(Shown("LevelComplete/Content/ObjectiveDontWaste/Cross"));
  EXPECT_EQ(PanelText("LevelComplete/Content/ObjectiveDontWaste/Text"), "Don't Throw Anything");
  EXPECT_FALSE(Shown("LevelComplete/Content/ObjectiveDontBurn"));
  Picture("rule_lost_banner");

  // The result names the rule that was broken.
  ASSERT_TRUE(RunUntil([&] { return Shown("Result"); }, 8));
  Run(0.4);
  ResultScreen* r = ResultScreen::instance.get();
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->isWon);
  EXPECT_TRUE(Shown("Result/Content/Loss/Rule"));
  EXPECT_EQ(PanelText("Result/Content/Loss/Rule/Text"), "Dish Thrown");
  Picture("rule_lost_result");
}

TEST_F(RuleLost, ADishBurnedNamesTheOtherRule) {
  Constant::DishBurned = true;
  ASSERT_TRUE(RunUntil([] { return Constant::CurrentState() == Constant::RESULT_SCREEN; }, 2));
  ASSERT_TRUE(RunUntil([&] { return Shown("LevelComplete/DontBurnMark"); }, 6));
  EXPECT_EQ(PanelText("LevelComplete/DontBurnMark/Text"), "Dish Burned");
  ASSERT_TRUE(RunUntil([&] { return Shown("Result"); }, 12));
  Run(0.4);
  EXPECT_EQ(PanelText("Result/Content/Loss/Rule/Text"), "Dish Burned");
}

}  // namespace
}  // namespace resulttest
