/*
 * Opens and closes the panels over a level with routines kept in slots, where a new routine for a
 * panel replaces the one before it. An opener typically refuses a missing or already open panel,
 * then the screen state or an open flag is set, the panel is shown and its content scales up; the
 * recipe book, the leave question and the shop finish by setting the time scale to 0. Closers stop
 * the slot before they hide anything, so a step still waiting cannot run afterwards. OnBackPressed
 * reads the same flags and state to decide which closer the key reaches.
 */
#include "level_ui/UIManager.hpp"

#include <exception>
#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/IngameShopManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/HelpGenerator.hpp"
#include "help/MapHelpGenerator.hpp"
#include "level_ui/GameOver.hpp"
#include "level_ui/HudMenu.hpp"
#include "level_ui/PaperEffect.hpp"
#include "level_ui/PlayAnimationManager.hpp"
#include "level_ui/RecBookManager.hpp"
#include "level_ui/ResultScreen.hpp"
#include "level_ui/SoCloseMenu.hpp"
#include "level_ui/UIManagerParts.hpp"
#include "map/EnergyScreen.hpp"
#include "map/LevelManager.hpp"
#include "map/RateUs.hpp"
#include "progression/FoodUpgradeManager.hpp"

using namespace ui_parts;

void UIManager::Awake() {
  // An empty list passes without an error, for a scene that has no main panels. A list of another
  // wrong length is only reported: PanelAt answers nullptr past its end, and the openers cope with
  // that.
  if (!AllPanel.empty() && AllPanel.size() != PANEL_COUNT)
    dw::Log::Error("UIManager on " + gameObject().path() + " has " + std::to_string(AllPanel.size()) +
                   " panels in AllPanel; it needs " + std::to_string(PANEL_COUNT));
}

// The checked way to reach a main panel. Both an index outside the list and an unset entry give
// nullptr, which Missing turns into a refusal to open.
dw::GameObject* UIManager::PanelAt(int index) const {
  if (index < 0 || index >= static_cast<int>(AllPanel.size())) return nullptr;
  return AllPanel[static_cast<size_t>(index)].get();
}

void UIManager::Run(Slot slot, dw::Routine routine) {
  // The old routine has to end before its handle is overwritten, or nothing could stop it any more
  // and its late steps, such as a freeze, would still run.
  Stop(slot);
  routines_[slot] = StartCoroutine(std::move(routine));
}

void UIManager::Stop(Slot slot) {
  StopCoroutine(routines_[slot]);
  // The handle is cleared so that the slot reads as empty; closers call Stop whether or not
  // something is running.
  routines_[slot] = {};
}

void UIManager::HideAllPanels() {
  // Covers AllPanel only. The upgrade, energy, winner-set and help objects are separate fields and
  // stay as they are.
  for (const auto& panel : AllPanel) SetShown(panel.get(), false);
}

// There is one layer for all panels and no count of its users: the last call wins. A closer that
// returns to a screen needing the dim must therefore switch it on again, as the upgrade and energy
// closers do for the result.
void UIManager::Dim(bool on) { SetShown(HudCanvasBlackLayer.get(), on); }

void UIManager::OnGameStart() { HideAllPanels(); }

bool UIManager::Missing(const dw::GameObject* panel, const char* name) const {
  if (panel) return false;
  // The key contains the panel's name, so each missing panel is reported once however often its
  // button is pressed.
  dw::Log::Once(dw::LogLevel::Warning, std::string("missing-panel:") + name,
                std::string("The level's panels have no ") + name + "; it does not open");
  return true;
}

// ------------------------------------------------------------------ recipe book

void UIManager::OpenRecipeBook() {
  if (Missing(PanelAt(RECIPE_BOOK), "recipe book") || Constant::CurrentState() == Constant::RECBOOK_SCREEN) return;
  Run(SLOT_RECIPE_BOOK, OpeningRecipeBook());
}

