#pragma once
#include "core/Singleton.hpp"

// The variation panels of a room's items (the picker).
class VariationUnlockManager : public Singleton<VariationUnlockManager> {
  static inline dw::Ref<VariationUnlockManager> current_;

 public:
  // The picker is open.
  static inline bool isActive = false;
  static void ResetStatics() {
    isActive = false;
    current_.reset();
  }
  // The manager of the loaded room; nullptr outside a room (never makes one).
  static VariationUnlockManager* Current() { return current_.get(); }

  // A press outside the interface closes the open panel.
  bool cancelOnOutside = true;
  bool CancelOnOutside() const { return cancelOnOutside; }

  void Awake() override { current_ = this; }
  void OnDestroy() override {
    if (current_.get() == this) current_.reset();
  }
};
