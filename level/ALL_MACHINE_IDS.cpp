/*
 * Turns the shared id list into a table of names and looks a name up by its id, with a build-time
 * check that the list and kUnitCount agree.
 */
#include "level/ALL_MACHINE_IDS.hpp"

#include <array>

namespace all_machine_ids {
namespace {
#define DW_ALL_MACHINE_ID_NAME(name) #name,
constexpr std::array<std::string_view, kUnitCount> kNames{DW_ALL_MACHINE_IDS(DW_ALL_MACHINE_ID_NAME)};
#undef DW_ALL_MACHINE_ID_NAME
#define DW_ALL_MACHINE_ID_COUNT(name) +1
static_assert(0 DW_ALL_MACHINE_IDS(DW_ALL_MACHINE_ID_COUNT) == kUnitCount);
#undef DW_ALL_MACHINE_ID_COUNT
}  // namespace

std::string_view Name(ALL_MACHINE_IDS id) {
  int v = static_cast<int>(id);
  return v >= 0 && v < kUnitCount ? kNames[static_cast<size_t>(v)] : std::string_view();
}

}  // namespace all_machine_ids
