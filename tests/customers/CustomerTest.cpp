#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "CustomersFixture.hpp"
#include "core/VerticalProgressBar.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/input/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/Tap.hpp"

namespace customertest {
namespace {

using H = HELP_ID;

class CustomerTest : public CustomersFixture {
 protected:
  // One customer at the counter, with the order given, on the current row.
  Customer* OneWaiting(std::vector<RECEIPE_ID> order, LEVEL_TARGET_TYPE target = LEVEL_TARGET_TYPE::COIN,
                       float fixRewardTime = 0) {
    SUB_LEVEL_DATA& row = UseRow();
    row.LevelTargetType = target;
    row.currentCustomers = {Row(0, 0, order, fixRewardTime)};
    StartLevel();
    return NextWaiting();
  }
  Chef* chef = nullptr;
  Chef& TheChef() {
    if (!chef) chef = MakeChef({0, 0.3f, 0});
    return *chef;
  }
  void Hold(const HandObject& left, const HandObject& right, int leftPriority = 1, int rightPriority = 0) {
    Chef& c = TheChef();
    c.leftHandObject = left;
    c.rightHandObject = right;
    c.leftHandPriority = left.IsEmpty() ? 0 : leftPriority;
    c.rightHandPriority = right.IsEmpty() ? 0 : rightPriority;
  }
  // Steps until the customer has paid (its billing pause is 0.2 s).
  void UntilPaid(Customer* c) {
    ASSERT_TRUE(StepUntil([&] { return c->moneyCollected; }, 120));
  }
  void RestartLevel() {
    for (auto& c : manager->ActiveCustomerList)
      if (c) engine().DestroyImmediate(&c->gameObject());
    engine().DestroyImmediate(&manager->gameObject());
    manager = nullptr;
  }
};

TEST_F(CustomerTest, PatienceStartsFromTheLongestDishWaitPlusBoughtDecorativesLessTheSubLevelsCut) {
  // Patience steps of area 0: 22 / 4 = 5 seconds each (integer division).
  decor->AreaDecoratives[0].MaxCustomerPatienceLevel = 4;
  decor->AreaDecoratives[0].MaxCustomerPatienceValue = 22;
  game->PurChaseDecorative(DecorativeId::SurfBoard);
  game->PurChaseDecorative(DecorativeId::MotorBoat);
  game->PurChaseDecorative(DecorativeId::SandCastle);  // a tip decorative: no patience
  game->PurChaseDecorative(DecorativeId::Bench);       // area 1's: not here
  const std::vector<R> order = {R::COCONUT_WATER, R::Veg_pizza, R::POTATO_CHIPS};
  const float longest = std::max({WaitOf(R::COCONUT_WATER), WaitOf(R::Veg_pizza), WaitOf(R::POTATO_CHIPS)});
  ASSERT_GT(longest, 0.0f);
  struct Case {
    const char* name;
    float cut;
    bool easy;
    float expected;
  };
  const Case cases[] = {
      {"no cut", 0, false, longest + 10},
      {"ten percent off", 10, false, (longest + 10) * 0.9f},
      {"easy mode keeps it whole", 10, true, longest + 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SUB_LEVEL_DATA& row = UseRow();
    row.PatienceTimeDecreasePer = c.cut;
    row.currentCustomers = {Row(2, 0, order)};
    AnalyticsData::IsEasyLevel = c.easy;
    StartLevel();
    Step();
    ASSERT_EQ(manager->ActiveCustomerList.size(), 1u);
    Customer* customer = manager->ActiveCustomerList[0].get();
    EXPECT_NEAR(customer->MaxWaitTime, c.expected, 1e-3);
    EXPECT_EQ(customer->CurrentWaitTime, customer->MaxWaitTime);
    // The wait as a stream writes a float.
    char wait[32];
    std::snprintf(wait, sizeof wait, "%g", static_cast<double>(customer->MaxWaitTime));
    EXPECT_TRUE(log().Contains("MaxWaitTime  2 ---- "));
    EXPECT_TRUE(log().Contains(std::string("Reduction  2 ---- ") + wait)) << log().Dump();
    if (c.cut == 0 || c.easy) EXPECT_TRUE(log().Contains(std::string("MaxWaitTime  2 ---- ") + wait));
    RestartLevel();
  }
}

TEST_F(CustomerTest, PatienceStagesSetTheBarTheMoodAndTheHeart) {
  Customer* c = OneWaiting({R::COCONUT_WATER}, LEVEL_TARGET_TYPE::HEART);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->progressBar);
  dw::GameObject* heart = c->TargetIconsObject[1].get();
  EXPECT_TRUE(heart->activeSelf());
  c->MaxWaitTime = 100;
  struct Stage {
    float left;
    int bar, mood;
    bool heartFail, green, heartShown;
  };
  using M = CustomerManager;
  const Stage stages[] = {
      {80, VerticalProgressBar::GREEN, M::HAPPY, false, true, true},
      {45, VerticalProgressBar::YELLOW, M::NORMAL, false, false, false},
      {39, VerticalProgressBar::RED, M::SAD, false, false, false},
      {37.9f, VerticalProgressBar::RED, M::SAD, true, false, false},
      {5, VerticalProgressBar::RED, M::ANGRY, true, false, false},
      // Back in the green (a lollipop, a served dish): happy, but no heart any more.
      {90, VerticalProgressBar::GREEN, M::HAPPY, true, false, false},
  };
  for (const Stage& s : stages) {
    SCOPED_TRACE(s.left);
    c->CurrentWaitTime = s.left + 1.0f / 60.0f;  // one frame of patience goes
    Step();
    EXPECT_NEAR(c->CurrentWaitTime, s.left, 1e-3);
    EXPECT_EQ(c->progressBar->BarType(), s.bar);
    EXPECT_EQ(c->CustomerMood, s.mood);
    EXPECT_EQ(c->customerAnimator->GetInteger("CustomerMood"), s.mood);
    EXPECT_EQ(c->HeartFail, s.heartFail);
    EXPECT_EQ(c->IsGreenModeActive, s.green);
    EXPECT_EQ(heart->activeSelf(), s.heartShown);
  }
  // The bar's fill follows the share left.
  auto* green = c->progressBar->greenProgressBar.get();
  EXPECT_NEAR(green->rect().height, c->progressBar->maxRect.height * c->CurrentWaitTime / 100.0f, 0.5);
}

TEST_F(CustomerTest, PatienceStandsStillWhileTheListedTutorialsShow) {
  auto* help = Place<leveltest::HelpGate>("HelpGenerator");
  Customer* c = OneWaiting({R::COCONUT_WATER});
  ASSERT_NE(c, nullptr);
  const H frozen[] = {H::HELP_Veg_pizza_ID,      H::HELP_Hot_chocolate_ID,          H::HELP_POTATO_CHIPS_ID,
                      H::HELP_COCONUT_WATER_ID,   H::HELP_WAFFLE_WITH_HONEY_ID,      H::HELP_POTATO_CHIPS_RED_SAUCE_ID,
                      H::HELP_DUSTBIN_ID,         H::HELP_TIMER_ID,                  H::HELP_HEART_ID,
                      H::HELP_LOLIPOP_ID};
  help->showing = true;
  for (H id : frozen) {
    SCOPED_TRACE(static_cast<int>(id));
    help->helpId = static_cast<int>(id);
    const float before = c->CurrentWaitTime;
    StepFrames(30);
    EXPECT_EQ(c->CurrentWaitTime, before);
  }
  help->helpId = static_cast<int>(H::HELP_STORAGE_ID);  // not a listed one
  const float before = c->CurrentWaitTime;
  StepFrames(30);
  EXPECT_NEAR(c->CurrentWaitTime, before - 0.5f, 1e-3);
  help->showing = false;
  help->helpId = -1;
  StepFrames(30);
  EXPECT_NEAR(c->CurrentWaitTime, before - 1.0f, 1e-3);
}

TEST_F(CustomerTest, DeliveryTakesTwoPassesWithBothHandsOrThePriorityHandsDishAlone) {
  struct Case {
    const char* name;
    std::vector<R> order;
    HandObject left, right;
    int leftPriority, rightPriority;
    std::vector<R> awaitedAfter;
    bool leftGiven, rightGiven;
  };
  const HandObject none;
  const Case cases[] = {
      {"both hands, both ordered", {R::POTATO_CHIPS, R::COCONUT_WATER}, {R::COCONUT_WATER, 100}, {R::POTATO_CHIPS, 90},
       1, 0, {}, true, true},
      {"both hands, one ordered", {R::POTATO_CHIPS, R::COCONUT_WATER}, {R::Veg_pizza, 100}, {R::COCONUT_WATER, 100},
       1, 0, {R::POTATO_CHIPS}, false, true},
      {"the same dish twice, both hands", {R::COCONUT_WATER, R::COCONUT_WATER}, {R::COCONUT_WATER, 100},
       {R::COCONUT_WATER, 100}, 1, 0, {}, true, true},
      {"the same dish twice, one hand", {R::COCONUT_WATER, R::COCONUT_WATER}, {R::COCONUT_WATER, 100}, none, 1, 0,
       {R::COCONUT_WATER}, true, false},
      {"burned never matches", {R::COCONUT_WATER}, {R::COCONUT_WATER, 0}, {R::COCONUT_WATER, -10}, 1, 0,
       {R::COCONUT_WATER}, false, false},
      {"one hand without priority", {R::COCONUT_WATER}, none, {R::COCONUT_WATER, 100}, 0, 0, {R::COCONUT_WATER},
       false, false},
      {"one hand with priority", {R::COCONUT_WATER}, none, {R::COCONUT_WATER, 100}, 0, 1, {}, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Customer* c = OneWaiting(k.order);
    ASSERT_NE(c, nullptr);
    Hold(k.left, k.right, k.leftPriority, k.rightPriority);
    c->DeliverFood(TheChef());
    EXPECT_EQ(c->recipeList, k.awaitedAfter);
    EXPECT_EQ(c->IconRecipeList, k.order);
    EXPECT_EQ(TheChef().leftHandObject.IsEmpty(), k.left.IsEmpty() || k.leftGiven);
    EXPECT_EQ(TheChef().rightHandObject.IsEmpty(), k.right.IsEmpty() || k.rightGiven);
    EXPECT_EQ(c->orderReceivedCount, static_cast<int>(k.order.size() - k.awaitedAfter.size()));
    EXPECT_EQ(c->customerSubState, k.awaitedAfter.empty() ? Customer::WAIT_FOR_BILLING : Customer::WAIT_FOR_ORDER);
    RestartLevel();
  }
}

TEST_F(CustomerTest, ARepeatedDishNeedsTwoVisitsOfTheChef) {
  Customer* c = OneWaiting({R::COCONUT_WATER, R::COCONUT_WATER});
  ASSERT_NE(c, nullptr);
  Chef& chef = TheChef();
  for (int visit = 1; visit <= 2; ++visit) {
    chef.SetLeftHandValues(R::COCONUT_WATER, 100);
    Step();  // the hand takes its priority
    chef.AddTarget(*c);
    ASSERT_TRUE(StepUntil([&] { return c->orderReceivedCount == visit; }, 300));
    EXPECT_TRUE(chef.leftHandObject.IsEmpty());
  }
  EXPECT_TRUE(c->recipeList.empty());
  EXPECT_EQ(c->customerSubState, Customer::WAIT_FOR_BILLING);
  // The bubble was redrawn with what was still awaited.
  EXPECT_TRUE(c->orderIcon->recipeList.empty());
}

TEST_F(CustomerTest, PaymentFollowsTheTargetKindWithRecipeBonusAndTip) {
  // Tip steps of area 0: 9 / 3 = 3 coins per bought tip decorative.
  decor->AreaDecoratives[0].MaxExtraTipLevel = 3;
  decor->AreaDecoratives[0].MaxExtraTipValue = 9;
  game->PurChaseDecorative(DecorativeId::SandCastle);
  game->PurChaseDecorative(DecorativeId::Ball);
  game->PurChaseDecorative(DecorativeId::SurfBoard);  // patience, no tip
  // One mixed and two plain dishes: a bonus of 1 + 2 / 2.
  const std::vector<R> order = {R::POTATO_CHIPS_RED_SAUCE, R::COCONUT_WATER, R::POTATO_CHIPS};
  ASSERT_EQ(recipes->getRecipeType(R::POTATO_CHIPS_RED_SAUCE), RECEIPE_TYPE::MIXED);
  ASSERT_EQ(recipes->getRecipeType(R::COCONUT_WATER), RECEIPE_TYPE::BASIC);
  const int prices = PriceOf(R::POTATO_CHIPS_RED_SAUCE) + PriceOf(R::COCONUT_WATER) + PriceOf(R::POTATO_CHIPS);
  const int bonus = 2, tip = 6;
  struct Case {
    LEVEL_TARGET_TYPE target;
    int levelTarget, levelCoins;
  };
  const Case cases[] = {
      {LEVEL_TARGET_TYPE::COIN, prices + bonus + tip, 0},
      {LEVEL_TARGET_TYPE::HEART, 1, prices + bonus + tip},
      {LEVEL_TARGET_TYPE::DISH, 3, prices + bonus + tip},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.target));
    Constant::Reset();
    tasks->counts.clear();
    Customer* c = OneWaiting(order, k.target);
    ASSERT_NE(c, nullptr);
    // The quick dishes make a combo: no coins for it here.
    levels->areaData[0].levelData[0].subLevelData[0].ComboValues = {0, 0, 0};
    for (R dish : order) {
      Hold({dish, 100}, {});
      c->DeliverFood(TheChef());
    }
    ASSERT_EQ(c->customerSubState, Customer::WAIT_FOR_BILLING);
    UntilPaid(c);
    EXPECT_EQ(Constant::CurrentLevelTarget, k.levelTarget);
    EXPECT_EQ(Constant::CurrentLevelCoins, k.levelCoins);
    EXPECT_EQ(tasks->Times(TASK_ID::N_CUSTOMERS), 1);
    EXPECT_EQ(tasks->Times(TASK_ID::N_DISHES), 3);
    EXPECT_EQ(tasks->Amount(TASK_ID::N_EXTRA_TIPS), bonus + tip);
    if (k.target == LEVEL_TARGET_TYPE::COIN) {
      EXPECT_EQ(tasks->Amount(TASK_ID::N_COINS), prices + bonus + tip);
    }
    if (k.target == LEVEL_TARGET_TYPE::HEART) {
      EXPECT_EQ(tasks->Times(TASK_ID::N_HEARTS), 1);
    }
    EXPECT_EQ(Constant::ServedCustomerCount, 1);
    RestartLevel();
  }
}

TEST_F(CustomerTest, TheTipPowerUpDoublesThePricesAndAnIncompleteOrderPaysNoTip) {
  decor->AreaDecoratives[0].MaxExtraTipLevel = 1;
  decor->AreaDecoratives[0].MaxExtraTipValue = 4;
  game->PurChaseDecorative(DecorativeId::Bush);
  game->gameData.PowerDoubleMoneyIsActive = true;
  Customer* c = OneWaiting({R::COCONUT_WATER, R::Veg_pizza});
  ASSERT_NE(c, nullptr);
  Hold({R::COCONUT_WATER, 100}, {});
  c->DeliverFood(TheChef());
  EXPECT_EQ(c->moneyEarned, 2 * PriceOf(R::COCONUT_WATER));
  // Its patience runs out with one dish of two: it pays for what it got.
  c->CurrentWaitTime = 0.001f;
  UntilPaid(c);
  EXPECT_EQ(Constant::CurrentLevelTarget, 2 * PriceOf(R::COCONUT_WATER));  // no bonus for one plain dish, no tip
  EXPECT_FALSE(c->allowExit);
}

TEST_F(CustomerTest, AnAngryCustomerWithOneOfTwoDishesPaysThatDishOnceAndLeavesWithNothingElseMoving) {
  auto* flights = Place<HudEffect>("HudEffect");
  auto* target = engine().CreateGameObject("CoinTarget");
  target->transform().position({-6, 4.4f, 0});
  hud->CoinTarget = target;
  Customer* c = OneWaiting({R::POTATO_CHIPS, R::COCONUT_WATER});
  ASSERT_NE(c, nullptr);
  ASSERT_NE(flights, nullptr);
  const double wallet = game->COIN();
  Hold({R::COCONUT_WATER, 100}, {});
  c->DeliverFood(TheChef());
  // Its patience runs down through sad to angry, with nothing more handed over.
  c->CurrentWaitTime = c->MaxWaitTime * 0.12f;
  ASSERT_TRUE(StepUntil([&] { return c->moneyCollected; }, 60 * 30));
  EXPECT_EQ(c->CustomerMood, CustomerManager::ANGRY);
  const int paid = PriceOf(R::COCONUT_WATER);  // one plain dish: no recipe bonus, no tip
  EXPECT_EQ(c->TargetIcons[0]->money, paid);
  EXPECT_EQ(Constant::CurrentLevelTarget, paid);
  // A queued visit of the chef after paying pays nothing more.
  c->StartWorking(TheChef());
  EXPECT_EQ(Constant::CurrentLevelTarget, paid);

  ASSERT_TRUE(StepUntil([&] { return manager->ActiveCustomerList.empty(); }, 60 * 20));
  EXPECT_EQ(Constant::CurrentLevelTarget, paid);
  EXPECT_EQ(Constant::CurrentDisplayLevelTarget, paid);
  EXPECT_EQ(Constant::CurrentLevelCoins, 0);
  EXPECT_EQ(Constant::CurrentLevelComboCoins, 0);
  EXPECT_EQ(game->COIN(), wallet);  // the wallet gets the level's coins only from the result
}

TEST_F(CustomerTest, AHeartNeedsTheGreenAtTheLastDishAndNoFallTo38Percent) {
  struct Case {
    const char* name;
    float leftBeforeLast;  // percent of patience when the last dish comes
    float fixRewardTime;   // given back by the dish
    bool heart;
  };
  const Case cases[] = {
      {"green", 60, 0, true},
      {"yellow", 45, 0, false},
      {"yellow, lifted back to green by the dish", 45, 10, true},
      {"fell to 38 percent once, then a lollipop", -1, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Constant::Reset();
    Customer* c = OneWaiting({R::COCONUT_WATER}, LEVEL_TARGET_TYPE::HEART, k.fixRewardTime);
    ASSERT_NE(c, nullptr);
    c->MaxWaitTime = 100;
    if (k.leftBeforeLast < 0) {
      c->CurrentWaitTime = 30;
      Step();
      ASSERT_TRUE(c->HeartFail);
      ASSERT_TRUE(c->RefillCustomer());  // no flight to wait for here: full at once
      EXPECT_EQ(c->CurrentWaitTime, 100);
    } else {
      c->CurrentWaitTime = k.leftBeforeLast;
    }
    Step();
    Hold({R::COCONUT_WATER, 100}, {});
    c->DeliverFood(TheChef());
    UntilPaid(c);
    EXPECT_EQ(Constant::CurrentLevelTarget, k.heart ? 1 : 0);
    EXPECT_EQ(c->allowExit, !k.heart);
    EXPECT_EQ(Constant::CurrentLevelCoins, PriceOf(R::COCONUT_WATER));  // coins either way
    RestartLevel();
  }
}

TEST_F(CustomerTest, AFlyingRewardCountsAtOnceAndIsShownOnceWhenItLands) {
  // A flight held in the air until the test lands it.
  auto* flights = Place<HudEffect>("HudEffect");
  flights->speed = 1e9f;
  flights->destroyDis = 0;
  auto* target = engine().CreateGameObject("CoinTarget");
  target->transform().position({-6, 4.4f, 0});
  hud->CoinTarget = target;
  Customer* c = OneWaiting({R::COCONUT_WATER});
  ASSERT_NE(c, nullptr);
  Hold({R::COCONUT_WATER, 100}, {});
  c->DeliverFood(TheChef());
  UntilPaid(c);
  MovingCoin* coin = c->TargetIcons[0].get();
  const int paid = PriceOf(R::COCONUT_WATER);
  EXPECT_EQ(coin->money, paid);
  EXPECT_TRUE(coin->CoinMoved());
  EXPECT_EQ(Constant::CurrentLevelTarget, paid);  // the end of the level counts it already
  EXPECT_EQ(Constant::CurrentDisplayLevelTarget, 0);
  EXPECT_EQ(sound->Count(SoundId::COIN_COLLECT_SOUND), 1u);
  Step();
  EXPECT_EQ(coin->transform().position(), target->transform().position());  // held on the counter

  // It walks out and waits at the exit for the icon.
  ASSERT_TRUE(StepUntil([&] { return c->leavingCounter; }, 300));
  EXPECT_TRUE(manager->IsAllCustomerLeaving());
  EXPECT_TRUE(manager->IsVacantStandPositionId(0));
  StepSeconds(5);
  ASSERT_EQ(manager->ActiveCustomerList.size(), 1u);
  EXPECT_NEAR(c->transform().position().x, 11, 1e-3);

  coin->EffectOver();
  coin->EffectOver();  // a second landing adds nothing
  EXPECT_EQ(Constant::CurrentDisplayLevelTarget, paid);
  EXPECT_EQ(Constant::CurrentLevelTarget, paid);
  EXPECT_EQ(hud->coinEffects, 1);
  EXPECT_TRUE(coin->AnimOver);
  EXPECT_FALSE(coin->gameObject().activeSelf());
  StepFrames(3);
  EXPECT_TRUE(manager->ActiveCustomerList.empty());
  EXPECT_EQ(manager->activeCustomerCount, 0);
}

TEST_F(CustomerTest, ADishLevelCustomerFliesOneDishPerDeliveryAndATimedOutOneAddsItsBonusOnce) {
  const std::vector<R> order = {R::POTATO_CHIPS_RED_SAUCE, R::COCONUT_WATER};
  Customer* c = OneWaiting(order, LEVEL_TARGET_TYPE::DISH);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->TargetIconsObject[2]->activeSelf());
  EXPECT_TRUE(c->TargetIconsObject[3]->activeSelf());
  EXPECT_FALSE(c->TargetIconsObject[4]->activeSelf());
  EXPECT_TRUE(c->TargetIcons[4]->AnimOver);  // no third dish to wait for
  Hold({R::COCONUT_WATER, 100}, {});
  c->DeliverFood(TheChef());
  EXPECT_TRUE(c->TargetIcons[3]->CoinMoved());  // the icon of the dish handed over
  EXPECT_FALSE(c->TargetIcons[2]->CoinMoved());
  EXPECT_EQ(Constant::CurrentLevelTarget, 1);
  EXPECT_EQ(Constant::CurrentLevelCoins, PriceOf(R::COCONUT_WATER));
  // Patience runs out: the mixed dish is missing, the plain one gives no bonus on its own.
  Constant::Reset();
  c->ServedRecipeType = {RECEIPE_TYPE::MIXED};  // as if the mixed one had come instead
  c->CurrentWaitTime = 0.001f;
  StepFrames(5);
  EXPECT_EQ(Constant::CurrentLevelCoins, 1);  // the bonus once, no tip for half an order
  EXPECT_TRUE(c->allowExit);
  EXPECT_EQ(c->orderIcon->OrderIconAnimator->GetInteger("RecipeCount"), 0);
  ASSERT_TRUE(StepUntil([&] { return manager->ActiveCustomerList.empty(); }, 900));
  EXPECT_EQ(Constant::CurrentLevelCoins, 1);
}

TEST_F(CustomerTest, WhenTheClockRunsOutWaitingCustomersGiveUpAtOnce) {
  SUB_LEVEL_DATA& row = UseRow();
  row.MaxLevelTime = 30;
  row.CustomerMaxSlotOpen = 2;
  row.MaxCustomerToSpawnAtFirstTime = 2;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER, R::POTATO_CHIPS}), Row(1, 1, {R::COCONUT_WATER})};
  StartLevel();
  ASSERT_TRUE(StepUntil([&] {
    int waiting = 0;
    for (auto& c : manager->ActiveCustomerList) waiting += c && c->IsRefillCustomerAvailable();
    return waiting == 2;
  }));
  Customer* served = manager->ActiveCustomerList[0].get();
  Customer* unserved = manager->ActiveCustomerList[1].get();
  Hold({R::COCONUT_WATER, 100}, {});
  served->DeliverFood(TheChef());
  manager->currentTime = 0.001f;
  StepFrames(2);
  EXPECT_EQ(served->customerSubState, Customer::WAIT_FOR_BILLING);
  EXPECT_TRUE(unserved->allowExit);
  EXPECT_TRUE(unserved->leaveCustomerEnable);
  UntilPaid(served);
  EXPECT_EQ(Constant::CurrentLevelTarget, PriceOf(R::COCONUT_WATER));
}

