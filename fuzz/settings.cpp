// Any text as a settings file (the data folder's settings.json): it is taken
// as a layer or refused whole, and every value read back through the typed
// readers answers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.hpp"
#include "engine/platform/Settings.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dw::BuildSettings settings;
  settings.Set("kept", "yes");
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool taken = settings.AddLayer(text, "settings.json", dw::BuildSettings::Source::File);
  if (!taken && settings.Keys().size() != 1) __builtin_trap();
  for (const std::string& key : settings.Keys()) {
    if (!settings.Get(key)) __builtin_trap();
    (void)settings.GetInt(key);
    (void)settings.GetDouble(key);
    (void)settings.GetBool(key);
    (void)settings.GetString(key);
    (void)dw::Settings::EnvironmentName(key);
  }
  return 0;
}
