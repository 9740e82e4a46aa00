#pragma once
#include "data/DesignIds.hpp"
#include "data/RECEIPE_ID.hpp"
#include "engine/Engine.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "level/ALL_MACHINE_IDS.hpp"

class Chef;

// What a kitchen part is doing.
enum class MACHINE_STATE : int { NONE = -1, IDLE = 0, START_COOKING = 1, READY = 2, BURNED = 3, READY_TO_PICK = 4 };

// What a stove is cooking, in its plain or premium look.
enum class MACHINE_RECEIPE_TYPE : int {
  NONE = -1,
  POTATO_CHIPS = 0,
  POTATO_CHIPS_PREMIUM = 1,
  VEG_PIZZA = 2,
  VEG_PIZZA_PREMIUM = 3,
  NON_VEG_PIZZA = 4,
  NON_VEG_PIZZA_PREMIUM = 5,
  FISH = 6,
  FISH_PREMIUM = 7,
  PRONZE = 8,
  PRONZE_PREMIUM = 9,
  R3_SINGLE_SAMOSA = 10,
  R3_DOUBLE_SAMOSA = 11,
  R3_SINGLE_WADA = 12,
  R3_DOUBLE_WADA = 13,
  C5_FISH = 14,
  C5_FISH_PREMIUM = 15,
  C5_NOODLE = 16,
  C5_NOODLE_PREMIUM = 17,
  C6_BURGER = 18,
  C6_BURGER_PREMIUM = 19,
  C6_HOTDOG = 20,
  C6_HOTDOG_PREMIUM = 21,
  C6_FRIEDCHICKEN = 22,
  C6_FRIEDCHICKEN_PREMIUM = 23,
  C7_Taco = 24,
  C7_Taco_PREMIUM = 25,
  C7_CHUROS = 26,
  C7_CHUROS_PREMIUM = 27,
  C8_DUCK_CANARD = 28,
  C8_DUCK_CANARD_PREMIUM = 29,
};

// The tapped sub-part of a part with several tap areas.
enum class CLICKED_IDS : int {
  NONE = -1,
  MACHINE_CLICKED = 0,
  DISH_CLICKED = 1,
  Ing_Mango_CLICKED = 2,
  Ing_Chocalte_CLICKED = 3,
  Ing_Strawberry_CLICKED = 4,
  C7_Ing_Tacko_CLICKED = 5,
  C7_Ing_Veg_CLICKED = 6,
  C7_Ing_NonVeg_CLICKED = 7,
  C7_Ing_Salad_CLICKED = 8,
  C7_Dish_CLICKED = 9,
  C8_Ing_B = 10,
  C8_Ing_S = 11,
  C8_Ing_C = 12,
  C8_M_Dish_CLICKED = 13,
  C8_Ing_CremeBrulee = 14,
  C8_Ing_Eclair = 15,
  C8_Ing_Croissant = 16,
  C8_S_Dish_CLICKED = 17,
};

// The base of every tappable kitchen part: its kind and unit, where the chef
// stands to work at it, lock and upgrade level, the dish it makes with its
// clocks and quality, the click id of the latest tap and the pending-visit
// marker. Parts override the operations below and call the base first; the
// base has no per-frame step of its own.
class Machine : public dw::Component {
 public:
  // Configured: the pending-visit marker (may be absent).
  dw::Ref<dw::GameObject> TickObject;

  int tickCount = 0;  // chef visits queued and not yet made
  MACHINE_IDS machineType = MACHINE_IDS::NONE;
  RECEIPE_ID currentRecipeId = RECEIPE_ID::NONE;
  int currentRecipeQuality = 100;
  float currentCookingTime = 0;
  float currentBurningTime = 0;
  float currentMaxCookingTime = 0;
  float currentMaxBurningTime = 0;
  ALL_MACHINE_IDS machineId = ALL_MACHINE_IDS::NONE;
  MACHINE_STATE machineState = MACHINE_STATE::IDLE;
  MACHINE_RECEIPE_TYPE recipeType = MACHINE_RECEIPE_TYPE::NONE;
  dw::Vector3 chefStandPosition{0, 0, 0};
  bool isLocked = true;
  int upgradeLevel = 0;
  CLICKED_IDS clickedId = CLICKED_IDS::NONE;

