#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/DesignIds.hpp"

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"
#include "level/HandObject.hpp"

// The animators of the dish families, in their fixed order.
#define DW_DISH_FAMILIES(X)     \
  X(CoconutAnimator)            \
  X(PotatoChipsAnimator)        \
  X(WaffleAnimator)             \
  X(hotChocolateAnimator)       \
  X(vegPizzaAnimator)           \
  X(nonVegPizzaAnimator)        \
  X(iceCreamAnimator)           \
  X(doughNutAnimator)           \
  X(SodaAnimator)               \
  X(FishAnimator)               \
  X(LobsterAnimator)            \
  X(HamBreadAnimator)           \
  X(CustardAnimator)            \
  X(ClamSoupAnimator)           \
  X(R3_JuiceAnimator)           \
  X(R3_IdliAnimator)            \
  X(R3_PavBhajiAnimator)        \
  X(R3_SamosaAnimator)          \
  X(R3_WadaAnimator)            \
  X(C5_CofeeJellyAnimator)      \
  X(C5_YakitoriAnimator)        \
  X(C5_RamenNoodlesAnimator)    \
  X(C5_BuriTeriyakiAnimator)    \
  X(C5_SushiAnimator)           \
  X(C5_SpongecakeAnimator)      \
  X(C5_MelonSodaAnimator)       \
  X(C6_BeerAnimator)            \
  X(C6_BurgerAnimator)          \
  X(C6_HotDogAnimator)          \
  X(C6_FriedChickenAnimator)    \
  X(C6_PestryAnimator)          \
  X(C6_IceCreamAnimator)        \
  X(C7_CoctailAnimator)         \
  X(C7_ChurosAnimator)          \
  X(C7_NachosAnimator)          \
  X(C7_QuesadillaAnimator)      \
  X(C7_TacoAnimator)            \
  X(C8_SherryAnimator)          \
  X(C8_DuckCanardAnimator)      \
  X(C8_RatatouilleAnimator)     \
  X(C8_MacroonsAnimator)        \
  X(C8_SweetDishAnimator)

// How each dish is drawn: the family that draws a recipe and the integer
// parameters set on its animator after "RecId".
namespace dish_families {
inline constexpr int kFamilyCount = 42;
struct Parameter {
  const char* name;
  INGREDIENTS_IDS ingredient;  // its upgrade level is the value
  int area;                    // the area whose level is read, fixed per family
};
struct Row {
  int first, last;  // recipe ids
  int family;       // index in the family order
  std::vector<Parameter> parameters;
  bool quality;  // "Quality" follows, from the shown record
};
// The row of a recipe id; nullptr outside 0 to 141 and for 51 and 52.
const Row* RowOf(int recipeId);
const std::vector<Row>& Rows();
// The family animator's field name by index ("CoconutAnimator", ...).
const char* FamilyName(int family);
}  // namespace dish_families

// Draws one dish through animator integers: "RecId" on the main animator
// chooses the family, and at the end of the frame the family's animator gets
// "RecId" and its dressing (ingredient levels, "Quality"). A view without a
// family's animator does not draw that family.
class RecipeHandler : public dw::Component {
 public:
  HandObject recObject;
  // Configured.
  dw::Ref<dw::Animator> recipeAnimator;
#define DW_DISH_FAMILY_MEMBER(name) dw::Ref<dw::Animator> name;
  DW_DISH_FAMILIES(DW_DISH_FAMILY_MEMBER)
#undef DW_DISH_FAMILY_MEMBER

  const HandObject& RecObject() const { return recObject; }
  // Copies the record; a dish (not an empty one) is drawn, unless the view
  // already shows exactly it (Shows).
  void RecObject(const HandObject& value);
  // Whether drawing this record again would change nothing: it is the view's
  // record, its dressing ran to the end with no new drawing or Reset since,
  // the view is shown, and the animators still hold every value a drawing
  // would write (a view hidden meanwhile keeps them, its routines only stop).
  bool Shows(const HandObject& record) const;
  void SetRecObject(RECEIPE_ID _recId);
  // Empty record and "RecId" -1 on the main animator; the families keep theirs.
  void Reset();
  // The dressing routine, with the view's own record read at the end of the frame.
  dw::Routine DishAnimator(HandObject _handObject);

  // The family animator by index, nullptr when the view has none.
  dw::Animator* FamilyAnimator(int family) const;

 protected:
  // Sets "RecId" and starts the dressing routine.
  void DrawRecord();
  // Runs a step of the setters; a failure is logged and leaves the view as it was.
  template <class F>
  void Guarded(F&& f);
  // The dressing, now (no wait).
  void Dress();
  // The upgrade level of an ingredient in an area, as the dressing shows it.
  static int IngredientLevel(INGREDIENTS_IDS ingredient, int area);

 private:
  // The record the last dressing drew to its end; good while dressed_ holds.
  HandObject shown_;
  bool dressed_ = false;
};

// The daily-task menu's dish view: the same drawing, and for the downloaded
// areas the pictures of their archive.
class DailyTaskRecipeHandler : public RecipeHandler {
 public:
  static inline dw::Ref<DailyTaskRecipeHandler> Instance;
  static void ResetStatics() { Instance.reset(); }

  void OnEnable() override;

  void SetRecObject(RECEIPE_ID _recId, int AreaIndex);
  void LoadAreaImages(int index, int imageId);
  void loadImages(int index);
  dw::Routine loadSpriteImage(int index);
  void loadChildSprite(int index, int imageId, dw::GameObject& obj);
  void loadChildAnimator(int index, dw::GameObject& obj);

 private:
  bool SetLoaded(int index) const;
};
