#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace dw {
class Text;
class Animator;
class ParticleSystem;
}  // namespace dw

// The map's popup that shows a won wheel reward; its OK (or the app losing
// focus while it shows) credits the reward and lets the wheel consume the spin.
class SpinRewardScreen : public dw::Component {
 public:
  // The popup of the loaded map; empty once it is destroyed.
  static inline dw::Ref<SpinRewardScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  // Configured fields. PopupPanel is the popup's root (GameManager.SpinRewardPanel):
  // child 0 the content, child 1 the body that pops in.
  dw::Ref<dw::GameObject> PopupPanel;
  // One child per booster id, each with its amount text inside.
  dw::Ref<dw::GameObject> BoosterReward, CoinReward, GemReward, EnergyReward, LollipopReward, CustomerReward,
      TimeReward;
  dw::Ref<dw::Text> CoinValueText, GemValueText, EnergyValueText, TimeValueText, CustomerValueText, LollipopValueText;
  dw::Ref<dw::Text> Tittle, Ok;
  dw::Ref<dw::GameObject> RayImage;
  dw::Ref<dw::ParticleSystem> ConflityEffct;
  dw::Ref<dw::Animator> LadyAnimator;
  float rotationsPerMinute = 10;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Accepts the shown reward and closes the popup.
  virtual void OkPressed();
  void OnClosePopUp();
  void setInfo();
  dw::Routine OpenPopup();
  void ClosePopup();
};
