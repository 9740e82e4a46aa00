#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace dw {
class Text;
}

// The splash scene's road to the map: the logo with its music, the language
// pop-up on the very first run, the loading text, then scene 1.
class SplashLoader : public dw::Component {
 public:
  // Configured fields.
  dw::Ref<dw::GameObject> Splash;  // the splash picture
  // The language pop-up (with its LanguageSelectionHandler): child 1 holds
  // its buttons, child 2 its frame, which is scaled in and out.
  dw::Ref<dw::GameObject> LangUi;
  dw::Ref<dw::GameObject> LoadUi;  // the loading panel
  dw::Ref<dw::Text> LoadingText;
  // How long the loading text stays up before the map replaces it (unscaled
  // seconds), so that a player can read it; 0 loads the map at once.
  float MinLoadingSeconds = 0;

  // A language has been chosen on this device.
  bool LangSelected = false;

  static constexpr int kMapScene = 1;

  void Start() override;

  // Animation events of the splash.
  void PlaySound();
  void PlayLogoSound();
  void ShowStory();

  void StartGame();
  void StartLoading();
  void loadMapScreen();
  // The panels every level scene builds, read and checked while the loading
  // text is up (the player waits there anyway), so that the first level
  // opened does not read them. A fault is logged; the level reports it again.
  static void PrepareLevelTemplates(dw::Engine& engine);
  // The confirm button of the language pop-up.
  void OnLangSelection();

 private:
  dw::Routine ShowLangPopUp();
  dw::Routine CloseLanguageMenu();
  dw::Routine LoadMapAfterHold();
  dw::GameObject* LangChild(int index) const;
};
