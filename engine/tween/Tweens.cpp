/*
 * Runs tweens: timed changes of a value through a getter and a setter. The factory calls wrap
 * these in a core and hand it to Add, which lists it and returns a weak handle. Nothing is read or
 * written at that point, so chained setters still count. In the tween phase OnPhase first lets
 * tweens about to begin replace others on their channel, then steps each one: delay, Begin, Apply,
 * callbacks. Ending a tween only marks it done; Compact later drops marked and dead cores from the
 * list and from the index by key.
 */
#include "engine/tween/Tweens.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"

namespace dw {

// ---------------------------------------------------------------- values

namespace {

// One set of overloads for float, vectors and Color lets the templates below work on all four
// types. Colours are combined per component, alpha included, with no clamping here.
float Add(float a, float b) { return a + b; }
Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Sub(float a, float b) { return a - b; }
Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
float Mul(float a, float s) { return a * s; }
Vector2 Mul(Vector2 a, float s) { return a * s; }
Vector3 Mul(Vector3 a, float s) { return a * s; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// t is not clamped, so an ease that leaves 0..1 overshoots: from 0 to 10 at t = 1.1 gives 11.
template <class T>
T LerpValue(T a, T b, float t) {
  return Add(a, Mul(Sub(b, a), t));
}

// Moves a value from what it was at Begin to a fixed end. It writes absolute values, so whatever
// else changes the property while it runs is overwritten at the next step.
template <class T>
struct ValueTween final : detail::TweenCore {
  std::function<T()> get;
  std::function<void(T)> set;
  // given is the end as the caller passed it, an offset if relative; to is the end in use, worked
  // out in Begin once the start is known.
  T from{}, to{}, given{};

  void Begin() override {
    from = get();
    to = relative ? Add(from, given) : given;
  }
  void Apply(float u, int loop, bool exact) override {
    T a = from, b = to;
    // Each finished loop shifts both ends by the whole distance: from 0 to 10, loop 2 runs from 20
    // to 30.
    if (loopType == LoopType::Incremental && loop > 0) {
      T step = Mul(Sub(to, from), static_cast<float>(loop));
      a = Add(from, step);
      b = Add(to, step);
    }
    // The ends skip the ease and the interpolation, so rounding or a custom ease that misses 0 or
    // 1 cannot leave the value off its mark. u is 0 here when a yoyo ends on a backward loop.
    if (exact) set(u >= 1 ? b : a);
    else set(LerpValue(a, b, Eased(u)));
  }
};

// Adds its change to the property bit by bit instead of writing absolute values, so several blends
// on one property sum up. From 10 to 20 the change is 10; going from share 0.3 to 0.5 adds 2 to
// whatever the value is now.
template <class T>
struct BlendTween final : detail::TweenCore {
  std::function<T()> get;
  std::function<void(T)> set;
  T given{}, change{};
  float added = 0;  // share of the change already added

  void Begin() override {
    // The change is fixed here, from the value at the start. Two blends that begin at 10, one
    // towards 20 and one towards 15, together end at 25.
    change = relative ? given : Sub(given, get());
    added = 0;
  }
  void Apply(float u, int loop, bool exact) override {
    float e = exact ? (u >= 1 ? 1.0f : 0.0f) : Eased(u);
    // The share counts whole loops when incremental (loop 1 at 0.5 is 1.5), so it keeps growing.
    // Otherwise it falls back on a restart or a yoyo, and the difference in the next line takes
    // the surplus off again.
    float share = loopType == LoopType::Incremental ? static_cast<float>(loop) + e : e;
    set(Add(get(), Mul(change, share - added)));
    // Must follow each write, or the next step would add the same share twice.
    added = share;
  }
};

// Hands a number to a callback and has no property to read, so both ends are known when it is made
// and Begin has nothing to do.
struct CallbackTween final : detail::TweenCore {
  std::function<void(float)> onValue;
  float from = 0, to = 0;
  void Begin() override {}
  void Apply(float u, int loop, bool exact) override {
    float a = from, b = to;
    if (loopType == LoopType::Incremental && loop > 0) {
      a += (to - from) * static_cast<float>(loop);
      b += (to - from) * static_cast<float>(loop);
    }
    onValue(exact ? (u >= 1 ? b : a) : a + (b - a) * Eased(u));
  }
};

// Shared by the tweens that move a Vector3 about its start value.
struct VectorTween : detail::TweenCore {
  std::function<Vector3()> get;
  std::function<void(Vector3)> set;
  Vector3 from;
};

// Swings about the start value in the direction of punch, with a sine whose size shrinks to
// nothing at the end. Every exact position writes the start value itself, which is what allows
// Replace to put it back with Apply(0, 0, true).
struct PunchTween final : VectorTween {
  Vector3 punch;
  int vibrato = 10;
  float elasticity = 1;

  void Begin() override { from = get(); }
  void Apply(float u, int, bool exact) override {
    if (exact || u <= 0 || u >= 1) {
      set(from);
      return;
    }
    float e = Eased(u);
    // Half swings over the whole duration: vibrato 10 over 0.5 s gives 10, that is five full
    // swings. A whole number makes the sine end on a zero crossing, and at least 2 gives one swing
    // each way.
    int halves = std::max(2, static_cast<int>(std::lround(2.0 * vibrato * duration)));
    float wave = std::sin(math::kPi * static_cast<float>(halves) * e);
    // Only the swing against the punch is scaled: elasticity 1 swings back fully, 0 not at all.
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    Vector3 v = from + punch * ((1 - e) * wave);
    // A zero crossing would read as "at rest" while the punch still runs.
    if (v == from) {
      // The sum only gives the direction; nextafter moves the value by the smallest float step
      // that way. Axes without punch stay exactly at rest.
      if (punch.x != 0) v.x = std::nextafter(from.x, from.x + punch.x);
      if (punch.y != 0) v.y = std::nextafter(from.y, from.y + punch.y);
      if (punch.z != 0) v.z = std::nextafter(from.z, from.z + punch.z);
    }
    set(v);
  }
};

// Moves through random offsets drawn up in Begin, in straight lines from one to the next. Both the
// first and the last offset are zero, so the path leaves from the start value and returns to it.
struct ShakeTween final : VectorTween {
  Vector3 strength;
  int vibrato = 10;
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;
  RandomSource* random = nullptr;
  std::vector<Vector3> points;  // offsets; the first and last are zero

  void Begin() override {
    from = get();
    // The number of segments: vibrato 10 over 0.5 s gives 5, so 6 points of which 4 are away from
    // rest. With at least 2 there is always one point between the zero ends.
    int n = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
    points.assign(static_cast<size_t>(n) + 1, Vector3{});
    float spread = std::clamp(randomness, 0.0f, 180.0f);
    float angle = random->Range(0.0f, 360.0f);
    for (int i = 1; i < n; ++i) {
      // Each point lies roughly opposite the one before, turned by up to spread degrees.
      // Randomness 0 therefore shakes back and forth along one line, and 180 allows any direction.
      if (i > 1) angle += 180 + random->Range(-spread, spread);
      // Fading is linear over the points: with 5 segments the offsets are scaled by 0.8, 0.6, 0.4
      // and 0.2.
      float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n) : 1;
      float r = angle * math::kDeg2Rad;
      // x and z share the cosine and so move in step; y takes the sine.
      points[static_cast<size_t>(i)] = {strength.x * std::cos(r) * fade, strength.y * std::sin(r) * fade,
                                        strength.z * std::cos(r) * fade};
    }
  }
  void Apply(float u, int, bool exact) override {
    // The size test covers a core whose points have not been drawn up; the segment lookup below
    // needs at least two.
    if (exact || u <= 0 || u >= 1 || points.size() < 2) {
      set(from);
      return;
    }
    float e = Eased(u);
    float pos = e * static_cast<float>(points.size() - 1);
    // With 6 points, e = 0.5 gives position 2.5: segment 2, halfway along. The limit keeps seg + 1
    // inside the list when the ease yields 1: position 5 becomes segment 4 with local 1.
    size_t seg = std::min(points.size() - 2, static_cast<size_t>(pos));
    float local = pos - static_cast<float>(seg);
    Vector3 v = from + Vector3::Lerp(points[seg], points[seg + 1], local);
    // Rounds the resulting value, not the offset, so the target lands on whole units even if it
    // started between them.
    if (snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    set(v);
  }
};

// Travels from start to end like a plain move while y gets a row of equal hops on top.
struct JumpTween final : VectorTween {
  Vector3 given, to;
  float power = 0;
  int jumps = 1;

  void Begin() override {
    from = get();
    to = relative ? from + given : given;
  }
  void Apply(float u, int loop, bool exact) override {
    Vector3 a = from, b = to;
    if (loopType == LoopType::Incremental && loop > 0) {
      Vector3 step = (to - from) * static_cast<float>(loop);
      a += step;
      b += step;
    }
    if (exact) {
      set(u >= 1 ? b : a);
      return;
    }
    Vector3 v = Vector3::Lerp(a, b, Eased(u));
    // The hops follow the raw u, not the eased one, so they all take equal time even when the
    // travel speeds up or slows down.
    float s = u * static_cast<float>(std::max(1, jumps));
    float f = s - std::floor(s);
    // A parabola that is 0 at both ends of a hop and power in the middle. With 2 jumps, u = 0.25
    // gives s = 0.5 and f = 0.5, the top of the first hop.
    v.y += power * 4 * f * (1 - f);
    set(v);
  }
};

// Flies from the start value to a destination that is asked for again at each Apply, so the target
// may move during the flight and the tween still lands on it.
struct ArcTween final : VectorTween {
  std::function<Vector3()> destination;
  float height = 0;

  void Begin() override { from = get(); }
  void Apply(float u, int, bool exact) override {
    Vector3 d = destination();
    if (exact) {
      set(u >= 1 ? d : from);
      return;
    }
    Vector3 v = Vector3::Lerp(from, d, Eased(u));
    // One parabola over the whole flight, adding the full height at u = 0.5 and nothing at the
    // ends.
    v.y += height * 4 * u * (1 - u);
    set(v);
  }
};

// Widen and Narrow let the Vector2 forms of punch, shake and jump run on the Vector3 tweens. The z
// that comes out is dropped on the way back.
std::function<Vector3()> Widen(std::function<Vector2()> get) {
  return [get = std::move(get)] { return Vector3(get()); };
}
std::function<void(Vector3)> Narrow(std::function<void(Vector2)> set) {
  return [set = std::move(set)](Vector3 v) { set(v.xy()); };
}

// Position in the loops at the tween's elapsed time.
struct Progress {
  float u = 0;
  int loop = 0;
  bool finished = false;
};

// Turns elapsed time into a loop number and a position within it. It changes nothing in the core;
// Step acts on the result.
Progress Locate(const detail::TweenCore& c) {
  Progress p;
  // Without a duration there is nothing to divide by: the tween counts as finished at its first
  // step, even if set to loop for ever.
  if (c.duration <= 0) {
    p.finished = true;
  } else {
    double d = c.duration;
    // Summed frame times can fall a hair short of the total, and the small tolerance saves an
    // extra frame for that. A tween that loops for ever (-1) never gets in here.
    if (c.loops > 0 && c.elapsed + 1e-6 >= d * c.loops) {
      p.finished = true;
    } else {
      // With a duration of 0.5, elapsed 0.7 gives k = 1 and u = 0.4: the second loop, 40 %
      // through.
      double k = std::floor(c.elapsed / d);
      // Capped before the cast, as a double beyond the range of int has no defined result.
      p.loop = static_cast<int>(std::min(k, 2.0e9));
      p.u = static_cast<float>((c.elapsed - k * d) / d);
    }
  }
  if (p.finished) {
    p.loop = c.loops > 0 ? c.loops - 1 : 0;
    p.u = 1;
  }
  // Odd loops run backwards, so u = 0.4 in loop 1 becomes 0.6. A yoyo of 2 loops finishes in loop
  // 1 with u turned from 1 to 0, back at its start.
  if (c.loopType == LoopType::Yoyo && (p.loop % 2) == 1) p.u = 1 - p.u;
  return p;
}

}  // namespace

// ---------------------------------------------------------------- core and handle

float detail::TweenCore::Eased(float u) const {
  // A custom ease wins over the named one for as long as it is set.
  if (customEase) return customEase(u);
  return EaseValue(ease, u);
}

// The key is the address of the very thing passed in, so Kill needs that same address. A transform
// and its game object give different keys but share the object, by which KillObject finds both.
TweenTarget::TweenTarget(Transform& t, int channel)
    : key(&t), life(t.gameObject().life()), object(&t.gameObject()), channel(channel) {}
TweenTarget::TweenTarget(GameObject& o, int channel) : key(&o), life(o.life()), object(&o), channel(channel) {}
TweenTarget::TweenTarget(Component& c, int channel)
    : key(&c), life(c.life()), object(&c.gameObject()), channel(channel) {}

// Ends a tween outside the normal stepping. A plain kill, or a dead target, only sets the mark: no
// value is written and no callback runs. Completing jumps to the final value first. The caller
// must hold the core, since the callback may do anything to the lists.
void detail::FinishTween(TweenCore& c, bool complete) {
  if (c.done) return;
  if (!complete || !c.Alive()) {
    c.done = true;
    return;
  }
  // A tween still waiting has not read its start yet; without Begin, Apply would work from empty
  // values.
  if (!c.started) {
    c.started = true;
    c.delayLeft = 0;
    c.Begin();
  }
  Progress p;
  p.finished = true;
  // A tween that loops for ever has no last loop, so it completes at the end of its first.
  p.loop = c.loops > 0 ? c.loops - 1 : 0;
  p.u = (c.loopType == LoopType::Yoyo && (p.loop % 2) == 1) ? 0.0f : 1.0f;
  c.Apply(p.u, p.loop, true);
  // Marked before the callback, so that a Kill or Complete from inside it returns at once and
  // IsActive is already false there.
  c.done = true;
  // The setter may have ended the target, hence the second look at Alive.
  if (c.onComplete && c.Alive()) c.onComplete();
}

bool Tween::IsActive() const {
  auto c = core_.lock();
  return c && !c->done && c->Alive();
}

bool Tween::IsPlaying() const {
  auto c = core_.lock();
  // A tween without delay counts as playing as soon as it is made, before its first step.
  return c && !c->done && c->Alive() && !c->paused && c->delayLeft <= 0;
}

Tween& Tween::SetDelay(float seconds) {
  // Ignored once the tween has begun. A negative delay becomes 0.
  if (auto c = core_.lock(); c && !c->started) c->delay = c->delayLeft = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto c = core_.lock()) {
    c->ease = ease;
    // Cleared because Eased would otherwise go on preferring the custom function.
    c->customEase = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  if (auto c = core_.lock())
    c->customEase = [curve = std::move(curve)](float u) { return curve.Evaluate(u); };
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> ease) {
  // An empty function brings the named ease back into use.
  if (auto c = core_.lock()) c->customEase = std::move(ease);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = core_.lock()) {
    // Any negative count means for ever; 0 is taken as 1.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto c = core_.lock()) c->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  // Begin reads this flag once to work out the end value, so a change after that would have no
  // effect and is refused.
  if (auto c = core_.lock(); c && !c->started) c->relative = relative;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto c = core_.lock()) c->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto c = core_.lock()) c->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::SetLink(const Component& owner) { return SetLink(owner.life()); }
Tween& Tween::SetLink(const GameObject& owner) { return SetLink(owner.life()); }
Tween& Tween::SetLink(LifePtr life) {
  if (auto c = core_.lock()) c->link = std::move(life);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto c = core_.lock()) detail::FinishTween(*c, complete);
}

