/*
 * Draws the won result, the lost result, the continue offer and the recipe book one after the
 * other, each hidden or replaced before the next so that they do not overlap in a picture. The
 * lost result is also measured, to show that its labels keep clear of each other.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ResultFixture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/RectTransform.hpp"

namespace resulttest {
namespace {

// The panels drawn through the software renderer; the pictures land in
// screenshots/ beside the tests for people to look at.
class PanelPictures : public ResultFixture {
 protected:
  // The step brings the latest changes into the frame before it is saved. A failed ASSERT leaves
  // just this helper, so the calling test goes on to its next picture.
  void Picture(const std::string& name) {
    Step(kDt);
    auto file = dataDir() / (name + ".png");
    ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file)) << log().Dump();
    // A frame of one flat colour packs into a very small PNG, so the size is a cheap sign that
    // something was drawn.
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    std::error_code ec;
    std::filesystem::create_directories("screenshots", ec);
    std::filesystem::copy_file(file, "screenshots/" + name + ".png", std::filesystem::copy_options::overwrite_existing,
                               ec);
  }
};

TEST_F(PanelPictures, TheResultTheOfferAndTheBookDraw) {
  engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
  ads->loaded = true;
  ads->trigerLoaded = true;
  VexelConstant::ResultScreenServerRewardedVideoCount = 3;
  VexelConstant::ResultScreenCurrentRewardedVideoCount = 2;
  Row().IsKeyAvailable = true;
  MakeResult();
  ShowResult(320);
  Picture("result_won");

  OpenBoosters(2);
  At(0, 0, 0);
  Row().IsKeyAvailable = false;
  Row().LevelTargetType = LEVEL_TARGET_TYPE::HEART;
  Row().DontBurn = true;
  game->gameData.IsInstantCookActive(true);
  // 12 falls short of the goal, where the 320 before was a win.
  NextResult(12);
  Picture("result_lost");
  EXPECT_EQ(Get<dw::Image>("Canvas/Result/Content/Loss/Goal/Icon")->sprite().name, "Heart");
  // A booster's "Recommended" tag stays below "Choose Boosters", and that below the goal.
  auto box = [&](const std::string& path) {
    dw::Vector3 c[4];
    // Corner 0 is the lower left and corner 2 the upper right; y grows upwards, so "below" means
    // that a box's top is no higher than the other's bottom.
    Get<dw::RectTransform>("Canvas/Result/Content/Loss/" + path)->GetWorldCorners(c);
    return dw::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  ASSERT_TRUE(Active("Result/Content/Loss/Boosters/Slot0/Recommended"));
  const dw::Rect heading = box("ChooseBoosters");
  const dw::Rect goal = box("Goal");
  EXPECT_LE(heading.y + heading.height, goal.y);
  for (int slot = 0; slot < 3; ++slot) {
    const dw::Rect tag = box("Boosters/Slot" + std::to_string(slot) + "/Recommended");
    EXPECT_LE(tag.y + tag.height, heading.y) << slot;
  }
  Find("Canvas/Result")->SetActive(false);

  game->gameData.GAME_EXTRA_TIME = 30;
  ShowOffer(true);
  Picture("continue_offer");
  Find("Canvas/SoClose")->SetActive(false);

  engine().Instantiate("RecipeBook", &canvas->transform());
  RecBookManager* book = RecBookManager::Instance();
  LevelDesigner::Instance()->AreaIndex(1);
  book->Reset();
  for (RECEIPE_ID id : {RECEIPE_ID::Veg_pizza_with_salad, RECEIPE_ID::Vanilla_Pista_BlackCurrent, RECEIPE_ID::Doughnut,
                        RECEIPE_ID::Hot_chocolate})
    book->AddReceipeToList(id);
  book->setList();
  Constant::CurrentState(Constant::RECBOOK_SCREEN);
  // The panel manager normally grows the content; opened by hand, it has to be set to full size.
  Find("Canvas/RecipeBook/Content")->transform().localScale({1, 1, 1});
  Find("Canvas/RecipeBook")->SetActive(true);
  // A few frames for the layout and the page's dish to settle.
  StepFrames(3, kDt);
  Picture("recipe_book");
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
}  // namespace resulttest
