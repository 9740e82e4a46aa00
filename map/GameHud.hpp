#pragma once
#include <initializer_list>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace dw {
class Text;
}

// The map's currency bar: gems, coins, supplies with the time to the next
// unit (or "Infinite" with the time left of an unlimited-supply period), and
// decoration tickets while the rooms are open. It redraws itself every frame
// from the save; with the coin shop off its coin button shows a short tip.
class GameHud : public dw::Component {
 public:
  static inline dw::Ref<GameHud> instance;
  static void ResetStatics() { instance.reset(); }

  static constexpr float kTipSeconds = 5.0f;

  // Configured fields.
  dw::Ref<dw::Text> CurrentGems, CurrentCoins, CurrentEnergy, CurrentTicket, SupplyTime, CoinInfoText;
  dw::Ref<dw::GameObject> TicketDisplay;  // the ticket icon and number, shown while the rooms are open
  dw::Ref<dw::GameObject> CoinBar, EnergyBar, TicketBar;
  dw::Ref<dw::GameObject> SupplyPlus;  // the energy bar's "+"
  dw::Ref<dw::GameObject> CoinPlusButton;  // the coin bar's "+", shown while the coin shop is on
  dw::Ref<dw::GameObject> CoinPlus;  // the coin tip bubble

  void Awake() override;
  void Update() override;

  void CheckSupplyTime();
  // Shows the running countdown with the most time left of those given (on a
  // tie the later of them).
  void setMaxTimeoutOf3(int first, int second, int third);
  void setMaxTimeoutOf2(int first, int second);
  // Of the countdowns given in the order 7 to 10, the one with the most time
  // left; on equal times the later one. -1 for none.
  static int LongestCountdown(std::initializer_list<int> countdowns);
  // Brings the bar's buttons in line with the settings as the map shows.
  virtual void ResetImages();
  void ActivateEnergyBar();
  void DeActivateEnergyBar();
  void ActivateCoinBar();
  void DeActivateCoinBar();
  void ResetXpBar() {}
  void DeActivateXpBar() {}
  // The coin button: the coin shop, or the tip when the shop is off.
  void OnCoinClick();

 private:
  void ShowCountdown(std::initializer_list<int> countdowns);
  dw::Routine OpenInfo();
  dw::Routine CloseInfo();
};
