// Feeds arbitrary bytes to the archive unpacker: whatever it accepts must be
// plain files and folders inside its own folder, and nothing may be left
// beside the target afterwards.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/Archives.hpp"

namespace fs = std::filesystem;

namespace {

// A scratch folder of this process, removed when it ends.
struct Scratch {
  fs::path path;
  Scratch() : path(fs::temp_directory_path() / ("dishwold-fuzz-zip-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& Root() {
  static const Scratch scratch;
  return scratch.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path target = Root() / "area";
  dw::ZipArchives archives;
  dw::UnpackLimits limits;
  limits.maxEntries = 2000;
  limits.maxTotalBytes = 8u << 20;
  std::string error;
  auto staged = archives.UnpackBytes(std::string_view(reinterpret_cast<const char*>(data), size), target,
                                     &error, limits);
  if (staged) {
    const fs::path base = staged->folder();
    for (auto it = fs::recursive_directory_iterator(base); it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_symlink() || !(it->is_regular_file() || it->is_directory())) __builtin_trap();
      auto rel = fs::relative(it->path(), base);
      if (rel.empty() || *rel.begin() == "..") __builtin_trap();
    }
    if (!staged->Accept(&error)) __builtin_trap();
    fs::remove_all(target);
  } else if (error.empty()) {
    __builtin_trap();
  }
  for (const auto& e : fs::directory_iterator(Root())) {
    (void)e;
    __builtin_trap();  // a staging folder or a stray file was left behind
  }
  return 0;
}
