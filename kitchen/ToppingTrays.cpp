/*
 * Changes a held dish into its topped version, or hands out a fresh one, as constant per-area
 * tables dictate. Each tray keeps a pointer to one table, and its ingredient id selects the row
 * that drives every decision. A tap only gives feedback and queues the chef; the hands are
 * examined in StartWorking, so what counts is what the chef holds on arrival. There a giver row is
 * tried first, and otherwise ToppingStep gathers the hands, filters them and changes at most one.
 */
#include "kitchen/ToppingTrays.hpp"

#include <algorithm>

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "level/Chef.hpp"
#include "level/HandObject.hpp"

namespace topping_tables {
namespace {

using R = RECEIPE_ID;
using I = INGREDIENTS_IDS;
// With A a locked result is never made. With B the unlock state only helps to choose between two
// candidates.
constexpr TOPPING_RULE A = TOPPING_RULE::FIRST_UNLOCKED_HAND;
constexpr TOPPING_RULE B = TOPPING_RULE::PRIORITY_HAND_UNLESS_LOCKED;

// The giver fields keep their NONE defaults, which sends StartWorking straight to ToppingStep.
ToppingRow Topping(I ingredient, TOPPING_RULE rule, std::vector<R> accepted, std::vector<ToppingTransition> steps) {
  ToppingRow row;
  row.ingredient = ingredient;
  row.rule = rule;
  row.accepted = std::move(accepted);
  row.transitions = std::move(steps);
  return row;
}

// The row has no accepted dishes and no transitions, so ToppingStep finds no candidate for it, and
// the rule set here has no effect.
ToppingRow Giver(I ingredient, TOPPING_GIVER giver, R gives) {
  ToppingRow row;
  row.ingredient = ingredient;
  row.rule = A;
  row.giver = giver;
  row.gives = gives;
  return row;
}

// Beach Cafe: chips and waffles.
const ToppingTable kArea0 = {
    Topping(I::Red_Sauce, B, {R::POTATO_CHIPS}, {{R::POTATO_CHIPS, R::POTATO_CHIPS_RED_SAUCE}}),
    Topping(I::Green_Chatani, B, {R::POTATO_CHIPS}, {{R::POTATO_CHIPS, R::POTATO_CHIPS_GREEN_CHATINI}}),
    Topping(I::Honey, B, {R::WAFFLE, R::WAFFLE_WITH_HONEY}, {{R::WAFFLE, R::WAFFLE_WITH_HONEY}}),
    Topping(I::Berries, B, {R::WAFFLE, R::WAFFLE_WITH_HONEY},
            {{R::WAFFLE_WITH_HONEY, R::WAFFLE_WITH_HONEY_AND_BERRIES}}),
};

// Redorovaro: pizza sides.
const ToppingTable kArea1 = {
    Topping(I::Garlic_bread, B, {R::Veg_pizza, R::Chicken_pizza},
            {{R::Veg_pizza, R::Veg_pizza_with_garlic_bread}, {R::Chicken_pizza, R::Chicken_pizza_with_garlic_bread}}),
    Topping(I::Salad, B, {R::Veg_pizza, R::Chicken_pizza},
            {{R::Veg_pizza, R::Veg_pizza_with_salad}, {R::Chicken_pizza, R::Chicken_pizza_with_salad}}),
};

// Sea Lounge: cheese on ham bread, grill toppings, and the bread giver.
const ToppingTable kArea2 = {
    Topping(I::Cheese, B, {R::Bread_with_ham}, {{R::Bread_with_ham, R::Bread_with_ham_and_cheese}}),
    Topping(I::Pineapple, A, {R::Fish, R::Lobster, R::Lobster_with_Onions},
            {{R::Lobster, R::Lobster_with_pineapple}, {R::Lobster_with_Onions, R::Lobster_with_Onions_and_pineapple}}),
    Topping(I::Onion, A, {R::Fish, R::Lobster, R::Lobster_with_pineapple},
            {{R::Lobster, R::Lobster_with_Onions}, {R::Lobster_with_pineapple, R::Lobster_with_Onions_and_pineapple}}),
    Topping(I::GreenMayo, A, {R::Fish, R::Lobster, R::Fish_with_White_Mayo},
            {{R::Fish, R::Fish_with_Green_Mayo}, {R::Fish_with_White_Mayo, R::Fish_with_Green_Mayo_and_White_Mayo}}),
    Topping(I::WhiteMayo, A, {R::Fish, R::Lobster, R::Fish_with_Green_Mayo},
            {{R::Fish, R::Fish_with_White_Mayo}, {R::Fish_with_Green_Mayo, R::Fish_with_Green_Mayo_and_White_Mayo}}),
    Giver(I::Bread_Ham, TOPPING_GIVER::BY_PRIORITY, R::Bread),
};

// Indian Star: every tray takes any of the area's base snacks.
const std::vector<R> kArea3Accepted = {R::R3_SINGLE_SAMOSA, R::R3_DOUBLE_SAMOSA, R::R3_SINGLE_WADA, R::R3_DOUBLE_WADA,
                                       R::R3_BHAJI,        R::R3_PAV_BAHAJI,    R::R3_IDLI};
// The shared list is copied into each row while this table is initialised, so it has to be defined
// above it. It is wider than any one row's transitions: R3_IDLI is a candidate at the red sauce
// tray, but has no result there and is passed over by rule A.
const ToppingTable kArea3 = {
    Topping(I::R3_Red_sauce, A, kArea3Accepted,
            {{R::R3_SINGLE_SAMOSA, R::R3_SINGLE_SAMOSA_SAUCE}, {R::R3_DOUBLE_SAMOSA, R::R3_DOUBLE_SAMOSA_SAUCE}}),
    // Bhaji with pav counts as open when the onion version is.
    Topping(I::R3_Pav, A, kArea3Accepted,
            {{R::R3_SINGLE_WADA, R::R3_SINGLE_WADA_PAV},
             {R::R3_DOUBLE_WADA, R::R3_DOUBLE_WADA_PAV},
             {R::R3_BHAJI, R::R3_PAV_BAHAJI, R::R3_PAV_BHAJI_ONION}}),
    Topping(I::R3_Onion, A, kArea3Accepted, {{R::R3_PAV_BAHAJI, R::R3_PAV_BHAJI_ONION}}),
    Topping(I::R3_Green_Chatani, A, kArea3Accepted, {{R::R3_IDLI, R::R3_IDLI_CHATANI}}),
    Topping(I::R3_Sambhar, A, kArea3Accepted, {{R::R3_IDLI, R::R3_IDLI_SAMBHAR}}),
};

// Ramen Cafe.
const ToppingTable kArea4 = {
    Topping(I::C5_TentsuyuSauce, A, {},
            {{R::BuriTeriyaki, R::BuriTeriyaki_with_TentsuyuSauce},
             {R::BuriTeriyaki_with_WhiteRadish, R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish},
             {R::Sushi, R::Sushi_with_TentsuyuSauce},
             {R::Sushi_with_WhiteRadish, R::Sushi_with_TentsuyuSauce_and_WhiteRadish}}),
    Topping(I::C5_WhiteRadish, A, {},
            {{R::BuriTeriyaki, R::BuriTeriyaki_with_WhiteRadish},
             {R::BuriTeriyaki_with_TentsuyuSauce, R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish},
             {R::Sushi, R::Sushi_with_WhiteRadish},
             {R::Sushi_with_TentsuyuSauce, R::Sushi_with_TentsuyuSauce_and_WhiteRadish}}),
    Topping(I::C5_ChineseCabbage, A, {},
            {{R::Yakitori, R::Yakitori_with_ChineseCabbage},
             {R::Yakitori_with_BoildEggs, R::Yakitori_with_BoiledEggs_and_ChineseCabbage},
             {R::RamenNoodles, R::RamenNoodles_with_ChineseCabbage},
             {R::RamenNoodles_with_BoildEggs, R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage}}),
    Topping(I::C5_BoiledEggs, A, {},
            {{R::Yakitori, R::Yakitori_with_BoildEggs},
             {R::Yakitori_with_ChineseCabbage, R::Yakitori_with_BoiledEggs_and_ChineseCabbage},
             {R::RamenNoodles, R::RamenNoodles_with_BoildEggs},
             {R::RamenNoodles_with_ChineseCabbage, R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage}}),
    Topping(I::C5_WhippedCream, A, {},
            {{R::CoffeeJelly, R::CoffeeJelly_with_WhippedCream},
             {R::CoffeeJelly_with_MintLeaves, R::CoffeeJelly_with_WhippedCream_and_MintLeaves}}),
    Topping(I::C5_MintLeaves, A, {},
            {{R::CoffeeJelly, R::CoffeeJelly_with_MintLeaves},
             {R::CoffeeJelly_with_WhippedCream, R::CoffeeJelly_with_WhippedCream_and_MintLeaves}}),
};

// American Street: fries and coke with every main.
const ToppingTable kArea5 = {
    Topping(I::C6_Fries, A, {},
            {{R::C6_Burger, R::C6_Burger_Fries},
             {R::C6_Burger_Coke, R::C6_Burger_Fries_Coke},
             {R::C6_HotDog, R::C6_HotDog_Fries},
             {R::C6_HotDog_Coke, R::C6_HotDog_Fries_Coke},
             {R::C6_FiedChicken, R::C6_FiedChicken_Fries},
             {R::C6_FiedChicken_Coke, R::C6_FiedChicken_Fries_Coke}}),
    Topping(I::C6_Coke, A, {},
            {{R::C6_Burger, R::C6_Burger_Coke},
             {R::C6_Burger_Fries, R::C6_Burger_Fries_Coke},
             {R::C6_HotDog, R::C6_HotDog_Coke},
             {R::C6_HotDog_Fries, R::C6_HotDog_Fries_Coke},
             {R::C6_FiedChicken, R::C6_FiedChicken_Coke},
             {R::C6_FiedChicken_Fries, R::C6_FiedChicken_Fries_Coke}}),
};

// Mexican: churros toppings, dips, the cherry, and the nachos and quesadilla givers.
const ToppingTable kArea6 = {
    Topping(I::C7_Caramel, A, {},
            {{R::C7_Churros, R::C7_Churros_with_caramel},
             {R::C7_Churros_with_Chocolate, R::C7_Churros_with_caramel_and_chocolate}}),
    Topping(I::C7_Chocolate, A, {},
            {{R::C7_Churros, R::C7_Churros_with_Chocolate},
             {R::C7_Churros_with_caramel, R::C7_Churros_with_caramel_and_chocolate}}),
    Topping(I::C7_Salasa, A, {},
            {{R::C7_Nachos, R::C7_Nachos_with_Salsa_dip},
             {R::C7_Nachos_with_mayo_dip, R::C7_Nachos_with_salsa_and_mayo_dip},
             {R::C7_Quesadilla, R::C7_Quesadilla_with_salsa_dip},
             {R::C7_Quesadilla_with_mayo_dip, R::C7_Quesadilla_with_salsa_and_mayo_dip}}),
    Topping(I::C7_Mayo, A, {},
            {{R::C7_Nachos, R::C7_Nachos_with_mayo_dip},
             {R::C7_Nachos_with_Salsa_dip, R::C7_Nachos_with_salsa_and_mayo_dip},
             {R::C7_Quesadilla, R::C7_Quesadilla_with_mayo_dip},
             {R::C7_Quesadilla_with_salsa_dip, R::C7_Quesadilla_with_salsa_and_mayo_dip}}),
    Topping(I::C7_Cherry, A, {R::C7_Cocktail}, {{R::C7_Cocktail, R::C7_Cocktail_with_cherry}}),
    Giver(I::C7_Nachos, TOPPING_GIVER::LEFT_FIRST, R::C7_Nachos),
    Giver(I::C7_Quesadilla, TOPPING_GIVER::LEFT_FIRST, R::C7_Quesadilla),
};

// France: sides of the duck and the ratatouille.
const ToppingTable kArea7 = {
    Topping(I::C8_Potato, A, {R::C8_DuckCanard}, {{R::C8_DuckCanard, R::C8_DuckCanard_With_Roasted_Potato}}),
    Topping(I::C8_Salad, A, {R::C8_DuckCanard}, {{R::C8_DuckCanard, R::C8_DuckCanard_With_Salad}}),
    Topping(I::C8_Rice, A, {R::C8_Ratatouille}, {{R::C8_Ratatouille, R::C8_Ratatouille_With_Rice}}),
    Topping(I::C8_Pasta, A, {R::C8_Ratatouille}, {{R::C8_Ratatouille, R::C8_Ratatouille_With_Pasta}}),
};

// A named static object, so Area can return a reference that outlives the call.
const ToppingTable kNone = {};

}  // namespace

// Trays store the address of the result for their whole life, so each case must return a table
// with static storage, never a temporary.
const ToppingTable& Area(int area) {
  switch (area) {
    case 0: return kArea0;
    case 1: return kArea1;
    case 2: return kArea2;
    case 3: return kArea3;
    case 4: return kArea4;
    case 5: return kArea5;
    case 6: return kArea6;
    case 7: return kArea7;
    default: return kNone;
  }
}

// The first matching row wins, so a second row for the same ingredient in one table would never be
// used.
const ToppingRow* Find(const ToppingTable& table, INGREDIENTS_IDS ingredient) {
  // None is the default id of trays and rows alike; without this test a tray with no ingredient
  // could match a row whose ingredient was left unset.
  if (ingredient == INGREDIENTS_IDS::None) return nullptr;
  for (const ToppingRow& row : table)
    if (row.ingredient == ingredient) return &row;
  return nullptr;
}

}  // namespace topping_tables

