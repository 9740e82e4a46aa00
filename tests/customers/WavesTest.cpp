#include <gtest/gtest.h>


#include <cmath>

#include "CustomersFixture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Graphic.hpp"

namespace customertest {
namespace {

class Waves : public CustomersFixture {
 protected:
  // Customers that leave soon after arriving: a second of patience.
  SUB_LEVEL_DATA& QuickRow(int rows, int vips = 0) {
    SUB_LEVEL_DATA& row = UseRow();
    for (int i = 0; i < rows; ++i) row.currentCustomers.push_back(Row(i % 6, 0, {R::COCONUT_WATER}));
    for (int i = 0; i < vips; ++i) row.currentVipCustomers.push_back(Row(5, 0, {R::POTATO_CHIPS, R::COCONUT_WATER}));
    row.PatienceTimeDecreasePer = 100.0f - 100.0f / WaitOf(R::POTATO_CHIPS);
    return row;
  }
  // Every customer that came, once, in arrival order, until the level has
  // spawned all of them and they all left or walk out.
  struct Arrival {
    Customer* customer;  // only while it is present
    bool vip;
    double at;
    int slot;  // its stand slot when it came
  };
  std::vector<Arrival> RunLevel(double seconds = 120, double dt = 1.0 / 30.0) {
    std::vector<Arrival> seen;
    int spawned = manager->spawnCount;
    const double start = engine().time().unscaledTime;
    while (engine().time().unscaledTime - start < seconds && Constant::CurrentState() == Constant::GAMEPLAY) {
      Step(dt);
      // The newcomers are the last of the present ones.
      const int fresh = manager->spawnCount - spawned;
      spawned = manager->spawnCount;
      const auto& present = manager->ActiveCustomerList;
      for (size_t i = present.size() - static_cast<size_t>(fresh); fresh > 0 && i < present.size(); ++i)
        seen.push_back({present[i].get(), present[i]->IsVip, engine().time().unscaledTime - start,
                        present[i]->positionId});
    }
    return seen;
  }
  std::vector<int> Looks(const std::vector<CUSTOMER_DATA>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(static_cast<int>(r.id));
    return out;
  }
};

TEST_F(Waves, LoadingCopiesTheRowsShufflesThemWithTheSeededSourceAndListsTheRecipes) {
  SUB_LEVEL_DATA& row = UseRow();
  row.ShuffleCustomerListPermission = true;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(1, 0, {R::POTATO_CHIPS, R::COCONUT_WATER}),
                          Row(2, 0, {R::Veg_pizza}), Row(3, 0, {R::POTATO_CHIPS})};
  // Draws from the working copy: 2 of 4, 0 of 3, 1 of 2, 0 of 1.
  for (int v : {2, 0, 1, 0}) random().PushInt(v);
  manager = MakeManager();
  manager->loadCustomers();
  EXPECT_EQ(Looks(manager->customerData), (std::vector<int>{2, 0, 3, 1}));
  EXPECT_EQ(Looks(manager->extraCustomerData), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Looks(manager->RefillCustomerData), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(manager->maxCustomer, 4);
  // The book lists the dishes in queue order, once each; all are new to the area.
  const std::vector<R> dishes = {R::Veg_pizza, R::COCONUT_WATER, R::POTATO_CHIPS};
  EXPECT_EQ(book->shown, dishes);
  EXPECT_EQ(manager->NewRecipeIds, dishes);
  EXPECT_TRUE(manager->IsHelpReceipe(R::POTATO_CHIPS));
  manager->RemoveHelpReceipe(R::POTATO_CHIPS);
  EXPECT_FALSE(manager->IsHelpReceipe(R::POTATO_CHIPS));
  EXPECT_TRUE(manager->IsNewReceipe(R::POTATO_CHIPS));
  // Played again, nothing is new; unshuffled, the order is the table's.
  row.ShuffleCustomerListPermission = false;
  manager->loadCustomers();
  EXPECT_EQ(Looks(manager->customerData), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(manager->NewRecipeIds.empty());
  EXPECT_TRUE(manager->GetHelpReceipes().empty());
  EXPECT_EQ(calls, (CallLog{"setList", "setList"}));
}

TEST_F(Waves, VipsComeOnlyOnTheFirstPlay) {
  QuickRow(8, 1);
  random().PushInt(5);  // the VIP's rank, drawn from 1 to 8
  StartLevel();
  EXPECT_EQ(manager->maxCustomer, 9);
  EXPECT_EQ(manager->SpwanPositionRank, 5);
  std::vector<Arrival> first = RunLevel();
  ASSERT_EQ(first.size(), 9u);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].vip, i == 5) << i;
  EXPECT_EQ(panels->soCloses, 1);  // target missed once everyone has gone

