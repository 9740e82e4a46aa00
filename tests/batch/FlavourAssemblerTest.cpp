/*
 * Tests the parts where a dish is put together step by step: four three-flavour assemblers, the
 * taco packer and the scoop trays. The assemblers and the packer keep the dish in CupRecId, change
 * it through addToCup only when the resulting recipe is unlocked, and are emptied when a dish
 * visit hands it to the chef. The scoop trays change the dish in the chef's hand directly and
 * ignore unlocks. Unlocks live in the shared recipe table; the tests set them before placing a
 * part where they decide which flavours are shown.
 */
#include <gtest/gtest.h>

#include <map>

#include "BatchFixture.hpp"

namespace batchtest {
namespace {

// One three-flavour assembler to place. The table pointer leads to its recipes and flavours, so
// one test body can cover all four members without naming a recipe.
struct Member {
  const char* name;
  const char* templ;
  K kind;
  U unit;
  const FlavourAssemblerTable* table;
};

const Member kMembers[] = {
    {"ice-cream cup", "C6_IceCreamMakerScript", K::C6_ICECREAM_MACHINE, U::C6_ICECREAM_MACHINE,
     &C6_IceCreamMakerScript::Table},
    {"pastry plate", "C6_PestryMakerScript", K::C6_PESTRY_MACHINE, U::C6_PESTRY_MACHINE, &C6_PestryMakerScript::Table},
    {"macaroon plate", "C8_MacroonMakerScript", K::C8_MACROONS_MACHINE, U::C8_MACROONS_MACHINE,
     &C8_MacroonMakerScript::Table},
    {"sweet-dish plate", "C8_SweetMakerScript", K::C8_SWEET_DISH_MACHINE, U::C8_SWEET_DISH_MACHINE,
     &C8_SweetMakerScript::Table},
};

// The seven dishes of a member and the empty one, by the names of the rule:
// "-" empty, "0".."2" singles, "01" "02" "12" pairs, "012" all three.
std::map<std::string, R> Dishes(const ThreeFlavourRecipes& r) {
  // The index order of pairs is fixed here: 0 is flavours 0 and 1, 1 is 0 and 2, 2 is 1 and 2.
  // kRule relies on it through these names, and a name missing from the map makes at() throw.
  return {{"-", R::NONE},         {"0", r.singles[0]},   {"1", r.singles[1]},   {"2", r.singles[2]},
          {"01", r.pairs[0]},     {"02", r.pairs[1]},    {"12", r.pairs[2]},    {"012", r.all}};
}

// The three-flavour rule as written: the dish under assembly, then what
// flavours 0, 1 and 2 make of it ("=" no change).
struct RuleRow {
  const char* held;
  const char* add[3];
};
// For example, "01" already holds flavours 0 and 1: adding either again changes nothing, while
// adding 2 completes "012". The full dish takes nothing more.
const RuleRow kRule[] = {
    {"-", {"0", "1", "2"}},     {"0", {"=", "01", "02"}}, {"1", {"01", "=", "12"}}, {"2", {"02", "12", "="}},
    {"01", {"=", "=", "012"}},  {"02", {"=", "012", "="}}, {"12", {"012", "=", "="}}, {"012", {"=", "=", "="}},
};

class FlavourAssemblerTest : public BatchFixture {
 protected:
  FlavourAssembler* Place(const Member& m) { return PlacePart<FlavourAssembler>(m.templ, m.kind, m.unit, 0); }
  // Sets a member's seven recipes in three groups. All three are given each time, because the
  // shared table still holds what the previous case wrote.
  void UnlockAll(const ThreeFlavourRecipes& r, bool singles, bool pairs, bool all) {
    for (R id : r.singles) Unlock(id, singles);
    for (R id : r.pairs) Unlock(id, pairs);
    Unlock(r.all, all);
  }
};

TEST_F(FlavourAssemblerTest, TheThreeFlavourRuleForEveryMember) {
  for (const Member& m : kMembers) {
    const ThreeFlavourRecipes& recipes = m.table->recipes;
    UnlockAll(recipes, true, true, true);
    FlavourAssembler* part = Place(m);
    auto dishes = Dishes(recipes);
    for (const RuleRow& row : kRule) {
      for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(std::string(m.name) + ": " + row.held + " + flavour " + std::to_string(f));
        const R held = dishes.at(row.held);
        const R single = recipes.singles[static_cast<size_t>(f)];
        const std::string expect = row.add[f];
        const R result = expect == "=" ? held : dishes.at(expect);
        // The methods report "no change" differently: IsValidReceipe says false, GetNewReceipe
        // returns NONE, and addToCup keeps the dish. Code that stored GetNewReceipe's result
        // without asking IsValidReceipe would lose the dish.
        EXPECT_EQ(part->IsValidReceipe(held, single), expect != "=");
        EXPECT_EQ(part->GetNewReceipe(held, single), expect == "=" ? R::NONE : result);
        part->CupRecId = held;
        part->addToCup(single);
        EXPECT_EQ(part->CupRecId, result);
      }
    }
    // Only singles add; a dish of another member is not one of the seven.
    EXPECT_FALSE(part->IsValidReceipe(R::NONE, recipes.pairs[0]));
    EXPECT_FALSE(part->IsValidReceipe(R::POTATO_CHIPS, recipes.singles[0]));
    part->CupRecId = R::NONE;
    part->addToCup(R::NONE);
    EXPECT_EQ(part->CupRecId, R::NONE);
  }
}

TEST_F(FlavourAssemblerTest, ADishIsTakenOnlyWhenItsRecipeIsUnlocked) {
  struct Case {
    const char* name;
    bool singles, pairs, all;
    const char* held;
    int flavour;
    const char* result;
  };
  // The lock that counts is that of the dish that would result, not that of the flavour added. In
  // the first row flavour 1 is open as a single but "01" is locked, so the dish stays "0".
  const Case cases[] = {
      {"only singles: a pair is refused", true, false, false, "0", 1, "0"},
      {"pairs open: the pair is taken", true, true, false, "0", 1, "01"},
      {"all three locked: the pair stays", true, true, false, "01", 2, "01"},
      {"all open", true, true, true, "01", 2, "012"},
      {"a locked single on an empty dish", false, true, true, "-", 0, "-"},
  };
  for (const Member& m : kMembers) {
    const ThreeFlavourRecipes& recipes = m.table->recipes;
    auto dishes = Dishes(recipes);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(m.name) + ": " + c.name);
      UnlockAll(recipes, c.singles, c.pairs, c.all);
      FlavourAssembler* part = Place(m);
      part->CupRecId = dishes.at(c.held);
      part->addToCup(recipes.singles[static_cast<size_t>(c.flavour)]);
      EXPECT_EQ(part->CupRecId, dishes.at(c.result));
      engine().DestroyImmediate(&part->gameObject());
    }
  }
}

