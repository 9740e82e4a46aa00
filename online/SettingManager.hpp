#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Image;
class Text;
}  // namespace dw

// Process-wide state of the settings panel.
struct SettingManagerState {
  bool ResetFaceBook = false;
};

// The settings panel of the map: sound and music switches, language, rate,
// about and privacy, and the Facebook block (log in or out, picture, name,
// user id line) kept in step with the login state and the language.
class SettingManager : public dw::Component {
  static inline SettingManagerState s_;

 public:
  // The login block has been refreshed with the loaded profile picture since
  // the panel was last shown.
  static inline bool& ResetFaceBook = s_.ResetFaceBook;
  static void ResetStatics() { s_ = SettingManagerState{}; }

  // Configured fields.
  std::vector<dw::Ref<dw::GameObject>> AreaDecorativeObjects;  // per area; every child has a BgDecorationManager
  dw::Ref<dw::GameObject> debugButton;
  dw::Ref<dw::GameObject> LangButton;
  dw::Ref<dw::Image> soundImage, musicImage;
  std::vector<dw::Sprite> SoundImages, MusicImages;  // 0 off, 1 on
  dw::Ref<dw::Text> TittleText, InfoText, FacebookText, LanguageText, RateusText;
  dw::Ref<dw::Image> FbImage;
  dw::Sprite FbSprite;  // the picture while not logged in
  dw::Ref<dw::Text> UserName, FbTip;

  // A log-out was started here and its follow-up is still due.
  bool logoutCalled = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // Controls.
  void CloseSettingPanel();
  void SoundButtonPressed();
  void MusicButtonPressed();
  void LanguagePressed();
  void RateUsPressed();
  void AboutUs();
  void PrivacyPolicyPressed();
  void FacebookConnect();
  void FacebookImageConnect();
  void OnDebugLvlPressed();
  void OnDebugLocPressed();
  void AppleLogin() {}
  void AppleLogout() {}

  // Relabels the panel, and the login block.
  void Reset();
  void setFbDetails();
  void setAppleId();

  static constexpr const char* kUserIdPrefix = "UserId : Dishwold_";

 private:
  // False when the map's help refuses the press; otherwise the click plays.
  bool Press();
  bool FacebookReady() const;
  void Login();
  void SetSwitchIcons();
  void DebugWinStep();
  void AfterDebugWins();
};
