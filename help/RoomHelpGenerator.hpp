#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/HelpCycle.hpp"
#include "help/HelpSteps.hpp"
#include "help/ROOM_HELP_ID.hpp"
#include "help/RoomHelpDeiseigner.hpp"

// The decoration rooms' tutorial driver and the gate every press of a room
// asks first. Its one help, the introduction, teaches the first purchase:
// tap the side chair, unlock it, look at its variations, confirm one with
// the tick, then the potted plant. Besides the tutorial the gate refuses
// every press while the room's closing animation plays, and for 0.8 s after
// a valid tap on a decoration during the tutorial.
class RoomHelpGenerator : public SceneHelpDriver<ROOM_HELP_STEPS, ROOM_HELP_ID, RoomHelpDeiseigner> {
 public:
  // The driver of the loaded room.
  static inline dw::Ref<RoomHelpGenerator> Instance;
  static void ResetStatics() { Instance.reset(); }
  // Whether the room's gate refuses a press at that position (false without a room).
  static bool RefusesPress(ROOM_HELP_POSTION_ID pos);

  // Scene parts (any may be absent).
  dw::Ref<dw::GameObject> BlackAlpha, Lence, HandObject;
  dw::Ref<dw::Animator> HandAnimator;
  dw::Ref<dw::GameObject> GirlObject;
  dw::Ref<dw::Text> Message;
  dw::Ref<dw::GameObject> CrossObject;
  dw::Ref<dw::GameObject> VariationHandObject, VariationTickHandObject;
  dw::Ref<dw::Animator> VariationHandAnimator, VariationTickHandAnimator;

  void Awake() override;
  void OnDestroy() override;

  // True means the press must be ignored.
  virtual bool IsInValidPress(ROOM_HELP_POSTION_ID pos);
  // The position the current step expects.
  virtual ROOM_HELP_POSTION_ID GetStepID() const { return GetStep().Step_Id; }

 protected:
  void DrawStep(ROOM_HELP_STEPS& step) override;
  void HideEverything() override;
  void HideForSuspension() override { HideEverything(); }
};
