/*
 * Runs the about popup and the chain of screens that leads to deleting the account: progress,
 * agreement, code, warning, deleted. OpenScreen fills a panel, grows it and raises its flag;
 * CloseScreen shrinks it, lowers the flag and also closes the earlier screens of the chain still
 * open beneath it. Those flags tell the back button which screen is on top. ConfirmDeletePressed
 * marks a request that has been sent: cancel, back and a second confirm are then refused. The
 * answer arrives in OnDeleteSucessFull, which wipes the local data, or in OnDeleteFailed, which
 * allows another try.
 */
#include "online/AboutUs.hpp"

#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <sstream>
#include <system_error>

#include "core/SoundManager.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "map/GameManager.hpp"
#include "map/PanelParts.hpp"
#include "map/Toaster.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/HttpRequestHandler.hpp"
#include "online/LoadAssetBundle.hpp"
#include "online/LocalDataBackup.hpp"
#include "online/PlayerProfile.hpp"
#include "telemetry/AnalyticsData.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace fs = std::filesystem;

namespace {
using panel_parts::PopupSound;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.1f;
constexpr int kCodeMin = 100000;
constexpr int kCodeEnd = 999999;  // never drawn
constexpr const char* kPleaseWait = "Please Wait...";
constexpr const char* kConfirm = "Confirm";
constexpr const char* kPictureFile = "Images";
constexpr const char* kTokenKey = "FB_AccessToken";

void SetText(const dw::Ref<dw::Text>& label, const std::string& value) {
  if (label) label->text(value);
}

// Whole numbers without a decimal part; others as they are.
std::string Plain(double value) {
  // The size limit keeps the cast within long long, and the finite test keeps out infinity and
  // NaN. 12.0 gives "12" and 2.5 gives "2.5".
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  std::ostringstream out;
  out << value;
  return out.str();
}

// One step of the wipe: a failure is logged and the next step still runs.
void Step(const char* what, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception ") + what + ": " + e.what());
  }
}

// A path that does not exist is no error here. A real failure is thrown with the file name alone,
// for Step to log.
void RemoveAll(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) throw std::runtime_error(path.filename().string() + " not removed: " + error.message());
}
}  // namespace

// Null for an unknown screen or a panel that is not configured; callers check before use.
dw::GameObject* AboutUs::PanelOf(int screen) const {
  switch (screen) {
    case ABOUT: return AboutUsPanel.get();
    case PROGRESS: return AccountProgressPanel.get();
    case AGREEMENT: return AgreementPanel.get();
    case CODE: return DeleteAccPanel.get();
    case WARNING: return WarningPanel.get();
    case DELETED: return AccountDeletedPanel.get();
    default: return nullptr;
  }
}

// A reference must always be returned, so ABOUT and any unknown value share the default. Pass only
// real screens when writing through it.
bool& AboutUs::FlagOf(int screen) {
  switch (screen) {
    case PROGRESS: return IsAccountProgressPanelActive;
    case AGREEMENT: return IsAgreementPanelActive;
    case CODE: return IsDeleteAccPanelActive;
    case WARNING: return IsWarningPanelActive;
    case DELETED: return IsAccountDeletedPanelActive;
    default: return IsAboutUsPanelActive;
  }
}

// The cast only allows FlagOf to be reused; nothing is written.
bool AboutUs::IsOpen(int screen) const { return const_cast<AboutUs*>(this)->FlagOf(screen); }

void AboutUs::OnEnable() {
  Instance = this;
  // Hiding the pop-up stopped any countdown: the button starts plain.
  SetText(confirmTimer, kConfirm);
  OpenPopup(ABOUT);
}

// StartWaitTime is a one-time request, raised by OpenScreen once the progress panel has grown. It
// is taken back here before the countdown starts, so one request starts one countdown.
void AboutUs::Update() {
  if (!StartWaitTime) return;
  StartWaitTime = false;
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown());
}

void AboutUs::OpenPopup(int index) {
  if (index < ABOUT || index > DELETED) return;
  StartCoroutine(OpenScreen(index));
}

void AboutUs::ClickSound() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

void AboutUs::Toast(const std::string& text) { Toaster::Instance()->ShowEnglishToastMessage(text); }