void ToppingIngredientTray::Awake() { vec = transform().localScale(); }

void ToppingIngredientTray::Init(bool _isLocked, int _upgradeLevel) {
  Machine::Init(_isLocked, _upgradeLevel);
  // Reads the member after Machine::Init has run, not the argument, so visibility agrees with the
  // lock test in OnMouseDown.
  gameObject().SetActive(!isLocked);
}

// The id also selects the table row, so it is stored even when no item is configured to show it.
void ToppingIngredientTray::IngredientId(INGREDIENTS_IDS id) {
  ingredientId = id;
  if (ingredient) ingredient->Init(id);
}

// Looked up on every call and not cached, so a changed ingredientId takes effect at once. Callers
// must handle nullptr.
const ToppingRow* ToppingIngredientTray::Row() const { return topping_tables::Find(*table_, ingredientId); }

void ToppingIngredientTray::OnMouseDown() {
  // HelpRefusesTap comes last, so it is asked only about taps that gameplay state and lock would
  // let through.
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked || HelpRefusesTap(CLICKED_IDS::NONE)) return;
  MachineClickSound();
  TapFeedback();
  // The hands are not checked here: a tap queues the visit even if the chef holds nothing suitable
  // now, since that may change before he arrives.
  if (Chef* chef = Chef::Instance()) chef->AddTarget(*this, CLICKED_IDS::NONE);
}

