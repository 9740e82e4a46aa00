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
};
