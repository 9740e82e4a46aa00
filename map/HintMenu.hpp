#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The replay hint after a result: kind 0 asks whether to play an earlier
// unfinished level, kind 1 is a notice about the daily tasks.
class HintMenu : public dw::Component {
 public:
  static inline dw::Ref<HintMenu> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured fields.
  dw::Ref<dw::Text> Tittle, Message, Yes, No, Ok;
  dw::Ref<dw::GameObject> YesButton, NoButton, OkButton;

  // The area of the level the last search found.
  int newAreaIndex = 0;

  void OnEnable() override;

  int PopUpId() const { return PopUpType; }
  // Stores the kind, sets its message and buttons, and turns the hint off
  // so it is not offered again until the game turns it back on.
  virtual void PopUpId(int kind);

  void OnYesPressed();
  void OnNoPressed();
  void OnOkPressed();

  // The nearest earlier sub-level without a star: searched from the level
  // before the current one down, then the earlier areas from their last
  // unlocked level down. Its area goes to newAreaIndex; with nothing found,
  // the current level and area.
  int GetImidiatePreVousLevel();

 protected:
  int PopUpType = 0;
};
