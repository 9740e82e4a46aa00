#pragma once
#include "core/Singleton.hpp"

// The fortune wheel's rewards and its popup.
class SpinRewardDesigner : public Singleton<SpinRewardDesigner> {
 public:
  // The wheel's reward popup is open.
  static inline bool PopUpOpened = false;
  // The wheel's reward popup is waiting to open.
  static inline bool createPopUp = false;
  static void ResetStatics() {
    PopUpOpened = false;
    createPopUp = false;
  }
};
