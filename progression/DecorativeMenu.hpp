#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"

namespace dw {
class Text;
}
class UpgradeBar;

// One decorative's large picture.
struct DECORATIVE_IMG_DATA {
  DecorativeId decorativeId = DecorativeId::None;
  dw::Ref<dw::GameObject> decorativeImg;
};
// The large pictures of one area's decoratives.
struct AREA_DECORATIVE_IMG_DATA {
  std::vector<DECORATIVE_IMG_DATA> decorativesList;
};

// The purchase popup of one restaurant decorative.
class DecorativeMenu : public dw::Component {
 public:
  static inline dw::Ref<DecorativeMenu> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured.
  dw::Ref<dw::Text> Tittle, CoinValueText, BuyText;
  dw::Ref<dw::GameObject> CoinIconObject, HeartIconObject;
  dw::Ref<UpgradeBar> progressbar;
  std::vector<AREA_DECORATIVE_IMG_DATA> areaDecorativesList;  // per area
  std::vector<dw::Ref<dw::GameObject>> areaImageHolder;       // per area: the holder of its pictures

  // Run time: the decorative last shown.
  int currentBarType = -1;
  int currentDecorativeId = -1;
  int upgradePrice = 0;

  void Awake() override;

  // Shows a decorative of the current area with its bars of the given type.
  virtual void setItemId(int decorativeId, int barType);
  // The buy button: the purchase, then the save and the close.
  void BuyPressed();
  // Saves and closes the popup.
  void closePressed();
};
