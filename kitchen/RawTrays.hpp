#pragma once
#include <vector>

#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"
#include "level/Machine.hpp"

class Chef;

// The stove lists of the area loaders that raw trays feed.
enum class RAW_TRAY_COOKERS : int {
  CHIP_FRYERS = 0,
  OVENS = 1,
  GRILLS = 2,
  FISH_FRYERS = 3,
  NOODLE_FRYERS = 4,
  TACO_STOVES = 5,
  CHUROS_STOVES = 6,
};

// What one raw tray unit starts: the first free unit of a stove list, with
// the food's plain look, or its premium look past upgrade level 1.
struct RawTrayRow {
  ALL_MACHINE_IDS tray = ALL_MACHINE_IDS::NONE;
  RAW_TRAY_COOKERS cookers = RAW_TRAY_COOKERS::CHIP_FRYERS;
  MACHINE_RECEIPE_TYPE standard = MACHINE_RECEIPE_TYPE::NONE;
  MACHINE_RECEIPE_TYPE premium = MACHINE_RECEIPE_TYPE::NONE;
};

namespace kitchen_units {
// The units of a stove list of the current scene's loader, in placement
// order; empty when the scene has no such loader.
std::vector<Machine*> Cookers(RAW_TRAY_COOKERS list);
// The area-3 deep fryer slots, and the samosa and wada pre-assemblers (nullptr when not placed).
std::vector<Machine*> DeepFryers();
Machine* SamosaAssembler();
Machine* WadaAssembler();
// The first unit that is not locked and is IDLE, or nullptr.
Machine* FirstOpenIdle(const std::vector<Machine*>& units);
}  // namespace kitchen_units

namespace raw_tray_table {
const std::vector<RawTrayRow>& Rows();
// The row of a tray unit, or nullptr.
const RawTrayRow* Find(ALL_MACHINE_IDS tray);
}  // namespace raw_tray_table

// A tray of raw food for a stove: on the chef's arrival it starts the first
// unlocked idle unit of its stove list, whatever the chef holds; it never
// holds a dish itself. The member classes differ only in how they show
// themselves and their ingredient.
class RawIngredientTray : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  // Configured: the tray's animation ("Clicked", "IngredientId", "IngUpgradeLevel").
  dw::Ref<dw::Animator> ClickedAnimator;
  dw::Vector3 vec{1, 1, 1};  // the tray's scale when it was created

  void Awake() override;
  void OnMouseDown() override;
  void StartWorking(Chef& chef) override;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
  INGREDIENTS_IDS IngredientId() const { return ingredientId; }

  // The first unlocked idle unit of this tray's stove list, or nullptr.
  Machine* GetAvailableMAchine() const;

 protected:
  RawIngredientTray() = default;
  void ShowWhileUnlocked();
  void SetAnimatorIngredient(bool withId);
};

class PotatoChipFryerIngrdientScript : public RawIngredientTray {
 public:
  PotatoChipFryerIngrdientScript() = default;
  void Init(bool _isLocked, int _upgradeLevel) override;
};

class OvenIngrdientScript : public RawIngredientTray {
 public:
  OvenIngrdientScript() = default;
  void Init(bool _isLocked, int _upgradeLevel) override;
  using RawIngredientTray::IngredientId;
  void IngredientId(INGREDIENTS_IDS id) override;
};

// Fish and lobster trays; while locked they show their lock mark of the scene instead.
class GrillIngrdientScript : public RawIngredientTray {
 public:
  GrillIngrdientScript() = default;
  void Init(bool _isLocked, int _upgradeLevel) override;
  using RawIngredientTray::IngredientId;
  void IngredientId(INGREDIENTS_IDS id) override;
};

// Fish and noodle trays: the unit chooses the fryer list.
class C5_IngrdientScript : public RawIngredientTray {
 public:
  C5_IngrdientScript() = default;
  void Init(bool _isLocked, int _upgradeLevel) override;
  using RawIngredientTray::IngredientId;
  void IngredientId(INGREDIENTS_IDS id) override;
  Machine* GetAvailableFishFryerMAchine() const;
  Machine* GetAvailableNoodleFryerMAchine() const;
};

class C7_TackoIngrdientScript : public RawIngredientTray {
 public:
  C7_TackoIngrdientScript() = default;
  void Init(bool _isLocked, int _upgradeLevel) override;
  using RawIngredientTray::IngredientId;
  void IngredientId(INGREDIENTS_IDS id) override;
};

class C7_ChurosIngrdientScript : public RawIngredientTray {
 public:
  C7_ChurosIngrdientScript() = default;
  void Init(bool _isLocked, int _upgradeLevel) override;
  using RawIngredientTray::IngredientId;
  void IngredientId(INGREDIENTS_IDS id) override;
};

// The raw samosa and raw wada trays of area 3: they start their
// pre-assembler with a single portion, or make its single portion double.
class R3_DeepFryerRawIngrdientScript : public Machine {
 public:
  dw::Vector3 vec{1, 1, 1};  // the tray's scale when it was created

  void Awake() override;
  void Init(bool _isLocked, int _upgradeLevel) override;
  void OnMouseDown() override;
  void StartWorking(Chef& chef) override;
};
