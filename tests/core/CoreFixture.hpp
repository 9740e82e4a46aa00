#pragma once
#include "core/Singleton.hpp"
#include "support/EngineFixture.hpp"

// A headless engine whose foundation statics start from their process-start
// values in every test. Later test programs derive from it and add theirs.
class CoreFixture : public dwtest::EngineFixture {
 protected:
  void ResetStatics() override {
    dwtest::EngineFixture::ResetStatics();
    SingletonRegistry::ResetStatics();
    DontDestroy::ResetStatics();
  }
};
