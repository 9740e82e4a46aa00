/*
 * Checks the shipped panel prefab itself: the order and names of its panels, the buttons' calls,
 * and the size of contents and texts on several screens. The later tests open the game-over pop-up
 * and the continue offer by calls and taps and follow their timing, state and dim layer. The
 * layout checks matter because panels and their contents are reached by index, so a reordered
 * child would lead to the wrong object.
 */
#include <gtest/gtest.h>

#include "PanelsFixture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/RectTransform.hpp"

namespace panelstest {
namespace {

using PanelsContent = PanelsFixture;

// Every panel and its content, as the panel manager finds them.
const char* const kContents[] = {
    "LevelComplete/Content", "Result/Content",      "SoClose/Content",  "RateUs/Content",  "LeaveLevel/Content",
    "RecipeBook/Content",    "Shop/Content",        "SoCloseHelp/Content", "GameOver/Content", "Pause/Menu/Content"};

// The names stand in the order of the panel numbers, so a panel added to the manager needs its
// name here at the same place; the loop reads one name for each number up to PANEL_COUNT.
TEST_F(PanelsContent, ThePanelsAreLaidOutAsTheManagerExpects) {
  ASSERT_EQ(ui->AllPanel.size(), static_cast<size_t>(UIManager::PANEL_COUNT));
  const char* names[] = {"LevelComplete", "Result", "SoClose", "RateUs", "LeaveLevel", "RecipeBook", "Shop"};
  for (int i = 0; i < UIManager::PANEL_COUNT; ++i) {
    ASSERT_NE(ui->PanelAt(i), nullptr) << i;
    EXPECT_EQ(ui->PanelAt(i)->name(), names[i]);
  }
  // A backdrop first and the content second for the rate-us panel and the shop;
  // the content first for the others.
  for (int i : {UIManager::RATE_US, UIManager::SHOP}) {
    EXPECT_EQ(ui->PanelAt(i)->transform().GetChild(0)->gameObject().name(), "Backdrop");
    EXPECT_EQ(ui->PanelAt(i)->transform().GetChild(1)->gameObject().name(), "Content");
  }
  // The numbers left out, 3 and 6, are the rate-us panel and the shop checked above.
  for (int i : {0, 1, 2, 4, 5}) EXPECT_EQ(ui->PanelAt(i)->transform().GetChild(0)->gameObject().name(), "Content");
  EXPECT_EQ(ui->SocloseUpgradeHelp->transform().GetChild(0)->gameObject().name(), "Content");
  EXPECT_TRUE(ui->HudCanvasBlackLayer);
  EXPECT_TRUE(ui->soCloseMenu);
  EXPECT_TRUE(ui->PaperEffectObject);
  EXPECT_FLOAT_EQ(ui->happy.Length(), 1.5f);
  EXPECT_FLOAT_EQ(ui->sad.Length(), 1.5f);
  // Each content grows in from nothing.
  for (const char* c : kContents) {
    if (std::string(c) != "Pause/Menu/Content") {
      EXPECT_FLOAT_EQ(ScaleOf(std::string("LevelPanels/") + c), 0) << c;
    }
  }
  // A reference the prefab could not resolve during set-up may show up only in the log, so no
  // error may have been logged.
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

// Calls are stored as component and method names, so a renamed method would otherwise show only
// when the button is pressed. Inactive panels are searched too.
TEST_F(PanelsContent, EveryButtonCallsAnOperationThatExists) {
  size_t buttons = 0;
  for (dw::Button* b : panels->GetComponentsInChildren<dw::Button>(true)) {
    ++buttons;
    ASSERT_EQ(b->onClick().calls().size(), 1u) << b->gameObject().path();
    const dw::UiCall& call = b->onClick().calls()[0];
    // A call without a target is looked up on the button's own object.
    dw::GameObject* target = call.target ? call.target.get() : &b->gameObject();
    bool found = false;
    for (const auto& c : target->components())
      if (c->className() == call.component) found = c->HasMethod(call.method);
    EXPECT_TRUE(found) << b->gameObject().path() << " calls " << call.component << "." << call.method;
  }
  // Keeps the test from passing on a prefab in which no or few buttons were found.
  EXPECT_GE(buttons, 15u);
}

// The panels are read on a wide phone and on a tablet: every content, at its
// full size, stays on screen and its texts keep a readable size.
struct Aspect {
  // Ends up in the test's name, so it may hold only letters, digits and underscores: "19by9" and
  // not "19:9".
  const char* name;
  int width, height;
};

class PanelsOnScreen : public PanelsFixture, public ::testing::WithParamInterface<Aspect> {};

TEST_P(PanelsOnScreen, EveryPanelFitsTheScreen) {
  auto& render = engine().Module<dw::RenderModule>();
  // Set before the layout is updated, since the canvas scale is worked out from the window size.
  render.SetWindowSize(GetParam().width, GetParam().height);
  for (const char* c : kContents) {
    dw::GameObject* o = Find(std::string("LevelPanels/") + c);
    ASSERT_NE(o, nullptr) << c;
    o->transform().localScale({1.1f, 1.1f, 1});  // the result grows to 1.1
  }
  // Lays the canvases out at once for the new window size and scales; no frame is stepped in this
  // test.
  dw::Canvas::ForceUpdateCanvases();
  dw::Vector3 screen[4];
  // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to compare
  // the rectangles.
  panels->GetComponent<dw::RectTransform>()->GetWorldCorners(screen);
  const float canvasScale = panels->GetComponent<dw::Canvas>()->scaleFactor();
  for (const char* c : kContents) {
    dw::Vector3 corners[4];
    Find(std::string("LevelPanels/") + c)->GetComponent<dw::RectTransform>()->GetWorldCorners(corners);
    EXPECT_GE(corners[0].x, screen[0].x) << c;
    EXPECT_GE(corners[0].y, screen[0].y) << c;
    EXPECT_LE(corners[2].x, screen[2].x) << c;
    EXPECT_LE(corners[2].y, screen[2].y) << c;
  }
  // 26 canvas units is at least 26 pixels on the smallest of these screens.
  EXPECT_GE(canvasScale, 1.0f);
  // The size on screen is the font size times the canvas scale: 26 units at scale 1.0 are just
  // enough, while at scale 1.5 they make 39 pixels.
  for (dw::Text* t : panels->GetComponentsInChildren<dw::Text>(true))
    EXPECT_GE(t->fontSize() * canvasScale, 26.0f) << t->gameObject().path();
}

INSTANTIATE_TEST_SUITE_P(Aspects, PanelsOnScreen,
                         ::testing::Values(Aspect{"Phone19by9", 2340, 1080}, Aspect{"Phone16by9", 1280, 720},
                                           Aspect{"Tablet4by3", 2048, 1536}, Aspect{"Tablet16by10", 1920, 1200}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pop-up's object is active at once, but the state changes and the dim layer is checked only
// after the delay of 0.5 s: at 0.45 s the result is still the state, one frame later the pop-up
// is.
TEST_F(PanelsContent, TheGameOverPopUpOpensClosesAndSendsToTheStore) {
  EXPECT_FALSE(Active("LevelPanels/GameOver")) << "it hides itself when it starts";
  // The state the pop-up opens over, and the one its close button must bring back.
  Constant::CurrentState(Constant::RESULT_SCREEN);
  GameOver::instance->OpenGameOverPopUp(0.5f);
  EXPECT_TRUE(Active("LevelPanels/GameOver"));
  Run(0.45);
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
  Run(0.05);
  EXPECT_EQ(State(), Constant::GAME_OVER_SCREEN);
  EXPECT_TRUE(Active("LevelPanels/DimLayer"));
  Run(0.2);
  EXPECT_FLOAT_EQ(ScaleOf("LevelPanels/GameOver/Content"), 1);
  // Drops earlier lines, so the link found below comes from this tap.
  log().Clear();
  ASSERT_TRUE(TapPanel("GameOver/Content/Install"));
  // The store application's link is refused here, so its web page opens.
  EXPECT_TRUE(log().Contains("Open link: https://store.invalid/details?id=org.dishwold.tillbrook")) << log().Dump();
  ASSERT_TRUE(TapPanel("GameOver/Content/Close"));
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
  EXPECT_FALSE(Active("LevelPanels/GameOver"));
  EXPECT_FALSE(Active("LevelPanels/DimLayer"));
}

// In a fresh save the first offer shows its help instead and marks it as shown. The help's touch
// button is hidden at first, so the test waits 0.3 s before tapping it; that tap swaps the help
// for the offer.
TEST_F(PanelsContent, TheContinueOfferHelpComesOnceInTheFirstAreasThenTheOffer) {
  ui->OnSoCloseOpen();
  EXPECT_EQ(State(), Constant::SO_CLOSE_SCREEN);
  EXPECT_TRUE(Active("LevelPanels/SoCloseHelp"));
  EXPECT_FALSE(Active("LevelPanels/SoClose"));
  EXPECT_FALSE(Active("LevelPanels/SoCloseHelp/Content/TouchToContinue"));
  Run(0.3);
  EXPECT_TRUE(GameData::Instance()->SocloseHelpShown());
  ASSERT_TRUE(TapPanel("SoCloseHelp/Content/TouchToContinue"));
  EXPECT_FALSE(Active("LevelPanels/SoCloseHelp"));
  EXPECT_TRUE(Active("LevelPanels/SoClose"));
  Run(0.3);
  EXPECT_TRUE(Active("LevelPanels/DimLayer"));

  // Declining ends the level as lost.
  ASSERT_TRUE(TapPanel("SoClose/Content/Close"));
  EXPECT_FALSE(Active("LevelPanels/SoClose"));
  EXPECT_EQ(State(), Constant::RESULT_SCREEN);
}

TEST_F(PanelsContent, FromTheSixthAreaOnTheOfferOpensWithoutItsHelp) {
  // Areas count from 0, so 5 is the sixth. The help has not been marked as shown here, so it is
  // the area alone that skips it.
  LevelDesigner::Instance()->AreaIndex(5);
  ui->OnSoCloseOpen();
  EXPECT_FALSE(Active("LevelPanels/SoCloseHelp"));
  EXPECT_TRUE(Active("LevelPanels/SoClose"));
}

// The offer is closed 0.1 s into its opening. What is left of that opening must not switch the dim
// layer on afterwards.
TEST_F(PanelsContent, AContinueOfferTakenUpBeforeItHasOpenedLeavesTheLevelUndimmed) {
  // Marked as shown, so that the offer opens directly and not its help.
  GameData::Instance()->SocloseHelpShown(true);
  ui->OnSoCloseOpen();
  Run(0.1);
  ui->OnSoCloseClose();  // a continuation was bought at once
  Constant::CurrentState(Constant::GAMEPLAY);
  // Long enough for a leftover step of the opening to show itself.
  Run(1);
  EXPECT_FALSE(Active("LevelPanels/DimLayer"));
}

}  // namespace
}  // namespace panelstest
