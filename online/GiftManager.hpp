#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The friends-and-gifts screen of the map.
class GiftManager : public dw::Component {
 public:
  // The screen's component; empty while none exists.
  static inline dw::Ref<GiftManager> Instance;
  static void ResetStatics() { Instance.reset(); }

  void Awake() override;

  // Pays collected gifts: type 0 coins, 1 energy.
  virtual void CollectGift(int type, int amount);
  // Redraws the screen from the friend and gift lists.
  virtual void reset();
};