dw::Routine UIManager::OpeningRecipeBook() {
  Dim(true);
  HideAllPanels();
  dw::GameObject* panel = PanelAt(RECIPE_BOOK);
  SetShown(panel, true);
  // Set before the first wait, so a second press during the animation is refused by
  // OpenRecipeBook.
  Constant::CurrentState(Constant::RECBOOK_SCREEN);
  dw::GameObject* content = Child(panel, 0);
  dw::GameObject* button = HudMenu::Instance()->ReciepeBookButtonPosition.get();
  // The book starts at its HUD button and flies from there. The position is set one frame end
  // before the tweens begin.
  if (content && button) content->transform().position(button->transform().position());
  co_await dw::EndOfFrame();
  if (content) {
    MoveTo(*this, content, dw::Vector3{0, 0, 0}, 0.3f);
    ScaleTo(*this, content, 1, 0.3f);
  }
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  // The wait is longer than the 0.3 second tweens, so the freeze comes only after the book has
  // arrived.
  co_await dw::Seconds(0.4f);
  dw::Time::timeScale(0);
}

// Shares the slot with the opening, so closing during the first 0.4 seconds also cancels the
// freeze that was still to come.
void UIManager::OncloseRecipeBookScreen() { Run(SLOT_RECIPE_BOOK, ClosingRecipeBook()); }

dw::Routine UIManager::ClosingRecipeBook() {
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  dw::GameObject* panel = PanelAt(RECIPE_BOOK);
  if (dw::GameObject* content = Child(panel, 0)) {
    if (dw::GameObject* button = HudMenu::Instance()->ReciepeBookButtonPosition.get())
      MoveTo(*this, content, button->transform().position(), 0.3f);
    ScaleTo(*this, content, 0, 0.3f);
  }
  // The panel stays visible while its content shrinks back to the button; hiding it sooner would
  // cut the animation off.
  co_await dw::Seconds(0.3f);
  SetShown(PanelAt(RECIPE_BOOK), false);
  Dim(false);
}

// ------------------------------------------------------------------ leave level

void UIManager::OnPauseHomePressed() {
  if (Missing(PanelAt(LEAVE_LEVEL), "leave-level question") ||
      Constant::CurrentState() == Constant::LEAVE_LEVEL_POPUP_SCREEN)
    return;
  Run(SLOT_LEAVE, OpeningLeaveLevel());
}

dw::Routine UIManager::OpeningLeaveLevel() {
  // Set first, so that a repeated press is refused and the back key already answers the question.
  Constant::CurrentState(Constant::LEAVE_LEVEL_POPUP_SCREEN);
  Dim(true);
  HideAllPanels();
  dw::GameObject* panel = PanelAt(LEAVE_LEVEL);
  SetShown(panel, true);
  ScaleTo(*this, Child(panel, 0), 1, 0.2f);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.3f);
  dw::Time::timeScale(0);
}

void UIManager::OncloseLeaveLevelScreen(bool gotoMapScene) {
  // Stopped before anything else: an opening still in its 0.3 second wait would otherwise freeze
  // the level after the question is gone. The same slot then carries the departure when the answer
  // is yes.
  Stop(SLOT_LEAVE);
  SetShown(PanelAt(LEAVE_LEVEL), false);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  Dim(false);
  if (gotoMapScene) Run(SLOT_LEAVE, LeavingLevel());
}

// Nothing of the abandoned level is paid or saved on the way out.
dw::Routine UIManager::LeavingLevel() {
  co_await dw::Seconds(0.1f);
  Constant::OnHomePressed = true;
  Constant::CurrentState(Constant::MAP_SCREEN);
  SoundManager::Instance()->StopAllMachineSounds();
  ShowMapCurtain();
  // The curtain gets its opening time before the scene changes, so the load happens behind it.
  co_await dw::Seconds(GameData::OpeningTime);
  Constant::FromIngame = true;
  engine().LoadScene(LevelDesigner::MAP_SCENE_INDEX);
}

// ------------------------------------------------------------------ continue offer

