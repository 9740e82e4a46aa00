/*
 * Checks the chef's walk and the dishes carried on it: facing, walk pose, arrival, the priority
 * between the hands, and delivery to a customer. A walk begins with AddTarget and ends with a
 * visit, and a turn on the way swaps the two hands, so checks on a hand have to allow for it.
 * Priorities are settled in the update, which is why tests step a frame after filling or emptying
 * a hand. Tests that loop over cases destroy their objects at once, and those that make a new chef
 * for each case also reset the Chef statics, so that nothing carries over.
 */
#include <gtest/gtest.h>

#include "LevelFixture.hpp"

namespace leveltest {
namespace {

using K = MACHINE_IDS;
using R = RECEIPE_ID;

class ChefWalk : public LevelFixture {
 protected:
  struct Views {
    RecipeHandler* left;
    RecipeHandler* right;
    dw::Animator* front;
  };
  // The chef's two hand views, each with its animator, and its front pose animator.
  Views GiveViews(Chef& chef) {
    // These views are built bare, with a main animator but no family animators, which is enough to
    // read back the record and its RecId.
    auto* left = engine().CreateGameObject("LeftView")->AddComponent<RecipeHandler>();
    auto* right = engine().CreateGameObject("RightView")->AddComponent<RecipeHandler>();
    left->recipeAnimator = left->gameObject().AddComponent<dw::Animator>();
    right->recipeAnimator = right->gameObject().AddComponent<dw::Animator>();
    auto* front = engine().CreateGameObject("Front")->AddComponent<dw::Animator>();
    // The chef takes lists of views and of front animators; one entry in each will do here.
    chef.leftHandRecipeHandler = {left};
    chef.rightHandRecipeHandler = {right};
    chef.chefFrontAnimator = {front};
    return {left, right, front};
  }
};

// Targets at x 3 and x 0 both mirror the chef, so 0 belongs to the turning side, and -3 leaves it
// as it stands. A turn makes the x scale negative, 1.5 to -1.5, and exchanges the hands' contents
// together with their priorities.
TEST_F(ChefWalk, FacingFollowsTheTargetsXAndATurnSwapsTheHands) {
  struct Case {
    float targetX;
    float wantedX;  // x scale, for CheflocalScale 1.5
    bool turns;
  };
  const Case cases[] = {{3, -1.5f, true}, {0, -1.5f, true}, {-3, 1.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetX);
    Chef* chef = MakeChef();
    chef->CheflocalScale = 1.5f;
    // The scale has to match CheflocalScale at the start, so that the case without a turn really
    // finds it unchanged.
    chef->transform().localScale({1.5f, 1.5f, 1.5f});
    // The left hand is filled a frame ahead of the right and so holds priority 1. After a turn
    // Fish 40 is in the left hand with priority 0, and the pizza of quality 100 is in the right
    // hand with priority 1.
    chef->SetLeftHandValues(R::Veg_pizza, 100);
    Step();
    chef->SetRightHandValues(R::Fish, 40);
    Step();
    ASSERT_EQ(chef->leftHandPriority, 1);
    VisitedMachine* m = MakeMachine("Part", K::Oven, {c.targetX, 0, 0});
    chef->AddTarget(*m, CLICKED_IDS::NONE);
    // No frame is stepped since AddTarget, so turn, pose and swap have to be complete when the
    // call returns.
    EXPECT_EQ(chef->transform().localScale(), (dw::Vector3{c.wantedX, 1.5f, 1.5f}));
    EXPECT_EQ(chef->State(), Chef::WALK);
    EXPECT_EQ(chef->flipped, c.turns);
    // After a turn the dishes (and the priority) keep their side of the screen.
    const HandObject& nowLeft = chef->leftHandObject;
    const HandObject& nowRight = chef->rightHandObject;
    EXPECT_EQ(nowLeft, c.turns ? HandObject(R::Fish, 40) : HandObject(R::Veg_pizza, 100));
    EXPECT_EQ(nowRight, c.turns ? HandObject(R::Veg_pizza, 100) : HandObject(R::Fish, 40));
    EXPECT_EQ(chef->leftHandPriority, c.turns ? 0 : 1);
    EXPECT_EQ(chef->rightHandPriority, c.turns ? 1 : 0);
    // Removed at once rather than at the end of a frame, and the statics are reset as well, so the
    // next case's chef does not meet this one.
    engine().DestroyImmediate(&chef->gameObject());
    engine().DestroyImmediate(&m->gameObject());
    Chef::ResetStatics();
  }
}

TEST_F(ChefWalk, ATapStartsTheWalkAndItsPoseInItsOwnFrame) {
  // The pose is set and the walk begins in the tap's frame, and nothing of it
  // is left running a frame later; a chef that is switched off does not walk
  // and says why, as a routine that cannot start does.
  struct Case {
    const char* name;
    bool shown;
  };
  const Case cases[] = {{"a shown chef", true}, {"a chef switched off", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chef* chef = MakeChef();
    auto* front = engine().CreateGameObject("Front")->AddComponent<dw::Animator>();
    chef->chefFrontAnimator = {front};
    VisitedMachine* m = MakeMachine("Part", K::Oven, {3, 0, 0});
    Step();
    // Counted after a settling frame and just before the tap, so the difference below comes from
    // the tap alone.
    const size_t running = engine().scheduler().RunningCount();
    log().Clear();
    // A chef that is off still takes the state WALK, but its walk does not begin and the front
    // animator keeps its 0.
    if (!c.shown) chef->gameObject().SetActive(false);
    chef->AddTarget(*m, CLICKED_IDS::NONE);
    EXPECT_EQ(chef->State(), Chef::WALK);
    EXPECT_EQ(chef->IsWalking(), c.shown);
    EXPECT_EQ(front->GetInteger("ChefState"), c.shown ? Chef::WALK : 0);
    EXPECT_EQ(log().Count("Coroutine couldn't be started"), c.shown ? 0u : 1u);
    // The pose routine waits for the end of the frame and one more frame.
    EXPECT_EQ(engine().scheduler().RunningCount(), running + (c.shown ? 1 : 0));
    Step();
    Step();
    EXPECT_EQ(engine().scheduler().RunningCount(), running);
    // The walk is not among the counted routines: a shown chef is still walking although the count
    // is back where it was.
    EXPECT_EQ(chef->IsWalking(), c.shown);
    engine().DestroyImmediate(&chef->gameObject());
    engine().DestroyImmediate(&m->gameObject());
    engine().DestroyImmediate(&front->gameObject());
    Chef::ResetStatics();
  }
}

// A step is 0.2 and the part is at 0.3. The first frame finds the distance too long and moves the
// chef to 0.2; the second finds less than a step left, and that is the arrival.
TEST_F(ChefWalk, ArrivalIsMeasuredBeforeTheStepSoItComesAFrameLate) {
  Chef* chef = MakeChef({0, 0, 0}, 12);  // 0.2 units a frame at 60 frames a second
  VisitedMachine* m = MakeMachine("Near", K::COCONUT_MACHINE, {0.3f, 0, 0});
  chef->AddTarget(*m, CLICKED_IDS::NONE);
  Step();
  EXPECT_NEAR(chef->transform().position().x, 0.2f, 1e-4);
  EXPECT_LT(dw::Vector3::Distance(chef->transform().position(), m->chefStandPosition), 0.2f);
  EXPECT_TRUE(m->visits.empty());
  Step();
  ASSERT_EQ(m->visits.size(), 1u);
  // Compared exactly, because the arrival puts the chef on the stand position itself and not
  // merely close to it.
  EXPECT_EQ(chef->transform().position(), m->chefStandPosition);
  EXPECT_FALSE(chef->IsWalking());
}

// Parts are the same place when their kind is equal and customers when their slot is equal; the
// position plays no role. A second oven at x 3 therefore counts as the place of the first at x -2,
// and the chef goes there without turning and in the IDOL pose.
TEST_F(ChefWalk, SamePlaceMeansNoTurnAndNoWalkPose) {
  struct Case {
    const char* name;
    bool secondIsCustomer;
    K secondKind;  // for a part
    int slot;      // for a customer
    float secondX;
    bool samePlace;
  };
  // The first target is an oven at x -2 or a customer of slot 1 at x -2.
  const Case cases[] = {
      {"same kind elsewhere", false, K::Oven, 0, 3, true},
      {"same kind, same spot", false, K::Oven, 0, -2, true},
      {"other kind", false, K::Soda_Freezer, 0, 3, false},
      {"same slot", true, K::NONE, 1, 3, true},
      {"other slot", true, K::NONE, 2, 3, false},
  };
  // Each case runs after a part and after a customer, which also covers the mixed pairs.
  for (bool firstIsCustomer : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (firstIsCustomer ? " after a customer" : " after a part"));
      Chef* chef = MakeChef();
      Customer* firstCustomer = nullptr;
      VisitedMachine* firstPart = nullptr;
      if (firstIsCustomer) {
        firstCustomer = MakeCustomer("First", 1, {-2, 0, 0}, {R::Fish});
        chef->AddTarget(*firstCustomer);
      } else {
        firstPart = MakeMachine("First", K::Oven, {-2, 0, 0});
        chef->AddTarget(*firstPart, CLICKED_IDS::NONE);
      }
      // The first visit has to be over, so that the chef is idle and the next target is compared
      // with the one just visited.
      ASSERT_TRUE(StepUntil([&] { return !chef->IsWalking(); }));
      const dw::Vector3 scale = chef->transform().localScale();
      Customer* secondCustomer = nullptr;
      VisitedMachine* secondPart = nullptr;
      if (c.secondIsCustomer) {
        secondCustomer = MakeCustomer("Second", c.slot, {c.secondX, 0, 0}, {R::Fish});
        chef->AddTarget(*secondCustomer);
      } else {
        secondPart = MakeMachine("Second", c.secondKind, {c.secondX, 0, 0});
        chef->AddTarget(*secondPart, CLICKED_IDS::NONE);
      }
      // A part and a customer are never at the same place.
      const bool same = c.samePlace && c.secondIsCustomer == firstIsCustomer;
      EXPECT_EQ(chef->State(), same ? Chef::IDOL : Chef::WALK);
      // The scale can also stay when the place differs. After a customer at x -2, an oven at x -2
      // is another place and sets the walk pose, but the chef already faces that way.
      EXPECT_EQ(chef->transform().localScale() == scale, same || c.secondX < -1);
      if (same && c.secondX == -2) {
        // At the chef's own place: reached in the next frame.
        Step();
        EXPECT_FALSE(chef->IsWalking());
      }
      ASSERT_TRUE(StepUntil([&] { return !chef->IsWalking(); }));
      EXPECT_EQ(chef->State(), Chef::IDOL);
      // The casts to the common base let one loop remove parts and customers alike. In each run
      // two of the four pointers are null and are skipped.
      for (dw::Component* o : {static_cast<dw::Component*>(firstCustomer), static_cast<dw::Component*>(firstPart),
                               static_cast<dw::Component*>(secondCustomer), static_cast<dw::Component*>(secondPart)})
        if (o) engine().DestroyImmediate(&o->gameObject());
      engine().DestroyImmediate(&chef->gameObject());
      Chef::ResetStatics();
    }
  }
}

// Priority 1 belongs to the hand filled first and is not lost when the other is filled. The update
// hands it on, not the setters or resets, so the checks made before a Step still see the old
// holder.
TEST_F(ChefWalk, FirstFilledHandKeepsThePriorityUntilEmptied) {
  Chef* chef = MakeChef();
  chef->SetRightHandValues(R::Fish, 100);
  Step();
  EXPECT_EQ(chef->rightHandPriority, 1);
  chef->SetLeftHandValues(R::Soda, 100);
  Step();
  EXPECT_EQ(chef->leftHandPriority, 0);
  EXPECT_EQ(chef->rightHandPriority, 1);
  // Emptied between frames: the other hand takes over at the next update.
  chef->ResetRightHandValues();
  EXPECT_EQ(chef->rightHandPriority, 1);
  Step();
  EXPECT_EQ(chef->leftHandPriority, 1);
  EXPECT_EQ(chef->rightHandPriority, 0);
  // Both filled between two updates: the left one wins.
  chef->ResetHandValues();
  // This frame with both hands empty clears the old priority; without it the tie below would be
  // decided by the hand that held it before.
  Step();
  EXPECT_EQ(chef->leftHandPriority + chef->rightHandPriority, 0);
  chef->SetRightHandValues(R::Fish, 100);
  chef->SetLeftHandValues(R::Soda, 100);
  Step();
  EXPECT_EQ(chef->leftHandPriority, 1);
  EXPECT_EQ(chef->rightHandPriority, 0);
  EXPECT_TRUE(!chef->IsChefFree());
}

TEST_F(ChefWalk, ACustomerTakingThePriorityDishPassesThePriorityInTheSameFrame) {
  Chef* chef = MakeChef();
  chef->SetRightHandValues(R::Fish, 100);
  Step();
  chef->SetLeftHandValues(R::Soda, 100);  // picked up second: the right hand keeps priority 1
  Step();
  // At x -1 the chef needs no turn, so Fish is still in the right hand when the customer is
  // reached.
  Customer* customer = MakeCustomer("Customer", 0, {-1, 0, 0}, {R::Fish});
  chef->AddTarget(*customer);
  // The wait ends in the frame of the delivery and no further frame is stepped, so the priority
  // must have moved on within that frame.
  ASSERT_TRUE(StepUntil([&] { return customer->orderReceivedCount == 1; }));
  EXPECT_TRUE(chef->rightHandObject.IsEmpty());
  EXPECT_EQ(chef->leftHandObject, HandObject(R::Soda, 100));
  EXPECT_EQ(chef->leftHandPriority, 1);
  EXPECT_EQ(chef->rightHandPriority, 0);
  EXPECT_EQ(customer->customerSubState, Customer::WAIT_FOR_BILLING);
}

// DeliverFood is called directly, so no walk or update can change the hands first. With both hands
// full, each dish that is ordered is taken whatever its priority; with one hand full, that hand
// must also have priority 1.
TEST_F(ChefWalk, DeliveryTakesWhatTheHandsAndThePrioritiesAllow) {
  struct Case {
    const char* name;
    HandObject left, right;
    int leftPriority, rightPriority;
    std::vector<R> order;
    std::vector<R> awaitedAfter;
    bool leftEmptied, rightEmptied;
  };
  const HandObject none;
  // A quality of 0 or -5 is a burned dish, which matches no order. Equal dishes use up one order
  // each: Fish 100 and Fish 70 together serve an order of two Fish.
  const Case cases[] = {
      {"both hands, both ordered", {R::Fish, 100}, {R::Soda, 100}, 1, 0, {R::Soda, R::Fish}, {}, true, true},
      {"both hands, one ordered", {R::Fish, 100}, {R::Custard, 100}, 0, 1, {R::Fish, R::Soda}, {R::Soda}, true, false},
      {"two of one dish", {R::Fish, 100}, {R::Fish, 70}, 1, 0, {R::Fish, R::Fish}, {}, true, true},
      {"burned never matches", {R::Fish, 0}, {R::Soda, 100}, 1, 0, {R::Fish, R::Soda}, {R::Fish}, false, true},
      {"one hand with priority", none, {R::Fish, 100}, 0, 1, {R::Fish}, {}, false, true},
      {"one hand without priority", {R::Fish, 100}, none, 0, 0, {R::Fish}, {R::Fish}, false, false},
      {"one burned hand", {R::Fish, -5}, none, 1, 0, {R::Fish}, {R::Fish}, false, false},
  };
  Chef* chef = MakeChef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written to the fields directly, so that a case can hold pairs of priorities which the update
    // would settle differently.
    chef->leftHandObject = c.left;
    chef->rightHandObject = c.right;
    chef->leftHandPriority = c.leftPriority;
    chef->rightHandPriority = c.rightPriority;
    Customer* customer = MakeCustomer("Customer", 0, {0, 0, 0}, c.order);
    customer->DeliverFood(*chef);
    EXPECT_EQ(customer->recipeList, c.awaitedAfter);
    // A hand that was empty before stays empty, so the case's flag speaks only of a dish that was
    // given away.
    EXPECT_EQ(chef->leftHandObject.IsEmpty(), c.left.IsEmpty() || c.leftEmptied);
    EXPECT_EQ(chef->rightHandObject.IsEmpty(), c.right.IsEmpty() || c.rightEmptied);
    engine().DestroyImmediate(&customer->gameObject());
  }
}

