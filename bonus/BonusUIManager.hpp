#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

// The panel manager of the bonus level. Its four panels in AllPanel: 0 the
// result, 1 the leave pop-up, 2 the result-close confirmation, 3 the start
// pop-up; each has a backdrop as child 0 and a box as child 1.
class BonusUIManager : public Singleton<BonusUIManager> {
 public:
  static constexpr int RESULT_PANEL = 0;
  static constexpr int LEAVE_PANEL = 1;
  static constexpr int RESULT_CLOSE_PANEL = 2;
  static constexpr int START_PANEL = 3;

  std::vector<dw::Ref<dw::GameObject>> AllPanel;
  dw::Ref<dw::GameObject> HudCanvasBlackLayer;
  bool startscreenOpened = false;

  // Hides every panel.
  virtual void OnGameStart();
  // The free run's start pop-up; play begins when it closes.
  virtual void openStartScreen();
  virtual void closeStartScreen(bool playSound);
  // The close control of the start pop-up (with the click).
  void OnStartScreenClose() { closeStartScreen(true); }
  // The run is over (the clock has run out and nobody waits).
  virtual void OnGameOver(bool isWin);
  // The back key during the bonus level.
  virtual void OnBackPressed();
  // The application lost focus during the bonus level; the bonus level ignores it.
  virtual void CheckGameFocus();

 private:
  dw::Routine OpenStart();
  dw::Routine CloseStart();
  dw::GameObject* Panel(int index) const;
  static dw::GameObject* Child(dw::GameObject* panel, int index);
  bool closing_ = false;
};
