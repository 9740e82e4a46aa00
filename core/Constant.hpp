/*
 * Keeps one process-wide state object and exposes its fields as static references, so scenes can
 * hand results, choices and flags to each other without an instance. A write through a reference,
 * a named accessor or a counter method lands in the same object. The current and previous screen
 * have no public reference and go through their accessors. ResetStatics assigns a fresh object
 * over the old one in place, so the references stay bound, and it does not pass through the screen
 * setter.
 */
#pragma once
#include <array>

#include "core/Currency.hpp"
#include "data/Ids.hpp"
#include "progression/UpGradeScreenId.hpp"

// Screen-shape class chosen by the camera fitting.
enum class CameraType : int { Default = 0, Type_3_2 = 1, Type_4_3 = 2 };

// Process-wide state of Constant, with its process-start values.
struct ConstantState {
  // Carries more than the mask factors: its add and subtract methods also leave their result in
  // the object, so users of this shared instance overwrite the same kept values. A reset puts
  // those back to 0 and the factors to their defaults.
  Currency currecy;
  int SalePackID = -1;
  bool IS_SHOWN_ALL_STARTER_PACK = false;
  bool IS_STARTER_PACK_OPENED = false;
  bool IS_AVATAR_PACK_OPENED = false;
  bool IS_LIMITED_OFFER_PACK_OPENED = false;
  bool IS_MEGA_OFFER_PACK_OPENED = false;
  bool IS_WAIT_TIME_FOR_OFFER_PACK_START = false;
  bool IS_LIMITED_OFFER_PACK_PURCHASED = false;
  bool IS_MEGA_OFFER_PACK_PURCHASED = false;
  bool IS_UNLIMITED_SUPPLY_1H_OPEN = false;
  bool IS_UNLIMITED_SUPPLY_2H_OPEN = false;
  bool IS_UNLIMITED_SUPPLY_3H_OPEN = false;
  bool IS_UNLIMITED_SUPPLY_4H_OPEN = false;
  // Each entry has to be spelled out: one left out of a std::array list becomes the enumeration's
  // value 0, whichever screen that is.
  std::array<UpGradeScreenId, 8> CurrentSelectedUpgradeSreen = {
      UpGradeScreenId::MachineScreen, UpGradeScreenId::MachineScreen, UpGradeScreenId::MachineScreen,
      UpGradeScreenId::MachineScreen, UpGradeScreenId::MachineScreen, UpGradeScreenId::MachineScreen,
      UpGradeScreenId::MachineScreen, UpGradeScreenId::MachineScreen};
  // The first food, machine and recipe of each area.
  std::array<INGREDIENTS_IDS, 8> CurrentSelectedInGreDient = {
      INGREDIENTS_IDS(0), INGREDIENTS_IDS(7), INGREDIENTS_IDS(16), INGREDIENTS_IDS(27),
      INGREDIENTS_IDS(36), INGREDIENTS_IDS(49), INGREDIENTS_IDS(72), INGREDIENTS_IDS(74)};
  // Shares its area index with the food and recipe arrays: index 2 starts at food 16, machine 25
  // and recipe 22. The numbers are cast to the enumeration, so the compiler will not notice if ids
  // are inserted or renumbered; the starts must then be changed by hand.
  std::array<MACHINE_IDS, 8> CurrentSelectedMachine = {MACHINE_IDS(0),  MACHINE_IDS(13), MACHINE_IDS(25),
                                                        MACHINE_IDS(40), MACHINE_IDS(55), MACHINE_IDS(73),
                                                        MACHINE_IDS(85), MACHINE_IDS(101)};
  std::array<RECEIPE_ID, 8> CurrentSelectedRecipe = {RECEIPE_ID(0),  RECEIPE_ID(7),  RECEIPE_ID(22),  RECEIPE_ID(36),
                                                      RECEIPE_ID(74), RECEIPE_ID(75), RECEIPE_ID(119), RECEIPE_ID(121)};
  bool CameraSizeChanged = false;
  CameraType CameraRatio = CameraType::Default;
  INGREDIENTS_IDS CurrentRecommendedInGreDient = INGREDIENTS_IDS::None;
  MACHINE_IDS CurrentRecommendedMachine = MACHINE_IDS::NONE;
  bool CurrentLevelPlayed = false;
  bool CurrentLevelHighScore = false;
  int CurrentDisplayLevelTarget = 0;
  int CurrentLevelTarget = 0;
  // The floor at 0 belongs to SubLevelCoins; a direct write through the public reference can set
  // any int, negative ones included.
  int CurrentLevelCoins = 0;
  int CurrentLevelComboCoins = 0;
  int CurrentLevelCombos = 0;
  int ServedCustomerCount = 0;
  bool DishWasted = false;
  bool DishBurned = false;
  // A literal, since the named screen constants belong to Constant, which is defined after this
  // struct. Renumbering the constants means changing this value and the next by hand.
  int currentState = 0;   // LOGO_STATE
  int prevousState = 1;   // MAP_SCREEN
  // This and the navigation flags below are plain latches: reading one does not clear it, so the
  // code that acts on it has to set it back to false, or the next reader sees it again.
  bool OnHomePressed = false;
  bool FromIngame = false;
  bool FromLogo = false;
  bool FromLivingRoom = false;
  bool FromLivingRoomOpenLevel = false;
  bool OnResultNextPressed = false;
  bool OnResultRetryPressed = false;
  bool OnResultClosePressed = false;
  bool OnPauseReplayPressed = false;
  bool CameFromDailyTaskScreen = false;
  bool PlayingDailyTaskLevel = false;
};