  for (auto& c : manager->ActiveCustomerList)
    if (c) engine().DestroyImmediate(&c->gameObject());
  engine().DestroyImmediate(&manager->gameObject());
  manager = nullptr;
  Constant::CurrentLevelPlayed = true;
  StartLevel();
  EXPECT_EQ(manager->maxCustomer, 8);
  std::vector<Arrival> again = RunLevel();
  EXPECT_EQ(again.size(), 8u);
  for (const Arrival& a : again) EXPECT_FALSE(a.vip);
}

TEST_F(Waves, AVipWhoseTurnComesAfterTheQueueIsEmptyStillComes) {
  struct Case {
    const char* name;
    bool randomSlots;
    int rows, vips;
  };
  // The first VIP's rank is 2: the last spawn with two rows and one VIP; with
  // one row and two VIPs it comes after the queue is empty, before its rank.
  for (const Case& k : {Case{"fixed slots, rank at the last spawn", false, 2, 1},
                        Case{"fixed slots, queue empty before the rank", false, 1, 2},
                        Case{"random slots, queue empty before the rank", true, 1, 2}}) {
    SCOPED_TRACE(k.name);
    Constant::CurrentState(Constant::GAMEPLAY);
    SUB_LEVEL_DATA& row = QuickRow(k.rows, k.vips);
    row.AllowRandomCustomerLocID = k.randomSlots;
    random().PushInt(2);
    StartLevel();
    ASSERT_EQ(manager->SpwanPositionRank, 2);
    std::vector<Arrival> came = RunLevel();
    ASSERT_EQ(came.size(), static_cast<size_t>(k.rows + k.vips));
    int vips = 0;
    for (const Arrival& a : came) vips += a.vip;
    EXPECT_EQ(vips, k.vips);
    EXPECT_FALSE(came[0].vip);
    EXPECT_EQ(manager->spawnCount, manager->maxCustomer);
    EXPECT_EQ(Constant::CurrentState(), Constant::SO_CLOSE_SCREEN);  // and the level ends
    for (auto& c : manager->ActiveCustomerList)
      if (c) engine().DestroyImmediate(&c->gameObject());
    engine().DestroyImmediate(&manager->gameObject());
    manager = nullptr;
  }
  EXPECT_FALSE(log().Contains("Caught Exception")) << log().Dump();
}

// A row standing at a slot the sub-level does not open would never come, and
// the count-based level would never end: it takes a free open slot.
TEST_F(Waves, ARowWhoseSlotIsNotOpenTakesAFreeOpenSlotAndTheLevelEnds) {
  struct Case {
    const char* name;
    int rowSlot, vipSlot;
  };
  for (const Case& k : {Case{"a VIP after the queue", 0, 3}, Case{"a regular row", 2, 0}}) {
    SCOPED_TRACE(k.name);
    Constant::CurrentState(Constant::GAMEPLAY);
    SUB_LEVEL_DATA& row = QuickRow(1, 1);
    row.CustomerMaxSlotOpen = 2;
    row.currentCustomers[0].locId = static_cast<CUSTOMER_LOCATION_IDS>(k.rowSlot);
    row.currentVipCustomers[0].locId = static_cast<CUSTOMER_LOCATION_IDS>(k.vipSlot);
    random().PushInt(5);  // the VIP's rank lies past the queue: it comes once the queue is empty
    StartLevel();
    std::vector<Arrival> came = RunLevel();
    ASSERT_EQ(came.size(), 2u);
    for (const Arrival& a : came) EXPECT_LT(a.slot, 2);
    EXPECT_EQ(Constant::CurrentState(), Constant::SO_CLOSE_SCREEN);  // the level ends
    EXPECT_TRUE(log().Contains("takes a free open slot")) << log().Dump();
    for (auto& c : manager->ActiveCustomerList)
      if (c) engine().DestroyImmediate(&c->gameObject());
    engine().DestroyImmediate(&manager->gameObject());
    manager = nullptr;
  }
}

TEST_F(Waves, BurstsBringUpToTheirCountWithGapsThenWaitForTheNextBurst) {
  SUB_LEVEL_DATA& row = UseRow();
  row.CustomerMaxSlotOpen = 3;
  row.MaxCustomerToSpawnAtFirstTime = 2;
  row.CustomerShorterDelay = 1.0f;
  row.CustomerShorterDelayAddOn = 0.5f;
  row.CustomerMinLongerDelay = row.CustomerMaxLongerDelay = 4.0f;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(1, 1, {R::COCONUT_WATER}), Row(2, 2, {R::COCONUT_WATER})};
  struct Case {
    bool easy;
    double gap;
  };
  for (const Case& k : {Case{false, 1.0}, Case{true, 1.5}}) {
    SCOPED_TRACE(k.easy);
    AnalyticsData::IsEasyLevel = k.easy;
    Constant::CurrentState(Constant::GAMEPLAY);
    random().PushInt(1);  // the VIP rank of the first play (no VIPs here)
    random().PushInt(1);  // the second burst brings one
    StartLevel();
    EXPECT_EQ(manager->customersSpwanTaskCount, 2);
    EXPECT_EQ(manager->delay1, 4.0f);
    std::vector<Arrival> came = RunLevel(6, 1.0 / 60.0);
    ASSERT_EQ(came.size(), 3u);
    EXPECT_NEAR(came[0].at, 0, 0.05);
    EXPECT_NEAR(came[1].at - came[0].at, k.gap, 0.05);
    EXPECT_NEAR(came[2].at, 4.0, 0.1);  // the burst timer, not the gap
    for (size_t i = 0; i < came.size(); ++i) EXPECT_EQ(came[i].customer->PositionId(), static_cast<int>(i));
    for (auto& c : manager->ActiveCustomerList)
      if (c) engine().DestroyImmediate(&c->gameObject());
    engine().DestroyImmediate(&manager->gameObject());
    manager = nullptr;
  }
}

