#include "online/FacebookLoginScript.hpp"

#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/PlatformModule.hpp"

void FacebookLoginScript::Awake() { instance = this; }

bool FacebookLoginScript::IsFBLogin() {
  return dw::Engine::Current().Module<dw::PlatformModule>().social().IsLoggedIn();
}

// The login flow comes with the social features themselves.
void FacebookLoginScript::StartFacebookInit() {}
void FacebookLoginScript::FBLogin(bool) {}
void FacebookLoginScript::CallFBLogout() {}
void FacebookLoginScript::OnFBLogOut() {}

DISHWOLD_COMPONENT(FacebookLoginScript);
