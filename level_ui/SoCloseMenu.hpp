#pragma once
#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The continue offer shown when a level ends with its target missed.
class SoCloseMenu : public Singleton<SoCloseMenu> {
 public:
  // Fills the panel; called each time the offer is shown.
  virtual void ResetHud();
  // The close button, and the back key during the offer: the level is lost.
  virtual void OnClosePressed();
};

// The one-time help shown before the first continue offer.
class SoCloseupgradeHelpScreen : public Singleton<SoCloseupgradeHelpScreen> {
 public:
  // Configured: the touch-to-continue prompt, shown once the help has settled.
  dw::Ref<dw::GameObject> touchToContinue;

  void OnEnable() override;
  // Marks the help as shown and offers to go on.
  void SetOnTouchToContinue();
  // The help's tap: on to the offer.
  void TouchToContinue();
};