void UIManager::OnSoCloseOpen() {
  // Without the offer the level ends as it would when the offer is declined.
  if (Missing(PanelAt(SO_CLOSE), "continue offer")) {
    OnGameOver(false);
    return;
  }
  // Set for both branches, so the back key and the shop treat the help and the offer as the same
  // screen.
  Constant::CurrentState(Constant::SO_CLOSE_SCREEN);
  // Area 4 still gets the help and area 5 goes straight to the offer; once the help is recorded as
  // shown, every area does.
  if (!GameData::Instance()->SocloseHelpShown() && LevelDesigner::Instance()->AreaIndex() <= 4)
    Run(SLOT_SO_CLOSE, OpeningSoCloseHelp());
  else
    Run(SLOT_SO_CLOSE, OpeningSoClose());
}

dw::Routine UIManager::OpeningSoCloseHelp() {
  HideAllPanels();
  // Tells whether the help is on screen now, which the back key needs to know. GameData's
  // SocloseHelpShown is a different thing: the record that decides whether the help opens at all.
  soCloseHelpShown_ = true;
  SetShown(SocloseUpgradeHelp.get(), true);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  dw::GameObject* content = Child(SocloseUpgradeHelp.get(), 0);
  SetShown(content, true);
  ScaleTo(*this, content, 1, 0.2f);
  co_await dw::Seconds(0.2f);
}

void UIManager::CloseSocloseUpgradeHelp() {
  Stop(SLOT_SO_CLOSE);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  SetShown(Child(SocloseUpgradeHelp.get(), 0), false);
  SetShown(SocloseUpgradeHelp.get(), false);
  soCloseHelpShown_ = false;
  // The offer follows the help in the same slot, and the flag is already down, so from here the
  // back key declines the offer.
  Run(SLOT_SO_CLOSE, OpeningSoClose());
}

dw::Routine UIManager::OpeningSoClose() {
  HideAllPanels();
  dw::GameObject* panel = PanelAt(SO_CLOSE);
  SetShown(panel, true);
  // Filled on each opening, so a return from the shop shows the stock and prices as they are after
  // the purchase.
  if (soCloseMenu) soCloseMenu->ResetHud();
  ScaleTo(*this, Child(panel, 0), 1, 0.2f);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.3f);
  // The dim comes last, after the 0.2 second zoom. OnSoCloseClose relies on stopping the slot to
  // keep this line from running after the panel is closed.
  Dim(true);
}

void UIManager::OnSoCloseClose() {
  Stop(SLOT_SO_CLOSE);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  SetShown(PanelAt(SO_CLOSE), false);
  Dim(false);
}

// ------------------------------------------------------------------ shop

void UIManager::OpenShopPanel(int shopNumber) {
  // The shop has its own flag because it opens over other screens without changing CurrentState.
  // That unchanged state is what CloseShopPanel later uses to find out where to return.
  if (Missing(PanelAt(SHOP), "shop") || ShopPopOpen) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  ShopPopOpen = true;
  Run(SLOT_SHOP, OpeningShop(shopNumber));
}

dw::Routine UIManager::OpeningShop(int shopNumber) {
  // From the offer, the shop takes its place instead of lying over it. The offer's routine is
  // stopped first, and CloseShopPanel opens the offer again.
  if (Constant::CurrentState() == Constant::SO_CLOSE_SCREEN) {
    Stop(SLOT_SO_CLOSE);
    PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
    SetShown(PanelAt(SO_CLOSE), false);
  }
  dw::GameObject* panel = PanelAt(SHOP);
  SetShown(panel, true);
  Dim(true);
  SetShown(Child(panel, 0), true);
  ScaleTo(*this, Child(panel, 1), 1, 0.2f);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  // The manager inside this panel is preferred; the shared instance is used only when the panel
  // holds none.
  IngameShopManager* shop = panel ? panel->GetComponentInChildren<IngameShopManager>(true) : nullptr;
  if (!shop) shop = IngameShopManager::instance.get();
  if (shop) {
    switch (shopNumber) {
      case 1: shop->OpenDiamondPanelWithoutSound(); break;
      case 2: shop->OpenCoinPanelWithoutSound(); break;
      case 3: shop->OpenBoosterPanelWithoutSound(); break;
      default: break;
    }
  }
  // Waits out the 0.2 second zoom before the freeze. CloseShopPanel undoes the freeze.
  co_await dw::Seconds(0.2f);
  dw::Time::timeScale(0);
}