TEST_F(Waves, AFullCounterKeepsTheBurstWaiting) {
  SUB_LEVEL_DATA& row = UseRow();
  row.MaxCustomerToSpawnAtFirstTime = 2;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(1, 0, {R::COCONUT_WATER})};
  StartLevel();
  Customer* first = NextWaiting();
  ASSERT_NE(first, nullptr);
  StepSeconds(3);
  EXPECT_EQ(manager->spawnCount, 1);
  EXPECT_FALSE(manager->IsVacantStandPositionId(0));
  first->CurrentWaitTime = 0.001f;  // it gives up and frees the slot as it turns to go
  ASSERT_TRUE(StepUntil([&] { return manager->spawnCount == 2; }, 300));
  EXPECT_TRUE(first->leaveCustomerEnable);
}

// Area 2's level 5-B in small: two slots, a clock, customers giving up and
// coming back after more time. A slot holds one customer at most; a customer
// seen at another's slot is one walking past it, in or out, on a walking
// layer drawn behind the standing ones.
TEST_F(Waves, EverySlotHoldsOneCustomerAndOnlyWalkersPassAnotherSlotBehindIt) {
  SUB_LEVEL_DATA& row = UseRow();
  row.MaxLevelTime = 40;
  row.CustomerMaxSlotOpen = 2;
  row.MaxCustomerToSpawnAtFirstTime = 2;
  row.CustomerMinLongerDelay = 1;
  row.CustomerMaxLongerDelay = 3;
  row.CustomerShorterDelay = 0.5f;
  row.AllowRandomCustomerId = true;
  row.PatienceTimeDecreasePer = 100.0f - 100.0f * 6 / WaitOf(R::POTATO_CHIPS);  // about six seconds each
  for (int i = 0; i < 8; ++i) row.currentCustomers.push_back(Row(i % 6, i % 2, {R::POTATO_CHIPS, R::COCONUT_WATER}));
  StartLevel();
  dw::SortingLayers& layers = engine().Module<dw::RenderModule>().sortingLayers();
  const int lowestIdle = layers.IndexOf("CustomerIdol1");
  auto layerOf = [&](Customer* c) {
    return layers.IndexOf(c->customerAnimator->gameObject().GetComponent<dw::SpriteRenderer>()->sortingLayerName());
  };
  int passes = 0, extraTimes = 0, frames = 0;
  while (frames++ < 30 * 150) {
    Step(1.0f / 30.0f);
    if (Constant::CurrentState() == Constant::SO_CLOSE_SCREEN && extraTimes < 2) {
      ++extraTimes;  // as the continue offer's extra time does
      Constant::CurrentState(Constant::GAMEPLAY);
      manager->AddExtraTime();
    }
    if (Constant::CurrentState() != Constant::GAMEPLAY) break;
    std::vector<int> holders(2, 0);
    for (auto& c : manager->ActiveCustomerList) {
      if (!c) continue;
      if (!c->leaveCustomerEnable) {
        ASSERT_GE(c->positionId, 0);
        ASSERT_LT(c->positionId, 2);
        ++holders[static_cast<size_t>(c->positionId)];
        EXPECT_FALSE(manager->IsVacantStandPositionId(c->positionId)) << "frame " << frames;
      }
      for (int slot = 0; slot < 2; ++slot) {
        if (slot == c->positionId) continue;
        const float atSlot = manager->GetCustomerStandPosition(slot).x;
        if (std::abs(c->transform().position().x - atSlot) > 0.5f) continue;
        ++passes;
        EXPECT_TRUE(c->move) << "frame " << frames << ": a customer stands at slot " << slot << " of another";
        EXPECT_LT(layerOf(c.get()), lowestIdle) << "frame " << frames;
      }
    }
    EXPECT_LE(holders[0], 1) << "frame " << frames;
    EXPECT_LE(holders[1], 1) << "frame " << frames;
  }
  EXPECT_EQ(extraTimes, 2);
  EXPECT_GT(passes, 0);  // the walks past another slot happened and were checked
}

