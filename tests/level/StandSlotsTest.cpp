#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "level/StandSlots.hpp"
#include "support/EngineFixture.hpp"

namespace {

// Configured as both customer managers are: one list of places per count of open slots.
struct Counter {
  int maxSlotOpen = 1;
  stand_slots::Places Slot1CustomerStandPositionsList, Slot1ChefStandPositionsList;
  stand_slots::Places Slot2CustomerStandPositionsList, Slot2ChefStandPositionsList;
  stand_slots::Places Slot3CustomerStandPositionsList, Slot3ChefStandPositionsList;
  stand_slots::Places Slot4CustomerStandPositionsList, Slot4ChefStandPositionsList;
};

class StandSlotsTest : public dwtest::EngineFixture {
 protected:
  // A place at x = tag, y = slot index.
  stand_slots::Places Places(float tag, int count) {
    stand_slots::Places out;
    for (int i = 0; i < count; ++i) {
      dw::GameObject* o = engine().CreateGameObject("place");
      o->transform().position({tag, static_cast<float>(i), 0});
      out.emplace_back(o);
    }
    return out;
  }
};

TEST_F(StandSlotsTest, ThePlacesAreThoseOfTheOpenSlotCount) {
  Counter c;
  c.Slot1CustomerStandPositionsList = Places(1, 1);
  c.Slot1ChefStandPositionsList = Places(-1, 1);
  c.Slot2CustomerStandPositionsList = Places(2, 2);
  c.Slot2ChefStandPositionsList = Places(-2, 2);
  c.Slot3CustomerStandPositionsList = Places(3, 3);
  c.Slot3ChefStandPositionsList = Places(-3, 3);
  c.Slot4CustomerStandPositionsList = Places(4, 4);
  c.Slot4ChefStandPositionsList = Places(-4, 4);
  // Any count but 2 to 4 stands at the one-slot places.
  const struct {
    int open;
    float customerTag;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 1}, {5, 1}, {-1, 1}};
  for (const auto& k : cases) {
    c.maxSlotOpen = k.open;
    EXPECT_EQ(stand_slots::Of(c, false)[0]->transform().position().x, k.customerTag) << k.open;
    EXPECT_EQ(stand_slots::Of(c, true)[0]->transform().position().x, -k.customerTag) << k.open;
  }
}

TEST_F(StandSlotsTest, AMissingPlaceIsLoggedOnceAndTheFallbackStandsIn) {
  stand_slots::Places places = Places(7, 2);
  places[1] = dw::Ref<dw::GameObject>();
  dw::GameObject* fallback = engine().CreateGameObject("manager");
  fallback->transform().position({9, 9, 0});

  EXPECT_EQ(stand_slots::PositionIn(places, 0, 2, "stand", fallback->transform()).y, 0);
  for (int slot : {1, 2, -1, 1}) {
    const dw::Vector3 at = stand_slots::PositionIn(places, slot, 2, "bonus stand", fallback->transform());
    EXPECT_EQ(at.x, 9) << slot;
  }
  EXPECT_EQ(log().Count("No bonus stand position for slot 1 of 2 open slots"), 1u) << log().Dump();
  EXPECT_EQ(log().Count("No bonus stand position for slot 2 of 2 open slots"), 1u);
  EXPECT_EQ(log().Count("No bonus stand position for slot -1 of 2 open slots"), 1u);
}

TEST_F(StandSlotsTest, OnlyVacantOpenSlotsAreDrawn) {
  stand_slots::Vacancy v{true, true, true, true};
  stand_slots::SetVacant(v, 0, false);
  stand_slots::SetVacant(v, 2, false);
  stand_slots::SetVacant(v, 4, false);   // outside: ignored
  stand_slots::SetVacant(v, -1, false);  // outside: ignored
  EXPECT_FALSE(stand_slots::IsVacant(v, 0));
  EXPECT_TRUE(stand_slots::IsVacant(v, 1));
  EXPECT_FALSE(stand_slots::IsVacant(v, 4));
  EXPECT_FALSE(stand_slots::IsVacant(v, -1));

  // Of three open slots only slot 1 is vacant: the draw is among one.
  random().PushInt(0);
  EXPECT_EQ(stand_slots::RandomVacant(v, 3), 1);
  // All four open: slots 1 and 3, the draw picks the second.
  random().PushInt(1);
  EXPECT_EQ(stand_slots::RandomVacant(v, 4), 3);
  // One open slot, taken: none, and nothing is drawn.
  const int draws = random().intDraws;
  EXPECT_EQ(stand_slots::RandomVacant(v, 1), -1);
  EXPECT_EQ(random().intDraws, draws);
}

}  // namespace