  int TickCount() const { return tickCount; }
  void TickCount(int v) { tickCount = v; }
  MACHINE_IDS MachineType() const { return machineType; }
  void MachineType(MACHINE_IDS v) { machineType = v; }
  RECEIPE_ID CurrentRecipeId() const { return currentRecipeId; }
  void CurrentRecipeId(RECEIPE_ID v) { currentRecipeId = v; }
  int CurrentRecipeQuality() const { return currentRecipeQuality; }
  void CurrentRecipeQuality(int v) { currentRecipeQuality = v; }
  float CurrentCookingTime() const { return currentCookingTime; }
  void CurrentCookingTime(float v) { currentCookingTime = v; }
  float CurrentBurningTime() const { return currentBurningTime; }
  void CurrentBurningTime(float v) { currentBurningTime = v; }
  float CurrentMaxCookingTime() const { return currentMaxCookingTime; }
  void CurrentMaxCookingTime(float v) { currentMaxCookingTime = v; }
  float CurrentMaxBurningTime() const { return currentMaxBurningTime; }
  void CurrentMaxBurningTime(float v) { currentMaxBurningTime = v; }
  ALL_MACHINE_IDS MachineId() const { return machineId; }
  void MachineId(ALL_MACHINE_IDS v) { machineId = v; }
  MACHINE_STATE MachineState() const { return machineState; }
  void MachineState(MACHINE_STATE v) { machineState = v; }
  MACHINE_RECEIPE_TYPE RecipeType() const { return recipeType; }
  void RecipeType(MACHINE_RECEIPE_TYPE v) { recipeType = v; }
  dw::Vector3 ChefStandPosition() const { return chefStandPosition; }
  void ChefStandPosition(dw::Vector3 v) { chefStandPosition = v; }
  bool IsLocked() const { return isLocked; }
  int UpgradeLevel() const { return upgradeLevel; }
  void UpgradeLevel(int v) { upgradeLevel = v; }
  CLICKED_IDS ClickedId() const { return clickedId; }
  void ClickedId(CLICKED_IDS v) { clickedId = v; }

  // Overridable operations; overrides call these first.
  // Clears the clocks, the unit id, the state and the variant; the dish, lock and level stay.
  virtual void reset();
  virtual void Init(bool _isLocked, int _upgradeLevel);
  // The chef has arrived: takes down one pending visit at the end of the frame.
  virtual void StartWorking(Chef& chef);
  virtual void StartWorkingWithClickID(Chef& chef, CLICKED_IDS clickId);
  // A tap on a sub-part, forwarded with its click id.
  virtual void OnMousePressed(CLICKED_IDS clickId);
  // A tray starting a stove.
  virtual void StartCooking(MACHINE_STATE _machineState, MACHINE_RECEIPE_TYPE _recipeType);
  // One numbered slot of a part with several.
  virtual void StartCooking(int MachineIndex);
  // Trays: the ingredient they give, set by the kitchen loader after Init.
  // Parts that are not trays ignore it.
  virtual void IngredientId(INGREDIENTS_IDS) {}

  // The times of a dish starting now: the recipe's, scaled by the part's upgrade row.
  void InitReciepeData(RECEIPE_ID _receipeId);
  // One more queued visit: the marker shows.
  void ShowTick();
  // One visit made: at the end of the frame the count falls (never below 0)
  // and the marker hides when it reaches 0.
  void DisableTick();
  bool IsBurned() const { return currentRecipeQuality <= 0; }
  void MachineClickSound();
  void DishReadySound();

  // The thirteen stove kinds, whose times scale by their own upgrade rows.
  static bool IsStoveKind(MACHINE_IDS kind);
  // A float made an integer by truncation toward zero; a value that has no
  // integer (infinite, not a number, or beyond the int range) gives the lowest int.
  static int ToIntOrLowest(double value);

 protected:
  // The tap of a part: only in GAMEPLAY, unlocked, and when the help gate
  // lets it through; a click sound, a punch when at scale one, and a visit
  // of the chef with the click id.
  void ApplyTapRule(CLICKED_IDS clickId = CLICKED_IDS::NONE);
  bool StandsAtScaleOne() const;
  // The tap feedback: (0.2, 0.2, 0) over 0.3 s, 10 vibrations, elasticity 1.
  void PunchOnTap();
  // Whether the help gate refuses a tap on this part.
  bool HelpRefusesTap(CLICKED_IDS clickId) const;

 private:
  dw::Routine TakeDownTick();
};
