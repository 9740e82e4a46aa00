/*
 * Measures and places the children of rows, columns and grids, and sizes a rectangle to its
 * content. Arrange collects the children, asks the size functions for their wishes, turns them
 * into distances from the group's left and top edges, and lets Place write each axis. Measuring
 * runs from the inside out, since a nested group answers from its own children. Arranging depends
 * on the group's current rectangle, so an outer group that sets an inner one's size must be
 * arranged first. Throughout, axis 0 is horizontal, axis 1 is vertical, and a negative size means
 * "not set".
 */
#include "engine/ui/Layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dw {



namespace {
float RectSize(const RectTransform& rt, int axis) {
  Rect r = rt.rect();
  return axis == 0 ? r.width : r.height;
}
// A disabled LayoutElement counts as none, so switching it off brings back the content's own
// sizes; GroupOf does the same for groups.
LayoutElement* ElementOf(const RectTransform& rt) {
  auto* e = rt.gameObject().GetComponent<LayoutElement>();
  return e && e->enabled() ? e : nullptr;
}
LayoutGroup* GroupOf(const RectTransform& rt) {
  auto* g = rt.gameObject().GetComponent<LayoutGroup>();
  return g && g->enabled() ? g : nullptr;
}
// An enabled group decides alone; otherwise the largest wish among the enabled graphics wins. With
// neither, the result is -1, which callers must test for before using it as a size.
float ContentPreferred(const RectTransform& rt, int axis) {
  if (LayoutGroup* g = GroupOf(rt)) return g->PreferredSize(axis);
  float best = -1;
  for (auto& c : rt.gameObject().components())
    if (auto* gr = ComponentAs<Graphic>(c.get()); gr && gr->enabled())
      best = std::max(best, axis == 0 ? gr->preferredWidth() : gr->preferredHeight());
  return best;
}
}  // namespace

// Looks in order at the element's override, the content, and the current size. With
// preferredWidth_ -1 and a graphic that wants 80 the answer is 80; with preferredWidth_ 0 it is 0,
// because zero is a set value.
float PreferredSizeOf(const RectTransform& rt, int axis) {
  if (LayoutElement* e = ElementOf(rt)) {
    float p = axis == 0 ? e->preferredWidth_ : e->preferredHeight_;
    if (p >= 0) return p;
  }
  float c = ContentPreferred(rt, axis);
  return c >= 0 ? c : RectSize(rt, axis);
}

// An unset minimum is 0, so taking the larger of minimum and preferred size leaves the preferred
// size alone.
float MinSizeOf(const RectTransform& rt, int axis) {
  if (LayoutElement* e = ElementOf(rt)) {
    float m = axis == 0 ? e->minWidth_ : e->minHeight_;
    if (m >= 0) return m;
  }
  return 0;
}

float FlexibleSizeOf(const RectTransform& rt, int axis) {
  if (LayoutElement* e = ElementOf(rt)) {
    float f = axis == 0 ? e->flexibleWidth_ : e->flexibleHeight_;
    if (f >= 0) return f;
  }
  return 0;
}

// ---------------------------------------------------------------- LayoutGroup

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform().children()) {
    GameObject& o = t->gameObject();
    // Only direct children count, in Transform order. One that is switched off takes no slot, so
    // the others close up.
    if (!o.alive() || !o.activeSelf()) continue;
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) continue;
    if (LayoutElement* e = ElementOf(*rt); e && e->ignoreLayout_) continue;
    out.push_back(rt);
  }
  return out;
}

