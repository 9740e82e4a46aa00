#include "help/RoomHelpGenerator.hpp"

#include <exception>

#include "engine/Log.hpp"
#include "progression/DecorHudManager.hpp"

namespace {
// A valid tap on an item during the tutorial holds every press this long.
constexpr float kWalkSeconds = 0.8f;
}

bool RoomHelpGenerator::RefusesPress(ROOM_HELP_POSTION_ID pos) {
  RoomHelpGenerator* gate = Instance.get();
  if (gate) return gate->IsInValidPress(pos);
  // No driver in the scene: only the end animation holds presses.
  DecorHudManager* hud = DecorHudManager::Current();
  return hud && hud->IsEndAnimShown();
}

void RoomHelpGenerator::Awake() { Instance = this; }

void RoomHelpGenerator::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

bool RoomHelpGenerator::IsInValidPress(ROOM_HELP_POSTION_ID pos) {
  try {
    DecorHudManager* hud = DecorHudManager::Current();
    if (hud && hud->IsEndAnimShown()) return true;
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
    return false;
  }
  if (!CLICK_ENABLE) return true;
  if (!isShowingHelp) return false;
  if (helpId != ROOM_HELP_ID::HELP_INTRO) return true;
  ROOM_HELP_POSTION_ID step;
  try {
    step = GetStepID();
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
    return true;
  }
  if (pos == ROOM_HELP_POSTION_ID::HELP_POS_NONE || pos != step) return true;
  try {
    switch (pos) {
      case ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_ICON:
      case ROOM_HELP_POSTION_ID::HELP_POS_POT_ICON:
        IsWalking = true;
        CLICK_ENABLE = false;
        IncrementStep();
        Invoke([this] { ResetWalking(); }, kWalkSeconds, "ResetWalking");
        break;
      case ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_VARIATION_INFO:
      case ROOM_HELP_POSTION_ID::HELP_POS_POT_UNLOCK:
        IncrementStep();
        break;
      case ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_TICK:
        IsWalking = true;
        IncrementStep();
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
  }
  return false;
}

// The room tutorial's steps are not part of the game yet.
ROOM_HELP_POSTION_ID RoomHelpGenerator::GetStepID() const { return ROOM_HELP_POSTION_ID::HELP_POS_NONE; }

void RoomHelpGenerator::IncrementStep() { ++stepCount; }

// Without steps a shown help would refuse every press of the room.
void RoomHelpGenerator::CreateHelp(ROOM_HELP_ID id) {
  dw::Log::Info("Room help " + std::to_string(static_cast<int>(id)) + " has no steps yet");
}

void RoomHelpGenerator::ResetWalking() {
  IsWalking = false;
  CLICK_ENABLE = true;
}

DISHWOLD_COMPONENT(RoomHelpGenerator);
