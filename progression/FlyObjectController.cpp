/*
 * Passes flight requests to the two FlyEffect icons and tracks the room's controller in current_,
 * set in Awake and cleared in OnDestroy.
 */
#include "progression/FlyObjectController.hpp"

void FlyObjectController::Awake() { current_ = this; }

void FlyObjectController::OnDestroy() {
  // A newer controller may already have taken the slot in its Awake; then it must stay.
  if (current_.get() == this) current_.reset();
}

void FlyObjectController::startFlying(dw::Vector3 start, dw::Vector3 end, UNLOCK_TYPE type,
                                      std::function<void()> callback) {
  // With no icon configured the callback still runs, at once, so what the caller does on landing
  // is not lost.
  if (flyObject) flyObject->startFlying(start, end, type, std::move(callback));
  else if (callback) callback();
}

void FlyObjectController::startflyPoints(dw::Vector3 start, dw::Vector3 end, UNLOCK_TYPE type,
                                         std::function<void()> callback) {
  if (flyPoint) flyPoint->startFlying(start, end, type, std::move(callback));
  else if (callback) callback();
}

void FlyObjectController::LandAll() {
  FlyObjectController* fly = Current();
  if (!fly) return;
  if (fly->flyObject) fly->flyObject->LandNow();
  if (fly->flyPoint) fly->flyPoint->LandNow();
}

bool FlyObjectController::isEffectPlaying() const { return flyObject && flyObject->gameObject().activeSelf(); }

DISHWOLD_COMPONENT(FlyObjectController)
    .field("flyObject", &FlyObjectController::flyObject)
    .field("flyPoint", &FlyObjectController::flyPoint);
