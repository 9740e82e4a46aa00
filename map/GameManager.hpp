#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The map scene's controller and its popups.
class GameManager : public dw::Component {
 public:
  // The controller of the loaded map; empty outside the map scene.
  static inline dw::Ref<GameManager> Instance;
  // The restaurant decorative panel and its list are open.
  static inline bool DecorativePanelOpen = false;
  static inline bool DecorativeListPanelOpen = false;
  static void ResetStatics() {
    Instance.reset();
    DecorativePanelOpen = false;
    DecorativeListPanelOpen = false;
  }

  // The wheel's reward popup; shown while the object is active.
  dw::Ref<dw::GameObject> SpinRewardPanel;
  // The reward popup of levels, gifts and decoratives; shown while active.
  dw::Ref<dw::GameObject> GameRewardPanel;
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
