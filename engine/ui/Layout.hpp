#pragma once
#include "engine/Object.hpp"
#include "engine/Registry.hpp"
#include "engine/render/TextLayout.hpp"

namespace dw {

class RectTransform;

// Inner margins of a layout group: content [left, right, top, bottom] or one number.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Clips its children to its rectangle (drawing and presses). Mask also asks
// whether its own graphic shows; RectMask2D never draws anything itself.
class Mask : public Component {
 public:
  bool showMaskGraphic_ = true;
};
class RectMask2D : public Component {};

// Overrides the sizes a layout group or size fitter reads for its element.
class LayoutElement : public Component {
 public:
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

// Places the active children of its object in a row, a column or a grid.
// Children's anchors go to the top left; with childControl their sizes are
// set too (preferred size, stretched by childForceExpand).
class LayoutGroup : public Component {
 public:
  // Lays the children out now (the user interface does it every frame).
  virtual void Arrange() = 0;
  // Size the group asks for along an axis (0 horizontal, 1 vertical).
  virtual float PreferredSize(int axis) const = 0;

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;

 protected:
  std::vector<RectTransform*> Children() const;
  void Place(RectTransform& child, int axis, float pos, float size) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  void Arrange() override;
  float PreferredSize(int axis) const override;

  float spacing_ = 0;
  bool childControlWidth_ = false;
  bool childControlHeight_ = false;
  bool childForceExpandWidth_ = false;
  bool childForceExpandHeight_ = false;
  bool reverseArrangement_ = false;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class StartAxis : int { Horizontal = 0, Vertical = 1 };
  enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  void Arrange() override;
  float PreferredSize(int axis) const override;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Corner startCorner_ = Corner::UpperLeft;
  StartAxis startAxis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;

 private:
  void Grid(int count, int& columns, int& rows) const;
};

// Sizes its own rectangle to the preferred size of its content (a layout
// group's children, or its text or picture).
class ContentSizeFitter : public Component {
 public:
  enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  void Fit();

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

template <>
struct FieldTraits<RectOffset> {
  static void Read(RectOffset& out, const Json& v, FieldContext& ctx);
};

// Preferred size of an element along an axis, for layouts.
float PreferredSizeOf(const RectTransform& rt, int axis);
float MinSizeOf(const RectTransform& rt, int axis);
float FlexibleSizeOf(const RectTransform& rt, int axis);

DW_NAMED_ENUM_FIELD(GridLayoutGroup::Corner, {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}})
DW_NAMED_ENUM_FIELD(GridLayoutGroup::StartAxis, {{"Horizontal", 0}, {"Vertical", 1}})
DW_NAMED_ENUM_FIELD(GridLayoutGroup::Constraint, {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}})
DW_NAMED_ENUM_FIELD(ContentSizeFitter::FitMode, {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}})

}  // namespace dw
