#pragma once

// Food ids, 0 to 86; the named values come with the recipe table.
enum class INGREDIENTS_IDS : int { NONE = -1 };
