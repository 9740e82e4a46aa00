/*
 * Drives the chef's queue of tapped machines and customers through real frames. An accepted tap
 * adds an entry, the chef walks to the head of the queue, and the arrival records a visit on the
 * machine and turns the chef to the next entry. The tests tap or call AddTarget, advance with Step
 * or StepUntil, and then compare visit frames, tick counts, markers and what is left in the queue.
 * Some destroy a target in mid-queue, where the chef has to carry on with the rest.
 */
#include <gtest/gtest.h>

#include "LevelFixture.hpp"
#include "engine/input/Collider2D.hpp"
#include "support/Tap.hpp"

namespace leveltest {
namespace {

using K = MACHINE_IDS;
using R = RECEIPE_ID;

class ChefQueue : public LevelFixture {};

TEST_F(ChefQueue, ThreeTapsGiveThreeVisitsAndTheMarkerClearsAtTheEndOfTheLastVisitsFrame) {
  Chef* chef = MakeChef();
  VisitedMachine* stove = MakeMachine("Stove", K::POTATO_CHIP_FRYER, {2, 0, 0});
  // The tap has to resolve to the stove itself, so the stove gets a collider; the tests that call
  // TapPart or AddTarget go without one.
  stove->gameObject().AddComponent<dw::BoxCollider2D>()->size({1.5f, 1.5f});
  for (int i = 0; i < 3; ++i) ASSERT_EQ(dwtest::Tap(engine(), &stove->gameObject(), [&] { Step(); }), &stove->gameObject());
  EXPECT_EQ(stove->tickCount, 3);
  EXPECT_TRUE(stove->TickObject->activeSelf());
  EXPECT_TRUE(chef->IsWalking());
  // The head being walked to has left the queue; the other two taps wait in it.
  EXPECT_EQ(chef->chefQueueObjectsList.size(), 2u);
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 3u);

