#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Animator;
class Text;
}  // namespace dw
class HorizontalProgressBar;

// One card of the area card strip: the area's progress (number, title,
// mittens, stars with a bar or the completed mark) or its lock, with the
// mittens still missing when it is the next area to open. The first time it
// shows after its area opened, it plays its unlock once per save and selects
// the area on the map. Its press opens the area or says why it is closed.
class AreaCardManager : public dw::Component {
 public:
  // Configured fields.
  int areaIndex = 0;  // 0 to 7, or 8 for the card after the last area
  dw::Ref<dw::Text> cardId, cardTittle, progressText, lockedText;
  dw::Ref<dw::GameObject> UnLockedObject, LockedObject;
  dw::Ref<dw::GameObject> ProressObject;           // stars and bar of an area not yet complete
  dw::Ref<dw::GameObject> ProressCompletedObject;  // the mark of a complete area
  dw::Ref<HorizontalProgressBar> bar;
  dw::Ref<dw::Text> keyText, starText;
  dw::Ref<dw::Animator> UnlockEffect;  // plays its "Play" state with the unlock
  dw::Ref<dw::GameObject> LockedTextObject;
  dw::Ref<dw::GameObject> ImmidiateObject;  // the message of the next area to open
  dw::Ref<dw::Text> ImmidiateDescText;

  // Read when the card shows.
  bool isUnlocked = false;
  bool isUnlockedEffectPlayed = false;

  void OnEnable() override;
  void Update() override;

  // Draws the unlocked face.
  void Unlock();
  // The sounds, the unlocked face and the effect, a second after the unlock.
  void PlayEffect();
  // Scrolls the strip to this card when it is that area's; true then.
  bool ShowArea(int SelctedArea);
  // The card's press.
  void OpenPressed();

 private:
  void ShowCard();
};
