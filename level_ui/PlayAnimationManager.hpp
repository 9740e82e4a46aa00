#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The pause menu of a running level; it also answers the heads-up display's
// recipe-book button.
class PlayAnimationManager : public dw::Component {
 public:
  // Set when the menu starts.
  static inline dw::Ref<PlayAnimationManager> instance;
  static void ResetStatics() { instance.reset(); }

  bool pausebuttonPress = false;  // the menu is open or closing
  bool PausebuttonPress() const { return pausebuttonPress; }

  void Start() override;
  // Opens the menu; showAd has no effect.
  virtual void PauseButtonPressed(bool showAd);
  virtual void RecipeBookPressed();
};
