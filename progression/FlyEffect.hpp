#pragma once
#include <functional>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "progression/UNLOCK_PRICE.hpp"

// The flying icon of a room: from a start point to an end point along an
// arc, then its callback runs once and the icon hides. It only shows: what
// it carries is credited or taken by its caller.
class FlyEffect : public dw::Component {
 public:
  dw::Ref<dw::SpriteRenderer> icon;  // shows the currency
  std::function<void()> animComple;  // the callback of the current flight

  // A FREE flight lands at once, without moving or sound. A flight still in
  // the air lands first, so no callback is ever lost.
  void startFlying(dw::Vector3 start, dw::Vector3 end, UNLOCK_TYPE type, std::function<void()> callback);
  // Landed: the icon hides and the stored callback runs once.
  void moveComplete(bool withCallback);
  void addAnimCompleteCallback(std::function<void()> callback) { animComple = std::move(callback); }
  void removeListner() { animComple = nullptr; }
  bool IsFlying() const { return gameObject().activeSelf(); }
  // Lands a flight in the air at once (its callback runs); nothing otherwise.
  void LandNow();

 private:
  dw::Routine Move(dw::Vector3 start, dw::Vector3 end, bool withCallback);
};
