#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"

class TrayHandler;

class BonusGameLoader;
// The bonus level's run flags, reset together by the tests.
struct BonusGameLoaderStatics {
  dw::Ref<BonusGameLoader> instance;
  bool IsGamePlayIntroductionOver = false;  // preference "IsGamePlayIntroductionOver"
  bool IsTrashIntroductionOver = false;     // preference "IsTrashIntroductionOver"
  bool BonusGameplayStarted = false;        // spawning has started
  bool BonusGameplayOver = false;           // the run has ended
};

// Sets a bonus run up when its scene starts (recipes, customers, the premium
// switch, the display and the panels) and restarts the scene in place for
// the premium run taken from the result.
class BonusGameLoader : public dw::Component {
 public:
  // Configured: the curtain that opens onto the run, the one towards the map
  // (or a restart), and the run's tray.
  dw::Ref<dw::GameObject> loadingGamePanel;
  dw::Ref<dw::Animator> loadingGameAnimator;
  dw::Ref<dw::GameObject> loadingMapPanel;
  dw::Ref<dw::Animator> loadingMapAnimator;
  dw::Ref<TrayHandler> Tray;

  static inline BonusGameLoaderStatics s_;
  static inline dw::Ref<BonusGameLoader>& instance = s_.instance;
  static inline bool& IsGamePlayIntroductionOver = s_.IsGamePlayIntroductionOver;
  static inline bool& IsTrashIntroductionOver = s_.IsTrashIntroductionOver;
  static inline bool& BonusGameplayStarted = s_.BonusGameplayStarted;
  static inline bool& BonusGameplayOver = s_.BonusGameplayOver;
  static void ResetStatics() { s_ = BonusGameLoaderStatics{}; }

  void Awake() override;
  void Start() override;

  // A run loaded from the map.
  void loadGame();
  void ShowObjective();
  static bool IsRecipeClickAllowed() { return BonusGameplayStarted && !BonusGameplayOver; }
  // The curtain towards the map.
  void ShowMap();
  // The premium run again, in place; the premium switch is already set.
  void Restart();

 private:
  dw::Routine Opening();
  dw::Routine Restarting();
  // The steps a run from the map and a restart share after the curtain.
  void SetUpRun(bool firstLoad);
};
