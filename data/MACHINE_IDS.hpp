#pragma once

// Machine kinds, 0 to 111; the named values come with the upgrade table.
enum class MACHINE_IDS : int { NONE = -1 };
