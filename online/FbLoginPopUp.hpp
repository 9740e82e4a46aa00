#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
class Image;
}  // namespace dw
class HorizontalProgressBar;

// The start popup of the map: a loading bar while the game data loads, then
// Play and the Facebook login, and the player's card once logged in.
class FbLoginPopUp : public dw::Component {
 public:
  // A login started from this popup is under way.
  static inline bool FacebookLoginPressed = false;
  static void ResetStatics() { FacebookLoginPressed = false; }

  // The bar's full width and its growth per frame.
  static constexpr float kBarWidth = 352.0f;
  static constexpr float kBarStep = 4.0f;

  // Configured fields.
  dw::Ref<dw::Text> FacebookText, FreeText, PlayText, LoadingText;
  dw::Ref<HorizontalProgressBar> bar;
  dw::Ref<dw::GameObject> loadingBar, ButtonPannel, FaceBookbutton, FbCard;
  dw::Ref<dw::Image> FbImage;
  dw::Ref<dw::Text> FbName;

  bool isloadedImage = false;
  bool PlayPressed = false;
  float currentWidth = 30.0f;

  void OnEnable() override;
  void Update() override;

  void Reset();
  void FacebookConnect();
  void PlayButtonPressed();
  void Close();
  static bool IsNetWorkAvailable();

 private:
  void SetTexts();
  // The loading ended on this frame: buttons, and the wipe of a deleted account.
  void LoadingEnded();
};
