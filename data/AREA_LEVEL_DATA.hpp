#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/RECEIPE_ID.hpp"
#include "engine/Json.hpp"

// State of a level or sub-level.
enum class LEVEL_STATUS : int {
  LOCKED = 0,
  UNLOCKED_NOT_PLAYED = 1,
  UNLOCKED_PLAYED = 2,
  GOING_TO_UNLOCKED = 3,  // reached, waiting for the map's unlock effect
};

// The JSON readers below take the members of one record over into the
// existing record (absent members read as 0; lists keep their lengths) and
// throw SaveFormatError on a member of the wrong kind. Values that index
// something are brought into range.

class SUB_LEVEL_INFO {
 public:
  LEVEL_STATUS subLevelStatus = LEVEL_STATUS::LOCKED;
  int starValue = 0;         // a won sub-level holds 1
  int coinsEarned = 0;       // target value earned in the last result
  int levelPlayedCount = 0;  // times started

  dw::Json getJsonObject() const;
  void setJsonObject(const std::string& text);
  void setJsonNode(const dw::Json& node);
};

class LEVEL_INFO {
 public:
  static constexpr int kSubLevels = 3;  // A, B, C

  int userCurrentSubLevel = 0;
  LEVEL_STATUS levelStatus = LEVEL_STATUS::LOCKED;
  std::array<SUB_LEVEL_INFO, kSubLevels> subLevelInfo{};

  dw::Json getJsonObject() const;
  void setJsonObject(const std::string& text);
  void setJsonNode(const dw::Json& node);
};

// The progress of one area; each area's record class adds its own fields.
class AREA_LEVEL_DATA {
 public:
  static constexpr int kAreaCount = 8;

  int areaId = 0;
  int userCurrentLevel = 0;
  int unlockedLevel = 1;  // levels 0 to unlockedLevel - 1 are open
  int CustomerPatience = 0;
  int ExtraTip = 0;
  std::vector<LEVEL_INFO> levelInfo;
  std::vector<RECEIPE_ID> usedRecipeIds;  // in the order first served

  dw::Json getJsonObject() const;
  void setJsonObject(const std::string& text);
  void setJsonNode(const dw::Json& node);
};
