// The premium button's pulse on the bonus result and its close confirmation.
#include <gtest/gtest.h>

#include "bonus/IapButtonPulse.hpp"
#include "support/EngineFixture.hpp"

namespace {

// A screen with a premium button, as the two bonus screens hold one.
class PulsingScreen : public dw::Component {
 public:
  dw::Ref<dw::GameObject> IAPButton;
  bool pulsing_ = false;
  void Show() {
    if (!pulsing_) StartCoroutine(PulseIapButton(IAPButton, pulsing_));
  }
};

class IapButtonPulse : public dwtest::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dw::GameObject* screen = engine().CreateGameObject("Screen");
    screen_ = dw::Ref<PulsingScreen>(screen->AddComponent<PulsingScreen>());
    button_ = dw::Ref<dw::GameObject>(engine().CreateGameObject("IAPButton", &screen->transform()));
    screen_->IAPButton = button_;
  }
  float Scale() { return button_->transform().localScale().x; }
  dw::Ref<PulsingScreen> screen_;
  dw::Ref<dw::GameObject> button_;
};

TEST_F(IapButtonPulse, GrowsAndShrinksASecondABeatWhileShown) {
  screen_->Show();
  EXPECT_TRUE(screen_->pulsing_);
  // Looked at in the middle of each beat, once its half-second tween is over.
  StepSeconds(0.75);
  EXPECT_NEAR(Scale(), 1.05f, 1e-4f);
  for (float scale : {1.0f, 1.05f, 1.0f}) {
    StepSeconds(1.0);
    EXPECT_NEAR(Scale(), scale, 1e-4f);
  }
  EXPECT_TRUE(screen_->pulsing_);
}

TEST_F(IapButtonPulse, EndsOnceTheButtonIsHiddenAndStartsAgainWhenShown) {
  screen_->Show();
  StepSeconds(0.5);
  button_->SetActive(false);
  StepSeconds(2.5);
  EXPECT_FALSE(screen_->pulsing_);
  button_->SetActive(true);
  screen_->Show();
  EXPECT_TRUE(screen_->pulsing_);
}

TEST_F(IapButtonPulse, WithoutAButtonItEndsAtOnce) {
  screen_->IAPButton = {};
  screen_->Show();
  EXPECT_FALSE(screen_->pulsing_);
}

}  // namespace
