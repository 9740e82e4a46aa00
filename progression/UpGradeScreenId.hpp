#pragma once

// The tabs of the upgrades screen.
enum class UpGradeScreenId : int { None = -1, MachineScreen = 0, FoodScreen = 1 };