TEST_F(FlavourAssemblerTest, AFlavourIsHiddenWhileItsSingleRecipeIsLocked) {
  for (const Member& m : kMembers) {
    const ThreeFlavourRecipes& recipes = m.table->recipes;
    for (int locked = 0; locked < 3; ++locked) {
      SCOPED_TRACE(std::string(m.name) + ", flavour " + std::to_string(locked) + " locked");
      UnlockAll(recipes, true, true, true);
      // Only the single is locked; the pairs and the full dish that contain the flavour stay open,
      // so the single's lock alone must hide it.
      Unlock(recipes.singles[static_cast<size_t>(locked)], false);
      FlavourAssembler* part = Place(m);
      ASSERT_EQ(part->flavourObjects.size(), 3u);
      for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(part->flavourObjects[static_cast<size_t>(f)]->activeSelf(), f != locked) << f;
        if (f != locked) {
          EXPECT_EQ(part->ingredient[static_cast<size_t>(f)]->ingredientId, m.table->flavours[static_cast<size_t>(f)]);
        }
      }
      // The hidden flavour's locked mark is still there to see.
      dw::GameObject* mark = Child(*part, part->flavourObjects[static_cast<size_t>(locked)]->name() + "Locked");
      ASSERT_NE(mark, nullptr);
      EXPECT_TRUE(mark->activeInHierarchy());
      EXPECT_EQ(part->CupRecId, R::NONE);
      engine().DestroyImmediate(&part->gameObject());
    }
  }
}

