#include <gtest/gtest.h>

#include "TablesFixture.hpp"

namespace {

using I = INGREDIENTS_IDS;
using K = MACHINE_IDS;

class Progress : public TablesFixture {
 protected:
  void SetUp() override {
    TablesFixture::SetUp();
    NewGame({3, 2});
    levels().AreaIndex(0);
    Area(0).unlockedLevel = 1;
  }

 public:
  BROTHMERE1_DATA& area0() { return RecordOf<BROTHMERE1_DATA>(0); }
};

// The test content recommends, in area 0: chip fryer level 1 and level 2
// (from 1 open level), coconut machine level 1 (from 2), waffle fryer level 1
// (from 1); potato level 1 (from 1), honey level 1 (from 3).
TEST_F(Progress, RecommendationWalk) {
  struct Step {
    const char* name;
    std::function<void(Progress&)> change;
    K machine;
    I food;
  };
  const Step steps[] = {
      {"new game", nullptr, K::POTATO_CHIP_FRYER, I::Potato},
      {"fryer bought once: its second entry", [](Progress& t) { t.area0().PotatoChipFryerUpgradeLevel = 1; },
       K::POTATO_CHIP_FRYER, I::Potato},
      {"fryer twice: coconut needs 2 open levels, waffle is next",
       [](Progress& t) { t.area0().PotatoChipFryerUpgradeLevel = 2; }, K::WAFFLE_FRYER, I::Potato},
      {"two open levels", [](Progress& t) { t.Area(0).unlockedLevel = 2; }, K::COCONUT_MACHINE, I::Potato},
      {"coconut bought, potato bought",
       [](Progress& t) {
         t.area0().CoconutMachineUpgradeLevel = 1;
         t.area0().PotatoUpgradeLevel = 1;
       },
       K::WAFFLE_FRYER, I::None},
      {"three open levels", [](Progress& t) { t.Area(0).unlockedLevel = 3; }, K::WAFFLE_FRYER, I::Honey},
      {"waffle fryer at its maximum, honey bought",
       [](Progress& t) {
         t.area0().WaffleMachineUpgradeLevel = 3;
         t.area0().HoneyUpgradeLevel = 1;
       },
       K::NONE, I::None},
  };
  for (const Step& s : steps) {
    if (s.change) s.change(*this);
    EXPECT_EQ(upgrades().GetRecommendedMachine(), s.machine) << s.name;
    EXPECT_EQ(upgrades().GetRecommendedFood(), s.food) << s.name;
  }
}

TEST_F(Progress, RecommendationTestsInOrder) {
  // Only the next level is recommended.
  EXPECT_TRUE(upgrades().IsMachineRecommended(K::POTATO_CHIP_FRYER, 1, 1));
  EXPECT_FALSE(upgrades().IsMachineRecommended(K::POTATO_CHIP_FRYER, 2, 1));
  EXPECT_FALSE(upgrades().IsMachineRecommended(K::POTATO_CHIP_FRYER, 1, 2));  // too few open levels
  // A fully upgraded machine is never recommended.
  area0().PotatoChipFryerUpgradeLevel = 5;
  EXPECT_FALSE(upgrades().IsMachineRecommended(K::POTATO_CHIP_FRYER, 6, 0));
  // Ids without upgrades are fully upgraded at level 0.
  EXPECT_FALSE(upgrades().IsMachineRecommended(K::DUSTBIN, 1, 0));
  EXPECT_FALSE(upgrades().IsFoodRecommended(I::None, 1, 0));
  EXPECT_TRUE(upgrades().IsFoodRecommended(I::Berries, 1, 1));
  area0().BerriesUpgradeLevel = 2;
  EXPECT_FALSE(upgrades().IsFoodRecommended(I::Berries, 3, 1));
}

TEST_F(Progress, AreasWithoutAListRecommendNothing) {
  levels().AreaIndex(1);
  EXPECT_EQ(upgrades().GetRecommendedMachine(), K::NONE);
  EXPECT_EQ(upgrades().GetRecommendedFood(), I::None);
  levels().AreaIndex(5);
  EXPECT_EQ(upgrades().GetRecommendedMachine(), K::NONE);
  EXPECT_EQ(log().Count("RecommendedList has no entry 5"), 1u) << log().Dump();
}

TEST_F(Progress, UnlockLevelsCompareWithTheOpenLevels) {
  // Honey is offered from 2 open levels (content), the waffle fryer from 2 (creation value).
  EXPECT_FALSE(upgrades().IsFoodUnlocked(I::Honey));
  EXPECT_TRUE(upgrades().IsFoodUnlocked(I::Berries));
  EXPECT_FALSE(upgrades().IsMachineUnlocked(K::WAFFLE_FRYER));
  EXPECT_TRUE(upgrades().IsMachineUnlocked(K::COCONUT_MACHINE));
  EXPECT_TRUE(upgrades().IsMachineUnlocked(K::DUSTBIN));
  Area(0).unlockedLevel = 2;
  EXPECT_TRUE(upgrades().IsFoodUnlocked(I::Honey));
  EXPECT_TRUE(upgrades().IsMachineUnlocked(K::WAFFLE_FRYER));
}

TEST_F(Progress, PositionIsTheSavedOne) {
  levels().AreaIndex(1);
  EXPECT_EQ(GameData::Instance()->gameData.CurrentArea, 1);
  levels().LevelIndex(1);
  EXPECT_EQ(Area(1).userCurrentLevel, 1);
  levels().SubLevelIndex(2);
  EXPECT_EQ(Area(1).levelInfo[1].userCurrentSubLevel, 2);
  EXPECT_EQ(Area(0).userCurrentLevel, 0);
  levels().loadArea(0);
  EXPECT_EQ(levels().areaIndex, 0);
  EXPECT_EQ(GameData::Instance()->gameData.CurrentArea, 0);
  EXPECT_EQ(levels().LevelIndex(), 0);
  levels().AreaIndex(1);
  EXPECT_EQ(levels().LevelIndex(), 1);
  EXPECT_EQ(levels().SubLevelIndex(), 2);
}

TEST_F(Progress, TheCurrentRow) {
  Position(0, 1, 2);
  auto& l = levels();
  EXPECT_FLOAT_EQ(l.PatienceTimeDecreasePer(), 10.0f);
  EXPECT_EQ(l.MaxCountForLevelEasy(), 3);
  EXPECT_FALSE(l.IsRandomCutomerId());
  EXPECT_TRUE(l.IsRandomStandLoction());
  EXPECT_FALSE(l.ISShuffleCustomerListPermission());
  EXPECT_FALSE(l.IsSuperStoveOn());
  EXPECT_EQ(l.WinXp(), 10);
  EXPECT_FLOAT_EQ(l.MaxLevelTime(), 0.0f);
  EXPECT_FLOAT_EQ(l.CustomerMinLongerDelay(), 2.0f);
  EXPECT_FLOAT_EQ(l.CustomerMaxLongerDelay(), 4.0f);
  EXPECT_FLOAT_EQ(l.CustomerShorterDelay(), 1.0f);
  EXPECT_FLOAT_EQ(l.CustomerShorterDelayAddOn(), 0.5f);
  EXPECT_EQ(l.CustomerMaxSlotOpen(), 4);
  EXPECT_EQ(l.MaxCustomerToSPawnAtFirstTime(), 2);
  EXPECT_EQ(l.LevelTargetType(), LEVEL_TARGET_TYPE::DISH);
  EXPECT_EQ(l.MaxLevelTarget(), 112);
  EXPECT_TRUE(l.IsDontBurn());
  EXPECT_FALSE(l.IsDontWaste());
  EXPECT_TRUE(l.IsKeyAvailable());
  EXPECT_EQ(l.GetCustomerData().size(), 5u);
  EXPECT_TRUE(l.GetVipCustomerData().empty());
  EXPECT_FLOAT_EQ(l.ComboResetTime(), 3.0f);
  EXPECT_EQ(l.ComboValuesList(), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(l.GetVipTip(), 0);
  // The lists handed out are the table's own.
  EXPECT_EQ(&l.GetCustomerData(), &l.areaData[0].levelData[1].subLevelData[2].currentCustomers);

  Position(1, 1, 0);
  EXPECT_EQ(l.MaxLevelTarget(), 210);
  EXPECT_FLOAT_EQ(l.MaxLevelTime(), 90.0f);
  EXPECT_EQ(l.LevelTargetType(), LEVEL_TARGET_TYPE::COIN);
}

TEST_F(Progress, ACurrentPositionOutsideTheTableHasNoRow) {
  Area(0).userCurrentLevel = 7;
  levels().AreaIndex(0);
  EXPECT_EQ(levels().MaxLevelTarget(), 0);
  EXPECT_EQ(levels().LevelTargetType(), LEVEL_TARGET_TYPE::NONE);
  EXPECT_TRUE(levels().GetCustomerData().empty());
  EXPECT_TRUE(levels().ComboValuesList().empty());
  EXPECT_FALSE(levels().IsKeyAvailable());
  EXPECT_EQ(log().Count("levelData of area 0 has no entry 7"), 1u) << log().Dump();
  levels().AreaIndex(9);
  EXPECT_EQ(levels().CustomerMaxSlotOpen(), 0);
  EXPECT_EQ(log().Count("areaData has no entry 9"), 1u) << log().Dump();
}

// Key sub-levels of the test content: area 0 level 0 B; level 1 A and C;
// level 2 C. Area 1: level 0 C; level 1 B.
class Keys : public Progress {
 protected:
  void Open(int area, int level, int sub, int stars) {
    Sub(area, level, sub).subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
    Sub(area, level, sub).starValue = stars;
  }
  void Lock(int area, int level, int sub, int stars = 0) {
    Sub(area, level, sub).subLevelStatus = LEVEL_STATUS::LOCKED;
    Sub(area, level, sub).starValue = stars;
  }
  void LockAll() {
    for (int a = 0; a < 2; ++a)
      for (size_t l = 0; l < Area(a).levelInfo.size(); ++l)
        for (int s = 0; s < 3; ++s) Lock(a, static_cast<int>(l), s);
  }
};

TEST_F(Keys, MaxKeyCountOverTheConfiguredLevels) {
  EXPECT_EQ(levels().GetAreaMaxKeyCount(0), 4);
  EXPECT_EQ(levels().GetAreaMaxKeyCount(1), 2);
  EXPECT_EQ(levels().GetAreaMaxKeyCount(2), 0);
  EXPECT_EQ(levels().GetAreaMaxKeyCount(-1), 0);
  GameData::Instance()->maxLevels = {2, 2};
  EXPECT_EQ(levels().GetAreaMaxKeyCount(0), 3);
  // Configured levels the table lacks count no keys, and the gap is logged once.
  GameData::Instance()->maxLevels = {5, 2};
  EXPECT_EQ(levels().GetAreaMaxKeyCount(0), 4);
  EXPECT_EQ(levels().GetAreaMaxKeyCount(0), 4);
  EXPECT_EQ(log().Count("levelData of area 0 has no entry 3"), 1u) << log().Dump();
}

TEST_F(Keys, WinKeyCountOverTheOpenLevels) {
  LockAll();
  Area(0).unlockedLevel = 2;
  EXPECT_EQ(levels().GetAreaWinKeyCount(0), 0);
  Open(0, 0, 1, 1);  // key, opened, won
  Open(0, 0, 0, 1);  // won, no key
  Open(0, 1, 0, 1);  // key, opened, won
  Lock(0, 1, 2, 1);  // key with a star but locked
  Open(0, 2, 2, 1);  // key won on a level that is not open
  Open(0, 1, 1, 0);
  EXPECT_EQ(levels().GetAreaWinKeyCount(0), 2);
  Area(0).unlockedLevel = 3;
  EXPECT_EQ(levels().GetAreaWinKeyCount(0), 3);
  EXPECT_EQ(levels().GetAreaWinKeyCount(1), 0);
  EXPECT_EQ(levels().GetAreaWinKeyCount(4), 0);  // an area the save does not have
}

TEST_F(Keys, NextKeyLevelPrefersAnOpenedKeySubLevel) {
  LockAll();
  Area(0).unlockedLevel = 2;
  Lock(0, 0, 1);                              // key, locked, no star
  Open(0, 1, 0, 0);                           // key, opened, no star
  EXPECT_EQ(levels().GetNextKeyLevel(0), 1);  // first pass
  Open(0, 1, 0, 1);
  EXPECT_EQ(levels().GetNextKeyLevel(0), 0);  // second pass: the locked one, whatever its status
  Lock(0, 0, 1, 1);
  Lock(0, 1, 2, 1);
  EXPECT_EQ(levels().GetNextKeyLevel(0), -1);  // every key of the open levels has its star
  // Level 2's key is not looked at until level 2 is open.
  Area(0).unlockedLevel = 3;
  EXPECT_EQ(levels().GetNextKeyLevel(0), 2);
}

TEST_F(Keys, NextKeyLevelOfAnotherArea) {
  LockAll();
  Area(1).unlockedLevel = 2;
  Open(1, 1, 1, 0);
  EXPECT_EQ(levels().GetNextKeyLevel(1), 1);
  Open(1, 0, 2, 0);
  EXPECT_EQ(levels().GetNextKeyLevel(1), 0);
  EXPECT_EQ(levels().GetNextKeyLevel(6), -1);
}

}  // namespace
