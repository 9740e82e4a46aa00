/*
 * Turns the id lists into name tables and converts between ids and names in both directions. The
 * tables expand the same lists as the enumerations, so the position of a name is its id value. All
 * lookups go through two shared helpers, one by index and one by text.
 */
#include "data/DesignIds.hpp"

#include <array>

namespace design_ids {
namespace {

#define DW_ID_NAME(name) #name,
constexpr std::array<std::string_view, kRecipeCount> kRecipeNames{DW_RECEIPE_IDS(DW_ID_NAME)};
constexpr std::array<std::string_view, kIngredientCount> kIngredientNames{DW_INGREDIENTS_IDS(DW_ID_NAME)};
constexpr std::array<std::string_view, kMachineCount> kMachineNames{DW_MACHINE_IDS(DW_ID_NAME)};
#undef DW_ID_NAME

// The counts above must match the lists; a missing or extra entry fails here.
#define DW_ID_COUNT(name) +1
// Expands to 0 +1 +1 and so on. The check is needed because an array accepts too few initializers
// and would leave empty names at its end.
static_assert(0 DW_RECEIPE_IDS(DW_ID_COUNT) == kRecipeCount);
static_assert(0 DW_INGREDIENTS_IDS(DW_ID_COUNT) == kIngredientCount);
static_assert(0 DW_MACHINE_IDS(DW_ID_COUNT) == kMachineCount);
#undef DW_ID_COUNT

// Tests the signed index before the cast, so -1 gives empty text.
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int index) {
  return index >= 0 && index < static_cast<int>(N) ? names[static_cast<size_t>(index)] : std::string_view();
}

// Compares exactly, including capitals. The -1 for a missing name becomes None or NONE once cast.
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::string_view Name(RECEIPE_ID id) { return NameAt(kRecipeNames, static_cast<int>(id)); }
std::string_view Name(INGREDIENTS_IDS id) { return NameAt(kIngredientNames, static_cast<int>(id)); }
std::string_view Name(MACHINE_IDS id) { return NameAt(kMachineNames, static_cast<int>(id)); }

RECEIPE_ID RecipeByName(std::string_view name) {
  return static_cast<RECEIPE_ID>(IndexOf(kRecipeNames, name));
}
INGREDIENTS_IDS IngredientByName(std::string_view name) {
  return static_cast<INGREDIENTS_IDS>(IndexOf(kIngredientNames, name));
}
MACHINE_IDS MachineByName(std::string_view name) {
  return static_cast<MACHINE_IDS>(IndexOf(kMachineNames, name));
}

// Ranges are half open, and the last entry closes area 7. Soda (16) is not below 16, so area 1
// rejects it and area 2 takes it.
int AreaOfIngredient(INGREDIENTS_IDS id) {
  // First food id of each area; the foods of an area are consecutive.
  static constexpr int kFirst[kAreaCount + 1] = {0, 7, 16, 27, 36, 49, 61, 74, kIngredientCount};
  int v = static_cast<int>(id);
  for (int a = 0; a < kAreaCount; ++a)
    if (v >= kFirst[a] && v < kFirst[a + 1]) return a;
  return -1;
}

}  // namespace design_ids
