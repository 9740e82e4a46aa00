#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace dw {

class SpriteLibrary;
class FontLibrary;

// Draws textured triangles and quads on an SDL renderer (a window's, or a
// software renderer on a surface), keeping textures of pictures,
// placeholders and text runs.
class SdlDrawer {
 public:
  SdlDrawer(SDL_Renderer* renderer, SpriteLibrary& sprites, FontLibrary& fonts);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  void BeginFrame(Rect viewport, Color background);
  void EndFrame();
  // Clip to a window rectangle (pixels from the top left), always inside the game area.
  void SetClip(const Rect* windowRect);
  // Triangles whose positions are window pixels.
  void Triangles(const TexRef& tex, const UIVertex* vertices, size_t count);
  // An axis-aligned rectangle in window pixels; uv is the part of the sprite.
  void Quad(const TexRef& tex, Rect dst, Rect uv, bool flipX, bool flipY, Color color);
  size_t textureCount() const { return textures_.size(); }

 private:
  struct Tex {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float sx = 0, sy = 0, sw = 1, sh = 1;  // the sprite's part of the texture, pixels
    int64_t lastUsed = 0;
    bool transient = false;                // text runs and placeholders: evicted when unused
  };
  const Tex* Resolve(const TexRef& tex);
  std::string KeyOf(const TexRef& tex, int& placeholderW, int& placeholderH) const;

  SDL_Renderer* renderer_;
  SpriteLibrary& sprites_;
  FontLibrary& fonts_;
  std::unordered_map<std::string, Tex> textures_;
  std::vector<char> scratch_;
  Rect viewport_;
  int64_t frame_ = 0;
};

}  // namespace dw