void ToppingIngredientTray::TapFeedback() {
  if (ingredient) ingredient->setClicked();
}

// Looks only at the transitions, not at locks or the accepted list. For the honey tray WAFFLE
// gives WAFFLE_WITH_HONEY, while WAFFLE_WITH_HONEY gives NONE because the row has no step from it.
RECEIPE_ID ToppingIngredientTray::ResultFor(RECEIPE_ID recId) const {
  const ToppingRow* row = Row();
  if (!row || recId == RECEIPE_ID::NONE) return RECEIPE_ID::NONE;
  for (const ToppingTransition& t : row->transitions)
    if (t.before == recId) return t.after;
  return RECEIPE_ID::NONE;
}

bool ToppingIngredientTray::IsValidReceipe(RECEIPE_ID recId) const {
  const ToppingRow* row = Row();
  if (!row || recId == RECEIPE_ID::NONE) return false;
  // A filled list replaces the transitions as the test instead of adding to them. It may admit a
  // dish that has no step, as the berries tray does with plain WAFFLE, and a dish with a step but
  // absent from the list would not be a candidate.
  if (!row->accepted.empty()) return std::find(row->accepted.begin(), row->accepted.end(), recId) != row->accepted.end();
  return std::any_of(row->transitions.begin(), row->transitions.end(),
                     [recId](const ToppingTransition& t) { return t.before == recId; });
}