TEST_F(CustomerTest, ARecipeWithoutAWaitingTimeNeverDividesByZero) {
  // No waiting-time rows at all for this dish: it waits 0 seconds.
  for (RECEIPE_DATA& r : recipes->receipedata)
    if (r.receipeId == R::COCONUT_WATER) r.receipeWaitingTimeData.clear();
  ASSERT_EQ(WaitOf(R::COCONUT_WATER), 0.0f);
  Customer* c = OneWaiting({R::COCONUT_WATER});
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->MaxWaitTime, 0.0f);
  c->RefillCustomer();  // full patience is still none
  StepFrames(2);
  EXPECT_TRUE(std::isfinite(c->progressBar->greenProgressBar->rect().height));
  EXPECT_TRUE(c->allowExit);
  ASSERT_TRUE(StepUntil([&] { return manager->ActiveCustomerList.empty(); }, 900));
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(CustomerTest, ATapQueuesAWaitingCustomerAndBlinksItsBody) {
  Chef& chef = TheChef();
  chef.walkSpeed = 0.01f;  // stays on its way
  Customer* c = OneWaiting({R::COCONUT_WATER});
  ASSERT_NE(c, nullptr);
  auto* body = c->customerAnimator->gameObject().GetComponent<dw::SpriteRenderer>();
  const dw::Color own = body->color();
  Step();  // the tap area opens on the first frame standing
  ASSERT_EQ(dwtest::Tap(engine(), &c->gameObject(), [&] { Step(); }), &c->gameObject());
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_EQ(chef.currentSelectedTarget.CutomerQuedObject().get(), c);
  EXPECT_EQ(c->TickCount, 1);
  EXPECT_TRUE(c->TickMark->activeSelf());
  EXPECT_EQ(body->color(), c->TintColor[1]);
  StepSeconds(0.5);
  EXPECT_EQ(body->color(), own);

  // Not while the state is not GAMEPLAY.
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  dwtest::Tap(engine(), &c->gameObject(), [&] { Step(); });
  EXPECT_EQ(c->TickCount, 1);
  Constant::CurrentState(Constant::GAMEPLAY);
  // A billing customer is not queued, yet answers the tap.
  c->customerSubState = Customer::WAIT_FOR_BILLING;
  c->MaxMoneyCollectionTime = 100;
  dwtest::Tap(engine(), &c->gameObject(), [&] { Step(); });
  EXPECT_EQ(c->TickCount, 1);
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 2u);
}

