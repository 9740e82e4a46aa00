/*
 * Builds dishes tap by tap without cooking: cups and plates of three flavours, tacos drawn from a
 * counted storage, and scoops put straight into the chef's hand. In the assemblers and the packer
 * a press goes to TapPart for feedback, while StartWorkingWithClickID changes the dish or hands it
 * over. CupRecId is the state that adding, display and pick-up share; a dish enters it only when
 * unlocked, and after a hand-over ResetCup clears it. Flavour mixing is worked out on bit masks in
 * ThreeFlavourRecipes, which the scoop tray uses too; the taco packer follows its own fixed chain.
 */
#include "kitchen/FlavourAssemblers.hpp"

#include "data/GameData.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "level/Chef.hpp"

namespace {

using R = RECEIPE_ID;
using I = INGREDIENTS_IDS;
using C = CLICKED_IDS;

// Without a ReceipeDeseigner instance everything counts as locked: parts stay hidden and nothing
// can enter a cup.
bool IsUnlocked(RECEIPE_ID id) {
  const ReceipeDeseigner* recipes = ReceipeDeseigner::Instance();
  return recipes && recipes->IsRecipeUnlocked(id);
}

// Level 0 stands in while there is no GameData instance.
int IngredientLevel(INGREDIENTS_IDS id) {
  GameData* game = GameData::Instance();
  return game ? game->GetIngredientUpgradeLevel(id) : 0;
}

// The chef's free hand takes a dish; false with both hands full.
bool HandOver(Chef& chef, RECEIPE_ID dish, int quality) {
  // Tested before the NONE case, so an empty dish also reports false when both hands are full.
  if (!chef.IsChefFree()) return false;
  if (dish == RECEIPE_ID::NONE) return true;  // nothing to hand: the hands stay as they are
  // The left hand is preferred. The else branch relies on the check above: with the left hand
  // occupied and the chef still free, the right one must be empty, so no held dish is overwritten.
  if (chef.getLeftHandObject().IsEmpty())
    chef.SetLeftHandValues(dish, quality);
  else
    chef.SetRightHandValues(dish, quality);
  return true;
}

// An index past the end gives null, so a list configured shorter than the flavour count skips its
// missing parts. Callers test the result.
template <class T>
T* At(const std::vector<dw::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

void Show(const std::vector<dw::Ref<dw::GameObject>>& list, size_t i, bool shown) {
  if (dw::GameObject* o = At(list, i)) o->SetActive(shown);
}

}  // namespace

// ------------------------------------------------------------ three flavours

int ThreeFlavourRecipes::FlavoursOf(RECEIPE_ID id) const {
  // NONE is settled before the table is searched, so a NONE entry in a table could not pass for a
  // flavour.
  if (id == RECEIPE_ID::NONE) return 0;
  // Single i becomes bit i: index 2 gives 1 << 2 = 0b100. The pair masks below are the two bits
  // combined, so pairs[1] (flavours 0 and 2) is 0b101.
  for (int i = 0; i < 3; ++i)
    if (singles[static_cast<size_t>(i)] == id) return 1 << i;
  if (pairs[0] == id) return 0b011;
  if (pairs[1] == id) return 0b101;
  if (pairs[2] == id) return 0b110;
  if (all == id) return 0b111;
  // Not 0, which means an empty dish that accepts a first flavour; a foreign dish must be refused
  // instead.
  return -1;
}

// The inverse of FlavoursOf for masks 1 to 7; the pair order has to stay the same in both, or a
// mix would turn into another dish.
RECEIPE_ID ThreeFlavourRecipes::RecipeOf(int flavours) const {
  switch (flavours) {
    case 0b001: return singles[0];
    case 0b010: return singles[1];
    case 0b100: return singles[2];
    case 0b011: return pairs[0];
    case 0b101: return pairs[1];
    case 0b110: return pairs[2];
    case 0b111: return all;
    default: return RECEIPE_ID::NONE;
  }
}

// Merges by OR of the masks. C6_IceCream_MC with C6_IceCream_S is 0b011 | 0b100 = 0b111, the dish
// of all three; adding C6_IceCream_C again overlaps in 0b010 and gives NONE. An empty dish has
// mask 0, so the result is the added single itself.
RECEIPE_ID ThreeFlavourRecipes::GetNewReceipe(RECEIPE_ID HandRecId, RECEIPE_ID AddRecId) const {
  const int held = FlavoursOf(HandRecId);
  const int added = FlavoursOf(AddRecId);
  // Only a single adds; a flavour already present changes nothing.
  if (held < 0 || (added != 0b001 && added != 0b010 && added != 0b100) || (held & added)) return RECEIPE_ID::NONE;
  return RecipeOf(held | added);
}

bool ThreeFlavourRecipes::IsValidReceipe(RECEIPE_ID HandRecId, RECEIPE_ID AddRecId) const {
  return GetNewReceipe(HandRecId, AddRecId) != RECEIPE_ID::NONE;
}

// --------------------------------------------------------------- assemblers

const FlavourAssemblerTable C6_IceCreamMakerScript::Table{
    MACHINE_IDS::C6_ICECREAM_MACHINE,
    {I::C6_IceCream_M, I::C6_IceCream_C, I::C6_IceCream_S},
    {C::Ing_Mango_CLICKED, C::Ing_Chocalte_CLICKED, C::Ing_Strawberry_CLICKED},
    C::DISH_CLICKED,
    {{R::C6_IceCream_M, R::C6_IceCream_C, R::C6_IceCream_S},
     {R::C6_IceCream_MC, R::C6_IceCream_MS, R::C6_IceCream_CS},
     R::C6_IceCream_MCS},
    {"Mango", "Chocolate", "Strawberry"},
    false};

// Position ties the arrays together: index i must be the same flavour among the ingredients, taps,
// singles and parameter names, and the pairs must run 0+1, 0+2, 1+2. C6_Pestry_MS therefore stands
// second, for flavours 0 and 2.
const FlavourAssemblerTable C6_PestryMakerScript::Table{
    MACHINE_IDS::C6_PESTRY_MACHINE,
    {I::C6_Pestry_M, I::C6_Pestry_C, I::C6_Pestry_S},
    {C::Ing_Mango_CLICKED, C::Ing_Chocalte_CLICKED, C::Ing_Strawberry_CLICKED},
    C::DISH_CLICKED,
    {{R::C6_Pestry_M, R::C6_Pestry_C, R::C6_Pestry_S}, {R::C6_Pestry_MC, R::C6_Pestry_MS, R::C6_Pestry_CS}, R::C6_Pestry_MCS},
    {"Mango", "Chocolate", "Strawberry"},
    false};

// This table has tap ids of its own for the flavours and the dish, and its closing true lets the
// dish part play "Click".
const FlavourAssemblerTable C8_MacroonMakerScript::Table{
    MACHINE_IDS::C8_MACROONS_MACHINE,
    {I::C8_Bluberry, I::C8_Strawberry, I::C8_Chocolate},
    {C::C8_Ing_B, C::C8_Ing_S, C::C8_Ing_C},
    C::C8_M_Dish_CLICKED,
    {{R::C8_B_Macrooni, R::C8_S_Macrooni, R::C8_C_Macrooni},
     {R::C8_BS_Macrooni, R::C8_BC_Macrooni, R::C8_SC_Macrooni},
     R::C8_BSC_Macrooni},
    {"Blueberry", "Strawberry", "Chocolate"},
    true};

// An example through the masks: C8_Eclair (index 1) onto C8_Creme_Brulee (index 0) is 0b010 |
// 0b001 = 0b011, which is pairs[0], C8_Creme_Brulee_Eclair.
const FlavourAssemblerTable C8_SweetMakerScript::Table{
    MACHINE_IDS::C8_SWEET_DISH_MACHINE,
    {I::C8_CremeBrulee, I::C8_Eclair, I::C8_Croissant},
    {C::C8_Ing_CremeBrulee, C::C8_Ing_Eclair, C::C8_Ing_Croissant},
    C::C8_S_Dish_CLICKED,
    {{R::C8_Creme_Brulee, R::C8_Eclair, R::C8_Croissant},
     {R::C8_Creme_Brulee_Eclair, R::C8_Creme_Brulee_Croissant, R::C8_Eclair_Croissant},
     R::C8_Creme_Brulee_Eclair_Croissant},
    {"CremeBrulee", "Eclair", "Croissant"},
    true};

int FlavourAssembler::FlavourIndexOf(CLICKED_IDS clickId) const {
  for (size_t i = 0; i < 3; ++i)
    if (table_.flavourTaps[i] == clickId) return static_cast<int>(i);
  return -1;
}

void FlavourAssembler::ReadFlavourLevels() {
  for (size_t i = 0; i < 3; ++i) flavourUpgradeLevels[i] = IngredientLevel(table_.flavours[i]);
}

void FlavourAssembler::Init(bool _isLocked, int _upgradeLevel) {
  KitchenPart::Init(_isLocked, _upgradeLevel);
  // Read here as well as in setAnimator, because that one returns before reading when no
  // recipeAnimator is configured.
  ReadFlavourLevels();
  // A flavour whose single dish is not served yet is not shown, so it cannot be tapped.
  for (size_t i = 0; i < 3; ++i) {
    const bool served = IsUnlocked(table_.recipes.singles[i]);
    Show(flavourObjects, i, served);
    // The display of a hidden flavour is left uninitialised.
    if (served)
      if (Ingredient* display = At(ingredient, i)) display->Init(table_.flavours[i]);
  }
  // Init discards a dish under assembly; clearing comes first so that the animator shows the empty
  // cup.
  CupRecId = RECEIPE_ID::NONE;
  setAnimator();
}

void FlavourAssembler::OnMousePressed(CLICKED_IDS clickId) {
  KitchenPart::OnMousePressed(clickId);
  TapPart(clickId);
}

// Feedback only: a flavour's click plays even if addToCup then refuses the flavour.
void FlavourAssembler::IngredientClicked(CLICKED_IDS clickId) {
  const int flavour = FlavourIndexOf(clickId);
  if (flavour >= 0) {
    if (Ingredient* display = At(ingredient, static_cast<size_t>(flavour))) display->setClicked();
  } else if (clickId == table_.dishTap && table_.dishClickAnimation && dishAnimator) {
    // Played also on an empty plate.
    dishAnimator->SetTrigger("Click");
  }
}

void FlavourAssembler::StartWorkingWithClickID(Chef& chef, CLICKED_IDS clickId) {
  KitchenPart::StartWorkingWithClickID(chef, clickId);
  const int flavour = FlavourIndexOf(clickId);
  if (flavour >= 0) {
    addToCup(table_.recipes.singles[static_cast<size_t>(flavour)]);
  } else if (clickId == table_.dishTap) {
    // The cup is emptied only after a successful hand-over, so with both hands full the dish stays
    // for a later tap. With an empty cup and a free hand the reset merely refreshes the animation.
    if (PickUp(chef)) ResetCup();
  }
}

void FlavourAssembler::addToCup(RECEIPE_ID recipe) {
  if (recipe == RECEIPE_ID::NONE) return;
  RECEIPE_ID candidate = recipe;
  // An empty cup takes the single as it is; otherwise the single must be a flavour the dish lacks.
  if (CupRecId != RECEIPE_ID::NONE) {
    if (!IsValidReceipe(CupRecId, recipe)) return;
    candidate = GetNewReceipe(CupRecId, recipe);
  }
  // The resulting dish is checked, not the added single: with C6_IceCream_MC locked, chocolate
  // tapped onto C6_IceCream_M leaves the cup at C6_IceCream_M. A refused tap returns before cup or
  // animation change.
  if (!IsUnlocked(candidate)) return;
  CupRecId = candidate;
  setAnimator();
}

// Leaves CupRecId alone; the caller has to reset the cup on success, or the same dish could be
// taken again.
bool FlavourAssembler::PickUp(Chef& chef) { return HandOver(chef, CupRecId, 100); }

void FlavourAssembler::setAnimator() {
  if (!recipeAnimator) return;
  recipeAnimator->SetInteger("RecId", static_cast<int>(CupRecId));
  // Levels are read afresh at each refresh, so a level changed since Init shows with the next
  // change of the cup.
  ReadFlavourLevels();
  for (size_t i = 0; i < 3; ++i) recipeAnimator->SetInteger(table_.flavourParameters[i], flavourUpgradeLevels[i]);
}

void FlavourAssembler::ResetCup() {
  CupRecId = RECEIPE_ID::NONE;
  setAnimator();
}

// --------------------------------------------------------------- taco packer

int C7_TackoPackerScript::PartIndexOf(CLICKED_IDS clickId) {
  switch (clickId) {
    case C::C7_Ing_Tacko_CLICKED: return 0;
    case C::C7_Ing_Veg_CLICKED: return 1;
    case C::C7_Ing_NonVeg_CLICKED: return 2;
    case C::C7_Ing_Salad_CLICKED: return 3;
    default: return -1;
  }
}

namespace {
// Indexed by the result of PartIndexOf and by the part numbers in Init, so this order, the tap
// cases and the configured lists must agree.
constexpr std::array<INGREDIENTS_IDS, 4> kTacoParts{I::C7_Taco, I::C7_Veg, I::C7_Chicken, I::C7_Salad};
}

// Level 0 gives 1, level 1 gives 2, level 3 gives 4; a level outside 1 to 3 falls back to 1.
int C7_TackoPackerScript::CapacityForLevel(int tacoStoveLevel) {
  return tacoStoveLevel >= 1 && tacoStoveLevel <= 3 ? tacoStoveLevel + 1 : 1;
}

void C7_TackoPackerScript::Init(bool _isLocked, int _upgradeLevel) {
  KitchenPart::Init(_isLocked, _upgradeLevel);
  // Taken from the inherited member, so it comes after the base Init.
  TackoStorageMaxCount = CapacityForLevel(upgradeLevel);
  // One background per capacity; capacity 1 also stands for every level the
  // storage has no larger background for.
  for (size_t i = 0; i < 4; ++i) Show(storageBackgrounds, i, static_cast<int>(i) + 1 == TackoStorageMaxCount);

  auto showPart = [this](size_t part, bool shown) {
    Show(flavourObjects, part, shown);
    if (shown)
      if (Ingredient* display = At(ingredient, part)) display->Init(kTacoParts[part]);
  };
  const bool veg = IsUnlocked(R::C7_Taco_Veg);
  const bool chicken = IsUnlocked(R::C7_Taco_chicken);
  // The taco part depends on the filled tacos, since a plain one cannot be handed over.
  showPart(0, veg || chicken);
  showPart(1, veg);
  showPart(2, chicken);
  // One salad dish is enough to show the salad; addToCup still checks the particular dish being
  // made.
  showPart(3, IsUnlocked(R::C7_Taco_Veg_salad) || IsUnlocked(R::C7_Taco_Chicken_salad));
  CupRecId = RECEIPE_ID::NONE;
  setAnimator();
}

void C7_TackoPackerScript::OnMousePressed(CLICKED_IDS clickId) {
  KitchenPart::OnMousePressed(clickId);
  TapPart(clickId);
}

void C7_TackoPackerScript::IngredientClicked(CLICKED_IDS clickId) {
  const int part = PartIndexOf(clickId);
  if (part >= 0)
    if (Ingredient* display = At(ingredient, static_cast<size_t>(part))) display->setClicked();
}

void C7_TackoPackerScript::StartWorkingWithClickID(Chef& chef, CLICKED_IDS clickId) {
  KitchenPart::StartWorkingWithClickID(chef, clickId);
  const int part = PartIndexOf(clickId);
  if (part >= 0) {
    addToCup(kTacoParts[static_cast<size_t>(part)]);
  } else if (clickId == C::C7_Dish_CLICKED) {
    // PickUp refuses a plain taco, which then stays on the dish to be filled.
    if (PickUp(chef)) ResetCup();
  }
}

void C7_TackoPackerScript::addToCup(INGREDIENTS_IDS ingredientId) {
  if (ingredientId == INGREDIENTS_IDS::None) return;
  // An empty dish can only begin with a taco. RemoveTaco must stay last in the test: it takes a
  // taco out when it succeeds, so the other conditions have to fail before it runs.
  if (CupRecId == RECEIPE_ID::NONE) {
    // The storage is only drawn on when a taco may be served.
    if (ingredientId != I::C7_Taco || !IsUnlocked(R::C7_Taco) || !RemoveTaco()) return;
    // Set at once, while only the display waits. A filling tapped within the 0.3 seconds is
    // therefore accepted and shown immediately, and the delayed call just repeats the state
    // current by then.
    CupRecId = R::C7_Taco;
    // The taco reaches the dish a moment after it left the storage.
    Invoke("setAnimator", 0.3f);
    return;
  }
  // The chain is taco, one filling, then salad. Salad on a plain taco, a second filling or a
  // second taco matches no case, stays NONE and changes nothing.
  RECEIPE_ID next = RECEIPE_ID::NONE;
  if (CupRecId == R::C7_Taco && ingredientId == I::C7_Veg) next = R::C7_Taco_Veg;
  else if (CupRecId == R::C7_Taco && ingredientId == I::C7_Chicken) next = R::C7_Taco_chicken;
  else if (CupRecId == R::C7_Taco_Veg && ingredientId == I::C7_Salad) next = R::C7_Taco_Veg_salad;
  else if (CupRecId == R::C7_Taco_chicken && ingredientId == I::C7_Salad) next = R::C7_Taco_Chicken_salad;
  if (next == RECEIPE_ID::NONE || !IsUnlocked(next)) return;
  CupRecId = next;
  setAnimator();
}

bool C7_TackoPackerScript::PickUp(Chef& chef) {
  if (CupRecId == R::C7_Taco) return false;  // a plain taco needs its filling first
  return HandOver(chef, CupRecId, 100);
}

void C7_TackoPackerScript::setAnimator() {
  if (!recipeAnimator) return;
  recipeAnimator->SetInteger("RecId", static_cast<int>(CupRecId));
  // The same fixed quality that PickUp hands over.
  recipeAnimator->SetInteger("Quality", 100);
}

void C7_TackoPackerScript::ResetCup() {
  CupRecId = RECEIPE_ID::NONE;
  setAnimator();
}

// With RemoveTaco this keeps the count between 0 and the capacity: at capacity 2, a third taco is
// refused until one is removed.
bool C7_TackoPackerScript::AddTaco() {
  if (TackoStorageCurrentCount >= TackoStorageMaxCount) return false;
  AddTacoAnim();
  return true;
}

bool C7_TackoPackerScript::RemoveTaco() {
  if (TackoStorageCurrentCount <= 0) return false;
  RemoveTacoAnim();
  return true;
}

// Changes the count itself, not only the animation, and does so without a limit check, so calls
// should go through AddTaco. The count is updated before the animator test to stay right without
// an animator, and "Count" is set before the trigger so the transition sees the new number.
void C7_TackoPackerScript::AddTacoAnim() {
  TackoStorageCurrentCount += 1;
  if (!storageAnimator) return;
  storageAnimator->SetInteger("Count", TackoStorageCurrentCount);
  storageAnimator->SetTrigger("Add");
}

// The counterpart of AddTacoAnim; RemoveTaco makes sure beforehand that there is a taco to take,
// which keeps the count from going negative.
void C7_TackoPackerScript::RemoveTacoAnim() {
  TackoStorageCurrentCount -= 1;
  if (!storageAnimator) return;
  storageAnimator->SetInteger("Count", TackoStorageCurrentCount);
  storageAnimator->SetTrigger("Remove");
}

// ---------------------------------------------------------------- scoop tray

const ThreeFlavourRecipes IceCreamIngrdientScript::Scoops{{R::Vanilla, R::Pista, R::BlackCurrent},
                                                          {R::Vanilla_pista, R::Vanilla_BlackCurrent, R::Pista_BlackCurrent},
                                                          R::Vanilla_Pista_BlackCurrent};

void IceCreamIngrdientScript::Init(bool _isLocked, int _upgradeLevel) {
  KitchenPart::Init(_isLocked, _upgradeLevel);
  gameObject().SetActive(!isLocked);
}

// Affects the stored id and the display only; the scoop handed out is chosen by machineId in
// Scoop.
void IceCreamIngrdientScript::IngredientId(INGREDIENTS_IDS id) {
  ingredientId = id;
  if (ingredient) ingredient->Init(id);
}

RECEIPE_ID IceCreamIngrdientScript::Scoop() const {
  switch (machineId) {
    case ALL_MACHINE_IDS::Vanilla_INGREDIENT_MACHINE: return R::Vanilla;
    case ALL_MACHINE_IDS::Pista_INGREDIENT_MACHINE: return R::Pista;
    case ALL_MACHINE_IDS::BlackCurrent_INGREDIENT_MACHINE: return R::BlackCurrent;
    default: return RECEIPE_ID::NONE;
  }
}

// An empty hand is excluded although the recipes would accept NONE as a base: StartWorking treats
// free hands separately from dishes that can be extended.
bool IceCreamIngrdientScript::CanTake(const HandObject& hand, RECEIPE_ID scoop) const {
  return !hand.IsEmpty() && IsValidReceipe(hand.getReceipeId(), scoop);
}

// The hand must be empty or have passed CanTake; for another dish the merge gives NONE, which
// would replace what is held. The extended dish gets quality 100 whatever it had before.
void IceCreamIngrdientScript::addToLeft(Chef& chef, RECEIPE_ID scoop) {
  const HandObject& hand = chef.getLeftHandObject();
  chef.SetLeftHandValues(hand.IsEmpty() ? scoop : GetNewReceipe(hand.getReceipeId(), scoop), 100);
}

void IceCreamIngrdientScript::addToRight(Chef& chef, RECEIPE_ID scoop) {
  const HandObject& hand = chef.getRightHandObject();
  chef.SetRightHandValues(hand.IsEmpty() ? scoop : GetNewReceipe(hand.getReceipeId(), scoop), 100);
}

// Chooses the hand before changing either. With Vanilla in the left hand at priority 1, the right
// hand empty and a Pista tray, the left becomes Vanilla_pista; were its priority not 1, the Pista
// would go into the right hand as a separate dish.
void IceCreamIngrdientScript::StartWorking(Chef& chef) {
  KitchenPart::StartWorking(chef);
  const RECEIPE_ID scoop = Scoop();
  if (scoop == RECEIPE_ID::NONE) return;
  const HandObject& left = chef.getLeftHandObject();
  const HandObject& right = chef.getRightHandObject();
  const bool leftTakes = CanTake(left, scoop);
  const bool rightTakes = CanTake(right, scoop);
  const bool leftFirst = chef.getLeftHandPriority() == 1;
  const bool rightFirst = chef.getRightHandPriority() == 1;

  if (left.IsEmpty() && right.IsEmpty()) {
    addToLeft(chef, scoop);
  } else if (left.IsEmpty() || right.IsEmpty()) {
    // A scoop dish taken first gets the scoop; otherwise it goes into the free hand.
    if (leftTakes && leftFirst) addToLeft(chef, scoop);
    else if (rightTakes && rightFirst) addToRight(chef, scoop);
    else if (left.IsEmpty()) addToLeft(chef, scoop);
    else addToRight(chef, scoop);
  } else if (leftFirst) {
    // With both hands full the hand of priority 1 is tried first and the other is the fallback. If
    // neither can take the scoop, or neither has priority 1, the hands stay as they are.
    if (leftTakes) addToLeft(chef, scoop);
    else if (rightTakes) addToRight(chef, scoop);
  } else if (rightFirst) {
    if (rightTakes) addToRight(chef, scoop);
    else if (leftTakes) addToLeft(chef, scoop);
  }
}

DISHWOLD_COMPONENT(FlavourAssembler)
    .base<KitchenPart>()
    .field("flavourObjects", &FlavourAssembler::flavourObjects)
    .field("ingredient", &FlavourAssembler::ingredient)
    .field("recipeAnimator", &FlavourAssembler::recipeAnimator)
    .field("dishAnimator", &FlavourAssembler::dishAnimator);
// The four kinds add no fields of their own; their configuration is that of the base.
DISHWOLD_COMPONENT(C6_IceCreamMakerScript).base<FlavourAssembler>();
DISHWOLD_COMPONENT(C6_PestryMakerScript).base<FlavourAssembler>();
DISHWOLD_COMPONENT(C8_MacroonMakerScript).base<FlavourAssembler>();
DISHWOLD_COMPONENT(C8_SweetMakerScript).base<FlavourAssembler>();

// The "setAnimator" entry matches the name addToCup passes to Invoke, so the two strings must be
// changed together.
DISHWOLD_COMPONENT(C7_TackoPackerScript)
    .base<KitchenPart>()
    .field("storageBackgrounds", &C7_TackoPackerScript::storageBackgrounds)
    .field("flavourObjects", &C7_TackoPackerScript::flavourObjects)
    .field("ingredient", &C7_TackoPackerScript::ingredient)
    .field("recipeAnimator", &C7_TackoPackerScript::recipeAnimator)
    .field("storageAnimator", &C7_TackoPackerScript::storageAnimator)
    .method("setAnimator", &C7_TackoPackerScript::setAnimator);

DISHWOLD_COMPONENT(IceCreamIngrdientScript)
    .base<KitchenPart>()
    .field("ingredient", &IceCreamIngrdientScript::ingredient);