// pos is the distance from the parent's left edge, or from its top edge going down, to the child's
// near edge. The anchored position places the pivot, hence the pivot share of the size: pos 10,
// size 40 and pivot 0.5 give x = 30, or y = -30 because y grows upwards. Only the given axis
// changes, so a full placement takes two calls.
void LayoutGroup::Place(RectTransform& child, int axis, float pos, float size) const {
  Vector2 amin = child.anchorMin_, amax = child.anchorMax_, sd = child.sizeDelta_;
  Vector2 ap = child.anchoredPosition();
  if (axis == 0) {
    amin.x = amax.x = 0;
    sd.x = size;
    ap.x = pos + size * child.pivot_.x;
  } else {
    amin.y = amax.y = 1;
    sd.y = size;
    ap.y = -pos - size * (1 - child.pivot_.y);
  }
  // The fields are set directly, past the setters that would call MarkShown and write the
  // Transform after each change. The anchoredPosition call must stay last, as it writes the
  // Transform from the finished anchors.
  child.anchorMin_ = amin;
  child.anchorMax_ = amax;
  child.sizeDelta_ = sd;
  child.anchoredPosition(ap);
}

// ---------------------------------------------------------------- rows and columns

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
  // Along the group's direction the sizes and the gaps between them add up; across it the largest
  // child decides. Widths 30 and 50 in a row with spacing 10 and padding 5 on both sides ask for
  // 100.
  auto kids = Children();
  int main = vertical_ ? 1 : 0;
  float pad = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
  float total = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    float s = PreferredSizeOf(*kids[i], axis);
    if (axis == main) total += s + (i > 0 ? spacing_ : 0);
    else total = std::max(total, s);
  }
  return total + pad;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  auto* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  auto kids = Children();
  // Reversed before any size is taken, since sizes and slots are matched to the children by index.
  if (reverseArrangement_) std::reverse(kids.begin(), kids.end());
  Rect r = self->rect();
  int main = vertical_ ? 1 : 0, cross = 1 - main;
  // The alignment value is read as row * 3 + column, and each part becomes the share of free space
  // left before the content. Value 5 gives column 1 (right edge) and row 0.5 (middle).
  float column = static_cast<float>(static_cast<int>(childAlignment_) % 3) * 0.5f;
  float row = static_cast<float>(static_cast<int>(childAlignment_) / 3) * 0.5f;
  float alignMain = main == 0 ? column : row, alignCross = cross == 0 ? column : row;
  bool controlMain = main == 0 ? childControlWidth_ : childControlHeight_;
  bool controlCross = cross == 0 ? childControlWidth_ : childControlHeight_;
  bool expandMain = main == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  bool expandCross = cross == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  float padStart[2] = {padding_.left, padding_.top};
  float padSum[2] = {padding_.left + padding_.right, padding_.top + padding_.bottom};
  float available[2] = {r.width - padSum[0], r.height - padSum[1]};

  std::vector<float> sizes;
  float total = 0, flexible = 0;
  for (RectTransform* k : kids) {
    // The minimum size counts only when the group controls this axis; otherwise the child keeps
    // the size it has.
    float s = controlMain ? std::max(MinSizeOf(*k, main), PreferredSizeOf(*k, main)) : RectSize(*k, main);
    sizes.push_back(s);
    total += s;
    flexible += FlexibleSizeOf(*k, main);
  }
  // The test for no children matters: size() - 1 is unsigned and would wrap round to a huge
  // number.
  if (!kids.empty()) total += spacing_ * static_cast<float>(kids.size() - 1);
  // Never negative: children that need more than the available length keep their sizes and run
  // past the end.
  float extra = std::max(0.0f, available[main] - total);
  std::vector<float> slots = sizes;
  if (extra > 0 && !kids.empty()) {
    // Flexible shares come before forced expansion. With 60 left over and flexible sizes 1 and 2,
    // the slots grow by 20 and 40. Setting extra to 0 keeps the alignment below from using the
    // same space again.
    if (controlMain && flexible > 0) {
      for (size_t i = 0; i < kids.size(); ++i) slots[i] += extra * FlexibleSizeOf(*kids[i], main) / flexible;
      extra = 0;
    } else if (expandMain) {
      for (float& s : slots) s += extra / static_cast<float>(kids.size());
      extra = 0;
    }
  }
  float pos = padStart[main] + extra * alignMain;
  for (size_t i = 0; i < kids.size(); ++i) {
    RectTransform& k = *kids[i];
    float size = controlMain ? slots[i] : sizes[i];
    // A child the group does not control may be smaller than its expanded slot and is aligned
    // inside it: size 60 in a slot of 100 at alignment 0.5 starts 20 in. The next child still
    // starts after the whole slot.
    Place(k, main, pos + (slots[i] - size) * alignMain, size);
    pos += slots[i] + spacing_;
    // Worked out after the main axis is placed, so a measure that depends on the new main size
    // sees it. Expanding across works only together with control of that axis.
    float cs = controlCross ? (expandCross ? available[cross] : PreferredSizeOf(k, cross)) : RectSize(k, cross);
    Place(k, cross, padStart[cross] + (available[cross] - cs) * alignCross, cs);
  }
}

