#pragma once
#include <array>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"
#include "level/HandObject.hpp"
#include "level/Ingredient.hpp"
#include "kitchen/KitchenPart.hpp"

// The seven dishes of three flavours: the three singles, the pairs 0+1, 0+2
// and 1+2, and the dish with all three. Adding a flavour to a dish gives the
// dish with one more flavour; a flavour it already has, or a dish that is
// not one of the seven, gives no change.
struct ThreeFlavourRecipes {
  std::array<RECEIPE_ID, 3> singles;
  std::array<RECEIPE_ID, 3> pairs;  // 0+1, 0+2, 1+2
  RECEIPE_ID all;

  // Whether adding the single `AddRecId` to `HandRecId` (NONE: an empty dish)
  // changes it.
  bool IsValidReceipe(RECEIPE_ID HandRecId, RECEIPE_ID AddRecId) const;
  // The dish it becomes; NONE where nothing changes.
  RECEIPE_ID GetNewReceipe(RECEIPE_ID HandRecId, RECEIPE_ID AddRecId) const;

  // Flavours of a dish as bits 0..2: 0 for NONE, -1 for a dish not of the seven.
  int FlavoursOf(RECEIPE_ID id) const;
  RECEIPE_ID RecipeOf(int flavours) const;
};

// One three-flavour assembler: its kind, flavours, tap ids, dishes and the
// names of its animation parameters.
struct FlavourAssemblerTable {
  MACHINE_IDS kind;
  std::array<INGREDIENTS_IDS, 3> flavours;
  std::array<CLICKED_IDS, 3> flavourTaps;
  CLICKED_IDS dishTap;
  ThreeFlavourRecipes recipes;
  std::array<const char*, 3> flavourParameters;  // the ingredient levels shown on the dish
  bool dishClickAnimation;                       // the dish part plays "Click" when tapped
};

// A cup or plate that builds a dish from three flavours without cooking:
// each flavour tap adds its flavour to the dish under assembly, a dish tap
// hands the dish to the chef. The four members differ only in their table.
class FlavourAssembler : public KitchenPart {
 public:
  explicit FlavourAssembler(const FlavourAssemblerTable& table) : table_(table) {}

  // Configured: the flavour parts by flavour index, their ingredient
  // displays in the same order, the animation of the dish under assembly,
  // and (plates that play it) the dish part's click animation.
  std::vector<dw::Ref<dw::GameObject>> flavourObjects;
  std::vector<dw::Ref<Ingredient>> ingredient;
  dw::Ref<dw::Animator> recipeAnimator;
  dw::Ref<dw::Animator> dishAnimator;

  RECEIPE_ID CupRecId = RECEIPE_ID::NONE;  // the dish under assembly
  std::array<int, 3> flavourUpgradeLevels{0, 0, 0};

  const FlavourAssemblerTable& table() const { return table_; }

  void Init(bool _isLocked, int _upgradeLevel) override;
  void StartWorkingWithClickID(Chef& chef, CLICKED_IDS clickId) override;
  void OnMousePressed(CLICKED_IDS clickId) override;

  // The flavour index of a tap id; -1 for any other.
  int FlavourIndexOf(CLICKED_IDS clickId) const;
  void addToCup(RECEIPE_ID recipe);
  bool IsValidReceipe(RECEIPE_ID HandRecId, RECEIPE_ID AddRecId) const {
    return table_.recipes.IsValidReceipe(HandRecId, AddRecId);
  }
  RECEIPE_ID GetNewReceipe(RECEIPE_ID HandRecId, RECEIPE_ID AddRecId) const {
    return table_.recipes.GetNewReceipe(HandRecId, AddRecId);
  }
  // Hands the dish under assembly over (an empty one hands nothing); false
  // when both hands are full.
  bool PickUp(Chef& chef);
  void setAnimator() override;
  void ResetCup();

 protected:
  TAP_FEEDBACK TapFeedback() const override { return TAP_FEEDBACK::INGREDIENT_CLICK; }
  // A flavour tap plays its flavour's click; a plate's dish tap its "Click".
  void IngredientClicked(CLICKED_IDS clickId) override;

 private:
  void ReadFlavourLevels();
  const FlavourAssemblerTable& table_;
};

class C6_IceCreamMakerScript : public FlavourAssembler {
 public:
  static const FlavourAssemblerTable Table;
  static inline dw::Ref<C6_IceCreamMakerScript> Instance;
  static void ResetStatics() { Instance.reset(); }
  C6_IceCreamMakerScript() : FlavourAssembler(Table) {}
  void Awake() override { Instance = this; }
};

class C6_PestryMakerScript : public FlavourAssembler {
 public:
  static const FlavourAssemblerTable Table;
  static inline dw::Ref<C6_PestryMakerScript> Instance;
  static void ResetStatics() { Instance.reset(); }
  C6_PestryMakerScript() : FlavourAssembler(Table) {}
  void Awake() override { Instance = this; }
};

