#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The map's currency bar: gems, coins, supplies and tickets.
class GameHud : public dw::Component {
 public:
  static inline dw::Ref<GameHud> instance;
  static void ResetStatics() { instance.reset(); }

  void Awake() override;
  // Brings the bar's buttons in line with the settings as the map shows.
  virtual void ResetImages();
};