// The screen state, the counters of the level being played, the navigation
// flags between scenes and the offer flags. Nothing here is saved.
class Constant {
  // One object for the whole program; being inline, it needs no definition in a source file. It
  // must stay above the references, whose initialisers name it. A new field in the struct also
  // needs a reference or accessor below before outside code can reach it, because this member is
  // private.
  static inline ConstantState s_;

 public:
  // Screen states.
  static constexpr int LOGO_STATE = 0;
  static constexpr int MAP_SCREEN = 1;
  static constexpr int LEVEL_SCREEN = 2;
  static constexpr int UPGRADE_SCREEN = 3;
  static constexpr int START_SCREEN = 4;
  static constexpr int GAMEPLAY = 5;
  static constexpr int OBJECTIVE_SCREEN = 6;
  static constexpr int PAUSE_SCREEN = 7;
  static constexpr int RESULT_SCREEN = 8;
  static constexpr int SO_CLOSE_SCREEN = 9;
  static constexpr int RATE_US_SCREEN = 10;
  static constexpr int LEAVE_LEVEL_POPUP_SCREEN = 11;
  static constexpr int RECBOOK_SCREEN = 12;
  static constexpr int GAME_OVER_SCREEN = 13;
  static constexpr int INGAME_UPGRADE_SCREEN = 14;
  static constexpr int INGAME_ENERGY_SCREEN = 15;
  static constexpr int LIVING_DECOR_ROOM = 16;
  // States are plain ints, so the compiler accepts any number as a state; a new screen needs a
  // value not used above.
  static constexpr int BONUS_GAMEPLAY = 17;

  // Aliases, not copies: each stays bound to its field in s_ for the whole run. Binding to a
  // static object needs no code at start-up, so the references are ready before other static
  // initialisers run.
  static inline Currency& currecy = s_.currecy;
  static inline int& SalePackID = s_.SalePackID;
  static inline bool& IS_SHOWN_ALL_STARTER_PACK = s_.IS_SHOWN_ALL_STARTER_PACK;
  static inline bool& IS_STARTER_PACK_OPENED = s_.IS_STARTER_PACK_OPENED;
  static inline bool& IS_AVATAR_PACK_OPENED = s_.IS_AVATAR_PACK_OPENED;
  static inline bool& IS_LIMITED_OFFER_PACK_OPENED = s_.IS_LIMITED_OFFER_PACK_OPENED;
  static inline bool& IS_MEGA_OFFER_PACK_OPENED = s_.IS_MEGA_OFFER_PACK_OPENED;
  static inline bool& IS_WAIT_TIME_FOR_OFFER_PACK_START = s_.IS_WAIT_TIME_FOR_OFFER_PACK_START;
  static inline bool& IS_LIMITED_OFFER_PACK_PURCHASED = s_.IS_LIMITED_OFFER_PACK_PURCHASED;
  static inline bool& IS_MEGA_OFFER_PACK_PURCHASED = s_.IS_MEGA_OFFER_PACK_PURCHASED;
  static inline bool& IS_UNLIMITED_SUPPLY_1H_OPEN = s_.IS_UNLIMITED_SUPPLY_1H_OPEN;
  static inline bool& IS_UNLIMITED_SUPPLY_2H_OPEN = s_.IS_UNLIMITED_SUPPLY_2H_OPEN;
  static inline bool& IS_UNLIMITED_SUPPLY_3H_OPEN = s_.IS_UNLIMITED_SUPPLY_3H_OPEN;
  static inline bool& IS_UNLIMITED_SUPPLY_4H_OPEN = s_.IS_UNLIMITED_SUPPLY_4H_OPEN;
  static inline std::array<UpGradeScreenId, 8>& CurrentSelectedUpgradeSreen = s_.CurrentSelectedUpgradeSreen;
  static inline std::array<INGREDIENTS_IDS, 8>& CurrentSelectedInGreDient = s_.CurrentSelectedInGreDient;
  static inline std::array<MACHINE_IDS, 8>& CurrentSelectedMachine = s_.CurrentSelectedMachine;
  static inline std::array<RECEIPE_ID, 8>& CurrentSelectedRecipe = s_.CurrentSelectedRecipe;
  static inline bool& CameraSizeChanged = s_.CameraSizeChanged;
  static inline CameraType& CameraRatio = s_.CameraRatio;
  static inline INGREDIENTS_IDS& CurrentRecommendedInGreDient = s_.CurrentRecommendedInGreDient;
  static inline MACHINE_IDS& CurrentRecommendedMachine = s_.CurrentRecommendedMachine;
  static inline bool& CurrentLevelPlayed = s_.CurrentLevelPlayed;
  static inline bool& CurrentLevelHighScore = s_.CurrentLevelHighScore;
  static inline int& CurrentDisplayLevelTarget = s_.CurrentDisplayLevelTarget;
  static inline int& CurrentLevelTarget = s_.CurrentLevelTarget;
  static inline int& CurrentLevelCoins = s_.CurrentLevelCoins;
  static inline int& CurrentLevelComboCoins = s_.CurrentLevelComboCoins;
  static inline int& CurrentLevelCombos = s_.CurrentLevelCombos;
  static inline int& ServedCustomerCount = s_.ServedCustomerCount;
  static inline bool& DishWasted = s_.DishWasted;
  static inline bool& DishBurned = s_.DishBurned;
  static inline bool& OnHomePressed = s_.OnHomePressed;
  static inline bool& FromIngame = s_.FromIngame;
  static inline bool& FromLogo = s_.FromLogo;
  static inline bool& FromLivingRoom = s_.FromLivingRoom;
  static inline bool& FromLivingRoomOpenLevel = s_.FromLivingRoomOpenLevel;
  static inline bool& OnResultNextPressed = s_.OnResultNextPressed;
  static inline bool& OnResultRetryPressed = s_.OnResultRetryPressed;
  static inline bool& OnResultClosePressed = s_.OnResultClosePressed;
  static inline bool& OnPauseReplayPressed = s_.OnPauseReplayPressed;
  static inline bool& CameFromDailyTaskScreen = s_.CameFromDailyTaskScreen;
  static inline bool& PlayingDailyTaskLevel = s_.PlayingDailyTaskLevel;

