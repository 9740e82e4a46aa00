#include "data/GameData.hpp"

#include <algorithm>
#include <string>

#include "engine/Log.hpp"

void GameData::AddArea(int areaId, int levels, int unlockedLevels, int unlockedSubLevels) {
  std::vector<AreaRecord>& areas = gameData.areas;
  std::optional<AreaRecord> record = AreaRecord::ForArea(areaId);
  if (!record || static_cast<size_t>(areaId) != areas.size()) {
    dw::Log::Error("AddArea: area " + std::to_string(areaId) + " cannot follow " +
                   std::to_string(areas.size()) + " areas");
    return;
  }
  // The configured counts are checked with the content; keep the record sound anyway.
  levels = std::max(0, levels);
  unlockedLevels = std::clamp(unlockedLevels, 0, levels);
  unlockedSubLevels = std::clamp(unlockedSubLevels, 0, LEVEL_INFO::kSubLevels);

  AREA_LEVEL_DATA& area = record->base();
  area.areaId = areaId;
  area.levelInfo.resize(static_cast<size_t>(levels));
  for (int i = 0; i < unlockedLevels; ++i) {
    LEVEL_INFO& level = area.levelInfo[static_cast<size_t>(i)];
    level.levelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
    const int open = (i == unlockedLevels - 1) ? unlockedSubLevels : LEVEL_INFO::kSubLevels;
    for (int s = 0; s < open; ++s)
      level.subLevelInfo[static_cast<size_t>(s)].subLevelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  }
  area.unlockedLevel = unlockedLevels;
  areas.push_back(std::move(*record));
}

// Without a loaded record the wallet is empty and only the first area is open.
bool GameData::IsEnergyFull() { return false; }
double GameData::EnergyMaxValue() { return 0; }
int GameData::EnergyToPlayLevel() { return 0; }
void GameData::SubEnergy(double) {}

int GameData::GetUnlockedAreaCardCount() { return 1; }
int GameData::GetAreaUnlockedLevel(int) { return 0; }
bool GameData::IsDecorRoomUnlocked() { return false; }
bool GameData::IsRoomAvailable() { return false; }

DISHWOLD_COMPONENT(GameData);
