#pragma once
#include "core/Singleton.hpp"

// The panel manager of the bonus level.
class BonusUIManager : public Singleton<BonusUIManager> {
 public:
  // The back key during the bonus level.
  virtual void OnBackPressed();
  // The application lost focus during the bonus level; the bonus level ignores it.
  virtual void CheckGameFocus();
};