TEST_F(Waves, RandomLooksAndSlotsAreDrawnAndALookIsNotRepeatedAtOnce) {
  SUB_LEVEL_DATA& row = UseRow();
  row.AllowRandomCustomerId = true;
  row.AllowRandomCustomerLocID = true;
  row.CustomerMaxSlotOpen = 4;
  row.MaxCustomerToSpawnAtFirstTime = 2;
  row.CustomerMinLongerDelay = row.CustomerMaxLongerDelay = 100;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(0, 0, {R::POTATO_CHIPS})};
  // The VIP rank of the first play; then the first: slot 3 of the four free,
  // look 4; the second: slot 0 of the three left, look 4 again, then 1.
  for (int v : {1, 3, 4, 0, 4, 1}) random().PushInt(v);
  StartLevel();
  StepFrames(3);
  ASSERT_EQ(manager->ActiveCustomerList.size(), 2u);
  Customer* a = manager->ActiveCustomerList[0].get();
  Customer* b = manager->ActiveCustomerList[1].get();
  EXPECT_EQ(a->PositionId(), 3);
  EXPECT_EQ(a->id, 4);
  EXPECT_EQ(a->IconRecipeList, std::vector<R>{R::COCONUT_WATER});  // row 0 of the queue
  EXPECT_EQ(b->PositionId(), 0);
  EXPECT_EQ(b->id, 1);
  EXPECT_EQ(CustomerManager::PrevuosCustomerId, 1);
  EXPECT_EQ(a->gameObject().name().rfind("Customer_SeniorMan", 0), 0u);
}

TEST_F(Waves, ATimedQueueRefillsWithTheWholeListWhenItEmpties) {
  SUB_LEVEL_DATA& row = UseRow();
  row.MaxLevelTime = 100;
  row.CustomerMaxSlotOpen = 4;
  row.MaxCustomerToSpawnAtFirstTime = 2;
  row.CustomerMinLongerDelay = row.CustomerMaxLongerDelay = 100;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(1, 1, {R::POTATO_CHIPS})};
  StartLevel();
  StepFrames(2);
  EXPECT_EQ(manager->spawnCount, 2);
  EXPECT_EQ(Looks(manager->customerData), (std::vector<int>{0, 1}));
  // Shuffled when the level shuffles.
  row.ShuffleCustomerListPermission = true;
  manager->customerData.resize(1);
  manager->customersSpwanTaskCount = 1;
  manager->IsVacant = {true, true, true, true};
  random().PushInt(1);
  random().PushInt(0);
  Step();
  EXPECT_EQ(Looks(manager->customerData), (std::vector<int>{1, 0}));
}

