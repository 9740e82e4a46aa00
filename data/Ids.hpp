#pragma once

// Id enumerations of the design tables; -1 stands for none.
enum class RECEIPE_ID : int { NONE = -1 };
enum class INGREDIENTS_IDS : int { NONE = -1 };
enum class MACHINE_IDS : int { NONE = -1 };
