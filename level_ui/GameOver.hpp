#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

// A popup over the result that advertises the maker's game Tillbrook. The
// level flow never opens it; its opener, close and install button work.
class GameOver : public dw::Component {
 public:
  static inline dw::Ref<GameOver> instance;
  static void ResetStatics() { instance.reset(); }

  // Records itself and hides itself.
  void Start() override;
  // Shows the popup; its content grows in after waitTime seconds.
  void OpenGameOverPopUp(float waitTime);
  // The close button, and the back key while it is shown.
  void OnClosePressed();
  // The install button: Tillbrook's store page.
  void OnInstallPressed();

 private:
  dw::Routine Open(float waitTime);
};
