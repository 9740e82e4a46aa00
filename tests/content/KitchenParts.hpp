#pragma once
#include <functional>
#include <set>
#include <vector>

#include "data/DesignIds.hpp"

// What a kitchen can hand to a customer, worked out from what each part does
// when the chef comes to it (the rules of the kitchen parts), independently
// of the content generator's model: which dishes a part puts into an empty
// hand, how a tray or a machine changes the dish in a hand, and which of
// these need the result, or another dish, to be unlocked at the level.
namespace kitchen_parts {

struct Kitchen {
  std::vector<MACHINE_IDS> machines;
  std::vector<INGREDIENTS_IDS> ingredients;
  // Whether a dish is unlocked at the level being played.
  std::function<bool(RECEIPE_ID)> unlocked;
};

// Every dish the chef can hold in this kitchen, handed over or not.
std::set<RECEIPE_ID> Reachable(const Kitchen& kitchen);

// Dishes a customer can be handed: held dishes that are finished dishes
// (the pre-assembled portions, plain bread, bhaji, idli and the plain taco
// never leave their part or always take something more).
bool CanBeServed(RECEIPE_ID dish);

}  // namespace kitchen_parts
