#pragma once
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"

class Decoration;

// The tap target of a decor item: its marker (tagged "InputControl") or
// another object of the item, such as its picture. The room's controller
// marks it pressed and releases it; a release that did not move is a tap.
class DecorInputControl : public dw::Component {
 public:
  static constexpr const char* kMarkerTag = "InputControl";

  dw::Ref<Decoration> parentDecor;
  dw::Ref<dw::SpriteRenderer> spriteToHightlight;  // the marker's icon
  bool isSelected = false;  // a press began here and has not ended
  dw::Ref<dw::SpriteRenderer> backGround;
  dw::Ref<dw::GameObject> numberCanvasUi;  // the owned/total counter of check mode
  dw::Ref<dw::Text> numberText;

  virtual void CustomOnMouseDown();
  virtual void CustomOnMouseUp(bool hasMoved);
  bool IsMarker() const { return gameObject().CompareTag(kMarkerTag); }

 private:
  dw::Routine SelectRoutine();
};
