#pragma once
#include <memory>

#include "engine/Engine.hpp"
#include "engine/platform/Preferences.hpp"

namespace dw {

// The platform services of the running engine (preferences, files, network,
// archives, device and SDK services). Each service is an interface with a
// desktop implementation; tests swap in their doubles.
class PlatformModule : public EngineModule {
 public:
  explicit PlatformModule(Engine& engine);
  ~PlatformModule() override;

  Preferences& preferences() { return *preferences_; }

 private:
  Engine& engine_;
  std::unique_ptr<Preferences> preferences_;
};

}  // namespace dw