// What the body's tree holds at the tap decides what blinks: every sprite
// below it, shown or not, switched on or not, and nothing else, whatever
// changed since the blink before.
enum class BodyChange {
  None,
  HiddenChild,
  NewSprite,
  SpriteOnTheBody,
  MovedOut,
  MovedIn,
  SpriteDestroyed,
  SpriteReplaced,
  MovedToTheEnd,
  SpriteSwitchedOff,
  DuringBlink
};

class TapBlinkTest : public CustomerTest, public ::testing::WithParamInterface<BodyChange> {};

TEST_P(TapBlinkTest, ATapBlinksEverySpriteBelowTheBodyAsItStandsAtTheTapAndPutsEachBack) {
  using Change = BodyChange;
  const Change change = GetParam();
  {
    TheChef().walkSpeed = 0.01f;
    dw::Ref<Customer> c(OneWaiting({R::COCONUT_WATER}));
    ASSERT_TRUE(c);
    Step();  // the tap area opens on the first frame standing
    // A first blink, so that the tap after the change has one to go by.
    ASSERT_EQ(dwtest::Tap(engine(), &c->gameObject(), [&] { Step(); }), &c->gameObject());
    StepSeconds(0.5);
    dw::Ref<dw::GameObject> body(&c->customerAnimator->gameObject());
    dw::Ref<dw::GameObject> outside(engine().CreateGameObject("Outside"));
    outside->AddComponent<dw::SpriteRenderer>();
    // Each sprite gets an own colour of its own, to see that each goes back to it.
    auto own = [](size_t i) { return dw::Color{0.1f + 0.001f * static_cast<float>(i), 0.2f, 0.3f, 1}; };
    auto spritesOf = [](dw::GameObject& o) {
      std::vector<dw::Ref<dw::SpriteRenderer>> out;
      for (dw::SpriteRenderer* r : o.GetComponentsInChildren<dw::SpriteRenderer>(true)) out.emplace_back(r);
      return out;
    };
    std::vector<dw::Ref<dw::SpriteRenderer>> all = spritesOf(*body);
    ASSERT_GT(all.size(), 3u);
    dw::Transform* first = body->transform().GetChild(0);
    switch (change) {
      case Change::HiddenChild: first->gameObject().SetActive(false); break;
      case Change::NewSprite: {
        auto* extra = engine().CreateGameObject("Extra", &first->gameObject().transform());
        extra->AddComponent<dw::SpriteRenderer>();
        break;
      }
      case Change::SpriteOnTheBody: body->AddComponent<dw::SpriteRenderer>(); break;
      case Change::MovedOut: first->SetParent(&outside->transform()); break;
      case Change::MovedIn: outside->transform().SetParent(&body->transform()); break;
      case Change::SpriteDestroyed: engine().DestroyImmediate(all.back().get()); break;
      case Change::SpriteReplaced: {
        // A new sprite on the same object, likely where the old one lay in memory.
        dw::GameObject& holder = all[1]->gameObject();
        engine().DestroyImmediate(all[1].get());
        holder.AddComponent<dw::SpriteRenderer>();
        break;
      }
      case Change::MovedToTheEnd:
        first->SetParent(&outside->transform());
        first->SetParent(&body->transform());
        break;
      case Change::SpriteSwitchedOff: all[1]->enabled(false); break;
      case Change::None:
      case Change::DuringBlink: break;
    }
    // The whole scene's sprites, the body's as the tap will find them.
    std::vector<dw::Ref<dw::SpriteRenderer>> blinking = spritesOf(*body);
    std::vector<dw::Ref<dw::SpriteRenderer>> everyone = blinking;
    if (change != Change::MovedIn)
      for (auto& r : spritesOf(*outside)) everyone.push_back(r);
    for (size_t i = 0; i < everyone.size(); ++i) everyone[i]->color(own(i));
    ASSERT_EQ(dwtest::Tap(engine(), &c->gameObject(), [&] { Step(); }), &c->gameObject());
    if (change == Change::DuringBlink) {
      // A tap while it blinks runs the blink on: a sprite added meanwhile stays out of it.
      auto* late = engine().CreateGameObject("Late", &body->transform());
      dw::Ref<dw::SpriteRenderer> lateSprite(late->AddComponent<dw::SpriteRenderer>());
      lateSprite->color(own(everyone.size()));
      ASSERT_EQ(dwtest::Tap(engine(), &c->gameObject(), [&] { Step(); }), &c->gameObject());
      EXPECT_EQ(lateSprite->color(), own(everyone.size()));
    }
    const dw::Color tint = c->TintColor[1];
    for (size_t i = 0; i < everyone.size(); ++i) {
      const bool inBody = i < blinking.size();
      EXPECT_EQ(everyone[i]->color(), inBody ? tint : own(i)) << i;
    }
    StepSeconds(0.5);
    for (size_t i = 0; i < everyone.size(); ++i) EXPECT_EQ(everyone[i]->color(), own(i)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(BodyChanges, TapBlinkTest,
                         ::testing::Values(BodyChange::None, BodyChange::HiddenChild, BodyChange::NewSprite,
                                           BodyChange::SpriteOnTheBody, BodyChange::MovedOut, BodyChange::MovedIn, BodyChange::SpriteDestroyed,
                                           BodyChange::SpriteReplaced, BodyChange::MovedToTheEnd,
                                           BodyChange::SpriteSwitchedOff, BodyChange::DuringBlink));

TEST_F(CustomerTest, AWalkingCustomerCannotBeTappedAndWalksOnOutsideGameplay) {
  SUB_LEVEL_DATA& row = UseRow();
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER})};
  StartLevel();
  Step();
  ASSERT_EQ(manager->ActiveCustomerList.size(), 1u);
  Customer* c = manager->ActiveCustomerList[0].get();
  EXPECT_NEAR(c->transform().position().x, -11, 0.2);  // it comes in from the entry
  StepFrames(5);
  EXPECT_FALSE(c->collider->enabled());
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  const float x = c->transform().position().x;
  StepFrames(5);
  EXPECT_GT(c->transform().position().x, x);
  ASSERT_TRUE(StepUntil([&] { return c->customerSubState == Customer::WAIT_FOR_ORDER; }));
  // A leg ends within 0.2 of its end, measured before the frame's step.
  EXPECT_NEAR(c->transform().position().x, -2, 0.2);
  EXPECT_LT(c->transform().position().y, 2.5f);  // it stepped down to the counter
  Step();
  EXPECT_TRUE(c->collider->enabled());
  // Outside GAMEPLAY patience stands still.
  const float left = c->CurrentWaitTime;
  StepFrames(30);
  EXPECT_EQ(c->CurrentWaitTime, left);
}

