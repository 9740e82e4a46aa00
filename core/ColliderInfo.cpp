/*
 * Turns a trigger contact into a sound, ignoring other objects and an unset source.
 */
#include "core/ColliderInfo.hpp"

#include "engine/Registry.hpp"
#include "engine/audio/Audio.hpp"

void ColliderInfo::OnTriggerEnter2D(dw::GameObject& other) {
  if (other.name() == "Arrow" && src) src->Play();
}

DISHWOLD_COMPONENT(ColliderInfo).field("src", &ColliderInfo::src);
