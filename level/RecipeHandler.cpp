/*
 * Turns a dish record into animator integers. A table maps ranges of recipe ids to a family
 * animator and the ingredient levels it displays; setting a record writes "RecId" on the main
 * animator at once and starts a routine that writes the family's values at the end of the frame.
 * dressed_ and shown_ remember the last finished dressing, so the same record handed over again is
 * skipped while the animators still hold its values. The daily-task view draws the same way and
 * swaps in loaded pictures for areas 5 to 7.
 */
#include "level/RecipeHandler.hpp"

#include <exception>
#include <string>
#include <string_view>

#include "core/DownloadSpriteInfo.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "online/LoadAssetBundle.hpp"

namespace dish_families {
namespace {

using I = INGREDIENTS_IDS;

// Built once, on the first call. The id ranges are inclusive and do not overlap, so a recipe has
// at most one row. Rows run by recipe id, not by family index: ids 37 to 40 use family 17 while 48
// to 50 use family 15. The third number must therefore be the animator's position in
// DW_DISH_FAMILIES, and reordering that list means renumbering here.
const std::vector<Row>& Table() {
  // Recipes 51 and 52 (the unfried samosa and wada) have no family picture.
  static const std::vector<Row> rows = {
      {0, 0, 0, {{"Coconut", I::Coconut, 0}}, false},  // CoconutAnimator
      {1, 3, 1, {{"Potato", I::Potato, 0}, {"RedSauce", I::Red_Sauce, 0}, {"GreenChatani", I::Green_Chatani, 0}}, true},  // PotatoChipsAnimator
      {4, 6, 2, {{"Waffle", I::Waffle, 0}, {"Honey", I::Honey, 0}, {"Berries", I::Berries, 0}}, false},  // WaffleAnimator
      {7, 7, 3, {{"HotChocolate", I::Hot_chocolate, 1}}, false},  // hotChocolateAnimator
      {8, 10, 4, {{"VegPizza", I::Veg_pizza, 1}, {"Salad", I::Salad, 1}, {"GarlicBread", I::Garlic_bread, 1}}, true},  // vegPizzaAnimator
      {11, 13, 5, {{"NonVegPizza", I::Chicken_pizza, 1}, {"Salad", I::Salad, 1}, {"GarlicBread", I::Garlic_bread, 1}}, true},  // nonVegPizzaAnimator
      {14, 20, 6, {{"Vanilla", I::Vanilla, 1}, {"Pista", I::Pista, 1}, {"BlackCurrent", I::BlackCurrent, 1}}, false},  // iceCreamAnimator
      {21, 21, 7, {{"Doughnut", I::Doughnut, 1}}, false},  // doughNutAnimator
      {22, 22, 8, {{"Soda", I::Soda, 2}}, false},  // SodaAnimator
      {23, 26, 9, {{"Fish", I::Fish, 2}}, true},  // FishAnimator
      {27, 30, 10, {{"Lobster", I::Lobster, 2}, {"PineApple", I::Pineapple, 2}}, true},  // LobsterAnimator
      {31, 33, 11, {{"Bread", I::Bread_Ham, 2}}, false},  // HamBreadAnimator
      {34, 34, 12, {{"Custard", I::Custard, 2}}, false},  // CustardAnimator
      {35, 35, 13, {{"ClamSoup", I::Clamp_soup, 2}}, false},  // ClamSoupAnimator
      {36, 36, 14, {{"R3_Juice", I::R3_Juice, 3}}, false},  // R3_JuiceAnimator
      {37, 40, 17, {{"R3_RedSauce", I::R3_Red_sauce, 3}}, true},  // R3_SamosaAnimator
      {41, 44, 18, {{"R3_Pav", I::R3_Pav, 3}}, true},  // R3_WadaAnimator
      {45, 47, 16, {{"R3_Pav", I::R3_Pav, 3}, {"R3_Bhaji", I::R3_Bhaji, 3}, {"R3_Onion", I::R3_Onion, 3}}, false},  // R3_PavBhajiAnimator
      {48, 50, 15, {{"R3_GreenChatani", I::R3_Green_Chatani, 3}, {"R3_Sambhar", I::R3_Sambhar, 3}}, false},  // R3_IdliAnimator
      {53, 56, 19, {{"CoffeeJelly", I::C5_CoffeeJelly, 4}}, false},  // C5_CofeeJellyAnimator
      {57, 60, 20, {{"Yakitori", I::C5_Yakitori, 4}}, false},  // C5_YakitoriAnimator
      {61, 64, 21, {{"RamenNoodles", I::C5_RamenNoodles, 4}}, true},  // C5_RamenNoodlesAnimator
      {65, 68, 22, {{"BuriTeriyaki", I::C5_Fish, 4}}, true},  // C5_BuriTeriyakiAnimator
      {69, 72, 23, {{"Sushi", I::C5_Sushi, 4}}, false},  // C5_SushiAnimator
      {73, 73, 24, {{"Spongecake", I::C5_Spongecake, 4}}, false},  // C5_SpongecakeAnimator
      {74, 74, 25, {{"MelonSoda", I::C5_MelonSoda, 4}}, false},  // C5_MelonSodaAnimator
      {75, 75, 26, {{"Beer", I::C6_Beer, 5}}, false},  // C6_BeerAnimator
      {76, 79, 27, {{"Burger", I::C6_Burger, 5}, {"Fries", I::C6_Fries, 5}, {"Coke", I::C6_Coke, 5}}, true},  // C6_BurgerAnimator
      {80, 83, 28, {{"HotDog", I::C6_HotDog, 5}, {"Fries", I::C6_Fries, 5}, {"Coke", I::C6_Coke, 5}}, true},  // C6_HotDogAnimator
      {84, 87, 29, {{"FriedChicken", I::C6_FriedChicken, 5}, {"Fries", I::C6_Fries, 5}, {"Coke", I::C6_Coke, 5}}, true},  // C6_FriedChickenAnimator
      {88, 94, 30, {{"Mango", I::C6_Pestry_M, 5}, {"Chocolate", I::C6_Pestry_C, 5}, {"Strawberry", I::C6_Pestry_S, 5}}, false},  // C6_PestryAnimator
      {95, 101, 31, {{"Mango", I::C6_IceCream_M, 5}, {"Chocolate", I::C6_IceCream_C, 5}, {"Strawberry", I::C6_IceCream_S, 5}}, false},  // C6_IceCreamAnimator
      {102, 106, 36, {}, true},  // C7_TacoAnimator
      {107, 110, 33, {{"Churos", I::C7_Churos, 6}}, true},  // C7_ChurosAnimator
      {111, 114, 34, {{"Nachos", I::C7_Nachos, 6}}, false},  // C7_NachosAnimator
      {115, 118, 35, {{"Quesadilla", I::C7_Quesadilla, 6}}, false},  // C7_QuesadillaAnimator
      {119, 120, 32, {{"Cocktail", I::C7_Coctail, 6}, {"Cherry", I::C7_Cherry, 6}}, false},  // C7_CoctailAnimator
      {121, 121, 37, {{"Sherry", I::C8_Sherry, 7}}, false},  // C8_SherryAnimator
      {122, 124, 38, {}, true},  // C8_DuckCanardAnimator
      {125, 127, 39, {{"Rice", I::C8_Rice, 7}, {"Pasta", I::C8_Pasta, 7}}, true},  // C8_RatatouilleAnimator
      {128, 134, 40, {{"Blueberry", I::C8_Bluberry, 7}, {"Strawberry", I::C8_Strawberry, 7}, {"Chocolate", I::C8_Chocolate, 7}}, false},  // C8_MacroonsAnimator
      {135, 141, 41, {{"CremeBrulee", I::C8_CremeBrulee, 7}, {"Eclair", I::C8_Eclair, 7}, {"Croissant", I::C8_Croissant, 7}}, false},  // C8_SweetDishAnimator
  };
  return rows;
}

#define DW_DISH_FAMILY_NAME(name) #name,
// Filled from the same list as kFamilyMembers, so one index gives matching name and member. A list
// longer than kFamilyCount does not compile, but a shorter one would leave null entries at the
// end; change the count together with the list.
constexpr const char* kNames[kFamilyCount] = {DW_DISH_FAMILIES(DW_DISH_FAMILY_NAME)};
#undef DW_DISH_FAMILY_NAME

}  // namespace

const std::vector<Row>& Rows() { return Table(); }

// A linear scan with both ends included: recipe 46 falls in 45 to 47 and gives family 16, while 51
// lies between the rows ending at 50 and starting at 53 and gives nullptr.
const Row* RowOf(int recipeId) {
  for (const Row& r : Table())
    if (recipeId >= r.first && recipeId <= r.last) return &r;
  return nullptr;
}

// An index out of range gives an empty string rather than null, so the result can be used as text
// without a check.
const char* FamilyName(int family) { return family >= 0 && family < kFamilyCount ? kNames[family] : ""; }

}  // namespace dish_families

