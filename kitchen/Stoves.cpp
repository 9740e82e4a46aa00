/*
 * Describes the stoves of areas 0 to 7 mostly as data: a constant table for each kind holds its
 * recipes, helps and lock look, and the shared Stove code reads it through Table(). Init sets up
 * the machine, applies the look, settles the super-stove question and then sets the animator.
 * RecipeFor turns a cooking type into a recipe, and standard and premium types mostly share one.
 * Where a chef's visit needs its own steps, StartWorking is overridden: the area 5 stoves start
 * themselves and set a ready dish aside, the taco stove feeds a packer, and the duck fryer chooses
 * its type by its own level.
 */
#include "kitchen/Stoves.hpp"

#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "kitchen/FlavourAssemblers.hpp"
#include "level/Chef.hpp"

namespace {

using T = MACHINE_RECEIPE_TYPE;
using H = HELP_ID;

// The same list serves two purposes, holding back the burning and completing the cooking step. It
// is copied into burnFreeze first and moved into ready last; the other way round burnFreeze would
// receive an emptied list.
KitchenHelps StoveHelps(std::vector<HELP_ID> speedUp, float factor, std::vector<HELP_ID> others) {
  KitchenHelps helps;
  helps.speedUp = std::move(speedUp);
  helps.speedUpFactor = factor;
  helps.burnFreeze = others;
  helps.ready = std::move(others);
  return helps;
}

// The usual stove: its own helps speed cooking up three times, freeze the
// burn countdown and complete the cooking step.
KitchenHelps OwnHelps(HELP_ID from, HELP_ID to, float factor = 3) {
  return StoveHelps(KitchenHelps::Range(from, to), factor, KitchenHelps::Range(from, to));
}

}  // namespace

// ------------------------------------------------------------------ Stove

RECEIPE_ID Stove::RecipeFor(MACHINE_RECEIPE_TYPE type) const {
  // The first match wins, so a type listed twice would use its earlier entry. A type absent from
  // the table gives NONE, which callers must be ready for.
  for (const auto& [listed, recipe] : Table().recipes)
    if (listed == type) return recipe;
  return RECEIPE_ID::NONE;
}

// The order matters: ApplyLook reads isLocked, which the base set-up fills in. setAnimator comes
// last and is virtual, so whatever an override passes to the animator must be known before this
// method is called.
void Stove::Init(bool _isLocked, int _upgradeLevel) {
  Machine::Init(_isLocked, _upgradeLevel);
  ApplyLook();
  DecideSuperStove();
  setAnimator();
}

void Stove::ApplyLook() {
  const StoveLook& look = Table().look;
  // A negative area means the look applies everywhere. Otherwise, in another area, everything
  // below is skipped, ShowLockLook included.
  if (look.area >= 0 && LevelDesigner::Instance()->AreaIndex() != look.area) return;
  if (look.hideWhenLocked) gameObject().SetActive(!isLocked);
  // This mark is switched off whether or not the stove is locked. A negative index means there is
  // none.
  if (look.hiddenLockMark >= 0)
    if (dw::GameObject* mark = LockMark(look.hiddenLockMark)) mark->SetActive(false);
  // The mark's index is the distance of the machine's id from the base: the machine whose id
  // equals the base uses mark 0, the next id mark 1. The ids of one group must therefore be
  // consecutive and in the order of the scene's marks. A negative base turns this off.
  const int base = look.lockMarkBase;
  if (base >= 0)
    if (dw::GameObject* mark = LockMark(static_cast<int>(machineId) - base)) mark->SetActive(isLocked);
  ShowLockLook(isLocked);
}

// ------------------------------------------------------------------ area 0

