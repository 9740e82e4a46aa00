#pragma once
#include <string>
#include <vector>

#include "engine/render/RenderTypes.hpp"

namespace dw {

// What a run of triangles is textured with.
struct TexRef {
  enum Kind : uint8_t { Solid = 0, SpriteImage = 1, TextRun = 2 };
  Kind kind = Solid;
  std::string key;     // sprite name, or the text of a run
  std::string font;    // text runs
  int size = 0;        // text runs: pixel size of the drawn glyphs
  int style = 0;
  float aspect = 1;    // placeholders: width / height of the drawn shape
  bool gray = false;   // the grey look (material "Grayscale")
  bool cornerLabel = false;  // placeholders of interface images: a small label in the corner
};

// Triangles of one element, in its local units, with the textures of its parts.
struct Mesh {
  struct Range {
    size_t start = 0, count = 0;
    TexRef tex;
  };
  std::vector<UIVertex> vertices;  // a triangle list
  std::vector<Range> ranges;

  void Clear() {
    vertices.clear();
    ranges.clear();
  }
  // Starts a run of triangles with a texture; following Add calls belong to it.
  void Begin(const TexRef& tex);
  void AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c);
  // A quad from its four corners, bottom left first, counter-clockwise.
  void AddQuad(const UIVertex& bl, const UIVertex& br, const UIVertex& tr, const UIVertex& tl);
  // A rectangle with uv 0..1 across it (or the given uv rectangle).
  void AddRect(Rect r, Color c, Rect uv = {0, 0, 1, 1});
  double Area() const;  // total triangle area, for tests of fills
};

}  // namespace dw
