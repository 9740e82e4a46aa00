/*
 * Covers the recipe book from the level's orders to the picture of each machine. Load fills the
 * list with the level's dishes and makes the first one the area's choice; Open then shows the page
 * of that choice and freezes the level's time. Tapping an item changes the choice, swaps the page
 * and lets time run briefly for its animations. Later tests set machine and food levels on single
 * pictures and go through the shipped pages, comparing them with the customer orders and with the
 * kitchen's own steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ResultFixture.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "support/Tap.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/render/RenderModule.hpp"
#include <filesystem>
#include "data/DesignIds.hpp"
#include "tools/content_gen/KitchenModel.hpp"

namespace resulttest {
namespace {

using R = RECEIPE_ID;

// Both are relative to the canvas: Active, TapOn and TextOf take them as they are, while Find and
// Get need "Canvas/" in front.
constexpr const char* kItems = "RecipeBook/Content/List/Viewport/Items/";
constexpr const char* kPages = "RecipeBook/Content/Page/Pages/";

class Book : public ResultFixture {
 protected:
  void SetUp() override {
    ResultFixture::SetUp();
    engine().Instantiate("RecipeBook", &canvas->transform());
    book = RecBookManager::Instance();
  }
  // The level loader's three calls.
  void Load(const std::vector<R>& ordered) {
    book->Reset();
    for (R id : ordered) book->AddReceipeToList(id);
    book->setList();
  }
  // Opened as the panel manager opens it: state, panel shown, content grown, level frozen.
  void Open() {
    Constant::CurrentState(Constant::RECBOOK_SCREEN);
    Find("Canvas/RecipeBook/Content")->transform().localScale({1, 1, 1});
    Find("Canvas/RecipeBook")->SetActive(true);
    Step(kDt);
    dw::Time::timeScale(0);
    Step(kDt);
  }
  // Completes a close: CloseRecipeBook restores state and time, and hiding the panel is left to
  // the panel manager, whose part this plays.
  void Hide() {
    Find("Canvas/RecipeBook")->SetActive(false);
    Constant::CurrentState(Constant::GAMEPLAY);
  }
  static std::string Name(R id) { return std::string(design_ids::Name(id)); }
  // Asks for the item's own switch, because after Load the book is hidden and nothing in it is
  // active in the hierarchy.
  bool ItemShown(R id) { return Find("Canvas/" + std::string(kItems) + "Item_" + Name(id))->activeSelf(); }
  bool PageShown(R id) { return Active(std::string(kPages) + "Page_" + Name(id)); }
  RecipeListItemInfo* Item(R id) { return Get<RecipeListItemInfo>("Canvas/" + std::string(kItems) + "Item_" + Name(id)); }
  dw::Color Colour(R id) { return Item(id)->BgImage->color(); }
  // Pages in the order of recList that are really visible, so a closed book gives an empty list
  // and two pages open at once show as two entries.
  std::vector<R> ShownPages() {
    std::vector<R> out;
    for (const RECIPE_SPRITE_DATA& p : book->recList)
      if (p.recObject && p.recObject->activeInHierarchy()) out.push_back(p.recId);
    return out;
  }

  RecBookManager* book = nullptr;
};

TEST_F(Book, TheListHoldsEachOrderedDishOnceInTheOrderItFirstAppears) {
  // Five orders with two repeats leave three dishes, each at the place of its first order.
  Load({R::POTATO_CHIPS, R::COCONUT_WATER, R::POTATO_CHIPS, R::WAFFLE, R::COCONUT_WATER});
  EXPECT_EQ(book->LevelRecipeIds, (std::vector<R>{R::POTATO_CHIPS, R::COCONUT_WATER, R::WAFFLE}));
  EXPECT_TRUE(book->IsPresentItemInList(R::WAFFLE));
  EXPECT_FALSE(book->IsPresentItemInList(R::WAFFLE_WITH_HONEY));
  for (R id : {R::POTATO_CHIPS, R::COCONUT_WATER, R::WAFFLE}) EXPECT_TRUE(ItemShown(id)) << Name(id);
  for (R id : {R::WAFFLE_WITH_HONEY, R::Hot_chocolate, R::C8_Sherry}) EXPECT_FALSE(ItemShown(id)) << Name(id);
  // Shown in that order, at the top of the list.
  std::vector<R> shown;
  // Items of dishes outside the level stay in the panel but are switched off, so they are skipped
  // here and only the visible order is compared.
  for (dw::Transform* child : book->leftSideRecPanel->transform().children())
    if (child->gameObject().activeSelf()) shown.push_back(child->gameObject().GetComponent<RecipeListItemInfo>()->RecId);
  EXPECT_EQ(shown, book->LevelRecipeIds);
  EXPECT_EQ(Find("Canvas/" + std::string(kItems) + "Item_POTATO_CHIPS")->transform().GetSiblingIndex(), 0);
  // The first dish becomes the area's choice, and the book is put away.
  EXPECT_EQ(Constant::CurrentSelectedRecipe[0], R::POTATO_CHIPS);
  EXPECT_FALSE(Active("RecipeBook"));
  // A new level starts a new list.
  Load({R::WAFFLE_WITH_HONEY});
  EXPECT_EQ(book->LevelRecipeIds, (std::vector<R>{R::WAFFLE_WITH_HONEY}));
  EXPECT_FALSE(ItemShown(R::POTATO_CHIPS));
  EXPECT_EQ(Constant::CurrentSelectedRecipe[0], R::WAFFLE_WITH_HONEY);
}

// The same list, now built by the loader itself. The first row comes twice and shares a dish with
// the second, so repeats within the level must be dropped across rows.
TEST_F(Book, TheCustomerLoaderFillsTheListFromTheCustomerRows) {
  CUSTOMER_DATA first, second;
  first.recipeList = {R::WAFFLE, R::COCONUT_WATER};
  second.recipeList = {R::COCONUT_WATER, R::POTATO_CHIPS_RED_SAUCE};
  Row().currentCustomers = {first, second, first};
  customers->loadCustomers();
  EXPECT_EQ(book->LevelRecipeIds, (std::vector<R>{R::WAFFLE, R::COCONUT_WATER, R::POTATO_CHIPS_RED_SAUCE}));
  EXPECT_EQ(Constant::CurrentSelectedRecipe[0], R::WAFFLE);
}

TEST_F(Book, TheFirstOpeningShowsTheFirstDishAndAPickedDishStaysForTheArea) {
  Load({R::POTATO_CHIPS, R::COCONUT_WATER, R::WAFFLE});
  Open();
  EXPECT_EQ(ShownPages(), (std::vector<R>{R::POTATO_CHIPS}));
  EXPECT_EQ(TextOf("RecipeBook/Content/Title"), "RECIPES");
  EXPECT_EQ(TextOf("RecipeBook/Content/Page/Name"), ReceipeDeseigner::Instance()->GetReceipeTittle(R::POTATO_CHIPS));
  EXPECT_EQ(TextOf(std::string(kItems) + "Item_WAFFLE/Name"), ReceipeDeseigner::Instance()->GetReceipeTittle(R::WAFFLE));
  // The item's flag and its background colour must change together; entry 1 of BgSprites is the
  // chosen look and entry 0 the plain one.
  EXPECT_TRUE(Item(R::POTATO_CHIPS)->isSelected);
  EXPECT_EQ(Colour(R::POTATO_CHIPS), Item(R::POTATO_CHIPS)->BgSprites[1]);
  // The items draw their dishes.
  EXPECT_EQ(Item(R::WAFFLE)->RecHandler->recObject.id, R::WAFFLE);

  sound->played.clear();
  ASSERT_TRUE(TapOn(std::string(kItems) + "Item_WAFFLE"));
  EXPECT_EQ(Constant::CurrentSelectedRecipe[0], R::WAFFLE);
  EXPECT_EQ(ShownPages(), (std::vector<R>{R::WAFFLE}));
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  // The page's own animations run for 0.1 s, then the level is frozen again.
  EXPECT_FLOAT_EQ(dw::Time::timeScale(), 1);
  // 0.15 s is past the 0.1 s, so the freeze must be back.
  Run(0.15);
  EXPECT_FLOAT_EQ(dw::Time::timeScale(), 0);
  // The old choice lets go of itself.
  EXPECT_FALSE(Item(R::POTATO_CHIPS)->isSelected);
  EXPECT_EQ(Colour(R::POTATO_CHIPS), Item(R::POTATO_CHIPS)->BgSprites[0]);
  EXPECT_TRUE(Item(R::WAFFLE)->isSelected);

  // Closed and opened again: the picked dish.
  book->CloseRecipeBook();
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_FLOAT_EQ(dw::Time::timeScale(), 1);
  Hide();
  Open();
  // The reopened book reads the area's stored choice; falling back to the first dish would show
  // POTATO_CHIPS.
  EXPECT_EQ(ShownPages(), (std::vector<R>{R::WAFFLE}));
  EXPECT_TRUE(Item(R::WAFFLE)->isSelected);
}

TEST_F(Book, EachAreaKeepsItsOwnChoice) {
  // Area 1's choice is noted before anything is picked, so the check does not depend on its
  // starting value.
  const R areaOne = Constant::CurrentSelectedRecipe[1];
  Load({R::POTATO_CHIPS, R::WAFFLE});
  Open();
  ASSERT_TRUE(TapOn(std::string(kItems) + "Item_WAFFLE"));
  EXPECT_EQ(Constant::CurrentSelectedRecipe[0], R::WAFFLE);
  EXPECT_EQ(Constant::CurrentSelectedRecipe[1], areaOne);

  book->CloseRecipeBook();
  Hide();
  // The area is changed before Load, since setList writes the first dish into the current area's
  // choice.
  LevelDesigner::Instance()->AreaIndex(1);
  Load({R::Veg_pizza, R::Doughnut});
  Open();
  ASSERT_TRUE(TapOn(std::string(kItems) + "Item_Doughnut"));
  EXPECT_EQ(Constant::CurrentSelectedRecipe[1], R::Doughnut);
  EXPECT_EQ(Constant::CurrentSelectedRecipe[0], R::WAFFLE);
}

TEST_F(Book, CloseActsOnlyWhileTheBookIsOpen) {
  Load({R::POTATO_CHIPS});
  // With another panel in front, a stray close must change neither state nor time and must not
  // play the button's sound.
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  dw::Time::timeScale(0);
  sound->played.clear();
  book->CloseRecipeBook();
  EXPECT_EQ(Constant::CurrentState(), Constant::PAUSE_SCREEN);
  EXPECT_FLOAT_EQ(dw::Time::timeScale(), 0);
  EXPECT_TRUE(sound->played.empty());
  // Time scale is shared by the whole engine, so it is set back to normal at the end.
  dw::Time::timeScale(1);
}

// A pick leaves a freeze due after 0.1 s. If closing did not cancel it, the level would stand
// still 0.1 s later with no book to close; 0.3 s is enough to see that.
TEST_F(Book, ClosingRightAfterAPickLeavesTheLevelRunning) {
  Load({R::POTATO_CHIPS, R::WAFFLE});
  Open();
  ASSERT_TRUE(TapOn(std::string(kItems) + "Item_WAFFLE"));
  book->CloseRecipeBook();
  Run(0.3);
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_FLOAT_EQ(dw::Time::timeScale(), 1);
}

// --- pictures at the player's upgrade levels

TEST_F(Book, MachinesShowTheVariantOfTheirUpgradeLevel) {
  // One flag for each variant under the picture, in child order, so a comparison also catches two
  // variants shown at once or none.
  auto variants = [&](const std::string& machine) {
    std::vector<bool> shown;
    dw::GameObject* picture = Find("Canvas/" + std::string(kPages) + machine + "/Picture");
    for (dw::Transform* v : picture->transform().children()) shown.push_back(v->gameObject().activeSelf());
    return shown;
  };
  auto* soda = Get<BookMachine>("Canvas/" + std::string(kPages) + "Page_Soda/Machines/Machine_Soda_Freezer");
  ASSERT_NE(soda, nullptr);
  LevelDesigner::Instance()->AreaIndex(2);
  // This picture depends on the food's level as well as the machine's. At machine level 2, food
  // level 1 shows variant 2 and food level 2 shows variant 3. At machine level 0 it is variant 1,
  // although the food is still at 2.
  ASSERT_TRUE(game->SetFoodLevel(INGREDIENTS_IDS::Soda, 2, 1));
  soda->setMachineImage(MACHINE_IDS::Soda_Freezer, 2);
  EXPECT_EQ(variants("Page_Soda/Machines/Machine_Soda_Freezer"), (std::vector<bool>{false, false, true, false}));
  ASSERT_TRUE(game->SetFoodLevel(INGREDIENTS_IDS::Soda, 2, 2));
  soda->setMachineImage(MACHINE_IDS::Soda_Freezer, 2);
  EXPECT_EQ(variants("Page_Soda/Machines/Machine_Soda_Freezer"), (std::vector<bool>{false, false, false, true}));
  soda->setMachineImage(MACHINE_IDS::Soda_Freezer, 0);
  EXPECT_EQ(variants("Page_Soda/Machines/Machine_Soda_Freezer"), (std::vector<bool>{false, true, false, false}));

  // The oven: the covers of its open slots are taken away (two open at level 0).
  auto* oven = Get<BookMachine>("Canvas/" + std::string(kPages) + "Page_Veg_pizza/Machines/Machine_Oven");
  ASSERT_NE(oven, nullptr);
  // Here the level changes the covers under Slots: at level 0 the first two of four are off and
  // the last two still lie on their slots.
  oven->setMachineImage(MACHINE_IDS::Oven, 0);
  std::vector<bool> covers;
  for (dw::Transform* c : Find("Canvas/" + std::string(kPages) + "Page_Veg_pizza/Machines/Machine_Oven/Picture/Slots")
                              ->transform()
                              .children())
    covers.push_back(c->gameObject().activeSelf());
  EXPECT_EQ(covers, (std::vector<bool>{false, false, true, true}));

  // Kinds of the two-level rule and of the first upgrade.
  auto* idli = Get<BookMachine>("Canvas/" + std::string(kPages) + "Page_R3_IDLI_SAMBHAR/Machines/Machine_R3_IDLIMAKER");
  ASSERT_NE(idli, nullptr);
  // Level 1 still shows the first picture and level 2 the second.
  idli->setMachineImage(MACHINE_IDS::R3_IDLIMAKER, 1);
  EXPECT_EQ(variants("Page_R3_IDLI_SAMBHAR/Machines/Machine_R3_IDLIMAKER"), (std::vector<bool>{true, false}));
  idli->setMachineImage(MACHINE_IDS::R3_IDLIMAKER, 2);
  EXPECT_EQ(variants("Page_R3_IDLI_SAMBHAR/Machines/Machine_R3_IDLIMAKER"), (std::vector<bool>{false, true}));
  auto* coconut = Get<BookMachine>("Canvas/" + std::string(kPages) + "Page_COCONUT_WATER/Machines/Machine_COCONUT_MACHINE");
  ASSERT_NE(coconut, nullptr);
  // This kind already changes at level 1, unlike the one above.
  coconut->setMachineImage(MACHINE_IDS::COCONUT_MACHINE, 1);
  EXPECT_EQ(variants("Page_COCONUT_WATER/Machines/Machine_COCONUT_MACHINE"), (std::vector<bool>{false, true}));
  // A kind the book has no picture for shows nothing.
  coconut->setMachineImage(MACHINE_IDS::C6_PESTRY_MACHINE, 1);
  EXPECT_FALSE(Find("Canvas/" + std::string(kPages) + "Page_COCONUT_WATER/Machines/Machine_COCONUT_MACHINE/Picture")
                   ->activeSelf());
}

TEST_F(Book, FoodsShowTheVariantOfTheirUpgradeLevel) {
  auto shown = [&](const std::string& food) {
    std::vector<bool> out;
    for (dw::Transform* v : Find("Canvas/" + std::string(kPages) + food + "/Picture")->transform().children())
      out.push_back(v->gameObject().activeSelf());
    return out;
  };
  auto* bread = Get<IngredientDish>("Canvas/" + std::string(kPages) + "Page_Bread_with_ham/Foods/Food_Bread_Ham");
  ASSERT_NE(bread, nullptr);
  // Three variants serve more than three levels: 0, 1 and 2 each have their own, and 4 stays on
  // the last one instead of running past the end.
  const std::vector<std::pair<int, std::vector<bool>>> breadLevels = {
      {0, {true, false, false}}, {1, {false, true, false}}, {2, {false, false, true}}, {4, {false, false, true}}};
  for (const auto& [level, expected] : breadLevels) {
    bread->setIngImage(INGREDIENTS_IDS::Bread_Ham, level);
    EXPECT_EQ(shown("Page_Bread_with_ham/Foods/Food_Bread_Ham"), expected) << level;
  }
  // The scoops stand in their cup.
  auto* vanilla = Get<IngredientDish>("Canvas/" + std::string(kPages) + "Page_Vanilla/Foods/Food_Vanilla");
  ASSERT_NE(vanilla, nullptr);
  // Level 1 picks the second of the two looks, and the cup must come on with it.
  vanilla->setIngImage(INGREDIENTS_IDS::Vanilla, 1);
  EXPECT_EQ(shown("Page_Vanilla/Foods/Food_Vanilla"), (std::vector<bool>{false, true}));
  EXPECT_TRUE(vanilla->IceCreamContainer->activeSelf());
  // Later toppings change look from their second upgrade on.
  auto* mayo = Get<IngredientDish>("Canvas/" + std::string(kPages) + "Page_Fish_with_White_Mayo/Foods/Food_WhiteMayo");
  ASSERT_NE(mayo, nullptr);
  // Level 1 keeps the first look, where the scoop above had already changed.
  mayo->setIngImage(INGREDIENTS_IDS::WhiteMayo, 1);
  EXPECT_EQ(shown("Page_Fish_with_White_Mayo/Foods/Food_WhiteMayo"), (std::vector<bool>{true, false}));
  mayo->setIngImage(INGREDIENTS_IDS::WhiteMayo, 2);
  EXPECT_EQ(shown("Page_Fish_with_White_Mayo/Foods/Food_WhiteMayo"), (std::vector<bool>{false, true}));
  // A pizza base hides the scoops' cup.
  dw::GameObject* cup = engine().CreateGameObject("Cup");
  // A dish built by hand, with a cup and a two-variant base that both start active, so the hidden
  // cup can be put down to setIngImage.
  dw::GameObject* base = engine().CreateGameObject("Base");
  engine().CreateGameObject("V0", &base->transform());
  engine().CreateGameObject("V1", &base->transform());
  auto* dish = engine().CreateGameObject("Dish")->AddComponent<IngredientDish>();
  dish->IceCreamContainer = cup;
  dish->ingList = {{INGREDIENTS_IDS::Veg_pizza, base}};
  dish->setIngImage(INGREDIENTS_IDS::Veg_pizza, 0);
  EXPECT_FALSE(cup->activeSelf());
  EXPECT_TRUE(base->transform().children()[0]->gameObject().activeSelf());
}

// Nothing is set by hand here: opening the book alone must bring up the machine, both foods and
// the dish of the chosen page.
TEST_F(Book, APageDrawsItsDishMachinesAndFoodsWhenShown) {
  LevelDesigner::Instance()->AreaIndex(1);
  Load({R::Veg_pizza_with_salad});
  Open();
  EXPECT_EQ(ShownPages(), (std::vector<R>{R::Veg_pizza_with_salad}));
  const std::string page = std::string(kPages) + "Page_Veg_pizza_with_salad/";
  EXPECT_TRUE(Active(page + "Machines/Machine_Oven/Picture"));
  EXPECT_TRUE(Active(page + "Foods/Food_Veg_pizza/Picture"));
  EXPECT_TRUE(Active(page + "Foods/Food_Salad/Picture"));
  EXPECT_EQ(Get<RecbookDish>("Canvas/" + page + "Dish")->handler->recObject.id, R::Veg_pizza_with_salad);
}

// --- the shipped book

TEST_F(Book, EveryDishTheLevelsOrderHasAnItemAndAPage) {
  // Gathers every dish from both the normal and the VIP customers of all areas, levels and
  // sub-levels; a set, since most dishes are ordered many times.
  std::set<int> ordered;
  for (const AREA_DATA& area : LevelDesigner::Instance()->areaData)
    for (const LEVEL_DATA& level : area.levelData)
      for (const SUB_LEVEL_DATA& sub : level.subLevelData)
        for (const auto* list : {&sub.currentCustomers, &sub.currentVipCustomers})
          for (const CUSTOMER_DATA& c : *list)
            for (R id : c.recipeList) ordered.insert(static_cast<int>(id));
  // Guards the loops below, which would pass without checking anything if the level data were
  // empty.
  ASSERT_GT(ordered.size(), 100u);

  std::set<int> items, pages;
  for (dw::Transform* child : book->leftSideRecPanel->transform().children()) {
    auto* item = child->gameObject().GetComponent<RecipeListItemInfo>();
    ASSERT_NE(item, nullptr) << child->gameObject().name();
    EXPECT_EQ(child->gameObject().name(), "Item_" + Name(item->RecId));
    // insert gives false for an id already in the set, so a dish with two items fails here.
    EXPECT_TRUE(items.insert(static_cast<int>(item->RecId)).second) << Name(item->RecId);
    ASSERT_TRUE(item->RecHandler);
    // Each item must be able to draw its dish: the family that the dish belongs to needs an
    // animator in the item's handler.
    EXPECT_NE(item->RecHandler->FamilyAnimator(dish_families::RowOf(static_cast<int>(item->RecId))->family), nullptr);
  }
  for (const RECIPE_SPRITE_DATA& p : book->recList) {
    ASSERT_TRUE(p.recObject) << Name(p.recId);
    EXPECT_TRUE(pages.insert(static_cast<int>(p.recId)).second) << Name(p.recId);
    // Pages are counted as they are met, so the index must equal the position in recList; the
    // first page has size 1 and index 0.
    EXPECT_EQ(book->getRecIndex(p.recId), static_cast<int>(pages.size()) - 1);
    auto* dish = p.recObject->transform().Find("Dish")->gameObject().GetComponent<RecbookDish>();
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->RecId, p.recId);
    // Pages start hidden, as the book switches on just the chosen one.
    EXPECT_FALSE(p.recObject->activeSelf());
  }
  for (int id : ordered) {
    EXPECT_TRUE(items.count(id)) << Name(static_cast<R>(id));
    EXPECT_TRUE(pages.count(id)) << Name(static_cast<R>(id));
  }
  EXPECT_EQ(pages.size(), 140u);
  // An id without a page gives -1, so callers must check before using the result as an index.
  EXPECT_EQ(book->getRecIndex(R::R3_UNFRIED_SAMOSA), -1);
}

// Every page shows what its dish is made with, as the kitchen makes it: the
// machines and the foods of every step from nothing to the dish, each as a
// picture that is drawn.
TEST_F(Book, EveryPageShowsTheMachinesAndFoodsItsDishIsMadeWith) {
  // Steps by the dish they produce, so that a dish can be followed back to the one it was made
  // from.
  std::map<R, const kitchen_model::Step*> steps;
  for (const kitchen_model::Step& s : kitchen_model::Steps()) steps[s.recipe] = &s;
  // Being active is not enough: an image somewhere below must be active as well, or the part would
  // be an empty frame.
  auto drawn = [](dw::GameObject* part) {
    if (!part || !part->activeInHierarchy()) return false;
    for (dw::Image* image : part->GetComponentsInChildren<dw::Image>(false))
      if (image->gameObject().activeInHierarchy()) return true;
    return false;
  };
  // Gathered over all dishes and checked once at the end, so one run names every gap.
  std::string missing;
  Open();
  for (const kitchen_model::Step& s : kitchen_model::Steps()) {
    // Steps that end in something customers cannot order need no page.
    if (!s.orderable) continue;
    const int index = book->getRecIndex(s.recipe);
    ASSERT_GE(index, 0) << design_ids::Name(s.recipe);
    // Chosen directly, since no level is loaded and the list has no items to tap.
    book->SetRecipeId(s.recipe, false);
    Step(kDt);
    dw::GameObject* page = book->recList[static_cast<size_t>(index)].recObject.get();
    ASSERT_NE(page, nullptr);
    std::set<MACHINE_IDS> machines;
    std::set<INGREDIENTS_IDS> foods;
    // Walks from the finished dish back through from until NONE, adding each step's machines and
    // foods. The sets drop what several steps share. An id with no step of its own gives null from
    // the map and ends the walk too.
    for (const kitchen_model::Step* at = &s; at; at = at->from == R::NONE ? nullptr : steps[at->from]) {
      machines.insert(at->machines.begin(), at->machines.end());
      foods.insert(at->ingredients.begin(), at->ingredients.end());
    }
    for (MACHINE_IDS k : machines)
      if (!drawn(Find(page->path() + "/Machines/Machine_" + std::string(design_ids::Name(k)))))
        missing += std::string(design_ids::Name(s.recipe)) + ": machine " + std::string(design_ids::Name(k)) + "\n";
    for (INGREDIENTS_IDS f : foods)
      if (!drawn(Find(page->path() + "/Foods/Food_" + std::string(design_ids::Name(f)))))
        missing += std::string(design_ids::Name(s.recipe)) + ": food " + std::string(design_ids::Name(f)) + "\n";
  }
  EXPECT_TRUE(missing.empty()) << missing;
}

// A level with more dishes than the list shows at once: dragging the list up
// brings its last dish fully into view, where a tap chooses it; long names
// keep inside their item and on the page.
TEST_F(Book, TheListScrollsToItsLastDishAndLongNamesStayInside) {
  // A fixed window keeps the drag distance and the number of visible items the same on every
  // machine.
  engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
  LevelDesigner::Instance()->AreaIndex(4);
  const std::vector<R> dishes = {R::CoffeeJelly, R::CoffeeJelly_with_WhippedCream, R::CoffeeJelly_with_MintLeaves,
                                 R::CoffeeJelly_with_WhippedCream_and_MintLeaves, R::Yakitori,
                                 R::Yakitori_with_BoiledEggs_and_ChineseCabbage, R::RamenNoodles,
                                 R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage, R::BuriTeriyaki,
                                 R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish, R::Sushi,
                                 R::Sushi_with_TentsuyuSauce_and_WhiteRadish};
  Load(dishes);
  Open();
  auto box = [&](const std::string& path) {
    dw::Vector3 c[4];
    Get<dw::RectTransform>("Canvas/" + path)->GetWorldCorners(c);
    return dw::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  // The small tolerance takes up rounding in the world corners, so an item flush with the edge
  // counts as inside.
  auto inside = [](const dw::Rect& inner, const dw::Rect& outer) {
    const float e = 1e-3f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
           inner.y + inner.height <= outer.y + outer.height + e;
  };
  const std::string viewport = "RecipeBook/Content/List/Viewport";
  const std::string last = std::string(kItems) + "Item_" + std::string(design_ids::Name(dishes.back()));
  ASSERT_TRUE(Active(last));
  // If all twelve dishes fitted, the drags below would prove nothing.
  EXPECT_FALSE(inside(box(last), box(viewport))) << "the list is longer than its view";
  // Drag up from the middle of the list, several times.
  dw::GameObject* list = Find("Canvas/RecipeBook/Content/List");
  const auto from = dwtest::ScreenPointOf(*list);
  ASSERT_TRUE(from.has_value());
  // Each drag moves 300 up from the same point, and the 20 frames after it let the list come to
  // rest. Level time is frozen by Open, so the scrolling must not depend on it.
  for (int i = 0; i < 4; ++i) {
    dwtest::Drag(engine(), *from, {from->x, from->y + 300}, 6, [&] { Step(kDt); });
    StepFrames(20, kDt);
  }
  EXPECT_TRUE(inside(box(last), box(viewport)));
  // The tap shows that the item is not just in view but can also be chosen there.
  ASSERT_TRUE(TapOn(last.substr(0)));
  EXPECT_EQ(book->RecId, dishes.back());
  // The long names stay in their item and on the page.
  for (R id : dishes) {
    const std::string item = std::string(kItems) + "Item_" + std::string(design_ids::Name(id));
    dw::Text* name = Get<dw::Text>("Canvas/" + item + "/Name");
    ASSERT_NE(name, nullptr);
    // Wrapped text grows in height, so a name too long for its box shows as a layout taller than
    // the rectangle; half a unit is left for rounding.
    EXPECT_LE(name->layout().height, name->rectTransform().rect().height + 0.5f) << design_ids::Name(id);
  }
  dw::Text* heading = Get<dw::Text>("Canvas/RecipeBook/Content/Page/Name");
  EXPECT_EQ(heading->text(), ReceipeDeseigner::Instance()->GetReceipeTittle(dishes.back()));
  EXPECT_LE(heading->layout().height, heading->rectTransform().rect().height + 0.5f);
  StepFrames(2, kDt);
  auto file = dataDir() / "recipe_book_end.png";
  ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file));
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/recipe_book_end.png", std::filesystem::copy_options::overwrite_existing,
                             ec);
}

}  // namespace
}  // namespace resulttest
