#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
class Animator;
}  // namespace dw

// The congratulation of a claimed daily bonus: its OK plays a coin blast,
// which pays near its end and closes the popup at its end.
class Congratulations : public dw::Component {
 public:
  static inline dw::Ref<Congratulations> Instance;
  // The coin blast has been started (once per popup).
  static inline bool OKPressed = false;
  static void ResetStatics() {
    Instance.reset();
    OKPressed = false;
  }

  // Configured fields.
  dw::Ref<dw::Text> valueText, Tittle, Ok;
  dw::Ref<dw::GameObject> coinImage;  // where the coins fly from
  dw::Ref<dw::Animator> coinAnimator;

  void Awake() override;
  // Each opening offers the amount of the day as it is claimed.
  void OnEnable() override;
  // The OK button and the back key.
  void OkPressed();
  // Near the end of the coin blast.
  void AddReward();
};

// On the coin blast's object: the animation's two events.
class CoinBlastOver : public dw::Component {
 public:
  void OnAnimGoingToOver();
  void OnAnimOver();
};
