#include "level/Customer.hpp"

#include <algorithm>

#include "data/ReceipeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "level/Chef.hpp"

void Customer::ShowTick() {
  TickCount += 1;
  if (TickMark && TickCount != 0) {
    TickMark->SetActive(true);
    dw::Tweens::Get().PunchScale(TickMark->transform(), dw::Vector3{0.2f, 0.2f, 0}, 0.3f, 10, 1);
  }
}

void Customer::StartWorking(Chef& chef) {
  if (isArrivedAtStandPostion && !destroyed && customerSubState == WAIT_FOR_ORDER) DeliverFood(chef);
  StartCoroutine(TakeDownTick());
}

dw::Routine Customer::TakeDownTick() {
  co_await dw::EndOfFrame();
  if (TickCount > 0) {
    TickCount -= 1;
    if (TickCount == 0 && TickMark) TickMark->SetActive(false);
  }
}

bool Customer::Awaits(const HandObject& hand, size_t& index) const {
  if (hand.IsEmpty() || hand.IsBurned()) return false;
  for (size_t i = 0; i < recipeList.size(); ++i)
    if (recipeList[i] == hand.id) {
      index = i;
      return true;
    }
  return false;
}

void Customer::DeliverFood(Chef& chef) {
  HandObject& left = chef.leftHandObject;
  HandObject& right = chef.rightHandObject;
  if (!left.IsEmpty() && !right.IsEmpty()) {
    // Up to two passes; each gives the first awaited dish either hand holds,
    // from the left hand when it holds it. A pass that gives nothing ends it.
    for (int pass = 0; pass < 2; ++pass) {
      bool given = false;
      for (size_t i = 0; i < recipeList.size() && !given; ++i) {
        RECEIPE_ID dish = recipeList[i];
        bool leftHas = !left.IsEmpty() && !left.IsBurned() && left.id == dish;
        bool rightHas = !right.IsEmpty() && !right.IsBurned() && right.id == dish;
        if (leftHas) {
          OnFoodDelivery(left);
          chef.ResetLeftHandValues();
          given = true;
        } else if (rightHas) {
          OnFoodDelivery(right);
          chef.ResetRightHandValues();
          given = true;
        }
      }
      if (!given) break;
    }
    return;
  }
  // One hand at most: only the priority hand's unburned dish is tried.
  size_t index = 0;
  if (!left.IsEmpty() && !left.IsBurned() && chef.leftHandPriority == 1) {
    if (Awaits(left, index)) {
      OnFoodDelivery(left);
      chef.ResetLeftHandValues();
    }
  } else if (!right.IsEmpty() && !right.IsBurned() && chef.rightHandPriority == 1) {
    if (Awaits(right, index)) {
      OnFoodDelivery(right);
      chef.ResetRightHandValues();
    }
  }
}

void Customer::OnFoodDelivery(const HandObject& handObject) {
  orderReceivedCount += 1;
  ServedRecipeType.push_back(ReceipeDeseigner::Instance()->getRecipeType(handObject.id));
  auto it = std::find(recipeList.begin(), recipeList.end(), handObject.id);
  if (it != recipeList.end()) recipeList.erase(it);
  if (recipeList.empty()) customerSubState = WAIT_FOR_BILLING;
}

DISHWOLD_COMPONENT(Customer).field("TickMark", &Customer::TickMark);
