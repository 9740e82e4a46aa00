/*
 * Turns texture references into cached SDL textures and draws quads and triangles with them. Quad
 * and Triangles ask Resolve for a Tex, may swap it for a ScaledCopy, and then either write pixels
 * straight into the target surface (Blend, Raster) or queue an SDL draw call. The two routes meet
 * in pending_ and clip_: direct writers flush SDL's queue first and apply the clip themselves.
 * BeginFrame must come before drawing because it sets the viewport and clip, and EndFrame flushes
 * and drops entries long unused.
 */
#include "engine/render/SdlDrawer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace dw {

namespace {
// An entry last used in frame 10 goes at the end of frame 101, the first time the difference
// exceeds 90.
constexpr int64_t kEvictAfterFrames = 90;
constexpr int kPlaceholderHeight = 128;

// Placeholder shapes come in a few aspects so scaling tweens reuse them.
float AspectBucket(float aspect) {
  // The negated comparison also catches NaN, so an unusable aspect gives a square.
  if (!(aspect > 0) || !std::isfinite(aspect)) return 1;
  // Rounds to quarter powers of two: 1.5 has log2 0.585, which becomes 0.5, so the bucket is
  // 1.414.
  float l = std::round(std::log2(aspect) * 4.0f) / 4.0f;
  // The exponent limit keeps buckets between 1/8 and 8.
  return std::pow(2.0f, std::clamp(l, -3.0f, 3.0f));
}

// Rounds to nearest after clamping, so 0.5 gives 128 and values above 1 stay at 255 instead of
// wrapping.
Uint8 Byte(float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// The renderer, libraries and target are borrowed; nothing here frees them, and they must outlive
// the drawer.
SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SpriteLibrary& sprites, FontLibrary& fonts, SDL_Surface* target)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts), target_(target) {
  // Blend and Raster treat target pixels as 32-bit ARGB words, so with another format the direct
  // route is turned off and SDL draws everything.
  if (target_ && target_->format->format != SDL_PIXELFORMAT_ARGB8888) target_ = nullptr;
  SDL_RendererInfo info;
  // If the query fails, software_ stays false and the renderer is handled like a hardware one.
  if (SDL_GetRendererInfo(renderer, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The renderer must still exist here, since its textures are destroyed one by one.
SdlDrawer::~SdlDrawer() {
  for (auto& [k, t] : textures_) Release(t);
}

// Entries may borrow surfaces owned by the sprite library, so call this before drawing again
// whenever that library is cleared. Tex pointers from Resolve or ScaledCopy end here too.
void SdlDrawer::Clear() {
  for (auto& [k, t] : textures_) Release(t);
  textures_.clear();
}

// Leaves the map entry itself in place; the caller erases it. Nulling both pointers makes a second
// call harmless.
void SdlDrawer::Release(Tex& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  // A borrowed surface belongs to the sprite library and may back other entries.
  if (t.surface && t.ownsSurface) SDL_FreeSurface(t.surface);
  t.texture = nullptr;
  t.surface = nullptr;
}

void SdlDrawer::BeginFrame(Rect viewport, Color background) {
  ++frame_;
  viewport_ = viewport;
  // A clip left in force would cut the background rectangle filled below.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // For example, a 1440x1080 viewport at x 240 in a 1920x1080 output has x above 0, so the whole
  // output turns black before the background fills the middle.
  bool bars = viewport.x > 0 || viewport.y > 0 || viewport.width < static_cast<float>(w) ||
              viewport.height < static_cast<float>(h);
  if (bars) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_FRect vp{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderFillRectF(renderer_, &vp);
  } else {
    SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderClear(renderer_);
  }
  // The clear is itself only queued, so a direct pixel write must flush it first or be painted
  // over later.
  pending_ = true;
  // Fills clip_ with the viewport; Blend and Raster draw nothing while its width and height are
  // zero.
  SetClip(nullptr);
}

// SDL batches its commands. Without this step older queued drawing would land on top of pixels
// written directly afterwards.
void SdlDrawer::Flush() {
  if (pending_) SDL_RenderFlush(renderer_);
  pending_ = false;
}

namespace {
// Straight-alpha source over destination, as SDL's blend mode does it: colour = s*a + d*(255-a),
// divided by 255. Red and blue share one word, 16 bits apart; since the weights add up to 255,
// each sum is at most 65025 and cannot spill into its neighbour.
inline uint32_t Over(uint32_t sp, uint32_t dp) {
  uint32_t a = sp >> 24, ia = 255 - a;
  uint32_t rb = (sp & 0xff00ff) * a + (dp & 0xff00ff) * ia;
  // Divides both lanes by 255 with shifts: 255 at alpha 128 over black is 32640, plus 128 plus 127
  // is 32895, and >> 8 gives 128.
  rb = ((rb + 0x800080 + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  uint32_t g = (sp & 0x00ff00) * a + (dp & 0x00ff00) * ia;
  // The same division for green, which sits eight bits higher, hence 0x8000 as the rounding half.
  g = ((g + 0x8000 + ((g >> 8) & 0xff00)) >> 8) & 0xff00;
  uint32_t da = dp >> 24;
  uint32_t t = da * ia + 128;
  // An opaque destination stays opaque: alpha 128 over 255 gives 128 + 127 = 255.
  uint32_t oa = a + ((t + (t >> 8)) >> 8);
  return (oa << 24) | rb | g;
}

// Source pixels over destination pixels: runs of opaque pixels are copied,
// clear ones skipped.
void BlendRow(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
  while (i < n) {
    uint32_t a = s[i] >> 24;
    if (a == 255) {
      // Finds the end of the opaque run so that one memcpy replaces a blend for each pixel.
      int j = i + 1;
      while (j < n && (s[j] >> 24) == 255) ++j;
      std::memcpy(d + i, s + i, static_cast<size_t>(j - i) * 4);
      i = j;
    } else if (a == 0) {
      ++i;
      while (i < n && (s[i] >> 24) == 0) ++i;
    } else {
      d[i] = Over(s[i], d[i]);
      ++i;
    }
  }
}

// x * y / 255 rounded, without a division: 255 leaves the other factor unchanged, and 128 * 128
// gives 64.
inline uint32_t Mul8(uint32_t x, uint32_t y) {
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// Colour factors are 0 to 255. Each source pixel is multiplied by them before blending, and pixels
// whose scaled alpha rounds to 0 are left out.
void BlendRowTinted(uint32_t* d, const uint32_t* s, int n, uint32_t cr, uint32_t cg, uint32_t cb, uint32_t ca) {
  for (int i = 0; i < n; ++i) {
    uint32_t sp = s[i];
    uint32_t a = Mul8(sp >> 24, ca);
    if (a == 0) continue;
    uint32_t px = (a << 24) | (Mul8((sp >> 16) & 0xff, cr) << 16) | (Mul8((sp >> 8) & 0xff, cg) << 8) | Mul8(sp & 0xff, cb);
    d[i] = a == 255 ? px : Over(px, d[i]);
  }
}
}  // namespace

// Blends a picture (already at its drawn size) into the target surface.
void SdlDrawer::Blend(SDL_Surface* src, int x, int y, Color color) {
  // Drawing queued earlier has to reach the surface before these pixels go over it.
  Flush();
  // The drawn area is the overlap of picture, clip and surface. A picture at x -20 with the clip
  // at 0 starts at x0 = 0 and reads from its own column 20.
  int x0 = std::max({x, clip_[0], 0}), y0 = std::max({y, clip_[1], 0});
  int x1 = std::min({x + src->w, clip_[0] + clip_[2], target_->w});
  int y1 = std::min({y + src->h, clip_[1] + clip_[3], target_->h});
  if (x0 >= x1 || y0 >= y1) return;
  uint32_t cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b), ca = Byte(color.a);
  // White at full alpha changes nothing, so the row copy without multiplications can be used.
  bool plain = cr == 255 && cg == 255 && cb == 255 && ca == 255;
  SDL_LockSurface(target_);
  SDL_LockSurface(src);
  for (int row = y0; row < y1; ++row) {
    // Pitch is in bytes and may exceed width * 4, so rows are found through byte pointers. The
    // source is read as ARGB words too and must have that format.
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + row * target_->pitch) + x0;
    const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + (row - y) * src->pitch) +
                    (x0 - x);
    if (plain) BlendRow(d, s, x1 - x0);
    else BlendRowTinted(d, s, x1 - x0, cr, cg, cb, ca);
  }
  SDL_UnlockSurface(src);
  SDL_UnlockSurface(target_);
}

void SdlDrawer::EndFrame() {
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (auto it = textures_.begin(); it != textures_.end();) {
    // Only text runs, placeholders and scaled copies expire; sprite pictures stay until Clear.
    if (it->second.transient && frame_ - it->second.lastUsed > kEvictAfterFrames) {
      Release(it->second);
      // erase returns the next entry, which is why the loop header does not advance.
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlDrawer::SetClip(const Rect* r) {
  // Starting from the viewport and only shrinking keeps a caller's rectangle from reaching the
  // bars.
  float x0 = viewport_.x, y0 = viewport_.y, x1 = viewport_.x + viewport_.width, y1 = viewport_.y + viewport_.height;
  if (r) {
    x0 = std::max(x0, r->x);
    y0 = std::max(y0, r->y);
    x1 = std::min(x1, r->x + r->width);
    y1 = std::min(y1, r->y + r->height);
  }
  // Rounds outward so partly covered pixels stay: 10.4 to 20.2 becomes x 10, width 11. Rectangles
  // that do not meet give width or height 0, not a negative number.
  SDL_Rect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                std::max(0, static_cast<int>(std::ceil(x1) - std::floor(x0))),
                std::max(0, static_cast<int>(std::ceil(y1) - std::floor(y0)))};
  SDL_RenderSetClipRect(renderer_, &clip);
  // Kept as x, y, width, height for Blend and Raster, which SDL's own clip does not affect.
  clip_[0] = clip.x;
  clip_[1] = clip.y;
  clip_[2] = clip.w;
  clip_[3] = clip.h;
}

// Gives how many times its own size a vector sprite is drawn, and 1 for whatever cannot be redrawn
// sharper, including calls with no known drawn size.
float SdlDrawer::VectorScaleFor(const TexRef& tex, float drawnW, float drawnH) const {
  if (tex.kind != TexRef::SpriteImage || !(drawnW > 0) || !(drawnH > 0)) return 1;
  const SpriteInfo& info = sprites_.Get(tex.key);
  if (!info.found || !SpriteLibrary::IsVector(info.imagePath) || info.width <= 0 || info.height <= 0) return 1;
  // The more stretched axis decides: a 64x32 sprite drawn at 128x96 needs max(2, 3) = 3.
  float needed = std::max(drawnW / static_cast<float>(info.width), drawnH / static_cast<float>(info.height));
  return needed;
}

// Two references with the same key share one texture, so the key must hold everything that changes
// the pixels. The placeholder size stays 0 unless a placeholder is needed.
std::string SdlDrawer::KeyOf(const TexRef& tex, int& pw, int& ph, float vectorScale) const {
  pw = ph = 0;
  switch (tex.kind) {
    case TexRef::Solid:
      // The empty key tells Resolve that no texture is wanted.
      return {};
    case TexRef::TextRun:
      return "t|" + tex.font + "|" + std::to_string(tex.size) + "|" + std::to_string(tex.style) + "|" + tex.key;
    case TexRef::SpriteImage:
      break;
  }
  const SpriteInfo& info = sprites_.Get(tex.key);
  // The key is the picture's path, not the sprite's name, so the frames of one sheet share a
  // single texture.
  if (info.found)
    return std::string(tex.gray ? "g|" : "i|") + info.imagePath + (vectorScale != 1 ? "@" + std::to_string(vectorScale) : "");
  // An aspect of 1.5 falls into bucket 1.414 and gives a placeholder 181 wide and 128 high.
  float a = AspectBucket(tex.aspect);
  ph = kPlaceholderHeight;
  pw = static_cast<int>(std::lround(kPlaceholderHeight * a));
  // Wide shapes trade height for width: aspect 8 would be 1024x128 and becomes 512x64.
  if (pw > 512) {
    pw = 512;
    ph = static_cast<int>(std::lround(512 / a));
  }
  pw = std::max(pw, 16);
  ph = std::max(ph, 16);
  return std::string(tex.gray ? "pg|" : "p|") + (tex.cornerLabel ? "c|" : "") + tex.key + "|" + std::to_string(pw) +
         "x" + std::to_string(ph);
}

// Finds or makes the texture for a reference; null means solid colour or a texture that could not
// be made. The pointer survives later insertions, since unordered_map does not move its elements,
// but not eviction or Clear.
const SdlDrawer::Tex* SdlDrawer::Resolve(const TexRef& ref, std::string* keyOut, float needed) {
  int pw = 0, ph = 0;
  float scale = 1;
  if (needed > 1 && ref.kind == TexRef::SpriteImage) {
    const SpriteInfo& info = sprites_.Get(ref.key);
    if (info.found && SpriteLibrary::IsVector(info.imagePath)) {
      // The whole picture is drawn larger, not only the sprite's rectangle.
      SDL_Surface* whole = sprites_.Picture(info.imagePath);
      if (whole) scale = SpriteLibrary::VectorScale(needed, whole->w, whole->h);
    }
  }
  std::string key = KeyOf(ref, pw, ph, scale);
  if (keyOut) *keyOut = key;
  if (key.empty()) return nullptr;
  auto it = textures_.find(key);
  // A failed attempt is stored too, with a null texture, so it is not repeated on every draw.
  if (it == textures_.end()) {
    Tex t;
    // `made` is a surface this call owns and must free or hand over; `use` is the one to upload
    // and may be borrowed from the sprite library.
    SDL_Surface* made = nullptr;
    SDL_Surface* use = nullptr;
    if (ref.kind == TexRef::TextRun) {
      made = fonts_.Render(ref.font, ref.size, ref.style, ref.key);
      t.transient = true;
    } else {
      const SpriteInfo& info = sprites_.Get(ref.key);
      if (info.found) {
        use = sprites_.Picture(info.imagePath, scale);
        t.scale = scale;
        if (use && ref.gray) use = made = SpriteLibrary::MakeGray(use);
      } else {
        made = sprites_.MakePlaceholder(ref.key, pw, ph, ref.cornerLabel);
        if (made && ref.gray) {
          SDL_Surface* g = SpriteLibrary::MakeGray(made);
          SDL_FreeSurface(made);
          made = g;
        }
        t.transient = true;
      }
    }
    if (!use) use = made;
    if (use) {
      t.texture = SDL_CreateTextureFromSurface(renderer_, use);
      t.width = use->w;
      t.height = use->h;
      if (!t.texture) Log::Once(LogLevel::Error, "texture:" + key, std::string("Cannot make a texture: ") + SDL_GetError());
      else SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    // The software path keeps the pixels for scaled copies and direct blending; otherwise they are
    // freed once uploaded. A borrowed picture is just pointed to.
    if (made) {
      if (software_) {
        t.surface = made;
        t.ownsSurface = true;
      } else {
        SDL_FreeSurface(made);
      }
    } else {
      t.surface = use;
    }
    t.sw = static_cast<float>(t.width);
    t.sh = static_cast<float>(t.height);
    it = textures_.emplace(key, t).first;
  }
  Tex& t = it->second;
  t.lastUsed = frame_;
  // Frames of a sheet share this entry, so the part is set again on each call and describes the
  // sprite resolved last. At scale 2 a frame at x 32 starts at texture column 64.
  if (ref.kind == TexRef::SpriteImage && t.texture) {
    const SpriteInfo& info = sprites_.Get(ref.key);
    if (info.found) {
      t.sx = static_cast<float>(info.x) * t.scale;
      t.sy = static_cast<float>(info.y) * t.scale;
      t.sw = static_cast<float>(info.width) * t.scale;
      t.sh = static_cast<float>(info.height) * t.scale;
    }
  }
  return t.texture ? &t : nullptr;
}

// Fills each triangle row by row: edge functions give the span of covered pixels, and the texture
// position advances by a constant step along it. Returns false before touching a pixel when SDL
// must draw instead.
bool SdlDrawer::Raster(const Tex* t, const UIVertex* v, size_t count) {
  for (size_t i = 1; i < count; ++i)
    if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return false;
  // A texture whose pixels were not kept cannot be sampled here.
  if (t && !t->surface) return false;
  Flush();
  const uint32_t cr = v[0].r, cg = v[0].g, cb = v[0].b, ca = v[0].a;
  SDL_Surface* src = t ? t->surface : nullptr;
  SDL_LockSurface(target_);
  if (src) SDL_LockSurface(src);
  const uint32_t solid = (ca << 24) | (cr << 16) | (cg << 8) | cb;
  const bool plain = solid == 0xffffffffu;
  for (size_t k = 0; k + 2 < count; k += 3) {
    Vector2 p[3] = {v[k].position, v[k + 1].position, v[k + 2].position};
    // Twice the signed area: (0,0), (10,0), (0,10) gives 100.
    float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    // A flat triangle covers nothing, and the area is a divisor below.
    if (std::fabs(area) < 1e-6f) continue;
    // The other winding is turned round so that inside is positive on all edges; q0 to q2 follow
    // the same swap to keep each corner's uv.
    if (area < 0) std::swap(p[1], p[2]);
    const UIVertex* q0 = &v[k];
    const UIVertex* q1 = area < 0 ? &v[k + 2] : &v[k + 1];
    const UIVertex* q2 = area < 0 ? &v[k + 1] : &v[k + 2];
    area = std::fabs(area);
    int x0 = std::max({static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))), clip_[0], 0});
    int x1 = std::min({static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))), clip_[0] + clip_[2], target_->w});
    int y0 = std::max({static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))), clip_[1], 0});
    int y1 = std::min({static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))), clip_[1] + clip_[3], target_->h});
    // Edges as w = ea x + eb y + ec, positive inside (counter-clockwise in pixel space after the swap).
    float ea[3], eb[3], ec[3];
    // Edge i lies opposite corner i. Its function is 0 along that edge and equals the area at the
    // corner, so divided by the area it is the corner's weight.
    for (int i = 0; i < 3; ++i) {
      Vector2 pa = p[(i + 1) % 3], pb = p[(i + 2) % 3];
      ea[i] = -(pb.y - pa.y);
      eb[i] = pb.x - pa.x;
      ec[i] = -(ea[i] * pa.x + eb[i] * pa.y);
    }
    // Texture position as an affine function of the pixel (exact on a triangle).
    float au = 0, bu = 0, cu = 0, av = 0, bv = 0, cv = 0;
    if (src) {
      const UIVertex* qs[3] = {q0, q1, q2};
      for (int i = 0; i < 3; ++i) {
        // uv.y counts from the bottom while picture rows count from the top, hence 1 - y.
        float u = t->sx + qs[i]->uv.x * t->sw, w = t->sy + (1 - qs[i]->uv.y) * t->sh;
        au += ea[i] * u / area;
        bu += eb[i] * u / area;
        cu += ec[i] * u / area;
        av += ea[i] * w / area;
        bv += eb[i] * w / area;
        cv += ec[i] * w / area;
      }
    }
    for (int y = y0; y < y1; ++y) {
      float py = static_cast<float>(y) + 0.5f;
      // The span of pixel centres inside all three edges (half-open, so shared edges draw once).
      float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
      bool empty = false;
      for (int i = 0; i < 3 && !empty; ++i) {
        float k = eb[i] * py + ec[i];
        // Solves the edge for the first column whose centre is inside. In the triangle above, row
        // 0 has k = 95 and ea = -10 on the slanted edge, so hi = 9: centre 9.5 lies on the edge
        // and is left to the neighbour.
        if (ea[i] > 0) lo = std::max(lo, std::ceil(-k / ea[i] - 0.5f));
        else if (ea[i] < 0) hi = std::min(hi, std::ceil(-k / ea[i] - 0.5f));
        else if (k < 0) empty = true;
      }
      if (empty || lo >= hi) continue;
      int xs = static_cast<int>(lo), xe = static_cast<int>(hi);
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch);
      if (!src) {
        if (ca == 0) continue;
        for (int x = xs; x < xe; ++x) row[x] = ca == 255 ? solid : Over(solid, row[x]);
        continue;
      }
      // Sampling starts at the first pixel's centre; each later pixel adds au and av.
      float fx = static_cast<float>(xs) + 0.5f;
      float u = au * fx + bu * py + cu, w = av * fx + bv * py + cv;
      const int maxX = src->w - 1, maxY = src->h - 1;
      const auto* base = static_cast<const uint8_t*>(src->pixels);
      const int pitch = src->pitch;
      if (plain) {
        for (int x = xs; x < xe; ++x, u += au, w += av) {
          // Takes the nearest texel; the clamp keeps rounding at the borders from reading outside
          // the surface.
          int sx = std::clamp(static_cast<int>(u), 0, maxX), sy = std::clamp(static_cast<int>(w), 0, maxY);
          uint32_t tex = reinterpret_cast<const uint32_t*>(base + sy * pitch)[sx];
          uint32_t a = tex >> 24;
          if (a == 255) row[x] = tex;
          else if (a != 0) row[x] = Over(tex, row[x]);
        }
        continue;
      }
      for (int x = xs; x < xe; ++x, u += au, w += av) {
        int sx = std::clamp(static_cast<int>(u), 0, maxX), sy = std::clamp(static_cast<int>(w), 0, maxY);
        uint32_t tex = reinterpret_cast<const uint32_t*>(base + sy * pitch)[sx];
        uint32_t a = Mul8(tex >> 24, ca);
        if (a == 0) continue;
        uint32_t sp = (a << 24) | (Mul8((tex >> 16) & 0xff, cr) << 16) | (Mul8((tex >> 8) & 0xff, cg) << 8) |
                      Mul8(tex & 0xff, cb);
        row[x] = a == 255 ? sp : Over(sp, row[x]);
      }
    }
  }
  if (src) SDL_UnlockSurface(src);
  SDL_UnlockSurface(target_);
  return true;
}