TEST_F(CustomerTest, TheSortingLayerFollowsTheSlotAndTheLeg) {
  SUB_LEVEL_DATA& row = UseRow();
  row.CustomerMaxSlotOpen = 3;
  row.currentCustomers = {Row(0, 2, {R::COCONUT_WATER})};
  StartLevel();
  Step();
  Customer* c = manager->ActiveCustomerList.at(0).get();
  auto* body = c->customerAnimator->gameObject().GetComponent<dw::SpriteRenderer>();
  auto* bar = c->progressBar->gameObject().GetComponent<dw::Canvas>();
  EXPECT_EQ(body->sortingLayerName(), "CustomerEntry3");
  EXPECT_EQ(bar->sortingLayerName(), "CustomerEntry3");
  ASSERT_NE(NextWaiting(), nullptr);
  EXPECT_EQ(body->sortingLayerName(), "CustomerIdol3");
  EXPECT_NEAR(c->ChefStandPosition().x, 2, 1e-3);
  EXPECT_NEAR(c->ChefStandPosition().y, 0.3f, 1e-3);
  c->CurrentWaitTime = 0.001f;
  ASSERT_TRUE(StepUntil([&] { return c->leavingCounter; }, 300));
  EXPECT_EQ(body->sortingLayerName(), "CustomerExit3");
  EXPECT_EQ(bar->sortingLayerName(), "CustomerExit3");
}

