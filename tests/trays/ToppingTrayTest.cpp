/*
 * Checks topping trays against a table of dish numbers: which held dishes a tray accepts, what
 * each one turns into, which hand is served, and what a locked result changes. The first group
 * places dishes in the chef's hands and calls the tray's StartWorking directly through Visit, so
 * each visit is a pure before-and-after comparison. Trays that give a dish instead of topping one,
 * and the lookup tables behind the trays, have tests of their own. The last group goes through
 * real taps and covers sound, animation, punch and the chef's walk. Locks set on recipes are
 * shared by the trays of a test, so the loops open them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "TrayFixture.hpp"
#include "engine/tween/Tweens.hpp"
#include "kitchen/ToppingTrays.hpp"
#include "support/Tap.hpp"
#include "engine/ui/UiModule.hpp"
#include "engine/input/Collider2D.hpp"

namespace traytest {
namespace {

// One tray of the topping table, written out by number so that the code's
// named table is checked against it.
struct TrayCase {
  const char* templ;  // the class's template
  int ingredient;
  int kind;
  // Decides what happens when the topped dish is still locked; with open results both rules are
  // held to the same expectations.
  char rule;  // 'A' or 'B'
  // Dishes for which IsValidReceipe is true. This can be wider than the starting dishes in steps:
  // the tray for ingredient 23 accepts dish 23 but has transitions for 27 and 28 alone.
  std::vector<int> accepted;
  // Pairs of the dish before and the dish after. Within one row no result is also a starting dish,
  // so a second visit cannot top the same dish again.
  std::vector<std::pair<int, int>> steps;
};

// Shared by the five trays of area 3, though each of them changes just some of these dishes.
const std::vector<int> kIndianSnacks = {37, 38, 41, 42, 45, 46, 48};

// Rows that combine must agree whichever topping comes first. With ingredients 53 and 54, dish 76
// goes 76 -> 77 -> 79 or 76 -> 78 -> 79 and ends at the same number. When a row changes here,
// check the rows that share its dishes.
const std::vector<TrayCase> kTrays = {
    {"PotatoChipFryerToppingIngredientScript", 2, 5, 'B', {1}, {{1, 2}}},
    {"PotatoChipFryerToppingIngredientScript", 3, 4, 'B', {1}, {{1, 3}}},
    {"WaffleToppingIngredientScript", 5, 7, 'B', {4, 5}, {{4, 5}}},
    {"WaffleToppingIngredientScript", 6, 8, 'B', {4, 5}, {{5, 6}}},
    {"OvenToppingIngredientScript", 9, 18, 'B', {8, 11}, {{8, 9}, {11, 12}}},
    {"OvenToppingIngredientScript", 10, 19, 'B', {8, 11}, {{8, 10}, {11, 13}}},
    {"HamToppingIngredientScript", 20, 33, 'B', {32}, {{32, 33}}},
    {"GrillToppingIngredientScript", 23, 34, 'A', {23, 27, 28}, {{27, 29}, {28, 30}}},
    {"GrillToppingIngredientScript", 24, 35, 'A', {23, 27, 29}, {{27, 28}, {29, 30}}},
    {"GrillToppingIngredientScript", 25, 36, 'A', {23, 27, 25}, {{23, 24}, {25, 26}}},
    {"GrillToppingIngredientScript", 26, 37, 'A', {23, 27, 24}, {{23, 25}, {24, 26}}},
    {"R3_ToppingIngrdientScript", 29, 47, 'A', kIndianSnacks, {{37, 39}, {38, 40}}},
    {"R3_ToppingIngrdientScript", 30, 46, 'A', kIndianSnacks, {{41, 43}, {42, 44}, {45, 46}}},
    {"R3_ToppingIngrdientScript", 31, 49, 'A', kIndianSnacks, {{46, 47}}},
    {"R3_ToppingIngrdientScript", 32, 51, 'A', kIndianSnacks, {{48, 49}}},
    {"R3_ToppingIngrdientScript", 33, 52, 'A', kIndianSnacks, {{48, 50}}},
    {"C5_ToppingIngredientScript", 39, 60, 'A', {65, 67, 69, 71}, {{65, 66}, {67, 68}, {69, 70}, {71, 72}}},
    {"C5_ToppingIngredientScript", 40, 61, 'A', {65, 66, 69, 70}, {{65, 67}, {66, 68}, {69, 71}, {70, 72}}},
    {"C5_ToppingIngredientScript", 43, 66, 'A', {57, 58, 61, 62}, {{57, 59}, {58, 60}, {61, 63}, {62, 64}}},
    {"C5_ToppingIngredientScript", 44, 65, 'A', {57, 59, 61, 63}, {{57, 58}, {59, 60}, {61, 62}, {63, 64}}},
    {"C5_ToppingIngredientScript", 47, 68, 'A', {53, 55}, {{53, 54}, {55, 56}}},
    {"C5_ToppingIngredientScript", 48, 69, 'A', {53, 54}, {{53, 55}, {54, 56}}},
    {"C6_ToppingIngredientScript",
     53,
     77,
     'A',
     {76, 78, 80, 82, 84, 86},
     {{76, 77}, {78, 79}, {80, 81}, {82, 83}, {84, 85}, {86, 87}}},
    {"C6_ToppingIngredientScript",
     54,
     78,
     'A',
     {76, 77, 80, 81, 84, 85},
     {{76, 78}, {77, 79}, {80, 82}, {81, 83}, {84, 86}, {85, 87}}},
    {"C7_ToppingIngredientScript", 66, 92, 'A', {107, 109}, {{107, 108}, {109, 110}}},
    {"C7_ToppingIngredientScript", 67, 93, 'A', {107, 108}, {{107, 109}, {108, 110}}},
    {"C7_ToppingIngredientScript", 69, 96, 'A', {111, 113, 115, 117}, {{111, 112}, {113, 114}, {115, 116}, {117, 118}}},
    {"C7_ToppingIngredientScript", 70, 97, 'A', {111, 112, 115, 116}, {{111, 113}, {112, 114}, {115, 117}, {116, 118}}},
    {"C7_ToppingIngredientScript", 73, 86, 'A', {119}, {{119, 120}}},
    {"C8_ToppingIngredientScript", 76, 104, 'A', {122}, {{122, 124}}},
    {"C8_ToppingIngredientScript", 77, 103, 'A', {122}, {{122, 123}}},
    {"C8_ToppingIngredientScript", 79, 106, 'A', {125}, {{125, 126}}},
    {"C8_ToppingIngredientScript", 80, 107, 'A', {125}, {{125, 127}}},
};

// A plain cast without a range check, so the tests can also form ids such as -1 that name no dish.
R Rec(int id) { return static_cast<R>(id); }

// Supplies one chef and builds trays by number. Several trays may exist at once, since Visit
// addresses its tray directly and not by position.
class ToppingTrays : public TrayFixture {
 protected:
  void SetUp() override {
    TrayFixture::SetUp();
    chef = MakeChef({0, 0, 0});
  }
  ToppingIngredientTray* MakeTray(const TrayCase& c) { return MakeTray(c.templ, c.ingredient, c.kind); }
  // The ingredient is assigned after set-up, the same order in which the hand-built trays further
  // down receive theirs. The numbers are cast unchecked, which lets a test pass an ingredient that
  // has no row.
  ToppingIngredientTray* MakeTray(const std::string& templ, int ingredient, int kind) {
    auto* tray = MakePart<ToppingIngredientTray>(templ, static_cast<K>(kind), U::NONE);
    tray->IngredientId(static_cast<I>(ingredient));
    return tray;
  }
  // One visit of the chef; what the hands hold after it.
  std::pair<HandObject, HandObject> Visit(ToppingIngredientTray& tray, HandObject left, HandObject right, int lp,
                                          int rp) {
    // Both hands and both priorities are overwritten on each call, so a visit never depends on
    // what an earlier one left behind.
    Hands(*chef, left, right, lp, rp);
    tray.StartWorking(*chef);
    return {chef->leftHandObject, chef->rightHandObject};
  }
  Chef* chef = nullptr;
};

// Every transition in a priority hand, with the other hand empty: the dish
// takes the topping and keeps its quality, also a lowered one.
TEST_F(ToppingTrays, EveryRowTopsTheHeldDishAndKeepsItsQuality) {
  for (const TrayCase& c : kTrays) {
    ToppingIngredientTray* tray = MakeTray(c);
    // Each transition runs once per hand, with different qualities, 70 and 42, so a fixed or
    // swapped quality would be noticed.
    for (auto [before, after] : c.steps) {
      SCOPED_TRACE(std::string(c.templ) + " ingredient " + std::to_string(c.ingredient) + ": " +
                   std::to_string(before) + " -> " + std::to_string(after));
      EXPECT_TRUE(tray->IsValidReceipe(Rec(before)));
      EXPECT_TRUE(tray->IsUnlockedDish(Rec(before)));
      auto [l, r] = Visit(*tray, HandObject(Rec(before), 70), HandObject(), 1, 0);
      EXPECT_EQ(l, HandObject(Rec(after), 70));
      EXPECT_EQ(r, HandObject());
      // std::tie assigns to the l and r declared above, as a second structured binding could not
      // reuse their names in this scope.
      std::tie(l, r) = Visit(*tray, HandObject(), HandObject(Rec(before), 42), 0, 1);
      EXPECT_EQ(l, HandObject());
      EXPECT_EQ(r, HandObject(Rec(after), 42));
    }
    // The accepted column, and nothing else.
    for (int id = -1; id < 142; ++id) {
      // The loop runs from -1 to 141, so it tries an id below the valid ones and many dishes of
      // other areas, besides the accepted ones.
      bool accepted = std::find(c.accepted.begin(), c.accepted.end(), id) != c.accepted.end();
      EXPECT_EQ(tray->IsValidReceipe(Rec(id)), accepted) << c.ingredient << " on " << id;
    }
  }
}

// Under both rules a burned dish is never topped, a dish already topped by
// this tray is not topped again, and a lone dish without priority is left alone.
TEST_F(ToppingTrays, BurnedToppedOrUnprioritisedDishesStayAsTheyAre) {
  for (const TrayCase& c : kTrays) {
    ToppingIngredientTray* tray = MakeTray(c);
    for (auto [before, after] : c.steps) {
      SCOPED_TRACE(std::to_string(c.ingredient) + ": " + std::to_string(before));
      // Quality 0 and any quality below it count as burned; -5 guards against a test for exactly
      // zero.
      const HandObject burned(Rec(before), 0), belowZero(Rec(before), -5), topped(Rec(after), 90);
      EXPECT_EQ(Visit(*tray, burned, HandObject(), 1, 0).first, burned);
      EXPECT_EQ(Visit(*tray, HandObject(), belowZero, 0, 1).second, belowZero);
      EXPECT_EQ(Visit(*tray, topped, HandObject(), 1, 0).first, topped);
      // With a finished dish in each hand, neither may change, so falling back from one hand to
      // the other must not top one twice.
      EXPECT_EQ(Visit(*tray, topped, topped, 0, 1), std::make_pair(topped, topped));
      const HandObject fresh(Rec(before), 100);
      // The dish is fresh and its result open, so the missing priority is the one reason left for
      // refusing it.
      EXPECT_EQ(Visit(*tray, fresh, HandObject(), 0, 0).first, fresh);
      // Two dishes and no priority: nothing.
      EXPECT_EQ(Visit(*tray, fresh, fresh, 0, 0), std::make_pair(fresh, fresh));
    }
  }
}

// Both hands hold a dish the tray tops: exactly one changes, the priority
// hand's; a burned priority dish lets the other hand's dish take it.
TEST_F(ToppingTrays, TwoCandidatesOneChangeThePriorityHandFirst) {
  // Results are open throughout, so both rules must agree here. The same dish is put in both
  // hands, which leaves priority and burning as the only things that can decide between them.
  for (const TrayCase& c : kTrays) {
    ToppingIngredientTray* tray = MakeTray(c);
    for (auto [before, after] : c.steps) {
      SCOPED_TRACE(std::to_string(c.ingredient) + ": " + std::to_string(before));
      const HandObject fresh(Rec(before), 80), burned(Rec(before), 0), done(Rec(after), 80);
      EXPECT_EQ(Visit(*tray, fresh, fresh, 1, 0), std::make_pair(done, fresh));
      EXPECT_EQ(Visit(*tray, fresh, fresh, 0, 1), std::make_pair(fresh, done));
      // The left hand comes first but its dish is burned, so the right dish is topped even though
      // its hand has no priority. The next line mirrors this.
      EXPECT_EQ(Visit(*tray, burned, fresh, 1, 0), std::make_pair(burned, done));
      EXPECT_EQ(Visit(*tray, fresh, burned, 0, 1), std::make_pair(done, burned));
    }
  }
}

// A locked result: rule A leaves the dish and tries the other hand; rule B
// changes a single candidate anyway and prefers the other hand only when
// its result is open.
TEST_F(ToppingTrays, LockedResultsFollowTheTraysRule) {
  // Take ingredient 9, rule B, with steps 8 -> 9 and 11 -> 12, and lock 9. Dish 8 alone still
  // becomes 9. With 8 in the priority hand and 11 in the other, 11 becomes 12. With 12 locked as
  // well, the priority hand's 8 becomes 9.
  for (const TrayCase& c : kTrays) {
    ToppingIngredientTray* tray = MakeTray(c);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      auto [before, after] = c.steps[i];
      SCOPED_TRACE(std::to_string(c.ingredient) + ": " + std::to_string(before) + " rule " + c.rule);
      Lock(Rec(after));
      // The bhaji with pav also counts as open while its onion version is.
      if (before == 45) Lock(R::R3_PAV_BHAJI_ONION);
      // Acceptance and openness are separate questions: IsValidReceipe looks at the dish,
      // IsUnlockedDish at whether its result may be made.
      EXPECT_FALSE(tray->IsUnlockedDish(Rec(before)));
      const HandObject fresh(Rec(before), 60), done(Rec(after), 60);
      EXPECT_EQ(Visit(*tray, fresh, HandObject(), 1, 0).first, c.rule == 'B' ? done : fresh);
      // The same dish in both hands means the same locked result, so rule B finds no open
      // alternative and serves the priority hand.
      EXPECT_EQ(Visit(*tray, fresh, fresh, 1, 0), std::make_pair(c.rule == 'B' ? done : fresh, fresh));
      // Another dish of the same tray whose result is open, in the other hand.
      for (size_t j = 0; j < c.steps.size(); ++j) {
        auto [otherBefore, otherAfter] = c.steps[j];
        // Results within a row are distinct, so this skips pairing a step with itself, whose
        // result is the locked one.
        if (otherAfter == after) continue;
        const HandObject other(Rec(otherBefore), 90), otherDone(Rec(otherAfter), 90);
        // Both rules agree here: the hand with the open result is served even though the other one
        // has priority. The mirrored visit makes sure this does not hinge on left or right.
        EXPECT_EQ(Visit(*tray, fresh, other, 1, 0), std::make_pair(fresh, otherDone));
        EXPECT_EQ(Visit(*tray, other, fresh, 0, 1), std::make_pair(otherDone, fresh));
        // Both results locked: rule A changes nothing, rule B the priority hand.
        Lock(Rec(otherAfter));
        if (otherBefore == 45) Lock(R::R3_PAV_BHAJI_ONION);
        EXPECT_EQ(Visit(*tray, fresh, other, 1, 0), std::make_pair(c.rule == 'B' ? done : fresh, other));
        // Opens the second result again, so each pass of the inner loop begins with the outer
        // step's result as the locked one.
        Lock(Rec(otherAfter), false);
        if (otherBefore == 45 && before != 45) Lock(R::R3_PAV_BHAJI_ONION, false);
      }
      // Locks outlive the tray, so they are undone before the next step and the next row are
      // tried.
      Lock(Rec(after), false);
      Lock(R::R3_PAV_BHAJI_ONION, false);
    }
  }
}

// Four stages: with the plain version locked, the onion version keeps the dish open, and the visit
// still gives the plain one. With both locked it is closed, and opening the plain version alone
// opens it again.
TEST_F(ToppingTrays, PavOnBhajiIsOpenWhileEitherPavBhajiIs) {
  ToppingIngredientTray* pav = MakeTray("R3_ToppingIngrdientScript", 30, 46);
  Lock(R::R3_PAV_BAHAJI);
  EXPECT_TRUE(pav->IsUnlockedDish(R::R3_BHAJI));
  // The tray is of rule A, which would leave the dish alone if its result counted as locked, so
  // the change proves that the onion version opens it.
  EXPECT_EQ(Visit(*pav, HandObject(R::R3_BHAJI, 75), HandObject(), 1, 0).first, HandObject(R::R3_PAV_BAHAJI, 75));
  Lock(R::R3_PAV_BHAJI_ONION);
  EXPECT_FALSE(pav->IsUnlockedDish(R::R3_BHAJI));
  Lock(R::R3_PAV_BAHAJI, false);
  EXPECT_TRUE(pav->IsUnlockedDish(R::R3_BHAJI));
}

TEST_F(ToppingTrays, TheCasesOfTheRules) {
  ToppingIngredientTray* onion = MakeTray("GrillToppingIngredientScript", 24, 35);
  // Burned fish in the priority hand, fresh lobster in the other.
  EXPECT_EQ(Visit(*onion, HandObject(R::Fish, 0), HandObject(R::Lobster, 100), 1, 0),
            std::make_pair(HandObject(R::Fish, 0), HandObject(R::Lobster_with_Onions, 100)));
  // Neither sauce repeats itself: the green tray refuses a fish that already has green mayo, while
  // the white tray adds to it and reaches the dish with both.
  ToppingIngredientTray* green = MakeTray("GrillToppingIngredientScript", 25, 36);
  ToppingIngredientTray* white = MakeTray("GrillToppingIngredientScript", 26, 37);
  EXPECT_EQ(Visit(*green, HandObject(R::Fish_with_Green_Mayo, 100), HandObject(), 1, 0).first,
            HandObject(R::Fish_with_Green_Mayo, 100));
  EXPECT_EQ(Visit(*white, HandObject(R::Fish_with_Green_Mayo, 100), HandObject(), 1, 0).first,
            HandObject(R::Fish_with_Green_Mayo_and_White_Mayo, 100));
  // The waffles steer by what each tray can make.
  ToppingIngredientTray* berries = MakeTray("WaffleToppingIngredientScript", 6, 8);
  // A plain waffle is accepted by the berry tray but has no transition there, since berries go on
  // a waffle with honey. Two plain waffles therefore stay as they are.
  EXPECT_EQ(Visit(*berries, HandObject(R::WAFFLE, 100), HandObject(R::WAFFLE, 100), 1, 0),
            std::make_pair(HandObject(R::WAFFLE, 100), HandObject(R::WAFFLE, 100)));
  EXPECT_EQ(Visit(*berries, HandObject(R::WAFFLE, 100), HandObject(R::WAFFLE_WITH_HONEY, 90), 1, 0),
            std::make_pair(HandObject(R::WAFFLE, 100), HandObject(R::WAFFLE_WITH_HONEY_AND_BERRIES, 90)));
  ToppingIngredientTray* honey = MakeTray("WaffleToppingIngredientScript", 5, 7);
  // The priority hand already has honey, so the plain waffle in the other hand takes it. Both
  // hands then hold equal dishes, each with its own quality, here 100 in both.
  EXPECT_EQ(Visit(*honey, HandObject(R::WAFFLE_WITH_HONEY, 100), HandObject(R::WAFFLE, 100), 1, 0),
            std::make_pair(HandObject(R::WAFFLE_WITH_HONEY, 100), HandObject(R::WAFFLE_WITH_HONEY, 100)));
  // Rule B: the one candidate changes although its result is locked.
  Lock(R::WAFFLE_WITH_HONEY);
  // The soda in the priority hand cannot be topped, which makes the waffle the one candidate even
  // without priority on its hand. This differs from a lone dish beside an empty hand, where
  // missing priority means no change.
  EXPECT_EQ(Visit(*honey, HandObject(R::WAFFLE, 100), HandObject(R::Soda, 100), 0, 1).first,
            HandObject(R::WAFFLE_WITH_HONEY, 100));
}

// Priority matters here just when both hands are empty, and then the right hand wins only if it
// has priority and the left has not. With one hand free, the bread goes there.
TEST_F(ToppingTrays, TheBreadTrayGivesBreadByItsHandRule) {
  ToppingIngredientTray* bread = MakeTray("HamIngredientScript", 19, 32);
  const HandObject none, bun(R::Bread, 100), fish(R::Fish, 40);
  struct Case {
    const char* name;
    HandObject left, right;
    int lp, rp;
    // Written out in full instead of derived, as a given bread appears in a hand that was empty.
    HandObject leftAfter, rightAfter;
  };
  const Case cases[] = {
      {"both empty", none, none, 0, 0, bun, none},
      {"both empty, left has priority", none, none, 1, 0, bun, none},
      {"both empty, only the right has priority", none, none, 0, 1, none, bun},
      {"left empty", none, fish, 0, 1, bun, fish},
      {"right empty", fish, none, 1, 0, fish, bun},
      {"both full", fish, fish, 1, 0, fish, fish},
      {"both full of bread", bun, bun, 1, 0, bun, bun},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Visit(*bread, c.left, c.right, c.lp, c.rp), std::make_pair(c.leftAfter, c.rightAfter));
  }
  // The bread takes the quality the empty hand carries.
  EXPECT_EQ(Visit(*bread, HandObject(R::NONE, 77), fish, 0, 1).first, HandObject(R::Bread, 77));
}

// Unlike the bread tray, these ignore priority: with both hands empty and priority on the right,
// the dish still goes to the left hand.
TEST_F(ToppingTrays, NachosAndQuesadillaTraysGiveToAFreeHandLeftFirst) {
  for (auto [ingredient, kind, dish] : {std::tuple{68, 94, R::C7_Nachos}, std::tuple{71, 95, R::C7_Quesadilla}}) {
    SCOPED_TRACE(ingredient);
    ToppingIngredientTray* giver = MakeTray("C7_ToppingIngredientScript", ingredient, kind);
    const HandObject none, fresh(dish, 100), churros(R::C7_Churros, 50);
    EXPECT_EQ(Visit(*giver, none, none, 0, 1), std::make_pair(fresh, none));
    EXPECT_EQ(Visit(*giver, churros, none, 1, 0), std::make_pair(churros, fresh));
    EXPECT_EQ(Visit(*giver, none, churros, 0, 1), std::make_pair(fresh, churros));
    // Full hands, even of the tray's own dish: nothing.
    EXPECT_EQ(Visit(*giver, fresh, churros, 1, 0), std::make_pair(fresh, churros));
    EXPECT_EQ(Visit(*giver, fresh, fresh, 0, 1), std::make_pair(fresh, fresh));
    // A giver tops nothing, so even its own dish is not a valid one to bring to it.
    EXPECT_FALSE(giver->IsValidReceipe(dish));
  }
}

TEST_F(ToppingTrays, ATrayWithoutARowAcceptsAndGivesNothing) {
  // An ingredient of -1 is no ingredient at all; the visit must pass quietly instead of failing in
  // the lookup.
  ToppingIngredientTray* unset = MakeTray("GrillToppingIngredientScript", -1, 34);
  const HandObject fish(R::Lobster, 100);
  EXPECT_EQ(Visit(*unset, fish, HandObject(), 1, 0).first, fish);
  // Ingredient 24 does have a row, but in the grill's table, where it tops lobster. On this
  // template it must find nothing, so the lobster stays. Searching all the tables would turn it
  // into lobster with onions.
  ToppingIngredientTray* stranger = MakeTray("C8_ToppingIngredientScript", 24, 104);
  EXPECT_EQ(Visit(*stranger, fish, HandObject(), 1, 0).first, fish);
  // Empty hands are tried too, because a tray without a row must not act as a giver either.
  EXPECT_EQ(Visit(*stranger, HandObject(), HandObject(), 0, 0), std::make_pair(HandObject(), HandObject()));
}

TEST_F(ToppingTrays, EveryAreaTableHasOneRowPerIngredientWithKnownIds) {
  size_t rows = 0;
  for (int area = 0; area < 8; ++area) {
    const ToppingTable& table = topping_tables::Area(area);
    for (const ToppingRow& row : table) {
      // Compares addresses, not contents. If an ingredient had two rows, Find could return just
      // one of them, and the check would fail on the other.
      EXPECT_EQ(topping_tables::Find(table, row.ingredient), &row);
      EXPECT_EQ(design_ids::AreaOfIngredient(row.ingredient), area);
      ++rows;
    }
  }
  // The 33 rows written out above plus ingredients 19, 68 and 71, which give a dish, make 36. A
  // row added to the tables without a matching case here fails this count.
  EXPECT_EQ(rows, kTrays.size() + 3);  // and the three givers
  // Areas run from 0 to 7, and the index just past them must yield an empty table.
  EXPECT_TRUE(topping_tables::Area(8).empty());
}

}  // namespace
}  // namespace traytest

namespace traytest {
namespace {

// Keeps the tray helpers but lets taps run their course, so TickCount can be read while the visit
// is still pending.
class ToppingTrayTaps : public ToppingTrays {
 protected:
  void SetUp() override {
    ToppingTrays::SetUp();
    // Far away, so that a tap's frames end before the chef arrives.
    chef->transform().position({-7.5f, 0, 0});
  }
  // Copies the name of the state now playing, so the result does not depend on the animator after
  // the call.
  std::string State(dw::Animator* animator) { return std::string(animator->currentStateInfo().name); }
};

TEST_F(ToppingTrayTaps, ATapSoundsReplaysTheItemAndQueuesTheChefWithoutPunching) {
  // Food level and area are set before the tray is made, because the item takes its upgrade level
  // as it is created for the ingredient.
  game->SetFoodLevel(I::Pineapple, 2, 2);
  LevelDesigner::Instance()->AreaIndex(2);
  ToppingIngredientTray* tray = MakeTray("GrillToppingIngredientScript", 23, 34);
  ASSERT_TRUE(tray->ingredient);
  EXPECT_EQ(tray->ingredient->ingredientId, I::Pineapple);
  EXPECT_EQ(tray->ingredient->upgradeLevel, 2);
  Step();
  dw::Animator* item = tray->ingredient->ingrdientAnimator.get();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetInteger("IngredientId"), 23);
  dwtest::Tap(engine(), &tray->gameObject(), [&] { Step(); });
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_EQ(tray->TickCount(), 1);
  // The tap was accepted, as the sound and the count show, so the missing tween means that this
  // tray does not punch, not that the tap was missed.
  EXPECT_FALSE(dw::Tweens::Get().IsTweening(tray->transform()));
  EXPECT_EQ(item->GetInteger("IngUpgradeLevel"), 2);
  // Locked or outside play: no sound, no visit.
  tray->Init(true, 1);
  EXPECT_FALSE(tray->gameObject().activeSelf());
  // Called directly, since the tray is hidden. It is opened again before the screen changes, so
  // the second call is refused for the screen alone and not for the lock.
  tray->OnMouseDown();
  tray->Init(false, 1);
  Constant::CurrentState(Constant::RECBOOK_SCREEN);
  tray->OnMouseDown();
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_EQ(tray->TickCount(), 1);
}

// Three trays of one area answer a tap differently: the sauce punches at scale 1, the green
// chutney punches at 1.3, and the pav tray plays its Clicked state instead of punching.
TEST_F(ToppingTrayTaps, AreaThreeTraysPunchFromTheirRestScaleAndThePavTrayPlaysItsOwnAnimation) {
  ToppingIngredientTray* sauce = MakeTray("R3_ToppingIngrdientScript", 29, 47);
  sauce->transform().position({-3, -3.4f, 0});
  // The loader places the green chutney tray at 1.3 before setting it up.
  dw::GameObject* o = engine().Instantiate(dw::Template{"R3_ToppingIngrdientScript"}, dw::Vector3{0, -3.4f, 0});
  // Scaled before Init, as the order matters to what set-up sees.
  o->transform().localScale({1.3f, 1.3f, 1.3f});
  auto* chutney = o->GetComponent<ToppingIngredientTray>();
  chutney->MachineType(K::R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE);
  chutney->Init(false, 1);
  chutney->IngredientId(I::R3_Green_Chatani);
  // The stored vector stays at one although the object was scaled to 1.3, so it does not mirror
  // the scale in use.
  EXPECT_EQ(chutney->vec, dw::Vector3::one());
  // The level is stored for area 3 and the area index is set to 3 to match; the pav tray's
  // animator is then expected to show level 2.
  game->SetFoodLevel(I::R3_Pav, 3, 2);
  LevelDesigner::Instance()->AreaIndex(3);
  o = engine().Instantiate(dw::Template{"R3_PavToppingTray"}, dw::Vector3{3, -3.4f, 0});
  auto* pav = o->GetComponent<R3_ToppingIngrdientScript>();
  pav->MachineType(K::R3_PAV_INGREDIENT_MACHINE);
  pav->Init(false, 2);
  pav->IngredientId(I::R3_Pav);
  ASSERT_TRUE(pav->ClickedAnimator);
  EXPECT_EQ(pav->ClickedAnimator->GetInteger("IngUpgradeLevel"), 2);
  Step();
  for (ToppingIngredientTray* tray : {sauce, chutney, static_cast<ToppingIngredientTray*>(pav)})
    dwtest::Tap(engine(), &tray->gameObject(), [&] { Step(); });
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 3u);
  EXPECT_TRUE(dw::Tweens::Get().IsTweening(sauce->transform()));
  EXPECT_TRUE(dw::Tweens::Get().IsTweening(chutney->transform()));
  EXPECT_FALSE(dw::Tweens::Get().IsTweening(pav->transform()));
  EXPECT_EQ(State(pav->ClickedAnimator.get()), "Clicked");
  // The item of an area-3 tray stays still on a tap.
  EXPECT_NE(State(sauce->ingredient->ingrdientAnimator.get()), "Clicked");
  for (ToppingIngredientTray* tray : {sauce, chutney, static_cast<ToppingIngredientTray*>(pav)})
    EXPECT_EQ(tray->TickCount(), 1);
  // A green chutney tray at any other scale does not punch.
  StepSeconds(0.5);
  // The half second before this lets the earlier punch end. Otherwise its tween would still be
  // running and the check below could not tell an old punch from a new one.
  chutney->transform().localScale(dw::Vector3::one());
  dwtest::Tap(engine(), &chutney->gameObject(), [&] { Step(); });
  EXPECT_FALSE(dw::Tweens::Get().IsTweening(chutney->transform()));
  // The scale decides about the punch alone: the tap itself still counts and still sounds.
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 4u);
}

// Tapped in play, the chef walks over and the held dish takes the topping.
TEST_F(ToppingTrayTaps, TheChefsVisitAfterATapTopsTheHeldDish) {
  ToppingIngredientTray* coke = MakeTray("C6_ToppingIngredientScript", 54, 78);
  Hands(*chef, HandObject(R::C6_HotDog_Fries, 66), HandObject(), 1, 0);
  dwtest::Tap(engine(), &coke->gameObject(), [&] { Step(); });
  // The count rises with the tap and is back at 0 once the visit has been made, so this waits for
  // the whole walk without fixing its length.
  ASSERT_TRUE(StepUntil([&] { return coke->TickCount() == 0; }));
  // Turning round on the way may have moved the dish to the other hand.
  const HandObject topped(R::C6_HotDog_Fries_Coke, 66);
  EXPECT_TRUE(chef->leftHandObject == topped || chef->rightHandObject == topped)
      << static_cast<int>(chef->leftHandObject.id) << " / " << static_cast<int>(chef->rightHandObject.id);
}

// The item drawn on the tray stands partly above the tray's own tap area:
// a press on its top is the tray's tap all the same.
TEST_F(ToppingTrayTaps, APressOnTheItemAboveTheTrayIsTheTraysTap) {
  ToppingIngredientTray* coke = MakeTray("C6_ToppingIngredientScript", 54, 78);
  Step();
  // Both colliders are needed, the tray's own and the item's, because the press has to miss the
  // first and land on the second.
  auto* own = coke->gameObject().GetComponent<dw::Collider2D>();
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(coke->ingredient);
  auto* item = coke->ingredient->gameObject().GetComponent<dw::Collider2D>();
  ASSERT_NE(item, nullptr);
  const dw::Rect tray = own->bounds(), drawn = item->bounds();
  // A precondition of the test: if the item did not reach above the tray, the chosen point would
  // lie inside the tray's own area and the tap would prove nothing.
  ASSERT_GT(drawn.y + drawn.height, tray.y + tray.height) << "the item reaches above the tray";
  // Centred on the item and halfway between the two upper edges. With the tray's top at 1.0 and
  // the item's at 1.4, the point lies at 1.2, above the tray but still on the item.
  const dw::Vector2 top{drawn.x + drawn.width / 2, (tray.y + tray.height + drawn.y + drawn.height) / 2};
  // The point is in world units while the tap takes a screen position, hence the conversion.
  dwtest::TapAt(engine(), engine().Module<dw::UiModule>().WorldToScreen(top), [&] { Step(); });
  EXPECT_EQ(coke->TickCount(), 1);
}

}  // namespace
}  // namespace traytest
