// Any text as a language sheet: reading ends, no double quote survives in a
// key or a text, and no text is empty (an empty cell is no text).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.hpp"
#include "core/CsvSheet.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LanguageTable table;
  CsvSheet::Read(std::string_view(reinterpret_cast<const char*>(data), size), "Localization/Fuzz.csv", table);
  for (const auto& [language, texts] : table) {
    if (language.empty()) __builtin_trap();
    for (const auto& [key, text] : texts) {
      if (key.empty() || text.empty()) __builtin_trap();
      if (key.find('"') != std::string::npos || text.find('"') != std::string::npos) __builtin_trap();
    }
  }
  return 0;
}
