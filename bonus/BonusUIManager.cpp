/*
 * Shows and hides the bonus scene's panels and moves Constant::CurrentState with them, from the
 * start popup through play to the leave popup or the result, and finally the map. Public calls
 * check the flags and then start a coroutine that does the timed part. The flags for an open start
 * popup, an open closing prompt, a premium restart and a trip to the map decide which presses are
 * accepted. OnGameStart has to run before each new run, since it releases the last three.
 */
#include "bonus/BonusUIManager.hpp"

#include "bonus/BonusCustomerManager.hpp"
#include "bonus/BonusGameLoader.hpp"
#include "bonus/BonusLevelDeseigner.hpp"
#include "bonus/BonusResultScreen.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "help/BonusHelpGenerator.hpp"
#include "level_ui/PaperEffect.hpp"
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"

// An index outside the list gives null, like an unset entry, so callers test the result once. The
// negative check comes before the cast, which would turn -1 into a huge index.
dw::GameObject* BonusUIManager::Panel(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= AllPanel.size()) return nullptr;
  return AllPanel[static_cast<size_t>(index)].get();
}

// The panels share a layout that the callers count on: child 0 is the backdrop and child 1 the box
// that grows or shrinks. A null panel passes through as null, so lookups can be chained.
dw::GameObject* BonusUIManager::Child(dw::GameObject* panel, int index) {
  if (!panel) return nullptr;
  dw::Transform* child = panel->transform().GetChild(index);
  return child ? &child->gameObject() : nullptr;
}

void BonusUIManager::OnGameStart() {
  HideAllPanels();
  ResultConfirmationOpened = false;
  // Ends the block that OnIAPSucess put on the result's buttons.
  PremiumRestarting = false;
  leavingToMap_ = false;
}

void BonusUIManager::openStartScreen() { StartCoroutine(OpenStart()); }

dw::Routine BonusUIManager::OpenStart() {
  // Set first, so the back button closes this popup from its first moment, whatever the current
  // state is.
  startscreenOpened = true;
  closing_ = false;
  dw::GameObject* panel = Panel(START_PANEL);
  if (panel) panel->SetActive(true);
  if (dw::GameObject* back = Child(panel, 0)) back->SetActive(true);
  if (dw::GameObject* box = Child(panel, 1)) {
    box->transform().localScale({0, 0, 1});
    dw::Tweens::Get().Scale(box->transform(), 1.0f, 0.2f);
  }
  SoundManager::Instance()->PlaySound(SoundId::StartPopup_SOUND);
  co_await dw::Seconds(0.3f);
}

void BonusUIManager::closeStartScreen(bool playSound) {
  // One close per opening: a second press while it shrinks does nothing.
  if (!startscreenOpened || closing_) return;
  // Set here, ahead of the coroutine, so a second press is refused at once.
  closing_ = true;
  if (playSound) SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  StartCoroutine(CloseStart());
}

// The run begins only after the 0.2 second shrink: customers start to spawn, then the started flag
// and the GAMEPLAY state are set. Until then HomeButtonPressed is refused unless the state is
// already GAMEPLAY.
dw::Routine BonusUIManager::CloseStart() {
  dw::GameObject* panel = Panel(START_PANEL);
  if (dw::GameObject* back = Child(panel, 0)) back->SetActive(false);
  if (dw::GameObject* box = Child(panel, 1)) dw::Tweens::Get().Scale(box->transform(), 0.0f, 0.2f);
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.2f);
  // Fetched again after the wait, since the raw pointer taken before it may no longer be valid.
  if (dw::GameObject* p = Panel(START_PANEL)) p->SetActive(false);
  startscreenOpened = false;
  closing_ = false;
  if (BonusCustomerManager* customers = BonusCustomerManager::Instance()) customers->StartSpwaning(true);
  BonusGameLoader::BonusGameplayStarted = true;
  Constant::CurrentState(Constant::GAMEPLAY);
}

void BonusUIManager::HideAllPanels() {
  for (const auto& panel : AllPanel)
    if (panel) panel->SetActive(false);
}

