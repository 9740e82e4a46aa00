/*
 * Answers whether first-time helps have been completed and records their completion in the game
 * data held in memory. The area flags share one lookup of the first area record, so a macro builds
 * each getter and setter pair from the same pattern, while the other flags are written straight to
 * gameData. Setters that save do so only for true; a flag put back to false stays in memory until
 * something else saves.
 */
#include "data/GameData.hpp"

// The first-time helps of the map, the upgrades screen, the level and the
// rooms. Nine flags live in area 0's record whatever area is played; the
// others in the save record. The setters marked "and saves" write the file
// when they set their flag.
namespace {

// Gives null while there are no area records, as before the start-up has added them, so callers
// test the result before using it. Look it up anew for each access instead of keeping it across a
// change to the areas.
BROTHMERE1_DATA* AreaZero(std::vector<AreaRecord>& areas) {
  return areas.empty() ? nullptr : areas.front().As<BROTHMERE1_DATA>();
}

}  // namespace

// SavesWhenSet is a literal at each expansion, so whether a setter saves is fixed there. Without
// area 0 the getter answers false and the setter has no field to store in.
#define DW_AREA_ZERO_FLAG(Getter, Setter, Field, SavesWhenSet)     \
  bool GameData::Getter() {                                        \
    BROTHMERE1_DATA* area = AreaZero(gameData.areas);              \
    return area && area->Field;                                    \
  }                                                                \
  void GameData::Setter(bool objectValue) {                        \
    if (BROTHMERE1_DATA* area = AreaZero(gameData.areas)) area->Field = objectValue; \
    if (SavesWhenSet && objectValue) saveData();                   \
  }

DW_AREA_ZERO_FLAG(IsGameStartHelpCompleted, setGameStartHelpCompleted, GameStartHelpCompleted, false)
DW_AREA_ZERO_FLAG(IsGameUpgradeHelpCompleted, setGameUpgradeHelpCompleted, GameUpgradeHelpCompleted, true)
DW_AREA_ZERO_FLAG(IsStorageHelpCompleted, setStorageHelpCompleted, StorageHelpCompleted, false)
DW_AREA_ZERO_FLAG(IsDustbinHelpCompleted, setDustbinHelpCompleted, DustbinHelpCompleted, false)
DW_AREA_ZERO_FLAG(IsTimerHelpCompleted, setTimerHelpCompleted, TimerHelpCompleted, false)
DW_AREA_ZERO_FLAG(IsHeartHelpCompleted, setHeartHelpCompleted, HeartHelpCompleted, false)
DW_AREA_ZERO_FLAG(IsLolliPopHelpCompleted, setLolliPopHelpCompleted, LolliPopHelpCompleted, false)
DW_AREA_ZERO_FLAG(IsAvatarHelpCompleted, setAvtarHelpCompleted, AvatarHelpCompleted, true)
DW_AREA_ZERO_FLAG(IsCardSelectionHelpCompleted, setCardSelectionHelpCompleted, CardSelectionHelpCompleted, true)

#undef DW_AREA_ZERO_FLAG

void GameData::setDailyTaskHelpCompleted(bool objectValue) {
  gameData.DailyTaskHelpCompleted = objectValue;
  if (objectValue) saveData();
}

void GameData::setRoomHelpCompleted(bool objectValue) {
  gameData.RoomHelpCompleted = objectValue;
  if (objectValue) saveData();
}

void GameData::setRoomGenericHelpCompleted(bool objectValue) {
  gameData.RoomGenericHelpCompleted = objectValue;
  if (objectValue) saveData();
}

void GameData::setRoomSecondHelpCompleted(bool objectValue) {
  gameData.RoomSecondHelpCompleted = objectValue;
  if (objectValue) saveData();
}

bool GameData::IsBoosterHelpCompleted(BOOSTER_PACK_ID boosterId) const {
  switch (boosterId) {
    case BOOSTER_PACK_ID::INSTANT_COOK:
      return gameData.InstantCookBoosterHelpCompleted;
    case BOOSTER_PACK_ID::NOBURN:
      return gameData.NoBurnBoosterHelpCompleted;
    case BOOSTER_PACK_ID::EXTRA_TIP:
      return gameData.ExtraTipBoosterHelpCompleted;
    default:
      return true;  // a pack without a help counts as helped
  }
}

// Changes memory only: unlike the room setters it does not call saveData, so a caller that needs
// the flag on disk must save afterwards. A booster without a flag is ignored, in step with the
// getter, which already reports it as completed.
void GameData::setBoosterHelpCompleted(BOOSTER_PACK_ID boosterId, bool objectValue) {
  switch (boosterId) {
    case BOOSTER_PACK_ID::INSTANT_COOK:
      gameData.InstantCookBoosterHelpCompleted = objectValue;
      break;
    case BOOSTER_PACK_ID::NOBURN:
      gameData.NoBurnBoosterHelpCompleted = objectValue;
      break;
    case BOOSTER_PACK_ID::EXTRA_TIP:
      gameData.ExtraTipBoosterHelpCompleted = objectValue;
      break;
    default:
      break;
  }
}