  // Back to the process-start values.
  static void ResetStatics() { s_ = ConstantState{}; }

  // The screen state; setting it keeps the old one and switches the music.
  static int CurrentState() { return s_.currentState; }
  // Outside the class this is the one way to move to another screen; ResetStatics puts the
  // starting value back without coming through here.
  static void CurrentState(int value);
  static int PrevousState() { return s_.prevousState; }
  static void PrevousState(int value) { s_.prevousState = value; }

  // These pairs read and write the same variables as the public references: after
  // HomePressed(true), OnHomePressed is true too. The overloads differ only in the argument, so
  // HomePressed() is a query and changes nothing.
  static bool HomePressed() { return OnHomePressed; }
  static void HomePressed(bool v) { OnHomePressed = v; }
  static bool CameFromInGame() { return FromIngame; }
  static void CameFromInGame(bool v) { FromIngame = v; }
  static bool CameFromLogoScreen() { return FromLogo; }
  static void CameFromLogoScreen(bool v) { FromLogo = v; }
  static bool CameFromLivingRoom() { return FromLivingRoom; }
  static void CameFromLivingRoom(bool v) { FromLivingRoom = v; }
  static bool CameFromLivingRoomOpenLevel() { return FromLivingRoomOpenLevel; }
  static void CameFromLivingRoomOpenLevel(bool v) { FromLivingRoomOpenLevel = v; }
  static bool ResultNextPressed() { return OnResultNextPressed; }
  static void ResultNextPressed(bool v) { OnResultNextPressed = v; }
  static bool ResultRetryPressed() { return OnResultRetryPressed; }
  static void ResultRetryPressed(bool v) { OnResultRetryPressed = v; }
  static bool ResultClosePressed() { return OnResultClosePressed; }
  static void ResultClosePressed(bool v) { OnResultClosePressed = v; }
  static bool PauseReplayPressed() { return OnPauseReplayPressed; }
  static void PauseReplayPressed(bool v) { OnPauseReplayPressed = v; }

  // Counters of the level being played.
  static void Reset();
  static void AddLevelCoins(int coin);
  // Adds without a check, so a negative value lowers the target. The displayed target is a
  // separate counter: after AddLevelTarget(50) it is unchanged, and a change meant for both needs
  // both calls.
  static void AddLevelTarget(int targetValue) { CurrentLevelTarget += targetValue; }
  static void AddDisplayLevelTarget(int targetValue) { CurrentDisplayLevelTarget += targetValue; }
  static void AddLevelComboCoins(int coin);
  // The dustbin's penalty; never below 0.
  static void SubLevelCoins(int coin);

  // Charges the energy of one level start.
  static void DeductSupply();
};