TEST_F(FlavourAssemblerTest, AnIceCreamIsBuiltTapByTapAndHandedOver) {
  UnlockAll(C6_IceCreamMakerScript::Table.recipes, true, true, true);
  FlavourAssembler* cup = Place(kMembers[0]);
  TapAndServe(*cup, "Mango");
  EXPECT_EQ(cup->CupRecId, R::C6_IceCream_M);
  TapAndServe(*cup, "Strawberry");
  EXPECT_EQ(cup->CupRecId, R::C6_IceCream_MS);
  TapAndServe(*cup, "Chocolate");
  EXPECT_EQ(cup->CupRecId, R::C6_IceCream_MCS);
  EXPECT_EQ(cup->recipeAnimator->GetInteger("RecId"), static_cast<int>(R::C6_IceCream_MCS));
  TapAndServe(*cup, "Mango");  // a fourth flavour changes nothing
  EXPECT_EQ(cup->CupRecId, R::C6_IceCream_MCS);
  // Four taps give four press sounds, the one without effect included: a press is heard whether or
  // not the dish takes the flavour.
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 4u);

  TapAndServe(*cup, "Dish");
  EXPECT_EQ(chef->leftHandObject, HandObject(R::C6_IceCream_MCS, 100));
  EXPECT_EQ(cup->CupRecId, R::NONE);
  EXPECT_EQ(cup->recipeAnimator->GetInteger("RecId"), -1);
}

TEST_F(FlavourAssemblerTest, TheDishAnimationShowsTheFlavourLevels) {
  UnlockAll(C6_PestryMakerScript::Table.recipes, true, true, true);
  LevelDesigner::Instance()->AreaIndex(5);  // the levels shown are the current area's
  // Set before placing, so that the part shows chocolate level 2 from the start; mango has no
  // level set yet and reads 0.
  ASSERT_TRUE(game->SetFoodLevel(I::C6_Pestry_C, 5, 2));
  FlavourAssembler* plate = Place(kMembers[1]);
  EXPECT_EQ(plate->recipeAnimator->GetInteger("Chocolate"), 2);
  EXPECT_EQ(plate->recipeAnimator->GetInteger("Mango"), 0);
  // Read again at every refresh.
  ASSERT_TRUE(game->SetFoodLevel(I::C6_Pestry_M, 5, 1));
  // addToCup is used here for its refresh: the mango level changed after the part was placed, so
  // the animator can show 1 only if the levels are read anew.
  plate->addToCup(R::C6_Pestry_M);
  EXPECT_EQ(plate->recipeAnimator->GetInteger("Mango"), 1);
  EXPECT_EQ(plate->flavourUpgradeLevels[0], 1);
}

TEST_F(FlavourAssemblerTest, ADishTapWithBothHandsFullLeavesTheDish) {
  UnlockAll(C8_SweetMakerScript::Table.recipes, true, true, true);
  FlavourAssembler* plate = Place(kMembers[3]);
  TapAndServe(*plate, "Eclair");
  // With no free hand to take it, the dish has to stay in CupRecId; emptying the plate here would
  // lose it.
  chef->SetLeftHandValues(R::POTATO_CHIPS, 100);
  chef->SetRightHandValues(R::POTATO_CHIPS, 100);
  TapAndServe(*plate, "Dish");
  EXPECT_EQ(plate->CupRecId, R::C8_Eclair);
  EXPECT_EQ(chef->leftHandObject.getReceipeId(), R::POTATO_CHIPS);
  EXPECT_EQ(chef->rightHandObject.getReceipeId(), R::POTATO_CHIPS);
}

