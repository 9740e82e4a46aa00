#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

class PaperEffect;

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
  dw::Ref<PaperEffect> PaperEffectObject;
  bool ResultConfirmationOpened = false;
  bool startscreenOpened = false;
  // From the premium grant until the new run is set up: the back key and
  // the result's buttons do nothing, so nothing opens over the restart.
  bool PremiumRestarting = false;

  // Hides every panel.
  virtual void OnGameStart();
  // The free run's start pop-up; play begins when it closes.
  virtual void openStartScreen();
  virtual void closeStartScreen(bool playSound);
  // The close control of the start pop-up (with the click).
  void OnStartScreenClose() { closeStartScreen(true); }
  // The run is over (the clock has run out and nobody waits): the result opens.
  virtual void OnGameOver(bool isWin);
  // The home button during play: the leave pop-up, which freezes the run.
  virtual void HomeButtonPressed();
  virtual void OncloseLeaveLevelScreen(bool gotoMapScene);
  // The result's close: the confirmation on the premium face, collect on the payout face.
  virtual void OnResultClosePressed();
  // Closes the result and goes to the map.
  virtual void OnLeaveBonusGamePlayPressed();
  virtual void closeResultConfirmationScreen();
  // The map trip of the leave pop-up (home flag set, nothing paid).
  virtual void GotoMapScene();
  // The back key during the bonus level.
  virtual void OnBackPressed();
  // The application lost focus during the bonus level; the bonus level ignores it.
  virtual void CheckGameFocus();

  // The result panel's content is shown (for the result's close and the back key).
  bool ResultShowing() const;

 private:
  dw::Routine OpenStart();
  dw::Routine CloseStart();
  dw::Routine OpenResult(bool earned);
  dw::Routine OpenLeave();
  dw::Routine CloseLeave(bool gotoMapScene);
  dw::Routine OpenConfirmation();
  dw::Routine CloseResultToMap();
  dw::Routine MapTrip();
  dw::Routine ShrinkConfirmation();
  void HideAllPanels();
  void ShowPanel(int index);
  dw::GameObject* Panel(int index) const;
  static dw::GameObject* Child(dw::GameObject* panel, int index);
  bool closing_ = false;
  bool leavingToMap_ = false;
  dw::RoutineHandle leaveRoutine_{};
};