TEST_F(Waves, ExtraTimeRestartsTheClockAndFillsTheQueueUpToThePool) {
  SUB_LEVEL_DATA& row = UseRow();
  row.MaxLevelTime = 20;
  row.CustomerMaxSlotOpen = 3;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(1, 1, {R::POTATO_CHIPS}), Row(2, 2, {R::Veg_pizza})};
  manager = MakeManager();
  manager->loadCustomers();
  manager->customerData.resize(1);
  manager->currentTime = -0.01f;
  random().PushInt(2);                     // the burst
  for (int v : {2, 0}) random().PushInt(v);  // the rows copied from the pool
  manager->AddExtraTime();
  EXPECT_EQ(manager->currentTime, 15);
  EXPECT_EQ(manager->customersSpwanTaskCount, 2);
  EXPECT_EQ(Looks(manager->customerData), (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(manager->extraCustomerData.size(), 3u);  // the pool keeps its rows
  EXPECT_EQ(manager->delay1, 1);
  EXPECT_EQ(manager->delay2, 0);
  // A queue as long as the pool gets nothing; an empty pool gives nothing.
  manager->AddExtraTime();
  EXPECT_EQ(manager->customerData.size(), 3u);
  manager->extraCustomerData.clear();
  manager->customerData.clear();
  manager->AddExtraTime();
  EXPECT_TRUE(manager->customerData.empty());
}

TEST_F(Waves, OneMoreCustomerComesFromThePoolThenFromTheOriginalRowsAndNeverFromNothing) {
  SUB_LEVEL_DATA& row = UseRow();
  row.CustomerMaxSlotOpen = 2;
  row.CustomerMinLongerDelay = 2;
  row.CustomerMaxLongerDelay = 2;
  row.currentCustomers = {Row(3, 0, {R::COCONUT_WATER})};
  manager = MakeManager();
  manager->loadCustomers();
  manager->customerData.clear();
  manager->AddOneCustomers();
  EXPECT_EQ(Looks(manager->customerData), (std::vector<int>{3}));
  EXPECT_TRUE(manager->extraCustomerData.empty());
  EXPECT_EQ(manager->maxCustomer, 2);
  EXPECT_EQ(manager->delay1, 2);
  EXPECT_EQ(manager->delay2, levels->CustomerSpawnDelayForExtraCustomer);
  // The pool is used up: the sub-level's own rows serve.
  manager->AddOneCustomers();
  EXPECT_EQ(Looks(manager->customerData), (std::vector<int>{3, 3}));
  EXPECT_EQ(manager->maxCustomer, 3);
  EXPECT_EQ(manager->RefillCustomerData.size(), 1u);

  // A sub-level without rows adds no one and keeps its count.
  row.currentCustomers.clear();
  manager->loadCustomers();
  manager->AddOneCustomers();
  EXPECT_TRUE(manager->customerData.empty());
  EXPECT_EQ(manager->maxCustomer, 0);
  EXPECT_TRUE(log().Contains("No customer to add"));
}

TEST_F(Waves, TheClockRunsOnlyInGameplayAndNotDuringATutorial) {
  auto* help = Place<leveltest::HelpGate>("HelpGenerator");
  SUB_LEVEL_DATA& row = UseRow();
  row.MaxLevelTime = 60;
  StartLevel();
  EXPECT_TRUE(manager->IsTimeBaseLevel());
  StepSeconds(1);
  EXPECT_NEAR(manager->getCurrentTime(), 59, 0.02);
  for (int state : {Constant::PAUSE_SCREEN, Constant::RECBOOK_SCREEN, Constant::SO_CLOSE_SCREEN,
                    Constant::INGAME_UPGRADE_SCREEN, Constant::OBJECTIVE_SCREEN}) {
    Constant::CurrentState(state);
    StepSeconds(1);
  }
  EXPECT_NEAR(manager->getCurrentTime(), 59, 0.02);
  Constant::CurrentState(Constant::GAMEPLAY);
  help->showing = true;
  help->helpId = static_cast<int>(HELP_ID::HELP_TIMER_ID);
  StepSeconds(1);
  EXPECT_NEAR(manager->getCurrentTime(), 59, 0.02);
  help->showing = false;
  StepSeconds(1);
  EXPECT_NEAR(manager->getCurrentTime(), 58, 0.02);
  // Switched off until the objective has played.
  manager->StartSpwaning(false);
  StepSeconds(1);
  EXPECT_NEAR(manager->getCurrentTime(), 58, 0.02);
}

TEST_F(Waves, TheWarningSoundsElevenTimesInTheLastTenSecondsOfEachClockRun) {
  SUB_LEVEL_DATA& row = UseRow();
  row.MaxLevelTime = 14;
  StartLevel();
  StepSeconds(15);
  EXPECT_EQ(sound->Count(SoundId::TIMER_RED_SOUND), 11u);
  EXPECT_EQ(hud->colourChanges, 11);
  EXPECT_GT(hud->timeUpBanners, 0);
  EXPECT_EQ(panels->soCloses, 1);  // nobody came, the target is missed
  // The continue offer's extra time: another run, another eleven.
  Constant::CurrentState(Constant::GAMEPLAY);
  manager->AddExtraTime();
  StepSeconds(16);
  EXPECT_EQ(sound->Count(SoundId::TIMER_RED_SOUND), 22u);

  // Never on a count-based sub-level.
  sound->played.clear();
  engine().DestroyImmediate(&manager->gameObject());
  manager = nullptr;
  Constant::CurrentState(Constant::GAMEPLAY);
  SUB_LEVEL_DATA& counted = UseRow();
  counted.currentCustomers = {Row(0, 0, {R::COCONUT_WATER})};
  StartLevel();
  StepSeconds(12);
  EXPECT_EQ(sound->Count(SoundId::TIMER_RED_SOUND), 0u);
}

TEST_F(Waves, TheLevelEndsOnlyOnceSpawningIsOverAndEveryCustomerIsGoneOrLeaving) {
  SUB_LEVEL_DATA& row = UseRow();
  row.MaxLevelTarget = 10;
  row.CustomerMaxSlotOpen = 2;
  row.MaxCustomerToSpawnAtFirstTime = 1;
  row.CustomerMinLongerDelay = row.CustomerMaxLongerDelay = 100;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(1, 1, {R::COCONUT_WATER})};
  StartLevel();
  Customer* first = NextWaiting();
  ASSERT_NE(first, nullptr);
  Constant::CurrentLevelTarget = 10;  // reached, but one customer is still to come
  first->CurrentWaitTime = 0.001f;
  ASSERT_TRUE(StepUntil([&] { return manager->ActiveCustomerList.empty(); }, 900));
  StepSeconds(1);
  EXPECT_EQ(panels->gameOvers, 0);
  EXPECT_EQ(hud->closedBanners, 0);
  // The second comes with the next burst and waits: still no end.
  manager->delay1 = 0;
  random().PushInt(1);
  Customer* second = NextWaiting();
  ASSERT_NE(second, nullptr);
  StepSeconds(1);
  EXPECT_GT(hud->closedBanners, 0);
  EXPECT_EQ(panels->gameOvers, 0);
  // It turns to go: the level is won while it walks out.
  second->CurrentWaitTime = 0.001f;
  ASSERT_TRUE(StepUntil([&] { return panels->gameOvers == 1; }, 300));
  EXPECT_EQ(calls.back(), "OnGameOver(true)");
  EXPECT_TRUE(second->leavingCounter);
  EXPECT_FALSE(second->destroyed);
  StepSeconds(1);
  EXPECT_EQ(panels->gameOvers, 1);  // the result screen's state stops it
}

