#pragma once
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"

class Decoration;

// The tap target of a decor item: its marker (tagged "InputControl") or
// another object of the item, such as its picture. The room's controller
// marks it pressed and releases it; a release that did not move is a tap.
// A marker shows by its background and icon what its item offers, and in
// check mode how many of its variations are owned.
class DecorInputControl : public dw::Component {
 public:
  static constexpr const char* kMarkerTag = "InputControl";

  dw::Ref<Decoration> parentDecor;
  dw::Ref<dw::SpriteRenderer> spriteToHightlight;  // the marker's icon; it blinks
  bool isSelected = false;  // a press began here and has not ended
  dw::Ref<dw::SpriteRenderer> backGround;
  dw::Ref<dw::GameObject> numberCanvasUi;  // the owned/total counter of check mode
  dw::Ref<dw::Text> numberText;

  // Every time its item shows it, a marker plays its appearance.
  void OnEnable() override;

  virtual void CustomOnMouseDown();
  virtual void CustomOnMouseUp(bool hasMoved);
  bool IsMarker() const { return gameObject().CompareTag(kMarkerTag); }

 private:
  dw::Routine SelectRoutine();
  dw::Routine Appear();
  dw::Routine Blink();
  void ShowState();
};
