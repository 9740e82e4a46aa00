#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Routine.hpp"
#include "progression/DecorUnlockHandler.hpp"

// The unlock panels of a room's items, one variant per UI_POSTION; the
// panel of an item opens where the item asks (Decoration::postionForUI).
class DecorUnlockUiManager : public Singleton<DecorUnlockUiManager> {
  static inline dw::Ref<DecorUnlockUiManager> current_;

 public:
  static void ResetStatics() { current_.reset(); }
  // The panels of the loaded room; nullptr outside a room (never makes one).
  static DecorUnlockUiManager* Current() { return current_.get(); }

  std::vector<dw::Ref<DecorUnlockHandler>> unlockHandlers;
  dw::Ref<Decoration> decoration;  // the item whose panel is open, or was last

  void Awake() override;
  void OnDestroy() override;

  // The variant whose position is the item's, else the first.
  DecorUnlockHandler* getDecorUnlockUI(const Decoration& d) const;
  // Opens the item's panel and previews its free variation.
  void setData(Decoration& d);
  // Hides every panel; with cancel the last item's preview is undone.
  void disableAll(bool cancel);
  // The opening pop of a panel.
  dw::Routine doScale(dw::Ref<dw::GameObject> panel);
};