void Tween::Pause() {
  if (auto c = core_.lock()) c->paused = true;
}

void Tween::Play() {
  if (auto c = core_.lock()) c->paused = false;
}

float Tween::duration() const {
  auto c = core_.lock();
  return c ? c->duration : 0.0f;
}

float Tween::elapsed() const {
  auto c = core_.lock();
  return c ? static_cast<float>(c->elapsed) : 0.0f;
}

WaitAwaiter Tween::WaitForCompletion() const {
  // Holds a weak reference so that waiting does not keep the core alive; a core that is gone
  // counts as ended. Killed tweens and dead targets also release the wait, while a paused tween
  // holds it.
  return Until([w = core_] {
    auto c = w.lock();
    return !c || c->done || !c->Alive();
  });
}

// ---------------------------------------------------------------- module

Tweens::Tweens(Engine& engine) : engine_(engine), random_(0x7ee5u) {}

Tweens::~Tweens() {
  // Nothing calls back once the engine is going.
  for (auto& c : tweens_) c->done = true;
}

// The one way into the module for all factories. Replacement is not done here, because a delay may
// still be set on the returned handle; OnPhase does it when the tween is about to begin.
Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core, TweenTarget target, float duration, Ease ease) {
  core->target = std::move(target);
  // Negative, infinite and NaN durations become 0, so Locate can rely on a finite number.
  core->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
  core->ease = ease;
  core->sequence = ++sequence_;
  // Tweens without a key are kept in the main list alone, which is why Kill and IsTweening search
  // that list for a null key.
  if (core->target.key) byKey_[core->target.key].push_back(core);
  tweens_.push_back(core);
  return Tween(core);
}

