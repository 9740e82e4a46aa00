#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The map scene's controller and its popups.
class GameManager : public dw::Component {
 public:
  // The controller of the loaded map; empty outside the map scene.
  static inline dw::Ref<GameManager> Instance;
  static void ResetStatics() { Instance.reset(); }

  // The wheel's reward popup; shown while the object is active.
  dw::Ref<dw::GameObject> SpinRewardPanel;
  // The fortune-wheel panel; shown while the object is active.
  dw::Ref<dw::GameObject> SpinWheelPanel;

  void Awake() override;

  // The back key outside a running level.
  virtual void OnBackPressed();
  // shopNumber: 1 gems, 2 coins, 3 boosters.
  virtual void OpenShopPanel(int shopNumber);
  virtual void OpenGetEnergyPanel();
  virtual void OpenAlertPanel(const std::string& title, const std::string& message, const std::string& font,
                              bool showAd);
};
