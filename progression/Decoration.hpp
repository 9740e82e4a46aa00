#pragma once
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Object.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderTypes.hpp"
#include "progression/ROOM_DECOR_ID.hpp"
#include "progression/UNLOCK_PRICE.hpp"
#include "progression/Variation.hpp"

// Which of the unlock and variation panels serves an item.
enum class UI_POSTION : int { TOP = 0, BOTTOM = 1, LEFT_TOP = 2, RIGHT_TOP = 3, LEFT_BOTTOM = 4, RIGHT_BOTTOM = 5 };

namespace dw {
template <>
struct FieldTraits<::UI_POSTION> {
  static void Read(::UI_POSTION& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw

// One decor item of a room: not offered (locked, not available), offered
// (locked, available) or owned (unlocked), with one or more variations.
class Decoration : public dw::Component {
 public:
  ROOM_DECOR_ID decorId = ROOM_DECOR_ID::None;
  std::string name = "Unlock";  // the display name, from the id
  UI_POSTION decorUnlockPostion = UI_POSTION::TOP;
  dw::Ref<dw::GameObject> postionForUI;  // where its panels stand
  bool isLocked = false;    // not yet owned; saved
  bool isAvailable = true;  // offered for purchase (or owned); saved
  std::vector<dw::Ref<Variation>> variations;  // at least one, in the order of the child objects
  int variationSelected = -1;  // shown variation, -1 none; saved
  dw::Sprite decorIcon;
  UNLOCK_PRICE price;  // of the item itself
  bool isByDefault = false;  // while locked it shows variation 0 in grey
  dw::Ref<dw::GameObject> decorInput;  // the object carrying its marker
  dw::Ref<Decoration> dependantDecor;  // must be owned before this one is offered or takes taps
  std::vector<dw::Ref<dw::ParticleSystem>> unlockPartilces;
  int prevVaration = 0;  // the last selected variation that was owned; not saved

  void OnEnable() override;

  dw::Json getJson() const;
  // Applies one stored item object; members of the wrong type read as absent
  // and a selection outside the variations reads as 0.
  void setJson(const dw::Json& obj);

  bool IsOffered() const { return isLocked && isAvailable; }
  bool canBeAvailableToUnlock() const;
  bool canTakInput() const;
  // Shows its marker exactly when it is offered (or in check mode), no page
  // or panel is open and its dependency takes taps.
  void handleDecorInput();
  // Draws its state: a locked default item shows variation 0 in grey, a
  // locked item without a selection nothing, any other its selection.
  void showDecor();
  void disableAllVariations();
  // The sorting index the room's press picks by.
  int getMaxDecorSortingIndex() const;
  int MaxVariations() const { return static_cast<int>(variations.size()); }
  int VariationsUnlocked() const;
  Variation* getSelectedVariation() const { return getSelectedVariation(variationSelected); }
  Variation* getSelectedVariation(int id) const;
  dw::Sprite getIcon() const { return decorIcon; }
  dw::Vector3 getAnimEffectPos() const;
  // A tap on the item: the unlock panel of an offered item, the pop and the
  // picker of an owned one, or (in check mode) why a blocked item is closed.
  virtual void SelectDecor();
  // Shows variation v (a preview when it is locked) and moves the blink to
  // it; prevVaration keeps naming the last owned selection.
  void selectThisVariation(int v);
  // Back to the last owned selection after a preview.
  void revertSelected();
  // The first variation priced FREE; 0 when there is none.
  int getFreeVariationID() const;
  // Bought: owned with its free variation (its points added), saved, shown.
  void unlockThisDecor();
  // The selected variation bought or confirmed: owned, saved, shown.
  void unlockAndApplyCurrentVariation();
  void playUnlockPartilces();

  bool IsLocked() const { return isLocked; }
  void IsLocked(bool value) { isLocked = value; }
  int VariationSelected() const { return variationSelected; }
  void VariationSelected(int value) { variationSelected = value; }
};
