#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The "Connect to Facebook" popup; once logged in it gives way to the connected popup.
class FaceBookLoginPopUpScript : public dw::Component {
 public:
  dw::Ref<dw::Text> Tittle, Msg, Button;

  void OnEnable() override;
  void Update() override;
  void FaceBookLogin();
  void Close();
};

// The "Facebook Connected" popup that follows a login from the one above.
class FaceBookContinuePopUpScript : public dw::Component {
 public:
  dw::Ref<dw::Text> tittle, button;

  void OnEnable() override;
  void FaceBookContinue();
  void Close();
};