TEST_F(FlavourAssemblerTest, APlateDishTapPlaysItsClickEvenWhenEmpty) {
  UnlockAll(C8_MacroonMakerScript::Table.recipes, true, true, true);
  FlavourAssembler* plate = Place(kMembers[2]);
  // OnMousePressed is called directly, without the input path. The animation has to start on the
  // press itself, before a visit could find the plate empty.
  plate->OnMousePressed(C::C8_M_Dish_CLICKED);
  EXPECT_TRUE(plate->dishAnimator->GetBool("Click"));
  ASSERT_TRUE(ServeQueue());
  EXPECT_TRUE(chef->leftHandObject.IsEmpty());
  EXPECT_TRUE(chef->rightHandObject.IsEmpty());
  // A flavour tap plays the flavour's own click instead.
  plate->OnMousePressed(C::C8_Ing_S);
  EXPECT_TRUE(plate->ingredient[1]->ingrdientAnimator->GetBool("Clicked"));
}

// ---------------------------------------------------------------- taco packer

class TacoPackerTest : public BatchFixture {
 protected:
  // The level handed to Init is the taco stove's, not one of the packer's own; it decides how many
  // tacos fit.
  C7_TackoPackerScript* Place(int tacoStoveLevel) {
    return PlacePart<C7_TackoPackerScript>("C7_TackoPackerScript", K::C7_TACO_CONTAINER_MACHINE,
                                          U::C7_TACO_CONTAINER_MACHINE, tacoStoveLevel);
  }
  void UnlockTacos() {
    for (R id : {R::C7_Taco, R::C7_Taco_Veg, R::C7_Taco_chicken, R::C7_Taco_Veg_salad, R::C7_Taco_Chicken_salad})
      Unlock(id, true);
  }
};

TEST_F(TacoPackerTest, CapacityFollowsTheTacoStovesLevel) {
  struct Case {
    int level;
    int capacity;
  };
  // Levels 0 to 3 hold one taco more than their number, so 1 to 4. A level below or above that
  // range falls back to 1.
  const Case cases[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("taco stove level " + std::to_string(c.level));
    C7_TackoPackerScript* packer = Place(c.level);
    EXPECT_EQ(packer->TackoStorageMaxCount, c.capacity);
    // There is one background per capacity and only the matching one shows: for capacity 3 it is
    // index 2.
    for (int b = 0; b < 4; ++b) EXPECT_EQ(packer->storageBackgrounds[static_cast<size_t>(b)]->activeSelf(), b + 1 == c.capacity);
    // Fills up to the capacity, then refuses; empties to zero, then refuses.
    for (int n = 0; n < c.capacity; ++n) EXPECT_TRUE(packer->AddTaco());
    EXPECT_FALSE(packer->AddTaco());
    EXPECT_EQ(packer->TackoStorageCurrentCount, c.capacity);
    EXPECT_EQ(packer->storageAnimator->GetInteger("Count"), c.capacity);
    for (int n = 0; n < c.capacity; ++n) EXPECT_TRUE(packer->RemoveTaco());
    EXPECT_FALSE(packer->RemoveTaco());
    EXPECT_EQ(packer->TackoStorageCurrentCount, 0);
    engine().DestroyImmediate(&packer->gameObject());
  }
}

TEST_F(TacoPackerTest, TheStorageKeepsItsTacosAcrossInit) {
  C7_TackoPackerScript* packer = Place(1);
  EXPECT_EQ(C7_TackoPackerScript::Instance.get(), packer);
  ASSERT_TRUE(packer->AddTaco());
  // Raises the capacity from 2 to 4. The count must not be reset along with it, or the stored taco
  // would vanish.
  packer->Init(false, 3);
  EXPECT_EQ(packer->TackoStorageCurrentCount, 1);
  EXPECT_EQ(packer->TackoStorageMaxCount, 4);
}

