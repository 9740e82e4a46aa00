#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Graphic.hpp"

// The continue offer shown when a level ends with its target missed: 15
// more seconds on a time-based level, one more customer on a customer-count
// level, paid from the stock, with gems or by a video. Closing it loses the level.
class SoCloseMenu : public Singleton<SoCloseMenu> {
 public:
  static constexpr float kExtraSeconds = 15;  // one use of the extra-time stock

  // Configured.
  dw::Ref<dw::Text> CustomerValueText, TimeValueText, GemValueText, CurrentGemText;
  dw::Ref<dw::Text> Tittle, Use, AddCustomerText, AddTimeText;
  dw::Ref<dw::GameObject> WatchVideoButton, UseButton, CustomerObject, TimerObject;
  std::vector<dw::Ref<dw::GameObject>> GemButtons;  // [0] use from stock, [1] gem price

  void Update() override;

  // Fills the panel; called each time the offer is shown.
  virtual void ResetHud();
  // The main button: from the stock when there is any, else with gems, else the gem shop.
  void OnCoinPressed();
  void OnWatchVideoPressed();
  // An offer video was watched to its end.
  virtual void OnCustomerVideoWatch();
  // The close button, and the back key during the offer: the level is lost.
  virtual void OnClosePressed();
  virtual bool IsRewardedVideoAdAvailable();

 private:
  static bool TimeBased();
  // Back to the level: the offer closes and the state before it returns.
  static void Resume();
};

// The one-time help shown before the first continue offer.
class SoCloseupgradeHelpScreen : public Singleton<SoCloseupgradeHelpScreen> {
 public:
  // Configured: the touch-to-continue prompt, shown once the help has settled.
  dw::Ref<dw::GameObject> touchToContinue;

  void OnEnable() override;
  // Marks the help as shown and offers to go on.
  void SetOnTouchToContinue();
  // The help's tap: on to the offer.
  void TouchToContinue();
};
