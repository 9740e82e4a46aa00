#include <gtest/gtest.h>

#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

namespace {

class TweenChannel : public dwtest::EngineFixture {};

// One property, one tween: whichever begins last owns the channel.
TEST_F(TweenChannel, ADelayedTweenThatBeginsLaterStillHasTheChannelToItself) {
  auto& tweens = engine().Module<dw::Tweens>();
  dw::GameObject* o = engine().CreateGameObject("O");
  dw::Tween delayed = tweens.LocalMove(o->transform(), {10, 0, 0}, 1.0f);
  delayed.SetDelay(0.5f);
  Step(0.1);
  dw::Tween later = tweens.LocalMove(o->transform(), {-10, 0, 0}, 1.0f);
  StepSeconds(0.6);  // the delayed one has begun; the later one still runs
  EXPECT_FALSE(delayed.IsPlaying() && later.IsPlaying()) << "two tweens write the same position every frame";
}

}  // namespace
