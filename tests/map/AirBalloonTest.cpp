/*
 * Checks that the balloon turns at both edges, keeps its height inside the sky and moves in fixed
 * steps under the game clock.
 */
#include <gtest/gtest.h>

#include "MapFixture.hpp"
#include "map/AirBalloon.hpp"

namespace maptest {
namespace {

class Balloon : public MapFixtureBase {
 protected:
  void SetUp() override {
    StartEngine();
    balloon = Place<AirBalloon>("Sky");
    balloon->Balloon = engine().CreateGameObject("Balloon");
    // A balloon 100 wide in a sky of 300 has x run from 0 to 200, twenty steps of 10 each way.
    balloon->width = 300;
    balloon->height = 50;
    balloon->HorizontalSpeed = 10;
    balloon->ballonWidth = 100;
  }
  dw::Ref<AirBalloon> balloon;
};

TEST_F(Balloon, ItTurnsAtBothEdgesAndStaysInsideTheSky) {
  balloon->Amplitude = 1000;  // a bob far larger than the sky
  balloon->VerticalSpeed = 3;
  balloon->position = {180, 0, 0};
  balloon->Step();
  EXPECT_FALSE(balloon->reverse) << "190 + 100 is short of 300";
  balloon->Step();
  EXPECT_TRUE(balloon->reverse) << "200 + 100 reaches the right edge";
  // Nineteen steps back from 200 end at 10, one short of the turn.
  for (int i = 0; i < 19; ++i) balloon->Step();
  EXPECT_FLOAT_EQ(balloon->position.x, 10);
  EXPECT_TRUE(balloon->reverse);
  balloon->Step();
  EXPECT_FLOAT_EQ(balloon->position.x, 0);
  EXPECT_FALSE(balloon->reverse) << "turns right at 0";
  for (int i = 0; i < 40; ++i) {
    Step(0.05f);
    balloon->Step();
    EXPECT_GE(balloon->position.y, 0);
    EXPECT_LE(balloon->position.y, 50);
  }
  EXPECT_EQ(balloon->Balloon->transform().localPosition().x, balloon->position.x);
}

TEST_F(Balloon, TheGameClockDrivesFixedSteps) {
  balloon->Amplitude = 0;
  Step(0.105f);  // Start, then five steps of 0.02 s
  // Five steps take 0.1 s of each 0.105 s frame. The two remainders make 0.01 s, too little for a
  // sixth step.
  const float after = balloon->position.x;
  Step(0.105f);
  EXPECT_FLOAT_EQ(balloon->position.x - after, 5 * 10);
}

}  // namespace
}  // namespace maptest