void UIManager::CloseShopPanel() {
  // The order matters: with the opening still waiting, restoring the time scale first would let
  // the routine set it back to 0.
  Stop(SLOT_SHOP);
  dw::Time::timeScale(1);
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  dw::GameObject* panel = PanelAt(SHOP);
  SetShown(Child(panel, 0), false);
  // The state still says the offer is up, so the offer is opened anew rather than merely shown,
  // which refills it through ResetHud.
  if (Constant::CurrentState() == Constant::SO_CLOSE_SCREEN) {
    ShopPopOpen = false;
    SetShown(panel, false);
    Run(SLOT_SO_CLOSE, OpeningSoClose());
    return;
  }
  // Only the result screen keeps its dim when the shop closes over it; over any other state the
  // layer goes away.
  Dim(Constant::CurrentState() == Constant::RESULT_SCREEN);
  ShopPopOpen = false;
  SetShown(panel, false);
}

// ------------------------------------------------------------------ upgrades

void UIManager::OpenFoodUpgradePanel() {
  if (Missing(FoodUpgrade.get(), "upgrade panel") || Constant::CurrentState() == Constant::INGAME_UPGRADE_SCREEN)
    return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Run(SLOT_FOOD_UPGRADE, OpeningFoodUpgrade());
}

dw::Routine UIManager::OpeningFoodUpgrade() {
  const int area = LevelDesigner::Instance()->AreaIndex();
  // An area outside the list falls back to the machine page instead of indexing past the end.
  const bool known = area >= 0 && area < static_cast<int>(Constant::CurrentSelectedUpgradeSreen.size());
  const UpGradeScreenId page =
      known ? Constant::CurrentSelectedUpgradeSreen[static_cast<size_t>(area)] : UpGradeScreenId::MachineScreen;
  Constant::CurrentState(Constant::INGAME_UPGRADE_SCREEN);
  SetShown(FoodUpgrade.get(), true);
  SetShown(Child(FoodUpgrade.get(), 0), true);
  co_await dw::EndOfFrame();
  SetShown(Hud.get(), true);
  FoodUpgradeManager* upgrades = FoodUpgradeManager::instance.get();
  if (upgrades) {
    upgrades->Reset();
    // The page was read before the waits and before Reset, so the selection the panel had when it
    // was opened is the one applied.
    upgrades->SetUpgradeScreen(page);
  }
  co_await dw::EndOfFrame();
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  ScaleTo(*this, Child(FoodUpgrade.get(), 1), 1, 0.3f);
  co_await dw::Seconds(0.3f);
  // The list scrolls to its start, a tenth per frame.
  upgrades = FoodUpgradeManager::instance.get();
  // The manager is fetched again because frames have passed since the last use, and its list is
  // checked for this area before it is indexed.
  if (!upgrades || area < 0 || area >= static_cast<int>(upgrades->ScrollData.size())) co_return;
  const dw::Ref<dw::Scrollbar> bar = upgrades->ScrollData[static_cast<size_t>(area)].Scrollbar;
  bool stepped = false;
  // The bar is tested again on each pass, since a frame goes by between steps. From 0.75 it goes
  // to 0.85, 0.95 and 1.05, and the line after the loop brings it back to exactly 1. A bar that
  // already stood at 1 is left alone.
  while (bar && bar->value() < 1) {
    bar->value(bar->value() + 0.1f);
    stepped = true;
    co_await dw::NextFrame();
  }
  if (bar && stepped) bar->value(1);
}

