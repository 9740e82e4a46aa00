#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "level_ui/IEffectListner.hpp"

namespace dw {
class Text;
}

// The content of the supplies panel, on the map and in a level: the energy
// and the time to the next unit, one unit or a refill for gems, and a
// level's cost for a rewarded video. Bought energy is credited and saved at
// the press (its icon only shows it flying), so a second quick tap or a
// reopened panel sees the new balance and never pays twice. A video's energy
// (paid by the advertising manager) redraws the panel while it shows.
class EnergyScreen : public dw::Component, public IEffectListner, public IEnergyPanelView {
 public:
  static inline dw::Ref<EnergyScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  // The preference that keeps the videos left today.
  static constexpr const char* kVideoCountKey = "CurrentRewardedVideoCount";

  // Configured fields.
  dw::Ref<dw::GameObject> ennergyTramsform;  // where a bought unit starts its flight
  dw::Ref<dw::GameObject> VideoButton;
  std::vector<dw::Ref<dw::GameObject>> RefillTexts;  // 0 the refill price, 1 the full label
  dw::Ref<dw::Text> GET_MORE_SUPPLIES, Watch, Video, Supplies_Full, TimerText, Timer, AvailableSupplyText,
      WatchVideoSupplyValue, RefillText, RefillGemValueText;
  dw::Ref<dw::Text> SupplyGemsValueText;  // the buy-one button's price, as the settings give it

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void Update() override;
  void EffectOver() override {}
  bool IsEnergyPanelOpen() const override;
  void RefreshEnergyPanel() override { Reset(); }

  // Gems for filling the bar now: the refill price prorated to what is missing.
  int GetRefillGemValue();
  double getReuiredEnergy();
  bool IsRewardedVideoAdAvailable();
  // Redraws the panel; called whenever it opens.
  virtual void Reset();
  void GetOneSupply();
  void OnRefillEnergy();
  void OnWatchVideoForEnergy();
  void OnClosePressed();

 private:
  // The press passes the map help's gate (outside a level) and plays the button sound.
  bool Pressed();
  void Fly(int amount);
  void ClosePanel();
};
