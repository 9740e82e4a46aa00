#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "help/ROOM_HELP_ID.hpp"

// The decoration rooms' tutorial driver and the gate every press of a room
// asks first. Its step table comes with the room tutorial; until a help
// runs the gate refuses presses only while the room's end animation plays
// or clicks are switched off.
class RoomHelpGenerator : public dw::Component {
 public:
  // The driver of the loaded room.
  static inline dw::Ref<RoomHelpGenerator> Instance;
  static void ResetStatics() { Instance.reset(); }
  // Whether the room's gate refuses a press at that position (false without a room).
  static bool RefusesPress(ROOM_HELP_POSTION_ID pos);

  bool isShowingHelp = false;
  ROOM_HELP_ID helpId = ROOM_HELP_ID::NONE;
  int stepCount = 0;
  bool IsWalking = false;
  bool CLICK_ENABLE = true;

  void Awake() override;
  void OnDestroy() override;

  // True means the press must be ignored.
  virtual bool IsInValidPress(ROOM_HELP_POSTION_ID pos);
  // The position the current step expects.
  virtual ROOM_HELP_POSTION_ID GetStepID() const;
  virtual void IncrementStep();
  void ResetWalking();
  // Starts a help when first-time help is on and none shows; the room
  // tutorial's steps come with its table, and until they do nothing starts.
  virtual void CreateHelp(ROOM_HELP_ID id);
};