// ---------------------------------------------------------------- grid

void GridLayoutGroup::Grid(int count, int& columns, int& rows) const {
  auto* self = gameObject().GetComponent<RectTransform>();
  float width = self ? self->rect().width - padding_.left - padding_.right : 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount_);
    // Rounds up so that a part-filled row counts: 7 children in 3 columns need 3 rows.
    rows = (count + columns - 1) / columns;
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount_);
    columns = (count + rows - 1) / rows;
  } else {
    // n columns have only n - 1 gaps, so one spacing is added to the width before dividing. Width
    // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the 0.001 keeps float
    // rounding from losing the last one. A step of zero or less falls back to one column.
    float step = cellSize_.x + spacing_.x;
    columns = step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / step))) : 1;
    rows = (count + columns - 1) / columns;
  }
  // An empty grid with a fixed row count comes out at zero columns above; raising it to one keeps
  // the column count usable as a divisor.
  columns = std::max(columns, 1);
  rows = std::max(rows, count > 0 ? 1 : 0);
}

float GridLayoutGroup::PreferredSize(int axis) const {
  // For a flexible grid the column count comes from the current width, so the height asked for
  // changes when the width does.
  int n = static_cast<int>(Children().size()), columns = 1, rows = 0;
  Grid(n, columns, rows);
  if (axis == 0) return padding_.left + padding_.right + columns * cellSize_.x + std::max(0, columns - 1) * spacing_.x;
  return padding_.top + padding_.bottom + rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
}

void GridLayoutGroup::Arrange() {
  auto* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  auto kids = Children();
  int n = static_cast<int>(kids.size()), columns = 1, rows = 0;
  Grid(n, columns, rows);
  Rect r = self->rect();
  float usedW = columns * cellSize_.x + std::max(0, columns - 1) * spacing_.x;
  float usedH = rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
  float column = static_cast<float>(static_cast<int>(childAlignment_) % 3) * 0.5f;
  float row = static_cast<float>(static_cast<int>(childAlignment_) / 3) * 0.5f;
  // The block of cells is aligned as a whole inside the padding. Width 300, padding 10 on each
  // side, a block of 200 and column 0.5 give 10 + 80 * 0.5 = 50.
  float x0 = padding_.left + (r.width - padding_.left - padding_.right - usedW) * column;
  float y0 = padding_.top + (r.height - padding_.top - padding_.bottom - usedH) * row;
  bool right = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  bool bottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    // Horizontal fills row by row, vertical column by column. In 3 columns and 2 rows, child 2
    // lands at column 2, row 0 in the first case and column 1, row 0 in the second.
    int c = startAxis_ == StartAxis::Horizontal ? i % columns : (rows > 0 ? i / rows : 0);
    int rr = startAxis_ == StartAxis::Horizontal ? i / columns : (rows > 0 ? i % rows : 0);
    // Mirrors the cell within the full grid, so the empty cells of a part-filled line end up on
    // the side away from the start corner.
    if (right) c = columns - 1 - c;
    if (bottom) rr = rows - 1 - rr;
    Place(*kids[static_cast<size_t>(i)], 0, x0 + c * (cellSize_.x + spacing_.x), cellSize_.x);
    Place(*kids[static_cast<size_t>(i)], 1, y0 + rr * (cellSize_.y + spacing_.y), cellSize_.y);
  }
}