void SdlDrawer::Triangles(const TexRef& ref, const UIVertex* v, size_t count, Vector2 drawnSize) {
  if (count < 3) return;
  std::string key;
  const Tex* t = Resolve(ref, &key, VectorScaleFor(ref, drawnSize.x, drawnSize.y));
  // Only a solid reference may go on without a texture.
  if (ref.kind != TexRef::Solid && !t) return;
  if (target_) {
    // Sampling a copy near the drawn size keeps the texture reads close together.
    const Tex* sample = t;
    int w = static_cast<int>(std::lround(drawnSize.x)), h = static_cast<int>(std::lround(drawnSize.y));
    // A copy is used only when clearly smaller than the sprite on some axis (a 200 wide sprite
    // below 150) and at most 4194304 pixels, such as 2048x2048.
    if (t && w > 0 && h > 0 && static_cast<int64_t>(w) * h <= (1 << 22) &&
        (w < static_cast<int>(t->sw) * 3 / 4 || h < static_cast<int>(t->sh) * 3 / 4)) {
      SDL_Rect src{static_cast<int>(t->sx), static_cast<int>(t->sy), static_cast<int>(t->sw), static_cast<int>(t->sh)};
      // The copy spans the whole sprite, so the same uv values fit it. Without one the full
      // picture is sampled.
      if (const Tex* scaled = ScaledCopy(key, *t, src, w, h, 0)) sample = scaled;
    }
    if (Raster(sample, v, count)) return;
  }
  // The buffer is kept between calls, so its memory is reused.
  scratch_.resize(count * sizeof(SDL_Vertex));
  auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
  for (size_t i = 0; i < count; ++i) {
    out[i].position = {v[i].position.x, v[i].position.y};
    out[i].color = {v[i].r, v[i].g, v[i].b, v[i].a};
    if (t) {
      float px = t->sx + v[i].uv.x * t->sw;
      float py = t->sy + (1 - v[i].uv.y) * t->sh;
      // SDL wants positions from 0 to 1 over the whole texture, not over the sprite's part.
      out[i].tex_coord = {px / static_cast<float>(t->width), py / static_cast<float>(t->height)};
    } else {
      out[i].tex_coord = {0, 0};
    }
  }
  // Applies to untextured triangles; textured ones use the blend mode set on their texture.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, t ? t->texture : nullptr, out, static_cast<int>(count), nullptr, 0);
  pending_ = true;
}