  // What the marker shows during each frame (after the arrivals) and after it.
  struct Seen {
    size_t visits;
    bool markerDuring;
    bool markerAfter;
    int countAfter;
  };
  std::vector<Seen> seen;
  // The probe adds one record per frame in its late callback, when this frame's visit is already
  // counted but the marker is not yet taken down. The two After fields are not known at that
  // moment, so they start as false and 0 and are filled in later.
  auto* probe = engine().CreateGameObject("Probe")->AddComponent<LateProbe>();
  probe->late = [&] { seen.push_back({stove->visits.size(), stove->TickObject->activeSelf(), false, 0}); };
  // The condition is checked between frames, so it can complete the last record with the state at
  // that frame's end. The guard is for a check made before the probe has added a record.
  ASSERT_TRUE(StepUntil([&] {
    if (!seen.empty()) {
      seen.back().markerAfter = stove->TickObject->activeSelf();
      seen.back().countAfter = stove->tickCount;
    }
    return stove->visits.size() == 3;
  }));
  // Reads the end state once more after the loop, so the last record is complete whatever order
  // StepUntil steps and checks in.
  if (!seen.empty()) {
    seen.back().markerAfter = stove->TickObject->activeSelf();
    seen.back().countAfter = stove->tickCount;
  }
  ASSERT_EQ(stove->visits.size(), 3u);
  // The later visits are at the same place: each follows one frame after the last.
  EXPECT_EQ(stove->visits[1].frame, stove->visits[0].frame + 1);
  EXPECT_EQ(stove->visits[2].frame, stove->visits[1].frame + 1);
  for (const Visit& v : stove->visits) EXPECT_EQ(v.clickId, -1);
  const Seen& last = seen.back();
  EXPECT_EQ(last.visits, 3u);
  EXPECT_TRUE(last.markerDuring);  // still up during the frame of the last visit
  EXPECT_FALSE(last.markerAfter);  // and down at its end
  EXPECT_EQ(last.countAfter, 0);
  // The last two visits are one frame apart, so the record before the last belongs to the second
  // visit: one tap is still to be served, the count is 1 and the marker stays up.
  const Seen& second = seen[seen.size() - 2];
  EXPECT_EQ(second.visits, 2u);
  EXPECT_TRUE(second.markerAfter);
  EXPECT_EQ(second.countAfter, 1);
  EXPECT_FALSE(chef->IsWalking());
  EXPECT_EQ(chef->State(), Chef::IDOL);
}

// A later tap replaces the id that the waiting visits will report. Here DISH_CLICKED is followed
// by MACHINE_CLICKED before the chef arrives, and both visits report MACHINE_CLICKED.
TEST_F(ChefQueue, PendingVisitsUseTheClickIdOfTheLatestTap) {
  Chef* chef = MakeChef();
  VisitedMachine* machine = MakeMachine("Juicer", K::C6_PESTRY_MACHINE, {-2, 0, 0});
  machine->TapPart(CLICKED_IDS::DISH_CLICKED);
  machine->TapPart(CLICKED_IDS::MACHINE_CLICKED);
  ASSERT_TRUE(StepUntil([&] { return machine->visits.size() == 2; }));
  EXPECT_EQ(machine->visits[0].clickId, static_cast<int>(CLICKED_IDS::MACHINE_CLICKED));
  EXPECT_EQ(machine->visits[1].clickId, static_cast<int>(CLICKED_IDS::MACHINE_CLICKED));
  // A plain tap afterwards is a plain visit.
  machine->TapPart(CLICKED_IDS::NONE);
  ASSERT_TRUE(StepUntil([&] { return machine->visits.size() == 3; }));
  EXPECT_EQ(machine->visits[2].clickId, -1);
  EXPECT_FALSE(chef->IsWalking());
}

// Tries both AddTarget overloads and TapPart in each state and expects no trace in queue, walk,
// counts, markers, click id or sound. The accepted tap at the end shows that the state alone held
// the others back.
TEST_F(ChefQueue, TapsOutsideGameplayAreDropped) {
  Chef* chef = MakeChef();
  VisitedMachine* stove = MakeMachine("Stove", K::Oven, {2, 0, 0});
  Customer* customer = MakeCustomer("Customer", 0, {-3, 0, 0}, {R::Veg_pizza});
  dw::GameObject* mark = engine().CreateGameObject("Tick", &customer->transform());
  mark->SetActive(false);
  customer->TickMark = mark;
  for (int state : {Constant::OBJECTIVE_SCREEN, Constant::PAUSE_SCREEN, Constant::RESULT_SCREEN,
                    Constant::RECBOOK_SCREEN, Constant::MAP_SCREEN}) {
    SCOPED_TRACE(state);
    Constant::CurrentState(state);
    chef->AddTarget(*stove, CLICKED_IDS::NONE);
    chef->AddTarget(*customer);
    stove->TapPart(CLICKED_IDS::DISH_CLICKED);
    // Gives a tap that was merely postponed the chance to show itself.
    Step();
    EXPECT_TRUE(chef->chefQueueObjectsList.empty());
    EXPECT_FALSE(chef->IsWalking());
    EXPECT_EQ(stove->tickCount, 0);
    EXPECT_FALSE(stove->TickObject->activeSelf());
    EXPECT_EQ(stove->clickedId, CLICKED_IDS::NONE);
    EXPECT_EQ(customer->TickCount, 0);
    EXPECT_FALSE(mark->activeSelf());
  }
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 0u);
  Constant::CurrentState(Constant::GAMEPLAY);
  chef->AddTarget(*customer);
  EXPECT_TRUE(chef->IsWalking());
  EXPECT_EQ(customer->TickCount, 1);
  EXPECT_TRUE(mark->activeSelf());
}

