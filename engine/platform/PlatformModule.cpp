#include "engine/platform/PlatformModule.hpp"

namespace dw {

PlatformModule::PlatformModule(Engine& engine)
    : engine_(engine),
      preferences_(std::make_unique<Preferences>(engine.dataDir().empty() ? std::filesystem::path()
                                                                          : engine.dataDir() / "preferences.json")) {
  preferences_->Load();
}

PlatformModule::~PlatformModule() {
  // Unsaved writes are kept, as a phone's store keeps them when the app closes.
  if (preferences_->dirty()) preferences_->Save();
}

}  // namespace dw
