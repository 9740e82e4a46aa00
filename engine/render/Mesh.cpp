/*
 * Gathers triangles into one vertex list split into runs by texture; quads and rectangles all end
 * in AddTriangle, which counts into the last run.
 */
#include "engine/render/Mesh.hpp"

#include <cmath>

namespace dw {

void Mesh::Begin(const TexRef& tex) {
  // An unused last run is taken over, so two Begin calls in a row leave no empty run behind.
  if (!ranges.empty() && ranges.back().count == 0) {
    ranges.back().tex = tex;
    ranges.back().start = vertices.size();
    return;
  }
  ranges.push_back({vertices.size(), 0, tex});
}

void Mesh::AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
  // Triangles added before any Begin get a plain solid run.
  if (ranges.empty()) ranges.push_back({vertices.size(), 0, TexRef{}});
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  ranges.back().count += 3;
}

void Mesh::AddQuad(const UIVertex& bl, const UIVertex& br, const UIVertex& tr, const UIVertex& tl) {
  AddTriangle(bl, br, tr);
  AddTriangle(bl, tr, tl);
}

void Mesh::AddRect(Rect r, Color c, Rect uv) {
  auto v = [&](float x, float y, float u, float w) {
    UIVertex out;
    out.position = {x, y};
    out.uv = {u, w};
    out.color(c);
    return out;
  };
  AddQuad(v(r.x, r.y, uv.x, uv.y), v(r.x + r.width, r.y, uv.x + uv.width, uv.y),
          v(r.x + r.width, r.y + r.height, uv.x + uv.width, uv.y + uv.height),
          v(r.x, r.y + r.height, uv.x, uv.y + uv.height));
}

double Mesh::Area() const {
  double total = 0;
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    Vector2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
    // Half the cross product, made positive so winding does not matter; overlapping triangles each
    // count in full.
    total += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
  }
  return total;
}

}  // namespace dw