template <class T>
Tween Tweens::To(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  auto c = std::make_shared<ValueTween<T>>();
  c->get = std::move(get);
  c->set = std::move(set);
  c->given = end;
  return Add(std::move(c), std::move(target), duration, defaultEase);
}

// The template's body is in this file, so these are the types other files can link against. A new
// type needs a line here and its own Add, Sub and Mul.
template Tween Tweens::To<float>(TweenTarget, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<Vector2>(TweenTarget, std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::To<Vector3>(TweenTarget, std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::To<Color>(TweenTarget, std::function<Color()>, std::function<void(Color)>, Color, float);

template <class T>
Tween Tweens::Blend(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  auto c = std::make_shared<BlendTween<T>>();
  c->get = std::move(get);
  c->set = std::move(set);
  c->given = end;
  // Blends are meant to run side by side, so whatever channel the caller gave is dropped and
  // Replace leaves them alone.
  target.channel = tween_channel::None;
  return Add(std::move(c), std::move(target), duration, defaultEase);
}

template Tween Tweens::Blend<float>(TweenTarget, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::Blend<Vector2>(TweenTarget, std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                      float);
template Tween Tweens::Blend<Vector3>(TweenTarget, std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                      float);
template Tween Tweens::Blend<Color>(TweenTarget, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tweens::Value(TweenTarget target, float from, float to, float duration, std::function<void(float)> onValue) {
  auto c = std::make_shared<CallbackTween>();
  c->from = from;
  c->to = to;
  c->onValue = std::move(onValue);
  return Add(std::move(c), std::move(target), duration, defaultEase);
}

Tween Tweens::Punch(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
                    float duration, int vibrato, float elasticity) {
  auto c = std::make_shared<PunchTween>();
  c->get = std::move(get);
  c->set = std::move(set);
  c->punch = punch;
  c->vibrato = std::max(0, vibrato);
  c->elasticity = elasticity;
  // Tells Replace to write the start value back before ending it; otherwise the next tween would
  // take a point in mid-swing as its start.
  c->returnsToStart = true;
  // Linear instead of the default ease, since an ease would distort both the rhythm of the swings
  // and their decay.
  return Add(std::move(c), std::move(target), duration, Ease::Linear);
}

Tween Tweens::Punch(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 punch,
                    float duration, int vibrato, float elasticity) {
  return Punch(std::move(target), Widen(std::move(get)), Narrow(std::move(set)), Vector3(punch), duration, vibrato,
               elasticity);
}

Tween Tweens::Shake(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set, float duration,
                    Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
  auto c = std::make_shared<ShakeTween>();
  c->get = std::move(get);
  c->set = std::move(set);
  c->strength = strength;
  c->vibrato = std::max(0, vibrato);
  c->randomness = randomness;
  c->snapping = snapping;
  c->fadeOut = fadeOut;
  // Begin draws from the module's source through this pointer, so the core must not begin after
  // the module is gone; the destructor marks the cores done to ensure that.
  c->random = &random_;
  c->returnsToStart = true;
  return Add(std::move(c), std::move(target), duration, Ease::Linear);
}

Tween Tweens::Shake(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set, float duration,
                    Vector2 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
  return Shake(std::move(target), Widen(std::move(get)), Narrow(std::move(set)), duration, Vector3(strength), vibrato,
               randomness, snapping, fadeOut);
}

Tween Tweens::Jump(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                   float jumpPower, int numJumps, float duration) {
  auto c = std::make_shared<JumpTween>();
  c->get = std::move(get);
  c->set = std::move(set);
  c->given = end;
  c->power = jumpPower;
  c->jumps = std::max(1, numJumps);
  return Add(std::move(c), std::move(target), duration, defaultEase);
}

Tween Tweens::Jump(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                   float jumpPower, int numJumps, float duration) {
  return Jump(std::move(target), Widen(std::move(get)), Narrow(std::move(set)), Vector3(end), jumpPower, numJumps,
              duration);
}

Tween Tweens::Arc(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                  std::function<Vector3()> destination, float arcHeight, float duration,
                  std::function<void()> onArrive) {
  auto c = std::make_shared<ArcTween>();
  c->get = std::move(get);
  c->set = std::move(set);
  c->destination = std::move(destination);
  c->height = arcHeight;
  // Arrival uses the ordinary completion slot: calling OnComplete on the returned handle replaces
  // onArrive.
  c->onComplete = std::move(onArrive);
  return Add(std::move(c), std::move(target), duration, defaultEase);
}

// ---------------------------------------------------------------- transform tweens

namespace {
// These accessors hold a plain reference to the transform. That works because Step, FinishTween
// and Replace check Alive before they use them, and the life in the target is that of the
// transform's object.
auto WorldPosition(Transform& t) {
  return std::pair{std::function<Vector3()>([&t] { return t.position(); }),
                   std::function<void(Vector3)>([&t](Vector3 v) { t.position(v); })};
}
auto LocalPosition(Transform& t) {
  return std::pair{std::function<Vector3()>([&t] { return t.localPosition(); }),
                   std::function<void(Vector3)>([&t](Vector3 v) { t.localPosition(v); })};
}
auto LocalScale(Transform& t) {
  return std::pair{std::function<Vector3()>([&t] { return t.localScale(); }),
                   std::function<void(Vector3)>([&t](Vector3 v) { t.localScale(v); })};
}
auto LocalEuler(Transform& t) {
  return std::pair{std::function<Vector3()>([&t] { return t.localEulerAngles(); }),
                   std::function<void(Vector3)>([&t](Vector3 v) { t.localEulerAngles(v); })};
}
auto WorldEuler(Transform& t) {
  return std::pair{std::function<Vector3()>([&t] { return t.eulerAngles(); }),
                   std::function<void(Vector3)>([&t](Vector3 v) { t.eulerAngles(v); })};
}
// One axis (0 x, 1 y) of the world or local position.
std::pair<std::function<float()>, std::function<void(float)>> Axis(Transform& t, int axis, bool world) {
  return {[&t, axis, world] {
            Vector3 p = world ? t.position() : t.localPosition();
            return axis == 0 ? p.x : p.y;
          },
          [&t, axis, world](float v) {
            // The position is read afresh and one component replaced, so tweens of x and of y can
            // run at the same time without undoing each other.
            Vector3 p = world ? t.position() : t.localPosition();
            (axis == 0 ? p.x : p.y) = v;
            if (world) t.position(p);
            else t.localPosition(p);
          }};
}
}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
  auto [g, s] = WorldPosition(t);
  // World and local moves use the same channel, so either one replaces the other.
  return To<Vector3>(TweenTarget(t, tween_channel::Position), g, s, to, duration);
}

Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
  auto [g, s] = LocalPosition(t);
  return To<Vector3>(TweenTarget(t, tween_channel::Position), g, s, to, duration);
}

Tween Tweens::MoveBy(Transform& t, Vector3 offset, float duration) {
  // The offset goes in as the end value; SetRelative makes Begin add it to the start, which works
  // because the tween has not begun yet.
  return Move(t, offset, duration).SetRelative();
}

Tween Tweens::LocalMoveBy(Transform& t, Vector3 offset, float duration) {
  return LocalMove(t, offset, duration).SetRelative();
}

Tween Tweens::MoveX(Transform& t, float x, float duration) {
  auto [g, s] = Axis(t, 0, true);
  return To<float>(TweenTarget(t, tween_channel::PositionX), g, s, x, duration);
}

Tween Tweens::MoveY(Transform& t, float y, float duration) {
  auto [g, s] = Axis(t, 1, true);
  return To<float>(TweenTarget(t, tween_channel::PositionY), g, s, y, duration);
}

Tween Tweens::LocalMoveX(Transform& t, float x, float duration) {
  auto [g, s] = Axis(t, 0, false);
  return To<float>(TweenTarget(t, tween_channel::PositionX), g, s, x, duration);
}

Tween Tweens::LocalMoveY(Transform& t, float y, float duration) {
  auto [g, s] = Axis(t, 1, false);
  return To<float>(TweenTarget(t, tween_channel::PositionY), g, s, y, duration);
}

Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
  auto [g, s] = LocalScale(t);
  return To<Vector3>(TweenTarget(t, tween_channel::Scale), g, s, to, duration);
}

Tween Tweens::Scale(Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

// Angles are interpolated as plain numbers per axis, with no search for the shorter way round:
// from 350 to 10 turns back through 340 degrees.
Tween Tweens::Rotate(Transform& t, Vector3 eulerTo, float duration) {
  auto [g, s] = WorldEuler(t);
  return To<Vector3>(TweenTarget(t, tween_channel::Rotation), g, s, eulerTo, duration);
}

Tween Tweens::LocalRotate(Transform& t, Vector3 eulerTo, float duration) {
  auto [g, s] = LocalEuler(t);
  return To<Vector3>(TweenTarget(t, tween_channel::Rotation), g, s, eulerTo, duration);
}

Tween Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto [g, s] = LocalScale(t);
  return Punch(TweenTarget(t, tween_channel::Scale), std::move(g), std::move(s), punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto [g, s] = LocalPosition(t);
  return Punch(TweenTarget(t, tween_channel::Position), g, s, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto [g, s] = LocalEuler(t);
  return Punch(TweenTarget(t, tween_channel::Rotation), g, s, punch, duration, vibrato, elasticity);
}

Tween Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
  // A single strength shakes x and y and leaves z still.
  return ShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}

Tween Tweens::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  auto [g, s] = LocalPosition(t);
  return Shake(TweenTarget(t, tween_channel::Position), g, s, duration, strength, vibrato, randomness, snapping,
               fadeOut);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  // A single strength turns about z alone.
  return ShakeRotation(t, duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
  auto [g, s] = LocalEuler(t);
  return Shake(TweenTarget(t, tween_channel::Rotation), g, s, duration, strength, vibrato, randomness, false, fadeOut);
}

Tween Tweens::Jump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
  auto [g, s] = WorldPosition(t);
  return Jump(TweenTarget(t, tween_channel::Position), g, s, end, jumpPower, numJumps, duration);
}

Tween Tweens::LocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
  auto [g, s] = LocalPosition(t);
  return Jump(TweenTarget(t, tween_channel::Position), g, s, end, jumpPower, numJumps, duration);
}

Tween Tweens::ArcTo(Transform& t, Vector3 destination, float arcHeight, float duration,
                    std::function<void()> onArrive) {
  auto [g, s] = WorldPosition(t);
  return Arc(TweenTarget(t, tween_channel::Position), g, s, [destination] { return destination; }, arcHeight,
             duration, std::move(onArrive));
}

Tween Tweens::ArcTo(Transform& t, Transform& destination, float arcHeight, float duration,
                    std::function<void()> onArrive) {
  auto [g, s] = WorldPosition(t);
  // Follows the destination while it lives, then keeps its last place.
  auto last = std::make_shared<Vector3>(destination.position());
  // The life is checked before the pointer is used, as d dangles once the destination is gone. The
  // last position sits behind a shared pointer so the lambda can update it and copies of the
  // function agree on it.
  std::function<Vector3()> where = [d = &destination, life = destination.gameObject().life(), last] {
    if (life->alive) *last = d->position();
    return *last;
  };
  return Arc(TweenTarget(t, tween_channel::Position), g, s, std::move(where), arcHeight, duration,
             std::move(onArrive));
}

// ---------------------------------------------------------------- stepping

namespace {
// Whether two channels write the same value (a whole position and one of its axes do).
bool Overlap(int a, int b) {
  using namespace tween_channel;
  // None conflicts with nothing, not even with another None, so such tweens run side by side.
  if (a == None || b == None) return false;
  if (a == b) return true;
  auto axis = [](int c) { return c == PositionX || c == PositionY || c == PositionZ; };
  return (a == Position && axis(b)) || (b == Position && axis(a));
}
}  // namespace

// Ends the other tweens that write the same value as the one at index, which is about to begin.
// What counts is who begins later, not who was made later: if A waits 1 s and B, made after it, is
// already running, A ends B when its delay is over.
void Tweens::Replace(size_t index) {
  detail::TweenCore& c = *tweens_[index];
  if (c.target.channel == tween_channel::None || !c.target.key) return;
  auto found = byKey_.find(c.target.key);
  if (found == byKey_.end()) return;
  // Those of the key now, by place: putting a punch back to rest runs no game
  // code, but a setter that made tweens would only add to the end of the list
  // (its entry stays where it is until the step is over), so none is missed or
  // seen twice, and no copy of the list is made for every new tween.
  const std::vector<std::shared_ptr<detail::TweenCore>>& same = found->second;
  const size_t count = same.size();
  for (size_t k = 0; k < count; ++k) {
    detail::TweenCore* other = same[k].get();
    if (other == &c) continue;
    detail::TweenCore& o = *other;
    if (o.done || !Overlap(o.target.channel, c.target.channel)) continue;
    // An older one still waiting for its delay has its turn later; a newer one
    // beginning in this same step replaces this one when it is stepped.
    if (o.sequence < c.sequence ? (!o.started && !o.beginning) : !o.started) continue;
    // Must happen before the new tween's Begin, so that it reads the value at rest. Apply(0, 0,
    // true) writes the stored start, which exists only once the tween has started, and the setter
    // needs a living target.
    if (o.started && o.returnsToStart && o.Alive()) o.Apply(0, 0, true);
    o.done = true;
  }
}

// Advances one tween by one frame. A tween whose target or link has died is ended without
// callbacks.
void Tweens::Step(detail::TweenCore& c, float dt) {
  if (!c.Alive()) {
    c.done = true;
    return;
  }
  // A pause holds the delay as well as the motion.
  if (c.paused) return;
  if (c.delayLeft > 0) {
    c.delayLeft -= dt;
    if (c.delayLeft > 0) return;
    // Time beyond the delay counts towards the motion: with 0.01 s left and a frame of 0.016 s,
    // the tween starts 0.006 s in. This keeps delayed tweens in time with others whatever the
    // frame rate.
    dt = -c.delayLeft;
    c.delayLeft = 0;
  }
  if (!c.started) {
    c.beginning = false;
    c.started = true;
    c.Begin();
    dt = std::max(dt, 0.0f);
  }
  c.elapsed += dt;
  Progress p = Locate(c);
  c.Apply(p.u, p.loop, p.finished);
  // Set before the callbacks, so they already see the tween as ended. Alive is asked again before
  // each one, because the setter or the update callback may have ended the target.
  if (p.finished) c.done = true;
  if (c.onUpdate && c.Alive()) c.onUpdate();
  if (p.finished && c.onComplete && c.Alive()) c.onComplete();
}

void Tweens::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Tweens) return;
  const float scaled = engine_.time().deltaTime;
  const float unscaled = engine_.time().unscaledDeltaTime;
  // While this is set OnSceneSwitched leaves the list alone, as the loops below go by index.
  stepping_ = true;
  // Tweens made during the step begin with the next frame.
  const size_t n = tweens_.size();
  // Tweens that begin this frame first replace the earlier ones of their channel,
  // so that those do not move again before the new ones read their start.
  for (size_t i = 0; i < n; ++i) {
    detail::TweenCore& c = *tweens_[i];
    if (c.done || c.started || c.paused || !c.Alive()) continue;
    // The same sum as in Step, so this pass picks the tweens whose delay runs out in this frame.
    if (c.delayLeft - (c.unscaled ? unscaled : scaled) > 0) continue;
    c.beginning = true;
    Replace(i);
  }
  for (size_t i = 0; i < n; ++i) {
    // Cores stay put while the list grows; nothing is removed before Compact.
    detail::TweenCore* c = tweens_[i].get();
    // Ended by the first pass, or by a callback of a tween stepped before it.
    if (c->done) continue;
    // An exception from a getter, setter or callback ends that one tween; the rest still get their
    // step.
    try {
      Step(*c, c->unscaled ? unscaled : scaled);
    } catch (const std::exception& e) {
      c->done = true;
      Log::Error(std::string("A tween failed and was ended: ") + e.what());
    }
  }
  stepping_ = false;
  Compact();
}