bool ToppingIngredientTray::IsUnlockedDish(RECEIPE_ID recId) const {
  const ToppingRow* row = Row();
  if (!row || recId == RECEIPE_ID::NONE) return false;
  const ReceipeDeseigner& recipes = *ReceipeDeseigner::Instance();
  for (const ToppingTransition& t : row->transitions) {
    // The first transition for the dish decides the answer; later ones with the same dish before
    // are not reached.
    if (t.before != recId) continue;
    if (recipes.IsRecipeUnlocked(t.after)) return true;
    // At the pav tray R3_BHAJI becomes R3_PAV_BAHAJI. If that recipe is locked but
    // R3_PAV_BHAJI_ONION is unlocked, the step still counts as open.
    return t.alsoUnlockedBy != RECEIPE_ID::NONE && recipes.IsRecipeUnlocked(t.alsoUnlockedBy);
  }
  // A candidate without a transition lands here, so to both rules it looks the same as a dish
  // whose result is locked.
  return false;
}

// Applies the step without testing for burned dishes or locks; ToppingStep does that before
// calling. With no result the hand stays untouched.
void ToppingIngredientTray::addToLeft(Chef& chef) {
  const RECEIPE_ID result = ResultFor(chef.leftHandObject.id);
  if (result != RECEIPE_ID::NONE) chef.SetLeftHandValues(result, chef.leftHandObject.objectQuality);
}

