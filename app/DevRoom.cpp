/*
 * Enters a decoration room by setting the screen state and handing DecorManager the room's saved
 * data before its scene is loaded.
 */
#include "app/DevRoom.hpp"

#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "progression/DecorCurrencyManager.hpp"
#include "progression/DecorManager.hpp"

namespace dishwold {

bool OpenRoom(dw::Engine& engine, int room, std::string& error) {
  const int scene = VexelConstant::LIVING_ROOM_1 + room;
  // The range is tested first, so ScenePath is asked only about rooms below MAX_ROOM_COUNT, and a
  // refusal changes no state.
  if (room < 0 || room >= GameData::Instance()->gameData.MAX_ROOM_COUNT || !engine.ScenePath(scene)) {
    error = "--room " + std::to_string(room) + ": there is no such room scene (build index " + std::to_string(scene) + ")";
    return false;
  }
  Constant::CurrentState(Constant::LIVING_DECOR_ROOM);
  DecorManager::initListner(GameData::decorCurrencyManager, GameData::Instance()->GetRoomDecorData(room));
  engine.LoadScene(scene);
  return true;
}

}  // namespace dishwold