// ---------------------------------------------------------------- fitter

void ContentSizeFitter::Fit() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  // Width is set before height is measured, so a height that depends on the width uses the new
  // one.
  for (int axis = 0; axis < 2; ++axis) {
    FitMode m = axis == 0 ? horizontalFit_ : verticalFit_;
    if (m == FitMode::Unconstrained) continue;
    // The preferred size comes from the content alone; the object's own preferredWidth_ and
    // preferredHeight_ are not read here. MinSize without a set minimum gives 0.
    float size = m == FitMode::MinSize ? MinSizeOf(*rt, axis) : ContentPreferred(*rt, axis);
    // Negative means there is no enabled group or graphic to measure, and the rectangle keeps its
    // size.
    if (size < 0) continue;
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
  }
}

void FieldTraits<RectOffset>::Read(RectOffset& out, const Json& v, FieldContext& ctx) {
  if (v.is_number()) {
    float f = v.get<float>();
    out = {f, f, f, f};
    return;
  }
  if (!v.is_array() || v.size() != 4) detail::FieldTypeError(ctx, v, "[left, right, top, bottom]");
  for (const auto& e : v)
    if (!e.is_number()) detail::FieldTypeError(ctx, v, "[left, right, top, bottom]");
  // Relies on RectOffset declaring its members in this same order; reordering them there would
  // swap margins without a compile error.
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

DISHWOLD_COMPONENT(Mask).field("showMaskGraphic", &Mask::showMaskGraphic_);
DISHWOLD_COMPONENT(RectMask2D);
DISHWOLD_COMPONENT(LayoutElement)
    .field("ignoreLayout", &LayoutElement::ignoreLayout_)
    .field("minWidth", &LayoutElement::minWidth_)
    .field("minHeight", &LayoutElement::minHeight_)
    .field("preferredWidth", &LayoutElement::preferredWidth_)
    .field("preferredHeight", &LayoutElement::preferredHeight_)
    .field("flexibleWidth", &LayoutElement::flexibleWidth_)
    .field("flexibleHeight", &LayoutElement::flexibleHeight_);
// The fields shared by rows, columns and grids are registered once here; those classes name this
// one as their base.
DISHWOLD_COMPONENT(LayoutGroup).field("padding", &LayoutGroup::padding_).field("childAlignment", &LayoutGroup::childAlignment_);
DISHWOLD_COMPONENT(HorizontalOrVerticalLayoutGroup)
    .base<LayoutGroup>()
    .field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
    .field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_)
    .field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_)
    .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_)
    .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_)
    .field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement_);
// Rows and columns add no fields, as they differ only in the flag their constructors pass.
DISHWOLD_COMPONENT(HorizontalLayoutGroup).base<HorizontalOrVerticalLayoutGroup>();
DISHWOLD_COMPONENT(VerticalLayoutGroup).base<HorizontalOrVerticalLayoutGroup>();
DISHWOLD_COMPONENT(GridLayoutGroup)
    .base<LayoutGroup>()
    .field("cellSize", &GridLayoutGroup::cellSize_)
    .field("spacing", &GridLayoutGroup::spacing_)
    .field("startCorner", &GridLayoutGroup::startCorner_)
    .field("startAxis", &GridLayoutGroup::startAxis_)
    .field("constraint", &GridLayoutGroup::constraint_)
    .field("constraintCount", &GridLayoutGroup::constraintCount_);
DISHWOLD_COMPONENT(ContentSizeFitter)
    .field("horizontalFit", &ContentSizeFitter::horizontalFit_)
    .field("verticalFit", &ContentSizeFitter::verticalFit_);

}  // namespace dw
