#pragma once
#include "engine/Object.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/EventSystem.hpp"

namespace dw {

class RectTransform;
class ScrollRect;

// A bar whose handle shows (and sets) a value from 0 to 1.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float value() const { return value_; }
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void size(float s);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEnable() override;
  void UpdateVisuals();

  float value_ = 0;
  float size_ = 0.2f;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> handleRect_;
  int numberOfSteps_ = 0;
  UiEvent<float> onValueChanged_;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(Vector2 screen);
  bool vertical() const { return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
};

// A view onto a larger content: dragging moves the content (with inertia
// and an elastic edge), the normalised position reads and sets where it is
// (0 left or bottom, 1 right or top), and BringIntoView moves it so a child
// shows. Runs on unscaled time, so it scrolls while the game is paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  RectTransform* content() const { return content_.get(); }
  void content(RectTransform* c) { content_ = Ref<RectTransform>(c); }
  RectTransform* viewport() const;
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void normalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
  }
  float horizontalNormalizedPosition() const;
  void horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const;
  void verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  Vector2 velocity() const { return velocity_; }
  void velocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }
  // Moves the content the least so the child's rectangle lies inside the
  // view (its top or left edge first when it is larger), staying within the
  // content's edges; gives the move in the view's units.
  Vector2 BringIntoView(const RectTransform& child);
  UiEvent<>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 30;
  Ref<Scrollbar> horizontalScrollbar_;
  Ref<Scrollbar> verticalScrollbar_;
  UiEvent<> onValueChanged_;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  // Moves the content by a vector in the view's units.
  void MoveContent(Vector2 viewDelta);
  Vector2 ContentPositionInView() const;
  void SetNormalizedPosition(float value, int axis);
  void UpdateScrollbars();
  bool ScreenToView(Vector2 screen, Vector2& out) const;

  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  Vector2 pointerStart_{0, 0};
  Vector2 contentStart_{0, 0};
  Vector2 prevPosition_{0, 0};
  int hListener_ = 0, vListener_ = 0;
  Ref<Scrollbar> hListening_, vListening_;
};

// Local bounds of a rectangle in another rectangle's local units.
Rect RectInSpaceOf(const RectTransform& rect, const RectTransform& space);

DW_NAMED_ENUM_FIELD(ScrollRect::MovementType, {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}})
DW_NAMED_ENUM_FIELD(Scrollbar::Direction, {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}})

}  // namespace dw
