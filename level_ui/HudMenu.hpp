#pragma once
#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

// The heads-up display of a running level.
class HudMenu : public Singleton<HudMenu> {
 public:
  // Configured: where reward icons fly to, and where lollipops fly from.
  dw::Ref<dw::GameObject> CoinTarget;
  dw::Ref<dw::GameObject> LolliPopTarget;
  // The point the recipe book grows from and shrinks back to.
  dw::Ref<dw::GameObject> ReciepeBookButtonPosition;
  // The pause menu.
  dw::Ref<dw::GameObject> PauseListPanel;

  // Prepares the display for a new sub-level; runs after the customers are loaded.
  virtual void ResetHud();
  virtual void ShowObjective();
  virtual void ShowClosedBaner(bool IsTimeBase);
  virtual void ChangeColor();
  virtual void playCoinEffct();
  // At the end of a level: the buttons, the banner and the bar go away.
  virtual void HideDetails();
  // While the pause menu is open, and after it.
  virtual void HideButtons();
  virtual void ShowButtons();
  // Shows the pause menu and presses pause at the end of the frame.
  virtual void InitPausePanel();

 private:
  dw::Routine OpenPausePanel();
};