class C8_MacroonMakerScript : public FlavourAssembler {
 public:
  static const FlavourAssemblerTable Table;
  static inline dw::Ref<C8_MacroonMakerScript> Instance;
  static void ResetStatics() { Instance.reset(); }
  C8_MacroonMakerScript() : FlavourAssembler(Table) {}
  void Awake() override { Instance = this; }
};

class C8_SweetMakerScript : public FlavourAssembler {
 public:
  static const FlavourAssemblerTable Table;
  static inline dw::Ref<C8_SweetMakerScript> Instance;
  static void ResetStatics() { Instance.reset(); }
  C8_SweetMakerScript() : FlavourAssembler(Table) {}
  void Awake() override { Instance = this; }
};

// The taco packer: a taco from its storage (filled by the taco stove), then
// a filling, then salad; a dish tap hands the filled taco to the chef.
class C7_TackoPackerScript : public KitchenPart {
 public:
  // The packer the taco stove hands its tacos to: the one created last.
  static inline dw::Ref<C7_TackoPackerScript> Instance;
  static void ResetStatics() { Instance.reset(); }

  // Configured: the storage backgrounds of capacity 1 to 4, the taco, veg,
  // chicken and salad parts with their ingredient displays, the animation
  // of the dish under assembly and the storage's animation.
  std::vector<dw::Ref<dw::GameObject>> storageBackgrounds;
  std::vector<dw::Ref<dw::GameObject>> flavourObjects;
  std::vector<dw::Ref<Ingredient>> ingredient;
  dw::Ref<dw::Animator> recipeAnimator;
  dw::Ref<dw::Animator> storageAnimator;

  RECEIPE_ID CupRecId = RECEIPE_ID::NONE;
  int TackoStorageMaxCount = 1;
  int TackoStorageCurrentCount = 0;

  void Awake() override { Instance = this; }
  // upgradeLevel: the taco stove's, which sets the storage capacity.
  void Init(bool _isLocked, int _upgradeLevel) override;
  void StartWorkingWithClickID(Chef& chef, CLICKED_IDS clickId) override;
  void OnMousePressed(CLICKED_IDS clickId) override;

  // The part index (taco, veg, chicken, salad) of a tap id; -1 for any other.
  static int PartIndexOf(CLICKED_IDS clickId);
  // Capacity by the taco stove's upgrade level: 1, or 2 to 4 for levels 1 to 3.
  static int CapacityForLevel(int tacoStoveLevel);
  void addToCup(INGREDIENTS_IDS ingredientId);
  // Fails with both hands full, and on a taco without a filling.
  bool PickUp(Chef& chef);
  void setAnimator() override;
  void ResetCup();

  // A taco from the stove into storage; false when the storage is full.
  bool AddTaco();
  // A taco out of storage; false when it is empty.
  bool RemoveTaco();
  void AddTacoAnim();
  void RemoveTacoAnim();

 protected:
  TAP_FEEDBACK TapFeedback() const override { return TAP_FEEDBACK::INGREDIENT_CLICK; }
  void IngredientClicked(CLICKED_IDS clickId) override;
};

// A scoop tray of area 1: the scoop goes into the chef's hand, alone or
// onto a scoop dish already held.
class IceCreamIngrdientScript : public KitchenPart {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  // Configured: the tray's ingredient display.
  dw::Ref<Ingredient> ingredient;

  // The scoops Vanilla, Pista and BlackCurrent as the three flavours.
  static const ThreeFlavourRecipes Scoops;

  void Init(bool _isLocked, int _upgradeLevel) override;
  void IngredientId(INGREDIENTS_IDS id) override;
  INGREDIENTS_IDS IngredientId() const { return ingredientId; }
  // A plain tap (the part's own collider) with a punch; the scoop on the chef's arrival.
  void StartWorking(Chef& chef) override;

  // The scoop this tray gives (by its unit); NONE for another unit.
  RECEIPE_ID Scoop() const;
  bool IsValidReceipe(RECEIPE_ID HandRecId, RECEIPE_ID AddRecId) const {
    return Scoops.IsValidReceipe(HandRecId, AddRecId);
  }
  RECEIPE_ID GetNewReceipe(RECEIPE_ID HandRecId, RECEIPE_ID AddRecId) const {
    return Scoops.GetNewReceipe(HandRecId, AddRecId);
  }
  void addToLeft(Chef& chef, RECEIPE_ID scoop);
  void addToRight(Chef& chef, RECEIPE_ID scoop);

 private:
  // A held dish the scoop can go onto.
  bool CanTake(const HandObject& hand, RECEIPE_ID scoop) const;
};