TEST_F(CustomerTest, ALollipopFillsEveryWaitingCustomerForOneLollipop) {
  SUB_LEVEL_DATA& row = UseRow();
  row.CustomerMaxSlotOpen = 2;
  row.MaxCustomerToSpawnAtFirstTime = 2;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(1, 1, {R::COCONUT_WATER})};
  StartLevel();
  EXPECT_FALSE(manager->IsRefillCustomerAvailable());
  const int lollipops = game->LOLLIPOP();
  manager->RefillCustomerBar();  // nobody waits yet
  EXPECT_EQ(game->LOLLIPOP(), lollipops);
  ASSERT_TRUE(StepUntil([&] {
    int waiting = 0;
    for (auto& c : manager->ActiveCustomerList) waiting += c && c->IsRefillCustomerAvailable();
    return waiting == 2;
  }));
  for (auto& c : manager->ActiveCustomerList) c->CurrentWaitTime = 3;
  manager->RefillCustomerBar();
  EXPECT_EQ(game->LOLLIPOP(), lollipops - 1);
  for (auto& c : manager->ActiveCustomerList) EXPECT_EQ(c->CurrentWaitTime, c->MaxWaitTime);
}

}  // namespace
}  // namespace customertest

namespace customertest {
namespace {

// What the player reads in the bubble: every dish by the name the recipe
// book shows, large enough at 720 p, one row each, inside the bubble.
TEST_F(CustomerTest, TheOrderBubbleNamesEachDishReadablyInARowOfItsOwn) {
  const std::vector<RECEIPE_ID> order = {R::C8_Creme_Brulee_Eclair, R::C6_FiedChicken_Fries,
                                         R::C8_BSC_Macrooni};
  dw::Ref<Customer> c(OneWaiting(order));
  ASSERT_TRUE(c);
  Step();
  ASSERT_TRUE(c && c->orderIcon);
  OrderIcon& bubble = *c->orderIcon;
  ASSERT_EQ(bubble.recipeNameList.size(), 3u);
  ASSERT_TRUE(bubble.BubbleBack);
  const dw::Rect back = bubble.BubbleBack->bounds();
  constexpr float kPixelsPerUnitAt720p = 720.0f / 10.0f;  // the gameplay camera shows 10 units of height
  float above = back.y + back.height;
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    dw::Text& name = *bubble.recipeNameList[i];
    EXPECT_TRUE(name.gameObject().activeInHierarchy());
    EXPECT_EQ(name.text(), ReceipeDeseigner::Instance()->GetReceipeTittle(order[i]));
    EXPECT_GE(name.fontSize() * name.transform().lossyScale().y * kPixelsPerUnitAt720p, 14.0f);
    // The row lies inside the bubble, below the one before it.
    const dw::Vector3 at = name.transform().position();
    EXPECT_GT(at.x, back.x);
    EXPECT_LT(at.y, above);
    EXPECT_GT(at.y, back.y);
    above = at.y;
  }
  EXPECT_EQ(bubble.recipeNameList[0]->text(), "Croissant - Eclair");
  EXPECT_EQ(bubble.recipeNameList[1]->text(), "Fried Chicken With Fries");
  // A dish handed over leaves its row; the bubble shrinks to the rest.
  const float tall = back.height;
  c->recipeList = {R::C8_Creme_Brulee_Eclair};
  bubble.SetRecipeList(c->recipeList);
  StepFrames(2);
  ASSERT_TRUE(c && c->orderIcon);
  OrderIcon& after = *c->orderIcon;
  EXPECT_LT(after.BubbleBack->bounds().height, tall);
  EXPECT_FALSE(after.recipeNameList[1]->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace customertest
