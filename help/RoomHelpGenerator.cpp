/*
 * Draws the steps of the room tutorial and decides which presses a room may act on while it runs.
 * A press enters through RefusesPress, goes on to the registered driver's IsInValidPress, and is
 * compared there with the position of the current step. A match advances the help as a side
 * effect, so asking the gate is not a neutral query: ask once per real press. DrawStep then turns
 * a step into lens, hand and girl, while IsWalking and CLICK_ENABLE carry the pause after a tap
 * from the gate to the delayed ResetWalking.
 */
#include "help/RoomHelpGenerator.hpp"

#include <exception>

#include "core/StringConstant.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "help/HelpPlacement.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorHudManager.hpp"

namespace {
using P = ROOM_HELP_POSTION_ID;
using help_place::Show;
// A valid tap on an item during the tutorial holds every press this long.
constexpr float kWalkSeconds = 0.8f;
}  // namespace

bool RoomHelpGenerator::RefusesPress(ROOM_HELP_POSTION_ID pos) {
  RoomHelpGenerator* gate = Instance.get();
  if (gate) return gate->IsInValidPress(pos);
  // No driver in the scene: only the end animation holds presses.
  DecorHudManager* hud = DecorHudManager::Current();
  return hud && hud->IsEndAnimShown();
}

void RoomHelpGenerator::Awake() { Instance = this; }

// Clears the static only while it still points here, so a driver that registered itself before
// this one was destroyed stays in place.
void RoomHelpGenerator::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void RoomHelpGenerator::HideEverything() {
  Show(BlackAlpha, false);
  Show(Lence, false);
  Show(HandObject, false);
  Show(VariationHandObject, false);
  Show(VariationTickHandObject, false);
  Show(GirlObject, false);
  Show(CrossObject, false);
}

// Sets every part anew for each step, since nothing from the previous step is cleared beforehand.
// A step at HELP_POS_NONE shows nothing at all.
void RoomHelpGenerator::DrawStep(ROOM_HELP_STEPS& step) {
  const P pos = step.Step_Id;
  if (pos == P::HELP_POS_NONE) {
    HideEverything();
    return;
  }
  // FitLens takes the lens by reference, hence the check; the hand goes in as a pointer that may
  // be null.
  if (Lence) help_place::FitLens(engine(), *Lence, HandObject.get(), step);
  Show(Lence, true);
  Show(BlackAlpha, true);
  // All three hands go off first, because consecutive steps may use different ones and a step with
  // HAND_ID::NONE must show none.
  Show(HandObject, false);
  Show(VariationHandObject, false);
  Show(VariationTickHandObject, false);
  if (step.HandId != HAND_ID::NONE) {
    // The variation list and the tick have hands of their own.
    const bool variation = pos == P::HELP_POS_CHAIR_VARIATION_INFO;
    const bool tick = pos == P::HELP_POS_CHAIR_TICK;
    if (variation) help_place::PlaceHand(VariationHandObject, VariationHandAnimator, step.HandId, &step.HandPos);
    else if (tick) help_place::PlaceHand(VariationTickHandObject, VariationTickHandAnimator, step.HandId, &step.HandPos);
    else help_place::PlaceHand(HandObject, HandAnimator, step.HandId, &step.HandPos);
  }
  Show(CrossObject, step.crossEnable);
  auto girl = [this](const std::string& text) {
    Show(GirlObject, true);
    if (Message) {
      Message->text(text);
      Message->font(dw::Font(StringConstant::getFont()));
    }
  };
  Show(GirlObject, false);
  if (helpId != ROOM_HELP_ID::HELP_INTRO) return;
  // These cases take back part of what was shown above, so they must come after it.
  // HELP_POS_POT_ICON reaches the default and keeps dark layer, lens and hand, without the girl.
  switch (pos) {
    case P::HELP_POS_CHAIR_ICON:
      girl(DecorConstants::ChairFtueMsg);
      break;
    case P::HELP_POS_CHAIR_VARIATION_INFO:
      girl(DecorConstants::VariationFtueMsg);
      // The list itself is what the player reads: no dark layer over it.
      Show(BlackAlpha, false);
      Show(Lence, false);
      break;
    case P::HELP_POS_CHAIR_UNLOCK:
    case P::HELP_POS_CHAIR_TICK:
    case P::HELP_POS_POT_UNLOCK:
      // Only the hand points.
      Show(BlackAlpha, false);
      Show(Lence, false);
      break;
    default:
      break;
  }
}

bool RoomHelpGenerator::IsInValidPress(ROOM_HELP_POSTION_ID pos) {
  // A failure while looking up the closing animation lets the press through; a failure while
  // reading the step further down refuses it.
  try {
    DecorHudManager* hud = DecorHudManager::Current();
    if (hud && hud->IsEndAnimShown()) return true;
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
    return false;
  }
  // Tested before isShowingHelp, so the hold after a tap also counts when that tap ended the help.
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
  // With the step at HELP_POS_CHAIR_UNLOCK, a press on HELP_POS_CHAIR_ICON is refused.
  // HELP_POS_NONE is refused even when the step itself is NONE, so such a step can't be ended by a
  // press.
  if (pos == P::HELP_POS_NONE || pos != step) return true;
  try {
    switch (pos) {
      case P::HELP_POS_CHAIR_ICON:
      case P::HELP_POS_POT_ICON:
        IsWalking = true;
        CLICK_ENABLE = false;
        IncrementStep();
        Invoke([this] { ResetWalking(); }, kWalkSeconds, "ResetWalking");
        break;
      case P::HELP_POS_CHAIR_VARIATION_INFO:
      case P::HELP_POS_POT_UNLOCK:
        IncrementStep();
        break;
      // Unlike the icon taps, the tick leaves CLICK_ENABLE alone and starts no timer.
      case P::HELP_POS_CHAIR_TICK:
        IsWalking = true;
        IncrementStep();
        break;
      default:
        break;  // the unlock advances the help once it is paid
    }
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
  }
  // The press was the expected one, so it stays accepted even if advancing the help threw.
  return false;
}

// The quoted names are separate from the C++ identifiers: renaming a member in code does not
// change the name it is bound under.
DISHWOLD_COMPONENT(RoomHelpGenerator)
    .field("BlackAlpha", &RoomHelpGenerator::BlackAlpha)
    .field("Lence", &RoomHelpGenerator::Lence)
    .field("HandObject", &RoomHelpGenerator::HandObject)
    .field("HandAnimator", &RoomHelpGenerator::HandAnimator)
    .field("GirlObject", &RoomHelpGenerator::GirlObject)
    .field("Message", &RoomHelpGenerator::Message)
    .field("CrossObject", &RoomHelpGenerator::CrossObject)
    .field("VariationHandObject", &RoomHelpGenerator::VariationHandObject)
    .field("VariationHandAnimator", &RoomHelpGenerator::VariationHandAnimator)
    .field("VariationTickHandObject", &RoomHelpGenerator::VariationTickHandObject)
    .field("VariationTickHandAnimator", &RoomHelpGenerator::VariationTickHandAnimator)
    .method("OkPressed", &RoomHelpGenerator::OkPressed);
