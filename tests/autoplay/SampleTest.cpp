#include <gtest/gtest.h>

#include <sstream>

#include "support/LevelRun.hpp"

namespace {

// The sample of every area, played by the good player in fresh processes:
// every level is won and nothing is logged as an error.
class AreaSample : public ::testing::TestWithParam<int> {};

TEST_P(AreaSample, GoodPlayerWinsWithoutErrors) {
  const int area = GetParam();
  std::vector<autoplay::LevelId> ids;
  for (const autoplay::LevelId& id : autoplay::AllLevels())
    if (id.area == area && autoplay::InSample(id)) ids.push_back(id);
  ASSERT_FALSE(ids.empty()) << "the level tables have no sub-level of area " << area;

  autoplay::RunOptions options;
  const auto results = autoplay::PlayLevels(ids, options, 2);
  for (const autoplay::LevelResult& r : results) {
    std::ostringstream what;
    what << r.id.Name() << ": " << r.outcome << ", " << r.targetKind << " " << r.reached << "/" << r.target
         << " after " << r.seconds << " s";
    EXPECT_TRUE(r.started) << what.str();
    EXPECT_TRUE(r.endedByGame) << what.str() << ": the game never ended the level";
    EXPECT_TRUE(r.won) << what.str() << "\nlast decisions:\n" << r.trace;
    std::string errors;
    for (const std::string& e : r.errors) errors += "  " + e + "\n";
    EXPECT_TRUE(r.errors.empty()) << what.str() << "\nerrors:\n" << errors;
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaSample, ::testing::Range(0, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Area" + std::to_string(info.param); });

}  // namespace
