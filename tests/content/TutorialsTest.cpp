/*
 * Reads each area's help table from the built content and compares the ids it holds with the
 * expected list, so both a missing and an extra help fail. It also requires a target on steps that
 * point into the kitchen or at a customer.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/BuildPaths.hpp"
#include "engine/Content.hpp"
#include "help/HelpDeiseigner.hpp"
#include "help/HelpGates.hpp"
#include "help/HelpIds.hpp"

namespace {

using P = HELP_POSTION_ID;

// The helps that a level start, a follow-up or a customer starts, by area.
std::vector<std::set<int>> HelpsStarted() {
  // The position in the outer vector is the area, so the order matters and each area below kAreas
  // needs a set.
  return {{1, 0, 5, 8, 2, 9, 7, 10, 11},   {14, 13},           {12},
          {43, 44},                        {68, 65, 70, 66, 71, 59},
          {79, 97, 100, 81, 93},           {105, 121, 107, 122, 117, 109, 106, 113},
          {127, 123, 128, 132, 124, 125}};
}

TEST(ShippedTutorials, EveryAreaTableLoadsAndHoldsEveryHelpItsAreaStarts) {
  dw::Content content(dw::BuiltContentDir());
  const std::vector<std::set<int>> started = HelpsStarted();
  for (int area = 0; area < HelpDeiseigner::kAreas; ++area) {
    SCOPED_TRACE("area " + std::to_string(area));
    ALL_HELP_DATA table;
    // A table that fails to load ends the test, leaving the later areas unchecked.
    ASSERT_NO_THROW(table = HelpDeiseigner::ReadAreaTable(content, area));
    std::set<int> held;
    for (const HELP_DATA& h : table.HelpData) held.insert(static_cast<int>(h.Help_Id));
    EXPECT_EQ(held, started[static_cast<size_t>(area)]);
    for (const HELP_DATA& h : table.HelpData)
      for (const HELP_STEPS& s : h.HelpSteps)
        if (help_gates::IsKitchenPosition(s.Step_Id) || s.Step_Id == P::HELP_POS_CUSTOMER_CLICK) {
          EXPECT_FALSE(s.target.empty()) << help_ids::Name(h.Help_Id) << " " << help_ids::Name(s.Step_Id);
        }
  }
}

}  // namespace
