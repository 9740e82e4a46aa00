#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "data/GameRewardDesigner.hpp"
#include "economy/FortuneWheel.hpp"
#include "engine/Ref.hpp"
#include "progression/POWERUP_ID.hpp"

// The wheel's pending reward: it waits a short delay and for a free map, then
// shows the spin reward popup. Nothing of it is stored: the spin is consumed
// only when the player confirms the popup.
class SpinRewardDesigner : public Singleton<SpinRewardDesigner>, public GenericRewards {
 public:
  // The wheel's reward popup is open.
  static inline bool PopUpOpened = false;
  // The wheel's reward popup is waiting to open.
  static inline bool createPopUp = false;
  static inline float waitTime = 0;
  static void ResetStatics() {
    PopUpOpened = false;
    createPopUp = false;
    waitTime = 0;
  }

  void Update() override;

  // A spin's result: the popup opens `wait` seconds later, or later when
  // something holds it back. The text is not shown.
  void CreateFortunePopUp(float wait, const std::string& text, dw::Ref<FortuneWheel> listner, bool ispremium);
  static bool IsCreatePopUpAllowed() { return GameRewardDesigner::IsCreatePopUpAllowed(); }
};
