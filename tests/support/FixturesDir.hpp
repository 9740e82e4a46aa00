#pragma once
#include <filesystem>

namespace dwtest {

// tests/fixtures of the checkout the tests were built from.
const std::filesystem::path& FixturesDir();

}  // namespace dwtest