TEST_F(Waves, AMissedTargetOpensTheContinueOfferAndOneMoreCustomerPlaysOn) {
  QuickRow(1);
  StartLevel();
  RunLevel(60);
  EXPECT_EQ(panels->soCloses, 1);
  EXPECT_EQ(panels->gameOvers, 0);
  // The offer restores the state and buys one more customer.
  Constant::CurrentState(Constant::GAMEPLAY);
  manager->AddOneCustomers();
  RunLevel(60);
  EXPECT_EQ(manager->spawnCount, 2);
  EXPECT_EQ(panels->soCloses, 2);
}

TEST_F(Waves, ABurnedOrWastedDishEndsADontBurnOrDontWasteLevelAtOnce) {
  struct Case {
    const char* name;
    bool dontBurn, dontWaste, burned, wasted;
    bool lost;
  };
  const Case cases[] = {
      {"don't burn, burned", true, false, true, false, true},
      {"don't waste, wasted", false, true, false, true, true},
      {"don't burn, wasted", true, false, false, true, false},
      {"plain level, burned and wasted", false, false, true, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Constant::CurrentState(Constant::GAMEPLAY);
    panels->gameOvers = 0;
    calls.clear();
    SUB_LEVEL_DATA& row = UseRow();
    row.DontBurn = k.dontBurn;
    row.DontWaste = k.dontWaste;
    row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER})};
    Constant::Reset();
    StartLevel();
    Step();
    Constant::DishBurned = k.burned;
    Constant::DishWasted = k.wasted;
    Step();
    EXPECT_EQ(panels->gameOvers, k.lost ? 1 : 0);
    if (k.lost) {
      EXPECT_EQ(calls.back(), "OnGameOver(false)");
    }
    for (auto& c : manager->ActiveCustomerList)
      if (c) engine().DestroyImmediate(&c->gameObject());
    engine().DestroyImmediate(&manager->gameObject());
    manager = nullptr;
  }
}

