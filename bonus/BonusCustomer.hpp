#pragma once
#include <string>
#include <vector>

#include "data/RECEIPE_ID.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "level/TapBlink.hpp"
#include "engine/render/RenderTypes.hpp"
#include "level_ui/IEffectListner.hpp"

class MovingCoin;
class OrderIcon;
class TrayHandler;
class VerticalProgressBar;
namespace dw {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace dw

// One customer of a bonus run: walks in to its slot, steps down to the
// counter, shows an order of one to three dishes and waits with a patience
// bar; it takes a tray only when the tray holds exactly its whole order,
// receives the dishes as flying icons, pays RecipePrice a dish (five times
// that in the premium run) and walks off. A tap only makes it blink; a
// customer not served in time leaves without paying.
class BonusCustomer : public dw::Component, public IEffectListner {
 public:
  static constexpr int None = -1;
  static constexpr int WAIT_FOR_ORDER = 0;
  static constexpr int WAIT_FOR_BILLING = 1;

  // Configured parts of the template.
  dw::Ref<dw::Collider2D> collider;
  std::vector<dw::Color> TintColor = std::vector<dw::Color>(2, dw::Color::white());
  float movementSpeed = 5;
  dw::Ref<VerticalProgressBar> progressBar;
  dw::Ref<dw::Animator> customerAnimator;
  dw::Ref<OrderIcon> orderIcon;
  std::vector<dw::Ref<dw::GameObject>> TargetIconsObject;  // by LEVEL_TARGET_TYPE
  std::vector<dw::Ref<MovingCoin>> TargetIcons;             // by LEVEL_TARGET_TYPE
  std::string AngryReaction = "AngryReaction";

  int walkCount = 1;
  int id = 0;
  int positionId = -1;
  int CustomerState = 0;
  int CustomerMood = 0;
  int customerSubState = None;
  int orderReceivedCount = 0;
  int moneyEarned = 0;
  std::vector<RECEIPE_ID> recipeCheckList;  // the whole order, until a serving has been handed out
  std::vector<RECEIPE_ID> recipeList;       // dishes not yet delivered
  dw::Vector3 OriginalStandPosition{0, 0, 0};
  dw::Vector3 CustomerStandPosition{0, 0, 0};
  bool isArrivedAtStandPostion = false;
  bool move = false;
  bool destroyed = false;
  float fixRewardTime = 0;
  float CurrentWaitTime = 0;
  float MaxWaitTime = 0;  // the template's own patience; Init takes the larger of it and the table's
  float MaxMoneyCollectionTime = 0.2f;
  bool allowExit = false;
  int targetIndex = -1;
  bool leaveCustomerEnable = false;
  bool leavingCounter = false;
  bool moneyCollected = false;
  // From a tray's acceptance until it has paid: it no longer gives up.
  bool serving = false;

  void Init(int id, int posid, float fixRewardTime, const std::vector<RECEIPE_ID>& recipeList);
  void Update() override;
  void OnMouseDown() override;

  int PositionId() const { return positionId; }
  void PositionId(int value);
  void SetState(int state, int mood);
  void SetAnimator();
  void SetEntryLayer(int locId) { SetLayer("CustomerEntry", locId); }
  void SetIdolLayer(int locId) { SetLayer("CustomerIdol", locId); }
  void SetExitLayer(int locId) { SetLayer("CustomerExit", locId); }
  // Whether the tray could still become this order.
  bool CheckFood(const std::vector<RECEIPE_ID>& deliverList) const;
  // Takes the tray when it equals the whole order and starts the serving.
  bool DeliverFood(const std::vector<RECEIPE_ID>& deliverList, TrayHandler* callBack);
  dw::Vector3 GetOrderPosition() const;
  bool IsWaitingForOrder() const { return customerSubState == WAIT_FOR_ORDER && !leavingCounter; }
  bool IsLeavingCounter() const { return leavingCounter; }
  void SetBillingState() { customerSubState = WAIT_FOR_BILLING; }
  void EffectOver() override { CurrentWaitTime = MaxWaitTime; }
  void OnFoodDelivery(RECEIPE_ID recipe);
  void CollectMoney();
  void UpdateProgressBar();

 private:
  void Walk();
  void Stand();
  void MoveDown();
  void OrderFoodToChef();
  void LeaveCounter();
  void OnExit();
  MovingCoin* Icon() const;
  void SetLayer(const std::string& prefix, int locId);
  dw::Routine MoveUp();
  dw::Routine ServeDishList(dw::Ref<TrayHandler> callBack);
  dw::Routine ServeDish(RECEIPE_ID recipe, dw::Ref<TrayHandler> callBack);

  int barType_ = -1;
  TapBlink blink_;
};
