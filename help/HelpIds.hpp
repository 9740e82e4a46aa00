#pragma once
#include <optional>
#include <string_view>

#include "help/HELP_ID.hpp"

// The names of the level tutorials' ids, as the step tables write them.
namespace help_ids {

inline constexpr int kHelpCount = 144;      // HELP_ID 0 to 143
inline constexpr int kPositionCount = 93;   // HELP_POSTION_ID 0 to 92

// The enumerator's name; empty for a value outside the enumeration.
std::string_view Name(HELP_ID id);
std::string_view Name(HELP_POSTION_ID id);
std::string_view Name(HAND_ID id);
std::string_view Name(GIRL_ANIM_ID id);

// The value of a name; nothing for an unknown name.
std::optional<HELP_ID> HelpByName(std::string_view name);
std::optional<HELP_POSTION_ID> PositionByName(std::string_view name);
std::optional<HAND_ID> HandByName(std::string_view name);
std::optional<GIRL_ANIM_ID> GirlAnimByName(std::string_view name);

}  // namespace help_ids