TEST_F(ChefWalk, AServedCustomerLeavesThePoseAndTheHandViewsAsTheHandsAre) {
  // The hands a customer empties are drawn once, when the visit ends: the
  // pose's values and the views' records are those of the hands after it.
  struct Case {
    const char* name;
    HandObject left, right;
    std::vector<R> order;
    HandObject leftAfter, rightAfter;
  };
  const HandObject none;
  const Case cases[] = {
      {"both hands given", {R::Fish, 100}, {R::Soda, 100}, {R::Soda, R::Fish}, none, none},
      {"one of two hands given", {R::Fish, 100}, {R::Custard, 100}, {R::Fish}, none, {R::Custard, 100}},
      {"the only hand given", none, {R::Fish, 100}, {R::Fish}, none, none},
      {"nothing given", {R::Custard, 100}, none, {R::Fish}, {R::Custard, 100}, none},
  };
  Chef* chef = MakeChef();
  auto [leftView, rightView, animator] = GiveViews(*chef);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The chef is kept for all the cases, so the hands of the previous one are emptied first.
    chef->ResetHandValues();
    // The first filled hand has the priority.
    if (!c.right.IsEmpty()) chef->SetRightHandValues(c.right.id, c.right.objectQuality);
    // A right dish gets a frame of its own ahead of the left one, which gives it the priority;
    // when the right hand is empty the priority goes to the left.
    Step();
    if (!c.left.IsEmpty()) chef->SetLeftHandValues(c.left.id, c.left.objectQuality);
    StepFrames(2);
    // Cleared just before the tap, so that after the walk it tells whether this walk turned the
    // chef.
    chef->flipped = false;
    Customer* customer = MakeCustomer("Customer", 0, {-1, 0, 0}, c.order);
    chef->AddTarget(*customer);
    ASSERT_TRUE(StepUntil([&] { return !chef->IsWalking(); }));
    // The walk has ended, but the values reach the front animator through a routine, so it gets
    // one more frame.
    Step();
    // The chef may have turned on the way (a turn swaps the hands).
    const bool turned = chef->flipped;
    chef->flipped = false;
    // After a turn the dish that the case lists for the left hand is looked for in the right one,
    // and the other way round.
    EXPECT_EQ(turned ? chef->rightHandObject : chef->leftHandObject, c.leftAfter);
    EXPECT_EQ(turned ? chef->leftHandObject : chef->rightHandObject, c.rightAfter);
    EXPECT_EQ(animator->GetInteger("ChefState"), Chef::IDOL);
    EXPECT_EQ(animator->GetInteger("LeftHandId"), static_cast<int>(chef->leftHandObject.id));
    EXPECT_EQ(animator->GetInteger("RightHandId"), static_cast<int>(chef->rightHandObject.id));
    EXPECT_EQ(leftView->RecObject(), chef->leftHandObject);
    EXPECT_EQ(rightView->RecObject(), chef->rightHandObject);
    engine().DestroyImmediate(&customer->gameObject());
  }
}

