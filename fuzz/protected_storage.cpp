// Any bytes as the protected storage file (the social tokens): it loads what
// it can or starts empty, and what it writes is a private file that loads back.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzSupport.hpp"
#include "engine/platform/ProtectedStorage.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = fuzz::Scratch("protected") / "protected.json";
  std::filesystem::remove(file.string() + ".bad");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ::chmod(file.c_str(), 0600);
  dw::FileProtectedStorage storage(file);
  (void)storage.Get("FB_AccessToken");
  if (!storage.Set("FB_AccessToken", "token")) __builtin_trap();
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || (st.st_mode & 077) != 0) __builtin_trap();
  dw::FileProtectedStorage again(file);
  if (again.Get("FB_AccessToken") != std::optional<std::string>("token")) __builtin_trap();
  return 0;
}