void AboutUs::ShowClose() {
  if (CloseButtonObject) CloseButtonObject->SetActive(true);
}

// Closes a screen without sound or animation, for those lying beneath the one being closed. The
// tween is stopped first, or it would go on changing the scale after it is set to zero.
void AboutUs::HideAtOnce(int screen) {
  if (dw::GameObject* panel = PanelOf(screen)) {
    dw::Tweens::Get().Kill(panel->transform());
    panel->transform().localScale({0, 0, 0});
    panel->SetActive(false);
  }
  FlagOf(screen) = false;
  if (screen == PROGRESS) ResetProgress();
}

// Puts the full wait back, so the confirm button is refused again until a new countdown has run. A
// countdown still running is not stopped here; it ends at its next tick, when it finds the
// screen's flag down.
void AboutUs::ResetProgress() {
  StartWaitTime = false;
  WaitTime = kWaitSeconds;
}

void AboutUs::FillAbout() {
  PlayerProfile* profile = PlayerProfile::getInstance();
  SetText(PlayerIdText, "User Id: " + profile->userid);
  SetText(SecretKeyText, "Secret Key : " + profile->secretKeyForDataDeletion);
  SetText(about_version_txt,
          "Version:- " + engine().Module<dw::PlatformModule>().settings().GetString("app.version"));
}

void AboutUs::FillProgress() {
  // One countdown at a time, so a quick close and reopen never shortens the wait.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = {};
  if (confirmTimerImage) {
    // Taken once only: on a later opening the image may still wear the gray material, which would
    // then be kept as the original.
    if (!originalTaken_) {
      OriginalMaterial = confirmTimerImage->material();
      originalTaken_ = true;
    }
    confirmTimerImage->material(GrayMaterial);
  }
  // Set while the panel is being filled, so ConfirmDeleteAccount refuses presses even before the
  // countdown starts.
  WaitTime = kWaitSeconds;
  if (CloseButtonObject) CloseButtonObject->SetActive(false);
  GameData* game = GameData::Instance();
  // This is a count, while areas are indexed from 0: with 3 areas open the text is "Location 3"
  // and the level is read from area index 2.
  const int areas = game->GetUnlockedAreaCardCount();
  SetText(current_location_txt, "Location " + std::to_string(areas));
  SetText(current_lvl_txt,
          "Level " + std::to_string(CustomAnalytics::getActualLevelIndex(areas, game->GetAreaUnlockedLevel(areas - 1))));
  SetText(current_gems_txt, Plain(game->GEM()));
  SetText(current_coins_txt, Plain(game->COIN()));
}

void AboutUs::FillCode() {
  // HideAtOnce lowers the agreement's flag, so the flag can only be raised again after this call.
  HideAtOnce(AGREEMENT);
  IsAgreementPanelActive = true;  // it counts as open until the code screen closes
  SetText(PalceHolderText, "Please input the verification code.");
  // A new code at each opening, from 100000 to 999998, so it has six digits every time.
  deletecode = dw::Random::Range(kCodeMin, kCodeEnd);
  SetText(VerificationCodeText, "Delete your account by inputting code \"" + std::to_string(deletecode) + "\"");
}

// Fills the screen before its panel becomes visible. The flag goes up before the growing ends, so
// the back button can already close a screen that is still opening.
dw::Routine AboutUs::OpenScreen(int screen) {
  dw::GameObject* panel = PanelOf(screen);
  switch (screen) {
    case ABOUT: FillAbout(); break;
    case PROGRESS: FillProgress(); break;
    case AGREEMENT:
      // Consent is asked for anew at each opening, and the text returns to its starting position.
      agreeTickOn = false;
      if (confirmAgreementTick) confirmAgreementTick->SetActive(false);
      if (agreementContainer) {
        if (auto* rect = agreementContainer->GetComponent<dw::RectTransform>()) rect->anchoredPosition({0, 0});
        else agreementContainer->transform().localPosition({0, 0, 0});
      }
      break;
    case CODE: FillCode(); break;
    // Makes the confirm button of the warning usable for a new request.
    case WARNING: ConfirmDeletePressed = false; break;
    case DELETED:
      if (CloseButtonObject) CloseButtonObject->SetActive(false);
      // The whole chain is hidden and its flags are lowered, leaving the final screen on top.
      for (int s : {PROGRESS, AGREEMENT, CODE, WARNING}) HideAtOnce(s);
      break;
    default: break;
  }
  if (panel) {
    panel->SetActive(true);
    // Stops a shrink still running from an earlier close, which would work against the growing.
    dw::Tweens::Get().Kill(panel->transform());
    panel->transform().localScale({0, 0, 0});
    dw::Tweens::Get().Scale(panel->transform(), 1.0f, kGrowSeconds);
  }
  FlagOf(screen) = true;
  PopupSound();
  co_await dw::Seconds(kGrowSeconds);
  // The flag is tested again because the screen may have been closed during the wait.
  if (screen == PROGRESS && IsAccountProgressPanelActive) StartWaitTime = true;
}

