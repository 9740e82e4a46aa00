#pragma once

// Recipe ids, 0 to 141; the named values come with the recipe table.
enum class RECEIPE_ID : int { NONE = -1 };
