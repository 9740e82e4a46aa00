#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Graphic.hpp"

// The pause menu of a running level, with the handler of the display's
// recipe-book button. The menu freezes the level once its opening has played.
class PlayAnimationManager : public dw::Component {
 public:
  // The menu of the loaded level, set when it starts.
  static inline dw::Ref<PlayAnimationManager> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured.
  dw::Ref<dw::GameObject> BlackLayer;
  // The menu's animation player; the menu is its object, shown while paused.
  dw::Ref<dw::Animator> ObjectAnim;
  // The menu's closing clip; its length is the wait of opening and closing.
  std::string animClip;
  dw::Ref<dw::Image> soundImage;
  dw::Ref<dw::Image> musicImage;
  std::vector<dw::Sprite> SoundImages;  // 0 off, 1 on
  std::vector<dw::Sprite> MusicImages;

  bool PausebuttonPress() const { return pausebuttonPress; }
  bool PlaybuttonPress() const { return playbuttonPress; }
  bool AllowPlaybuttonPressed() const { return AllowPlaybuttonPress; }

  void Start() override;

  // showAd is false from every caller and has no effect.
  void PauseButtonPressed(bool showAd);
  void PlayButtonPressed();
  void ReplayButtonPressed();
  void HomeButtonPressed();
  void SoundButtonPressed();
  void MusicButtonPressed();
  void LeaveLevelYesPressed();
  void LeaveLevelNoPressed();
  void RecipeBookPressed();
  // The menu's closing step.
  void DisbleObject();

 private:
  dw::GameObject* Menu() const;
  float ClipLength() const;
  void ShowSwitches();
  bool NavigationAllowed() const;
  dw::Routine Opening();
  dw::Routine Closing();
  dw::Routine Replaying();

  bool pausebuttonPress = false;
  bool playbuttonPress = false;
  bool AllowPlaybuttonPress = false;
  dw::RoutineHandle opening_;
  dw::RoutineHandle closing_;
};