// ------------------------------------------------------------------ RecipeHandler

namespace {
using FamilyMember = dw::Ref<dw::Animator> RecipeHandler::*;
#define DW_DISH_FAMILY_POINTER(name) &RecipeHandler::name,
// Pointers to members rather than to objects: one table serves every view, and FamilyAnimator
// applies an entry to its own instance.
constexpr FamilyMember kFamilyMembers[dish_families::kFamilyCount] = {DW_DISH_FAMILIES(DW_DISH_FAMILY_POINTER)};
#undef DW_DISH_FAMILY_POINTER
}  // namespace

dw::Animator* RecipeHandler::FamilyAnimator(int family) const {
  if (family < 0 || family >= dish_families::kFamilyCount) return nullptr;
  return (this->*kFamilyMembers[family]).get();
}

// Catches only exceptions derived from std::exception; others pass through to the caller. What the
// step did before it threw is not undone. The template is defined here, so only code in this
// source file can use it.
template <class F>
void RecipeHandler::Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    dw::Log::Error(e.what());
  }
}

// The flag is cleared before the first write, so Shows answers false if that write throws and for
// as long as the routine is still waiting.
void RecipeHandler::DrawRecord() {
  // Until this dressing has run, the view may show something else.
  dressed_ = false;
  recipeAnimator->SetInteger("RecId", static_cast<int>(recObject.id));
  StartCoroutine(DishAnimator(recObject));
}

