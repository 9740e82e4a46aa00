#pragma once
#include <functional>
#include <optional>

#include "engine/Engine.hpp"

namespace dwtest {

// Taps for tests, through the same input path a player's finger takes
// (pointer events handled at the next frame's input step: the user
// interface first, then the colliders).
//
// `step` runs one frame; by default engine.Frame(1/60). Fixtures pass
// [&] { Step(); } so their fake clock moves with the frames.
using StepFn = std::function<void()>;

// Where a player would tap an object, as a screen point: the middle of its
// user-interface rectangle, else a point inside its collider, else the
// middle of its sprite, else its position.
std::optional<dw::Vector2> ScreenPointOf(dw::GameObject& object);

// Presses and releases the pointer on an object (one frame each). Answers
// the object that took the press: the control (or topmost element) of the
// user interface, or the object of the collider; nullptr when nothing did.
dw::GameObject* Tap(dw::Engine& engine, dw::GameObject* object, const StepFn& step = {});
dw::GameObject* TapPath(dw::Engine& engine, const std::string& path, const StepFn& step = {});
dw::GameObject* TapAt(dw::Engine& engine, dw::Vector2 screen, const StepFn& step = {});

// The parts of a tap, for drags and long presses.
dw::GameObject* PressAt(dw::Engine& engine, dw::Vector2 screen, const StepFn& step = {});
void MoveTo(dw::Engine& engine, dw::Vector2 screen, const StepFn& step = {});
void ReleaseAt(dw::Engine& engine, dw::Vector2 screen, const StepFn& step = {});
// Press at `from`, move to `to` in `moves` frames, release there.
void Drag(dw::Engine& engine, dw::Vector2 from, dw::Vector2 to, int moves, const StepFn& step = {});

}  // namespace dwtest