// The flag stays up until the panel has shrunk. What follows depends on the screen: ABOUT closes
// the whole popup through GameManager, while each screen of the chain takes the earlier ones with
// it and brings back the close button, so the player lands on the about screen.
dw::Routine AboutUs::CloseScreen(int screen) {
  PopupSound();
  if (dw::GameObject* panel = PanelOf(screen)) dw::Tweens::Get().Scale(panel->transform(), 0.0f, kShrinkSeconds);
  co_await dw::Seconds(kShrinkSeconds);
  if (dw::GameObject* panel = PanelOf(screen)) panel->SetActive(false);
  FlagOf(screen) = false;
  switch (screen) {
    case ABOUT:
      if (GameManager* map = GameManager::Instance.get()) map->closeAboutPoup();
      break;
    case PROGRESS:
      ResetProgress();
      ShowClose();
      break;
    case AGREEMENT:
      HideAtOnce(PROGRESS);
      ShowClose();
      break;
    case CODE:
      HideAtOnce(PROGRESS);
      HideAtOnce(AGREEMENT);
      ShowClose();
      break;
    case WARNING:
      for (int s : {PROGRESS, AGREEMENT, CODE}) HideAtOnce(s);
      ShowClose();
      break;
    default: break;
  }
}

// Counts WaitTime down by one each second and shows what is left. From 3 the label reads
// "Confirm(2s)", "Confirm(1s)" and then plain "Confirm", since ready replaces the zero at once.
dw::Routine AboutUs::Countdown() {
  auto ready = [this] {
    SetText(confirmTimer, kConfirm);
    if (confirmTimerImage) confirmTimerImage->material(OriginalMaterial);
  };
  while (WaitTime > 0) {
    co_await dw::Seconds(1);
    WaitTime -= 1;
    SetText(confirmTimer, "Confirm(" + std::to_string(static_cast<int>(WaitTime)) + "s)");
    // The screen was closed during the last second: the button gets its normal look back and the
    // count ends early.
    if (!IsAccountProgressPanelActive) {
      ready();
      co_return;
    }
  }
  ready();
}

void AboutUs::DeleteAccount() {
  ClickSound();
  OpenPopup(PROGRESS);
}

void AboutUs::RateUsPressed() {
  ClickSound();
  VexelConstant::RateUsPressed();
}

// Silent while the countdown runs: no sound and no message.
void AboutUs::ConfirmDeleteAccount() {
  if (WaitTime > 0) return;
  ClickSound();
  OpenPopup(AGREEMENT);
}

void AboutUs::CancelDeleteAccount() {
  ClickSound();
  StartCoroutine(CloseScreen(PROGRESS));
}

void AboutUs::ConfirmAgreementTick() {
  ClickSound();
  agreeTickOn = !agreeTickOn;
  if (confirmAgreementTick) confirmAgreementTick->SetActive(agreeTickOn);
}

void AboutUs::ConfirmAgreement() {
  ClickSound();
  if (agreeTickOn) OpenPopup(CODE);
  else Toast("Please accept the condition of account deletion.");
}

void AboutUs::CancelAgreement() {
  ClickSound();
  StartCoroutine(CloseScreen(AGREEMENT));
}