// Only a dish can be skipped as already shown; an empty record goes straight to the copy.
void RecipeHandler::RecObject(const HandObject& value) {
  // The chef hands its dishes over on every tap; mostly they are the ones shown.
  if (!value.IsEmpty() && Shows(value)) return;
  // Storing an empty record leaves dressed_ and shown_ as they were. Shows also compares
  // recObject, so the earlier dish is drawn again when it is handed over after an empty one.
  recObject.copy(value);
  // An empty record is only stored: the main animator keeps its last dish.
  if (!recObject.IsEmpty()) Guarded([this] { DrawRecord(); });
}

// Sets a dish by id with quality 100. It does not ask Shows, so giving the same id twice starts a
// second drawing.
void RecipeHandler::SetRecObject(RECEIPE_ID _recId) {
  recObject = HandObject(_recId, 100);
  if (!recObject.IsEmpty()) Guarded([this] { DrawRecord(); });
}

// The record is emptied outside the guarded step, so it is empty even when the write to the main
// animator fails.
void RecipeHandler::Reset() {
  dressed_ = false;
  recObject.reset();
  Guarded([this] { recipeAnimator->SetInteger("RecId", -1); });
}

// The parameter is ignored. Two records set in one frame start two routines, and both write the
// values of the second record.
dw::Routine RecipeHandler::DishAnimator(HandObject) {
  co_await dw::EndOfFrame();
  // The view's own record: of several changes in one frame the last is drawn.
  Dress();
}

// Dress writes this value and Shows compares against it, so both must keep reading the level
// through here.
int RecipeHandler::IngredientLevel(INGREDIENTS_IDS ingredient, int area) {
  return GameData::Instance()->GetIngredientUpgradeLevel(ingredient, area);
}

