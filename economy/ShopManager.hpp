#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The main shop of the map and the decoration rooms.
class ShopManager : public dw::Component {
 public:
  // The open shop; empty while there is none.
  static inline dw::Ref<ShopManager> instance;
  static void ResetStatics() { instance.reset(); }

  // A shop video was watched to its reward: the open page decides gems or coins.
  virtual void OnWatchVideoComplete(int reward);
};
