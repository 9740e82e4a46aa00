/*
 * Checks how a dish view turns a hand record into animator values. The main animator takes the
 * recipe id within the call, while a routine dresses the animator of the recipe's family at the
 * end of the frame with ingredient levels and quality. What to expect is parsed from a text table,
 * apart from the rows the view works with, and from the levels the fixture gives to the foods.
 * Other tests cover several writes in a frame, empty records, absent animators, when a repeated
 * dish may be left undrawn, and a daily task view that takes pictures from a loaded set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "LevelFixture.hpp"
#include "core/DownloadSpriteInfo.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/ui/Graphic.hpp"

namespace leveltest {
namespace {

using I = INGREDIENTS_IDS;
using R = RECEIPE_ID;

// The drawing table as the design gives it: recipes, family, then the
// parameters after "RecId" as Name=Ingredient@area, and Quality where it is.
const char* const kDesignTable = R"(
0 CoconutAnimator Coconut=Coconut@0
1-3 PotatoChipsAnimator Potato=Potato@0 RedSauce=Red_Sauce@0 GreenChatani=Green_Chatani@0 Quality
4-6 WaffleAnimator Waffle=Waffle@0 Honey=Honey@0 Berries=Berries@0
7 hotChocolateAnimator HotChocolate=Hot_chocolate@1
8-10 vegPizzaAnimator VegPizza=Veg_pizza@1 Salad=Salad@1 GarlicBread=Garlic_bread@1 Quality
11-13 nonVegPizzaAnimator NonVegPizza=Chicken_pizza@1 Salad=Salad@1 GarlicBread=Garlic_bread@1 Quality
14-20 iceCreamAnimator Vanilla=Vanilla@1 Pista=Pista@1 BlackCurrent=BlackCurrent@1
21 doughNutAnimator Doughnut=Doughnut@1
22 SodaAnimator Soda=Soda@2
23-26 FishAnimator Fish=Fish@2 Quality
27-30 LobsterAnimator Lobster=Lobster@2 PineApple=Pineapple@2 Quality
31-33 HamBreadAnimator Bread=Bread_Ham@2
34 CustardAnimator Custard=Custard@2
35 ClamSoupAnimator ClamSoup=Clamp_soup@2
36 R3_JuiceAnimator R3_Juice=R3_Juice@3
37-40 R3_SamosaAnimator R3_RedSauce=R3_Red_sauce@3 Quality
41-44 R3_WadaAnimator R3_Pav=R3_Pav@3 Quality
45-47 R3_PavBhajiAnimator R3_Pav=R3_Pav@3 R3_Bhaji=R3_Bhaji@3 R3_Onion=R3_Onion@3
48-50 R3_IdliAnimator R3_GreenChatani=R3_Green_Chatani@3 R3_Sambhar=R3_Sambhar@3
53-56 C5_CofeeJellyAnimator CoffeeJelly=C5_CoffeeJelly@4
57-60 C5_YakitoriAnimator Yakitori=C5_Yakitori@4
61-64 C5_RamenNoodlesAnimator RamenNoodles=C5_RamenNoodles@4 Quality
65-68 C5_BuriTeriyakiAnimator BuriTeriyaki=C5_Fish@4 Quality
69-72 C5_SushiAnimator Sushi=C5_Sushi@4
73 C5_SpongecakeAnimator Spongecake=C5_Spongecake@4
74 C5_MelonSodaAnimator MelonSoda=C5_MelonSoda@4
75 C6_BeerAnimator Beer=C6_Beer@5
76-79 C6_BurgerAnimator Burger=C6_Burger@5 Fries=C6_Fries@5 Coke=C6_Coke@5 Quality
80-83 C6_HotDogAnimator HotDog=C6_HotDog@5 Fries=C6_Fries@5 Coke=C6_Coke@5 Quality
84-87 C6_FriedChickenAnimator FriedChicken=C6_FriedChicken@5 Fries=C6_Fries@5 Coke=C6_Coke@5 Quality
88-94 C6_PestryAnimator Mango=C6_Pestry_M@5 Chocolate=C6_Pestry_C@5 Strawberry=C6_Pestry_S@5
95-101 C6_IceCreamAnimator Mango=C6_IceCream_M@5 Chocolate=C6_IceCream_C@5 Strawberry=C6_IceCream_S@5
102-106 C7_TacoAnimator Quality
107-110 C7_ChurosAnimator Churos=C7_Churos@6 Quality
111-114 C7_NachosAnimator Nachos=C7_Nachos@6
115-118 C7_QuesadillaAnimator Quesadilla=C7_Quesadilla@6
119-120 C7_CoctailAnimator Cocktail=C7_Coctail@6 Cherry=C7_Cherry@6
121 C8_SherryAnimator Sherry=C8_Sherry@7
122-124 C8_DuckCanardAnimator Quality
125-127 C8_RatatouilleAnimator Rice=C8_Rice@7 Pasta=C8_Pasta@7 Quality
128-134 C8_MacroonsAnimator Blueberry=C8_Bluberry@7 Strawberry=C8_Strawberry@7 Chocolate=C8_Chocolate@7
135-141 C8_SweetDishAnimator CremeBrulee=C8_CremeBrulee@7 Eclair=C8_Eclair@7 Croissant=C8_Croissant@7
)";

// One table line: the recipes from first to last, both included, that share a family animator and
// its parameters.
struct Expected {
  int first = 0, last = 0;
  std::string family;
  struct Param {
    std::string name;
    I ingredient;
    int area;
  };
  std::vector<Param> params;
  bool quality = false;
};

// Splits each line at blanks: the recipe range, the family, then parameters in any number. The
// line for 8-10 gives first 8, last 10, three parameters in area 1, and quality set by the closing
// word.
std::vector<Expected> DesignTable() {
  std::vector<Expected> out;
  std::istringstream lines(kDesignTable);
  std::string line;
  while (std::getline(lines, line)) {
    // The raw string opens with a line break, so the first line read is empty.
    if (line.empty()) continue;
    std::istringstream words(line);
    Expected e;
    std::string range, word;
    words >> range >> e.family;
    size_t dash = range.find('-');
    e.first = std::stoi(range.substr(0, dash));
    // Without a dash the end equals the start. The substr above then takes the whole word, since a
    // length of npos means all of it, and "7" gives 7 for both.
    e.last = dash == std::string::npos ? e.first : std::stoi(range.substr(dash + 1));
    while (words >> word) {
      if (word == "Quality") {
        e.quality = true;
        continue;
      }
      // In Salad=Salad@1 the equals sign is at 5 and the at sign at 11, so the ingredient is the
      // 11 - 5 - 1 = 5 characters between them and the area is what follows.
      size_t eq = word.find('='), at = word.find('@');
      e.params.push_back({word.substr(0, eq), design_ids::IngredientByName(word.substr(eq + 1, at - eq - 1)),
                          std::stoi(word.substr(at + 1))});
    }
    out.push_back(e);
  }
  return out;
}

class DishView : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // Every upgradable food at a level of its own, in its own area, within the
    // table (play never uses a level past the table's highest).
    for (int i = 0; i < design_ids::kIngredientCount; ++i) {
      I id = static_cast<I>(i);
      // The wanted levels run from 1 to 5 and start over, so neighbouring foods differ unless
      // their maximum cuts them down, and a level written to the wrong parameter shows. Ingredient
      // 7 asks for 1 + 7 % 5 = 3.
      const int level = std::min(1 + i % 5, UpgradeDeseigner::Instance()->GetIngredientMaxUpgradeLevel(id));
      // Only a level the game accepts is noted, so a food that cannot be upgraded stays out of the
      // map.
      if (game->SetFoodLevel(id, design_ids::AreaOfIngredient(id), level)) levels_[id] = level;
    }
    // With hardly any food accepted, the tests would compare 0 with 0 and prove little.
    EXPECT_GE(levels_.size(), 60u);
  }
  // A food without an entry gives 0, which is also what its animator parameter is expected to
  // hold.
  int LevelOf(I ingredient) const {
    auto it = levels_.find(ingredient);
    return it == levels_.end() ? 0 : it->second;
  }
  // The levels as SetUp chose them. A test that changes a level in the game leaves this map alone
  // and can restore from it.
  std::map<I, int> levels_;
  RecipeHandler* MakeView() {
    // Instantiated whole, so its animators come with it, unlike a RecipeHandler added to an empty
    // object. The result can be null, which the caller has to check.
    dw::GameObject* o = engine().Instantiate("DishView");
    EXPECT_NE(o, nullptr);
    return o ? o->GetComponent<RecipeHandler>() : nullptr;
  }
  // Finds a family by its name, since the design table knows no family indices; an unknown name
  // gives null.
  dw::Animator* Family(RecipeHandler& view, const std::string& name) {
    for (int f = 0; f < dish_families::kFamilyCount; ++f)
      if (name == dish_families::FamilyName(f)) return view.FamilyAnimator(f);
    return nullptr;
  }
  // Every family's "RecId", to see which ones a drawing touched.
  std::vector<int> FamilyIds(RecipeHandler& view) {
    std::vector<int> ids;
    // An absent animator is noted as -99 instead of being left out, so that a position in the list
    // stays equal to the family's index.
    for (int f = 0; f < dish_families::kFamilyCount; ++f)
      ids.push_back(view.FamilyAnimator(f) ? view.FamilyAnimator(f)->GetInteger("RecId") : -99);
    return ids;
  }
};

// Draws the first and the last recipe of each table line on one view that is kept throughout.
// FamilyIds is taken before and after each drawing, so a value written to a wrong family is found
// too.
TEST_F(DishView, EachFamilyGetsTheRecipeItsIngredientLevelsAndItsQuality) {
  const std::vector<Expected> table = DesignTable();
  // Catches a table line lost in parsing, which the loop below would pass over in silence.
  ASSERT_EQ(table.size(), 42u);
  RecipeHandler* view = MakeView();
  ASSERT_NE(view, nullptr);
  Step();
  for (const Expected& e : table) {
    for (int recipe : {e.first, e.last}) {
      SCOPED_TRACE(e.family + " " + std::to_string(recipe));
      std::vector<int> before = FamilyIds(*view);
      // The first recipe is drawn with quality 37 and the last with 0, a burned dish. A line with
      // a single recipe draws the same record twice, and the second pass must leave the values as
      // they are.
      const int quality = recipe == e.first ? 37 : 0;
      view->RecObject(HandObject(static_cast<R>(recipe), quality));
      EXPECT_EQ(view->recipeAnimator->GetInteger("RecId"), recipe);
      dw::Animator* family = Family(*view, e.family);
      ASSERT_NE(family, nullptr);
      // The name was found just above, so this search is sure to end.
      int index = 0;
      while (dish_families::FamilyName(index) != e.family) ++index;
      EXPECT_EQ(family->GetInteger("RecId"), before[index]);  // dressed only at the end of the frame
      Step();
      EXPECT_EQ(family->GetInteger("RecId"), recipe);
      for (const auto& p : e.params) {
        const int own = design_ids::AreaOfIngredient(p.ingredient);
        // A level counts only in the food's own area. A parameter that names another area is
        // expected to be 0, not the level.
        EXPECT_EQ(family->GetInteger(p.name), own == p.area ? LevelOf(p.ingredient) : 0) << p.name;
      }
      EXPECT_EQ(family->HasParameter("Quality"), e.quality);
      if (e.quality) {
        EXPECT_EQ(family->GetInteger("Quality"), quality);
      }
      // No other family was dressed.
      std::vector<int> after = FamilyIds(*view);
      for (int f = 0; f < dish_families::kFamilyCount; ++f)
        if (dish_families::FamilyName(f) != e.family) {
          EXPECT_EQ(after[f], before[f]) << dish_families::FamilyName(f);
        }
    }
  }
}

// These two recipes reach the main animator like the others, but no family may change, not even by
// a reset to 0.
TEST_F(DishView, TheUnfriedSamosaAndWadaHaveNoFamily) {
  RecipeHandler* view = MakeView();
  Step();
  for (R id : {R::R3_UNFRIED_SAMOSA, R::R3_UNFRIED_WADA}) {
    std::vector<int> before = FamilyIds(*view);
    view->RecObject(HandObject(id, 100));
    Step();
    EXPECT_EQ(view->recipeAnimator->GetInteger("RecId"), static_cast<int>(id));
    EXPECT_EQ(FamilyIds(*view), before);
  }
}

TEST_F(DishView, TheLastWriteOfAFrameIsDrawn) {
  RecipeHandler* view = MakeView();
  Step();
  view->RecObject(HandObject(R::Veg_pizza, 100));
  view->SetRecObject(R::Fish);
  // The main animator follows at once; the families at the end of the frame.
  EXPECT_EQ(view->recipeAnimator->GetInteger("RecId"), static_cast<int>(R::Fish));
  EXPECT_EQ(view->FishAnimator->GetInteger("RecId"), 0);
  Step();
  EXPECT_EQ(view->FishAnimator->GetInteger("RecId"), static_cast<int>(R::Fish));
  // SetRecObject was called without a quality, and the dish is drawn with 100.
  EXPECT_EQ(view->FishAnimator->GetInteger("Quality"), 100);
  EXPECT_EQ(view->vegPizzaAnimator->GetInteger("RecId"), 0);  // the first dish is never drawn
}

// Handing over an empty record changes what the view stores but not what it shows; the main
// animator goes to -1 only through Reset.
TEST_F(DishView, AnEmptyRecordIsOnlyStoredAndResetClearsTheMainAnimator) {
  RecipeHandler* view = MakeView();
  Step();
  view->RecObject(HandObject(R::Veg_pizza, 90));
  Step();
  view->RecObject(HandObject());
  Step();
  EXPECT_TRUE(view->RecObject().IsEmpty());
  EXPECT_EQ(view->recipeAnimator->GetInteger("RecId"), static_cast<int>(R::Veg_pizza));
  view->Reset();
  EXPECT_EQ(view->RecObject(), HandObject());
  EXPECT_EQ(view->recipeAnimator->GetInteger("RecId"), -1);
  // Reset does not touch the families, so the pizza's family still holds the values of its last
  // drawing.
  EXPECT_EQ(view->vegPizzaAnimator->GetInteger("RecId"), static_cast<int>(R::Veg_pizza));
  EXPECT_EQ(view->vegPizzaAnimator->GetInteger("Quality"), 90);
}

TEST_F(DishView, AViewWithoutAFamilyOrAMainAnimatorDrawsWhatItCan) {
  RecipeHandler* view = MakeView();
  // Takes one family away. FamilyIds gives -99 for it both before and after, so equal lists mean
  // that no other family was dressed in its place.
  view->C8_DuckCanardAnimator.reset();
  Step();
  std::vector<int> before = FamilyIds(*view);
  view->RecObject(HandObject(R::C8_DuckCanard_With_Salad, 100));
  Step();
  EXPECT_EQ(view->recipeAnimator->GetInteger("RecId"), static_cast<int>(R::C8_DuckCanard_With_Salad));
  EXPECT_EQ(FamilyIds(*view), before);

  // This view has no animators assigned. The record must still be stored and the gap reported in
  // the log, and the frame that follows must raise no exception.
  auto* bare = engine().CreateGameObject("Bare")->AddComponent<RecipeHandler>();
  bare->RecObject(HandObject(R::Fish, 50));
  EXPECT_EQ(bare->RecObject(), HandObject(R::Fish, 50));
  EXPECT_TRUE(log().Contains("destroyed or missing"));
  Step();
  EXPECT_FALSE(log().Contains("Caught Exception"));
}

// What a drawing of the record leaves on the view: the main animator, the
// record's family animator and which families are shown.
std::string Drawn(RecipeHandler& view, const HandObject& record) {
  std::ostringstream out;
  out << view.recipeAnimator->currentStateName() << " " << view.recipeAnimator->GetInteger("RecId");
  // The row is null for a recipe without a family, and the family's animator may be absent; in
  // both cases that part is left out of the text.
  const dish_families::Row* row = dish_families::RowOf(static_cast<int>(record.id));
  if (dw::Animator* family = row ? view.FamilyAnimator(row->family) : nullptr) {
    out << " | " << family->currentStateName() << " " << family->GetInteger("RecId");
    for (const auto& p : row->parameters) out << " " << p.name << "=" << family->GetInteger(p.name);
    if (family->HasParameter("Quality")) out << " Quality=" << family->GetInteger("Quality");
  }
  out << " |";
  for (int f = 0; f < dish_families::kFamilyCount; ++f)
    if (dw::Animator* a = view.FamilyAnimator(f)) out << (a->gameObject().activeSelf() ? "1" : "0");
  return out.str();
}

// Handing over the dish a view already shows starts no new dressing, but only while Shows can
// vouch for the whole picture. Each case does something between two hand-overs of one dish and
// states whether the second may be skipped. Skipped or not, the view must end up equal to a
// reference drawn from scratch.
TEST_F(DishView, TheSameDishIsOnlyLeftAsItIsWhileTheViewIsKnownToShowIt) {
  const HandObject dish(R::Veg_pizza_with_salad, 80);
  const HandObject other(R::Fish, 100);
  // A view that draws the dish once from scratch: what every case must end with.
  dw::Ref<RecipeHandler> reference(MakeView());
  Step();
  reference->RecObject(dish);
  StepFrames(3);
  const std::string expected = Drawn(*reference, dish);
  // Makes sure that the text reaches as far as the family's quality; otherwise the comparisons
  // below could pass on two texts without a family part.
  ASSERT_NE(expected.find("Quality=80"), std::string::npos) << expected;

  struct Case {
    const char* name;
    // Runs after the dish was drawn to its end; the dish is then handed over again.
    std::function<void(RecipeHandler&)> between;
    // True when the second hand-over is expected to start no routine.
    bool leftAsItIs;
    // A dressing cannot start on a hidden view, so the hand-over logs a warning and has to be
    // repeated once the view is shown.
    bool hiddenAtTheCall = false;
  };
  const std::vector<Case> cases = {
      {"nothing in between", [](RecipeHandler&) {}, true},
      {"a frame in between", [this](RecipeHandler&) { StepFrames(2); }, true},
      {"another dish, then this one again before the end of the frame",
       [&](RecipeHandler& v) { v.RecObject(other); v.RecObject(dish); }, false},
      {"the same dish with another quality", [&](RecipeHandler& v) { v.RecObject({dish.id, 0}); Step(); }, false},
      {"another dish drawn", [&](RecipeHandler& v) { v.RecObject(other); Step(); }, false},
      {"reset", [](RecipeHandler& v) { v.Reset(); }, false},
      {"reset and drawn again, hidden and shown before the end of the frame",
       [&](RecipeHandler& v) {
         // Hidden while the new dressing still waits for the end of the frame, so being shown
         // again must not count as having been drawn.
         v.Reset();
         v.RecObject(dish);
         v.gameObject().SetActive(false);
         v.gameObject().SetActive(true);
       },
       false},
      // A hidden view keeps its animators' values: shown again, it still shows the dish.
      {"hidden and shown again", [](RecipeHandler& v) { v.gameObject().SetActive(false); v.gameObject().SetActive(true); },
       true},
      {"hidden for a frame and shown again",
       [this](RecipeHandler& v) {
         v.gameObject().SetActive(false);
         Step();
         v.gameObject().SetActive(true);
       },
       true},
      {"switched off and on again", [](RecipeHandler& v) { v.enabled(false); v.enabled(true); }, true},
      {"hidden, its family rewound, and shown again",
       [](RecipeHandler& v) {
         v.gameObject().SetActive(false);
         // The value changes while the view is hidden, so what it showed before it was hidden no
         // longer holds.
         v.vegPizzaAnimator->SetInteger("RecId", -1);
         v.gameObject().SetActive(true);
       },
       false},
      {"hidden at the call", [](RecipeHandler& v) { v.gameObject().SetActive(false); }, false, true},
      {"its dressing routine stopped",
       [&](RecipeHandler& v) {
         // Record and main animator already name the dish again, but the dressing is cut off
         // before it has run, so the view may not claim to show it.
         v.Reset();
         v.RecObject(dish);
         v.StopAllCoroutines();
       },
       false},
      {"the record set directly", [](RecipeHandler& v) { v.recObject = HandObject(); }, false},
      {"the main animator written by someone else",
       [](RecipeHandler& v) { v.recipeAnimator->SetInteger("RecId", static_cast<int>(R::Fish)); }, false},
      {"the family rewound by someone else", [](RecipeHandler& v) { v.vegPizzaAnimator->SetInteger("RecId", -1); },
       false},
      {"an ingredient of the dish upgraded since",
       [this](RecipeHandler&) {
         // Picks a level other than the drawn one: 2 if it was 1, otherwise 1. The record stays
         // the same, so the difference has to be found in the family's values.
         game->SetFoodLevel(I::Salad, design_ids::AreaOfIngredient(I::Salad), LevelOf(I::Salad) == 1 ? 2 : 1);
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dw::Ref<RecipeHandler> view(MakeView());
    Step();
    view->RecObject(dish);
    Step();
    EXPECT_TRUE(view->Shows(dish));
    c.between(*view);
    EXPECT_EQ(view->Shows(dish), c.leftAsItIs);
    // Taken right before the hand-over, so one routine more means a new dressing and an equal
    // count means the dish was left alone.
    const size_t routines = engine().scheduler().RunningCount();
    // Cleared so that a warning found below can only come from the hand-over.
    log().Clear();
    view->RecObject(dish);
    EXPECT_EQ(view->RecObject(), dish);
    // Left as it is, no dressing is started; a drawing on a hidden view still warns.
    EXPECT_EQ(engine().scheduler().RunningCount(), routines + (c.leftAsItIs || c.hiddenAtTheCall ? 0 : 1));
    EXPECT_EQ(log().Contains("couldn't be started"), c.hiddenAtTheCall);
    if (c.hiddenAtTheCall) {
      view->gameObject().SetActive(true);
      view->RecObject(dish);  // its dressing is still owed
    }
    StepFrames(3);
    // The reference again, with the upgrade levels as they are now.
    reference->Reset();
    reference->RecObject(dish);
    StepFrames(3);
    EXPECT_EQ(Drawn(*view, dish), Drawn(*reference, dish));
    EXPECT_TRUE(view->Shows(dish));
    engine().Destroy(&view->gameObject());
    Step();
    // Restores the level for the next case, since one of the cases changes it.
    game->SetFoodLevel(I::Salad, design_ids::AreaOfIngredient(I::Salad), LevelOf(I::Salad));
  }
}

// Archives of the downloaded areas, with the loads asked for.
class Bundles : public LoadAssetBundle {
 public:
  // One text per request, made of index, set name and image id, in the order of the calls.
  std::vector<std::string> loads;
  // Notes the request and ends without loading, so pictures turn up only when a test puts them
  // into SpriteRequestList.
  dw::Routine LoadDailyTaskSpritesFromBundle(int index, std::string name, int imageId) override {
    loads.push_back(std::to_string(index) + " " + name + " " + std::to_string(imageId));
    co_return;
  }
};

// Follows one view through three situations: a set not yet loaded, the same set finished, and
// areas for which nothing may be asked. The dish itself is drawn in the first two alike, so a
// pending load does not hold up the animators.
TEST_F(DishView, ADailyTaskViewTakesTheArchivePicturesOnceTheyAreLoaded) {
  Bundles* bundles = Place<Bundles>("LoadAssetBundle");
  // The switch is static, so the test sets it rather than relying on what an earlier one left
  // behind.
  LoadAssetBundle::LoadAssetBundleEnable = true;
  dw::GameObject* o = engine().CreateGameObject("TaskDish");
  o->AddComponent<dw::Animator>();
  auto* view = o->AddComponent<DailyTaskRecipeHandler>();
  view->recipeAnimator = o->GetComponent<dw::Animator>();
  view->C7_ChurosAnimator = engine().CreateGameObject("Churos", &o->transform())->AddComponent<dw::Animator>();
  dw::GameObject* plate = engine().CreateGameObject("Plate", &view->C7_ChurosAnimator->transform());
  auto* plateImage = plate->AddComponent<dw::Image>();
  plateImage->SetSprite("own plate");
  // ImageName is the key by which a picture of the loaded set finds its image; the image next to
  // it goes without one and must keep its own sprite.
  plate->AddComponent<DownloadSpriteInfo>()->ImageName = "churos_plate";
  auto* untagged = engine().CreateGameObject("Untagged", &o->transform())->AddComponent<dw::Image>();
  untagged->SetSprite("own untagged");
  EXPECT_EQ(DailyTaskRecipeHandler::Instance.get(), view);

  // Area 6 before its pictures are loaded: the load starts, the view's own pictures show.
  view->SetRecObject(R::C7_Churros, 6);
  EXPECT_EQ(bundles->loads, (std::vector<std::string>{"1 7thBg 1"}));
  EXPECT_EQ(plateImage->sprite().name, "own plate");
  EXPECT_EQ(view->recipeAnimator->GetInteger("RecId"), static_cast<int>(R::C7_Churros));
  Step();
  EXPECT_EQ(view->C7_ChurosAnimator->GetInteger("RecId"), static_cast<int>(R::C7_Churros));

  // Loaded: the next call applies them (a picture the set lacks keeps the own one).
  auto set = std::make_shared<PictureSetRequest>();
  set->setName = "7thBg";
  set->isDone = true;
  set->sprites = {dw::Sprite("churos_plate")};
  // Stored under 1 and 1, the index and image id of the request noted above, which is where the
  // next call finds it.
  bundles->SpriteRequestList[1].assetBundleRequest[1] = set;
  view->SetRecObject(R::C7_Churros_with_caramel, 6);
  // Still the one load from before: a finished set is used and not requested again.
  EXPECT_EQ(bundles->loads.size(), 1u);
  EXPECT_EQ(plateImage->sprite().name, "churos_plate");
  EXPECT_EQ(untagged->sprite().name, "own untagged");
  EXPECT_TRUE(log().Contains("has a picture without DownloadSpriteInfo"));
  Step();
  EXPECT_EQ(view->C7_ChurosAnimator->GetInteger("RecId"), static_cast<int>(R::C7_Churros_with_caramel));

  // Built-in areas never ask the archives; archives switched off load nothing.
  view->SetRecObject(R::Fish, 2);
  LoadAssetBundle::LoadAssetBundleEnable = false;
  // Emptied so that a set already stored at index 2 cannot be the reason why no load follows.
  bundles->SpriteRequestList[2].assetBundleRequest[1].reset();
  view->SetRecObject(R::C8_Sherry, 7);
  EXPECT_EQ(bundles->loads.size(), 1u);
}

}  // namespace
}  // namespace leveltest
