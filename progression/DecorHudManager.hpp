#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Graphic.hpp"
#include "progression/DecorHudObject.hpp"
#include "progression/UNLOCK_PRICE.hpp"

// The room's heads-up display: one entry per currency with the gem and coin
// shop buttons, and the love bar that fills as variations become owned.
class DecorHudManager : public Singleton<DecorHudManager> {
  static inline dw::Ref<DecorHudManager> current_;

 public:
  static void ResetStatics() { current_.reset(); }
  // The display of the loaded room; nullptr outside a room (never makes one).
  static DecorHudManager* Current() { return current_.get(); }

  std::vector<dw::Ref<DecorHudObject>> hudObjects;
  dw::Ref<dw::GameObject> effectStartPostion;  // flights of a currency without an entry
  dw::Ref<dw::GameObject> adderEffect;         // shown while the bar is updated
  dw::Ref<dw::GameObject> giftBar;             // the fill: its horizontal scale is the filled share
  dw::Ref<dw::Text> giftBarText;               // earned/maximum
  dw::Ref<dw::GameObject> endAnimObject;       // the room's end animation; showing it starts it

  void Awake() override;
  void OnDestroy() override;

  void setData();
  void updateHud(UNLOCK_TYPE type);
  dw::Vector3 getHudIconPos(UNLOCK_TYPE type) const;
  void setPointsData();
  void AddGiftPoints(int points, dw::Vector3 start);
  void OpenEndAnim(float delay);
  void PlayEndAnim();
  bool IsEndAnimShown() const { return endAnimObject && endAnimObject->activeInHierarchy(); }
  void OpenGemShop();
  void OpenCoinShop();
  void OnGiftRewarded();
  // Currency granted inside the room (the room shop's packs): credited and
  // saved at once, then it flies from `start` to its entry, which shows the
  // new balance when the icon lands. A flight never credits anything.
  void grantCurrency(UNLOCK_TYPE type, int64_t amount, dw::Vector3 start);
  void flyCreditedCurrency(UNLOCK_TYPE type, dw::Vector3 start);

 private:
  DecorHudObject* Entry(UNLOCK_TYPE type) const;
  void ShowBalance(DecorHudObject& entry);
  void SetBar(float x);
  void OpenShop(UNLOCK_TYPE type);
  dw::Routine CountTo(dw::Vector3 scale);
  dw::RoutineHandle countRoutine_;
};
