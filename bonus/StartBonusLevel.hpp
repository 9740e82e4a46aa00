#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Graphic.hpp"

// The map's bonus pop-up: the free run once a countdown period, and while
// that is used up the premium run, which the player confirms as a pack. It
// shows one of its two faces at a time.
class StartBonusLevel : public dw::Component {
 public:
  // The premium pack's id.
  static constexpr int BONUS_GAMEPLAY_PACK = 27;
  // Writes the premium pack's price, as the catalogue holds it, in the
  // English font prices are drawn in. Shared by every premium button.
  static void ShowPremiumPrice(dw::Text* label);
  // The countdown of the free run.
  static constexpr int FREE_BONUS_COUNTDOWN = 12;

  dw::Ref<dw::GameObject> Normal;     // face of the free run
  dw::Ref<dw::GameObject> Premium;    // face of the premium offer
  dw::Ref<dw::GameObject> IAPButton;  // pulses while shown
  dw::Ref<dw::Text> IAPText;          // the premium button's price

  static inline dw::Ref<StartBonusLevel> Instance;
  static void ResetStatics() { Instance.reset(); }

  void Start() override;
  void OnEnable() override;

  void close();
  void OnPlayFree();
  void OnIAP();
  // The premium pack was granted on the map.
  void OnIAPSucess();

 private:
  void ShowFace();
  // False when the map tutorial forbids the press.
  static bool Allowed();
  dw::Routine Pulse();
  bool pulsing_ = false;
};