// The whole text must be a number equal to the code. from_chars accepts no leading space or plus
// sign, the end check refuses trailing characters such as "123456x", and a number too large for
// int comes back as an error, not an exception.
void AboutUs::ConfirmDeleteAccountByCode() {
  ClickSound();
  const std::string typed = deleteAccCode ? deleteAccCode->text() : std::string();
  int value = 0;
  const char* end = typed.data() + typed.size();
  const auto [at, error] = std::from_chars(typed.data(), end, value);
  if (typed.empty() || error != std::errc() || at != end || value != deletecode) {
    Toast("Enter Valid Code.");
    return;
  }
  OpenPopup(WARNING);
}

void AboutUs::CancelDeleteAccountCodePopup() {
  ClickSound();
  StartCoroutine(CloseScreen(CODE));
}

// The flag goes up before the request is sent, so a second press only shows the wait message. If
// queuing the request throws, the flag comes down again and the player can retry.
void AboutUs::ConfirmWarning() {
  if (ConfirmDeletePressed) {
    Toast(kPleaseWait);
    return;
  }
  ConfirmDeletePressed = true;
  ClickSound();
  try {
    HttpRequestHandler::Instance()->addHttpRequest(VEXEL_HTTP_STATE::DELETE_ACC);
  } catch (const std::exception& e) {
    ConfirmDeletePressed = false;
    dw::Log::Warning(std::string("Caught Exception ") + e.what());
  }
}

// Ignored when no deletion was confirmed here or the account is already shown as deleted, so an
// unrelated failure shows no message.
void AboutUs::OnDeleteFailed() {
  if (!ConfirmDeletePressed || IsAccountDeletedPanelActive) return;
  ConfirmDeletePressed = false;
  dw::Log::Warning("The account was not deleted: the request failed");
  Toast("Check internet connection and try again...");
}

// Static entry that finds the open popup by itself; without one the failure is dropped.
void AboutUs::DeleteRequestFailed() {
  if (AboutUs* about = Instance.get()) about->OnDeleteFailed();
}

void AboutUs::CancelWarning() {
  if (ConfirmDeletePressed) {
    Toast(kPleaseWait);
    return;
  }
  ClickSound();
  StartCoroutine(CloseScreen(WARNING));
}

// Hides the final screen directly, without CloseScreen's shrink, and closes the popup with it.
void AboutUs::CloseAccountDeletedScreen() {
  if (AccountDeletedPanel) AccountDeletedPanel->SetActive(false);
  IsAccountDeletedPanelActive = false;
  if (GameManager* map = GameManager::Instance.get()) map->closeAboutPoup();
}

void AboutUs::OnExit() {
  ClickSound();
  VexelConstant::CloseGame();
}

// Closes one screen per press, the topmost first. The order matters because earlier screens keep
// their flags: on the code screen PROGRESS, AGREEMENT, CODE and ABOUT are all up, and CODE must be
// found first. The final screen does not react to back.
void AboutUs::OnBackPressed(bool PlaySound) {
  if (ConfirmDeletePressed) {
    Toast(kPleaseWait);
    return;
  }
  if (PlaySound) ClickSound();
  if (IsAccountDeletedPanelActive) return;
  for (int screen : {WARNING, CODE, AGREEMENT, PROGRESS, ABOUT}) {
    if (FlagOf(screen)) {
      StartCoroutine(CloseScreen(screen));
      return;
    }
  }
}

