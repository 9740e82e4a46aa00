#pragma once
#include "engine/Object.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Graphic.hpp"

// One card of the room list. Its state is read from the save each time the
// list shows it: a room opens once the room before it was rewarded, and its
// card plays its opening effect at every showing until the room is entered.
// Cards from index MAX_ROOM_COUNT on stand for rooms to come.
class RoomCardManager : public dw::Component {
 public:
  int roomIndex = 0;
  int maxGiftCount = 0;  // the room's full gift-point count shown on the card
  dw::Ref<dw::Text> cardTittle;
  dw::Ref<dw::GameObject> lockObject;      // the locked overlay
  dw::Ref<dw::GameObject> completeObject;  // the completed overlay
  dw::Ref<dw::Text> starText;              // points/maximum
  bool isUnlocked = false;
  bool isUnlockedEffectPlayed = false;
  dw::Ref<dw::ParticleSystem> UnlockEffect;
  bool CheckSelection = false;  // set when enabled, cleared on the next frame; nothing reads it

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Title and points shown, both overlays hidden.
  void Unlock();
  void PlayEffect();
  // The card's button: its room, or why it is closed.
  void OpenPressed();
  // Scrolls itself into view when it stands for that room.
  bool ShowRoom(int index);
};
