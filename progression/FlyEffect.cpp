/*
 * Moves one icon along an arc and runs a callback when it lands. startFlying finishes an earlier
 * flight, stores the new callback and starts Move, which steps the icon each frame until it is
 * near the end or out of time, then calls moveComplete. The object's active state doubles as the
 * flying flag, so moveComplete hiding it also ends the flight.
 */
#include "progression/FlyEffect.hpp"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "progression/DecorManager.hpp"

namespace {
// Close enough to the end point to land.
constexpr float kLandDistance = 0.2f;
// A flight that has not landed by then lands anyway.
constexpr float kMaxFlightSeconds = 3.0f;
}  // namespace

void FlyEffect::LandNow() {
  if (!IsFlying()) return;
  StopAllCoroutines();
  moveComplete(true);
}

void FlyEffect::startFlying(dw::Vector3 start, dw::Vector3 end, UNLOCK_TYPE type, std::function<void()> callback) {
  // Must come before animComple is overwritten below, as the earlier flight's callback still sits
  // there.
  LandNow();
  const bool withCallback = static_cast<bool>(callback);
  dw::Sprite sprite;
  if (withCallback)
    if (DecorManager* room = DecorManager::Current()) sprite = room->getImageForCurrency(type);
  if (icon) icon->sprite(sprite);
  StopAllCoroutines();
  gameObject().SetActive(true);
  animComple = std::move(callback);
  if (type == UNLOCK_TYPE::FREE) {
    moveComplete(withCallback);
    return;
  }
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  StartCoroutine(Move({start.x, start.y, 0}, {end.x, end.y, 0}, withCallback));
}

dw::Routine FlyEffect::Move(dw::Vector3 start, dw::Vector3 end, bool withCallback) {
  const float arcHeight = withCallback ? 3.0f : 2.0f;
  const float speed = withCallback ? 3.0f : 6.0f;
  const float x0 = start.x, x1 = end.x, dist = x1 - x0;
  transform().position(start);
  dw::Vector3 at = start;
  float flown = 0;
  float x = x0;
  while (dw::Vector3::Distance(at, end) > kLandDistance && flown < kMaxFlightSeconds) {
    co_await dw::NextFrame();
    const float dt = dw::Time::deltaTime();
    flown += dt;
    // Each frame covers a share of the remaining way: at speed 3 and 0.02 s that is 6 percent. The
    // clamp keeps a long frame from overshooting.
    const float step = std::clamp(speed * dt, 0.0f, 1.0f);
    if (std::fabs(dist) < 1e-3f) {
      // Straight up or down: the arc formula would divide by zero.
      at = at + (end - at) * step;
    } else {
      x = x + (x1 - x) * step;
      const float d = x - x0;
      // The last term is zero at both ends. Halfway, d is dist/2 and x - x1 is -dist/2, so it
      // gives -arcHeight/2: with height 3 the icon is 1.5 below the straight line.
      const float y = start.y + (end.y - start.y) * std::clamp(d / dist, 0.0f, 1.0f) +
                      arcHeight * (x - x1) * d / (0.5f * dist * dist);
      at = {x, y, 0};
    }
    transform().position(at);
  }
  moveComplete(withCallback);
}

void FlyEffect::moveComplete(bool withCallback) {
  // Taken out of the member first, since the callback may call startFlying and store a new one.
  std::function<void()> call = withCallback ? std::move(animComple) : nullptr;
  animComple = nullptr;
  // Hidden first, so a callback may start the next flight of this icon.
  gameObject().SetActive(false);
  if (call) call();
}

DISHWOLD_COMPONENT(FlyEffect).field("icon", &FlyEffect::icon);
