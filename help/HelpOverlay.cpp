/*
 * Draws a single-coloured layer with a round hole at the first usable lens, and decides which
 * presses the layer takes. Hole works out the circle in the layer's local space; PopulateMesh and
 * HitTest both ask it, so the opening seen and the opening pressed through follow the same lens.
 * With no hole found, the layer is whole for both.
 */
#include "help/HelpOverlay.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Registry.hpp"
#include "engine/ui/RectTransform.hpp"

// The outputs describe a hole only when the result is true. Lenses that are absent, inactive or
// without a RectTransform are passed over.
bool HelpOverlay::Hole(dw::Vector2& centre, float& radius) const {
  for (const auto& lens : Lences) {
    if (!lens || !lens->activeInHierarchy()) continue;
    auto* rect = lens->GetComponent<dw::RectTransform>();
    if (!rect) continue;
    dw::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const dw::Vector3 a = transform().InverseTransformPoint(corners[0]);
    const dw::Vector3 c = transform().InverseTransformPoint(corners[2]);
    centre = {(a.x + c.x) / 2, (a.y + c.y) / 2};
    // Half the longer side: a 200 by 160 lens gives a radius of 100.
    radius = std::max(std::fabs(c.x - a.x), std::fabs(c.y - a.y)) / 2;
    return radius > 0;
  }
  return false;
}

bool HelpOverlay::HitTest(dw::Vector2 local) const {
  if (!dw::Graphic::HitTest(local)) return false;
  if (!passThroughHole) return true;
  dw::Vector2 c;
  float radius = 0;
  if (!Hole(c, radius)) return true;
  const float dx = local.x - c.x, dy = local.y - c.y;
  // Comparing squares spares the root. A point exactly on the circle is let through.
  return dx * dx + dy * dy > radius * radius;
}

void HelpOverlay::PopulateMesh(dw::Mesh& m, float) {
  const dw::Rect r = rectTransform().rect();
  if (r.width <= 0 || r.height <= 0) return;
  const dw::Color col = color_;
  m.Begin(dw::TexRef{});
  dw::Vector2 c;
  float rad = 0;
  if (!Hole(c, rad)) {
    m.AddRect(r, col);
    return;
  }
  const float left = c.x - rad, right = c.x + rad, bottom = c.y - rad, top = c.y + rad;
  const float rTop = r.y + r.height, rRight = r.x + r.width;
  auto band = [&](float x0, float y0, float x1, float y1) {
    x0 = std::max(x0, r.x);
    x1 = std::min(x1, rRight);
    y0 = std::max(y0, r.y);
    y1 = std::min(y1, rTop);
    if (x1 > x0 && y1 > y0) m.AddRect({x0, y0, x1 - x0, y1 - y0}, col);
  };
  // The side bands span only the hole's height, so no two bands overlap and a translucent colour
  // is not laid on twice.
  band(r.x, top, rRight, rTop);         // above the hole
  band(r.x, r.y, rRight, bottom);       // below it
  band(r.x, bottom, left, top);         // left of it
  band(right, bottom, rRight, top);     // right of it
  // The four corners of the hole's square outside its circle.
  auto vertex = [&](float x, float y) {
    dw::UIVertex v;
    v.position = {x, y};
    v.color(col);
    return v;
  };
  const int n = std::max(2, segments);
  const dw::Vector2 cornerOf[4] = {{right, top}, {left, top}, {left, bottom}, {right, bottom}};
  for (int q = 0; q < 4; ++q) {
    const dw::UIVertex k = vertex(cornerOf[q].x, cornerOf[q].y);
    for (int i = 0; i < n; ++i) {
      // Quarter q starts at q right angles, which matches cornerOf[q]; with n = 8 each step is
      // 11.25 degrees.
      const float t0 = (static_cast<float>(q) + static_cast<float>(i) / static_cast<float>(n)) * 1.5707964f;
      const float t1 = (static_cast<float>(q) + static_cast<float>(i + 1) / static_cast<float>(n)) * 1.5707964f;
      m.AddTriangle(k, vertex(c.x + rad * std::cos(t0), c.y + rad * std::sin(t0)),
                    vertex(c.x + rad * std::cos(t1), c.y + rad * std::sin(t1)));
    }
  }
}

DISHWOLD_COMPONENT(HelpOverlay).base<dw::Graphic>().field("Lences", &HelpOverlay::Lences).field("segments", &HelpOverlay::segments)
    .field("passThroughHole", &HelpOverlay::passThroughHole);
