#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The player's Facebook login.
class FacebookLoginScript : public dw::Component {
 public:
  // The one live object; empty until it is created.
  static inline dw::Ref<FacebookLoginScript> instance;
  static void ResetStatics() { instance.reset(); }

  void Awake() override;

  // Facebook's own logged-in state, asked at every call.
  static bool IsFBLogin();
  // Starts the Facebook initialisation once the device is online.
  virtual void StartFacebookInit();

  // Minimal here, for the settings panel and the account wipe; the login
  // flow itself fills them in.
  // The initialisation has completed.
  bool Inited = false;
  // Logs in; every screen that offers login passes true.
  virtual void FBLogin(bool FacebookAutoLoginEnable);
  virtual void CallFBLogout();
  // After a log-out: the profile's mode back to "Guest".
  virtual void OnFBLogOut();
};
