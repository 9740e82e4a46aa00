/*
 * Shows and hides a popup by switching its own object on and off, and sends the install button to
 * a store link. Start leaves the object inactive, so OpenGameOverPopUp activates it before it
 * starts the coroutine. The screen state goes along: GAME_OVER_SCREEN once it opens, RESULT_SCREEN
 * when it closes.
 */
#include "level_ui/GameOver.hpp"

#include <exception>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/tween/Tweens.hpp"
#include "level_ui/UIManager.hpp"

namespace {
void Play(SoundId id) { SoundManager::Instance()->PlaySound(id); }
void Dim(bool on) {
  if (dw::GameObject* dim = UIManager::Instance()->HudCanvasBlackLayer.get()) dim->SetActive(on);
}
// True when the page opened; a refusal or an error is logged.
bool OpenLink(dw::PlatformModule& platform, const std::string& key) {
  // The key, not the address itself, goes into the log lines below.
  const std::string url = platform.settings().GetString(key);
  try {
    if (platform.device().OpenUrl(url)) return true;
    dw::Log::Warning("The store could not open " + key);
  } catch (const std::exception& e) {
    dw::Log::Warning("The store could not open " + key + ": " + e.what());
  }
  return false;
}
}  // namespace

void GameOver::Start() {
  instance = this;
  gameObject().SetActive(false);
}

void GameOver::OpenGameOverPopUp(float waitTime) {
  gameObject().SetActive(true);
  StartCoroutine(Open(waitTime));
}

dw::Routine GameOver::Open(float waitTime) {
  // The object is active from the call on, but the state change, the dimming and the sound wait
  // for this delay.
  co_await dw::Seconds(waitTime);
  Constant::CurrentState(Constant::GAME_OVER_SCREEN);
  Dim(true);
  // Only the first child grows; a popup without children still opens, with no tween.
  if (transform().childCount() > 0)
    dw::Tweens::Get().Scale(*transform().GetChild(0), 1.0f, 0.2f).SetLink(*this);
  Play(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.2f);
}

void GameOver::OnClosePressed() {
  Play(SoundId::BUTTON_PRESS_SOUND);
  Constant::CurrentState(Constant::RESULT_SCREEN);
  Play(SoundId::POPUP_OPEN_CLOSE_SOUND);
  Dim(false);
  gameObject().SetActive(false);
}

void GameOver::OnInstallPressed() {
  Play(SoundId::BUTTON_PRESS_SOUND);
  dw::PlatformModule& platform = engine().Module<dw::PlatformModule>();
  // OpenLink turns both a refusal and an exception into false, so the web link is tried in either
  // case and skipped once the app link opened.
  if (!OpenLink(platform, "crosspromo.tillbrookAppLink")) OpenLink(platform, "crosspromo.tillbrookWebLink");
}

DISHWOLD_COMPONENT(GameOver)
    .method("OpenGameOverPopUp", &GameOver::OpenGameOverPopUp)
    .method("OnClosePressed", &GameOver::OnClosePressed)
    .method("OnInstallPressed", &GameOver::OnInstallPressed);
