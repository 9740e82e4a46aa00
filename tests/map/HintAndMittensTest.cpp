/*
 * Covers three flows on the shipped hub: the hint that sends the player back to unfinished
 * sub-levels, the mittens help, and the download of an area's archive. The base fixture wins areas
 * 0 to 2, so a test makes just the gaps it needs; AreaDownload adds more unlocked areas and a
 * reachable network. LevelDesigner's current area and level are shared state: the replay search
 * starts from them, and the popups' buttons move them. The last test follows the player's language
 * while areas 6 and 7 hold it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HubFixture.hpp"
#include "core/Localise.hpp"
#include "core/LocalizationManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/platform/Preferences.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/ui/RectTransform.hpp"
#include "online/LoadAssetBundle.hpp"

namespace maptest {
namespace {

class HintAndMittens : public ShippedHub {
 protected:
  static constexpr const char* kHint = "Canvas/HintPanel/Content/";
  static constexpr const char* kGloves = "Canvas/GlowsHelpPanel/Content/";

  void SetUp() override {
    ShippedHub::SetUp();
    // Areas 0 to 2 open and every sub-level in them starred: nothing to replay.
    for (int a = 0; a < 3; ++a) game->WinArea(a);
    OpenMap();
  }
  dw::GameObject* Tap(const std::string& path) { return dwtest::TapPath(engine(), path, Stepper()); }
  // With an argument these calls set the current place, without one they read it. The replay
  // search starts from here.
  static void Current(int area, int level) {
    LevelDesigner::Instance()->AreaIndex(area);
    LevelDesigner::Instance()->LevelIndex(level);
  }
  // Removes the stars but leaves the status alone, so the sub-level stays open and counts as one
  // to replay.
  void Unstarred(int area, int level, int sub) { game->Sub(area, level, sub).starValue = 0; }
  // The value is a count, not an index: 5 opens levels 0 to 4.
  void Unlocked(int area, int levels) { game->gameData.areas.at(static_cast<size_t>(area)).base().unlockedLevel = levels; }
  // Argument 0 opens the replay question; 1 opens the daily task notice.
  HintMenu* Hint() {
    Map()->OpenHintPanel(0);
    Run(0.3);
    return HintMenu::instance.get();
  }
  float BarWidth() { return Get<dw::RectTransform>(std::string(kGloves) + "Progress/Bar/Green")->rect().width; }
};

TEST_F(HintAndMittens, TheReplaySearchFindsTheNearestEarlierUnstarredSubLevel) {
  struct Case {
    const char* what;
    int area, level;                     // current
    std::vector<std::vector<int>> holes;  // unstarred: area, level, sub
    int unlockedArea1;                    // area 1's unlocked levels
    int foundArea, foundLevel;
  };
  // In the two cases with 5 unlocked levels the search enters area 1 at level 4. The first finds
  // its gap there; the second has none in levels 0 to 4, ignores the one at level 9 and goes on to
  // area 0, where it finds level 19.
  const Case cases[] = {
      {"nothing to replay: the current level", 0, 0, {}, 24, 0, 0},
      {"nothing before level 0 of area 0", 0, 0, {{0, 0, 2}}, 24, 0, 0},
      {"the current level is never searched", 1, 3, {{1, 3, 0}, {0, 10, 1}}, 24, 0, 10},
      {"the nearest lower level first", 0, 9, {{0, 2, 0}, {0, 6, 2}}, 24, 0, 6},
      {"sub-level A alone still counts", 0, 9, {{0, 8, 0}}, 24, 0, 8},
      {"earlier area from its last unlocked level down", 2, 0, {{1, 4, 1}, {1, 9, 0}, {0, 19, 0}}, 5, 1, 4},
      {"then the area before it, every level open", 2, 0, {{1, 9, 0}, {0, 19, 2}}, 5, 0, 19},
      {"the current area before earlier ones", 2, 5, {{2, 1, 1}, {1, 20, 0}}, 24, 2, 1},
      // A fourth number locks the sub-level too.
      {"a locked sub-level without stars is passed by", 0, 9, {{0, 8, 2, 1}, {0, 3, 1}}, 24, 0, 3},
  };
  HintMenu* hint = Hint();
  ASSERT_NE(hint, nullptr);
  for (const Case& c : cases) {
    // Stars everything again, or gaps from earlier cases would still be found. The new gaps have
    // to be made after this.
    for (int a = 0; a < 3; ++a) game->WinArea(a);
    Unlocked(1, c.unlockedArea1);
    for (const auto& h : c.holes) {
      Unstarred(h[0], h[1], h[2]);
      if (h.size() > 3) game->Sub(h[0], h[1], h[2]).subLevelStatus = LEVEL_STATUS::LOCKED;
    }
    Current(c.area, c.level);
    // The search returns the level and leaves the area in newAreaIndex, so the call must come
    // before that field is read.
    EXPECT_EQ(hint->GetImidiatePreVousLevel(), c.foundLevel) << c.what;
    EXPECT_EQ(hint->newAreaIndex, c.foundArea) << c.what;
  }
}

TEST_F(HintAndMittens, TheQuestionTurnsTheHintOffEvenWhenAnsweredNo) {
  game->HintEnabeled = true;
  Hint();
  EXPECT_EQ(TextOf(std::string(kHint) + "Title"), "Notice");
  EXPECT_EQ(TextOf(std::string(kHint) + "Message"), StringConstant::Hint_Message1);
  EXPECT_EQ(FontOf(std::string(kHint) + "Message"), StringConstant::getFont());
  EXPECT_TRUE(Active(std::string(kHint) + "Yes"));
  EXPECT_TRUE(Active(std::string(kHint) + "No"));
  EXPECT_FALSE(Active(std::string(kHint) + "Ok"));
  // Already off while the question is still on screen, so the answer has no part in it.
  EXPECT_FALSE(game->HintEnabeled);
  ASSERT_NE(Tap(std::string(kHint) + "No"), nullptr);
  Run(0.3);
  EXPECT_FALSE(Map()->HintPopOpen);
  EXPECT_FALSE(Active("Canvas/HintPanel"));
  EXPECT_FALSE(game->HintEnabeled);
  EXPECT_GE(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
}

TEST_F(HintAndMittens, YesShowsTheFoundAreasListAndItsLevelsStartPopup) {
  // Levels 0 to 7 of area 1 are open. From area 2, level 0, the search goes back to area 1 and
  // down from level 7 to the gap at 6.
  Unlocked(1, 8);
  Unstarred(1, 6, 0);
  Current(2, 0);
  Hint();
  ASSERT_NE(Tap(std::string(kHint) + "Yes"), nullptr);
  // Long enough for the area's list to appear and the start popup to open over it.
  Run(1.5);
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 1);
  EXPECT_EQ(LevelDesigner::Instance()->LevelIndex(), 6);
  EXPECT_EQ(GameData::SelectionLevel, 6);
  EXPECT_TRUE(Active("Canvas/HintPanel") == false);
  EXPECT_TRUE(Map()->TargetPanel->activeInHierarchy());
  EXPECT_TRUE(Map()->GetLevelUPObject()->activeInHierarchy());
}

TEST_F(HintAndMittens, TheTaskNoticeOpensTheDailyTasks) {
  // This notice asks nothing, so it has a single Ok button in place of Yes and No.
  Map()->OpenHintPanel(1);
  Run(0.3);
  EXPECT_EQ(TextOf(std::string(kHint) + "Message"), StringConstant::Hint_Message2);
  EXPECT_FALSE(Active(std::string(kHint) + "Yes"));
  EXPECT_FALSE(Active(std::string(kHint) + "No"));
  ASSERT_NE(Tap(std::string(kHint) + "Ok"), nullptr);
  Run(0.3);
  EXPECT_FALSE(Map()->HintPopOpen);
  EXPECT_TRUE(Map()->DailyTaskOpen);
}

TEST_F(HintAndMittens, TheMittensHelpShowsEachKindAndTheAreasCount) {
  struct Kind {
    int kind;
    std::string message1, message2, button, label;
  };
  // Kinds 0 and 1 look the same here; they differ in where Ok leads, which the next test checks.
  const Kind kinds[] = {
      {0, StringConstant::You_are_doing_great, StringConstant::Gloves_Msg, "Ok", "Ok"},
      {1, StringConstant::You_are_doing_great, StringConstant::Gloves_Msg, "Ok", "Ok"},
      {2, StringConstant::Mitten_Msg, StringConstant::Find_and_collect_mittens_from_previous_levels, "Find", "Find"},
  };
  // Area 3 with its first seven mittens won.
  Unlocked(3, 24);
  LevelDesigner* levels = LevelDesigner::Instance();
  int won = 0;
  // Both loops stop at the seventh mitten. Sub-levels without data or without a key are skipped,
  // so the seven can spread over many levels.
  for (int level = 0; level < 24 && won < 7; ++level)
    for (int sub = 0; sub < 3 && won < 7; ++sub) {
      const SUB_LEVEL_DATA* row = levels->GetSubLevelData(3, level, sub);
      if (!row || !row->IsKeyAvailable) continue;
      game->Sub(3, level, sub).subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
      game->Sub(3, level, sub).starValue = 1;
      ++won;
    }
  ASSERT_EQ(won, 7);
  const int available = levels->GetAreaMaxKeyCount(3);
  // More than seven must exist, so that the bar is partly filled and a full one would be noticed.
  ASSERT_GT(available, 7);
  Current(3, 0);
  for (const Kind& k : kinds) {
    Map()->OpenGlovesHelpPopUpPanel(k.kind);
    Run(0.3);
    const std::string at = kGloves;
    EXPECT_EQ(TextOf(at + "Title"), "Mittens Collection") << k.kind;
    EXPECT_EQ(TextOf(at + "Message1"), k.message1) << k.kind;
    EXPECT_EQ(TextOf(at + "Message2"), k.message2) << k.kind;
    EXPECT_EQ(TextOf(at + k.button + "/Label"), k.label) << k.kind;
    EXPECT_TRUE(Active(at + k.button)) << k.kind;
    EXPECT_FALSE(Active(at + (k.button == "Ok" ? "Find" : "Ok"))) << k.kind;
    EXPECT_EQ(TextOf(at + "Progress/Count"), "7/" + std::to_string(available));
    EXPECT_EQ(FontOf(at + "Progress/Count"), StringConstant::getEnglishFont());
    // The green part is the won share of 260: with 14 mittens available, 7 won would give a width
    // of 130.
    EXPECT_NEAR(BarWidth(), 7.0f * 260.0f / static_cast<float>(available), 0.01f) << k.kind;
    Map()->CloseGlovesHelpPopUpPanel();
    Run(0.3);
  }
}

TEST_F(HintAndMittens, OkOrFindLeadToTheStartPopupOrTheAreaCards) {
  struct Lead {
    int kind;
    const char* button;
    bool cards;
  };
  for (const Lead& l : {Lead{0, "Ok", false}, Lead{1, "Ok", true}, Lead{2, "Find", false}}) {
    // The previous kind left the cards or the start popup open, so the map is opened afresh.
    OpenMap();
    Map()->OpenGlovesHelpPopUpPanel(l.kind);
    Run(0.3);
    ASSERT_NE(Tap(std::string(kGloves) + l.button), nullptr) << l.kind;
    Run(0.5);
    EXPECT_FALSE(Map()->GlowsHelpPanelOpen) << l.kind;
    EXPECT_FALSE(Active(std::string(kGloves) + "Progress")) << l.kind;
    EXPECT_EQ(Map()->CardPanelOpen, l.cards) << l.kind;
    // Exactly one of the two opens: the cards for kind 1, the start popup for kinds 0 and 2.
    EXPECT_EQ(Map()->TargetPanel->activeInHierarchy(), !l.cards) << l.kind;
  }
}

class AreaDownload : public HintAndMittens {
 protected:
  static constexpr const char* kAt = "Canvas/DownloadPanel/Content/";
  // Null if the current loader is not the test's own Bundles, which is why the first download test
  // asserts it before use.
  Bundles* bundles() { return dynamic_cast<Bundles*>(LoadAssetBundle::Instance()); }
  void SetUp() override {
    HintAndMittens::SetUp();
    // Lets the tests choose areas 5 to 7, beyond the three won by the base fixture.
    game->UnlockAreas(8);
    platform->device->reachable = true;
  }
  void Choose(int area) {
    Map()->OnMapPlayPressed(area);
    Run(0.3);
  }
  bool Shown(const std::string& what) { return Active(std::string(kAt) + what); }
  float BarWidth() { return Get<dw::RectTransform>(std::string(kAt) + "Bar/Green")->rect().width; }
};

TEST_F(AreaDownload, AsksDownloadsAndOnDoneOpensTheDownloadedAreasList) {
  ASSERT_NE(bundles(), nullptr);
  // Makes the request keep running. Where it is not set, as in the failure test below, the request
  // ends and the popup closes.
  bundles()->downloads = true;
  Choose(6);
  ASSERT_TRUE(Map()->DownloadPopOpen);
  EXPECT_EQ(TextOf(std::string(kAt) + "Title"), StringConstant::getAreaTittle(6));
  EXPECT_EQ(FontOf(std::string(kAt) + "Title"), StringConstant::getEnglishFont());
  EXPECT_EQ(TextOf(std::string(kAt) + "Message"), StringConstant::Download_Message);
  EXPECT_EQ(TextOf(std::string(kAt) + "Yes/Label"), "Download");
  EXPECT_EQ(TextOf(std::string(kAt) + "No/Label"), "Not Now");
  for (const char* b : {"Yes", "No", "Close"}) EXPECT_TRUE(Shown(b)) << b;
  EXPECT_FALSE(Shown("Done"));
  EXPECT_FALSE(Shown("Bar"));

  ASSERT_NE(Tap(std::string(kAt) + "Yes"), nullptr);
  EXPECT_EQ(Actions(), Journal{"download archive 1"});
  for (const char* b : {"Yes", "No", "Close", "Done"}) EXPECT_FALSE(Shown(b)) << b;
  ASSERT_TRUE(Shown("Bar"));
  // The full width is 352, so 25 percent gives 88. A progress of 100 is not yet completion: the
  // bar stays until OnDownloadComplete is called.
  for (float percent : {0.0f, 25.0f, 100.0f}) {
    bundles()->progressValue = percent;
    Step(kDt);
    EXPECT_NEAR(BarWidth(), percent * 352.0f / 100.0f, 0.01f);
  }
  // Only completion ends the downloading state.
  Run(2);
  EXPECT_TRUE(Shown("Bar"));

  // The loader's state is settled first, with no download running and the archive available, and
  // then the popup is told.
  LoadAssetBundle::DownLoadingAssetBundle = false;
  bundles()->available = true;
  ASSERT_NE(DownloadMenu::instance.get(), nullptr);
  DownloadMenu::instance->OnDownloadComplete();
  Step(kDt);
  EXPECT_FALSE(Shown("Bar"));
  EXPECT_TRUE(Shown("Done"));
  EXPECT_EQ(TextOf(std::string(kAt) + "Message"), "Download Complete!");
  EXPECT_EQ(TextOf(std::string(kAt) + "Done/Label"), "Done");

  // Moves the current area away, so finding 6 afterwards shows that Done chose the downloaded
  // area.
  LevelDesigner::Instance()->AreaIndex(2);
  ASSERT_NE(Tap(std::string(kAt) + "Done"), nullptr);
  Run(1);
  EXPECT_FALSE(Map()->DownloadPopOpen);
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 6);
  EXPECT_TRUE(Map()->GetLevelUPObject()->activeInHierarchy());
}

TEST_F(AreaDownload, NotNowOrCloseLeaveTheAreaMissingAndTheNextChoiceAsksAgain) {
  bundles()->downloads = true;
  for (const char* button : {"No", "Close"}) {
    // The second pass chooses the same area again, and since nothing was downloaded the popup has
    // to ask once more.
    Choose(5);
    ASSERT_TRUE(Map()->DownloadPopOpen) << button;
    EXPECT_EQ(FontOf(std::string(kAt) + "Title"), StringConstant::getFont());
    ASSERT_NE(Tap(std::string(kAt) + button), nullptr) << button;
    Run(0.3);
    EXPECT_FALSE(Map()->DownloadPopOpen) << button;
    EXPECT_FALSE(Active("Canvas/DownloadPanel")) << button;
    EXPECT_FALSE(LoadAssetBundle::DownLoadingAssetBundle);
  }
  // Neither button may have started a download.
  EXPECT_EQ(Actions(), Journal{});
}

TEST_F(AreaDownload, AFailedDownloadClosesThePopupAndNothingHangs) {
  Choose(7);
  ASSERT_TRUE(Map()->DownloadPopOpen);
  ASSERT_NE(Tap(std::string(kAt) + "Yes"), nullptr);
  Run(0.3);
  EXPECT_FALSE(Map()->DownloadPopOpen);
  EXPECT_FALSE(Active("Canvas/DownloadPanel"));
  // A flag left on would make the game believe a download is still running.
  EXPECT_FALSE(LoadAssetBundle::DownLoadingAssetBundle);
  // The area can be chosen again.
  Choose(7);
  EXPECT_TRUE(Map()->DownloadPopOpen);
}

TEST_F(AreaDownload, AreasSixAndSevenShowEnglishAndTheOthersThePlayersLanguage) {
  Localise::Instance()->selectLanguage("Spanish");
  // Choosing Spanish may itself add to the journal, and only what the area switches add is of
  // interest.
  journal.clear();
  bundles()->available = true;
  MapScreen* hub = Hub();
  // Area 6 puts Spanish into FontBackUp and shows English. Area 7 must not overwrite that with
  // English, or area 3 could not bring Spanish back.
  hub->setAreaImage(6);
  EXPECT_EQ(LocalizationManager::Language(), "English");
  hub->setAreaImage(7);  // a second switch keeps the player's language held back
  EXPECT_EQ(StringConstant::FontBackUp, "Spanish");
  hub->setAreaImage(3);
  EXPECT_EQ(LocalizationManager::Language(), "Spanish");
  EXPECT_EQ(StringConstant::FontBackUp, "");
  // The saved language stays the player's own, as the hold is not a choice made by the player.
  EXPECT_EQ(dw::PlayerPrefs::GetString("lang", ""), "Spanish");
  EXPECT_EQ(Actions(), Journal{});  // no language event from the hold

  // Area 6 without its archive: area 0 in the player's language.
  bundles()->available = false;
  hub->setBgImage(6);
  Run(1);
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 0);
  EXPECT_EQ(LocalizationManager::Language(), "Spanish");
  // Checked first because the lines below index the list at 0 and 6.
  ASSERT_EQ(hub->BgList.size(), 8u);
  EXPECT_TRUE(hub->BgList[0]->activeSelf());
  EXPECT_FALSE(hub->BgList[6]->activeSelf());
}

}  // namespace
}  // namespace maptest
