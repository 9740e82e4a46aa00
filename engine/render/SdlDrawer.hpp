#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace dw {

class SpriteLibrary;
class FontLibrary;

// Draws textured triangles and quads on an SDL renderer (a window's, or a
// software renderer on a surface), keeping textures of pictures,
// placeholders and text runs.
class SdlDrawer {
 public:
  // With the surface a software renderer draws on, plain rectangles are
  // blended straight into it, which is several times quicker than SDL's
  // general blitters.
  SdlDrawer(SDL_Renderer* renderer, SpriteLibrary& sprites, FontLibrary& fonts, SDL_Surface* target = nullptr);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  void BeginFrame(Rect viewport, Color background);
  void EndFrame();
  // Clip to a window rectangle (pixels from the top left), always inside the game area.
  void SetClip(const Rect* windowRect);
  // Triangles whose positions are window pixels; drawnSize (pixels across
  // the whole sprite, when known) lets the software path sample a copy of
  // about that size.
  void Triangles(const TexRef& tex, const UIVertex* vertices, size_t count, Vector2 drawnSize = {0, 0});
  // An axis-aligned rectangle in window pixels; uv is the part of the sprite.
  void Quad(const TexRef& tex, Rect dst, Rect uv, bool flipX, bool flipY, Color color);
  size_t textureCount() const { return textures_.size(); }
  // Drops every texture (they are made again when next drawn).
  void Clear();

 private:
  struct Tex {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float sx = 0, sy = 0, sw = 1, sh = 1;  // the sprite's part of the texture, pixels
    float scale = 1;                       // texture pixels per sprite pixel (vector pictures)
    int64_t lastUsed = 0;
    bool transient = false;                // text runs, placeholders, scaled copies: evicted when unused
    SDL_Surface* surface = nullptr;        // its picture (for scaled copies)
    bool ownsSurface = false;
  };
  // `needed`: how many times its own size the sprite is drawn (vector
  // pictures are drawn again larger when that is more than 1).
  const Tex* Resolve(const TexRef& tex, std::string* keyOut = nullptr, float needed = 1);
  float VectorScaleFor(const TexRef& tex, float drawnW, float drawnH) const;
  // The software renderer blends fastest without scaling: a copy at the drawn size.
  const Tex* ScaledCopy(const std::string& key, const Tex& t, SDL_Rect src, int w, int h, int flip);
  static void Release(Tex& t);
  void Blend(SDL_Surface* src, int x, int y, Color color);
  // Triangles straight into the target surface; false when they need SDL (colours that vary).
  bool Raster(const Tex* t, const UIVertex* v, size_t count);
  void Flush();
  std::string KeyOf(const TexRef& tex, int& placeholderW, int& placeholderH, float vectorScale = 1) const;

  SDL_Renderer* renderer_;
  SpriteLibrary& sprites_;
  FontLibrary& fonts_;
  std::unordered_map<std::string, Tex> textures_;
  std::vector<char> scratch_;
  Rect viewport_;
  int64_t frame_ = 0;
  bool software_ = false;
  SDL_Surface* target_ = nullptr;
  bool pending_ = false;  // drawing queued in SDL that the surface does not show yet
  int clip_[4] = {0, 0, 0, 0};
};

}  // namespace dw
