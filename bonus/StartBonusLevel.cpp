#include "bonus/StartBonusLevel.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

void StartBonusLevel::Start() {
  if (!Instance) Instance = this;
}

void StartBonusLevel::OnEnable() { ShowFace(); }

void StartBonusLevel::ShowFace() {
  const bool free = VexelConstant::FREE_BONUS_LEVEL_AVAILABLE;
  if (Normal) Normal->SetActive(free);
  if (Premium) Premium->SetActive(!free);
  if (free) return;
  // The store writes the pack's price here; prices are drawn in the English font.
  if (IAPText) IAPText->font(dw::Font(StringConstant::getEnglishFont()));
  if (!pulsing_) StartCoroutine(Pulse());
}

dw::Routine StartBonusLevel::Pulse() {
  pulsing_ = true;
  while (IAPButton && IAPButton->activeInHierarchy()) {
    dw::Tweens::Get().Scale(IAPButton->transform(), dw::Vector3{1.05f, 1.05f, 1}, 0.5f);
    co_await dw::Seconds(0.5f);
    co_await dw::Seconds(0.5f);
    if (!IAPButton) break;
    dw::Tweens::Get().Scale(IAPButton->transform(), dw::Vector3{1, 1, 1}, 0.5f);
    co_await dw::Seconds(0.5f);
    co_await dw::Seconds(0.5f);
  }
  pulsing_ = false;
}

bool StartBonusLevel::Allowed() {
  return !MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_DECOR_ROOM);
}

void StartBonusLevel::close() {
  if (!Allowed()) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (GameManager* map = GameManager::Instance.get()) map->CloseBonusPanel();
}

void StartBonusLevel::OnPlayFree() {
  if (!Allowed()) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (!VexelConstant::FREE_BONUS_LEVEL_AVAILABLE) return;
  // Used up before the scene loads: leaving the run early does not give it back.
  VexelConstant::FREE_BONUS_LEVEL_AVAILABLE = false;
  dw::PlayerPrefs::SetString("FREE_BONUS_LEVEL_AVAILABLE", "False");
  dw::PlayerPrefs::Save();
  Singleton<TimerRewardsEngine>::Instance()->rewardClaimed(FREE_BONUS_COUNTDOWN);
  MapScreen::Instance()->LoadBonusGamePlay(false);
}

void StartBonusLevel::OnIAP() {
  if (!Allowed()) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // The pack is confirmed through the store, whose grant calls OnIAPSucess.
  dw::Log::Warning("The premium bonus run is sold through the store, which this build does not offer yet");
}

void StartBonusLevel::OnIAPSucess() { MapScreen::Instance()->LoadBonusGamePlay(true); }

DISHWOLD_COMPONENT(StartBonusLevel)
    .field("Normal", &StartBonusLevel::Normal)
    .field("Premium", &StartBonusLevel::Premium)
    .field("IAPButton", &StartBonusLevel::IAPButton)
    .field("IAPText", &StartBonusLevel::IAPText)
    .method("close", &StartBonusLevel::close)
    .method("OnPlayFree", &StartBonusLevel::OnPlayFree)
    .method("OnIAP", &StartBonusLevel::OnIAP);
