#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/DesignIds.hpp"

// What the design tables ask of the rest of the game: the player's progress
// and upgrade levels (kept by the save facade) and the texts of titles (kept
// by the text table). Gathered here so the tables' own rules read plainly.
namespace table_queries {

// Level count of every area the save creates, in area order. With
// onlyExisting, a save facade that is not there yet is not made for the
// question, and the answer is empty.
std::vector<int> ConfiguredAreaLevelCounts(bool onlyExisting = false);

// Upgrade levels bought in the current area.
int IngredientUpgradeLevel(INGREDIENTS_IDS id);
int MachineUpgradeLevel(MACHINE_IDS id);
bool IsIngredientMaxUpgraded(INGREDIENTS_IDS id);
bool IsMachineMaxUpgraded(MACHINE_IDS id);

// Open levels of the current area.
int UnlockedLevel();

// The saved position: current area, level and sub-level.
void CurrentArea(int area);
int UserCurrentLevel();
void UserCurrentLevel(int level);
int UserCurrentSubLevel();
void UserCurrentSubLevel(int subLevel);

// Progress of any area.
int AreaUnlockedLevel(int area);
bool IsSubLevelLocked(int area, int level, int subLevel);
int SubLevelStarCount(int area, int level, int subLevel);

// The current text of the text-table field of that name; empty when none.
std::string TitleText(std::string_view field);
// The text-table field itself, read as it is whenever it is read (nullptr: no such field).
const std::string* TitleField(std::string_view field);

}  // namespace table_queries
