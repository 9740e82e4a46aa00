/*
 * Starts tweens on simulated engine objects, advances time by hand and checks where the values
 * land, which callbacks fire and when a tween stops being active. Nothing moves between steps: a
 * test creates its objects, starts tweens, then calls Step, StepFrames or StepSeconds before
 * reading a transform or a captured counter. Step without an argument is one frame of 1/60 s, and
 * several tests count frames on that basis, such as 18 frames for 0.3 s. The tweens are tied to a
 * transform, a component or a game object, and the checks on replacing, killing and blending turn
 * on that key together with its channel. The two Ease tests need no engine and evaluate the curves
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Log.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

using dw::Ease;
using dw::GameObject;
using dw::LoopType;
using dw::Transform;
using dw::Tween;
using dw::TweenTarget;
using dw::Vector3;

namespace {

// Carries plain values that tweens reach through a getter and a setter, unlike a transform, which
// has tween calls of its own. Being a component, it can also act as a tween's key, as the link
// that ends a tween, and as the host of a coroutine.
class Fader : public dw::Component {
 public:
  float alpha = 1;
  dw::Color color;
  // Goes up after the awaited tween is over, so it shows whether the coroutine has resumed.
  int completions = 0;
  // Fades alpha from its current value to 0 and suspends until that tween ends. Both lambdas
  // capture this, so the component has to be alive whenever the tween reads or writes.
  dw::Routine FadeAndCount(float duration) {
    auto t = dw::Tweens::Get().To<float>(TweenTarget(*this, dw::tween_channel::Alpha), [this] { return alpha; },
                                         [this](float a) { alpha = a; }, 0.0f, duration);
    co_await t.WaitForCompletion();
    ++completions;
  }
};

}  // namespace

// Stands at global scope, between two blocks of the unnamed namespace. Fader is still visible
// here, since those blocks are one namespace within this translation unit.
DISHWOLD_COMPONENT(Fader);

namespace {

class TweenTest : public dwtest::EngineFixture {
 protected:
  dw::Tweens& tweens() { return engine().Module<dw::Tweens>(); }
  // The reference belongs to an object held by the engine, so it must not be used once that object
  // is destroyed. Names may repeat: loops here make several objects called "Thing".
  Transform& Make(const std::string& name = "Thing") { return engine().CreateGameObject(name)->transform(); }
};

TEST_F(TweenTest, PunchScaleEndsExactlyAtRestAndReportsTweeningUntilThen) {
  // Some of these frame times divide 0.3 s evenly and some do not. At 1/60 the punch takes 18
  // frames; at 1/48 it takes 15, and the last one overshoots to 0.3125 s.
  for (double dt : {1.0 / 60, 1.0 / 30, 1.0 / 48, 1.0 / 144, 0.1}) {
    SCOPED_TRACE("frame time " + std::to_string(dt));
    Transform& t = Make();
    tweens().PunchScale(t, {0.2f, 0.2f, 0}, 0.3f, 10, 1);
    EXPECT_TRUE(tweens().IsTweening(t));
    double elapsed = 0;
    int frames = 0;
    // The small margin absorbs rounding in the summed time. Without it, 18 additions of 1/60 could
    // end just under 0.3 and run one frame too many.
    while (elapsed + 1e-9 < 0.3) {
      Step(dt);
      elapsed += dt;
      ++frames;
      // Skips the mid-punch checks on the frame that reaches the end, where the scale is expected
      // to be back at rest.
      if (elapsed + 1e-6 < 0.3) {
        EXPECT_TRUE(tweens().IsTweening(t)) << "frame " << frames;
        EXPECT_NE(t.localScale(), Vector3::one()) << "frame " << frames;  // never reads as at rest mid-punch
        // The punch has no z part, so z has to stay exactly 1 and not merely close to it.
        EXPECT_EQ(t.localScale().z, 1.0f);
      }
    }
    EXPECT_EQ(t.localScale(), Vector3::one());
    EXPECT_FALSE(tweens().IsTweening(t));
    // One frame past the end shows that nothing writes the scale after the punch is over.
    Step(dt);
    EXPECT_EQ(t.localScale(), Vector3::one());
  }
}

TEST_F(TweenTest, PunchSwingsBothWaysWithElasticityAndOneWayWithout) {
  for (float elasticity : {1.0f, 0.0f}) {
    Transform& t = Make();
    tweens().PunchScale(t, {0.2f, 0.2f, 0}, 0.3f, 10, elasticity);
    // Both extremes start at the resting scale, so lo stays exactly 1 unless the scale really
    // drops below rest.
    float lo = 1, hi = 1;
    // 18 frames of 1/60 s cover the whole 0.3 s punch.
    for (int i = 0; i < 18; ++i) {
      Step();
      lo = std::min(lo, t.localScale().x);
      hi = std::max(hi, t.localScale().x);
    }
    EXPECT_GT(hi, 1.1f);
    if (elasticity > 0) EXPECT_LT(lo, 0.95f);
    else EXPECT_GE(lo, 1.0f);
  }
}

TEST_F(TweenTest, ASecondPunchOnTheSameScaleStillEndsAtRest) {
  Transform& t = Make();
  tweens().PunchScale(t, {0.3f, 0.3f, 0}, 0.3f, 10, 0.1f);
  StepFrames(4);
  // Begins four frames in, while the scale is off rest. If it took that scale as its own resting
  // value, it would end there and not at exactly one.
  tweens().PunchScale(t, {0.3f, 0.3f, 0}, 0.3f, 10, 0.1f);  // no test of the current scale
  StepSeconds(0.35);
  EXPECT_EQ(t.localScale(), Vector3::one());
  EXPECT_FALSE(tweens().IsTweening(t));
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
  Transform& scaled = Make("Scaled");
  Transform& unscaled = Make("Unscaled");
  tweens().Move(scaled, {10, 0, 0}, 1);
  tweens().Move(unscaled, {10, 0, 0}, 1).SetUnscaled();
  // Lets both tweens begin at normal speed, so the frozen one is held partway and not at its
  // start.
  Step();
  dw::Time::timeScale(0);
  float x = scaled.position().x;
  // Longer than the 1 s duration, so the unscaled tween has time to land while the scaled one must
  // not move at all.
  StepSeconds(1.2);
  EXPECT_FLOAT_EQ(scaled.position().x, x);
  EXPECT_TRUE(tweens().IsTweening(scaled));
  EXPECT_EQ(unscaled.position(), Vector3(10, 0, 0));
  EXPECT_FALSE(tweens().IsTweening(unscaled));
  dw::Time::timeScale(1);
  // The scaled tween has already used one frame, so a further second is enough to finish it from
  // where it froze.
  StepSeconds(1.0);
  EXPECT_EQ(scaled.position(), Vector3(10, 0, 0));
}

TEST_F(TweenTest, AKilledTargetsTweensNeverCallBack) {
  int sets = 0, updates = 0, completes = 0;
  for (bool immediate : {false, true}) {
    GameObject* o = engine().CreateGameObject("Doomed");
    float value = 0;
    tweens()
        .To<float>(TweenTarget(*o), [&] { return value; }, [&](float v) { ++sets; value = v; }, 1.0f, 0.5f)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completes; });
    tweens().PunchScale(o->transform(), {1, 1, 0}, 0.5f).OnComplete([&] { ++completes; });
    Step();
    // The counters run on through both rounds, so each round is compared with its own baseline.
    // One frame has passed here, and the deferred round may add one more.
    int setsBefore = sets, updatesBefore = updates;
    if (immediate) engine().DestroyImmediate(o);
    else engine().Destroy(o);
    // Twice the length of the tweens: one that survived its target would have completed by now and
    // raised completes.
    StepSeconds(1);
    EXPECT_EQ(sets, setsBefore + (immediate ? 0 : 1));  // a deferred destroy lets that frame's step run
    EXPECT_EQ(updates, updatesBefore + (immediate ? 0 : 1));
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);
  }
}

TEST_F(TweenTest, ALinkedComponentEndsItsTweenToo) {
  Transform& t = Make();
  GameObject* owner = engine().CreateGameObject("Owner");
  auto* fader = owner->AddComponent<Fader>();
  int completes = 0;
  // The moved transform and the linked component sit on different objects, so destroying the owner
  // leaves the target alive and the link alone has to end the tween.
  Tween tw = tweens().Move(t, {1, 1, 0}, 0.5f).SetLink(*fader).OnComplete([&] { ++completes; });
  Step();
  engine().DestroyImmediate(owner);
  // Checked before any further step: the immediate destroy must already have ended the tween.
  EXPECT_FALSE(tw.IsActive());
  StepSeconds(1);
  EXPECT_EQ(completes, 0);
  EXPECT_NE(t.position(), Vector3(1, 1, 0));
}

TEST_F(TweenTest, TweensLandExactlyOnTheirEndValues) {
  const Ease eases[] = {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutElastic, Ease::OutBounce,
                        Ease::InExpo};
  for (Ease e : eases) {
    SCOPED_TRACE(static_cast<int>(e));
    Transform& t = Make();
    // Values such as 0.1 and 0.3 have no exact float form, so adding the full distance to the
    // start may miss the end by a rounding error. The exact comparisons below need the end value
    // itself to be written.
    t.position({0.1f, -3.7f, 0.3f});
    t.localScale({1.3f, 1.3f, 1.3f});
    Vector3 to{0.3f, 0.7f, -0.1f};
    tweens().Move(t, to, 0.37f).SetEase(e);
    tweens().Scale(t, 0.95f, 0.23f).SetEase(e);
    tweens().Rotate(t, {0, 90, 33.3f}, 0.41f).SetEase(e);
    // Half a second covers the longest tween, 0.41 s. The durations are not whole numbers of 1/61
    // s frames, so the last frame of a tween overshoots its end and has to be clamped.
    StepSeconds(0.5, 1.0 / 61);
    EXPECT_EQ(t.position(), to);
    EXPECT_EQ(t.localScale(), Vector3(0.95f, 0.95f, 0.95f));
    EXPECT_EQ(t.eulerAngles(), Vector3(0, 90, 33.3f));
  }
}

TEST_F(TweenTest, ZeroLengthAndZeroDistanceTweensComplete) {
  Transform& t = Make();
  t.position({2, 2, 0});
  int completes = 0;
  // A zero duration still waits for a frame: the end value and the callback are checked after the
  // next step.
  tweens().Move(t, {5, 6, 0}, 0).OnComplete([&] { ++completes; });
  Step();
  EXPECT_EQ(t.position(), Vector3(5, 6, 0));
  EXPECT_EQ(completes, 1);

  // Starting where it ends: every kind completes in its time and stays finite.
  Vector3 here = t.position();
  tweens().ArcTo(t, here, 0, 0.2f, [&] { ++completes; });
  Transform& other = Make("Other");
  other.position(here);
  tweens().Jump(other, here, 0, 1, 0.2f).OnComplete([&] { ++completes; });
  Transform& third = Make("Third");
  tweens().Scale(third, 1, 0.2f).OnComplete([&] { ++completes; });
  tweens().PunchScale(Make("Fourth"), {0, 0, 0}, 0.2f).OnComplete([&] { ++completes; });
  tweens().ShakePosition(Make("Fifth"), 0, 1.0f).OnComplete([&] { ++completes; });
  // Has no target and does not count towards completes. Its setter checks that equal start and end
  // values never yield a NaN or an infinity.
  tweens().Value(TweenTarget(), 3, 3, 0.2f, [&](float v) { EXPECT_TRUE(std::isfinite(v)); });
  // 20 frames are about 0.33 s, enough for the 0.2 s tweens.
  for (int i = 0; i < 20; ++i) {
    Step();
    EXPECT_TRUE(std::isfinite(t.position().x) && std::isfinite(t.position().y));
    EXPECT_TRUE(std::isfinite(other.position().y));
  }
  // One from the zero-length move, then one each from the arc, jump, scale, zero punch and
  // zero-length shake.
  EXPECT_EQ(completes, 6);
  EXPECT_EQ(t.position(), here);
  EXPECT_EQ(other.position(), here);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DelayStartsFromTheValueAtTheStart) {
  Transform& t = Make();
  // The relative end is worked out when the delay is over, not when the tween is made: (1, 0, 0)
  // plus (0, 25, 0) gives (1, 25, 0). Fixed at creation, it would end at x = 0.
  tweens().MoveBy(t, {0, 25, 0}, 0.5f).SetDelay(0.3f);
  StepSeconds(0.2);
  EXPECT_EQ(t.position(), Vector3());
  t.position({1, 0, 0});  // moved before the tween begins: it goes on from here
  // Brings the total to 0.9 s, past the 0.3 s delay plus the 0.5 s move.
  StepSeconds(0.7);
  EXPECT_EQ(t.position(), Vector3(1, 25, 0));
}

TEST_F(TweenTest, MoveByGoesOnFromWhereItStands) {
  Transform& t = Make();
  tweens().MoveY(t, -25, 0.5f);
  StepSeconds(0.4);
  // The first move is still under way at 0.4 of 0.5 s, so this is a height between 0 and -25. The
  // relative move has to end 25 above it, with no further pull from the first.
  float y = t.position().y;
  tweens().MoveBy(t, {0, 25, 0}, 0.5f);  // the later move replaces the first
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(t.position().y, y + 25);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
  struct Case {
    LoopType type;
    int loops;
    Vector3 end;
  };
  // The end depends on the last pass: Restart ends on a forward one, at 1; Yoyo with two passes
  // comes back to 0 and with three ends at 1; Incremental adds its distance each time, 3 x 1 = 3.
  for (Case c : {Case{LoopType::Restart, 3, {1, 0, 0}}, Case{LoopType::Yoyo, 2, {0, 0, 0}},
                 Case{LoopType::Yoyo, 3, {1, 0, 0}}, Case{LoopType::Incremental, 3, {3, 0, 0}}}) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    Transform& t = Make();
    int completes = 0;
    tweens().LocalMove(t, {1, 0, 0}, 0.2f).SetLoops(c.loops, c.type).SetEase(Ease::Linear).OnComplete([&] {
      ++completes;
    });
    StepSeconds(0.1);
    // Stops 0.05 s before the end of all loops. With three loops that is 0.1 + 0.45 = 0.55 of 0.6
    // s, so the tween must still be running; the next 0.1 s takes it past the end.
    StepSeconds(0.2 * c.loops - 0.15);
    EXPECT_TRUE(tweens().IsTweening(t));
    StepSeconds(0.1);
    EXPECT_EQ(t.localPosition(), c.end);
    // Completion is reported once for the whole run, not once per loop.
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tweens().IsTweening(t));
  }
  Transform& forever = Make();
  // A loop count of -1 never runs out: 5 s is 25 passes of 0.2 s and the tween is still active, so
  // it has to be killed.
  Tween tw = tweens().LocalMove(forever, {1, 0, 0}, 0.2f).SetLoops(-1, LoopType::Yoyo);
  StepSeconds(5);
  EXPECT_TRUE(tw.IsActive());
  tw.Kill();
  EXPECT_FALSE(tweens().IsTweening(forever));
}

TEST_F(TweenTest, KillByTargetAndKillObject) {
  Transform& t = Make();
  int completes = 0;
  tweens().Move(t, {4, 0, 0}, 1).OnComplete([&] { ++completes; });
  tweens().Scale(t, 2, 1).OnComplete([&] { ++completes; });
  Step();
  EXPECT_EQ(tweens().Kill(t, true), 2);  // with complete: at the end, with callbacks
  EXPECT_EQ(t.position(), Vector3(4, 0, 0));
  EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(completes, 2);

  tweens().Move(t, {8, 0, 0}, 1).OnComplete([&] { ++completes; });
  Step();
  // Without the complete flag the tween stops where it stands and its callback does not run, so
  // completes stays at 2.
  EXPECT_EQ(tweens().Kill(t), 1);
  Vector3 at = t.position();
  StepSeconds(1.2);
  EXPECT_EQ(t.position(), at);
  EXPECT_EQ(completes, 2);

  auto* fader = t.gameObject().AddComponent<Fader>();
  tweens().To<float>(TweenTarget(*fader), [fader] { return fader->alpha; }, [fader](float a) { fader->alpha = a; },
                     0.0f, 1);
  tweens().Scale(t, 3, 1);
  EXPECT_TRUE(tweens().IsTweening(*fader));
  // Reaches the tweens keyed on the object's parts: one on the fader and one on the transform make
  // 2.
  EXPECT_EQ(tweens().KillObject(t.gameObject()), 2);
  EXPECT_FALSE(tweens().IsTweening(*fader));
  EXPECT_FALSE(tweens().IsTweening(t));
}

TEST_F(TweenTest, KillKeysEndsTheTweensOfTheKeysTakenWhereTheyStand) {
  Transform& t = Make("Moved");
  Transform& u = Make("Kept");
  int completes = 0;
  tweens().Move(t, {4, 0, 0}, 1).OnComplete([&] { ++completes; });
  tweens().Scale(u, 2, 1).OnComplete([&] { ++completes; });
  auto* fader = t.gameObject().AddComponent<Fader>();
  tweens().To<float>(TweenTarget(*fader), [fader] { return fader->alpha; }, [fader](float a) { fader->alpha = a; },
                     0.0f, 1);
  // Keyed on the game object itself, not on one of its components, so its address has to be among
  // the keys below.
  tweens().Value(TweenTarget(t.gameObject()), 0, 1, 1, [](float) {});
  auto done = tweens().Scale(t, 3, 1);
  // Ended before KillKeys runs. It shares the key of t but must not be counted, which leaves the
  // move, the fade and the value tween: 3.
  done.Kill();
  Step();
  const Vector3 at = t.position();
  const float alpha = fader->alpha;
  const void* keys[] = {&t, fader, &t.gameObject()};
  // Keys are compared as plain addresses, whatever type they belong to. The scale of u has a key
  // outside the list and so runs on to its end.
  auto taken = [&](const void* key) { return std::find(std::begin(keys), std::end(keys), key) != std::end(keys); };
  EXPECT_EQ(tweens().KillKeys(taken), 3) << "a tween already ended is not counted";
  EXPECT_FALSE(tweens().IsTweening(t));
  EXPECT_FALSE(tweens().IsTweening(*fader));
  EXPECT_TRUE(tweens().IsTweening(u));
  StepSeconds(1.2);
  EXPECT_EQ(t.position(), at);
  EXPECT_EQ(fader->alpha, alpha);
  EXPECT_EQ(u.localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(completes, 1) << "only the one not ended completed";
}

TEST_F(TweenTest, ANewTweenOnTheSameChannelReplacesTheOld) {
  Transform& t = Make();
  int first = 0;
  Tween a = tweens().Scale(t, 2, 0.2f).OnComplete([&] { ++first; });
  // Three frames are 0.05 s of the 0.2 s tween, so it is replaced in flight.
  StepFrames(3);
  tweens().Scale(t, 0, 0.1f);  // a close right after an open
  // Long enough for both tweens, so if the first had lived on it would have called back and raised
  // first.
  StepSeconds(0.3);
  EXPECT_EQ(t.localScale(), Vector3(0, 0, 0));
  EXPECT_EQ(first, 0);
  EXPECT_FALSE(a.IsActive());
  // Different channels run side by side.
  tweens().Move(t, {1, 0, 0}, 0.2f);
  tweens().Scale(t, 1, 0.2f);
  StepSeconds(0.25);
  EXPECT_EQ(t.position(), Vector3(1, 0, 0));
  EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndEndAtRest) {
  Transform& t = Make();
  t.localPosition({5, 5, 0});
  tweens().ShakePosition(t, 1, 3.0f, 10, 90, false, true);
  Transform& r = Make("Icon");
  tweens().ShakeRotation(r, 2, 25.0f, 10, 90, true);
  float maxOffset = 0, maxAngle = 0;
  // The position shake ends at frame 60 and the rotation shake at frame 120. This loop stops one
  // frame short of the second, and the extra Step below finishes it.
  for (int i = 0; i < 119; ++i) {
    Step();
    // Measured from the resting place, not from the origin. The strength limits each axis on its
    // own, so x and y are compared separately and not as a length.
    Vector3 off = t.localPosition() - Vector3(5, 5, 0);
    maxOffset = std::max(maxOffset, std::max(std::fabs(off.x), std::fabs(off.y)));
    EXPECT_EQ(off.z, 0.0f);
    // The limit works only with signed angles: a swing of -10 degrees read back as 350 would break
    // the bound of 25.
    maxAngle = std::max(maxAngle, std::fabs(r.localEulerAngles().z));
    EXPECT_EQ(r.localEulerAngles().x, 0.0f);
  }
  EXPECT_GT(maxOffset, 0.5f);
  EXPECT_LE(maxOffset, 3.0f + 1e-4f);
  EXPECT_GT(maxAngle, 5.0f);
  EXPECT_LE(maxAngle, 25.0f + 1e-3f);
  EXPECT_EQ(t.localPosition(), Vector3(5, 5, 0));
  Step();
  EXPECT_EQ(r.localEulerAngles(), Vector3());
}

TEST_F(TweenTest, SnappingShakesOnWholeNumbers) {
  Transform& t = Make();
  tweens().ShakePosition(t, 1, 10.0f, 10, 90, true, false);
  for (int i = 0; i < 30; ++i) {
    Step();
    // A value equal to its own rounding is a whole number. The resting place is 0, so position and
    // offset are the same here.
    EXPECT_EQ(t.localPosition().x, std::round(t.localPosition().x));
  }
}

TEST_F(TweenTest, ShakesDoNotDrawFromTheGamesRandomSource) {
  // Adds up both kinds of draw, so a shake that took either floats or integers from this source
  // would change the total.
  int before = random().floatDraws + random().intDraws;
  tweens().ShakePosition(Make(), 1, 3.0f);
  StepFrames(10);
  EXPECT_EQ(random().floatDraws + random().intDraws, before);
}

TEST_F(TweenTest, JumpHopsAndLandsOnTheEnd) {
  Transform& t = Make();
  tweens().Jump(t, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
  float peak = 0;
  // 60 frames make up the full second. Start and end both have height 0, so the peak is the height
  // of the hop alone.
  for (int i = 0; i < 60; ++i) {
    Step();
    peak = std::max(peak, t.position().y);
  }
  EXPECT_NEAR(peak, 2, 0.01);
  EXPECT_EQ(t.position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, ArcFlightLandsOnAMovingTargetAndCallsOnArriveOnce) {
  Transform& icon = Make("Icon");
  Transform& counter = Make("Counter");
  counter.position({10, 5, 0});
  int arrivals = 0;
  float top = 0;
  tweens().ArcTo(icon, counter, 2, 1, [&] { ++arrivals; });
  for (int i = 0; i < 30; ++i) {
    Step();
    // Height above the straight line from (0, 0) to (10, 5), which at x = 4 is at y = 2. An icon
    // at y = 3.5 there would count as 1.5.
    top = std::max(top, icon.position().y - 5 * icon.position().x / 10);
  }
  // Moved halfway through the flight: the landing has to follow the transform, not the position it
  // had at the start.
  counter.position({12, 4, 0});
  StepSeconds(0.6);
  EXPECT_EQ(icon.position(), Vector3(12, 4, 0));
  EXPECT_EQ(arrivals, 1);
  EXPECT_GT(top, 1.0f);

  // A destination that is destroyed in flight: the icon lands where it last was.
  icon.position({0, 0, 0});
  GameObject* target = engine().CreateGameObject("Target");
  target->transform().position({3, 3, 0});
  tweens().ArcTo(icon, target->transform(), -2, 0.5f, [&] { ++arrivals; });
  StepFrames(5);
  // Five frames into a 0.5 s flight. The arc has to keep the last known position, since the
  // transform can no longer be read.
  engine().DestroyImmediate(target);
  StepSeconds(0.6);
  EXPECT_EQ(icon.position(), Vector3(3, 3, 0));
  EXPECT_EQ(arrivals, 2);
}

TEST_F(TweenTest, GenericTweensOnAComponentsValues) {
  GameObject* o = engine().CreateGameObject("Panel");
  auto* f = o->AddComponent<Fader>();
  int completes = 0;
  // The three tweens share one component as key but name different channels, so none replaces
  // another. Two of them write to local variables, which have to outlive the steps below.
  tweens().To<dw::Color>(TweenTarget(*f, dw::tween_channel::Color), [f] { return f->color; },
                         [f](dw::Color c) { f->color = c; }, dw::Color(0.2f, 0.4f, 0.6f, 0.0f), 0.25f)
      .OnComplete([&] { ++completes; });
  dw::Vector2 anchored{0, 0};
  tweens().To<dw::Vector2>(TweenTarget(*f, dw::tween_channel::AnchoredPosition), [&] { return anchored; },
                           [&](dw::Vector2 v) { anchored = v; }, dw::Vector2(100, -40), 0.25f);
  dw::Vector2 jumped{0, 0};
  tweens().Jump(TweenTarget(*f, dw::tween_channel::FirstFree), std::function<dw::Vector2()>([&] { return jumped; }),
                std::function<void(dw::Vector2)>([&](dw::Vector2 v) { jumped = v; }), dw::Vector2(50, 0), -100, 1,
                1.4f);
  // Covers the longest of the three, the 1.4 s jump.
  StepSeconds(1.5);
  EXPECT_EQ(f->color, dw::Color(0.2f, 0.4f, 0.6f, 0.0f));
  EXPECT_EQ(anchored, dw::Vector2(100, -40));
  EXPECT_EQ(jumped, dw::Vector2(50, 0));
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, BlendableTweensOnOneValueCombine) {
  GameObject* o = engine().CreateGameObject("Sprite");
  auto* f = o->AddComponent<Fader>();
  f->color = dw::Color(0, 0, 0, 1);
  auto get = [f] { return f->color; };
  auto set = [f](dw::Color c) { f->color = c; };
  tweens().Blend<dw::Color>(TweenTarget(*f, dw::tween_channel::Color), get, set, dw::Color(0.5f, 0, 0, 1), 0.5f);
  // Relative, so its value is a change of +0.25 in green. It ends at 0.25 s while the other still
  // runs to 0.5 s, and its share has to remain: (0, 0, 0, 1) becomes (0.5, 0.25, 0, 1).
  tweens().Blend<dw::Color>(TweenTarget(*f), get, set, dw::Color(0, 0.25f, 0, 0), 0.25f).SetRelative();
  StepSeconds(0.6);
  EXPECT_NEAR(f->color.r, 0.5f, 1e-5);
  EXPECT_NEAR(f->color.g, 0.25f, 1e-5);
  EXPECT_NEAR(f->color.a, 1.0f, 1e-5);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ARoutineWaitsForATween) {
  GameObject* o = engine().CreateGameObject("Panel");
  auto* f = o->AddComponent<Fader>();
  f->StartCoroutine(f->FadeAndCount(0.2f));
  // Short of the 0.2 s fade, so the coroutine must still be suspended; the next 0.1 s takes it
  // past the end.
  StepSeconds(0.15);
  EXPECT_EQ(f->completions, 0);
  StepSeconds(0.1);
  EXPECT_EQ(f->alpha, 0.0f);
  EXPECT_EQ(f->completions, 1);
}

TEST_F(TweenTest, AThrowingSetterEndsOnlyItsTween) {
  Transform& t = Make();
  // Throws whenever it is called. A single log entry after 0.3 s shows that the tween was ended at
  // the first throw and not tried again on later frames.
  tweens().Value(TweenTarget(), 0, 1, 1, [](float) { throw std::runtime_error("bad setter"); });
  tweens().Move(t, {1, 0, 0}, 0.2f);
  StepSeconds(0.3);
  EXPECT_EQ(t.position(), Vector3(1, 0, 0));
  EXPECT_EQ(log().Count("bad setter"), 1u);
}

TEST_F(TweenTest, HandlesOfEndedTweensAreHarmless) {
  Tween empty;
  EXPECT_FALSE(empty.IsActive());
  // On a handle with no tween the calls do nothing but still return something to chain on.
  empty.SetDelay(1).SetEase(Ease::Linear).SetLoops(2).Kill(true);
  Transform& t = Make();
  Tween tw = tweens().Move(t, {1, 0, 0}, 0.1f);
  StepSeconds(0.2);
  EXPECT_FALSE(tw.IsActive());
  tw.Complete();
  // A callback added after the end must not run, neither at once nor in the frames that follow.
  tw.SetEase(Ease::InBack).OnComplete([] { FAIL(); });
  StepFrames(2);
}

TEST_F(TweenTest, PauseHoldsATween) {
  Transform& t = Make();
  Tween tw = tweens().Move(t, {1, 0, 0}, 0.2f);
  Step();
  tw.Pause();
  Vector3 at = t.position();
  // Longer than the whole tween, so it would have landed had the pause not held it.
  StepSeconds(0.5);
  EXPECT_EQ(t.position(), at);
  EXPECT_FALSE(tw.IsPlaying());
  tw.Play();
  StepSeconds(0.25);
  EXPECT_EQ(t.position(), Vector3(1, 0, 0));
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Relies on the enumerators being consecutive from Linear to InOutBounce. A new ease placed
  // outside that range would not be tested.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_EQ(dw::EaseValue(static_cast<Ease>(e), 0), 0.0f) << e;
    EXPECT_EQ(dw::EaseValue(static_cast<Ease>(e), 1), 1.0f) << e;
    // Checked for being finite and nothing more, because some eases leave the range from 0 to 1 on
    // the way.
    float mid = dw::EaseValue(static_cast<Ease>(e), 0.5f);
    EXPECT_TRUE(std::isfinite(mid));
  }
  Ease e;
  EXPECT_TRUE(dw::EaseFromName("OutBack", e));
  EXPECT_EQ(e, Ease::OutBack);
  // Names are matched by exact case.
  EXPECT_FALSE(dw::EaseFromName("Outback", e));
}

TEST(Ease, CurvesFromContentAndAsTweenEases) {
  dw::AnimationCurve smooth = dw::AnimationCurve::Smooth({{0, 0}, {0.5f, 0.8f}, {1, 1}});
  EXPECT_FLOAT_EQ(smooth.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.8f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(1), 1);
  // Past the last key the curve holds that key's value.
  EXPECT_FLOAT_EQ(smooth.Evaluate(2), 1);
  dw::AnimationCurve linear = dw::AnimationCurve::Linear01();
  EXPECT_NEAR(linear.Evaluate(0.25f), 0.25f, 1e-6);
}

TEST_F(TweenTest, ACurveReadFromAFieldEasesATween) {
  dw::FieldContext ctx(engine(), "scenes/test.json");
  dw::AnimationCurve curve;
  dw::FieldTraits<dw::AnimationCurve>::Read(curve, dw::Json::parse("[[0, 0], [0.5, 0.9], [1, 1]]"), ctx);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.9f);
  // The second key has a time but no value, so the read must throw. The same curve eases the tween
  // below, so the failed read also has to leave the earlier keys in place.
  EXPECT_THROW(dw::FieldTraits<dw::AnimationCurve>::Read(curve, dw::Json::parse("[[0, 0], [1]]"), ctx),
               dw::ContentError);
  Transform& t = Make();
  tweens().LocalMove(t, {10, 0, 0}, 1).SetEase(curve);
  StepSeconds(0.5);
  // Halfway through, the curve gives 0.9, and 0.9 of 10 is 9. The tolerance allows for the curve's
  // slope within a frame.
  EXPECT_NEAR(t.localPosition().x, 9.0f, 0.3f);
  StepSeconds(0.6);
  EXPECT_EQ(t.localPosition(), Vector3(10, 0, 0));
}

}  // namespace

TEST_F(TweenTest, APunchPutBackToRestWhileReplacedMayMakeTweensOfItsOwn) {
  // Its setter runs as it is put back to rest; the tweens it makes there, on
  // the same target or on others, begin with the next frame and the new
  // tween still takes the scale.
  struct Case {
    const char* name;
    int sameKey;   // tweens made on the punched transform (another channel)
    int otherKey;  // tweens made on objects of their own
  };
  // With 40 new tweens made inside a setter, whatever holds the tweens has to take additions while
  // a replacement is still under way.
  const Case cases[] = {{"none", 0, 0}, {"one on the same target", 1, 0}, {"many on the same target", 40, 0},
                        {"many on other targets", 0, 40}, {"both", 20, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& t = Make(std::string("Punched ") + c.name);
    // Turns the setter's extra work on for a single call, so the ordinary punch frames before it
    // make no tweens.
    bool armed = false;
    // Counts the tweens made inside the setter, not the punch or its replacement. In the "both"
    // case 20 are made on t, of which one survives, and 20 elsewhere, giving 21.
    int done = 0;
    std::vector<dw::Ref<GameObject>> others;
    auto set = [&](Vector3 v) {
      t.localScale(v);
      if (!armed) return;
      // Cleared before any tween is made, so a further call of the setter cannot start a second
      // batch.
      armed = false;
      for (int i = 0; i < c.sameKey; ++i)
        tweens().LocalMove(t, t.localPosition(), 0.05f).OnComplete([&] { ++done; });
      for (int i = 0; i < c.otherKey; ++i) {
        GameObject* o = engine().CreateGameObject("other");
        others.emplace_back(o);
        tweens().Scale(o->transform(), 3, 0.05f).OnComplete([&] { ++done; });
      }
    };
    Tween punch = tweens().Punch(TweenTarget(t, dw::tween_channel::Scale), [&] { return t.localScale(); }, set,
                                 Vector3{0.5f, 0.5f, 0}, 0.5f);
    StepFrames(3);
    // The punch must be off rest here, otherwise putting it back would prove nothing.
    ASSERT_NE(t.localScale(), Vector3(1, 1, 1));
    armed = true;
    // Takes the channel from the punch, which makes the punch's setter run once more with the
    // resting scale.
    tweens().Scale(t, 2, 0.1f);
    Step();
    EXPECT_FALSE(armed);  // put back to rest once, as it was replaced
    EXPECT_FALSE(punch.IsActive());
    StepSeconds(0.2);
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    // Of a target's same-channel tweens the latest wins: one lands for the transform.
    EXPECT_EQ(done, (c.sameKey > 0 ? 1 : 0) + c.otherKey);
    for (auto& o : others) {
      ASSERT_TRUE(o);
      EXPECT_EQ(o->transform().localScale(), Vector3(3, 3, 3));
      engine().Destroy(o.get());
    }
    engine().Destroy(&t.gameObject());
    // Lets the deferred destroys happen before the next case. The lambdas refer to locals of this
    // pass, so no tween may outlast it.
    Step();
  }
}
