#include "progression/RoomEndAnim.hpp"

#include "core/SoundManager.hpp"
#include "engine/Registry.hpp"
#include "progression/RoomComplete.hpp"

void RoomEndAnim::SoundPlay() { Singleton<SoundManager>::Instance()->PlaySound(SoundId::UNLOCK_SOUND); }

void RoomEndAnim::OnRoomAnimComplete() {
  // While it is shown the room's gate refuses every press, the back key of
  // the page included.
  gameObject().SetActive(false);
  RoomComplete::openRoomComplete();
}

DISHWOLD_COMPONENT(RoomEndAnim)
    .method("SoundPlay", &RoomEndAnim::SoundPlay)
    .method("OnRoomAnimComplete", &RoomEndAnim::OnRoomAnimComplete);
