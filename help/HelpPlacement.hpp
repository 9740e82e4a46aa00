#pragma once
#include <string>

#include "engine/Engine.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"
#include "help/HelpSteps.hpp"

// Putting the lenses and hands of the screen helps (map, bonus level, rooms)
// where a step wants them: from the step's rectangles, or over the object the
// step names by path, the hand beside it on the side it points from.
namespace help_place {

// How far the hand stands from the lens's middle (a unit direction), by the way it points.
dw::Vector2 HandSide(HAND_ID hand);

void Show(const dw::Ref<dw::GameObject>& object, bool shown);
bool Shown(const dw::Ref<dw::GameObject>& object);

// The rectangle copied onto a lens or a hand: anchored position, size and
// scale (and the world position when the rectangle gives one).
void Apply(dw::GameObject& object, const HELP_RECT& rect);

// The object at the path when it is shown (of alternatives "a|b", the
// first shown); null otherwise.
dw::GameObject* ShownTarget(dw::Engine& engine, const std::string& path);

// The lens's rectangle over the target, in the lens's layer, and the hand's
// beside it; false (nothing changed) when the target is not shown.
bool Resolve(dw::Engine& engine, const HELP_TARGET& target, dw::GameObject& lens, const dw::GameObject* hand,
             HAND_ID handId, HELP_RECT& lensRect, HELP_RECT& handRect);

// A step's lens over the step's target where that is shown (the step keeps
// the rectangles found for its lens and hand), else at the step's own place.
template <class Step>
void FitLens(dw::Engine& engine, dw::GameObject& lens, const dw::GameObject* hand, Step& step) {
  HELP_RECT lensRect, handRect;
  if (!step.target.empty() && Resolve(engine, step.target, lens, hand, step.HandId, lensRect, handRect)) {
    step.helpPosition = lensRect;
    step.HandPos = handRect;
  }
  Apply(lens, step.helpPosition);
}

// Shows the hand at its rectangle pointing that way, or hides it for NONE.
void PlaceHand(const dw::Ref<dw::GameObject>& hand, const dw::Ref<dw::Animator>& animator, HAND_ID handId,
               const HELP_RECT* rect);

// A lens that the scene places over a fixed control: moved over it each time it shows.
void CoverTarget(dw::Engine& engine, const dw::Ref<dw::GameObject>& lens, const std::string& path);

}  // namespace help_place