// Drops ended and dead tweens. The index by key is cleaned first, while the main list still holds
// the cores to go through; a key left without tweens is removed with its entry.
void Tweens::Compact() {
  auto gone = [](const std::shared_ptr<detail::TweenCore>& c) { return c->done || !c->Alive(); };
  for (const auto& c : tweens_) {
    if (!c->target.key || !gone(c)) continue;
    auto it = byKey_.find(c->target.key);
    if (it == byKey_.end()) continue;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    if (list.empty()) byKey_.erase(it);
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), gone), tweens_.end());
}

void Tweens::OnSceneSwitched(int) {
  // A switch made from a tween's callback arrives in mid-step; OnPhase compacts at its end anyway.
  if (!stepping_) Compact();
}

// Returns how many tweens it ended. They stay listed until the next Compact, so it may be called
// from within a step.
int Tweens::Kill(const void* key, bool complete) {
  if (!key) {
    int n = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
      // The copy keeps the core alive and reachable if a completion adds tweens and the list
      // reallocates. The count taken beforehand leaves those new tweens alone.
      std::shared_ptr<detail::TweenCore> c = tweens_[i];
      if (c->done || c->target.key != key || !c->Alive()) continue;
      detail::FinishTween(*c, complete);
      ++n;
    }
    return n;
  }
  auto found = byKey_.find(key);
  if (found == byKey_.end()) return 0;
  // Those there now, in the order they were made; completions may add more.
  std::vector<std::shared_ptr<detail::TweenCore>> list;
  for (const auto& c : found->second)
    if (!c->done && c->Alive()) list.push_back(c);
  int n = 0;
  for (auto& c : list) {
    // Checked again, since the completion of an earlier one may have ended this one or its target.
    if (c->done || !c->Alive()) continue;
    detail::FinishTween(*c, complete);
    ++n;
  }
  return n;
}