void ToppingIngredientTray::addToRight(Chef& chef) {
  const RECEIPE_ID result = ResultFor(chef.rightHandObject.id);
  if (result != RECEIPE_ID::NONE) chef.SetRightHandValues(result, chef.rightHandObject.objectQuality);
}

bool ToppingIngredientTray::IsEligible(const HandObject& hand) const {
  // Burned dishes drop out here, so a burned dish in the priority hand leaves the other hand as
  // the only candidate.
  return !hand.IsEmpty() && !hand.IsBurned() && IsValidReceipe(hand.id);
}

void ToppingIngredientTray::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  const ToppingRow* row = Row();
  if (!row) return;
  // A true result ends the visit, which keeps a dish that was just given from being topped in the
  // same visit.
  if (row->giver != TOPPING_GIVER::NONE && GiverStep(chef, *row)) return;
  ToppingStep(chef);
}

bool ToppingIngredientTray::GiverStep(Chef& chef, const ToppingRow& row) {
  const bool leftEmpty = chef.leftHandObject.IsEmpty();
  const bool rightEmpty = chef.rightHandObject.IsEmpty();
  // With both hands full, BY_PRIORITY ends the visit with nothing changed. LEFT_FIRST returns
  // false and goes on to ToppingStep, so a row that had both a LEFT_FIRST giver and transitions
  // could top a dish when no hand is free.
  if (!leftEmpty && !rightEmpty) return row.giver == TOPPING_GIVER::BY_PRIORITY;
  // With one free hand this already names it, whatever the priorities are. With two free hands it
  // means left, which is the final answer for LEFT_FIRST.
  bool toLeft = leftEmpty;
  if (row.giver == TOPPING_GIVER::BY_PRIORITY && leftEmpty && rightEmpty)
    toLeft = !(chef.leftHandPriority != 1 && chef.rightHandPriority == 1);
  // The fresh dish takes the quality the empty hand carries.
  if (toLeft)
    chef.SetLeftHandValues(row.gives, chef.leftHandObject.objectQuality);
  else
    chef.SetRightHandValues(row.gives, chef.rightHandObject.objectQuality);
  return true;
}

// Works in three stages: list the hands in priority order, drop those that cannot be topped, then
// let the row's rule pick one. The order set in the first stage is kept throughout, so the front
// of each list is the preferred hand.
void ToppingIngredientTray::ToppingStep(Chef& chef) {
  enum Hand { LEFT, RIGHT };
  const bool leftHolds = !chef.leftHandObject.IsEmpty();
  const bool rightHolds = !chef.rightHandObject.IsEmpty();
  // The hands considered, priority hand first.
  std::vector<Hand> considered;
  // When both hands hold dishes but neither priority is 1, the list stays empty and nothing is
  // topped. If both are 1, the left goes first.
  if (leftHolds && rightHolds) {
    if (chef.leftHandPriority == 1)
      considered = {LEFT, RIGHT};
    else if (chef.rightHandPriority == 1)
      considered = {RIGHT, LEFT};
  } else if (leftHolds && chef.leftHandPriority == 1) {
    // A lone dish counts only if its own hand has priority 1. With a dish in the left hand and the
    // priority on the empty right, the visit changes nothing.
    considered = {LEFT};
  } else if (rightHolds && chef.rightHandPriority == 1) {
    considered = {RIGHT};
  }
  // The explicit return type matters: without it the lambda would return a copy of the HandObject.
  auto hand = [&chef](Hand h) -> const HandObject& { return h == LEFT ? chef.leftHandObject : chef.rightHandObject; };
  std::vector<Hand> eligible;
  for (Hand h : considered)
    if (IsEligible(hand(h))) eligible.push_back(h);
  if (eligible.empty()) return;

  Hand chosen = eligible.front();
  // Row() cannot be nullptr here, because IsValidReceipe rejects every dish when there is no row
  // and the eligible list would be empty.
  if (Row()->rule == TOPPING_RULE::FIRST_UNLOCKED_HAND) {
    // At the pineapple tray with Fish in the priority hand and Lobster in the other, both are
    // candidates. Fish has no step and is skipped, so Lobster is topped if Lobster_with_pineapple
    // is unlocked.
    auto open = std::find_if(eligible.begin(), eligible.end(), [&](Hand h) { return IsUnlockedDish(hand(h).id); });
    // This holds for a single candidate too: under this rule a locked result leaves the dish as it
    // is.
    if (open == eligible.end()) return;
    chosen = *open;
  } else if (eligible.size() == 2 && !IsUnlockedDish(hand(eligible[0]).id) && IsUnlockedDish(hand(eligible[1]).id)) {
    // At the berries tray with WAFFLE in the priority hand and WAFFLE_WITH_HONEY in the other, the
    // plain waffle has no step and counts as locked, so the honey waffle is chosen if its berry
    // version is unlocked. If that is locked as well, the choice stays on the plain waffle and
    // addToLeft or addToRight changes nothing.
    chosen = eligible[1];
  }
  // One visit tops one hand, even when both dishes could take the topping.
  if (chosen == LEFT)
    addToLeft(chef);
  else
    addToRight(chef);
}

