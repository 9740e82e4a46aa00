#pragma once
#include <vector>

#include "data/DesignIds.hpp"
#include "data/RECEIPE_ID.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "level/HandObject.hpp"

class Chef;

// One customer of a sub-level, as far as the chef serves it: a target with a
// stand slot and a serving position, a pending-visit mark, and the hand-over
// of the dishes it awaits.
class Customer : public dw::Component {
 public:
  // Sub-states.
  static constexpr int None = -1;
  static constexpr int WAIT_FOR_ORDER = 0;
  static constexpr int WAIT_FOR_BILLING = 1;

  // Configured: shown while the chef has this customer queued.
  dw::Ref<dw::GameObject> TickMark;

  int TickCount = 0;  // queued chef visits not yet done
  int id = 0;         // CUSTOMER_IDS
  int positionId = -1;
  int customerSubState = None;
  int orderReceivedCount = 0;
  int maxRecipeCount = 0;
  std::vector<RECEIPE_ID> recipeList;      // dishes still awaited
  std::vector<RECEIPE_ID> IconRecipeList;  // the whole order
  std::vector<RECEIPE_TYPE> ServedRecipeType;
  dw::Vector3 chefStandPosition{0, 0, 0};
  bool isArrivedAtStandPostion = false;
  bool destroyed = false;

  int PositionId() const { return positionId; }
  void PositionId(int value) { positionId = value; }
  dw::Vector3 ChefStandPosition() const { return chefStandPosition; }

  // One more queued visit: the mark shows with a punch.
  void ShowTick();
  // The chef has arrived: a customer at the counter waiting for its order
  // takes the dishes it can; at the end of the frame one visit is taken down.
  void StartWorking(Chef& chef);
  // Hands over matching unburned dishes: with both hands full up to two (left
  // tried first in each pass), else only the priority hand's dish.
  void DeliverFood(Chef& chef);
  // Takes one dish.
  void OnFoodDelivery(const HandObject& handObject);

 private:
  bool Awaits(const HandObject& hand, size_t& index) const;
  dw::Routine TakeDownTick();
};
