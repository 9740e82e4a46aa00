/*
 * Presses the back key in a range of panel states and checks where the game ends up. A table pairs
 * a function that opens something with one that inspects the outcome, and a single parameterised
 * test runs arrange, key, half a second, check for each row. The fixture's helpers bring up panels
 * that take several calls or some time to appear. Two tests after the table use the plain fixture,
 * one to send the key in from the device side and one to make a panel throw while the key is
 * handled.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PanelsFixture.hpp"
#include "level_ui/SoCloseMenu.hpp"

namespace panelstest {
namespace {

class BackKey;

// One row of the back key's table: what is open, then what the key did.
struct BackRow {
  // Becomes the tail of the test's name, so it must be unique in the table and use letters and
  // digits without spaces.
  const char* name;
  // A plain function pointer, so a row's lambda can't capture; whatever it needs it reaches
  // through the reference.
  void (*arrange)(BackKey&);
  void (*check)(BackKey&);
};

// The using declarations are public because the row lambdas and Untouched are not members of the
// fixture and could not reach protected names through a reference.
class BackKey : public PanelsFixture, public ::testing::WithParamInterface<BackRow> {
 public:
  using PanelsFixture::Active;
  using PanelsFixture::customers;
  using PanelsFixture::Find;
  using PanelsFixture::game;
  using PanelsFixture::help;
  using PanelsFixture::MakeBackdropPanel;
  using PanelsFixture::OpenPauseFully;
  using PanelsFixture::Pause;
  using PanelsFixture::Run;
  using PanelsFixture::State;
  using PanelsFixture::TimeScale;
  using PanelsFixture::ui;

  // The end of a lost level up to its shown result.
  void ShowResult() {
    ui->OnGameOver(false);
    // Enough for a plain loss, whose result appears after 1.5 + 2.4 = 3.9 s.
    Run(4);
  }
  void OpenOffer(bool helpFirst) {
    // The stored flag says the help has been seen, so it is the inverse: helpFirst true stores
    // false and the help comes up ahead of the offer.
    GameData::Instance()->SocloseHelpShown(!helpFirst);
    ui->OnSoCloseOpen();
    Run(0.4);
  }
  void OpenUpgradesOverResult() {
    ShowResult();
    ui->FoodUpgrade = MakeBackdropPanel("FoodUpgrade");
    ui->OpenFoodUpgradePanel();
    Run(0.5);
  }
  void OpenEnergyOverResult() {
    ShowResult();
    game->SubEnergy(5);
    ui->EnergyPopUp = MakeBackdropPanel("EnergyPopUp");
    ui->OpenGetEnergyPanel();
    Run(0.3);
  }
  void OpenWinnerSet(bool withQuitAlert) {
    ui->WinnerSet = MakeBackdropPanel("WinnerSet");
    ui->QuitOffer = MakeBackdropPanel("QuitOffer");
    // Panel and flag are set by hand and together, since CheckWinnerSet leaves the offer closed.
    ui->WinnerSet->SetActive(true);
    ui->WinnerSetPopOpen = true;
    if (withQuitAlert) {
      ui->OpenQuitWinnerSet();
      Run(0.3);
    }
  }
};

TEST_P(BackKey, ActsAsItsRowSays) {
  GetParam().arrange(*this);
  ui->OnBackPressed();
  Run(0.5);
  GetParam().check(*this);
  // An exception on the key's path is caught and logged, so without this a swallowed failure could
  // pass a row whose check expects no change.
  EXPECT_EQ(log().Count("Caught Exception :"), 0u) << log().Dump();
}

// A state left alone by the key: no panel opens, the state and the time scale stay.
void Untouched(BackKey& t, int state) {
  EXPECT_EQ(t.State(), state);
  // Restricts this helper to rows that leave the clock running; a paused level would show 0 here.
  EXPECT_EQ(t.TimeScale(), 1);
  EXPECT_FALSE(t.Active("LevelPanels/Pause/Menu"));
  EXPECT_FALSE(t.Active("LevelPanels/LeaveLevel"));
  EXPECT_FALSE(t.Active("LevelPanels/DimLayer"));
}

const BackRow kRows[] = {
    {"QuitAlertOverTheWinnerSetClosesBoth", [](BackKey& t) { t.OpenWinnerSet(true); },
     [](BackKey& t) {
       EXPECT_FALSE(t.ui->QuitWinnerSetPopOpen);
       EXPECT_FALSE(t.ui->WinnerSetPopOpen);
       EXPECT_FALSE(t.ui->WinnerSet->activeSelf());
       EXPECT_FALSE(t.ui->QuitOffer->activeSelf());
     }},
    {"WinnerSetOpensItsQuitAlert", [](BackKey& t) { t.OpenWinnerSet(false); },
     [](BackKey& t) {
       // The set stays open beneath its alert, so it takes a second press, the row above, to close
       // both.
       EXPECT_TRUE(t.ui->QuitWinnerSetPopOpen);
       EXPECT_TRUE(t.ui->WinnerSetPopOpen);
       EXPECT_TRUE(t.ui->QuitOffer->activeSelf());
     }},
    {"ShopCloses", [](BackKey& t) {
       t.ui->OpenShopPanel(1);
       t.Run(0.3);
     },
     [](BackKey& t) {
       EXPECT_FALSE(t.ui->ShopPopOpen);
       EXPECT_FALSE(t.Active("LevelPanels/Shop"));
       EXPECT_EQ(t.TimeScale(), 1);
       EXPECT_EQ(t.State(), Constant::GAMEPLAY);
     }},
    {"GameplayPauses", [](BackKey&) {}, [](BackKey& t) {
       EXPECT_EQ(t.State(), Constant::PAUSE_SCREEN);
       EXPECT_TRUE(t.Active("LevelPanels/Pause/Menu"));
       EXPECT_EQ(t.TimeScale(), 0);
     }},
    {"GameplayDuringAHelpDoesNothing", [](BackKey& t) { t.help->showing = true; },
     [](BackKey& t) { Untouched(t, Constant::GAMEPLAY); }},
    {"ObjectivePanelDoesNothing", [](BackKey&) { Constant::CurrentState(Constant::OBJECTIVE_SCREEN); },
     [](BackKey& t) { Untouched(t, Constant::OBJECTIVE_SCREEN); }},
    {"PauseResumes", [](BackKey& t) { t.OpenPauseFully(); },
     [](BackKey& t) {
       // Resuming depends on OpenPauseFully having let the menu finish; the next row sends the key
       // right after the pause button and stays paused.
       EXPECT_EQ(t.State(), Constant::GAMEPLAY);
       EXPECT_EQ(t.TimeScale(), 1);
       EXPECT_FALSE(t.Active("LevelPanels/Pause/Menu"));
     }},
    {"PauseStillOpeningStaysPaused", [](BackKey& t) { t.Pause()->PauseButtonPressed(false); },
     [](BackKey& t) { EXPECT_EQ(t.State(), Constant::PAUSE_SCREEN); }},
    {"ResultClosesToTheMap", [](BackKey& t) {
       t.ShowResult();
       // ResultScreen ignores its close button until this is set.
       t.Find("LevelPanels/Result")->GetComponent<ResultScreen>()->ComboAnimOver = true;
     },
     [](BackKey& t) {
       EXPECT_EQ(t.State(), Constant::MAP_SCREEN);
       EXPECT_TRUE(Constant::OnResultClosePressed);
     }},
    {"ContinueOfferIsDeclinedAndTheLevelLost", [](BackKey& t) { t.OpenOffer(false); },
     [](BackKey& t) {
       // RESULT_SCREEN is entered at the start of a level's end, seconds before the result panel
       // shows, so half a second is enough here.
       EXPECT_EQ(t.State(), Constant::RESULT_SCREEN);
       EXPECT_FALSE(t.Active("LevelPanels/SoClose"));
     }},
    {"ContinueOfferHelpClosesAndTheOfferFollows", [](BackKey& t) { t.OpenOffer(true); },
     [](BackKey& t) {
       EXPECT_EQ(t.State(), Constant::SO_CLOSE_SCREEN);
       EXPECT_FALSE(t.Active("LevelPanels/SoCloseHelp"));
       EXPECT_TRUE(t.Active("LevelPanels/SoClose"));
       EXPECT_FALSE(t.ui->IsSoCloseHelpShown());
     }},
    {"RateUsCloses", [](BackKey& t) {
       t.ShowResult();
       GameData::rateActivated = true;
       t.ui->CheckRateUs(0);
       t.Run(0.3);
       ASSERT_EQ(t.State(), Constant::RATE_US_SCREEN);
     },
     [](BackKey& t) {
       EXPECT_EQ(t.State(), Constant::RESULT_SCREEN);
       EXPECT_FALSE(t.Active("LevelPanels/RateUs"));
     }},
    {"LeaveQuestionAnswersNo", [](BackKey& t) {
       t.OpenPauseFully();
       t.Pause()->HomeButtonPressed();
       t.Run(0.5);
     },
     [](BackKey& t) {
       // Answering no goes straight back to play, not to the pause menu the question came from.
       EXPECT_EQ(t.State(), Constant::GAMEPLAY);
       EXPECT_EQ(t.TimeScale(), 1);
       EXPECT_FALSE(t.Active("LevelPanels/LeaveLevel"));
     }},
    {"RecipeBookCloses", [](BackKey& t) {
       t.Pause()->RecipeBookPressed();
       t.Run(0.6);
     },
     [](BackKey& t) {
       EXPECT_EQ(t.State(), Constant::GAMEPLAY);
       EXPECT_EQ(t.TimeScale(), 1);
       EXPECT_FALSE(t.Active("LevelPanels/RecipeBook"));
     }},
    {"GameOverPopUpCloses", [](BackKey& t) {
       t.ShowResult();
       GameOver::instance->OpenGameOverPopUp(0.1f);
       t.Run(0.4);
       ASSERT_EQ(t.State(), Constant::GAME_OVER_SCREEN);
     },
     [](BackKey& t) {
       EXPECT_EQ(t.State(), Constant::RESULT_SCREEN);
       EXPECT_FALSE(t.Active("LevelPanels/GameOver"));
     }},
    {"EnergyPanelClosesBackToTheResult", [](BackKey& t) { t.OpenEnergyOverResult(); },
     [](BackKey& t) {
       EXPECT_EQ(t.State(), Constant::RESULT_SCREEN);
       EXPECT_FALSE(t.ui->EnergyPopUp->activeSelf());
       // The dim layer serves the result underneath as well, so closing the upper panel must leave
       // it on.
       EXPECT_TRUE(t.Active("LevelPanels/DimLayer"));
     }},
    {"UpgradePanelClosesBackToTheResult", [](BackKey& t) { t.OpenUpgradesOverResult(); },
     [](BackKey& t) {
       EXPECT_EQ(t.State(), Constant::RESULT_SCREEN);
       EXPECT_FALSE(t.ui->FoodUpgrade->activeSelf());
       EXPECT_TRUE(t.Active("LevelPanels/DimLayer"));
     }},
    {"MapScreenDoesNothing", [](BackKey&) { Constant::CurrentState(Constant::MAP_SCREEN); },
     [](BackKey& t) { Untouched(t, Constant::MAP_SCREEN); }},
    {"StartScreenDoesNothing", [](BackKey&) { Constant::CurrentState(Constant::START_SCREEN); },
     [](BackKey& t) { Untouched(t, Constant::START_SCREEN); }},
    {"BonusGameplayDoesNothing", [](BackKey&) { Constant::CurrentState(Constant::BONUS_GAMEPLAY); },
     [](BackKey& t) { Untouched(t, Constant::BONUS_GAMEPLAY); }},
};

INSTANTIATE_TEST_SUITE_P(Table, BackKey, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

using BackKeyPath = PanelsFixture;

TEST_F(BackKeyPath, TheDeviceKeyReachesThePanelsThroughTheSaveFacade) {
  PressBack();
  EXPECT_EQ(State(), Constant::PAUSE_SCREEN);
  // Lets the pause menu finish opening; a key sent too early would leave the level paused.
  Run(0.3);
  PressBack();
  EXPECT_EQ(State(), Constant::GAMEPLAY);
}

// A continue offer whose close fails.
class BrokenOffer : public SoCloseMenu {
 public:
  void OnClosePressed() override { throw std::runtime_error("offer gone"); }
};

TEST_F(BackKeyPath, AFailureOnTheKeysPathIsLoggedAndDropped) {
  auto* broken = Place<BrokenOffer>("BrokenOffer");
  ui->soCloseMenu = broken;
  // With the help marked as seen, the offer itself is what the key meets, so the throwing override
  // is reached.
  GameData::Instance()->SocloseHelpShown(true);
  ui->OnSoCloseOpen();
  Run(0.4);
  EXPECT_NO_THROW(ui->OnBackPressed());
  EXPECT_EQ(log().Count("Caught Exception :offer gone"), 1u) << log().Dump();
  // The throw cut the close short, so the state is still the offer's.
  EXPECT_EQ(State(), Constant::SO_CLOSE_SCREEN);
}

}  // namespace
}  // namespace panelstest