TEST_F(TacoPackerTest, PartsAreShownByTheirRecipesUnlocks) {
  struct Case {
    bool veg, chicken, vegSalad, chickenSalad;
    bool taco, vegShown, chickenShown, salad;
  };
  // The taco part shows as soon as either filling is open, and the salad part as soon as either
  // salad taco is. The last row shows the salad through the chicken side alone.
  const Case cases[] = {
      {false, false, false, false, false, false, false, false}, {true, false, false, false, true, true, false, false},
      {false, true, false, false, true, false, true, false},    {true, true, true, false, true, true, true, true},
      {false, true, false, true, true, false, true, true},
  };
  for (const Case& c : cases) {
    Unlock(R::C7_Taco_Veg, c.veg);
    Unlock(R::C7_Taco_chicken, c.chicken);
    Unlock(R::C7_Taco_Veg_salad, c.vegSalad);
    Unlock(R::C7_Taco_Chicken_salad, c.chickenSalad);
    C7_TackoPackerScript* packer = Place(0);
    const bool shown[4] = {c.taco, c.vegShown, c.chickenShown, c.salad};
    for (size_t p = 0; p < 4; ++p) EXPECT_EQ(packer->flavourObjects[p]->activeSelf(), shown[p]) << p;
    engine().DestroyImmediate(&packer->gameObject());
  }
}

TEST_F(TacoPackerTest, ATacoIsFilledBeforeItCanBeHanded) {
  UnlockTacos();
  C7_TackoPackerScript* packer = Place(1);
  // No taco in storage: the taco part does nothing.
  TapAndServe(*packer, "Taco");
  EXPECT_EQ(packer->CupRecId, R::NONE);

  ASSERT_TRUE(packer->AddTaco());
  ASSERT_TRUE(packer->AddTaco());
  // TapOn with StepUntil instead of TapAndServe stops the test as soon as the dish changes. The
  // checks after 0.25 s and 0.35 s then enclose the 0.3 s delay.
  ASSERT_NE(TapOn(*packer, "Taco"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return packer->CupRecId == R::C7_Taco; }));
  // The storage count drops at once; the taco reaches the dish 0.3 s later.
  EXPECT_EQ(packer->TackoStorageCurrentCount, 1);
  EXPECT_EQ(packer->recipeAnimator->GetInteger("RecId"), -1);
  StepSeconds(0.25);
  EXPECT_EQ(packer->recipeAnimator->GetInteger("RecId"), -1);
  StepSeconds(0.1);
  EXPECT_EQ(packer->recipeAnimator->GetInteger("RecId"), static_cast<int>(R::C7_Taco));
  EXPECT_EQ(packer->recipeAnimator->GetInteger("Quality"), 100);
  ASSERT_TRUE(ServeQueue());

  // A second taco on a dish under assembly changes nothing.
  TapAndServe(*packer, "Taco");
  // One taco is still in stock, so the refusal comes from the dish being in use, and the count
  // must stay at 1.
  EXPECT_EQ(packer->TackoStorageCurrentCount, 1);

  // The plain taco cannot be handed; salad on it changes nothing.
  TapAndServe(*packer, "Dish");
  EXPECT_TRUE(chef->leftHandObject.IsEmpty());
  EXPECT_EQ(packer->CupRecId, R::C7_Taco);
  TapAndServe(*packer, "Salad");
  EXPECT_EQ(packer->CupRecId, R::C7_Taco);

  // The dish follows a fixed path: taco, one filling, then that filling's salad version. That is
  // why salad had no effect before this tap but works after it.
  TapAndServe(*packer, "Veg");
  EXPECT_EQ(packer->CupRecId, R::C7_Taco_Veg);
  TapAndServe(*packer, "Chicken");  // one filling only
  EXPECT_EQ(packer->CupRecId, R::C7_Taco_Veg);
  TapAndServe(*packer, "Salad");
  EXPECT_EQ(packer->CupRecId, R::C7_Taco_Veg_salad);
  EXPECT_EQ(packer->recipeAnimator->GetInteger("RecId"), static_cast<int>(R::C7_Taco_Veg_salad));

  TapAndServe(*packer, "Dish");
  EXPECT_EQ(chef->leftHandObject, HandObject(R::C7_Taco_Veg_salad, 100));
  EXPECT_EQ(packer->CupRecId, R::NONE);
}

