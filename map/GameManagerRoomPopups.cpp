// GameManager: the three room popups of the map (rooms still locked, the
// rooms' introduction and the room list). Each opens with its content and a
// pop of its frame; the list shrinks away when it closes.
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "engine/Routine.hpp"
#include "engine/tween/Tweens.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

namespace {
constexpr float kPopSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.1f;

dw::GameObject* Child(dw::GameObject* o, int index) {
  if (!o || index < 0 || index >= o->transform().childCount()) return nullptr;
  return &o->transform().GetChild(index)->gameObject();
}
void Show(dw::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void PlayRoomPopupSound(SoundId id) { SoundManager::Instance()->PlaySound(id); }

// The panel and its content show, its frame pops to full size.
dw::Routine PopIn(GameManager& map, dw::Ref<dw::GameObject> panel) {
  Show(panel.get(), true);
  Show(Child(panel.get(), 0), true);
  if (dw::GameObject* frame = Child(panel.get(), 1))
    dw::Tweens::Get().Scale(frame->transform(), 1.0f, kPopSeconds).SetLink(map);
  PlayRoomPopupSound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(kPopSeconds);
}

void Open(GameManager& map, const dw::Ref<dw::GameObject>& panel, bool& flag) {
  PlayRoomPopupSound(SoundId::BUTTON_PRESS_SOUND);
  map.StartCoroutine(PopIn(map, panel));
  flag = true;
}

// At once: content and panel hidden, the flag cleared.
void CloseAtOnce(const dw::Ref<dw::GameObject>& panel, bool& flag) {
  PlayRoomPopupSound(SoundId::BUTTON_PRESS_SOUND);
  Show(Child(panel.get(), 0), false);
  PlayRoomPopupSound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  Show(panel.get(), false);
  flag = false;
  MapScreen::Instance()->RotateWheel();
}

dw::Routine ShrinkAway(GameManager& map, dw::Ref<dw::GameObject> panel) {
  Show(Child(panel.get(), 0), false);
  PlayRoomPopupSound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  if (dw::GameObject* frame = Child(panel.get(), 1))
    dw::Tweens::Get().Scale(frame->transform(), 0.0f, kShrinkSeconds).SetLink(map);
  co_await dw::Seconds(kShrinkSeconds);
  Show(panel.get(), false);
  map.RoomCardPanelOpen = false;
}
}  // namespace

void GameManager::OpenRoomIntroPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  GameData::Instance()->setRoomHelpCompleted(true);
  Open(*this, RoomIntroPanel, RoomIntroPanelOpen);
}

void GameManager::CloseRoomIntroPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  CloseAtOnce(RoomIntroPanel, RoomIntroPanelOpen);
}

// The introduction's own start button: its help has just begun, so no gate.
void GameManager::CloseRoomFTUEPanel() { CloseAtOnce(RoomIntroPanel, RoomIntroPanelOpen); }

void GameManager::OpenRoomUnlockPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  Open(*this, RoomUnlockPanel, RoomUnlockOpen);
}

void GameManager::CloseRoomUnlockPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  CloseAtOnce(RoomUnlockPanel, RoomUnlockOpen);
}

// The map help opens the list at its own steps, so no gate.
void GameManager::OpenRoomCardPanel() { Open(*this, RoomCardPanel, RoomCardPanelOpen); }

void GameManager::CloseRoomCardPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlayRoomPopupSound(SoundId::BUTTON_PRESS_SOUND);
  StartCoroutine(ShrinkAway(*this, RoomCardPanel));
  MapScreen::Instance()->RotateWheel();
}
