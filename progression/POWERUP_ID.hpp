#pragma once

// The in-level boosters.
enum class POWERUP_ID : int { None = -1, NO_BURN = 0, TIP = 1, INSTANT_COOK = 2, SPEED_UP_CHEF = 3 };
