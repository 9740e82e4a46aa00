// Any bytes as the preferences file: loading ends with what could be read (or
// the file set aside), and what is then saved loads back to the same entries.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzSupport.hpp"
#include "engine/platform/Preferences.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = fuzz::Scratch("preferences") / "preferences.json";
  std::filesystem::remove(file.string() + ".bad");
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
  dw::Preferences prefs(file);
  prefs.Load();
  const auto loaded = prefs.entries();
  prefs.SetString("after", "1");
  if (!prefs.Save()) __builtin_trap();
  dw::Preferences again(file);
  again.Load();
  auto expected = loaded;
  expected["after"] = std::string("1");
  // Text that is not UTF-8 is saved with replacements (two keys may then
  // become one): the rest must read back exactly.
  bool utf8 = true;
  for (const auto& [k, v] : expected) {
    utf8 = utf8 && fuzz::IsUtf8(k);
    if (const auto* s = std::get_if<std::string>(&v)) utf8 = utf8 && fuzz::IsUtf8(*s);
  }
  if (utf8) {
    if (again.entries().size() != expected.size()) __builtin_trap();
    for (const auto& [k, v] : expected) {
      auto it = again.entries().find(k);
      if (it == again.entries().end()) __builtin_trap();
      const auto* f = std::get_if<float>(&v);
      const auto* g = std::get_if<float>(&it->second);
      if (f && g ? !(*f == *g || (*f != *f && *g != *g)) : it->second != v) __builtin_trap();
    }
  }
  return 0;
}
