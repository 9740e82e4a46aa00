// The members every kind of tutorial step reads the same way.
#include <gtest/gtest.h>

#include <string>

#include "engine/Registry.hpp"
#include "help/HelpTableRead.hpp"

namespace {

// One JSON value given to one member name. When it reads, desc, waitTime and hand describe the
// whole step afterwards, so a value that lands in the wrong member shows up too.
struct MemberCase {
  const char* key;
  const char* json;
  bool known;         // one of the shared members
  const char* fault;  // "" when it reads
  const char* desc;
  float waitTime;
  HAND_ID hand;
};

class StepMember : public ::testing::TestWithParam<MemberCase> {};

template <class Step>
void Check(const MemberCase& c) {
  Step s;
  const dw::Json v = dw::Json::parse(c.json);
  // A case with a fault ends in this branch, and its expected member values are not compared.
  if (*c.fault) {
    try {
      help_read::ReadStepMember(s, c.key, v, "steps[0]." + std::string(c.key));
      ADD_FAILURE() << "no fault for " << c.json;
    } catch (const dw::ContentError& e) {
      // The message is the path handed in, a colon and the fault, as in "steps[0].waitTime: a
      // step's timer cannot be negative".
      EXPECT_EQ(std::string(e.what()), "steps[0]." + std::string(c.key) + ": " + c.fault);
    }
    return;
  }
  // A name outside the shared members returns false without a throw and leaves the step at its
  // defaults.
  EXPECT_EQ(help_read::ReadStepMember(s, c.key, v, "at"), c.known);
  EXPECT_EQ(s.Desc, c.desc);
  EXPECT_EQ(s.waitTime, c.waitTime);
  EXPECT_EQ(s.HandId, c.hand);
}

TEST_P(StepMember, ReadsTheSameForTheLevelsAndTheScreensSteps) {
  Check<HELP_STEPS>(GetParam());
  Check<MAP_HELP_STEPS>(GetParam());
  Check<ROOM_HELP_STEPS>(GetParam());
}

using H = HAND_ID;
// The numeric hand rows sit at the edges of the range: -1 reads as NONE, 5 as RIGHT_BOTOM, and 6
// is the first number refused.
INSTANTIATE_TEST_SUITE_P(
    Members, StepMember,
    ::testing::Values(MemberCase{"Desc", R"("tap the stove")", true, "", "tap the stove", 0, H::NONE},
                      MemberCase{"Desc", "3", true, "expected a text", "", 0, H::NONE},
                      MemberCase{"waitTime", "1.5", true, "", "", 1.5f, H::NONE},
                      MemberCase{"waitTime", "-1", true, "a step's timer cannot be negative", "", 0, H::NONE},
                      MemberCase{"HandId", R"("UP")", true, "", "", 0, H::UP},
                      MemberCase{"HandId", "5", true, "", "", 0, H::RIGHT_BOTOM},
                      MemberCase{"HandId", "-1", true, "", "", 0, H::NONE},
                      MemberCase{"HandId", "6", true, "expected a hand direction name or number, found 6", "", 0,
                                 H::NONE},
                      MemberCase{"HandId", R"("SIDEWAYS")", true, "unknown hand direction 'SIDEWAYS'", "", 0, H::NONE},
                      MemberCase{"helpPosition", "{}", false, "", "", 0, H::NONE}));

}  // namespace
