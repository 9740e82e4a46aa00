/*
 * Runs the step cycle of HelpCycle through a small driver that has its own table of two helps. The
 * fixture fills that table, a test creates a help, and the cycle then moves on by a direct
 * advance, by a step's timer or frame by frame. The driver keeps a trace in its drawn list and its
 * completed count, while failures and walking let a test make a drawing throw or hold the cycle
 * back. Log lines are checked next to that trace.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/CoreFixture.hpp"
#include "help/HelpCycle.hpp"
#include "help/HelpSteps.hpp"

namespace {

// A map-like driver on the shared cycle: it logs its steps, survives a
// drawing that fails and stands aside while something walks.
class MapLikeDriver : public dw::Component, public HelpCycle<MAP_HELP_STEPS> {
 public:
  std::vector<MAP_HELP_DATA> table;
  std::vector<MAP_HELP_POSTION_ID> drawn;
  int failures = 0;  // drawings still to fail
  bool walking = false;
  int completed = 0;
  void Update() override { CycleFrame(); }
  void Create(MAP_HELP_ID id) { CycleCreate(static_cast<int>(id)); }
  void Advance() { CycleIncrement(); }

 protected:
  bool HelpsSwitchedOn() override { return true; }
  // An id without an entry comes back as -1, which the cycle must treat as no help.
  int FindHelp(int id) override { return FirstHelpIndex(table, &MAP_HELP_DATA::MapHelpId, static_cast<MAP_HELP_ID>(id)); }
  // at() throws on a bad index, so a -1 from FindHelp must not get this far.
  std::vector<MAP_HELP_STEPS> StepsAt(int index) override { return table.at(static_cast<size_t>(index)).MapHelpSteps; }
  void DrawStep(MAP_HELP_STEPS& step) override {
    // The throw comes before the push, so a failed drawing leaves nothing in drawn; the countdown
    // lets a later try succeed.
    if (failures > 0) {
      --failures;
      throw std::runtime_error("the lens is gone");
    }
    drawn.push_back(step.Step_Id);
  }
  void HideEverything() override {}
  void HelpCompleted() override { ++completed; }
  bool Suspended() override { return walking; }
  void HideForSuspension() override {}
  // The timer ends a step through CycleIncrement, the same call Advance makes by hand.
  void ScheduleAdvance(float seconds) override { Invoke([this] { CycleIncrement(); }, seconds); }
  bool LogsSteps() const override { return true; }
};

class SharedCycle : public CoreFixture {
 protected:
  MapLikeDriver* Driver() {
    auto* d = Place<MapLikeDriver>("MapHelpGenerator");
    MAP_HELP_STEPS play;
    play.Step_Id = MAP_HELP_POSTION_ID::HELP_POS_PLAY;
    MAP_HELP_STEPS start;
    start.Step_Id = MAP_HELP_POSTION_ID::HELP_POS_START;
    start.waitTime = 0.5f;
    // The help without steps sits at index 0 and the two-step help at index 1, which are the
    // numbers the log lines show.
    d->table = {{MAP_HELP_ID::HELP_GAME_UPGRADE, {}}, {MAP_HELP_ID::HELP_GAME_START, {play, start}}};
    return d;
  }
};

TEST_F(SharedCycle, AnotherDriverRunsTheSameCycleWithItsLogLines) {
  MapLikeDriver* d = Driver();
  d->Create(MAP_HELP_ID::HELP_GAME_START);
  EXPECT_TRUE(log().Contains("index ----1"));
  EXPECT_TRUE(log().Contains("IsShowingHelp ----True"));
  EXPECT_TRUE(log().Contains("GenerateStep Help Created----2"));
  // Create draws the first step itself, before a frame has run.
  ASSERT_EQ(d->drawn.size(), 1u);
  d->Advance();
  EXPECT_EQ(d->drawn.back(), MAP_HELP_POSTION_ID::HELP_POS_START);
  StepSeconds(0.6);  // the second step's timer
  EXPECT_FALSE(d->isShowingHelp);
  EXPECT_EQ(d->completed, 1);
}

TEST_F(SharedCycle, AnUnknownOrEmptyHelpLogsItsIndexAndShowsNothing) {
  MapLikeDriver* d = Driver();
  d->Create(MAP_HELP_ID::HELP_GAME_AVATAR);
  // The fifth dash is the minus sign of index -1.
  EXPECT_TRUE(log().Contains("index -----1"));
  d->Create(MAP_HELP_ID::HELP_GAME_UPGRADE);
  EXPECT_TRUE(log().Contains("index ----0"));
  EXPECT_FALSE(d->isShowingHelp);
  // The id asked for is kept even though nothing shows.
  EXPECT_EQ(d->helpId, static_cast<int>(MAP_HELP_ID::HELP_GAME_UPGRADE));
}

TEST_F(SharedCycle, AFailedDrawingIsLoggedAndDrawnAgainOnTheNextFrame) {
  MapLikeDriver* d = Driver();
  d->failures = 1;
  d->Create(MAP_HELP_ID::HELP_GAME_START);
  EXPECT_TRUE(d->isShowingHelp);
  EXPECT_FALSE(d->stepActive);
  EXPECT_TRUE(log().Contains("the lens is gone"));
  Step();
  EXPECT_TRUE(d->stepActive);
  EXPECT_EQ(d->drawn, std::vector<MAP_HELP_POSTION_ID>{MAP_HELP_POSTION_ID::HELP_POS_PLAY});
}

TEST_F(SharedCycle, WhileSomethingWalksTheStepIsPutAwayAndDrawnAgainAfter) {
  MapLikeDriver* d = Driver();
  d->Create(MAP_HELP_ID::HELP_GAME_START);
  d->walking = true;
  StepFrames(3);
  EXPECT_FALSE(d->stepActive);
  // The one drawing is the one Create made; three frames of walking add none.
  EXPECT_EQ(d->drawn.size(), 1u);
  d->walking = false;
  Step();
  EXPECT_TRUE(d->stepActive);
  EXPECT_EQ(d->drawn.size(), 2u);
}

}  // namespace