const StoveTable& ChipFryerScript::Rules() {
  // The table is built on the first call and then shared by all fryers, so it must hold nothing
  // that belongs to a single machine.
  static const StoveTable table = [] {
    StoveTable t;
    t.recipes = {{T::POTATO_CHIPS, RECEIPE_ID::POTATO_CHIPS}, {T::POTATO_CHIPS_PREMIUM, RECEIPE_ID::POTATO_CHIPS}};
    t.megaStove = MACHINE_IDS::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER;
    // The first recipe helps and the storage help speed cooking up and hold
    // the burning; the dustbin help makes the dish burn fast, to be thrown away.
    const std::vector<HELP_ID> recipeAndStorage = {H::HELP_POTATO_CHIPS_ID, H::HELP_POTATO_CHIPS_RED_SAUCE_ID,
                                                   H::HELP_POTATO_CHIPS_GREEN_CHATINI_ID, H::HELP_STORAGE_ID};
    std::vector<HELP_ID> speedUp = recipeAndStorage;
    // The dustbin help goes only into this copy. recipeAndStorage also becomes the burnFreeze
    // list, and there the dustbin help would hold back the very burning it is meant to hasten.
    speedUp.push_back(H::HELP_DUSTBIN_ID);
    t.helps = StoveHelps(speedUp, 3, recipeAndStorage);
    t.helps.burnFaster = {H::HELP_DUSTBIN_ID};
    t.helps.burnFasterFactor = 3;
    t.helps.burned = {H::HELP_DUSTBIN_ID};
    t.look.area = 0;
    t.look.hideWhenLocked = true;
    return t;
  }();
  return table;
}

void ChipFryerScript::Init(bool _isLocked, int _upgradeLevel) {
  Stove::Init(_isLocked, _upgradeLevel);
  // The first fryer is drawn above the second.
  if (FryerSprite) FryerSprite->sortingOrder(machineId == ALL_MACHINE_IDS::POTATO_CHIP_FRYER_1 ? 1 : 0);
}

void ChipFryerScript::PlayReadyEffect() {
  if (ReadyDishEffect) ReadyDishEffect->Play();
}

void ChipFryerScript::StopReadyEffect() {
  if (ReadyDishEffect) ReadyDishEffect->Stop();
}

// ------------------------------------------------------------------ area 1

const StoveTable& OvenScript::Rules() {
  static const StoveTable table = [] {
    StoveTable t;
    t.recipes = {{T::VEG_PIZZA, RECEIPE_ID::Veg_pizza},
                 {T::VEG_PIZZA_PREMIUM, RECEIPE_ID::Veg_pizza},
                 {T::NON_VEG_PIZZA, RECEIPE_ID::Chicken_pizza},
                 {T::NON_VEG_PIZZA_PREMIUM, RECEIPE_ID::Chicken_pizza}};
    t.megaStove = MACHINE_IDS::C2_SUPER_OVEN_FOR_DEVELOPER;
    // The two ranges differ on purpose in their upper end: the speed-up stops at the last veg
    // pizza help, while the hold on burning and the completed step reach on to the chicken pizza
    // helps.
    t.helps = StoveHelps(KitchenHelps::Range(H::HELP_Veg_pizza_ID, H::HELP_Veg_pizza_with_salad_ID), 3,
                         KitchenHelps::Range(H::HELP_Veg_pizza_ID, H::HELP_Chicken_pizza_with_salad_ID));
    t.look.area = 1;
    t.look.lockMarkBase = static_cast<int>(ALL_MACHINE_IDS::Oven_1);
    return t;
  }();
  return table;
}

// Called from ApplyLook, so the fire is only switched when the area matches the table.
void OvenScript::ShowLockLook(bool locked) { ShowObject(OvenFire, !locked); }

// ------------------------------------------------------------------ area 2

const StoveTable& GrillScript::Rules() {
  static const StoveTable table = [] {
    StoveTable t;
    // Types and recipes are named differently here: both PRONZE types cook the Lobster recipe.
    t.recipes = {{T::FISH, RECEIPE_ID::Fish},
                 {T::FISH_PREMIUM, RECEIPE_ID::Fish},
                 {T::PRONZE, RECEIPE_ID::Lobster},
                 {T::PRONZE_PREMIUM, RECEIPE_ID::Lobster}};
    t.megaStove = MACHINE_IDS::C3_SUPER_GRILL_FOR_DEVELOPER;
    // Its helps hold the burning and complete the cooking step, but cooking
    // keeps its normal speed during them.
    t.helps = StoveHelps({}, 1, KitchenHelps::Range(H::HELP_Fish_ID, H::HELP_Lobster_with_Onions_and_pineapple_ID));
    t.look.area = 2;
    t.look.lockMarkBase = static_cast<int>(ALL_MACHINE_IDS::Grill_Machine1);
    return t;
  }();
  return table;
}

