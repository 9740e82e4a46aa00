#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Routine.hpp"
#include "progression/VariationUnlockHandler.hpp"

// The variation pickers of a room's items, one variant per UI_POSTION.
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

  std::vector<dw::Ref<VariationUnlockHandler>> unlockHandlers;
  dw::Ref<Decoration> decoration;  // the item whose picker is open, or was last
  // A press outside the interface closes the open panel.
  bool cancelOnOutside = true;
  bool CancelOnOutside() const { return cancelOnOutside; }

  void Awake() override;
  void OnDestroy() override;

  // The variant whose position is the item's, else the first.
  VariationUnlockHandler* getDecorUnlockUI(const Decoration& d) const;
  // Opens (or refills) the item's picker.
  void setData(Decoration& d, bool cancelOutside);
  // Closes every picker: with cancel the item returns to its last owned
  // variation, with show-next the room may offer its next item.
  void disableAll(bool cancel, bool isShowNextDecor);
  // The tick button: pays for the shown variation (a flight to its tile)
  // or confirms an owned one.
  void unlockThisVariation();
  // The flight has landed: the variation is owned and shown.
  void actualUnlock();
  void videoCompleted(bool completed);
  // A tick that applies nothing: the room tutorial takes its layer back.
  void TickNotApplied();
  dw::Routine doScale(dw::Ref<dw::GameObject> panel);
};