// Finds tweens made for the object, its transform or its components alike. Those made from a bare
// key carry no object and are not found.
int Tweens::KillObject(const GameObject& o, bool complete) {
  int n = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenCore> c = tweens_[i];
    if (c->done || c->target.object != &o || !c->Alive()) continue;
    detail::FinishTween(*c, complete);
    ++n;
  }
  return n;
}

int Tweens::KillAll(bool complete) {
  int n = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenCore> c = tweens_[i];
    if (c->done || !c->Alive()) continue;
    detail::FinishTween(*c, complete);
    ++n;
  }
  return n;
}

// Walks the list directly, which works because a kill without completion runs no callbacks. The
// function passed in must not make tweens, as that could reallocate the list under the loop.
int Tweens::KillKeys(const std::function<bool(const void*)>& among) {
  int n = 0;
  for (const auto& c : tweens_) {
    if (c->done || !c->target.key || !c->Alive() || !among(c->target.key)) continue;
    detail::FinishTween(*c, false);
    ++n;
  }
  return n;
}

// Tweens that are paused or still in their delay count too.
bool Tweens::IsTweening(const void* key) const {
  if (!key) {
    for (const auto& c : tweens_)
      if (!c->done && c->target.key == key && c->Alive()) return true;
    return false;
  }
  auto found = byKey_.find(key);
  if (found == byKey_.end()) return false;
  for (const auto& c : found->second)
    if (!c->done && c->Alive()) return true;
  return false;
}

size_t Tweens::activeCount() const {
  // Ended tweens can remain in the list until Compact, so its size alone would be too high.
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](const auto& c) { return !c->done && c->Alive(); }));
}

}  // namespace dw