// ------------------------------------------------------------------ area 3

const StoveTable& R3_DeepFryerScript::Rules() {
  static const StoveTable table = [] {
    StoveTable t;
    // Portion sizes, passed on unchanged by the pre-assembler.
    t.recipes = {{T::R3_SINGLE_SAMOSA, RECEIPE_ID::R3_SINGLE_SAMOSA},
                 {T::R3_DOUBLE_SAMOSA, RECEIPE_ID::R3_DOUBLE_SAMOSA},
                 {T::R3_SINGLE_WADA, RECEIPE_ID::R3_SINGLE_WADA},
                 {T::R3_DOUBLE_WADA, RECEIPE_ID::R3_DOUBLE_WADA}};
    t.megaStove = MACHINE_IDS::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER;
    // Cooking is sped up by 4 here instead of the default 3; the same range also holds the burning
    // and completes the step.
    t.helps = OwnHelps(H::HELP_R3_SINGLE_SAMOSA, H::HELP_R3_DOUBLE_WADA_PAV, 4);
    t.look.area = 3;
    t.look.lockMarkBase = static_cast<int>(ALL_MACHINE_IDS::R3_DEEP_FRYER_SLOT1);
    return t;
  }();
  return table;
}

// Both animators are triggered whatever the portion size, so a single portion sets off the second
// one too, if it is there.
void R3_DeepFryerScript::PlayReadyEffect() {
  for (const dw::Ref<dw::Animator>& portion : {DishReadyAnimator1, DishReadyAnimator2})
    if (portion) portion->SetTrigger("DishReady");
}

// ------------------------------------------------------------------ area 4

namespace {
// Fish and noodle fryers share the recipes and helps, so a noodle help also affects a fish fryer.
// Only the mega stove and the base of the lock marks differ.
StoveTable C5Rules(MACHINE_IDS mega, int lockMarkBase) {
  StoveTable t;
  t.recipes = {{T::C5_FISH, RECEIPE_ID::BuriTeriyaki},
               {T::C5_FISH_PREMIUM, RECEIPE_ID::BuriTeriyaki},
               {T::C5_NOODLE, RECEIPE_ID::RamenNoodles},
               {T::C5_NOODLE_PREMIUM, RECEIPE_ID::RamenNoodles}};
  t.megaStove = mega;
  t.readsSuperStoveFlag = false;
  t.helps = OwnHelps(H::HELP_C5_RamenNoodles, H::HELP_C5_BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish);
  t.look.area = 4;
  t.look.lockMarkBase = lockMarkBase;
  return t;
}
}  // namespace

const StoveTable& C5_FryerScript::FishRules() {
  static const StoveTable table = C5Rules(MACHINE_IDS::C5_SUPER_FISH_FRYER_FOR_DEVELOPER,
                                          static_cast<int>(ALL_MACHINE_IDS::C5_FISH_FRYER_SLOT1));
  return table;
}

const StoveTable& C5_FryerScript::NoodleRules() {
  // The noodle fryers' lock marks follow the fish fryers' three in the
  // scene's list, from index 3.
  static const StoveTable table = C5Rules(MACHINE_IDS::C5_SUPER_NOODLE_FRYER_FOR_DEVELOPER,
                                          static_cast<int>(ALL_MACHINE_IDS::C5_NOODLE_FRYER_SLOT1) - 3);
  return table;
}