bool R3_ToppingIngrdientScript::IsPavWithAnimation() const {
  // Both conditions are needed: an animator configured on another tray is ignored, and a pav tray
  // without one falls back to the scale punch.
  return ingredientId == INGREDIENTS_IDS::R3_Pav && static_cast<bool>(ClickedAnimator);
}

void R3_ToppingIngrdientScript::IngredientId(INGREDIENTS_IDS id) {
  ingredientId = id;
  if (ingredient) ingredient->Init(id);
  // Must follow the assignment of ingredientId, which the test reads. The upgrade level is passed
  // on only at this moment, so a later change needs the id to be set again.
  if (IsPavWithAnimation())
    ClickedAnimator->SetInteger("IngUpgradeLevel",
                                GameData::Instance()->GetIngredientUpgradeLevel(INGREDIENTS_IDS::R3_Pav));
}

void R3_ToppingIngrdientScript::TapFeedback() {
  if (IsPavWithAnimation()) {
    ClickedAnimator->SetTrigger("Clicked");
    // Leaves before the punch, so a pav tray with an animator gets one kind of feedback only.
    return;
  }
  // The green chutney tray is placed at 1.3 and punches only from there.
  const dw::Vector3 rest =
      ingredientId == INGREDIENTS_IDS::R3_Green_Chatani ? dw::Vector3{1.3f, 1.3f, 1.3f} : vec;
  // While the tray's scale is away from its rest value, as during a punch, a further tap adds no
  // second one. The chef is still queued, because OnMouseDown does that regardless of the
  // feedback.
  if (transform().localScale() == rest) PunchOnTap();
}

DISHWOLD_COMPONENT(ToppingIngredientTray)
    .base<Machine>()
    .field("ingredient", &ToppingIngredientTray::ingredient);
// The classes without fields of their own differ only in the table their constructor passes, and
// take the ingredient field from the base registration.
DISHWOLD_COMPONENT(PotatoChipFryerToppingIngredientScript).base<ToppingIngredientTray>();
DISHWOLD_COMPONENT(WaffleToppingIngredientScript).base<ToppingIngredientTray>();
DISHWOLD_COMPONENT(OvenToppingIngredientScript).base<ToppingIngredientTray>();
DISHWOLD_COMPONENT(HamIngredientScript).base<ToppingIngredientTray>();
DISHWOLD_COMPONENT(HamToppingIngredientScript).base<ToppingIngredientTray>();
DISHWOLD_COMPONENT(GrillToppingIngredientScript).base<ToppingIngredientTray>();
DISHWOLD_COMPONENT(R3_ToppingIngrdientScript)
    .base<ToppingIngredientTray>()
    .field("ClickedAnimator", &R3_ToppingIngrdientScript::ClickedAnimator);
DISHWOLD_COMPONENT(C5_ToppingIngredientScript).base<ToppingIngredientTray>();
DISHWOLD_COMPONENT(C6_ToppingIngredientScript).base<ToppingIngredientTray>();
DISHWOLD_COMPONENT(C7_ToppingIngredientScript).base<ToppingIngredientTray>();
DISHWOLD_COMPONENT(C8_ToppingIngredientScript).base<ToppingIngredientTray>();