// Shows a panel with its backdrop and grows its box in.
void BonusUIManager::ShowPanel(int index) {
  dw::GameObject* panel = Panel(index);
  if (!panel) {
    dw::Log::Error("The bonus scene has no panel " + std::to_string(index));
    return;
  }
  panel->SetActive(true);
  if (dw::GameObject* back = Child(panel, 0)) back->SetActive(true);
  if (dw::GameObject* box = Child(panel, 1)) {
    box->transform().localScale({0, 0, 1});
    dw::Tweens::Get().Scale(box->transform(), 1.0f, 0.2f);
  }
}

bool BonusUIManager::ResultShowing() const {
  const dw::GameObject* panel = Panel(RESULT_PANEL);
  return panel && panel->activeSelf();
}

// The argument is ignored: what was earned alone decides how the result is celebrated. The state
// changes before the panel opens because the result's buttons work only in RESULT_SCREEN.
void BonusUIManager::OnGameOver(bool) {
  SoundManager::Instance()->StopAllMachineSounds();
  BonusGameLoader::BonusGameplayOver = true;
  Constant::CurrentState(Constant::RESULT_SCREEN);
  const bool coinTarget = BonusLevelDeseigner::Instance()->LevelTargetType() == LEVEL_TARGET_TYPE::COIN;
  StartCoroutine(OpenResult((coinTarget ? Constant::CurrentLevelTarget : Constant::CurrentLevelCoins) != 0));
}

dw::Routine BonusUIManager::OpenResult(bool earned) {
  HideAllPanels();
  ShowPanel(RESULT_PANEL);
  if (HudCanvasBlackLayer) HudCanvasBlackLayer->SetActive(true);
  if (earned && PaperEffectObject) PaperEffectObject->PlayEffect();
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.2f);
  SoundManager::Instance()->PlaySound(SoundId::WIN_SOUND);
}

void BonusUIManager::HomeButtonPressed() {
  if (BonusHelpGenerator::Instance()->IsInValidPress(BONUS_HELP_POSTION_ID::HELP_POS_NONE)) return;
  // Opens the leave popup from running play only, so a second press while it is open does nothing.
  if (Constant::CurrentState() != Constant::GAMEPLAY) return;
  dw::Time::timeScale(1);
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Constant::CurrentState(Constant::LEAVE_LEVEL_POPUP_SCREEN);
  // Opening and closing share this handle, so starting one cancels what is left of the other.
  StopCoroutine(leaveRoutine_);
  leaveRoutine_ = StartCoroutine(OpenLeave());
}

dw::Routine BonusUIManager::OpenLeave() {
  HideAllPanels();
  ShowPanel(LEAVE_PANEL);
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.3f);
  // The clock stops after 0.3 seconds, once the box has had its 0.2 seconds to grow.
  dw::Time::timeScale(0);
}

// When the player stays, neither the clock nor the state is restored here; the caller does both,
// as OnBackPressed shows.
void BonusUIManager::OncloseLeaveLevelScreen(bool gotoMapScene) {
  // A close within the opening's wait must not let it freeze the run afterwards.
  StopCoroutine(leaveRoutine_);
  leaveRoutine_ = StartCoroutine(CloseLeave(gotoMapScene));
}

dw::Routine BonusUIManager::CloseLeave(bool gotoMapScene) {
  if (dw::GameObject* panel = Panel(LEAVE_PANEL)) {
    panel->SetActive(false);
    if (dw::GameObject* back = Child(panel, 0)) back->SetActive(false);
  }
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  if (!gotoMapScene) co_return;
  co_await dw::Seconds(0.1f);
  GotoMapScene();
}

void BonusUIManager::GotoMapScene() {
  // One trip at a time: the flag stays set until the next OnGameStart.
  if (leavingToMap_) return;
  Constant::OnHomePressed = true;
  StartCoroutine(MapTrip());
}

// Starts the loader's map display, waits OpeningTime and only then loads the scene. The two flags
// are set just before the load so that they are in place when the map scene starts.
dw::Routine BonusUIManager::MapTrip() {
  leavingToMap_ = true;
  Constant::CurrentState(Constant::MAP_SCREEN);
  SoundManager::Instance()->StopAllMachineSounds();
  if (BonusGameLoader* loader = BonusGameLoader::instance.get()) loader->ShowMap();
  co_await dw::Seconds(GameData::OpeningTime);
  Constant::FromIngame = true;
  VexelConstant::IsBonusLevel = false;
  engine().LoadScene(LevelDesigner::MAP_SCENE_INDEX);
}

