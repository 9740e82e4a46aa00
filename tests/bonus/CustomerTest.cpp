/*
 * Follows a bonus customer from walking in to leaving: matching a tray with its order, receiving
 * the dishes, paying, losing patience and reacting to a tap. The fixture starts a run and then
 * stops spawning, so each test has only the customers it makes. Most tests get a waiting customer
 * from Arrived, call DeliverFood directly and step frames until the payment or the exit shows.
 * Several write a timer or an animation flag by hand to reach a moment that would otherwise depend
 * on timing.
 */
#include <gtest/gtest.h>

#include "BonusFixture.hpp"
#include "core/VerticalProgressBar.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/Tap.hpp"

namespace bonustest {
namespace {

using Recipes = std::vector<RECEIPE_ID>;
// Short names keep trays readable: {A, A, B} is two pizzas and a fish.
constexpr R A = R::Veg_pizza, B = R::Fish, C = R::Soda;

class BonusCustomerTest : public BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    StartRun();
    // Only the customers a test makes.
    manager->StartSpwaning(false);
    tray = Place<TrayHandler>("Tray");
  }
  TrayHandler* tray = nullptr;
};

// The two answers differ for a tray that is right so far but incomplete. Against the order {A, A,
// B}, the tray {A, B} can still become the order but is not served.
struct TrayCase {
  Recipes tray;
  bool canBecome;  // CheckFood
  bool served;     // DeliverFood
};

TEST_F(BonusCustomerTest, ATrayIsComparedAsAMultisetAgainstTheWholeOrder) {
  dw::Ref<BonusCustomer> c = Arrived({A, A, B});
  // No row is served, so the same customer keeps waiting through the whole table. {A, B, B} fails
  // on the second B, and {A, A, B, C} fails on the extra C although it holds the full order. An
  // empty tray can still become anything.
  const TrayCase cases[] = {
      {{A}, true, false},       {{A, B}, true, false},    {{B, A}, true, false},    {{A, A}, true, false},
      {{A, B, B}, false, false}, {{B, B}, false, false},  {{C}, false, false},      {{A, A, B, C}, false, false},
      {{}, true, false},
  };
  for (const TrayCase& t : cases) {
    EXPECT_EQ(c->CheckFood(t.tray), t.canBecome) << t.tray.size();
    EXPECT_EQ(c->DeliverFood(t.tray, tray), t.served) << t.tray.size();
  }
  for (const Recipes& order : {Recipes{A, A, B}, Recipes{A, B, A}, Recipes{B, A, A}}) {
    // A successful delivery uses the customer up, so each permutation gets a new one. It stands at
    // slot 1 because the first customer still holds slot 0.
    dw::Ref<BonusCustomer> d = Arrived({A, A, B}, 1);
    EXPECT_TRUE(d->CheckFood(order));
    EXPECT_TRUE(d->DeliverFood(order, tray));
    // Freed by hand, since no frames are stepped here in which the served customer could leave.
    manager->RemoveCutomerFromStandPosition(1);
  }
}

TEST_F(BonusCustomerTest, ACustomerWalkingInIsNeverServed) {
  dw::GameObject* o = engine().Instantiate(dw::Template{"BonusCustomer_Girl1"}, manager->GetCustomerStandPosition(0));
  dw::Ref<BonusCustomer> c(o->GetComponent<BonusCustomer>());
  // The tray offered below matches this order exactly, so walking is the only reason left to
  // refuse it.
  c->Init(1, 0, 1, {A});
  StepFrames(5);
  // If the customer had already arrived, the refusal would prove nothing.
  ASSERT_TRUE(c->move);
  EXPECT_FALSE(c->DeliverFood({A}, tray));
}

TEST_F(BonusCustomerTest, ServedTheDishesArriveOneByOneAndItPaysFivefoldInThePremiumRun) {
  design->IspremiumLevel(true);
  dw::Ref<BonusCustomer> c = Arrived({A, B, C});
  // The tray holds the order in another sequence, so the delivery has to match dishes by kind and
  // not by place.
  tray->RecipeList = {C, A, B};
  // Set by hand because DeliverFood is called without going through the tray. The serving has to
  // clear it again.
  tray->WaitServing = true;
  ASSERT_TRUE(c->DeliverFood(tray->RecipeList, tray));
  StepSeconds(0.05);
  // Accepting the tray is not yet receiving it: after 0.05 seconds the dishes are still on their
  // way.
  EXPECT_EQ(c->orderReceivedCount, 0);
  StepSeconds(1.0);
  EXPECT_EQ(c->orderReceivedCount, 3);
  EXPECT_TRUE(tray->RecipeList.empty());
  EXPECT_FALSE(tray->WaitServing);
  EXPECT_TRUE(c->recipeCheckList.empty());
  EXPECT_EQ(sound->Count(SoundId::ItemDelivery_SOUND), 3u);
  ASSERT_TRUE(StepUntil([&] { return c->moneyCollected; }, 60));
  // Three dishes at 10 make 30, and five times that is 150.
  EXPECT_EQ(Constant::CurrentLevelTarget, 150);
}

