#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The pause menu of a running level, with the handler of the display's
// recipe-book button.
class PlayAnimationManager : public dw::Component {
 public:
  // The menu of the loaded level, set when it starts.
  static inline dw::Ref<PlayAnimationManager> instance;
  static void ResetStatics() { instance.reset(); }

  bool PausebuttonPress() const { return pausebuttonPress; }

  void Start() override;

  // showAd is false from every caller and has no effect.
  void PauseButtonPressed(bool showAd);
  void RecipeBookPressed();

 private:
  bool pausebuttonPress = false;
};
