#pragma once
#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The heads-up display of a running level.
class HudMenu : public Singleton<HudMenu> {
 public:
  // Configured: where reward icons fly to, and where lollipops fly from.
  dw::Ref<dw::GameObject> CoinTarget;
  dw::Ref<dw::GameObject> LolliPopTarget;

  // Prepares the display for a new sub-level; runs after the customers are loaded.
  virtual void ResetHud();
  virtual void ShowObjective();
  virtual void ShowClosedBaner(bool IsTimeBase);
  virtual void ChangeColor();
  virtual void playCoinEffct();
};
