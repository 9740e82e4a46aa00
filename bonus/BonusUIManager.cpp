#include "bonus/BonusUIManager.hpp"

#include "bonus/BonusCustomerManager.hpp"
#include "bonus/BonusGameLoader.hpp"
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"

dw::GameObject* BonusUIManager::Panel(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= AllPanel.size()) return nullptr;
  return AllPanel[static_cast<size_t>(index)].get();
}

dw::GameObject* BonusUIManager::Child(dw::GameObject* panel, int index) {
  if (!panel) return nullptr;
  dw::Transform* child = panel->transform().GetChild(index);
  return child ? &child->gameObject() : nullptr;
}

void BonusUIManager::OnGameStart() {
  for (const auto& panel : AllPanel)
    if (panel) panel->SetActive(false);
}

void BonusUIManager::openStartScreen() { StartCoroutine(OpenStart()); }

dw::Routine BonusUIManager::OpenStart() {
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
  closing_ = true;
  if (playSound) SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  StartCoroutine(CloseStart());
}

dw::Routine BonusUIManager::CloseStart() {
  dw::GameObject* panel = Panel(START_PANEL);
  if (dw::GameObject* back = Child(panel, 0)) back->SetActive(false);
  if (dw::GameObject* box = Child(panel, 1)) dw::Tweens::Get().Scale(box->transform(), 0.0f, 0.2f);
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.2f);
  if (dw::GameObject* p = Panel(START_PANEL)) p->SetActive(false);
  startscreenOpened = false;
  closing_ = false;
  if (BonusCustomerManager* customers = BonusCustomerManager::Instance()) customers->StartSpwaning(true);
  BonusGameLoader::BonusGameplayStarted = true;
  Constant::CurrentState(Constant::GAMEPLAY);
}

void BonusUIManager::OnGameOver(bool isWin) {
  BonusGameLoader::BonusGameplayOver = true;
  Constant::CurrentState(Constant::RESULT_SCREEN);
  dw::Log::Info(std::string("Bonus run over") + (isWin ? " (won)" : ""));
}

void BonusUIManager::OnBackPressed() {
  if (startscreenOpened) closeStartScreen(false);
}

void BonusUIManager::CheckGameFocus() {}

DISHWOLD_COMPONENT(BonusUIManager)
    .field("AllPanel", &BonusUIManager::AllPanel)
    .field("HudCanvasBlackLayer", &BonusUIManager::HudCanvasBlackLayer)
    .method("OnStartScreenClose", &BonusUIManager::OnStartScreenClose);