void UIManager::CloseFoodUpgradePanel() {
  // Only an open panel gives the state back.
  if (Constant::CurrentState() != Constant::INGAME_UPGRADE_SCREEN) return;
  Stop(SLOT_FOOD_UPGRADE);
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  SetShown(Child(FoodUpgrade.get(), 0), false);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  ScaleTo(*this, Child(FoodUpgrade.get(), 1), 0, 0.1f);
  SetShown(FoodUpgrade.get(), false);
  SetShown(Hud.get(), false);
  // The earlier state has to be back before the next test, which asks whether the panel was opened
  // over the result and its dim is needed.
  Constant::CurrentState(Constant::PrevousState());
  if (Constant::CurrentState() == Constant::RESULT_SCREEN) Dim(true);
  LevelManager::checkRecommendation();
  if (ResultScreen* result = ResultScreen::instance.get()) result->checkRecommendation();
}

// ------------------------------------------------------------------ energy

namespace {
// Asks the map help about a press that belongs to no help position. Opening and closing the energy
// panel both obey the answer, so the help can hold the panel in either state.
bool MapGateRefuses() {
  return MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE);
}
}  // namespace

void UIManager::OpenGetEnergyPanel() {
  // A refusal by the help or a full energy bar ends here silently: no sound, no warning and no
  // change of state.
  if (MapGateRefuses() || GameData::Instance()->IsEnergyFull()) return;
  if (Missing(EnergyPopUp.get(), "energy panel") || Constant::CurrentState() == Constant::INGAME_ENERGY_SCREEN) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Run(SLOT_ENERGY, OpeningEnergy());
}

dw::Routine UIManager::OpeningEnergy() {
  Constant::CurrentState(Constant::INGAME_ENERGY_SCREEN);
  SetShown(EnergyPopUp.get(), true);
  EnergyScreen* screen = EnergyPopUp ? EnergyPopUp->GetComponentInChildren<EnergyScreen>(true) : nullptr;
  // Falls back to the shared instance when the popup holds no energy screen. Reset runs before the
  // content is shown, so the panel does not appear with old values.
  if (!screen) screen = EnergyScreen::Instance.get();
  if (screen) screen->Reset();
  SetShown(Child(EnergyPopUp.get(), 0), true);
  ScaleTo(*this, Child(EnergyPopUp.get(), 1), 1, 0.2f);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  SetShown(Hud.get(), true);
  co_await dw::Seconds(0.2f);
}

void UIManager::CloseGetEnergyPanel() {
  // The back key comes through here too, so it cannot close the panel while the map help refuses
  // presses.
  if (MapGateRefuses() || Constant::CurrentState() != Constant::INGAME_ENERGY_SCREEN) return;
  Stop(SLOT_ENERGY);
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  SetShown(Child(EnergyPopUp.get(), 0), false);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  SetShown(EnergyPopUp.get(), false);
  SetShown(Hud.get(), false);
  // As with the upgrade panel, the state is restored first and then tested, so that the result
  // gets its dim back.
  Constant::CurrentState(Constant::PrevousState());
  if (Constant::CurrentState() == Constant::RESULT_SCREEN) Dim(true);
}

// ------------------------------------------------------------------ winner set

void UIManager::CloseWinnerSet() {
  Stop(SLOT_WINNER_SET);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  SetShown(Child(WinnerSet.get(), 0), false);
  SetShown(WinnerSet.get(), false);
  // Must be cleared, or the back key would keep going to the offer instead of the screen below.
  WinnerSetPopOpen = false;
}

void UIManager::OpenQuitWinnerSet() {
  if (QuitWinnerSetPopOpen) return;
  // Without the question, leaving the offer closes it.
  if (Missing(QuitOffer.get(), "winner-set quit question")) {
    CloseWinnerAndConfirmationSet();
    return;
  }
  // WinnerSetPopOpen stays true underneath: the question lies over the offer and does not replace
  // it.
  QuitWinnerSetPopOpen = true;
  Run(SLOT_QUIT_OFFER, OpeningQuitOffer());
}

