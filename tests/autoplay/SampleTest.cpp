#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <tuple>

#include "support/LevelRun.hpp"

namespace {

// The tutorials a fresh save's sample levels run, in order (HELP_ID).
const std::vector<int>* TutorialsOf(const autoplay::LevelId& id) {
  static const std::map<std::tuple<int, int, int>, std::vector<int>> tutorials = {
      {{0, 0, 0}, {1, 0}}, {{0, 1, 0}, {5}}, {{0, 2, 0}, {8}},  {{0, 2, 1}, {8}},  {{0, 2, 2}, {8}},
      {{0, 4, 0}, {9, 7}}, {{0, 6, 0}, {10}}, {{0, 7, 0}, {11}}, {{1, 0, 0}, {14, 13}}, {{2, 1, 0}, {12}}};
  auto it = tutorials.find({id.area, id.level, id.sub});
  return it == tutorials.end() ? nullptr : &it->second;
}

// The sample of every area, played by the good player in fresh processes:
// every level is won, its tutorials run to their end and nothing is logged
// as an error.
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
    EXPECT_FALSE(r.stats.helpRunning) << what.str() << ": a tutorial was left running";
    if (const std::vector<int>* helps = TutorialsOf(r.id)) {
      EXPECT_EQ(r.stats.helps, *helps) << what.str();
    }
    std::string errors;
    for (const std::string& e : r.errors) errors += "  " + e + "\n";
    EXPECT_TRUE(r.errors.empty()) << what.str() << "\nerrors:\n" << errors;
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaSample, ::testing::Range(0, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Area" + std::to_string(info.param); });

}  // namespace
