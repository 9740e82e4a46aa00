// MapScreen: the map's room button.
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "progression/DecorUtils.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
// Room 0 opens at once until it holds more gift points than this; the room list after.
constexpr int kDirectRoomPoints = 4;
}  // namespace

void MapScreen::OnRoomPressed() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_DECOR_ROOM)) return;
  CustomAnalytics::Instance()->MainMenuButtonClick("Room");
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  GameManager* map = GameManager::Instance.get();
  if (!map) return;
  GameData& game = *GameData::Instance();
  if (!game.IsDecorRoomUnlocked()) {
    map->OpenRoomUnlockPanel();
    return;
  }
  const dw::Json room0 = game.GetRoomDecorData(0);
  if (room0.is_object() && DecorUtils::GetTotalGiftPoints(room0) > kDirectRoomPoints) {
    map->OpenRoomCardPanel();
    return;
  }
  map->StartCoroutine(map->loadLivingRoomScene(0));
}
