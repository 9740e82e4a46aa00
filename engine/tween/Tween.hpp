#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/tween/Ease.hpp"

namespace dw {

// What a tween animates, by property: a new tween with the same target key
// and a channel other than None replaces the running one (the later tween
// wins; a replaced punch or shake first puts its value back to rest).
namespace tween_channel {
enum : int {
  None = 0,
  Position = 1,
  PositionX = 2,
  PositionY = 3,
  PositionZ = 4,
  Scale = 5,
  Rotation = 6,
  Color = 7,
  Alpha = 8,
  AnchoredPosition = 9,
  SizeDelta = 10,
  Fill = 11,
  FirstFree = 100,  // user interface and game code pick channels from here
};
}

// Whom a tween belongs to. It ends, without any further call, when `life`
// ends; Kill and IsTweening find it by `key`, KillObject by `object`.
struct TweenTarget {
  const void* key = nullptr;
  LifePtr life;
  const GameObject* object = nullptr;
  int channel = tween_channel::None;

  TweenTarget() = default;
  TweenTarget(Transform& t, int channel = tween_channel::None);
  TweenTarget(GameObject& o, int channel = tween_channel::None);
  TweenTarget(Component& c, int channel = tween_channel::None);
  TweenTarget(const void* key, LifePtr life, int channel = tween_channel::None)
      : key(key), life(std::move(life)), channel(channel) {}
};

enum class LoopType : int {
  Restart,      // every loop runs from start to end
  Yoyo,         // every other loop runs back from end to start
  Incremental,  // every loop goes on from where the last one ended
};

namespace detail {

// The state of one tween; owned by the Tweens module, seen through Tween handles.
struct TweenCore {
  virtual ~TweenCore() = default;

  TweenTarget target;
  LifePtr link;  // a second life the tween ends with (the component that asked for it)
  float duration = 0;
  float delay = 0;
  float delayLeft = 0;
  double elapsed = 0;  // seconds since the start, through all loops
  int loops = 1;       // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::function<float(float)> customEase;
  bool unscaled = false;
  bool relative = false;
  bool started = false;
  bool beginning = false;  // begins in the step under way
  bool paused = false;
  bool done = false;  // completed or killed
  bool returnsToStart = false;  // punches and shakes end where they began
  uint64_t sequence = 0;        // the order in which tweens were made (the module's)
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  bool Alive() const { return (!target.life || target.life->alive) && (!link || link->alive); }
  float Eased(float u) const;

  // Reads the start value (the tween begins after its delay).
  virtual void Begin() = 0;
  // Writes the value at position u (0..1, after yoyo) of loop `loop`; `exact`
  // at the ends, where u is exactly 0 or 1 and the value lands on its mark.
  virtual void Apply(float u, int loop, bool exact) = 0;
};

}  // namespace detail

// A handle to a tween: a weak reference, harmless once the tween has ended.
// The setters return the handle so they chain:
//   tweens.Scale(t, 1, 0.2f).SetEase(Ease::OutBack).OnComplete([this] { Opened(); });
class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}

  // Not yet completed or killed, and its target is alive.
  bool IsActive() const;
  // Active, not paused and past its delay.
  bool IsPlaying() const;

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetEase(std::function<float(float)> ease);
  // loops: -1 for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // On unscaled time: a time scale of 0 does not hold it.
  Tween& SetUnscaled(bool unscaled = true);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  // Also ends (without callbacks) when this component or object ends.
  Tween& SetLink(const Component& owner);
  Tween& SetLink(const GameObject& owner);
  Tween& SetLink(LifePtr life);

  // Ends the tween; with complete, it first jumps to its end value and calls OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  float duration() const;
  float elapsed() const;
  // For a routine: co_await tween.WaitForCompletion();
  WaitAwaiter WaitForCompletion() const;

 private:
  std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace dw