TEST_F(Waves, CombosPayAtThreeFourAndFiveAndEndWithTheirWindow) {
  UseRow();
  manager = MakeManager();
  manager->loadCustomers();
  Constant::CurrentState(Constant::GAMEPLAY);
  auto* place = engine().CreateGameObject("Bubble");
  place->transform().position({2, 3.8f, 0});
  auto displays = [&] { return engine().FindObjectsOfType<ComboScript>(); };
  struct Dish {
    int count;
    int comboCoins;  // total so far
    bool coinLine;
  };
  const Dish dishes[] = {{1, 0, false}, {2, 0, false}, {3, 5, true}, {4, 15, true}, {0, 35, true}, {1, 35, false}};
  size_t shown = 0;
  for (const Dish& d : dishes) {
    SCOPED_TRACE(d.comboCoins);
    manager->CheckCombo(place->transform());
    EXPECT_EQ(static_cast<int>(manager->CurrentComboCount()), d.count);
    EXPECT_EQ(Constant::CurrentLevelComboCoins, d.comboCoins);
    auto now = displays();
    if (d.count == 1) {
      EXPECT_EQ(now.size(), shown);
    } else {
      ASSERT_EQ(now.size(), shown + 1);
      ComboScript* combo = now.back();
      EXPECT_EQ(combo->ComboCoinValueText->gameObject().activeSelf(), d.coinLine);
      EXPECT_EQ(combo->transform().position(), place->transform().position());
      shown = now.size();
    }
  }
  EXPECT_EQ(tasks->Times(TASK_ID::N_X3_COMBOS), 1);
  EXPECT_EQ(tasks->Times(TASK_ID::N_X4_COMBOS), 1);
  EXPECT_EQ(tasks->Times(TASK_ID::N_X5_COMBOS), 1);
  EXPECT_EQ(displays()[0]->ComboValueText->text(), "Combo +2");
  // The displays float away and go.
  StepSeconds(2.5);
  EXPECT_TRUE(displays().empty());

  // Four quick dishes, then the window runs out: the count is lost.
  // The sixth dish started a new combo at 1, and its window is still open.
  for (int i = 0; i < 3; ++i) manager->CheckCombo(place->transform());
  EXPECT_EQ(manager->CurrentComboCount(), 4);
  EXPECT_EQ(manager->ComboResetTime(), manager->MaxComboResetTime());
  StepSeconds(4.9);
  EXPECT_EQ(manager->CurrentComboCount(), 4);
  StepSeconds(0.2);
  EXPECT_EQ(manager->CurrentComboCount(), 0);
  EXPECT_EQ(manager->ComboResetTime(), 0);
}

TEST_F(Waves, ComboTextsFollowTheLanguage) {
  EXPECT_EQ(ComboScript::ComboText(3), StringConstant::Combo + " +3");
  EXPECT_EQ(ComboScript::CoinText(10), "+10");
  LocalizationManager::Language("Hindi");
  EXPECT_EQ(ComboScript::ComboText(3), StringConstant::Combo + " 3");
  EXPECT_EQ(ComboScript::CoinText(10), " 10");
}

TEST_F(Waves, NoCustomerComesBeforeGameplayAndTheObjectiveHasPlayed) {
  SUB_LEVEL_DATA& row = UseRow();
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER})};
  manager = MakeManager();
  manager->loadCustomers();
  Constant::CurrentState(Constant::OBJECTIVE_SCREEN);
  manager->StartSpwaning(true);
  StepSeconds(5);
  EXPECT_EQ(manager->spawnCount, 0);
  Constant::CurrentState(Constant::GAMEPLAY);
  manager->StartSpwaning(false);
  StepSeconds(5);
  EXPECT_EQ(manager->spawnCount, 0);
  manager->StartSpwaning(true);
  Step();
  EXPECT_EQ(manager->spawnCount, 1);
  EXPECT_EQ(manager->ActiveCustomerCount(), 1);
}

}  // namespace
}  // namespace customertest