TEST_F(TacoPackerTest, LockedFillingsAndALockedTacoChangeNothing) {
  UnlockTacos();
  Unlock(R::C7_Taco_Chicken_salad, false);
  C7_TackoPackerScript* packer = Place(2);
  ASSERT_TRUE(packer->AddTaco());
  // The packer's addToCup takes an ingredient id, where the flavour assemblers take a single
  // recipe. Taking the taco also brings the storage from 1 down to 0.
  packer->addToCup(I::C7_Taco);
  packer->addToCup(I::C7_Chicken);
  EXPECT_EQ(packer->CupRecId, R::C7_Taco_chicken);
  packer->addToCup(I::C7_Salad);
  EXPECT_EQ(packer->CupRecId, R::C7_Taco_chicken);

  // A plain taco not served yet leaves the storage alone.
  packer->ResetCup();
  // The dish is empty and a taco is in stock again, so the recipe's lock is the one thing left to
  // refuse it.
  ASSERT_TRUE(packer->AddTaco());
  Unlock(R::C7_Taco, false);
  packer->addToCup(I::C7_Taco);
  EXPECT_EQ(packer->CupRecId, R::NONE);
  EXPECT_EQ(packer->TackoStorageCurrentCount, 1);
}

// ----------------------------------------------------------------- scoop tray

class ScoopTest : public BatchFixture {
 protected:
  IceCreamIngrdientScript* Place(U unit, I ingredient, float x = 0) {
    auto* tray = PlacePart<IceCreamIngrdientScript>("IceCreamIngrdientScript", K::Vanilla_INGREDIENT_MACHINE, unit, 0,
                                                    {x, -3.4f, 0});
    tray->IngredientId(ingredient);
    return tray;
  }
};

TEST_F(ScoopTest, TheScoopGoesByTheHandRules) {
  struct Case {
    const char* name;
    R left, right;
    int leftPriority, rightPriority;
    R scoop;
    R leftAfter, rightAfter;
  };
  const R V = R::Vanilla, P = R::Pista, B = R::BlackCurrent, Pizza = R::Veg_pizza, N = R::NONE;
  // A scoop first tries to extend the dish in the hand with priority 1, then goes into a free
  // hand, the left one if both are empty. With both hands full it tries the priority hand and then
  // the other; if neither has priority, nothing changes.
  const Case cases[] = {
      {"both hands empty: the left hand", N, N, 0, 0, P, P, N},
      {"a scoop dish taken first gets it", V, N, 1, 0, P, R::Vanilla_pista, N},
      {"other food held: into the free hand", Pizza, N, 1, 0, P, Pizza, P},
      {"the right hand's dish taken first", N, B, 0, 1, V, N, R::Vanilla_BlackCurrent},
      {"a dish that has the flavour: into the free hand", V, N, 1, 0, V, V, V},
      {"a scoop dish not taken first: into the free hand", N, V, 0, 0, P, P, V},
      {"full, left first and able", V, P, 1, 0, B, R::Vanilla_BlackCurrent, P},
      {"full, left first but unable: the right", R::Vanilla_Pista_BlackCurrent, V, 1, 0, P,
       R::Vanilla_Pista_BlackCurrent, R::Vanilla_pista},
      {"full, right first and able", V, P, 0, 1, B, V, R::Pista_BlackCurrent},
      {"full, right first but unable: the left", V, Pizza, 0, 1, P, R::Vanilla_pista, Pizza},
      {"full, nothing can take it", R::Vanilla_Pista_BlackCurrent, Pizza, 1, 0, P, R::Vanilla_Pista_BlackCurrent,
       Pizza},
      {"full, no hand first", V, P, 0, 0, B, V, P},
  };
  const U units[] = {U::Vanilla_INGREDIENT_MACHINE, U::Pista_INGREDIENT_MACHINE, U::BlackCurrent_INGREDIENT_MACHINE};
  IceCreamIngrdientScript* trays[3];
  // Relies on the ids of Vanilla, Pista and BlackCurrent following one another among the
  // ingredients. The lookup by scoop below needs the same of the recipes: Pista, for example,
  // picks index 1.
  for (int i = 0; i < 3; ++i) trays[i] = Place(units[i], static_cast<I>(static_cast<int>(I::Vanilla) + i));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Quality 50 tells an untouched dish from a new one, since a hand that receives a scoop is set
    // to 100.
    chef->leftHandObject = HandObject(c.left, 50);
    chef->rightHandObject = HandObject(c.right, 50);
    chef->leftHandPriority = c.leftPriority;
    chef->rightHandPriority = c.rightPriority;
    trays[static_cast<int>(c.scoop) - static_cast<int>(R::Vanilla)]->StartWorking(*chef);
    EXPECT_EQ(chef->leftHandObject.getReceipeId(), c.leftAfter);
    EXPECT_EQ(chef->rightHandObject.getReceipeId(), c.rightAfter);
    // A hand the scoop went into holds a fresh dish.
    if (c.leftAfter != c.left) {
      EXPECT_EQ(chef->leftHandObject.getReceipeQuality(), 100);
    }
    if (c.rightAfter != c.right) {
      EXPECT_EQ(chef->rightHandObject.getReceipeQuality(), 100);
    }
  }
}

