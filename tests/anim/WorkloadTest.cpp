// The benchmark's workload, checked for what it does (its speed is the benchmark's business).
#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

namespace {

// Gives each of a thousand objects both a controller-driven animator and a looping move, steps two
// frames, then checks the modules' totals and every object's state and position.
class WorkloadTest : public dwtest::EngineFixture {
 protected:
  void SetUp() override { StartEngine(FixtureContent()); }
};

TEST_F(WorkloadTest, AThousandAnimatorsAndAThousandTweensAdvanceEveryFrame) {
  auto& tweens = engine().Module<dw::Tweens>();
  std::vector<dw::Animator*> animators;
  for (int i = 0; i < 1000; ++i) {
    dw::GameObject* o = engine().CreateGameObject("o" + std::to_string(i));
    auto* a = o->AddComponent<dw::Animator>();
    a->SetController("Machine");
    // Odd objects get 1 and must end in Cooking, even ones get 0 and must end in Idle.
    a->SetInteger("MachineState", i % 2);
    tweens.LocalMove(o->transform(), {1, 2, 0}, 0.5f).SetLoops(-1, dw::LoopType::Yoyo);
    animators.push_back(a);
  }
  StepFrames(2);
  // Both totals are exact, so one extra animator or tween from the fixture's content would fail
  // them.
  EXPECT_EQ(engine().Module<dw::Animators>().animatorCount(), 1000u);
  EXPECT_EQ(tweens.activeCount(), 1000u);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(animators[i]->currentStateName(), i % 2 ? "Cooking" : "Idle");
    // Strictly above zero, so a tween that is counted as active but left x at 0 still fails.
    EXPECT_GT(animators[i]->transform().localPosition().x, 0.0f);
  }
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
