// The pop of an unlock panel as it is shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "progression/UnlockSteps.hpp"
#include "support/EngineFixture.hpp"

namespace {

class Owner : public dw::Component {};

class PanelPop : public dwtest::EngineFixture {};

TEST_F(PanelPop, GrowsToATenthMoreAndBackThenEnds) {
  dw::GameObject* holder = engine().CreateGameObject("Panels");
  dw::Ref<Owner> owner(holder->AddComponent<Owner>());
  dw::Ref<dw::GameObject> panel(engine().CreateGameObject("Panel", &holder->transform()));
  owner->StartCoroutine(unlock_steps::PopIn(panel));
  float largest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    largest = std::max(largest, panel->transform().localScale().x);
  }
  // Frames of 1/60 s land near the top, never past it.
  EXPECT_GT(largest, 1.09f);
  EXPECT_LE(largest, 1.1f + 1e-4f);
  EXPECT_NEAR(panel->transform().localScale().x, 1.0f, 1e-4f);
}

}  // namespace