// The choice is made anew on each call, and any type other than the noodle fryer falls back to the
// fish rules. machineType must therefore be right before Stove::Init reads the look.
const StoveTable& C5_FryerScript::Table() const {
  return machineType == MACHINE_IDS::C5_NOODLE_FRYER ? NoodleRules() : FishRules();
}

// Adds the machine's own level to what the base already sends; the base call has its own handling
// of the animator, so the test here covers only the extra line.
void C5_FryerScript::setAnimator() {
  Stove::setAnimator();
  if (machineAnimator) machineAnimator->SetInteger("MachineUpgradeLevel", upgradeLevel);
}

// ------------------------------------------------------------------ area 5

void C6_SelfStartingStove::Init(bool _isLocked, int _upgradeLevel) {
  // This must come before Stove::Init, which ends in the setAnimator below and so already sends
  // the food level. Read afterwards, it would leave the first look with the old level.
  foodUpgradeLevel = GameData::Instance()->GetIngredientUpgradeLevel(Food().food);
  Stove::Init(_isLocked, _upgradeLevel);
}

// Replaces the base version without calling it: the look follows the food's level, and
// upgradeLevel is not sent.
void C6_SelfStartingStove::setAnimator() {
  if (!machineAnimator) return;
  machineAnimator->SetInteger("MachineState", static_cast<int>(machineState));
  machineAnimator->SetInteger(Food().levelParameter, foodUpgradeLevel);
}

// A visit makes one move only, as the state is looked at once. A dish that does not burn thus
// takes three visits: one to start it, one to set it aside as READY_TO_PICK and one to take it. A
// burned dish skips the middle one.
void C6_SelfStartingStove::StartWorking(Chef& chef) {
  // The hands are not asked first: an idle unit starts and a ready dish
  // comes off the heat even when both are full.
  Machine::StartWorking(chef);
  switch (machineState) {
    case MACHINE_STATE::IDLE: {
      const int standard = static_cast<int>(Food().standard);
      // The premium type is reached by adding 1, so it must directly follow the standard one in
      // the enum. At food level 1 a burger stove cooks C6_BURGER, at level 2 or more the type
      // after it; both lead to the same recipe.
      StartCooking(MACHINE_STATE::START_COOKING,
                   static_cast<MACHINE_RECEIPE_TYPE>(foodUpgradeLevel > 1 ? standard + 1 : standard));
      break;
    }
    case MACHINE_STATE::READY:
      ResetMachineToPick();
      break;
    case MACHINE_STATE::BURNED:
    case MACHINE_STATE::READY_TO_PICK:
      CheckHandConditions(chef);
      break;
    default:
      break;
  }
}

// Hands are not touched here. The new state is set before setAnimator, which reads it, and leads
// the next visit to CheckHandConditions.
void C6_SelfStartingStove::ResetMachineToPick() {
  StopCookingSound();
  machineState = MACHINE_STATE::READY_TO_PICK;
  setAnimator();
  HideTimer();
}

namespace {
// The second entry is again standard + 1, matching the step in StartWorking. If the two ever
// disagreed, RecipeFor would find no recipe for an upgraded food.
StoveTable C6Rules(MACHINE_RECEIPE_TYPE standard, RECEIPE_ID recipe, MACHINE_IDS mega, HELP_ID from, HELP_ID to,
                   int hiddenLockMark) {
  StoveTable t;
  t.recipes = {{standard, recipe}, {static_cast<MACHINE_RECEIPE_TYPE>(static_cast<int>(standard) + 1), recipe}};
  t.megaStove = mega;
  t.readsSuperStoveFlag = false;
  t.helps = OwnHelps(from, to);
  t.look.hiddenLockMark = hiddenLockMark;
  return t;
}
}  // namespace

const StoveTable& C6_BurgerMachineScript::Rules() {
  // The final -1 means that no lock mark is hidden for the burger stove; the hot dog stove hides
  // mark 0 and the fried chicken stove mark 1.
  static const StoveTable table = C6Rules(T::C6_BURGER, RECEIPE_ID::C6_Burger,
                                          MACHINE_IDS::C6_SUPER_BURGER_MACHINE_FOR_DEVELOPER, H::HELP_C6_Burger,
                                          H::HELP_C6_Burger_Fries_Coke, -1);
  return table;
}

