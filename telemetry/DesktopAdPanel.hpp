#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// What the player sees while the desktop advertising network shows an ad: a
// full-screen layer above every canvas with the kind of ad, the seconds left
// and a Close button; a rewarded video also says that closing it early pays
// nothing. The layer takes every tap while it is up.
class DesktopAdPanel : public dw::Component {
 public:
  // Configured.
  dw::Ref<dw::GameObject> Layer;     // shown while an ad is up
  dw::Ref<dw::Text> Title;           // "Advertisement" or "Rewarded video"
  dw::Ref<dw::Text> SecondsLeft;     // "3 s left"
  dw::Ref<dw::GameObject> NoReward;  // the warning of a rewarded video
  dw::Ref<dw::Text> CloseText;

  void Update() override;
  // The Close button: the ad ends now (a rewarded one unearned).
  void OnClosePressed();
};
