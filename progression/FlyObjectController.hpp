#pragma once
#include <functional>

#include "core/Singleton.hpp"
#include "progression/FlyEffect.hpp"

// The two flights of a room: currency between the display and a panel, and
// gift points to the love bar.
class FlyObjectController : public Singleton<FlyObjectController> {
  static inline dw::Ref<FlyObjectController> current_;

 public:
  static void ResetStatics() { current_.reset(); }
  // The flights of the loaded room; nullptr outside a room (never makes one).
  static FlyObjectController* Current() { return current_.get(); }

  dw::Ref<FlyEffect> flyObject;  // the currency flight
  dw::Ref<FlyEffect> flyPoint;   // the gift-point flight

  void Awake() override;
  void OnDestroy() override;

  void startFlying(dw::Vector3 start, dw::Vector3 end, UNLOCK_TYPE type, std::function<void()> callback);
  void startflyPoints(dw::Vector3 start, dw::Vector3 end, UNLOCK_TYPE type, std::function<void()> callback);
  // A currency flight is under way (the gift-point flight does not count).
  bool isEffectPlaying() const;
  // Lands both flights of the loaded room at once (their callbacks run), so
  // a save that follows holds what they bring: on leaving the room, on focus
  // loss and on quitting. Nothing outside a room.
  static void LandAll();
};