const SelfStartingStoveFood& C6_BurgerMachineScript::Food() const {
  // The type given here must be the one passed to C6Rules above, because StartWorking starts from
  // this one and RecipeFor looks it up in that table. The last text is the animator parameter that
  // receives the food's level.
  static const SelfStartingStoveFood food{INGREDIENTS_IDS::C6_Burger, T::C6_BURGER, "BurgerUpgradeLevel"};
  return food;
}

const StoveTable& C6_HotDogMachineScript::Rules() {
  static const StoveTable table = C6Rules(T::C6_HOTDOG, RECEIPE_ID::C6_HotDog,
                                          MACHINE_IDS::C6_SUPER_HOTDOG_MACHINE_FOR_DEVELOPER, H::HELP_C6_HotDog,
                                          H::HELP_C6_HotDog_Fries_Coke, 0);
  return table;
}

const SelfStartingStoveFood& C6_HotDogMachineScript::Food() const {
  static const SelfStartingStoveFood food{INGREDIENTS_IDS::C6_HotDog, T::C6_HOTDOG, "HotdogUpgradeLevel"};
  return food;
}

const StoveTable& C6_FriedChickenMachineScript::Rules() {
  static const StoveTable table = C6Rules(T::C6_FRIEDCHICKEN, RECEIPE_ID::C6_FiedChicken,
                                          MACHINE_IDS::C6_SUPER_FRIEDCHICKEN_MACHINE_FOR_DEVELOPER,
                                          H::HELP_C6_FiedChicken, H::HELP_C6_FiedChicken_Fries_Coke, 1);
  return table;
}

const SelfStartingStoveFood& C6_FriedChickenMachineScript::Food() const {
  static const SelfStartingStoveFood food{INGREDIENTS_IDS::C6_FriedChicken, T::C6_FRIEDCHICKEN,
                                          "FriedChickenUpgradeLevel"};
  return food;
}

// ------------------------------------------------------------------ area 6

const StoveTable& C7_TackoMakerScript::Rules() {
  static const StoveTable table = [] {
    StoveTable t;
    t.recipes = {{T::C7_Taco, RECEIPE_ID::C7_Taco}, {T::C7_Taco_PREMIUM, RECEIPE_ID::C7_Taco}};
    t.megaStove = MACHINE_IDS::C7_SUPER_TACO_MACHINE_FOR_DEVELOPER;
    t.helps = OwnHelps(H::HELP_C7_Taco, H::HELP_C7_Taco_Chicken_salad);
    // Outside area 6 none of this look applies. Inside it a locked stove is itself hidden, and its
    // own lock mark is shown instead.
    t.look.area = 6;
    t.look.hideWhenLocked = true;
    t.look.lockMarkBase = static_cast<int>(ALL_MACHINE_IDS::C7_TACO_MACHINE1);
    return t;
  }();
  return table;
}

// Only a burned taco goes to the chef's hands, yet a chef who is not free cannot send a ready one
// to the packer either. An idle stove is not started by the code below.
void C7_TackoMakerScript::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  if (!chef.IsChefFree()) return;
  if (machineState == MACHINE_STATE::BURNED) {
    CheckHandConditions(chef);
  } else if (machineState == MACHINE_STATE::READY) {
    // A ready taco goes to the packer's storage; a full storage leaves it
    // on the stove, still burning.
    C7_TackoPackerScript* packer = C7_TackoPackerScript::Instance.get();
    // The stove is emptied only after the packer has accepted the taco. Resetting first would lose
    // it when the storage is full; without a packer it stays on the stove as well.
    if (packer && packer->AddTaco()) ResetMachine();
  }
}

