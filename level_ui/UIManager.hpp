#pragma once
#include <array>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "level_ui/AnimClipRef.hpp"

class PaperEffect;
class SoCloseMenu;

// The panel manager of a running level: opens and closes every panel over
// the level, keeps the screen state in step with what is shown, freezes the
// level (time scale 0) while the recipe book, the leave question or the shop
// is open, routes the back key and pauses on focus loss.
//
// An opener does nothing when the scene lacks its panel or the panel is
// already open, so no button ever leads to a state with nothing on screen.
//
// Each panel runs at most one opening or closing routine at a time: a close
// (or another open) of the same panel stops the routine still waiting, so a
// closed panel never freezes the level or dims the screen afterwards.
class UIManager : public Singleton<UIManager> {
 public:
  // The main panels, by index.
  enum Panel : int {
    LEVEL_COMPLETE = 0,
    RESULT = 1,
    SO_CLOSE = 2,
    RATE_US = 3,
    LEAVE_LEVEL = 4,
    RECIPE_BOOK = 5,
    SHOP = 6,
    PANEL_COUNT = 7,
  };

  // Configured, in this order.
  dw::Ref<dw::GameObject> HudCanvasBlackLayer;  // the dim layer behind most panels
  dw::Ref<SoCloseMenu> soCloseMenu;
  AnimClipRef happy;  // the chef's win and lose clips: the first wait of the level's end
  AnimClipRef sad;
  dw::Ref<PaperEffect> PaperEffectObject;
  std::vector<dw::Ref<dw::GameObject>> AllPanel;  // the seven panels above
  dw::Ref<dw::GameObject> FoodUpgrade;
  dw::Ref<dw::GameObject> EnergyPopUp;
  dw::Ref<dw::GameObject> Hud;  // the currency strip, shown with the upgrade and energy panels
  dw::Ref<dw::GameObject> WinnerSet;
  dw::Ref<dw::GameObject> QuitOffer;
  dw::Ref<dw::GameObject> SocloseUpgradeHelp;

  bool ShopPopOpen = false;
  bool WinnerSetPopOpen = false;
  bool QuitWinnerSetPopOpen = false;

  void Awake() override;

  // Hides every main panel; the level loader calls it at each level start.
  virtual void OnGameStart();
  // The end of the level: banner, then the result.
  virtual void OnGameOver(bool isWin);
  // Opens the continue offer (first its help, once, in areas 0 to 4).
  virtual void OnSoCloseOpen();
  void OnSoCloseClose();
  void CloseSoCloseScreen() { OnSoCloseClose(); }
  void CloseSocloseUpgradeHelp();
  // The back key during a running level.
  virtual void OnBackPressed();
  // The application lost focus or paused during play.
  virtual void CheckGameFocus();

  void OpenRecipeBook();
  void OncloseRecipeBookScreen();
  void OnPauseHomePressed();
  void OncloseLeaveLevelScreen(bool gotoMapScene);
  // shopNumber: 1 gems, 2 coins, 3 boosters; another number keeps the page.
  virtual void OpenShopPanel(int shopNumber);
  void CloseShopPanel();
  void OpenFoodUpgradePanel();
  void CloseFoodUpgradePanel();
  virtual void OpenGetEnergyPanel();
  void CloseGetEnergyPanel();
  dw::GameObject* GetEnergyScreen() const { return EnergyPopUp.get(); }

  // After the result has opened.
  void CheckRateUs(float waitTime);
  void CloseRateUs();
  void GotoRateUsScreen();
  void CheckWinnerSet(float waitTime);
  void CloseWinnerSet();
  void OpenQuitWinnerSet();
  void CloseQuitWinnerSet();
  void CloseWinnerAndConfirmationSet();
  // Leaves the result: a retry reloads the level, anything else goes to the map.
  void OnResultClosePressed();
  void CloseResultScreen();

  // The main panel at an index; nullptr when the scene has none.
  dw::GameObject* PanelAt(int index) const;
  // Whether the continue-offer help is on screen.
  bool IsSoCloseHelpShown() const { return soCloseHelpShown_; }

 private:
  // The routine slots: one running routine per panel.
  enum Slot : int {
    SLOT_RECIPE_BOOK,
    SLOT_LEAVE,
    SLOT_SO_CLOSE,
    SLOT_SHOP,
    SLOT_FOOD_UPGRADE,
    SLOT_ENERGY,
    SLOT_RATE_US,
    SLOT_WINNER_SET,
    SLOT_QUIT_OFFER,
    SLOT_END_OF_LEVEL,
    SLOT_RESULT,
    SLOT_COUNT,
  };
  void Run(Slot slot, dw::Routine routine);
  void Stop(Slot slot);

  void HideAllPanels();
  // True (and logged once) when the scene lacks the panel: its opener does nothing.
  bool Missing(const dw::GameObject* panel, const char* name) const;
  void Dim(bool on);
  void PauseLevel();

  dw::Routine OpeningRecipeBook();
  dw::Routine ClosingRecipeBook();
  dw::Routine OpeningLeaveLevel();
  dw::Routine LeavingLevel();
  dw::Routine OpeningSoClose();
  dw::Routine OpeningSoCloseHelp();
  dw::Routine OpeningShop(int shopNumber);
  dw::Routine OpeningFoodUpgrade();
  dw::Routine OpeningEnergy();
  dw::Routine OpeningQuitOffer();
  dw::Routine EndOfLevel(bool isWin);
  dw::Routine CheckingRateUs(float waitTime);
  dw::Routine CheckingWinnerSet(float waitTime);
  dw::Routine ClosingResult();

  std::array<dw::RoutineHandle, SLOT_COUNT> routines_{};
  bool soCloseHelpShown_ = false;
};