// The meaning of close depends on the visible face. On the premium face it asks for confirmation;
// on the payout face it counts as collect, so closing doesn't forfeit the earnings. Without a
// result screen it leaves for the map.
void BonusUIManager::OnResultClosePressed() {
  if (ResultConfirmationOpened || PremiumRestarting) return;
  BonusResultScreen* result = BonusResultScreen::Instance.get();
  if (result && result->IspremiumOpened()) {
    StartCoroutine(OpenConfirmation());
    return;
  }
  if (result)
    result->OnCollectPressed();
  else
    OnLeaveBonusGamePlayPressed();
}

dw::Routine BonusUIManager::OpenConfirmation() {
  HideAllPanels();
  // The state stays RESULT_SCREEN, so this flag is what tells OnBackPressed that the prompt is
  // open.
  ResultConfirmationOpened = true;
  if (HudCanvasBlackLayer) HudCanvasBlackLayer->SetActive(false);
  ShowPanel(RESULT_CLOSE_PANEL);
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.3f);
}

void BonusUIManager::closeResultConfirmationScreen() {
  dw::GameObject* panel = Panel(RESULT_CLOSE_PANEL);
  if (dw::GameObject* back = Child(panel, 0)) back->SetActive(false);
  if (dw::GameObject* box = Child(panel, 1)) dw::Tweens::Get().Scale(box->transform(), 0.0f, 0.2f);
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  if (panel) panel->SetActive(false);
  // From here the prompt's own buttons are refused.
  ResultConfirmationOpened = false;
}

void BonusUIManager::OnLeaveBonusGamePlayPressed() {
  // A bought premium run can't be abandoned while it restarts.
  if (leavingToMap_ || PremiumRestarting) return;
  StartCoroutine(CloseResultToMap());
}

// The run was paid by the result's collect; this trip sets no home flag.
dw::Routine BonusUIManager::CloseResultToMap() {
  leavingToMap_ = true;
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  if (HudCanvasBlackLayer) HudCanvasBlackLayer->SetActive(false);
  if (dw::GameObject* panel = Panel(RESULT_PANEL)) panel->SetActive(false);
  Constant::CurrentState(Constant::MAP_SCREEN);
  if (BonusGameLoader* loader = BonusGameLoader::instance.get()) loader->ShowMap();
  co_await dw::Seconds(GameData::OpeningTime);
  Constant::FromIngame = true;
  VexelConstant::IsBonusLevel = false;
  engine().LoadScene(LevelDesigner::MAP_SCENE_INDEX);
}

// The start popup takes the press first, even while it is shrinking, when the press has no effect.
// After that the current state chooses: play opens the leave popup, the leave popup returns to
// play, and the result closes in steps.
void BonusUIManager::OnBackPressed() {
  if (startscreenOpened) {
    closeStartScreen(false);
    return;
  }
  if (PremiumRestarting) return;
  switch (Constant::CurrentState()) {
    case Constant::GAMEPLAY: HomeButtonPressed(); break;
    case Constant::LEAVE_LEVEL_POPUP_SCREEN:
      // Undoes the freeze left by OpenLeave before the closing routine starts.
      dw::Time::timeScale(1);
      OncloseLeaveLevelScreen(false);
      Constant::CurrentState(Constant::GAMEPLAY);
      break;
    case Constant::RESULT_SCREEN:
      // On the premium face the first press opens the prompt and a second one leaves for the map.
      if (ResultConfirmationOpened)
        OnLeaveBonusGamePlayPressed();
      else
        OnResultClosePressed();
      break;
    default: break;
  }
}

void BonusUIManager::CheckGameFocus() {}

DISHWOLD_COMPONENT(BonusUIManager)
    .field("AllPanel", &BonusUIManager::AllPanel)
    .field("HudCanvasBlackLayer", &BonusUIManager::HudCanvasBlackLayer)
    .field("PaperEffectObject", &BonusUIManager::PaperEffectObject)
    .method("HomeButtonPressed", &BonusUIManager::HomeButtonPressed)
    .method("OnLeaveBonusGamePlayPressed", &BonusUIManager::OnLeaveBonusGamePlayPressed)
    .method("OnStartScreenClose", &BonusUIManager::OnStartScreenClose);
