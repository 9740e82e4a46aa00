#pragma once
#include <vector>

#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"
#include "level/Ingredient.hpp"
#include "level/Machine.hpp"

class Chef;
class HandObject;

// How a topping tray picks which held dish it changes.
enum class TOPPING_RULE : int {
  // The first considered hand (priority hand first) whose dish takes the
  // topping and whose result is unlocked.
  FIRST_UNLOCKED_HAND = 0,
  // The priority hand, unless its result is locked and the other's is not;
  // a single candidate changes even when its result is locked.
  PRIORITY_HAND_UNLESS_LOCKED = 1,
};

// Trays that put a fresh dish into a hand instead of topping one.
enum class TOPPING_GIVER : int {
  NONE = 0,
  // Both hands empty: the left, unless only the right has priority.
  BY_PRIORITY = 1,
  // With a free hand: the left when empty, else the right.
  LEFT_FIRST = 2,
};

struct ToppingTransition {
  RECEIPE_ID before = RECEIPE_ID::NONE;
  RECEIPE_ID after = RECEIPE_ID::NONE;
  // A further recipe whose unlock also counts as the result's.
  RECEIPE_ID alsoUnlockedBy = RECEIPE_ID::NONE;
};

// What one topping ingredient does to held dishes.
struct ToppingRow {
  INGREDIENTS_IDS ingredient = INGREDIENTS_IDS::None;
  TOPPING_RULE rule = TOPPING_RULE::FIRST_UNLOCKED_HAND;
  // The held dishes that are candidates; empty means the dishes before of the transitions.
  std::vector<RECEIPE_ID> accepted;
  std::vector<ToppingTransition> transitions;
  TOPPING_GIVER giver = TOPPING_GIVER::NONE;
  RECEIPE_ID gives = RECEIPE_ID::NONE;
};

using ToppingTable = std::vector<ToppingRow>;

namespace topping_tables {
// The topping rows of one area (0 to 7); an empty table for any other index.
const ToppingTable& Area(int area);
// The row of an ingredient in a table, or nullptr.
const ToppingRow* Find(const ToppingTable& table, INGREDIENTS_IDS ingredient);
}  // namespace topping_tables

// A tray holding one topping: on the chef's arrival it changes a held dish
// into the dish with its topping, keeping the dish's quality, or (a giver)
// puts a fresh dish into a free hand. All trays share this; the classes
// only choose their area's table and, in area 3, their tap feedback.
class ToppingIngredientTray : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  // Configured: the tray's ingredient item.
  dw::Ref<Ingredient> ingredient;
  dw::Vector3 vec{1, 1, 1};  // the tray's scale when it was created

  void Awake() override;
  // Shown only while unlocked.
  void Init(bool _isLocked, int _upgradeLevel) override;
  void IngredientId(INGREDIENTS_IDS id) override;
  INGREDIENTS_IDS IngredientId() const { return ingredientId; }
  void OnMouseDown() override;
  void StartWorking(Chef& chef) override;

  // Whether a held dish of this recipe is a candidate for this tray.
  bool IsValidReceipe(RECEIPE_ID recId) const;
  // Whether the tray has a result for the dish and that result is unlocked.
  bool IsUnlockedDish(RECEIPE_ID recId) const;
  void addToLeft(Chef& chef);
  void addToRight(Chef& chef);

  // This tray's row, or nullptr when its ingredient has none.
  const ToppingRow* Row() const;
  const ToppingTable& Table() const { return *table_; }

 protected:
  explicit ToppingIngredientTray(const ToppingTable& table) : table_(&table) {}
  // After the click sound, before the chef is queued.
  virtual void TapFeedback();

 private:
  RECEIPE_ID ResultFor(RECEIPE_ID recId) const;
  bool IsEligible(const HandObject& hand) const;
  void ToppingStep(Chef& chef);
  // True when the tray gave a dish (and the visit is done).
  bool GiverStep(Chef& chef, const ToppingRow& row);

  const ToppingTable* table_;
};

class PotatoChipFryerToppingIngredientScript : public ToppingIngredientTray {
 public:
  PotatoChipFryerToppingIngredientScript() : ToppingIngredientTray(topping_tables::Area(0)) {}
};

class WaffleToppingIngredientScript : public ToppingIngredientTray {
 public:
  WaffleToppingIngredientScript() : ToppingIngredientTray(topping_tables::Area(0)) {}
};

class OvenToppingIngredientScript : public ToppingIngredientTray {
 public:
  OvenToppingIngredientScript() : ToppingIngredientTray(topping_tables::Area(1)) {}
};

// The bread tray: gives Bread.
class HamIngredientScript : public ToppingIngredientTray {
 public:
  HamIngredientScript() : ToppingIngredientTray(topping_tables::Area(2)) {}
};

class HamToppingIngredientScript : public ToppingIngredientTray {
 public:
  HamToppingIngredientScript() : ToppingIngredientTray(topping_tables::Area(2)) {}
};

class GrillToppingIngredientScript : public ToppingIngredientTray {
 public:
  GrillToppingIngredientScript() : ToppingIngredientTray(topping_tables::Area(2)) {}
};

// Area 3 taps do not play the item: the pav tray plays its own animation,
// the others punch their scale.
class R3_ToppingIngrdientScript : public ToppingIngredientTray {
 public:
  // Configured only on the pav tray: the tray's own tap animation.
  dw::Ref<dw::Animator> ClickedAnimator;

  R3_ToppingIngrdientScript() : ToppingIngredientTray(topping_tables::Area(3)) {}
  using ToppingIngredientTray::IngredientId;
  void IngredientId(INGREDIENTS_IDS id) override;

 protected:
  void TapFeedback() override;

 private:
  bool IsPavWithAnimation() const;
};

class C5_ToppingIngredientScript : public ToppingIngredientTray {
 public:
  C5_ToppingIngredientScript() : ToppingIngredientTray(topping_tables::Area(4)) {}
};

class C6_ToppingIngredientScript : public ToppingIngredientTray {
 public:
  C6_ToppingIngredientScript() : ToppingIngredientTray(topping_tables::Area(5)) {}
};

// Also the nachos and quesadilla givers.
class C7_ToppingIngredientScript : public ToppingIngredientTray {
 public:
  C7_ToppingIngredientScript() : ToppingIngredientTray(topping_tables::Area(6)) {}
};

class C8_ToppingIngredientScript : public ToppingIngredientTray {
 public:
  C8_ToppingIngredientScript() : ToppingIngredientTray(topping_tables::Area(7)) {}
};
