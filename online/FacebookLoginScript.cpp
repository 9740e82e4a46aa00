#include "online/FacebookLoginScript.hpp"

#include "engine/Registry.hpp"

void FacebookLoginScript::Awake() { instance = this; }

bool FacebookLoginScript::IsFBLogin() {
  FacebookLoginScript* script = instance.get();
  return script && script->LoggedIn();
}

// This build has no social service: nothing to initialise, and nobody is logged in.
void FacebookLoginScript::StartFacebookInit() {}
bool FacebookLoginScript::LoggedIn() const { return false; }

DISHWOLD_COMPONENT(FacebookLoginScript);
