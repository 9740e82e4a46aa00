/*
 * Decides from the save whether a room's card is open, and plays a delayed opening effect for an
 * open room that has not been introduced yet. OnEnable reads both states and draws the card, the
 * first Update after it schedules the effect, and PlayEffect turns the locked look into the open
 * one. A press follows the unlocked state, not the look, so the room can be entered while the
 * effect is still pending.
 */
#include "map/RoomCardManager.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/RoomSelectionScreen.hpp"
#include "progression/DecorUtils.hpp"

namespace {
// Cards from this index on stand for rooms that are not in the game.
constexpr int kFirstRoomToCome = 3;
constexpr float kEffectDelay = 1.0f;

void SetText(const dw::Ref<dw::Text>& label, const std::string& text) {
  DecorUtils::SetText(label, text, StringConstant::getFont());
}
}  // namespace

void RoomCardManager::OnEnable() {
  GameData& game = *GameData::Instance();
  const int rooms = game.MAX_ROOM_COUNT();
  // Room 0 has no room before it, so it is open from the start. Room 2, for example, needs the
  // reward of room 1 and a room count above 2.
  if (roomIndex == 0) isUnlocked = true;
  else if (roomIndex > 0) isUnlocked = roomIndex < rooms && game.IsRoomDataRewarded(roomIndex - 1);
  if (roomIndex >= 0 && roomIndex < rooms) isUnlockedEffectPlayed = game.IsRoomIntroduced(roomIndex);
  // An open room not yet introduced is drawn locked here, so that the effect has something to
  // open.
  if (isUnlocked && isUnlockedEffectPlayed) {
    Unlock();
  } else {
    if (completeObject) completeObject->SetActive(false);
    if (lockObject) lockObject->SetActive(true);
  }
  SetText(cardTittle, StringConstant::getRoomDecorName(roomIndex));
  CheckSelection = true;
}

// A pending effect must not fire on a hidden card. The next OnEnable reads the introduced state
// again, so the effect can then be scheduled afresh.
void RoomCardManager::OnDisable() { CancelInvoke("PlayEffect"); }

void RoomCardManager::Update() {
  CheckSelection = false;
  if (!isUnlocked || isUnlockedEffectPlayed) return;
  // Set before the delay starts, otherwise each frame of the wait would schedule another effect.
  isUnlockedEffectPlayed = true;
  MapHelpGenerator* help = MapHelpGenerator::Instance();
  if (help->isShowingHelp && help->helpId == MAP_HELP_ID::HELP_GAME_DECOR_SECOND_ROOM_HELP && roomIndex == 1)
    help->ResetWalking();
  Invoke([this] { PlayEffect(); }, kEffectDelay, "PlayEffect");
}

void RoomCardManager::Unlock() {
  SetText(cardTittle, StringConstant::getRoomDecorName(roomIndex));
  const int points = DecorUtils::GetTotalGiftPoints(GameData::Instance()->GetRoomDecorData(roomIndex));
  SetText(starText, std::to_string(points) + "/" + std::to_string(maxGiftCount));
  if (lockObject) lockObject->SetActive(false);
  if (completeObject) completeObject->SetActive(false);
}

void RoomCardManager::PlayEffect() {
  SoundManager& sounds = *SoundManager::Instance();
  sounds.PlaySound(SoundId::UNLOCK_SOUND);
  Unlock();
  sounds.PlaySound(SoundId::CHEER_UP_SOUND);
  if (UnlockEffect) UnlockEffect->Play();
}

void RoomCardManager::OpenPressed() {
  // The card of room 1 is the one a help step can point at; the other cards report no help
  // position.
  const MAP_HELP_POSTION_ID gate =
      roomIndex == 1 ? MAP_HELP_POSTION_ID::HELP_POS_DECOR_ROOM_CARD : MAP_HELP_POSTION_ID::HELP_POS_NONE;
  if (MapHelpGenerator::Instance()->IsInValidPress(gate)) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  GameManager* map = GameManager::Instance.get();
  if (!map) return;
  if (isUnlocked) {
    map->StartCoroutine(map->loadLivingRoomScene(roomIndex));
  } else if (roomIndex < kFirstRoomToCome) {
    // Locked rooms 1 and 2 name the missing step; from index 3 on the answer is that the room is
    // still to come.
    map->OpenAvatarAlertPanel(StringConstant::Notice, StringConstant::Complete_the_previous_Room, "",
                              StringConstant::getFont(), false);
  } else {
    map->OpenAlertPanel(StringConstant::Notice, StringConstant::Coming_Soon, StringConstant::getFont(), false);
  }
}

// Returns true on an index match even if there was nothing to scroll, which ends the caller's
// search. The parent's rectangle is preferred over the card's own.
bool RoomCardManager::ShowRoom(int index) {
  if (roomIndex != index) return false;
  dw::Transform* parent = transform().parent();
  auto* rect = parent ? parent->gameObject().GetComponent<dw::RectTransform>() : nullptr;
  if (!rect) rect = gameObject().GetComponent<dw::RectTransform>();
  if (RoomSelectionScreen* list = RoomSelectionScreen::Instance.get(); list && rect) list->setItemTobeVisibleInPanel(*rect);
  return true;
}

DISHWOLD_COMPONENT(RoomCardManager)
    .field("roomIndex", &RoomCardManager::roomIndex)
    .field("maxGiftCount", &RoomCardManager::maxGiftCount)
    .field("cardTittle", &RoomCardManager::cardTittle)
    .field("lockObject", &RoomCardManager::lockObject)
    .field("completeObject", &RoomCardManager::completeObject)
    .field("starText", &RoomCardManager::starText)
    .field("UnlockEffect", &RoomCardManager::UnlockEffect)
    .method("OpenPressed", &RoomCardManager::OpenPressed);
