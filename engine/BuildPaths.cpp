/*
 * Turns the compile-time content folder into one path, built on first call.
 */
#include "engine/BuildPaths.hpp"

namespace dw {

const std::filesystem::path& BuiltContentDir() {
  static const std::filesystem::path dir = DISHWOLD_CONTENT_DIR;
  return dir;
}

}  // namespace dw