dw::Routine UIManager::OpeningQuitOffer() {
  SetShown(QuitOffer.get(), true);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  SetShown(Child(QuitOffer.get(), 0), true);
  ScaleTo(*this, Child(QuitOffer.get(), 1), 1, 0.2f);
  co_await dw::Seconds(0.2f);
}

// Takes away the question only. WinnerSetPopOpen is untouched, so the offer remains and the next
// back press asks again.
void UIManager::CloseQuitWinnerSet() {
  Stop(SLOT_QUIT_OFFER);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  SetShown(Child(QuitOffer.get(), 0), false);
  SetShown(QuitOffer.get(), false);
  QuitWinnerSetPopOpen = false;
}

void UIManager::CloseWinnerAndConfirmationSet() {
  // Either popup may be in the middle of opening, so both slots are stopped before both are
  // hidden. It also serves when only the offer is open, as when the scene has no question to ask.
  Stop(SLOT_QUIT_OFFER);
  Stop(SLOT_WINNER_SET);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  SetShown(Child(QuitOffer.get(), 0), false);
  SetShown(Child(WinnerSet.get(), 0), false);
  SetShown(QuitOffer.get(), false);
  SetShown(WinnerSet.get(), false);
  QuitWinnerSetPopOpen = false;
  WinnerSetPopOpen = false;
}

// ------------------------------------------------------------------ back key and focus

