#pragma once
#include <array>
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Image;
class InputField;
class Text;
}  // namespace dw

// The about pop-up of the map: who the player is on the backend, the
// version, and the account deletion through its screens (progress with a
// 10-second countdown, agreement, typed code, warning, deleted), with the
// local wipe once the backend has deleted the account.
class AboutUs : public dw::Component {
 public:
  // The pop-up's component, set each time it becomes active; empty while none is.
  static inline dw::Ref<AboutUs> Instance;
  static void ResetStatics() { Instance.reset(); }

  // The screens, as OpenPopup numbers them.
  enum Screen : int { ABOUT = 0, PROGRESS = 1, AGREEMENT = 2, CODE = 3, WARNING = 4, DELETED = 5 };
  static constexpr int kScreens = 6;
  static constexpr float kWaitSeconds = 10;

  int deletecode = 0;
  // Configured fields.
  dw::Ref<dw::Text> PlayerIdText, SecretKeyText, about_version_txt;
  dw::Ref<dw::Text> PalceHolderText, VerificationCodeText;
  dw::Ref<dw::InputField> deleteAccCode;
  dw::Ref<dw::Text> confirmTimer;
  dw::Ref<dw::Image> confirmTimerImage;
  dw::MaterialRef OriginalMaterial, GrayMaterial;
  dw::Ref<dw::GameObject> confirmAgreementTick, CloseButtonObject;
  dw::Ref<dw::GameObject> AboutUsPanel, AccountProgressPanel, AgreementPanel, DeleteAccPanel, WarningPanel,
      AccountDeletedPanel;
  dw::Ref<dw::GameObject> agreementContainer;
  dw::Ref<dw::Text> current_location_txt, current_lvl_txt, current_gems_txt, current_coins_txt;

  // Which screens count as open.
  bool IsAboutUsPanelActive = false, IsAccountProgressPanelActive = false, IsAgreementPanelActive = false,
       IsDeleteAccPanelActive = false, IsWarningPanelActive = false, IsAccountDeletedPanelActive = false;
  // Seconds left before the progress screen's confirm works.
  float WaitTime = kWaitSeconds;
  bool StartWaitTime = false;
  bool agreeTickOn = false;
  // A delete request is on its way.
  bool ConfirmDeletePressed = false;

  void OnEnable() override;
  void Update() override;

  // Controls.
  void DeleteAccount();
  void RateUsPressed();
  void ConfirmDeleteAccount();
  void CancelDeleteAccount();
  void ConfirmAgreementTick();
  void ConfirmAgreement();
  void CancelAgreement();
  void ConfirmDeleteAccountByCode();
  void CancelDeleteAccountCodePopup();
  void ConfirmWarning();
  void CancelWarning();
  void CloseAccountDeletedScreen();
  void OnExit();
  void CloseButtonPressed() { OnBackPressed(true); }

  // The back key while the pop-up is open.
  void OnBackPressed(bool PlaySound);
  // The local wipe once the backend has deleted the account, also run at
  // start-up for an account the server no longer knows.
  virtual void OnDeleteSucessFull();
  // The delete request met a network error, a time-out or a refusal: the
  // warning can be confirmed again or left.
  virtual void OnDeleteFailed();
  // Tells the open pop-up, when there is one.
  static void DeleteRequestFailed();
  void OpenPopup(int index);

  bool IsOpen(int screen) const;

 private:
  dw::GameObject* PanelOf(int screen) const;
  bool& FlagOf(int screen);
  dw::Routine OpenScreen(int screen);
  dw::Routine CloseScreen(int screen);
  dw::Routine Countdown();
  // Shrunk, hidden and no longer open, at once.
  void HideAtOnce(int screen);
  void ResetProgress();
  void ShowClose();
  void Toast(const std::string& text);
  void ClickSound();
  void FillAbout();
  void FillProgress();
  void FillCode();

  bool originalTaken_ = false;
  dw::RoutineHandle countdown_{};
};