// Recipe 9, for example, finds the row 8 to 10: the animator of family 4 gets "RecId" 9, the area
// 1 levels of its three ingredients, then "Quality". A recipe without a row, or a view without
// that family's animator, writes nothing here but still counts as dressed.
void RecipeHandler::Dress() {
  dressed_ = false;
  const int recipe = static_cast<int>(recObject.id);
  const dish_families::Row* row = dish_families::RowOf(recipe);
  dw::Animator* family = row ? FamilyAnimator(row->family) : nullptr;
  if (family) {
    family->SetInteger("RecId", recipe);
    for (const auto& p : row->parameters) family->SetInteger(p.name, IngredientLevel(p.ingredient, p.area));
    if (row->quality) family->SetInteger("Quality", recObject.objectQuality);
  }
  // Only a dressing that got this far counts (a throw above leaves it unknown).
  shown_ = recObject;
  dressed_ = true;
}

namespace {
// The animator holds this integer already, so writing it would change nothing.
bool HoldsInteger(const dw::Animator& a, std::string_view name, int value) {
  // An unknown name reads 0, and a write would add it.
  return a.GetInteger(name) == value && (value != 0 || a.HasParameter(name));
}
}  // namespace

// shown_ tells what was drawn last and recObject what the view holds now. Both must equal the
// record, since either can change without the other.
bool RecipeHandler::Shows(const HandObject& record) const {
  if (!dressed_ || !(shown_ == record) || !(recObject == record)) return false;
  // A drawing on a hidden view warns that its routine cannot start; that stays.
  if (!gameObject().activeInHierarchy()) return false;
  // Someone else may have written the animators since (a rewind to their
  // defaults, say), or the upgrade levels may have moved: look at the values.
  const dw::Animator* main = recipeAnimator.get();
  const int recipe = static_cast<int>(record.id);
  // A view without a main animator never counts as showing a dish, so the setter goes on to the
  // drawing.
  if (!main || !HoldsInteger(*main, "RecId", recipe)) return false;
  const dish_families::Row* row = dish_families::RowOf(recipe);
  const dw::Animator* family = row ? FamilyAnimator(row->family) : nullptr;
  // Without a family animator Dress writes nothing, so the main "RecId" checked above is all there
  // is to compare.
  if (!family) return true;
  if (!HoldsInteger(*family, "RecId", recipe)) return false;
  try {
    for (const auto& p : row->parameters)
      if (!HoldsInteger(*family, p.name, IngredientLevel(p.ingredient, p.area))) return false;
  } catch (...) {
    return false;  // the drawing then fails as it would have
  }
  // "Quality" is compared only for the families that Dress writes it to; for the others a
  // difference would not be drawn.
  return !row->quality || HoldsInteger(*family, "Quality", record.objectQuality);
}

// ------------------------------------------------------------------ DailyTaskRecipeHandler

namespace {
// loadSpriteImage loads into this slot and SetLoaded looks in it, so the two must use the same
// number.
constexpr int kDailyTaskSlot = 1;
}

// The view enabled last becomes the shared instance, replacing an earlier one.
void DailyTaskRecipeHandler::OnEnable() { Instance = this; }

bool DailyTaskRecipeHandler::SetLoaded(int index) const {
  return LoadAssetBundle::Instance()->LoadedSet(index, kDailyTaskSlot) != nullptr;
}

// Hides the one-argument setter of the base class for calls made through this type. Areas outside
// 5 to 7 skip the pictures and are only drawn. The index handed on must lie in 0 to 2, or
// loadSpriteImage ends without loading.
void DailyTaskRecipeHandler::SetRecObject(RECEIPE_ID _recId, int AreaIndex) {
  Guarded([&] {
    recObject = HandObject(_recId, 100);
    if (AreaIndex >= 5 && AreaIndex <= 7) {
      int index = AreaIndex - VexelConstant::ServerStartAreaIndex;
      if (SetLoaded(index)) {
        LoadAreaImages(index, kDailyTaskSlot);
      } else {
        // The view shows its own pictures meanwhile; a later call applies the loaded ones.
        StartCoroutine(loadSpriteImage(index));
        // Catches a set that is already there when StartCoroutine returns.
        if (SetLoaded(index)) LoadAreaImages(index, kDailyTaskSlot);
      }
    }
    // Needed although LoadAreaImages draws too: this also covers the other areas and a set that is
    // not loaded yet.
    if (!recObject.IsEmpty()) DrawRecord();
  });
}

