#include <gtest/gtest.h>

#include "data/BROTHMERE_DATA.hpp"
#include "data/GameData.hpp"
#include "support/LevelRun.hpp"

namespace {

// A save from a longer upgrade table, or a tampered one: the kitchen plays
// those machines at the table's highest level, leaves none of them out, and
// the good player wins a level that needs them both.
TEST(CappedUpgrades, MachinesPastTheTableStayInTheKitchenAndTheLevelIsWon) {
  autoplay::RunOptions options;
  options.beforeLevel = [] {
    BROTHMERE1_DATA& area0 = *GameData::Instance()->gameData.areas[0].As<BROTHMERE1_DATA>();
    area0.CoconutMachineUpgradeLevel = 9;
    area0.PotatoChipFryerUpgradeLevel = 6;
  };
  const autoplay::LevelResult r = autoplay::PlayLevelIsolated({0, 3, 0}, options);
  EXPECT_TRUE(r.started) << r.outcome;
  EXPECT_TRUE(r.won) << r.outcome << "\nlast decisions:\n" << r.trace;
  for (const std::string& e : r.errors) ADD_FAILURE() << "logged as an error: " << e;
}

}  // namespace