// SetWinAnim empties both hands and shows HAPPY on the front animator, while the chef's own State
// stays WALK and the walk goes on. Both machines still get their visits, so an end pose does not
// clear the queue.
TEST_F(ChefWalk, TheEndPosesEmptyTheHandsButLetTheQueueRun) {
  Chef* chef = MakeChef();
  auto [leftView, rightView, animator] = GiveViews(*chef);
  chef->SetLeftHandValues(R::Veg_pizza, 100);
  chef->SetRightHandValues(R::Fish, 100);
  StepFrames(2);
  EXPECT_EQ(leftView->RecObject(), HandObject(R::Veg_pizza, 100));
  EXPECT_EQ(animator->GetInteger("LeftHandId"), static_cast<int>(R::Veg_pizza));
  VisitedMachine* a = MakeMachine("A", K::Oven, {3, 0, 0});
  VisitedMachine* b = MakeMachine("B", K::Soda_Freezer, {-3, 0, 0});
  chef->AddTarget(*a, CLICKED_IDS::NONE);
  chef->AddTarget(*b, CLICKED_IDS::NONE);
  Step();
  chef->SetWinAnim();
  EXPECT_EQ(sound->Count(SoundId::CHEER_UP_SOUND), 1u);
  EXPECT_TRUE(chef->leftHandObject.IsEmpty());
  EXPECT_TRUE(chef->rightHandObject.IsEmpty());
  EXPECT_TRUE(leftView->RecObject().IsEmpty());
  EXPECT_EQ(leftView->recipeAnimator->GetInteger("RecId"), -1);
  EXPECT_EQ(animator->GetInteger("ChefState"), Chef::HAPPY);
  EXPECT_EQ(chef->State(), Chef::WALK);
  EXPECT_TRUE(chef->IsWalking());
  // b is second in the queue, so once it is reached the visit to a must be over as well.
  ASSERT_TRUE(StepUntil([&] { return !b->visits.empty(); }));
  EXPECT_EQ(a->visits.size(), 1u);

  chef->SetLooseAnim();
  EXPECT_EQ(animator->GetInteger("ChefState"), Chef::ANGRY);
  EXPECT_EQ(sound->Count(SoundId::CHEER_UP_SOUND), 1u);
}

}  // namespace
}  // namespace leveltest
