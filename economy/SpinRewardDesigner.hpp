#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "data/GameRewardDesigner.hpp"
#include "economy/FortuneWheel.hpp"
#include "engine/Ref.hpp"
#include "progression/POWERUP_ID.hpp"

// The wheel's pending reward: it waits a short delay and for a free map, then
// shows the spin reward popup. Nothing of it is stored: the spin is consumed
// only when the player confirms the popup.
class SpinRewardDesigner : public Singleton<SpinRewardDesigner> {
 public:
  // The wheel's reward popup is open.
  static inline bool PopUpOpened = false;
  // The wheel's reward popup is waiting to open.
  static inline bool createPopUp = false;
  static inline float waitTime = 0;
  static void ResetStatics() {
    PopUpOpened = false;
    createPopUp = false;
    waitTime = 0;
  }

  std::vector<GAME_REWARD_TYPE> GenericRewardsList;
  int GenericCoinRewardValue = 0;
  int GenericGemRewardValue = 0;
  POWERUP_ID GenericBoosterId = POWERUP_ID::None;
  int GenericBoosterCount = 0;
  int genericLollipopCount = 0;
  int genericEnergyCount = 0;
  int genericCustomerCount = 0;
  int genericTimeCount = 0;  // units of 15 seconds
  dw::Ref<FortuneWheel> fortuneListner;
  bool Ispremium = false;

  void Update() override;

  // A spin's result: the popup opens `wait` seconds later, or later when
  // something holds it back. The text is not shown.
  void CreateFortunePopUp(float wait, const std::string& text, dw::Ref<FortuneWheel> listner, bool ispremium);
  // The reward has been confirmed: the wheel consumes the spin.
  void OncloseGenricPopUp();
  static bool IsCreatePopUpAllowed() { return GameRewardDesigner::IsCreatePopUpAllowed(); }

  const std::vector<GAME_REWARD_TYPE>& GenericRewardList() const { return GenericRewardsList; }
  int GenericCoins() const { return GenericCoinRewardValue; }
  int GenericGems() const { return GenericGemRewardValue; }
  POWERUP_ID GenericBoostersId() const { return GenericBoosterId; }
  int GenericBoostesrCount() const { return GenericBoosterCount; }
  void SetGenericCoins(int value) { GenericCoinRewardValue = value; }
  void SetGenericGems(int value) { GenericGemRewardValue = value; }
  void SetGenericBoostersId(POWERUP_ID value, int count) {
    GenericBoosterId = value;
    GenericBoosterCount = count;
  }
  int GenericEnergyCount() const { return genericEnergyCount; }
  void GenericEnergyCount(int value) { genericEnergyCount = value; }
  int GenericCustomerCount() const { return genericCustomerCount; }
  void GenericCustomerCount(int value) { genericCustomerCount = value; }
  int GenericTimeCount() const { return genericTimeCount; }
  void GenericTimeCount(int value) { genericTimeCount = value; }
  int GenericLollipopCount() const { return genericLollipopCount; }
  void GenericLollipopCount(int value) { genericLollipopCount = value; }
};