TEST_F(BonusCustomerTest, ACustomerThatTookATrayDoesNotGiveUpWhileItsDishesFly) {
  dw::Ref<BonusCustomer> c = Arrived({A, B});
  ASSERT_TRUE(c->DeliverFood({A, B}, tray));
  // Its patience runs out in the very first moment of the serving.
  c->CurrentWaitTime = 0;
  ASSERT_TRUE(StepUntil([&] { return c->moneyCollected; }, 120));
  EXPECT_FALSE(c->allowExit);
  // Outside the premium run two dishes pay plainly: 2 times 10 is 20.
  EXPECT_EQ(Constant::CurrentLevelTarget, 20);
}

TEST_F(BonusCustomerTest, PatienceBandsSetBarAndMoodAndADishGivesSomeBack) {
  dw::Ref<BonusCustomer> c = Arrived({A, B});
  ASSERT_TRUE(c->progressBar);
  struct Band {
    float share;
    int bar, mood;
  };
  // Bar and mood change at different shares: red covers both 0.39 and 0.09, while the mood drops
  // from sad to angry. The last row climbs back to 0.6, so a customer can also recover.
  for (const Band& b : {Band{0.45f, VerticalProgressBar::YELLOW, BonusCustomerManager::NORMAL},
                        Band{0.39f, VerticalProgressBar::RED, BonusCustomerManager::SAD},
                        Band{0.09f, VerticalProgressBar::RED, BonusCustomerManager::ANGRY},
                        Band{0.6f, VerticalProgressBar::GREEN, BonusCustomerManager::HAPPY}}) {
    c->CurrentWaitTime = c->MaxWaitTime * b.share;
    c->UpdateProgressBar();
    EXPECT_EQ(c->progressBar->BarType(), b.bar) << b.share;
    EXPECT_EQ(c->CustomerMood, b.mood) << b.share;
  }
  // Only 1 second is missing but 5 are given back, so the sum would be 4 above the maximum and has
  // to be cut to it.
  c->fixRewardTime = 5;
  c->CurrentWaitTime = c->MaxWaitTime - 1;
  c->OnFoodDelivery(A);
  EXPECT_FLOAT_EQ(c->CurrentWaitTime, c->MaxWaitTime);
}

TEST_F(BonusCustomerTest, WhenTheClockRunsOutAWaitingCustomerLeavesUnpaid) {
  dw::Ref<BonusCustomer> c = Arrived({A});
  // Ends the level clock while the customer still has patience, so the exit is not caused by its
  // own wait.
  manager->currentTime = 0;
  Step();
  EXPECT_TRUE(c->allowExit);
  // The reference turns false once the customer has walked out and been destroyed. Only then are
  // the count and the slot checked.
  ASSERT_TRUE(StepUntil([&] { return !c; }, 600));
  EXPECT_EQ(Constant::CurrentLevelTarget, 0);
  EXPECT_EQ(manager->activeCustomerCount, 0);
  EXPECT_TRUE(manager->IsVacantStandPositionId(0));
}

TEST_F(BonusCustomerTest, APayingCustomerLeavesOnlyOnceItsCoinHasLanded) {
  dw::Ref<BonusCustomer> c = Arrived({A});
  ASSERT_TRUE(c->DeliverFood({A}, tray));
  ASSERT_TRUE(StepUntil([&] { return c->moneyCollected; }, 120));
  // As if its coin were still flying.
  MovingCoin* coin = c->TargetIcons[0].get();
  ASSERT_NE(coin, nullptr);
  coin->AnimOver = false;
  // The second half accepts a customer that is leaving but still moving when the 900 frames are
  // over.
  ASSERT_TRUE(StepUntil([&] { return c->IsLeavingCounter() && !c->move; }, 900) || (c && c->IsLeavingCounter()));
  // A long wait with the flag still down shows that the coin is what holds the customer back.
  StepFrames(600);
  ASSERT_TRUE(c);
  c->TargetIcons[0]->AnimOver = true;
  StepFrames(2);
  EXPECT_FALSE(c);
  EXPECT_EQ(manager->activeCustomerCount, 0);
}

TEST_F(BonusCustomerTest, ATapOnAWaitingCustomerClicksAndBlinksAndDoesNothingElse) {
  dw::Ref<BonusCustomer> c = Arrived({A, B});
  const float patience = c->CurrentWaitTime;
  Step();  // the tap area opens on the first frame standing
  sound->played.clear();
  ASSERT_EQ(dwtest::Tap(engine(), &c->gameObject(), [&] { Step(); }), &c->gameObject()) << log().Dump();
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  dw::SpriteRenderer* body = c->customerAnimator->gameObject().GetComponent<dw::SpriteRenderer>();
  ASSERT_NE(body, nullptr);
  // The blink is short, so the tint is looked for right after the tap and in each of the next ten
  // frames.
  bool tinted = body->color() == c->TintColor[1];
  for (int i = 0; i < 10; ++i) {
    Step();
    tinted = tinted || body->color() == c->TintColor[1];
  }
  EXPECT_TRUE(tinted);
  StepSeconds(0.5);
  EXPECT_EQ(body->color(), dw::Color::white());
  EXPECT_EQ(c->recipeList, (Recipes{A, B}));
  EXPECT_TRUE(c->IsWaitingForOrder());
  // Patience may run down meanwhile, but the tap must not give any back.
  EXPECT_LE(c->CurrentWaitTime, patience);
}

}  // namespace
}  // namespace bonustest
