#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"
#include "progression/DecorativeId.hpp"

namespace dw {
class Animator;
class Image;
}  // namespace dw

// One restaurant decorative drawn in an area's background on the map:
// hidden while locked, grey with its "IsNew" animation while it is the
// area's next one to buy, in colour once bought. A tap opens its purchase
// popup, or the decorative list once it is bought.
class BgDecorationManager : public dw::Component {
 public:
  // Configured.
  int areaIndex = 0;
  DecorativeId decorId = DecorativeId::None;
  std::vector<dw::Ref<dw::Image>> decorImage;   // the images that draw it
  dw::MaterialRef greyScale;                    // the look of a buyable, unbought one
  std::vector<dw::Ref<dw::Animator>> bganimater;  // one per image, with the bool "IsNew"

  // Found by the last refresh.
  bool isUnlocked = false;
  bool isPurchased = false;
  bool isNewDecor = false;
  // Just bought: the next refresh plays the purchase effect.
  bool PlayPurchaseEffect = false;

  void Update() override;

  // Refreshes the look; unless forced, only on the current area's background.
  virtual void CheckStatus(bool force);
  // True (and the effect is due) when id is this decorative.
  bool SetPlayPurchaseEffect(DecorativeId id);
  // The tap on the decoration.
  void OpenPressed();
};