void DailyTaskRecipeHandler::LoadAreaImages(int index, int imageId) {
  loadChildSprite(index, imageId, gameObject());
  if (!recObject.IsEmpty()) DrawRecord();
}

// Only loads the set; applying it to the pictures takes LoadAreaImages.
void DailyTaskRecipeHandler::loadImages(int index) { StartCoroutine(loadSpriteImage(index)); }

// Index 1, for example, loads "7thBg". The range check matches the three names and keeps the
// lookup inside the array; with bundles switched off the routine ends before touching the loader.
dw::Routine DailyTaskRecipeHandler::loadSpriteImage(int index) {
  if (!LoadAssetBundle::LoadAssetBundleEnable) co_return;
  static const char* const kSets[] = {"6thBg", "7thBg", "8thBg"};
  if (index < 0 || index > 2) co_return;
  co_await LoadAssetBundle::Instance()->LoadDailyTaskSpritesFromBundle(index, kSets[index], kDailyTaskSlot);
}

// Walks all descendants depth first, whether or not a child has a picture; obj's own picture is
// not touched.
void DailyTaskRecipeHandler::loadChildSprite(int index, int imageId, dw::GameObject& obj) {
  for (dw::Transform* childTransform : obj.transform().children()) {
    dw::GameObject& child = childTransform->gameObject();
    if (dw::Image* image = child.GetComponent<dw::Image>()) {
      if (DownloadSpriteInfo* info = child.GetComponent<DownloadSpriteInfo>()) {
        // The callback holds a Ref and tests it when it runs, so a picture destroyed in the
        // meantime is skipped.
        dw::Ref<dw::Image> target(image);
        LoadAssetBundle::Instance()->LoadSprite(index, imageId, info->ImageName, [target](const dw::Sprite& s) {
          // A picture the set lacks leaves the view's own.
          if (target && s) target->sprite(s);
        });
      } else {
        dw::Log::Once(dw::LogLevel::Warning, "dish-view-download:" + child.path(),
                      "Dish view '" + child.path() + "' has a picture without DownloadSpriteInfo; it keeps its own");
      }
    }
    loadChildSprite(index, imageId, child);
  }
}

// The same walk for animators: the loader answers with a controller name, which replaces the
// controller of the child's animator.
void DailyTaskRecipeHandler::loadChildAnimator(int index, dw::GameObject& obj) {
  for (dw::Transform* childTransform : obj.transform().children()) {
    dw::GameObject& child = childTransform->gameObject();
    if (dw::Animator* animator = child.GetComponent<dw::Animator>()) {
      if (DownloadSpriteInfo* info = child.GetComponent<DownloadSpriteInfo>()) {
        dw::Ref<dw::Animator> target(animator);
        LoadAssetBundle::Instance()->LoadAnimator(index, info->AnimatorName, [target](const std::string& name) {
          if (target) target->SetController(name);
        });
      } else {
        dw::Log::Once(dw::LogLevel::Warning, "dish-view-download-anim:" + child.path(),
                      "Dish view '" + child.path() + "' has an animator without DownloadSpriteInfo; it keeps its own");
      }
    }
    loadChildAnimator(index, child);
  }
}

// The registered field name is the member's spelling, so renaming an entry of DW_DISH_FAMILIES
// also renames the field that configured data refers to.
#define DW_DISH_FAMILY_FIELD(name) .field(#name, &RecipeHandler::name)
DISHWOLD_COMPONENT(RecipeHandler)
    .field("recipeAnimator", &RecipeHandler::recipeAnimator) DW_DISH_FAMILIES(DW_DISH_FAMILY_FIELD)
    .method("Reset", &RecipeHandler::Reset);
DISHWOLD_COMPONENT(DailyTaskRecipeHandler).base<RecipeHandler>();
#undef DW_DISH_FAMILY_FIELD
