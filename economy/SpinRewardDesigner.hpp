#pragma once
#include "core/Singleton.hpp"

// The fortune wheel's rewards and its popup.
class SpinRewardDesigner : public Singleton<SpinRewardDesigner> {
 public:
  // The wheel's reward popup is open.
  static inline bool PopUpOpened = false;
  static void ResetStatics() { PopUpOpened = false; }
};