void UIManager::OnBackPressed() {
  try {
    // The flags come before the state because these popups lie over a screen whose state can stay
    // current, and they are tested from the top down. With the winner set open, the first press
    // raises the question and the second closes both.
    if (QuitWinnerSetPopOpen) {
      CloseWinnerAndConfirmationSet();
      return;
    }
    if (WinnerSetPopOpen) {
      OpenQuitWinnerSet();
      return;
    }
    if (ShopPopOpen) {
      CloseShopPanel();
      return;
    }
    switch (Constant::CurrentState()) {
      case Constant::GAMEPLAY:
        PauseLevel();
        break;
      case Constant::PAUSE_SCREEN:
        // The pause menu's own button handler is used, so the key and the button take the same
        // path.
        if (PlayAnimationManager* pause = PlayAnimationManager::instance.get()) pause->PlayButtonPressed();
        break;
      case Constant::RESULT_SCREEN:
        if (ResultScreen* result = ResultScreen::instance.get()) result->OnClosePressed();
        break;
      case Constant::SO_CLOSE_SCREEN:
        // Behind a shown help the offer is not declined: the key closes the help.
        if (soCloseHelpShown_) {
          if (SoCloseupgradeHelpScreen* help =
                  SocloseUpgradeHelp ? SocloseUpgradeHelp->GetComponentInChildren<SoCloseupgradeHelpScreen>() : nullptr)
            help->TouchToContinue();
          else
            CloseSocloseUpgradeHelp();
        } else if (soCloseMenu) {
          soCloseMenu->OnClosePressed();
        }
        break;
      case Constant::RATE_US_SCREEN:
        // Prefers the panel's own close handler and closes the panel directly when it has no
        // RateUs component.
        if (RateUs* rate = PanelAt(RATE_US) ? PanelAt(RATE_US)->GetComponent<RateUs>() : nullptr)
          rate->OnClosePressed();
        else
          CloseRateUs();
        break;
      case Constant::LEAVE_LEVEL_POPUP_SCREEN:
        // The key answers no to the leave question, so it never abandons the level.
        if (PlayAnimationManager* pause = PlayAnimationManager::instance.get()) pause->LeaveLevelNoPressed();
        break;
      case Constant::RECBOOK_SCREEN:
        RecBookManager::Instance()->CloseRecipeBook();
        break;
      case Constant::GAME_OVER_SCREEN:
        if (GameOver* popup = GameOver::instance.get()) popup->OnClosePressed();
        break;
      case Constant::INGAME_ENERGY_SCREEN:
        CloseGetEnergyPanel();
        break;
      case Constant::INGAME_UPGRADE_SCREEN:
        CloseFoodUpgradePanel();
        break;
      default:  // the objective panel and every other state
        break;
    }
  } catch (const std::exception& e) {
    // An exception from any handler ends here in the log and does not reach the caller of the back
    // key.
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

void UIManager::CheckGameFocus() { PauseLevel(); }

void UIManager::PauseLevel() {
  HelpGenerator* help = HelpGenerator::Instance();
  // A help on screen blocks the pause, both from the back key and on focus loss.
  if (help && help->IsShowingHelp()) return;
  // Without a pause panel yet, the HUD is asked to set one up. With one, it is paused only if
  // PausebuttonPress is false, so a second focus loss does not press pause again.
  PlayAnimationManager* pause = PlayAnimationManager::instance.get();
  if (!pause)
    HudMenu::Instance()->InitPausePanel();
  else if (!pause->PausebuttonPress())
    pause->PauseButtonPressed(false);
}

// The fields are registered in the order in which the class declares them; keep the two in step
// when adding one.
DISHWOLD_COMPONENT(UIManager)
    .field("HudCanvasBlackLayer", &UIManager::HudCanvasBlackLayer)
    .field("soCloseMenu", &UIManager::soCloseMenu)
    .field("happy", &UIManager::happy)
    .field("sad", &UIManager::sad)
    .field("PaperEffectObject", &UIManager::PaperEffectObject)
    .field("AllPanel", &UIManager::AllPanel)
    .field("FoodUpgrade", &UIManager::FoodUpgrade)
    .field("EnergyPopUp", &UIManager::EnergyPopUp)
    .field("Hud", &UIManager::Hud)
    .field("WinnerSet", &UIManager::WinnerSet)
    .field("QuitOffer", &UIManager::QuitOffer)
    .field("SocloseUpgradeHelp", &UIManager::SocloseUpgradeHelp)
    .method("OnGameStart", &UIManager::OnGameStart)
    .method("OnSoCloseOpen", &UIManager::OnSoCloseOpen)
    .method("OnSoCloseClose", &UIManager::OnSoCloseClose)
    .method("CloseSocloseUpgradeHelp", &UIManager::CloseSocloseUpgradeHelp)
    .method("OpenRecipeBook", &UIManager::OpenRecipeBook)
    .method("OncloseRecipeBookScreen", &UIManager::OncloseRecipeBookScreen)
    .method("OnPauseHomePressed", &UIManager::OnPauseHomePressed)
    .method("OncloseLeaveLevelScreen", &UIManager::OncloseLeaveLevelScreen)
    .method("OpenShopPanel", &UIManager::OpenShopPanel)
    .method("CloseShopPanel", &UIManager::CloseShopPanel)
    .method("OpenFoodUpgradePanel", &UIManager::OpenFoodUpgradePanel)
    .method("CloseFoodUpgradePanel", &UIManager::CloseFoodUpgradePanel)
    .method("OpenGetEnergyPanel", &UIManager::OpenGetEnergyPanel)
    .method("CloseGetEnergyPanel", &UIManager::CloseGetEnergyPanel)
    .method("CheckRateUs", &UIManager::CheckRateUs)
    .method("CloseRateUs", &UIManager::CloseRateUs)
    .method("GotoRateUsScreen", &UIManager::GotoRateUsScreen)
    .method("CheckWinnerSet", &UIManager::CheckWinnerSet)
    .method("CloseWinnerSet", &UIManager::CloseWinnerSet)
    .method("OpenQuitWinnerSet", &UIManager::OpenQuitWinnerSet)
    .method("CloseQuitWinnerSet", &UIManager::CloseQuitWinnerSet)
    .method("CloseWinnerAndConfirmationSet", &UIManager::CloseWinnerAndConfirmationSet)
    .method("OnResultClosePressed", &UIManager::OnResultClosePressed)
    .method("CloseResultScreen", &UIManager::CloseResultScreen);
