// The end of a level: the banner, the result, the offers after it and the
// way out of the result.
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "level/Chef.hpp"
#include "level_ui/HudMenu.hpp"
#include "level_ui/LevelCompleteScreen.hpp"
#include "level_ui/PaperEffect.hpp"
#include "level_ui/UIManager.hpp"
#include "level_ui/UIManagerParts.hpp"
#include "online/LoadAssetBundle.hpp"
#include "telemetry/AdMobSdkManager.hpp"

using namespace ui_parts;

void UIManager::OnGameOver(bool isWin) {
  SoundManager::Instance()->StopAllMachineSounds();
  Constant::CurrentState(Constant::RESULT_SCREEN);
  Run(SLOT_END_OF_LEVEL, EndOfLevel(isWin));
}

dw::Routine UIManager::EndOfLevel(bool isWin) {
  // 1. The chef cheers or sulks.
  Chef* chef = Chef::Instance();
  if (isWin)
    chef->SetWinAnim();
  else
    chef->SetLooseAnim();
  co_await dw::Seconds((isWin ? happy : sad).Length());

  // 2 and 3. The banner, and the marks of the broken rules.
  LevelDesigner* levels = LevelDesigner::Instance();
  HideAllPanels();
  dw::GameObject* banner = PanelAt(LEVEL_COMPLETE);
  SetShown(banner, true);
  if (levels->IsDontBurn() && Constant::DishBurned) {
    LevelCompleteScreen::Instance()->SetDontBurnAnim();
    co_await dw::Seconds(2.4f);
  }
  if (levels->IsDontWaste() && Constant::DishWasted) {
    LevelCompleteScreen::Instance()->SetDontWasteAnim();
    co_await dw::Seconds(2.4f);
  }

  // 4. The banner grows in.
  Dim(true);
  if (isWin && PaperEffectObject) PaperEffectObject->PlayEffect();
  ScaleTo(*this, Child(PanelAt(LEVEL_COMPLETE), 0), 1, 0.2f);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.2f);

  // 5 and 6.
  PlaySound(isWin ? SoundId::WIN_SOUND : SoundId::LOOSE_SOUND);
  co_await dw::Seconds(isWin ? 1.3f : 2.0f);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.1f);

  // 7. One advertisement request per level end, whatever the outcome.
  AdMobSdkManager::Instance()->ShowInterstitialAd("ResultScreen");
  SetShown(PanelAt(LEVEL_COMPLETE), false);
  Dim(false);
  Dim(true);
  HudMenu::Instance()->HideDetails();
  co_await dw::Seconds(0.1f);

  // 8. The result; it computes, pays and saves when it is shown.
  dw::GameObject* result = PanelAt(RESULT);
  SetShown(result, true);
  ScaleTo(*this, Child(result, 0), 1.1f, 0.2f);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.2f);
}

// ------------------------------------------------------------------ rate us

void UIManager::CheckRateUs(float waitTime) { Run(SLOT_RATE_US, CheckingRateUs(waitTime)); }

dw::Routine UIManager::CheckingRateUs(float waitTime) {
  co_await dw::Seconds(waitTime);
  // Only over the result still shown: once the player has left it (or opened
  // another screen) the question would come at the wrong moment.
  dw::GameObject* result = PanelAt(RESULT);
  if (Constant::CurrentState() != Constant::RESULT_SCREEN || !result || !result->activeInHierarchy()) co_return;
  if (Missing(PanelAt(RATE_US), "rate-us panel") || !GameData::Instance()->isRateUsAvailable()) co_return;
  Constant::CurrentState(Constant::RATE_US_SCREEN);
  dw::GameObject* panel = PanelAt(RATE_US);
  SetShown(panel, true);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  SetShown(Child(panel, 0), true);
  ScaleTo(*this, Child(panel, 1), 1, 0.2f);
  co_await dw::Seconds(0.2f);
}

void UIManager::CloseRateUs() {
  Stop(SLOT_RATE_US);
  Constant::CurrentState(Constant::RESULT_SCREEN);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  dw::GameObject* panel = PanelAt(RATE_US);
  SetShown(Child(panel, 0), false);
  SetShown(panel, false);
}

void UIManager::GotoRateUsScreen() {
  CloseRateUs();
  VexelConstant::RateUsPressed();
}

// ------------------------------------------------------------------ winner set

void UIManager::CheckWinnerSet(float waitTime) { Run(SLOT_WINNER_SET, CheckingWinnerSet(waitTime)); }

dw::Routine UIManager::CheckingWinnerSet(float waitTime) {
  co_await dw::Seconds(waitTime);
  LevelDesigner* levels = LevelDesigner::Instance();
  if (VexelConstant::IsWinnerSetPurchased(levels->AreaIndex(), levels->LevelIndex(), levels->SubLevelIndex()))
    co_return;
  if (WinnerSetPopOpen || Missing(WinnerSet.get(), "winner-set offer")) co_return;
  WinnerSetPopOpen = true;
  SetShown(WinnerSet.get(), true);
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  SetShown(Child(WinnerSet.get(), 0), true);
  ScaleTo(*this, Child(WinnerSet.get(), 1), 1, 0.2f);
  co_await dw::Seconds(0.2f);
}

// ------------------------------------------------------------------ leaving the result

void UIManager::OnResultClosePressed() { CloseResultScreen(); }

void UIManager::CloseResultScreen() { Run(SLOT_RESULT, ClosingResult()); }

dw::Routine UIManager::ClosingResult() {
  PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  Dim(false);
  SetShown(PanelAt(RESULT), false);
  Constant::CurrentState(Constant::MAP_SCREEN);
  ShowMapCurtain();
  co_await dw::Seconds(GameData::OpeningTime);
  GameData* game = GameData::Instance();
  // In the early game a retry goes through the map, which opens the level's start screen.
  const bool earlyGame = game->GetUnlockedAreaCardCount() == 1 && game->GetUnlockedLevel(0) == 2;
  if (Constant::OnResultRetryPressed && !earlyGame) {
    LoadAssetBundle::Instance()->LoadGamePLay(LevelDesigner::Instance()->AreaIndex());
  } else {
    Constant::FromIngame = true;
    engine().LoadScene(LevelDesigner::MAP_SCENE_INDEX);
  }
}
