#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace dw {
class Text;
}

// The map's reward popup: a level's first-win rewards, a decorative that has
// become buyable, or a generic list (gifts, a finished room, the task gift).
// What it shows was credited when announced; its OK only closes it (a
// decorative's OK leads to its purchase popup).
class GameRewardScreen : public dw::Component {
 public:
  static inline dw::Ref<GameRewardScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  // Configured fields. PopupPanel's child 0 is the content, child 1 the frame.
  dw::Ref<dw::GameObject> PopupPanel;
  // AvatarReward: four kinds (dress, hair, hat, goggle), each one child per
  // item id; BoosterReward: one child per booster; DecorativeReward: one
  // child per decorative.
  dw::Ref<dw::GameObject> AvatarReward, BoosterReward, CoinReward, GemReward, EnergyReward, LollipopReward,
      CustomerReward, TimeReward, DecorativeReward;
  dw::Ref<dw::Text> CoinValueText, GemValueText, EnergyValueText, TimeValueText, CustomerValueText, LollipopValueText;
  dw::Ref<dw::Text> Tittle, Ok, Item_Unlock_Text;

  bool OkButtonPressed = false;

  void Awake() override;
  // Opens the popup once one is due and the map is free.
  void Update() override;

  dw::Routine OpenPopup();
  void setInfo();
  // The OK button.
  void OkPressed();
  void ClosePopup();
  void OnClosePopUp();
};
