#pragma once
#include "engine/Object.hpp"

// The hooks of a finished room's end animation, called by its events.
class RoomEndAnim : public dw::Component {
 public:
  void SoundPlay();
  // The animation has played out: it hides (so the room takes presses again)
  // and the room-complete page opens, unless the reward was given.
  void OnRoomAnimComplete();
};
