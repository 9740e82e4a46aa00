#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace dw {

// One pointer's state as the user interface sees it. Positions are screen
// points (game-area pixels from the bottom left).
struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  Vector2 scrollDelta;
  Ref<GameObject> pointerPress;     // the object that takes the click
  Ref<GameObject> rawPointerPress;  // the topmost element under the press
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  bool used = false;
  void Use() { used = true; }
};

// Interfaces a component implements to receive pointer events on its
// element; the engine looks for them from the element under the pointer
// upwards through its parents.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

// The user interface's shared state of the running engine.
class EventSystem {
 public:
  // The control pressed last (a button, toggle or input field); nullptr when none.
  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* object);
  // Whether the pointer is over an element that takes presses.
  static bool IsPointerOverGameObject();
};

}  // namespace dw
