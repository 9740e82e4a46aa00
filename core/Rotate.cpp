/*
 * Spins its object from a stored angle; a 0.02 second frame adds 2 degrees.
 */
#include "core/Rotate.hpp"

#include "engine/Engine.hpp"
#include "engine/Registry.hpp"

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
  angle.y += 100 * dw::Time::deltaTime();
  transform().eulerAngles(angle);
}

DISHWOLD_COMPONENT(Rotate);
