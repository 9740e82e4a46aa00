/*
 * Plays the shipped bonus scene to its result, its leave popup and its recipe tray, and checks
 * what each pays, shows and changes. The payout arithmetic is tested first on plain data. The
 * scene tests then call Open to start a free or premium run and often EndRun to finish it with
 * chosen earnings, after which they press keys, tap objects or call the screens' own methods and
 * read the outcome. Much of the state lives in statics and singletons, so it is reset between
 * tests and has to be set before the scene loads.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BonusFixture.hpp"
#include "bonus/BonusResultScreen.hpp"
#include "bonus/ReceipeButtonHandler.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/RectTransform.hpp"
#include "economy/Purchaser.hpp"
#include "support/PlatformDoubles.hpp"
#include "support/Tap.hpp"

namespace bonustest {
namespace {

// The payout a run's earnings reach, with thresholds 50, 100 and 150.
TEST(BonusPayout, GemsCountTheThresholdsReachedAndThePremiumRunCountsFivefold) {
  BonusLevelData data;
  data.Gem1Target = 50;
  data.Gem2Target = 100;
  data.Gem3Target = 150;
  struct Case {
    int earned;
    bool premium;
    int gems;
    const char* line;
  };
  // Reaching a threshold exactly counts: 150 earns all three gems. A premium run has its
  // thresholds five times higher, at 250, 500 and 750, and each is worth five gems, so 600 passes
  // two and pays 2 x 5 = 10, while 149 passes none although a free run would get two gems for it.
  // Without gems the line names coins alone, and with nothing earned it has a wording of its own.
  for (const Case& c : {Case{90, false, 1, "90 Coins +1 Gems"}, Case{150, false, 3, "150 Coins +3 Gems"},
                        Case{49, false, 0, "49 Coins"}, Case{600, true, 10, "600 Coins +10 Gems"},
                        Case{750, true, 15, "750 Coins +15 Gems"}, Case{149, true, 0, "149 Coins"},
                        Case{0, false, 0, "0 Coins & Gems"}}) {
    const int gems = BonusResultScreen::GemsFor(c.earned, data, c.premium);
    EXPECT_EQ(gems, c.gems) << c.earned;
    EXPECT_EQ(BonusResultScreen::PayoutLine(c.earned, gems), c.line) << c.earned;
  }
}

// The shipped bonus scene, a free or premium run, playing.
class BonusPanels : public leveltest::LevelFixture {
 protected:
  // Statics outlive a scene, so the bonus classes are reset along with those of the base fixture;
  // otherwise the flags of one run would carry over into the next test.
  void ResetStatics() override {
    LevelFixture::ResetStatics();
    BonusGameLoader::ResetStatics();
    BonusCustomerManager::ResetStatics();
    BonusHelpGenerator::ResetStatics();
    BonusResultScreen::ResetStatics();
  }
  // Brings up the bonus scene and, unless start is false, lets a free run begin. The statics are
  // set before LoadSceneNow so that they already hold when the scene's objects wake.
  void Open(bool premium, bool start = true) {
    GameData::loadedGameData = true;
    // Both introductions are marked as seen, in the static flags and in the saved preferences, so
    // that no tutorial holds the customers or the clock.
    BonusGameLoader::IsGamePlayIntroductionOver = true;
    BonusGameLoader::IsTrashIntroductionOver = true;
    dw::PlayerPrefs::SetString("IsGamePlayIntroductionOver", "True");
    dw::PlayerPrefs::SetString("IsTrashIntroductionOver", "True");
    VexelConstant::IS_GOLDEN_SERVE = premium;
    VexelConstant::IsBonusLevel = true;
    Constant::CurrentState(Constant::BONUS_GAMEPLAY);
    engine().LoadSceneNow(10);
    Step();
    StepSeconds(1.0);
    // A premium run shows no start popup, so there is nothing to close. With start false a free
    // run stays behind its popup and the test decides what happens next.
    if (!premium && start) BonusUIManager::Instance()->closeStartScreen(false);
    StepSeconds(0.5);
    // Changed only after loading, through a reference to the designer's own data, so the expected
    // gems do not depend on the thresholds in the shipped table.
    BonusLevelData& data = BonusLevelDeseigner::Instance()->bonusLevelData;
    data.Gem1Target = 50;
    data.Gem2Target = 100;
    data.Gem3Target = 150;
  }
  // The run ends having earned `earned`.
  void EndRun(int earned) {
    // The earnings have to stand before OnGameOver, because the result is worked out from them.
    // The half second afterwards lets the panel come up.
    Constant::CurrentLevelTarget = earned;
    BonusUIManager::Instance()->OnGameOver(false);
    StepSeconds(0.5);
  }
  // These two dereference the scene's singletons, so call them after Open and not once the map has
  // taken over.
  BonusUIManager& Ui() { return *BonusUIManager::Instance(); }
  BonusResultScreen& Result() { return *BonusResultScreen::Instance; }
  // A missing object or text component gives a marker string, so a wrong path fails the comparison
  // with a readable value instead of crashing on null.
  std::string TextOf(const std::string& path) {
    dw::GameObject* o = Find(path);
    dw::Text* t = o ? o->GetComponent<dw::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // A path that is not found counts as hidden, and so does an object whose parent is switched off.
  bool Shown(const std::string& path) {
    dw::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  // The key press needs a frame to be handled, hence the step.
  void Back() {
    engine().PressKey(dw::KeyCode::Escape);
    Step();
  }
  // Saves a picture under the test's data folder and copies it to a screenshots folder in the
  // working directory. Only the save is asserted, and a failure there leaves this helper but not
  // the calling test. The copy reports through ec, which is not looked at. The window keeps its
  // new size afterwards.
  void Shot(const char* name) {
    auto& render = engine().Module<dw::RenderModule>();
    render.SetWindowSize(1280, 720);
    Step();
    auto file = dataDir() / name;
    ASSERT_TRUE(render.SaveScreenshot(file));
    std::error_code ec;
    std::filesystem::create_directories("screenshots", ec);
    std::filesystem::copy_file(file, std::string("screenshots/") + name,
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  bool MapLoaded() { return engine().activeScene().buildIndex == LevelDesigner::MAP_SCENE_INDEX; }
  // A plain character pointer, which is why callers wrap it in std::string before adding a child's
  // path.
  static constexpr const char* kBox = "BonusCanvas/Panels/ResultPanel/Box";
};

TEST_F(BonusPanels, AFreeRunsResultPaysOnCollectSavesAtOnceAndTurnsToThePremiumOffer) {
  Open(false);
  GameData& game = *GameData::Instance();
  const double coins = game.COIN(), gems = game.GEM();
  // With the thresholds from Open, 90 passes 50 but not 100, so one gem is due.
  EndRun(90);
  EXPECT_EQ(Constant::CurrentState(), Constant::RESULT_SCREEN);
  EXPECT_TRUE(Shown(kBox));
  EXPECT_TRUE(Shown(std::string(kBox) + "/NormalTitle"));
  EXPECT_FALSE(Shown(std::string(kBox) + "/PremiumTitle"));
  EXPECT_TRUE(Shown(std::string(kBox) + "/Normal/Rays"));
  EXPECT_EQ(TextOf(std::string(kBox) + "/Normal/Payout"), "90 Coins +1 Gems");
  EXPECT_EQ(TextOf(std::string(kBox) + "/Normal/Collect/Label"), "Collect");
  EXPECT_EQ(Result().GemEarnedValue, 1);
  EXPECT_EQ(sound->Count(SoundId::WIN_SOUND), 1u);
  Shot("bonus_result_payout.png");

  ASSERT_NE(dwtest::Tap(engine(), Find(std::string(kBox) + "/Normal/Collect"), [&] { Step(); }), nullptr);
  // Credited and saved before any flight lands.
  EXPECT_DOUBLE_EQ(game.COIN(), coins + 90);
  EXPECT_DOUBLE_EQ(game.GEM(), gems + 1);
  // These coins are added in memory only. Loading the save brings the balance back to coins + 90,
  // which shows that collecting had already written the payout and not merely credited it.
  game.AddCoins(1000);
  ASSERT_TRUE(game.loadData());
  EXPECT_DOUBLE_EQ(game.COIN(), coins + 90);
  // A second collect credits nothing; nor do the flights when they land.
  Result().OnCollectPressed();
  // Long enough for the coin and gem flights to land; the balance must not move a second time when
  // they do.
  StepSeconds(12.0);
  EXPECT_DOUBLE_EQ(game.COIN(), coins + 90);
  EXPECT_DOUBLE_EQ(game.GEM(), gems + 1);
  EXPECT_TRUE(Result().IspremiumOpened());
  EXPECT_TRUE(Result().CoinAnimOver);
  // The cast drops the decimals that std::to_string would print for a double.
  EXPECT_EQ(TextOf(std::string(kBox) + "/Wallet/Coins"), std::to_string(static_cast<long long>(coins + 90)));
  Shot("bonus_result_premium_offer.png");

  // The back key on the premium face asks first, then goes to the map.
  Back();
  StepSeconds(0.5);
  EXPECT_TRUE(Ui().ResultConfirmationOpened);
  EXPECT_TRUE(Shown("BonusCanvas/Panels/ResultClosePopup/Box"));
  EXPECT_FALSE(Shown(kBox));
  Shot("bonus_result_close_confirmation.png");
  Back();
  // The second press of the key confirms leaving, and this wait covers the trip to the map.
  StepSeconds(2.0);
  EXPECT_TRUE(MapLoaded());
  EXPECT_FALSE(Constant::OnHomePressed);
  EXPECT_TRUE(Constant::FromIngame);
  EXPECT_FALSE(VexelConstant::IsBonusLevel);
}

TEST_F(BonusPanels, NothingEarnedReadsOkTurnsAtOnceAndCreditsNothing) {
  Open(false);
  GameData& game = *GameData::Instance();
  const double coins = game.COIN(), gems = game.GEM();
  EndRun(0);
  EXPECT_EQ(TextOf(std::string(kBox) + "/Normal/Payout"), "0 Coins & Gems");
  EXPECT_EQ(TextOf(std::string(kBox) + "/Normal/Collect/Label"), "Ok");
  // The label holds a single space and not an empty string.
  EXPECT_EQ(TextOf(std::string(kBox) + "/Normal/Congratulation"), " ");
  EXPECT_FALSE(Shown(std::string(kBox) + "/Normal/Rays"));
  // The back key on the payout face collects.
  Back();
  // Under a second is enough here because nothing flies to the wallet, whereas a paid result is
  // given twelve seconds.
  StepSeconds(0.7);
  EXPECT_TRUE(Result().IspremiumOpened());
  // The balances are compared after the collect, so a payout of zero must leave both as they were.
  EXPECT_DOUBLE_EQ(game.COIN(), coins);
  EXPECT_DOUBLE_EQ(game.GEM(), gems);
  // The premium face's close opens the confirmation, whose close goes to the map.
  ASSERT_NE(dwtest::Tap(engine(), Find(std::string(kBox) + "/Premium/Close"), [&] { Step(); }), nullptr);
  StepSeconds(0.5);
  EXPECT_TRUE(Constant::OnResultClosePressed);
  ASSERT_TRUE(Ui().ResultConfirmationOpened);
  ASSERT_NE(dwtest::Tap(engine(), Find("BonusCanvas/Panels/ResultClosePopup/Box/Close"), [&] { Step(); }), nullptr);
  StepSeconds(2.0);
  EXPECT_TRUE(MapLoaded());
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(BonusPanels, APremiumRunPaysFivefoldGemsAndItsGrantRestartsWithoutAnyPanelOverIt) {
  Open(true);
  EndRun(600);
  EXPECT_TRUE(Shown(std::string(kBox) + "/PremiumTitle"));
  // 600 passes the premium thresholds 250 and 500 but not 750, giving 2 x 5 = 10 gems.
  EXPECT_EQ(TextOf(std::string(kBox) + "/Normal/Payout"), "600 Coins +10 Gems");
  // The designer's premium switch is already off while the premium payout is on show, so code that
  // runs after the end of a run cannot use it to tell what kind of run that was.
  EXPECT_FALSE(BonusLevelDeseigner::Instance()->IspremiumLevel());
  Result().OnCollectPressed();
  StepSeconds(12.0);
  ASSERT_TRUE(Result().IspremiumOpened());
  // The grant, taken from the confirmation: the back key under the curtain does nothing.
  Result().OnClosePressed();
  StepSeconds(0.5);
  ASSERT_TRUE(Ui().ResultConfirmationOpened);
  // The grant is delivered by calling the handler directly, with the flag telling it that the
  // purchase began on the confirmation popup.
  Result().IsIAPFromConfirmationScreen = true;
  Result().OnIAPSucess();
  EXPECT_FALSE(Ui().ResultConfirmationOpened);
  // Both ways of closing the result are tried while the restart is under way. If either still
  // worked, the map would load over the new run, which the check after the wait rules out.
  Back();
  Ui().OnResultClosePressed();
  StepSeconds(3.0);
  EXPECT_FALSE(MapLoaded());
  EXPECT_TRUE(BonusLevelDeseigner::Instance()->IspremiumLevel());
  EXPECT_FALSE(Shown("BonusCanvas/Panels/StartPopup"));
  EXPECT_FALSE(Shown("BonusCanvas/Panels/ResultClosePopup"));
  EXPECT_FALSE(Shown(kBox));
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  // The target on the HUD is five times the table's, which shows that the restarted run is premium
  // again.
  EXPECT_EQ(HudMenu::Instance()->maxtarget, 5 * BonusLevelDeseigner::Instance()->MaxLevelTarget());
  // Its result offers the premium run again.
  EndRun(0);
  Result().OnCollectPressed();
  StepSeconds(1.0);
  EXPECT_TRUE(Result().IspremiumOpened());
}

TEST_F(BonusPanels, ThePremiumButtonBuysThePackThroughTheStoreAndOnlyAConfirmationRestarts) {
  // Put in place before the scene loads, and kept until the test ends because the store it holds
  // answers every purchase below.
  auto platform = std::make_unique<dwtest::PlatformDoubles>(engine());
  using O = dw::PurchaseResult::Outcome;
  // Outcomes are used up in order: the first press is cancelled, the second declined, and the
  // third finds the queue empty and goes through.
  platform->store->purchases.push_back({O::Cancelled, "", -1});
  platform->store->purchases.push_back({O::Failed, "declined", -1});
  Open(false);
  EndRun(0);
  Result().OnCollectPressed();
  StepSeconds(1.0);
  ASSERT_TRUE(Result().IspremiumOpened());
  const std::string button = std::string(kBox) + "/Premium/IAPButton";
  EXPECT_EQ(TextOf(button + "/Price"), Purchaser::Instance()->getProdcut(27).price);
  EXPECT_FALSE(TextOf(button + "/Price").empty());
  // Neither a cancelled nor a failed purchase may start the run again; the result has to stay up,
  // ready for another press.
  for (int press = 0; press < 2; ++press) {
    ASSERT_NE(dwtest::Tap(engine(), Find(button), [&] { Step(); }), nullptr);
    StepSeconds(0.5);
    EXPECT_FALSE(Ui().PremiumRestarting) << press;
    EXPECT_EQ(Constant::CurrentState(), Constant::RESULT_SCREEN) << press;
  }
  ASSERT_NE(dwtest::Tap(engine(), Find(button), [&] { Step(); }), nullptr);
  // Three presses leave a single key in this list, so only the purchase that went through is
  // counted as bought.
  EXPECT_EQ(platform->store->bought,
            std::vector<std::string>{Purchaser::Instance()->getProdcut(27).purchaseKey});
  StepSeconds(3.0);
  EXPECT_TRUE(BonusLevelDeseigner::Instance()->IspremiumLevel());
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_FALSE(Shown("BonusCanvas/Panels/StartPopup"));
  EXPECT_EQ(HudMenu::Instance()->maxtarget, 5 * BonusLevelDeseigner::Instance()->MaxLevelTarget());
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(BonusPanels, TheBackKeyOpensTheLeavePopupWhichFreezesTheRunAndAgainLetsItGoOn) {
  Open(false);
  Back();
  EXPECT_EQ(Constant::CurrentState(), Constant::LEAVE_LEVEL_POPUP_SCREEN);
  // The freeze comes after the popup's opening and not at the key press, so the time scale is read
  // only after this wait.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(dw::Time::timeScale(), 0.0f);
  EXPECT_EQ(TextOf("BonusCanvas/Panels/LeavePopup/Box/Message"),
            "You will lose your Daily serve. Are you sure you want to close?");
  // The clock is sampled while frozen. It must be the same two seconds later and lower once the
  // popup has closed, since it counts down.
  const float clock = BonusCustomerManager::Instance()->currentTime;
  StepSeconds(2.0);
  EXPECT_FLOAT_EQ(BonusCustomerManager::Instance()->currentTime, clock);
  Shot("bonus_leave_popup.png");
  Back();
  StepSeconds(1.0);
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_FLOAT_EQ(dw::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Shown("BonusCanvas/Panels/LeavePopup"));
  EXPECT_LT(BonusCustomerManager::Instance()->currentTime, clock);
  EXPECT_FALSE(MapLoaded());
}

TEST_F(BonusPanels, YesOnTheLeavePopupOfAPremiumRunLeavesPayingNothingEvenWhenPressedAtOnce) {
  Open(true);
  GameData& game = *GameData::Instance();
  const double coins = game.COIN();
  // Earnings are on the counter when the run is left, so an unchanged balance at the end means
  // that leaving pays none of them.
  Constant::CurrentLevelTarget = 200;
  ASSERT_NE(dwtest::TapPath(engine(), "BonusCanvas/Home", [&] { Step(); }), nullptr);
  EXPECT_EQ(Constant::CurrentState(), Constant::LEAVE_LEVEL_POPUP_SCREEN);
  EXPECT_EQ(TextOf("BonusCanvas/Panels/LeavePopup/Box/Message"),
            "You will lose your Golden serve. Are you sure you want to close?");
  // Within the opening's wait: the run must not freeze behind the trip.
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(dw::Time::timeScale(), 1.0f);
  // Ok is pressed before the popup's delayed freeze has set in. Had that freeze still come, time
  // would stand at 0 during the trip, so the scale is checked again half a second later and once
  // more on the map.
  ASSERT_NE(dwtest::TapPath(engine(), "BonusCanvas/Panels/LeavePopup/Box/Ok", [&] { Step(); }), nullptr);
  StepSeconds(0.5);
  EXPECT_TRUE(Constant::OnHomePressed);
  EXPECT_FLOAT_EQ(dw::Time::timeScale(), 1.0f);
  // Read while the run's save facade still stands: the map scene replaces it.
  EXPECT_DOUBLE_EQ(game.COIN(), coins);
  StepSeconds(2.0);
  EXPECT_TRUE(MapLoaded());
  EXPECT_FLOAT_EQ(dw::Time::timeScale(), 1.0f);
}

TEST_F(BonusPanels, TheLeavePopupsButtonsDoNothingOutsideItAndItNeverOpensOutsidePlay) {
  Open(false);
  EndRun(10);
  // With the result on screen, the home button must neither change the state nor bring up the
  // popup.
  Ui().HomeButtonPressed();
  EXPECT_EQ(Constant::CurrentState(), Constant::RESULT_SCREEN);
  EXPECT_FALSE(Shown("BonusCanvas/Panels/LeavePopup"));
  StepSeconds(2.0);
  EXPECT_FALSE(MapLoaded());
}

TEST_F(BonusPanels, ARecipeButtonsTapPutsItsDishOnTheTrayAndTheTrashEmptiesIt) {
  Open(false, false);
  // Recipes pressable while no customer has come yet, so nothing is served.
  Find("BonusCanvas/Panels/StartPopup")->SetActive(false);
  // Hiding the popup and setting this flag by hand lets the recipe buttons take taps without
  // closeStartScreen, which would also bring customers who could take the dishes off the tray.
  BonusGameLoader::BonusGameplayStarted = true;
  TrayHandler& tray = *BonusGameLoader::instance->Tray;
  ReceipeButtonHandler* first = Find("BonusCanvas/RecipePanel/Recipe0")->GetComponent<ReceipeButtonHandler>();
  const RECEIPE_ID dish = first->getRecipeID();
  ASSERT_NE(dish, R::NONE);
  // Cleared so that the count below covers the two taps and nothing played while the scene opened.
  sound->played.clear();
  ASSERT_NE(dwtest::TapPath(engine(), "BonusCanvas/RecipePanel/Recipe0", [&] { Step(); }), nullptr);
  ASSERT_NE(dwtest::TapPath(engine(), "BonusCanvas/RecipePanel/Recipe1", [&] { Step(); }), nullptr);
  EXPECT_EQ(sound->Count(SoundId::Tap_SOUND), 2u);
  ASSERT_EQ(tray.RecipeList.size(), 2u);
  EXPECT_EQ(tray.RecipeList[0], dish);
  EXPECT_TRUE(Shown("BonusCanvas/Tray/Slot0/Dish"));
  EXPECT_TRUE(Shown("BonusCanvas/Tray/Slot1/Dish"));
  // Two dishes fill slots 0 and 1; a picture in the third would mean the tray shows more than it
  // holds.
  EXPECT_FALSE(Shown("BonusCanvas/Tray/Slot2/Dish"));
  Shot("bonus_tray.png");
  ASSERT_NE(dwtest::TapPath(engine(), "BonusCanvas/Tray/Trash", [&] { Step(); }), nullptr);
  EXPECT_TRUE(tray.RecipeList.empty());
  EXPECT_FALSE(Shown("BonusCanvas/Tray/Slot0/Dish"));
}

// On a 4:3 tablet as on phones, the tray leaves every recipe button free: a
// tap on each puts its dish on the tray, and the button shows the dish's picture.
struct ScreenSize {
  int width, height;
};
// BonusPanels is already a test fixture, so only the parameter interface is added here.
class BonusScreens : public BonusPanels, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(BonusScreens, EachRecipeButtonTakesItsTapAndShowsItsDish) {
  // Set before Open, so the scene is laid out for this window from its first frame.
  engine().Module<dw::RenderModule>().SetWindowSize(GetParam().width, GetParam().height);
  Open(false, false);
  Find("BonusCanvas/Panels/StartPopup")->SetActive(false);
  BonusGameLoader::BonusGameplayStarted = true;
  TrayHandler& tray = *BonusGameLoader::instance->Tray;
  // Screen rectangles: corner 0 is the bottom left, corner 2 the top right.
  dw::Vector3 over[4];
  Find("BonusCanvas/Tray")->GetComponent<dw::RectTransform>()->GetWorldCorners(over);
  int buttons = 0;
  // Sixteen is just an upper bound for the names tried; buttons that are missing or hidden are
  // skipped, and the count after the loop makes sure enough were really tested.
  for (int i = 0; i < 16; ++i) {
    const std::string path = "BonusCanvas/RecipePanel/Recipe" + std::to_string(i);
    if (!Shown(path)) continue;
    SCOPED_TRACE(path);
    ++buttons;
    dw::Vector3 button[4];
    Find(path)->GetComponent<dw::RectTransform>()->GetWorldCorners(button);
    // Two rectangles are apart when one lies wholly to the left, right, below or above the other.
    // Touching edges count as apart.
    EXPECT_TRUE(button[2].x <= over[0].x || button[0].x >= over[2].x || button[2].y <= over[0].y ||
                button[0].y >= over[2].y)
        << "under the tray";
    const RECEIPE_ID dish = Find(path)->GetComponent<ReceipeButtonHandler>()->getRecipeID();
    EXPECT_TRUE(Shown(path + "/Picture/Dish"));
    // Emptied before each tap, so the tray can never fill up and the one dish on it must come from
    // this button.
    tray.DeleteAll();
    // Compares the object that took the tap with the button itself, because a mere non-null result
    // would also accept something lying on top of it.
    ASSERT_EQ(dwtest::TapPath(engine(), path, [&] { Step(); }), Find(path));
    ASSERT_EQ(tray.RecipeList.size(), 1u);
    EXPECT_EQ(tray.RecipeList[0], dish);
  }
  // Without this minimum the loop would pass even if every button were hidden.
  EXPECT_GE(buttons, 11);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

// From 4:3 through 16:9 to a long phone screen of about 2.17 to 1.
INSTANTIATE_TEST_SUITE_P(Shapes, BonusScreens,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 720}, ScreenSize{2340, 1080}));

}  // namespace
}  // namespace bonustest
