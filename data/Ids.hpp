#pragma once
#include "data/RECEIPE_ID.hpp"

// Id enumerations of the design tables; -1 stands for none.
enum class INGREDIENTS_IDS : int { NONE = -1 };
enum class MACHINE_IDS : int { NONE = -1 };
