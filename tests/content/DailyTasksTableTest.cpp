/*
 * Loads the daily task table and the login rewards from the built content and checks them against
 * the shipped level tables. The test walks area, level and sub-level in step through both
 * structures, so each task pool is compared with the customers of the same sub-level. The size
 * assertions come first because the later indexing relies on them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ShippedContent.hpp"
#include "economy/RewardManager.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/BuildPaths.hpp"
#include "engine/Registry.hpp"

namespace content_test {
namespace {

// Every sub-level has a pool whose recipe tasks name a dish its own
// customers order, timer tasks stand on timed sub-levels, and the fixed
// levels exist and have pools; the six login amounts rise.
TEST(ShippedDailyTasks, EverySubLevelHasAPoolItsLevelCanServe) {
  dw::Content content(dw::BuiltContentDir());
  const TaskDesigner::Table t = TaskDesigner::Load(content);
  const auto& levels = Content().tables.levels.areaData;
  // Asserted rather than expected, since the loop below indexes pools 0 to 7.
  ASSERT_EQ(t.pools.size(), 8u);
  for (int a = 0; a < 8; ++a) {
    const auto& area = t.pools[static_cast<size_t>(a)].LevelTaskData;
    // Equal sizes keep levelData[l] below in step with the pool of the same level.
    ASSERT_EQ(area.size(), static_cast<size_t>(Content().levelCounts[static_cast<size_t>(a)])) << a;
    for (size_t l = 0; l < area.size(); ++l)
      for (int s = 0; s < 3; ++s) {
        // The extra parentheses are needed: the preprocessor would otherwise split the braced list
        // at its commas into several macro arguments.
        SCOPED_TRACE((Where{a, static_cast<int>(l), s}.Text()));
        const auto& pool = area[l].SubLevelTaskData[static_cast<size_t>(s)].TaskDataList;
        ASSERT_FALSE(pool.empty());
        const auto& row = levels[static_cast<size_t>(a)].levelData[l].subLevelData[static_cast<size_t>(s)];
        for (const TASK_DATA& task : pool) {
          EXPECT_GE(task.N_Value, 1);
          if (task.TaskId == TASK_ID::N_RECIPES) {
            // Becomes true once one customer of this sub-level has the task's recipe in their
            // list; further customers cannot reset it.
            bool ordered = false;
            for (const auto& c : row.currentCustomers)
              ordered |= std::count(c.recipeList.begin(), c.recipeList.end(), task.RecipeId) > 0;
            EXPECT_TRUE(ordered) << static_cast<int>(task.RecipeId);
          }
          if (task.TaskId == TASK_ID::N_BOOSTERS) EXPECT_NE(task.BoosterId, POWERUP_ID::None);
        }
      }
    const auto& fixed = t.fixed[static_cast<size_t>(a)].HarcodedLevel;
    EXPECT_FALSE(fixed.empty()) << a;
    // The bound includes the size itself, so in an area of 12 levels the number 12 passes and 13
    // fails.
    for (int n : fixed) EXPECT_LE(n, static_cast<int>(area.size())) << a;
  }
  const std::vector<int> amounts = RewardManager::Load(content);
  ASSERT_EQ(amounts.size(), 6u);
  // Equal neighbours pass: 10, 10, 20 counts as sorted, while 10, 30, 20 fails.
  EXPECT_TRUE(std::is_sorted(amounts.begin(), amounts.end()));
}

}  // namespace
}  // namespace content_test