// A repeated target is not merged with its earlier entry: the order a, b, a gives two visits to a
// with the one to b between them.
TEST_F(ChefQueue, EveryTapIsOneEntryInTapOrder) {
  MakeChef();
  VisitedMachine* a = MakeMachine("A", K::Oven, {-2, 0, 0});
  VisitedMachine* b = MakeMachine("B", K::COCONUT_MACHINE, {2, 0, 0});
  std::vector<std::string> order;
  Chef* chef = Chef::Instance();
  chef->AddTarget(*a, CLICKED_IDS::NONE);
  chef->AddTarget(*b, CLICKED_IDS::NONE);
  chef->AddTarget(*a, CLICKED_IDS::NONE);
  ASSERT_TRUE(StepUntil([&] { return a->visits.size() + b->visits.size() == 3; }));
  ASSERT_EQ(a->visits.size(), 2u);
  ASSERT_EQ(b->visits.size(), 1u);
  EXPECT_LT(a->visits[0].frame, b->visits[0].frame);
  EXPECT_LT(b->visits[0].frame, a->visits[1].frame);
}

TEST_F(ChefQueue, AQueuedTargetGoneAtSelectionIsSkippedAndTheNextTakenAtOnce) {
  Chef* chef = MakeChef();
  VisitedMachine* first = MakeMachine("First", K::Oven, {-2, 0, 0});
  Customer* leaving = MakeCustomer("Leaving", 1, {4, 0, 0}, {R::Veg_pizza});
  VisitedMachine* next = MakeMachine("Next", K::COCONUT_MACHINE, {2, 0, 0});
  chef->AddTarget(*first, CLICKED_IDS::NONE);
  chef->AddTarget(*leaving);
  chef->AddTarget(*next, CLICKED_IDS::NONE);
  Step();
  engine().Destroy(&leaving->gameObject());
  // Destruction takes effect at the end of a frame, so this step removes the customer while its
  // entry is still queued.
  Step();
  ASSERT_TRUE(StepUntil([&] { return !first->visits.empty(); }));
  // In the frame of the first visit the chef already walks to the part after the gone customer.
  EXPECT_TRUE(chef->IsWalking());
  EXPECT_EQ(chef->currentSelectedTarget.MachineQuedObject().get(), next);
  EXPECT_TRUE(chef->chefQueueObjectsList.empty());
  ASSERT_TRUE(StepUntil([&] { return !next->visits.empty(); }));
  EXPECT_FALSE(log().Contains("Caught Exception"));
}

TEST_F(ChefQueue, ATargetGoneDuringTheWalkStopsTheChefWhoTakesTheNext) {
  Chef* chef = MakeChef();
  Customer* leaving = MakeCustomer("Leaving", 2, {5, 0, 0}, {R::Veg_pizza});
  VisitedMachine* next = MakeMachine("Next", K::COCONUT_MACHINE, {-2, 0, 0});
  chef->AddTarget(*leaving);
  chef->AddTarget(*next, CLICKED_IDS::NONE);
  StepFrames(3);
  const float x = chef->transform().position().x;
  EXPECT_GT(x, 0.0f);
  engine().Destroy(&leaving->gameObject());
  Step();  // gone at the end of this frame
  Step();  // the chef notices and turns to the next target
  EXPECT_EQ(chef->currentSelectedTarget.MachineQuedObject().get(), next);
  EXPECT_TRUE(chef->IsWalking());
  EXPECT_EQ(chef->State(), Chef::WALK);
  // The bound leaves room for the step the chef may still take in the frame that ends with the
  // customer's removal.
  EXPECT_LE(chef->transform().position().x, x + 0.5f);
  ASSERT_TRUE(StepUntil([&] { return !next->visits.empty(); }));

  // With nothing else queued the chef just stands.
  Customer* alone = MakeCustomer("Alone", 3, {4, 0, 0}, {R::Veg_pizza});
  chef->AddTarget(*alone);
  StepFrames(2);
  engine().Destroy(&alone->gameObject());
  // One frame to remove the customer and one for the chef to notice.
  StepFrames(2);
  EXPECT_FALSE(chef->IsWalking());
  EXPECT_EQ(chef->State(), Chef::IDOL);
  EXPECT_FALSE(log().Contains("Caught Exception"));
}

}  // namespace
}  // namespace leveltest
