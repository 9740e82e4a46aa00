/*
 * Keeps the fixtures path, set by a build-time macro, in a static created on first use.
 */
#include "support/FixturesDir.hpp"

namespace dwtest {

const std::filesystem::path& FixturesDir() {
  static const std::filesystem::path dir = DISHWOLD_TEST_FIXTURES;
  return dir;
}

}  // namespace dwtest