TEST_F(ScoopTest, ScoopsHaveNoUnlockTest) {
  // Vanilla_pista is locked, yet the scoop still makes it. The flavour assemblers would refuse
  // such a step, so their unlock rule must not be carried over to the trays.
  Unlock(R::Vanilla_pista, false);
  IceCreamIngrdientScript* pista = Place(U::Pista_INGREDIENT_MACHINE, I::Pista);
  chef->SetLeftHandValues(R::Vanilla, 100);
  chef->leftHandPriority = 1;
  pista->StartWorking(*chef);
  EXPECT_EQ(chef->leftHandObject.getReceipeId(), R::Vanilla_pista);
}

TEST_F(ScoopTest, ATapQueuesTheTrayAndTheChefBuildsTheIceCream) {
  IceCreamIngrdientScript* vanilla = Place(U::Vanilla_INGREDIENT_MACHINE, I::Vanilla, -1);
  IceCreamIngrdientScript* pista = Place(U::Pista_INGREDIENT_MACHINE, I::Pista, 1);
  EXPECT_EQ(vanilla->ingredient->ingredientId, I::Vanilla);
  ASSERT_NE(TapOn(&vanilla->gameObject()), nullptr);
  EXPECT_TRUE(dw::Tweens::Get().IsTweening(vanilla->transform()));
  ASSERT_TRUE(ServeQueue());
  ASSERT_NE(TapOn(&pista->gameObject()), nullptr);
  ASSERT_TRUE(ServeQueue());
  // One dish on the left and nothing on the right means the first scoop gave the left hand
  // priority; without it the pista would have gone into the free right hand.
  EXPECT_EQ(chef->leftHandObject, HandObject(R::Vanilla_pista, 100));
  EXPECT_TRUE(chef->rightHandObject.IsEmpty());
}

TEST_F(ScoopTest, ALockedTrayIsHiddenAndAnotherUnitGivesNoScoop) {
  auto* tray = PlacePart<IceCreamIngrdientScript>("IceCreamIngrdientScript", K::Vanilla_INGREDIENT_MACHINE,
                                                  U::Vanilla_INGREDIENT_MACHINE, 0);
  tray->Init(true, 0);
  EXPECT_FALSE(tray->gameObject().activeSelf());
  tray->Init(false, 0);
  EXPECT_TRUE(tray->gameObject().activeSelf());
  // The scoop is worked out from the unit: the tray keeps its vanilla kind, but with a unit that
  // is no scoop it yields NONE and a visit leaves the left hand empty.
  tray->MachineId(U::POTATO_INGREDIENT_MACHINE);
  EXPECT_EQ(tray->Scoop(), R::NONE);
  tray->StartWorking(*chef);
  EXPECT_TRUE(chef->leftHandObject.IsEmpty());
}

}  // namespace
}  // namespace batchtest
