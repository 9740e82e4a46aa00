#include <gtest/gtest.h>

#include "core/Constant.hpp"
#include "support/LevelRun.hpp"

namespace {

bool EndState(int state) {
  return state == Constant::RESULT_SCREEN || state == Constant::SO_CLOSE_SCREEN ||
         state == Constant::GAME_OVER_SCREEN;
}

TEST(HonestEnd, TheGoodPlayersLevelIsEndedByTheGameAndWon) {
  // In a fresh process, as every level run: the game's start-up runs once per process.
  const autoplay::LevelResult r = autoplay::PlayLevelIsolated({0, 0, 0}, autoplay::RunOptions{});
  EXPECT_TRUE(r.endedByGame) << r.outcome;
  EXPECT_TRUE(r.won) << r.outcome;
  EXPECT_FALSE(r.Fault());
}

// As if the game's end decision never fired: every time the level reaches
// its end, the watch puts it back into play. The run stops once nothing is
// left, and that is a fault, never a win, although the target was reached.
TEST(HonestEnd, ALevelTheGameDoesNotEndIsAFaultAndNotWon) {
  autoplay::RunOptions options;
  options.afterFrame = [](dw::Engine&) {
    if (EndState(Constant::CurrentState())) Constant::CurrentState(Constant::GAMEPLAY);
  };
  const autoplay::LevelResult r = autoplay::PlayLevelIsolated({0, 0, 0}, options);
  EXPECT_TRUE(r.started);
  EXPECT_TRUE(r.ended);
  EXPECT_FALSE(r.endedByGame);
  EXPECT_GE(r.reached, r.target);
  EXPECT_FALSE(r.won);
  EXPECT_TRUE(r.Fault());
  EXPECT_EQ(r.outcome, "not ended by the game") << r.seconds << " s, " << r.reached << "/" << r.target;
}

}  // namespace
