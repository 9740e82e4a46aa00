#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/DesignIds.hpp"
#include "data/RECEIPE_ID.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "core/FreshParts.hpp"
#include "level/TapBlink.hpp"
#include "level/HandObject.hpp"
#include "level_ui/IEffectListner.hpp"
#include "progression/DecorativeId.hpp"

class Chef;
class MovingCoin;
class OrderIcon;
class VerticalProgressBar;
namespace dw {
class Animator;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace dw

// One customer of a sub-level: walks in to its stand slot, shows its order
// in a bubble, waits with a patience bar whose colour sets its mood, takes
// matching dishes from the chef's hands, pays by the sub-level's target kind
// (coins, a heart or dishes), shows its rewards flying to the display, and
// walks out. Walking goes on in every screen state; patience, billing and
// time-outs only in GAMEPLAY.
class Customer : public dw::Component, public IEffectListner {
 public:
  // Sub-states.
  static constexpr int None = -1;
  static constexpr int WAIT_FOR_ORDER = 0;
  static constexpr int WAIT_FOR_BILLING = 1;

  // The decoratives of an area whose purchase lengthens patience, and those
  // that add a tip; empty outside areas 0 to 7.
  static const std::vector<DecorativeId>& PatienceDecoratives(int area);
  static const std::vector<DecorativeId>& TipDecoratives(int area);

  // Configured parts of the template.
  dw::Ref<dw::ParticleSystem> heartEffect;  // played when a lollipop arrives
  dw::Ref<dw::Collider2D> collider;         // the tap area, off while walking
  dw::Ref<dw::GameObject> VipCustomer;      // the VIP marker
  std::vector<dw::Color> TintColor = std::vector<dw::Color>(2, dw::Color::white());  // the two blink colours
  dw::Ref<dw::GameObject> TickMark;  // shown while the chef has this customer queued
  dw::Ref<VerticalProgressBar> progressBar;
  dw::Ref<dw::Animator> customerAnimator;  // "CustomerState", "CustomerMood", "AngryMood", trigger "Angry"
  dw::Ref<OrderIcon> orderIcon;
  std::vector<dw::Ref<dw::GameObject>> TargetIconsObject;  // 0 coin, 1 heart, 2 to 4 one per ordered dish
  std::vector<dw::Ref<MovingCoin>> TargetIcons;
  std::string AngryReaction = "AngryReaction";  // the clip whose length an angry customer waits

  int TickCount = 0;  // queued chef visits not yet done
  bool IsVip = false;
  float movementSpeed = 5;
  int walkCount = 1;
  int id = 0;  // CUSTOMER_IDS
  int positionId = -1;
  int CustomerState = 0;
  int CustomerMood = 0;
  int customerSubState = None;
  int orderReceivedCount = 0;
  int moneyEarned = 0;
  std::vector<RECEIPE_ID> recipeList;      // dishes still awaited
  std::vector<RECEIPE_ID> IconRecipeList;  // the whole order
  std::vector<RECEIPE_TYPE> ServedRecipeType;
  dw::Vector3 OriginalStandPosition{0, 0, 0};
  dw::Vector3 chefStandPosition{0, 0, 0};
  dw::Vector3 CustomerStandPosition{0, 0, 0};  // the current walk target
  bool isArrivedAtStandPostion = false;
  bool move = false;
  bool destroyed = false;
  float fixRewardTime = 0;
  float CurrentWaitTime = 0;
  float MaxWaitTime = 0;
  float MaxMoneyCollectionTime = 0.2f;
  bool allowExit = false;
  int targetIndex = -1;  // LEVEL_TARGET_TYPE
  bool IsGreenModeActive = true;
  bool leaveCustomerEnable = false;
  bool HeartFail = false;
  int maxRecipeCount = 0;
  bool ShowHelp = true;
  bool leavingCounter = false;
  bool moneyCollected = false;

  // A new customer at slot posid with its order.
  void Init(int id, int posid, float fixRewardTime, const std::vector<RECEIPE_ID>& recipeList);
  void SetIsVip(bool isVip);

  void Update() override;
  // The tap: queue this customer for the chef.
  void OnMouseDown() override;

  // One more queued visit: the mark shows with a punch.
  void ShowTick();
  // The chef has arrived: a billing customer pays, a waiting one takes the
  // dishes it can; at the end of the frame one visit is taken down.
  void StartWorking(Chef& chef);
  // Hands over matching unburned dishes: with both hands full up to two (left
  // tried first in each pass), else only the priority hand's dish.
  void DeliverFood(Chef& chef);
  // Takes one dish.
  void OnFoodDelivery(const HandObject& handObject);
  // Pays once, by the sub-level's target kind.
  void CollectMoney();
  // The lollipop: a customer waiting at the counter takes it (true).
  bool RefillCustomer();
  bool IsRefillCustomerAvailable() const;
  // The lollipop has arrived: full patience.
  void EffectOver() override;

  int PositionId() const { return positionId; }
  // The slot, with the chef's serving place and the walk target's x.
  void PositionId(int value);
  dw::Vector3 ChefStandPosition() const { return chefStandPosition; }
  bool IsLeavingCounter() const { return leavingCounter; }

  void SetState(int state, int mood);
  void SetAnimator();
  void SetProgressBarType(int barType, float currentTime, float currentMaxTime);
  void SetBillingState();
  void SetBillingIdolState();
  void ShowHeartHelp();
  void ShowLolliPopHelp();
  // One coin per mixed dish and one per two plain dishes handed over.
  int getReceipeBonus();
  // The bought tip decoratives' tip, only for a whole order.
  int getExtraTip();

  // At the counter, not walking and not leaving.
  bool IsStandingAtCounter() const;

  // Notes the parts as built, before the first Init: a customer that has
  // left can then be made new again instead of being built anew.
  void TakeFreshParts();
  bool HasFreshParts() const { return fresh_.taken(); }
  // Back to the customer as built (its parts and every field); false when it
  // cannot be (a part is gone). Call it hidden.
  bool MakeFresh();
  // The same in two halves, for a parked one: BeginFresh stops what runs on
  // it and sets every field (false as MakeFresh); its parts are then put back
  // over later frames by FreshStep (`budget` parts a call; false: it cannot
  // be), or at once by FinishFresh. Not to be shown while Restoring.
  bool BeginFresh();
  bool FreshStep(size_t budget);
  bool FinishFresh();
  bool Restoring() const { return fresh_.restoring(); }
  // Waiting, hidden, to be handed out again.
  bool parked = false;
  // Handed out again in this frame: like a customer built in it, it first
  // moves in the next frame.
  void HandedOut();

 private:
  bool Awaits(const HandObject& hand, size_t& index) const;
  void Walk();
  void Stand();
  void WaitForOrder(float dt);
  void TimeOut();
  void WaitForBilling(float dt);
  void MoveDown();
  void OrderFoodToChef();
  void LeaveCounter();
  void OnExit();
  bool IconsLanded() const;
  void HoldFlyingIcons();
  void RedrawPatience();
  void SetMood(int mood);
  void ShowIcon(size_t index, bool show);
  MovingCoin* Icon(size_t index) const;
  void SetSortingLayer(const std::string& prefix);
  void AdvanceTutorialOnArrival();
  dw::Routine MoveUp();
  dw::Routine TakeDownTick();

  int barType_ = -1;  // the patience bar's colour as last set
  bool timeOutPaid_ = false;
  TapBlink blink_;
  FreshParts fresh_;
  int freshBarType_ = 0;
  int64_t handedOutFrame_ = -1;
};
