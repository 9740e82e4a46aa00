#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The about pop-up of the map, which carries the account deletion.
class AboutUs : public dw::Component {
 public:
  // The pop-up's component, set each time it becomes active; empty while none is.
  static inline dw::Ref<AboutUs> Instance;
  static void ResetStatics() { Instance.reset(); }

  void OnEnable() override;

  // The local wipe after the account has been deleted on the backend.
  virtual void OnDeleteSucessFull();
};