const StoveTable& C7_ChurosMakerScript::Rules() {
  static const StoveTable table = [] {
    StoveTable t;
    t.recipes = {{T::C7_CHUROS, RECEIPE_ID::C7_Churros}, {T::C7_CHUROS_PREMIUM, RECEIPE_ID::C7_Churros}};
    t.megaStove = MACHINE_IDS::C7_SUPER_CHUROS_MACHINE_FOR_DEVELOPER;
    t.helps = OwnHelps(H::HELP_C7_Churros, H::HELP_C7_Churros_with_caramel_and_chocolate);
    t.feedback = TAP_FEEDBACK::NONE;
    t.look.hideWhenLocked = true;
    return t;
  }();
  return table;
}

// ------------------------------------------------------------------ area 7

const StoveTable& C8_ChickenFryerScript::Rules() {
  static const StoveTable table = [] {
    StoveTable t;
    t.recipes = {{T::C8_DUCK_CANARD, RECEIPE_ID::C8_DuckCanard}, {T::C8_DUCK_CANARD_PREMIUM, RECEIPE_ID::C8_DuckCanard}};
    t.megaStove = MACHINE_IDS::C8_SUPER_DUCK_FRYER_FOR_DEVELOPER;
    t.helps = OwnHelps(H::C8_HELP_DuckCanard, H::C8_HELP_DuckCanard_With_Roasted_Potato);
    t.feedback = TAP_FEEDBACK::NONE;
    t.look.hideWhenLocked = true;
    return t;
  }();
  return table;
}

// The type follows the machine's upgradeLevel, not a food level as in area 5: level 1 cooks the
// standard type, level 2 or more the premium one, and both give the same dish. Ready and burned
// dishes are treated alike and go straight to the hands, with no step of setting aside.
void C8_ChickenFryerScript::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  // It does not start with both hands full.
  if (!chef.IsChefFree()) return;
  if (machineState == MACHINE_STATE::IDLE)
    StartCooking(MACHINE_STATE::START_COOKING, upgradeLevel > 1 ? T::C8_DUCK_CANARD_PREMIUM : T::C8_DUCK_CANARD);
  else if (machineState == MACHINE_STATE::READY || machineState == MACHINE_STATE::BURNED)
    CheckHandConditions(chef);
}

// ------------------------------------------------------------------ registration

DISHWOLD_COMPONENT(Stove).base<KitchenPart>();
// The last field is registered as isSuperChipFryer but is stored in the inherited isSuperStove, so
// renaming the member must leave the registered name as it is.
DISHWOLD_COMPONENT(ChipFryerScript)
    .base<Stove>()
    .field("ReadyDishEffect", &ChipFryerScript::ReadyDishEffect)
    .field("FryerSprite", &ChipFryerScript::FryerSprite)
    .field("isSuperChipFryer", &ChipFryerScript::isSuperStove);
DISHWOLD_COMPONENT(OvenScript).base<Stove>().field("OvenFire", &OvenScript::OvenFire);
DISHWOLD_COMPONENT(GrillScript).base<Stove>();
DISHWOLD_COMPONENT(R3_DeepFryerScript)
    .base<Stove>()
    .field("DishReadyAnimator1", &R3_DeepFryerScript::DishReadyAnimator1)
    .field("DishReadyAnimator2", &R3_DeepFryerScript::DishReadyAnimator2);
DISHWOLD_COMPONENT(C5_FryerScript).base<Stove>();
// Registered as the base of the three area 5 stoves below, in line with their C++ inheritance.
DISHWOLD_COMPONENT(C6_SelfStartingStove).base<Stove>();
DISHWOLD_COMPONENT(C6_BurgerMachineScript).base<C6_SelfStartingStove>();
DISHWOLD_COMPONENT(C6_HotDogMachineScript).base<C6_SelfStartingStove>();
DISHWOLD_COMPONENT(C6_FriedChickenMachineScript).base<C6_SelfStartingStove>();
DISHWOLD_COMPONENT(C7_TackoMakerScript).base<Stove>();
DISHWOLD_COMPONENT(C7_ChurosMakerScript).base<Stove>();
DISHWOLD_COMPONENT(C8_ChickenFryerScript).base<Stove>();
