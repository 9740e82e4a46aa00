#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "data/DesignIds.hpp"
#include "data/DesignTables.hpp"

// The read-only table of every playable sub-level, indexed by area, level
// and sub-level (0 to 2), plus the current area and a few global speeds. The
// current level and sub-level are the saved ones, so the current row is
// areaData[areaIndex].levelData[LevelIndex()].subLevelData[SubLevelIndex()].
// A position the table has no row for answers 0, false or an empty list.
class LevelDesigner : public Singleton<LevelDesigner> {
 public:
  float ChefWalkSpeed = 10;
  std::vector<float> CustomerWalkSpeed;  // indexed by CUSTOMER_IDS
  float CustomerSpawnDelayForExtraCustomer = 3;
  std::vector<AREA_DATA> areaData;
  static constexpr int LOGO_SCENE_INDEX = 0;
  static constexpr int MAP_SCENE_INDEX = 1;
  static constexpr int CAFE_1_INDEX = 2;
  static constexpr int CAFE_2_INDEX = 3;
  static constexpr int CAFE_3_INDEX = 4;
  int areaIndex = 0;

  // Takes the content's rows and speeds.
  void Awake() override;
  // By its first frame the save facade stands in the scenes: the rows are
  // checked against its configured areas when they were not yet.
  void Start() override;

  // The current row's values.
  float PatienceTimeDecreasePer() const;
  int MaxCountForLevelEasy() const;
  bool IsRandomCutomerId() const;
  bool IsRandomStandLoction() const;
  bool ISShuffleCustomerListPermission() const;
  bool IsSuperStoveOn() const;
  int WinXp() const;
  float MaxLevelTime() const;
  float CustomerMinLongerDelay() const;
  float CustomerMaxLongerDelay() const;
  float CustomerShorterDelay() const;
  float CustomerShorterDelayAddOn() const;
  int CustomerMaxSlotOpen() const;
  int MaxCustomerToSPawnAtFirstTime() const;
  virtual LEVEL_TARGET_TYPE LevelTargetType();
  int MaxLevelTarget() const;
  bool IsDontBurn() const;
  bool IsDontWaste() const;
  bool IsKeyAvailable() const;
  // The row's own lists: callers copy before they change them.
  const std::vector<CUSTOMER_DATA>& GetCustomerData() const;
  const std::vector<CUSTOMER_DATA>& GetVipCustomerData() const;
  float ComboResetTime() const;
  const std::vector<int>& ComboValuesList() const;
  int GetVipTip() const;

  // Current position. Writing the area also sets the saved current area;
  // level and sub-level are the saved ones.
  int AreaIndex() const { return areaIndex; }
  void AreaIndex(int value);
  void loadArea(int value) { AreaIndex(value); }
  int LevelIndex() const;
  void LevelIndex(int value);
  int SubLevelIndex() const;
  void SubLevelIndex(int value);

  // Look-ups by position.
  bool IsTimerLevel(int area, int level, int subLevel) const;
  bool IsKeyPresent(int level, int subLevel) const;
  bool IsKeyPresent(int area, int level, int subLevel) const;

  // Key sub-levels of all configured levels of an area.
  int GetAreaMaxKeyCount(int area) const;
  // Key sub-levels of the open levels that are opened and won.
  int GetAreaWinKeyCount(int area) const;
  // The first open level with an opened key sub-level not yet won, else the
  // first with any key sub-level not yet won; -1 when none.
  int GetNextKeyLevel(int area) const;

  // The row at a position; nullptr (logged once) when the table has none.
  const SUB_LEVEL_DATA* GetSubLevelData(int area, int level, int subLevel) const;
  const SUB_LEVEL_DATA* CurrentRow() const;

 private:
  // Whether that row exists and holds a key; no log for a missing row.
  bool IsKeyRow(int area, int level, int subLevel) const;
  // The open levels of an area, cut at the first one the table lacks.
  int OpenLevelsInTable(int area) const;
};
