#pragma once
#include "core/Singleton.hpp"

// The panel manager of a running level.
class UIManager : public Singleton<UIManager> {
 public:
  // Hides every in-level panel.
  virtual void OnGameStart();
  // Opens the result of the level.
  virtual void OnGameOver(bool isWin);
  // Opens the continue offer.
  virtual void OnSoCloseOpen();
  // The back key during a running level.
  virtual void OnBackPressed();
  // The application lost focus or paused during play.
  virtual void CheckGameFocus();
  // shopNumber: 1 gems, 2 coins, 3 boosters.
  virtual void OpenShopPanel(int shopNumber);
  virtual void OpenGetEnergyPanel();
  // The result's and the continue offer's ways on.
  virtual void CloseResultScreen();
  virtual void CheckRateUs(float waitTime);
  virtual void CheckWinnerSet(float waitTime);
  virtual void OpenFoodUpgradePanel();
  virtual void CloseSoCloseScreen();
  virtual void CloseSocloseUpgradeHelp();
  virtual void OncloseRecipeBookScreen();
};