// Wipes the local data in separate steps, so one that fails does not keep the others from running.
void AboutUs::OnDeleteSucessFull() {
  // The player's own deletion (not the wipe the server reports at start-up,
  // which keeps the copy it has just made) also removes the backups.
  const bool ownDeletion = ConfirmDeletePressed;
  // Turned off before the first step, so that a save in the middle of the wipe does not write the
  // old progress back.
  GameData::AllowDataSaving = false;
  dw::PlatformModule& platform = engine().Module<dw::PlatformModule>();
  const fs::path data = engine().dataDir();
  Step("log out", [] {
    if (FacebookLoginScript::IsFBLogin())
      if (FacebookLoginScript* facebook = FacebookLoginScript::instance.get()) facebook->CallFBLogout();
  });
  Step("preferences", [&] {
    dw::PlayerPrefs::DeleteAll();
    // The login token is kept in protected storage, apart from the preferences, and needs its own
    // deletion.
    platform.protectedStorage().Delete(kTokenKey);
    dw::PlayerPrefs::Save();
  });
  Step("downloaded areas", [] { LoadAssetBundle::Instance()->SetDefault(); });
  Step("analytics", [] { AnalyticsData::setDefault(); });
  Step("profile", [] { PlayerProfile::getInstance()->setDefault(); });
  Step("save", [] { GameData::Instance()->SetDefaultData(); });
  Step("daily tasks", [this] {
    // If no task object is found, this step does nothing.
    if (TaskDesigner* tasks = engine().FindObjectOfType<TaskDesigner>(true)) tasks->DeleteData();
  });
  Step("picture", [&] { RemoveAll(data / kPictureFile); });
  if (ownDeletion) {
    Step("backups", [] {
      const fs::path cloud = LocalDataBackup::Folder(LocalDataBackup::kBeforeCloudSave);
      RemoveAll(cloud);
      RemoveAll(LocalDataBackup::Folder(LocalDataBackup::kBeforeServerWipe));
      std::error_code ignored;  // the folder goes too once nothing else is in it
      fs::remove(cloud.parent_path(), ignored);
    });
  }
  // Shown even if some steps failed; those failures are only in the log.
  OpenPopup(DELETED);
}

// OriginalMaterial is not registered, since FillProgress takes it from the button's image.
DISHWOLD_COMPONENT(AboutUs)
    .field("PlayerIdText", &AboutUs::PlayerIdText)
    .field("SecretKeyText", &AboutUs::SecretKeyText)
    .field("about_version_txt", &AboutUs::about_version_txt)
    .field("PalceHolderText", &AboutUs::PalceHolderText)
    .field("VerificationCodeText", &AboutUs::VerificationCodeText)
    .field("deleteAccCode", &AboutUs::deleteAccCode)
    .field("confirmTimer", &AboutUs::confirmTimer)
    .field("confirmTimerImage", &AboutUs::confirmTimerImage)
    .field("GrayMaterial", &AboutUs::GrayMaterial)
    .field("confirmAgreementTick", &AboutUs::confirmAgreementTick)
    .field("CloseButtonObject", &AboutUs::CloseButtonObject)
    .field("AboutUsPanel", &AboutUs::AboutUsPanel)
    .field("AccountProgressPanel", &AboutUs::AccountProgressPanel)
    .field("AgreementPanel", &AboutUs::AgreementPanel)
    .field("DeleteAccPanel", &AboutUs::DeleteAccPanel)
    .field("WarningPanel", &AboutUs::WarningPanel)
    .field("AccountDeletedPanel", &AboutUs::AccountDeletedPanel)
    .field("agreementContainer", &AboutUs::agreementContainer)
    .field("current_location_txt", &AboutUs::current_location_txt)
    .field("current_lvl_txt", &AboutUs::current_lvl_txt)
    .field("current_gems_txt", &AboutUs::current_gems_txt)
    .field("current_coins_txt", &AboutUs::current_coins_txt)
    .method("DeleteAccount", &AboutUs::DeleteAccount)
    .method("RateUsPressed", &AboutUs::RateUsPressed)
    .method("ConfirmDeleteAccount", &AboutUs::ConfirmDeleteAccount)
    .method("CancelDeleteAccount", &AboutUs::CancelDeleteAccount)
    .method("ConfirmAgreementTick", &AboutUs::ConfirmAgreementTick)
    .method("ConfirmAgreement", &AboutUs::ConfirmAgreement)
    .method("CancelAgreement", &AboutUs::CancelAgreement)
    .method("ConfirmDeleteAccountByCode", &AboutUs::ConfirmDeleteAccountByCode)
    .method("CancelDeleteAccountCodePopup", &AboutUs::CancelDeleteAccountCodePopup)
    .method("ConfirmWarning", &AboutUs::ConfirmWarning)
    .method("CancelWarning", &AboutUs::CancelWarning)
    .method("CloseAccountDeletedScreen", &AboutUs::CloseAccountDeletedScreen)
    .method("OnExit", &AboutUs::OnExit)
    .method("CloseButtonPressed", &AboutUs::CloseButtonPressed);
