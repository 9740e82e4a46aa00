/*
 * Plays the shipped scenes through simulated taps, key presses and timed frames, then checks the
 * object tree, the screen state and the save. A test either loads a scene directly and inspects
 * it, or calls StartAsALaterRun, which goes from the splash to an entered map. From there objects
 * are found by their full path in the scene, so renaming or moving one of them breaks the tests
 * that name it. The longest path goes from the map into a level, through an automatic play to the
 * result, and back to the level list. Waits use RunUntil with a limit in seconds where the moment
 * of a change is open, and a fixed Run where something must settle.
 */
#include <gtest/gtest.h>

#include <set>

#include "MapFixture.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/CustomerManager.hpp"
#include "level/GameLoader.hpp"
#include "level_ui/GameOver.hpp"
#include "level_ui/PlayAnimationManager.hpp"
#include "level_ui/ResultScreen.hpp"
#include "level_ui/UIManager.hpp"
#include "map/SubLevelData.hpp"
#include "progression/FoodUpgradeManager.hpp"
#include "support/AutoPlayer.hpp"
#include "support/StartPopup.hpp"

namespace maptest {
namespace {

// The shipped scenes and content, as the program runs them.
class ShippedMap : public MapFixtureBase {
 protected:
  void SetUp() override {
    StartEngine();
    StartModules();
  }
  // The base clears its own statics first, then come the classes these scenes bring to life
  // through static instances or flags. A class left out here would carry its state from one test
  // into the next, so a new singleton used by a test needs its line here.
  void ResetStatics() override {
    MapFixtureBase::ResetStatics();
    PlayAnimationManager::ResetStatics();
    GameOver::ResetStatics();
    GameLoader::ResetStatics();
    CustomerManager::ResetStatics();
    ResultScreen::ResetStatics();
    FoodUpgradeManager::ResetStatics();
  }
  GameManager* Map() { return GameManager::Instance.get(); }
  GameData* Game() { return GameData::Instance(); }
  int SceneIndex() { return engine().activeScene().buildIndex; }
  dw::GameObject* Tap(const std::string& path) { return dwtest::TapPath(engine(), path, Stepper()); }
  // A missing object gives a marker text with the path in it instead of a null access, so the
  // failed comparison itself says which path was wrong. SpriteOf does the same.
  std::string TextOf(const std::string& path) {
    auto* t = Get<dw::Text>(path);
    return t ? t->text() : "<no text at " + path + ">";
  }
  std::string SpriteOf(const std::string& path) {
    auto* i = Get<dw::Image>(path);
    return i ? i->sprite().name : "<no image at " + path + ">";
  }
  // The splash of a device that has chosen its language, run until the map has routed.
  void StartAsALaterRun() {
    // This stored flag is what separates a later run from a first one: with it the splash goes on
    // to the map without waiting for a language. It has to be written before scene 0 loads.
    dw::PlayerPrefs::SetString("LangSelected", "True");
    dw::PlayerPrefs::Save();
    engine().LoadSceneNow(0);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // and fails again at its own next check. The first failure in the log is the one to read.
    ASSERT_TRUE(RunUntil([&] { return Map() && Map()->MapEntered(); }, 15));
    Run(0.5);
    if (dwtest::CloseStartPopup()) Run(0.2);
    // The map's first idle frame offers the maker's other game once a run; the player closes it.
    if (Active("Canvas/GrillmoorAdsPanel/Content")) {
      ASSERT_NE(Tap("Canvas/GrillmoorAdsPanel/Content/Close"), nullptr);
      Run(0.3);
      ASSERT_FALSE(Active("Canvas/GrillmoorAdsPanel"));
    }
  }
  // Buttons are named from 1 while the data counts from 0: Button(1) is the level that the save
  // knows as level 0 of its area.
  static std::string Button(int level) { return "Canvas/LevelList/Content/Page0/Buttons/Level" + std::to_string(level); }
};

TEST_F(ShippedMap, TheControllerHasEveryPanelAndPopupOfTheScene) {
  // The map scene is loaded without the splash and no frame is stepped in this test, so everything
  // below describes the scene as it stands right after loading.
  engine().LoadSceneNow(1);
  GameManager* map = Map();
  ASSERT_NE(map, nullptr);
  // The size is asserted before the loop, since PanelAt and the AllPanel entries used further down
  // index by the same panel constants.
  ASSERT_EQ(map->AllPanel.size(), static_cast<size_t>(GameManager::PANEL_COUNT));
  for (int i = 0; i < GameManager::PANEL_COUNT; ++i) EXPECT_NE(map->PanelAt(i), nullptr) << "panel " << i;
  ASSERT_TRUE(map->TargetPanel);
  ASSERT_TRUE(map->StartButton);
  ASSERT_TRUE(map->EnergyIcon);
  EXPECT_GE(map->StartButton->transform().childCount(), 1);
  EXPECT_TRUE(map->StartButton->transform().IsChildOf(map->TargetPanel->transform()));
  EXPECT_TRUE(map->GrayMaterial);
  // Both curtains take the trigger their routines set.
  ASSERT_TRUE(map->loadingGame);
  ASSERT_TRUE(map->loadingMap);
  map->PanelAt(GameManager::GAME_LOADING)->SetActive(true);
  map->PanelAt(GameManager::MAP_LOADING)->SetActive(true);
  EXPECT_TRUE(map->loadingGame->HasParameter("OpenGame"));
  EXPECT_TRUE(map->loadingMap->HasParameter("OpenGame"));
  // Comparing addresses shows that each curtain's animator sits on the panel object itself and not
  // on a child, so switching the panel on also switches on the object that receives the trigger.
  EXPECT_EQ(&map->loadingGame->gameObject(), map->PanelAt(GameManager::GAME_LOADING));
  EXPECT_EQ(&map->loadingMap->gameObject(), map->PanelAt(GameManager::MAP_LOADING));

  // Every popup: its content at child 0 and the frame that grows in at child 1, hidden.
  const std::vector<dw::Ref<dw::GameObject>> popups = {
      map->GameRewardPanel, map->SpinRewardPanel, map->AlertPanel, map->LanguagePanel, map->ForceUpdatePanel,
      map->AvatarAlertPanel, map->DownloadPanel, map->HintPanel, map->GemsWatchVideoPanel, map->WatchVideoPanel,
      map->lcAdsPanel, map->GrillmoorAdsPanel, map->FaceBookPanel, map->CharcterShopPanel, map->StarterPackPanel,
      map->MinisPackPanel, map->GrandPackPanel, map->MegaPackPanel, map->DecorativeListPanel, map->DecorativePanel,
      map->SettingPanel, map->CardPanel, map->AvatarConfirmationPanel, map->GlowsHelpPanel, map->SupplyGiftPanel,
      map->DailyTaskPanel, map->SpinWheelPanel, map->FacebookLoginPanel, map->FacebookContinuePanel,
      map->SocialPanel, map->InvitePanel, map->RoomIntroPanel, map->RoomUnlockPanel, map->RoomCardPanel,
      map->BonusPanel, map->ExtraRewardPanel, map->AboutPanel, map->TargetPanel,
      map->AllPanel[GameManager::SHOP], map->AllPanel[GameManager::UPGRADE], map->AllPanel[GameManager::SUPPLIES],
      map->AllPanel[GameManager::DAILY_BONUS], map->AllPanel[GameManager::CONGRATULATION],
      map->AllPanel[GameManager::GAMES_SERVICE], map->AllPanel[GameManager::QUIT]};
  // Insertion into the set fails for a pointer already there, which catches two controller fields
  // wired to the same popup. Such a mistake would pass every other check in the loop.
  std::set<dw::GameObject*> distinct;
  for (const auto& p : popups) {
    // The null check must come before the trace, which already reads the popup's name.
    ASSERT_TRUE(p);
    SCOPED_TRACE(p->name());
    EXPECT_TRUE(distinct.insert(p.get()).second) << "two fields name one popup";
    // The start popup alone shows as the map starts, content and frame in place.
    const bool shown = p.get() == map->FaceBookPanel.get();
    EXPECT_EQ(p->activeSelf(), shown);
    ASSERT_GE(p->transform().childCount(), 2);
    EXPECT_EQ(p->transform().GetChild(0)->gameObject().name(), "Content");
    EXPECT_EQ(p->transform().GetChild(0)->gameObject().activeSelf(), shown);
    EXPECT_EQ(p->transform().GetChild(1)->gameObject().name(), "Frame");
    // A hidden popup's frame waits at scale 0 so that it can grow in. The start popup is already
    // open and has to stand at scale 1.
    EXPECT_FLOAT_EQ(p->transform().GetChild(1)->localScale().x, shown ? 1 : 0);
  }
  // One background per area, and a level list page per area.
  EXPECT_EQ(MapScreen::Instance()->BgList.size(), 8u);
  ASSERT_TRUE(LevelManager::instance);
  EXPECT_EQ(LevelManager::instance->levelsPanel.size(), 8u);
  // The old placeholder's title stays the hub's.
  EXPECT_EQ(TextOf("Canvas/Title"), "Dishwold");
}

TEST_F(ShippedMap, EachAreaPageHasOneButtonPerLevelOfTheTables) {
  engine().LoadSceneNow(1);
  const auto& areas = LevelDesigner::Instance()->areaData;
  ASSERT_EQ(LevelManager::instance->subLevels.size(), 8u);
  for (size_t a = 0; a < 8; ++a) {
    SCOPED_TRACE(a);
    // The same index reads the button lists and the level tables, so area a of one must be area a
    // of the other. A level added to a table without a button on its page fails the size check
    // below.
    const auto& buttons = LevelManager::instance->subLevels[a].subLevel;
    ASSERT_EQ(buttons.size(), areas[a].levelData.size());
    // The number a button carries is its zero-based place within its own area, so it restarts at 0
    // on every page, although the label the player reads starts at 1.
    for (size_t l = 0; l < buttons.size(); ++l) EXPECT_EQ(buttons[l]->levelNumber, static_cast<int>(l));
  }
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(ShippedMap, AFirstRunAsksForTheLanguageThenShowsTheFirstAreasLevels) {
  // No language preference is written here, unlike in StartAsALaterRun, so the splash stops at the
  // language buttons and waits for a choice and a confirmation.
  engine().LoadSceneNow(0);
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LangUi/Buttons"); }, 10));
  ASSERT_NE(Tap("Canvas/LangUi/Buttons/French"), nullptr);
  ASSERT_NE(Tap("Canvas/LangUi/Buttons/Confirm"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Map() && Map()->MapEntered(); }, 10));
  Run(0.5);
  EXPECT_EQ(SceneIndex(), 1);
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
  EXPECT_FALSE(Constant::FromLogo);
  EXPECT_TRUE(Active("Canvas/LevelList/Content/Page0"));
  EXPECT_TRUE(Active("Canvas/Backgrounds/Bg0"));
  // The expected texts come from StringConstant and not from literals, because French has just
  // been chosen and the titles follow the current language.
  EXPECT_EQ(TextOf("Canvas/LevelList/Content/Band/Title"), StringConstant::getAreaTittle(0));
  EXPECT_EQ(TextOf("Canvas/LevelList/Content/Band/Site"), StringConstant::Location + " 1");
  // The list comes to rest slightly smaller than full size, so 0.95 is its settled scale and not a
  // moment of an unfinished animation.
  EXPECT_FLOAT_EQ(Find("Canvas/LevelList/Content")->transform().localScale().x, 0.95f);
  // Level 1 is open with A to play; level 2 is locked.
  EXPECT_TRUE(Active(Button(1) + "/Number"));
  EXPECT_EQ(TextOf(Button(1) + "/Number"), "1");
  EXPECT_EQ(SpriteOf(Button(1) + "/Marks/A"), "SubLevelOpen");
  EXPECT_EQ(SpriteOf(Button(1) + "/Marks/B"), "SubLevelLocked");
  EXPECT_TRUE(Active(Button(2) + "/Lock"));
  EXPECT_FALSE(Active(Button(2) + "/Number"));
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(ShippedMap, ALockedLevelButtonOpensNothing) {
  StartAsALaterRun();
  ASSERT_NE(Tap(Button(2)), nullptr);
  // The wait gives a popup time to appear. Without it the check for its absence would also pass if
  // the popup merely opened a few frames later.
  Run(0.5);
  EXPECT_FALSE(Active("Canvas/StartPopup"));
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
}

TEST_F(ShippedMap, TheCardButtonShowsTheStripAndItsCloseButtonTakesItAway) {
  StartAsALaterRun();
  const std::string cards = "Canvas/CardPanel/Content/AreaCardStrip";
  EXPECT_FALSE(Active(cards));
  ASSERT_NE(Tap("Canvas/LevelList/Content/Bottom/Cards"), nullptr);
  Run(0.2);
  EXPECT_TRUE(Active(cards + "/View/Cards/Card0/UnLocked"));
  EXPECT_TRUE(Active(cards + "/View/Cards/Card1/Locked/Next"));
  EXPECT_TRUE(Map()->CardPanelOpen);
  // Showing the strip also completes the card help in the save, even though this test never walks
  // through a help step.
  EXPECT_TRUE(Game()->IsCardSelectionHelpCompleted());
  ASSERT_NE(Tap(cards + "/Close"), nullptr);
  Run(0.2);
  EXPECT_FALSE(Active("Canvas/CardPanel"));
  EXPECT_FALSE(Map()->CardPanelOpen);
  // The list behind it takes presses again.
  EXPECT_TRUE(Active("Canvas/LevelList/Content/Page0"));
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(ShippedMap, TheStripOpensOnTheNewestAreasCardAndStaysThere) {
  StartAsALaterRun();
  // Four areas won whole: the fifth is the newest.
  for (int a = 0; a < 4; ++a) {
    // base() gives the saved record by reference, so these writes change the running game's data.
    // Each level and each of its sub-levels is marked, because a win of the whole area depends on
    // more than the level counter.
    AREA_LEVEL_DATA& record = Game()->gameData.areas.at(static_cast<size_t>(a)).base();
    record.unlockedLevel = static_cast<int>(record.levelInfo.size());
    for (LEVEL_INFO& level : record.levelInfo) {
      level.levelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
      for (SUB_LEVEL_INFO& sub : level.subLevelInfo) {
        sub.subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
        sub.starValue = 1;
      }
    }
    // The area that this win opens is recorded as having had its unlock effect. The last pass,
    // with a at 3, does so for index 4, the fifth area.
    Game()->setAreaUnlockEffectShown(a + 1);
  }
  // Four won areas and the one they open make five cards, so the newest is Card4 in the zero-based
  // names used below.
  ASSERT_EQ(Game()->GetUnlockedAreaCardCount(), 5);
  ASSERT_NE(Tap("Canvas/LevelList/Content/Bottom/Cards"), nullptr);
  const std::string strip = "Canvas/CardPanel/Content/AreaCardStrip/View";
  auto inView = [&](int card) {
    dw::GameObject* view = Find(strip);
    dw::GameObject* c = Find(strip + "/Cards/Card" + std::to_string(card));
    // The card's world position is turned into the view's own space, so x is its distance from the
    // view's origin whatever the canvas scale. Only the card's position is tested against half the
    // width on either side, not its edges.
    return view->transform().InverseTransformPoint(c->transform().position()).x;
  };
  const float half = Find(strip)->GetComponent<dw::RectTransform>()->rect().width / 2;
  // The first pass looks right after the tap and the second a second later, so a strip that opens
  // in the right place and then slides back to the start is caught too.
  for (double t : {0.0, 1.0}) {
    SCOPED_TRACE(t);
    Run(t);
    EXPECT_LE(inView(4), half);
    EXPECT_GE(inView(4), -half);
  }
}

TEST_F(ShippedMap, TheCloseButtonsTakeTheStartPopupAndTheListAway) {
  StartAsALaterRun();
  ASSERT_NE(Tap(Button(1)), nullptr);
  Run(0.3);
  ASSERT_TRUE(Active("Canvas/StartPopup/Content"));
  ASSERT_NE(Tap("Canvas/StartPopup/Content/Close"), nullptr);
  // No frame runs between the tap and this check: closing the start popup takes effect within the
  // press itself and hands the state back to the list. The list's own close button is given 0.2
  // seconds.
  EXPECT_FALSE(Active("Canvas/StartPopup"));
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
  ASSERT_NE(Tap("Canvas/LevelList/Content/Close"), nullptr);
  Run(0.2);
  EXPECT_FALSE(Active("Canvas/LevelList"));
  EXPECT_EQ(State(), Constant::MAP_SCREEN);
  // The area's play button brings the list back.
  ASSERT_NE(Tap("Canvas/Backgrounds/Bg0/Play"), nullptr);
  Run(0.3);
  EXPECT_TRUE(Active("Canvas/LevelList/Content/Page0"));
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
}

TEST_F(ShippedMap, FromTheMapToLevelOneAndBackByNext) {
  StartAsALaterRun();
  GameData* game = Game();
  const double energy = game->ENERGY();
  // Starting costs one energy, so with less than that the start press could not lead into the
  // level.
  ASSERT_GE(energy, 1);

  ASSERT_NE(Tap(Button(1)), nullptr);
  Run(0.3);
  ASSERT_TRUE(Active("Canvas/StartPopup/Content"));
  EXPECT_EQ(State(), Constant::START_SCREEN);
  EXPECT_EQ(TextOf("Canvas/StartPopup/Content/Title"), "Level 1 A");
  EXPECT_EQ(TextOf("Canvas/StartPopup/Content/Start/Cost"), "1");
  EXPECT_EQ(TextOf("Canvas/StartPopup/Content/Objective/Amount"),
            std::to_string(LevelDesigner::Instance()->MaxLevelTarget()));

  ASSERT_NE(Tap("Canvas/StartPopup/Content/Start"), nullptr);
  // The energy leaves the balance at the press, well before the level scene loads, which is why
  // the second press below has to be harmless.
  EXPECT_EQ(game->ENERGY(), energy - 1);
  EXPECT_TRUE(Active("Canvas/EnergyIcon"));
  ASSERT_NE(Tap("Canvas/StartPopup/Content/Start"), nullptr);  // a second press takes nothing more
  EXPECT_EQ(game->ENERGY(), energy - 1);
  Run(1.1);
  EXPECT_TRUE(Active("Canvas/GameLoadingOverlay/Cover"));
  ASSERT_TRUE(RunUntil([&] { return SceneIndex() == 2; }, 3));
  // Entering is enough to mark sub-level A as played. The status is checked here before the level
  // has even reached gameplay, so it says nothing about a win.
  EXPECT_EQ(game->GetSubLevelStatus(0, 0), LEVEL_STATUS::UNLOCKED_PLAYED);

  // The level, played to its end by the automatic player.
  ASSERT_TRUE(RunUntil([&] { return State() == Constant::GAMEPLAY; }, 30));
  autoplay::AutoPlayer player(engine());
  const double dt = 1.0 / 60.0;
  // The player sets its input before each step so that the same frame sees it. The loop gives up
  // after 600 simulated seconds, 36,000 frames at 60 per second, and the assertion after it then
  // prints what the player did.
  for (double t = 0; t < 600 && State() != Constant::RESULT_SCREEN; t += dt) {
    player.BeforeFrame(static_cast<float>(dt));
    Step(dt);
  }
  ASSERT_EQ(State(), Constant::RESULT_SCREEN) << player.Trace();
  // The player's finger leaves the screen.
  dwtest::ReleaseAt(engine(), {0, 0}, Stepper());
  ASSERT_TRUE(RunUntil(
      [&] {
        // The result screen may not exist yet while this is polled, hence the null check. Next
        // counts as ready only when the combo animation is over and the button is active.
        ResultScreen* r = ResultScreen::instance.get();
        return r && r->ComboAnimOver && Active("LevelPanels/Result/Content/Next");
      },
      15));
  ASSERT_TRUE(ResultScreen::instance->isWon);
  Run(1.5);  // the result settles before the player reads it
  // Tap returns the object that took the press. Comparing its path shows that Next itself was hit
  // and not something lying over it.
  dw::GameObject* took = Tap("LevelPanels/Result/Content/Next");
  ASSERT_NE(took, nullptr);
  EXPECT_EQ(took->path(), "LevelPanels/Result/Content/Next");
  // The state already says map while the level scene is still loaded, so the state alone can't
  // tell that the map is back. The wait below asks for the scene index, the controller and its
  // finished entry.
  EXPECT_EQ(State(), Constant::MAP_SCREEN);
  ASSERT_TRUE(RunUntil([&] { return SceneIndex() == 1 && Map() && Map()->MapEntered(); }, 5));
  // Back through the map's curtain to the list, where level 1 now shows A won.
  EXPECT_TRUE(Constant::FromIngame);
  // The map has used up the flag of the Next press by now, while FromIngame stays set. A Next flag
  // left standing would route a later entry as if the button had been pressed again.
  EXPECT_FALSE(Constant::OnResultNextPressed);
  Run(0.5);
  // The list, and over it the next level's objective screen that the map's
  // first-time chain opens after a won level.
  EXPECT_TRUE(State() == Constant::LEVEL_SCREEN || State() == Constant::START_SCREEN) << State();
  EXPECT_TRUE(Active("Canvas/LevelList/Content/Page0"));
  EXPECT_FALSE(Active("Canvas/MapLoadingOverlay"));
  EXPECT_EQ(SpriteOf(Button(1) + "/Marks/A"), "SubLevelWon");
  EXPECT_EQ(SpriteOf(Button(1) + "/Marks/B"), "SubLevelOpen");
  // The same button now leads to the first sub-level not yet won, so its title changes from A to
  // B.
  ASSERT_NE(Tap(Button(1)), nullptr);
  Run(0.3);
  EXPECT_EQ(TextOf("Canvas/StartPopup/Content/Title"), "Level 1 B");
}

TEST_F(ShippedMap, HomeFromTheLevelComesBackToTheList) {
  StartAsALaterRun();
  ASSERT_NE(Tap(Button(1)), nullptr);
  Run(0.3);
  ASSERT_NE(Tap("Canvas/StartPopup/Content/Start"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return State() == Constant::GAMEPLAY; }, 30));
  // Home is called directly and not tapped. It only brings up the leave question, and the level
  // goes on to the map after its Ok is pressed.
  UIManager::Instance()->OnPauseHomePressed();
  Run(0.5);
  ASSERT_NE(Tap("LevelPanels/LeaveLevel/Content/Ok"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return SceneIndex() == 1 && Map() && Map()->MapEntered(); }, 5));
  Run(0.5);
  EXPECT_FALSE(Constant::OnHomePressed);
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
  EXPECT_TRUE(Active("Canvas/LevelList/Content/Page0"));
  // Coming home without a win leaves the list bare, whereas after a win the next level's start
  // popup may already lie over it.
  EXPECT_FALSE(Active("Canvas/StartPopup"));
}

TEST_F(ShippedMap, TheBackKeyOnTheStartPopupClosesIt) {
  StartAsALaterRun();
  ASSERT_NE(Tap(Button(1)), nullptr);
  Run(0.3);
  engine().PressKey(dw::KeyCode::Escape);
  // The key is handled in the next frame, and one frame must be enough to close the popup and
  // restore the state.
  Step(kDt);
  EXPECT_FALSE(Active("Canvas/StartPopup"));
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
}

}  // namespace
}  // namespace maptest
