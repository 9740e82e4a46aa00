#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}
class HorizontalProgressBar;

// The mittens help: how many of the area's mittens are won, with Ok or Find.
class GlovesHelpPopUp : public dw::Component {
 public:
  static inline dw::Ref<GlovesHelpPopUp> instance;
  static void ResetStatics() { instance.reset(); }

  // The green bar's full width.
  static constexpr float kBarWidth = 260.0f;

  // Configured fields.
  dw::Ref<dw::Text> Tittle, Message1, Message2, KeyText, Ok, Find;
  dw::Ref<dw::GameObject> OkButton, FindButton;
  dw::Ref<dw::GameObject> ProgressGroup;
  dw::Ref<HorizontalProgressBar> bar;

  // The kind given last; -1 until one is.
  int MessageType = -1;

  void OnEnable() override;
  // kind 0 and 1: a message with Ok; 2: with a find button. Draws the
  // current area's mitten count and bar.
  virtual void IconClicked(int kind);
  // The ok and find buttons: the level start popup (kinds 0 and 2) or the area cards.
  void OnOkPressed();
  void OnClosePressed();
};