// Returns a cached copy of one part at an exact size and flip, or null when there are no pixels to
// copy or making it fails; callers then draw the original. A size tween adds one entry per size,
// which eviction later removes.
const SdlDrawer::Tex* SdlDrawer::ScaledCopy(const std::string& key, const Tex& t, SDL_Rect src, int w, int h, int flip) {
  std::string k = "s|" + key + "|" + std::to_string(src.x) + "," + std::to_string(src.y) + "," + std::to_string(src.w) +
                  "," + std::to_string(src.h) + "|" + std::to_string(w) + "x" + std::to_string(h) + "|" +
                  std::to_string(flip);
  auto it = textures_.find(k);
  if (it == textures_.end()) {
    if (!t.surface) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(t.surface, &mode);
    // With blending on, alpha would be mixed into the empty copy instead of copied. The old mode
    // is put back because the surface may be borrowed.
    SDL_SetSurfaceBlendMode(t.surface, SDL_BLENDMODE_NONE);
    if (src.w == w && src.h == h) SDL_BlitSurface(t.surface, &src, out, nullptr);
    else if (SDL_SoftStretchLinear(t.surface, &src, out, nullptr) != 0) SDL_BlitScaled(t.surface, &src, out, nullptr);
    SDL_SetSurfaceBlendMode(t.surface, mode);
    if (flip) {
      SDL_LockSurface(out);
      auto* px = static_cast<uint32_t*>(out->pixels);
      int pitch = out->pitch / 4;
      if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < h; ++y) std::reverse(px + y * pitch, px + y * pitch + w);
      // Swaps rows from both ends towards the middle; with an odd height the middle row stays.
      if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < h / 2; ++y) std::swap_ranges(px + y * pitch, px + y * pitch + w, px + (h - 1 - y) * pitch);
      SDL_UnlockSurface(out);
    }
    Tex v;
    v.texture = SDL_CreateTextureFromSurface(renderer_, out);
    if (!v.texture) {
      SDL_FreeSurface(out);
      return nullptr;
    }
    // Pixels are kept only for direct drawing into the target.
    if (target_) {
      v.surface = out;
      v.ownsSurface = true;
    } else {
      SDL_FreeSurface(out);
    }
    SDL_SetTextureBlendMode(v.texture, SDL_BLENDMODE_BLEND);
    v.width = w;
    v.height = h;
    v.sw = static_cast<float>(w);
    v.sh = static_cast<float>(h);
    v.transient = true;
    it = textures_.emplace(k, v).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void SdlDrawer::Quad(const TexRef& ref, Rect dst, Rect uv, bool flipX, bool flipY, Color color) {
  if (dst.width <= 0 || dst.height <= 0 || color.a <= 0) return;
  SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
  if (ref.kind == TexRef::Solid) {
    // An opaque fill can overwrite, which saves reading the destination.
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRectF(renderer_, &d);
    pending_ = true;
    return;
  }
  std::string key;
  // dst shows only the uv part, so the size of the whole sprite is worked out: half a sprite drawn
  // 100 wide means 200.
  const Tex* t = Resolve(ref, &key,
                         VectorScaleFor(ref, uv.width > 0 ? dst.width / uv.width : 0, uv.height > 0 ? dst.height / uv.height : 0));
  if (!t) return;
  // uv counts from the bottom: with y 0.25 and height 0.5 on 100 rows, the source starts at row
  // 25.
  SDL_Rect src{static_cast<int>(std::lround(t->sx + uv.x * t->sw)),
               static_cast<int>(std::lround(t->sy + (1 - uv.y - uv.height) * t->sh)),
               static_cast<int>(std::lround(uv.width * t->sw)), static_cast<int>(std::lround(uv.height * t->sh))};
  if (src.w <= 0 || src.h <= 0) return;
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  const Tex* draw = t;
  SDL_Rect* from = &src;
  if (software_) {
    int w = static_cast<int>(std::lround(dst.width)), h = static_cast<int>(std::lround(dst.height));
    // Text drawn at its own pixel size: glyphs were made for it.
    if (ref.kind == TexRef::TextRun && std::abs(w - src.w) <= std::max(2, src.w / 8) &&
        std::abs(h - src.h) <= std::max(2, src.h / 8)) {
      // A small difference, up to 2 pixels or an eighth, is ignored and the run keeps its own
      // size: 80 pixels wide tolerates 10. Resampling would blur the glyphs.
      w = src.w;
      h = src.h;
    }
    // Whole pixels are needed for the direct blend below.
    d = {std::round(dst.x), std::round(dst.y), static_cast<float>(w), static_cast<float>(h)};
    if ((w != src.w || h != src.h || flip) && w > 0 && h > 0 && static_cast<int64_t>(w) * h <= (1 << 22)) {
      if (const Tex* scaled = ScaledCopy(key, *t, src, w, h, flip)) {
        draw = scaled;
        // The copy holds just this part and is already flipped, so it is drawn whole and
        // unflipped.
        from = nullptr;
        flip = 0;
      }
    }
  }
  // Blend neither scales, flips nor cuts out a part, so the picture must match the drawn size and
  // be used whole.
  if (target_ && !flip && draw->surface && draw->width == static_cast<int>(d.w) && draw->height == static_cast<int>(d.h) &&
      (from == nullptr || (from->x == 0 && from->y == 0 && from->w == draw->width && from->h == draw->height))) {
    Blend(draw->surface, static_cast<int>(d.x), static_cast<int>(d.y), color);
    return;
  }
  pending_ = true;
  // The texture is shared, so colour and alpha are set on every draw; otherwise the previous
  // user's tint would remain.
  SDL_SetTextureColorMod(draw->texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(draw->texture, Byte(color.a));
  if (flip) SDL_RenderCopyExF(renderer_, draw->texture, from, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  else SDL_RenderCopyF(renderer_, draw->texture, from, &d);
}

}  // namespace dw
