#pragma once
#include <filesystem>

namespace dw {

// The content folder of the checkout this program was built from. Kept out of
// the compile flags of every file so that one checkout's path lives in one object.
const std::filesystem::path& BuiltContentDir();

}  // namespace dw
