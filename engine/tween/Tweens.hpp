#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/tween/Tween.hpp"

namespace dw {

// The engine module that runs every tween in the tweens step of the frame
// (after LateUpdate, before the animators), on scaled time unless a tween is
// set unscaled. A tween reads its start value when it begins (after its
// delay), lands exactly on its end value, and a zero-length tween completes
// on its first step. Tweens end silently with their target.
//
// Generic tweens work on any value through a getter and a setter; the
// transform tweens below are built on them, and other modules (the user
// interface) build theirs the same way:
//   tweens.To<float>(TweenTarget(image, tween_channel::Alpha), [&] { return image.alpha(); },
//                    [&](float a) { image.alpha(a); }, 0.0f, 0.2f);
class Tweens : public EngineModule {
 public:
  explicit Tweens(Engine& engine);
  ~Tweens() override;
  static Tweens& Get() { return Engine::Current().Module<Tweens>(); }

  // ------------------------------------------------------------ generic
  // T is float, Vector2, Vector3 or Color.
  template <class T>
  Tween To(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end, float duration);
  // A tween that adds its change step by step instead of writing the value,
  // so that several on one property combine (blendable colours). It moves the
  // value by end - start (by `end` itself when relative) and does not replace
  // other tweens.
  template <class T>
  Tween Blend(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end, float duration);
  // A value from `from` to `to` handed to a callback (no property of its own).
  Tween Value(TweenTarget target, float from, float to, float duration, std::function<void(float)> onValue);
  // A damped oscillation around the start value that ends exactly on it.
  // vibrato: oscillations per second; elasticity 0..1: how far it swings back past the start.
  // While it runs the value never equals the start value exactly.
  Tween Punch(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
              float duration, int vibrato = 10, float elasticity = 1);
  Tween Punch(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 punch,
              float duration, int vibrato = 10, float elasticity = 1);
  // Random offsets around the start value, ending exactly on it.
  // vibrato: shakes per second; randomness: 0..180 degrees of turn between shakes;
  // snapping rounds to whole numbers; fadeOut shrinks the shakes towards the end.
  Tween Shake(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set, float duration,
              Vector3 strength, int vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true);
  Tween Shake(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set, float duration,
              Vector2 strength, int vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true);
  // Hops along y while moving to `end`.
  Tween Jump(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
             float jumpPower, int numJumps, float duration);
  Tween Jump(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
             float jumpPower, int numJumps, float duration);
  // An arc to a destination read every step (so it may move), bending by
  // arcHeight along y at mid-flight; onArrive runs when it lands.
  Tween Arc(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set,
            std::function<Vector3()> destination, float arcHeight, float duration, std::function<void()> onArrive = {});

  // ------------------------------------------------------------ transforms
  Tween Move(Transform& t, Vector3 to, float duration);        // world position
  Tween LocalMove(Transform& t, Vector3 to, float duration);
  Tween MoveBy(Transform& t, Vector3 offset, float duration);  // world, from where it stands
  Tween LocalMoveBy(Transform& t, Vector3 offset, float duration);
  Tween MoveX(Transform& t, float x, float duration);
  Tween MoveY(Transform& t, float y, float duration);
  Tween LocalMoveX(Transform& t, float x, float duration);
  Tween LocalMoveY(Transform& t, float y, float duration);
  Tween Scale(Transform& t, Vector3 to, float duration);
  Tween Scale(Transform& t, float to, float duration);  // all three axes
  Tween Rotate(Transform& t, Vector3 eulerTo, float duration);  // world angles, as given (720 turns twice)
  Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration);
  Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);  // local
  Tween PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // A float strength shakes x and y of the position, and z of the rotation (the 2D axes).
  Tween ShakePosition(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);  // local
  Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
  Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
  Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
  Tween Jump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);  // world
  Tween LocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);
  // Flies the object (world position) in an arc to a point, or to another
  // object followed as it moves (its last place once it is gone).
  Tween ArcTo(Transform& t, Vector3 destination, float arcHeight, float duration, std::function<void()> onArrive = {});
  Tween ArcTo(Transform& t, Transform& destination, float arcHeight, float duration,
              std::function<void()> onArrive = {});

  // ------------------------------------------------------------ control
  // Ends the tweens of a target key (with complete: at their end values, with
  // their OnComplete); the number ended.
  int Kill(const void* key, bool complete = false);
  int Kill(const Transform& t, bool complete = false) { return Kill(static_cast<const void*>(&t), complete); }
  int Kill(const Component& c, bool complete = false) { return Kill(static_cast<const void*>(&c), complete); }
  // Ends every tween whose target belongs to the object (its transform, its components, itself).
  int KillObject(const GameObject& o, bool complete = false);
  int KillAll(bool complete = false);
  // Ends, where they stand, the tweens of every target key `among` takes:
  // as Kill without completing for each such key, in one look at each tween.
  int KillKeys(const std::function<bool(const void*)>& among);
  bool IsTweening(const void* key) const;
  bool IsTweening(const Transform& t) const { return IsTweening(static_cast<const void*>(&t)); }
  bool IsTweening(const Component& c) const { return IsTweening(static_cast<const void*>(&c)); }
  size_t activeCount() const;

  // The ease of new value, move, jump and arc tweens (punches and shakes are linear).
  Ease defaultEase = Ease::OutQuad;
  // Shakes draw from their own seeded source, apart from the game's random draws.
  void SeedRandom(uint64_t seed) { random_.Seed(seed); }

  void OnPhase(FramePhase phase) override;
  void OnSceneSwitched(int buildIndex) override;

 private:
  Tween Add(std::shared_ptr<detail::TweenCore> core, TweenTarget target, float duration, Ease ease);
  void Step(detail::TweenCore& c, float dt);
  void Replace(size_t index);
  void Compact();

  Engine& engine_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  // The tweens of each target key, in the order they were made, so that a
  // new tween finds the ones it replaces without a look at every tween.
  std::unordered_map<const void*, std::vector<std::shared_ptr<detail::TweenCore>>> byKey_;
  uint64_t sequence_ = 0;
  Mt19937Random random_;
  bool stepping_ = false;
};

namespace detail {
// Ends a tween, at its end value first when asked (used by handles and the module).
void FinishTween(TweenCore& c, bool complete);
}  // namespace detail

extern template Tween Tweens::Blend<float>(TweenTarget, std::function<float()>, std::function<void(float)>, float,
                                           float);
extern template Tween Tweens::Blend<Vector2>(TweenTarget, std::function<Vector2()>, std::function<void(Vector2)>,
                                             Vector2, float);
extern template Tween Tweens::Blend<Vector3>(TweenTarget, std::function<Vector3()>, std::function<void(Vector3)>,
                                             Vector3, float);
extern template Tween Tweens::Blend<Color>(TweenTarget, std::function<Color()>, std::function<void(Color)>, Color,
                                           float);
extern template Tween Tweens::To<float>(TweenTarget, std::function<float()>, std::function<void(float)>, float, float);
extern template Tween Tweens::To<Vector2>(TweenTarget, std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                          float);
extern template Tween Tweens::To<Vector3>(TweenTarget, std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                          float);
extern template Tween Tweens::To<Color>(TweenTarget, std::function<Color()>, std::function<void(Color)>, Color, float);

}  // namespace dw
