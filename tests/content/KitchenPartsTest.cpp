/*
 * Checks the kitchen rules on small made-up kitchens, apart from the game's level tables. One test
 * runs a table of cases through Reachable, each asking whether a single dish can be held with the
 * given parts and unlocks. The other checks that CanBeServed refuses half-made dishes and NONE.
 */
#include <gtest/gtest.h>

#include <set>

#include "KitchenParts.hpp"

namespace kitchen_parts {
namespace {

using R = RECEIPE_ID;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

struct Case {
  const char* name;
  std::vector<K> machines;
  std::vector<I> ingredients;
  // Because empty stands for no locks at all, a case where nothing is unlocked cannot be written
  // with this field.
  std::set<R> unlocked;  // empty: everything unlocked
  R dish;
  bool made;
};

// The reachability of a dish follows the parts' rules, not the content.
TEST(KitchenParts, WhatAKitchenCanMakeFollowsThePartsRules) {
  // Locked cases leave out just the dish whose lock matters. In the pastry pair, M and MC are
  // unlocked but C is not, so C's part is not shown and MC stays out of reach although it is
  // unlocked itself.
  const Case cases[] = {
      {"chips need the fryer and the potato tray", {K::POTATO_CHIP_FRYER}, {I::Potato}, {}, R::POTATO_CHIPS, true},
      {"no potato tray, no chips", {K::POTATO_CHIP_FRYER}, {}, {}, R::POTATO_CHIPS, false},
      {"the sauce tray tops chips even while its dish is locked", {K::POTATO_CHIP_FRYER}, {I::Potato, I::Red_Sauce},
       {R::POTATO_CHIPS}, R::POTATO_CHIPS_RED_SAUCE, true},
      {"a grill topping needs its result unlocked", {K::Grill_Machine}, {I::Fish, I::GreenMayo}, {R::Fish},
       R::Fish_with_Green_Mayo, false},
      {"both mayos through either one", {K::Grill_Machine}, {I::Fish, I::GreenMayo, I::WhiteMayo},
       {R::Fish, R::Fish_with_White_Mayo, R::Fish_with_Green_Mayo_and_White_Mayo}, R::Fish_with_Green_Mayo_and_White_Mayo,
       true},
      {"ham goes on bread from the bread tray", {K::Ham_Maker}, {I::Bread_Ham, I::Cheese}, {}, R::Bread_with_ham_and_cheese,
       true},
      {"a double samosa needs the double unlocked", {K::R3_DEEP_FRYER}, {I::R3_Raw_Samosa}, {R::R3_SINGLE_SAMOSA},
       R::R3_DOUBLE_SAMOSA, false},
      {"pav bhaji from the bhaji pot and the pav tray", {K::R3_PAV_BHAJI_MACHINE}, {I::R3_Pav}, {R::R3_PAV_BHAJI_ONION},
       R::R3_PAV_BAHAJI, true},
      {"a pastry pair shows only with both flavours unlocked", {K::C6_PESTRY_MACHINE}, {},
       {R::C6_Pestry_M, R::C6_Pestry_MC}, R::C6_Pestry_MC, false},
      {"the pastry with all three flavours", {K::C6_PESTRY_MACHINE}, {}, {}, R::C6_Pestry_MCS, true},
      {"a taco needs the plain taco unlocked", {K::C7_TACO_MACHINE}, {I::C7_Taco}, {R::C7_Taco_Veg}, R::C7_Taco_Veg, false},
      {"a veg taco from shell tray, stove and packer", {K::C7_TACO_MACHINE}, {I::C7_Taco}, {R::C7_Taco, R::C7_Taco_Veg},
       R::C7_Taco_Veg, true},
      {"nachos come from their tray alone", {}, {I::C7_Nachos, I::C7_Salasa}, {}, R::C7_Nachos_with_Salsa_dip, true},
      {"scoops build in the hand", {}, {I::Vanilla, I::Pista, I::BlackCurrent}, {R::Vanilla}, R::Vanilla_Pista_BlackCurrent,
       true},
      {"the duck fryer starts by itself", {K::C8_DUCK_FRYER}, {I::C8_Salad}, {}, R::C8_DuckCanard_With_Salad, true},
  };
  for (const Case& c : cases) {
    // The lambda holds c by reference, which is sound because k does not outlive this turn of the
    // loop.
    Kitchen k{c.machines, c.ingredients, [&](R r) { return c.unlocked.empty() || c.unlocked.count(r) > 0; }};
    EXPECT_EQ(Reachable(k).count(c.dish) > 0, c.made) << c.name;
  }
}

TEST(KitchenParts, PartsThatNeverHandOverAreNotServed) {
  for (R r : {R::Bread, R::R3_BHAJI, R::R3_IDLI, R::R3_UNFRIED_SAMOSA, R::R3_UNFRIED_WADA, R::C7_Taco, R::NONE})
    EXPECT_FALSE(CanBeServed(r)) << design_ids::Name(r);
  // The contrast to C7_Taco above: the same shell with a filling is a finished dish.
  EXPECT_TRUE(CanBeServed(R::C7_Taco_Veg));
}

}  // namespace
}  // namespace kitchen_parts
