#include "engine/render/SdlDrawer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace dw {

namespace {
constexpr int64_t kEvictAfterFrames = 90;
constexpr int kPlaceholderHeight = 128;

// Placeholder shapes come in a few aspects so scaling tweens reuse them.
float AspectBucket(float aspect) {
  if (!(aspect > 0) || !std::isfinite(aspect)) return 1;
  float l = std::round(std::log2(aspect) * 4.0f) / 4.0f;
  return std::pow(2.0f, std::clamp(l, -3.0f, 3.0f));
}

Uint8 Byte(float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SpriteLibrary& sprites, FontLibrary& fonts)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts) {}

SdlDrawer::~SdlDrawer() {
  for (auto& [k, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
}

void SdlDrawer::BeginFrame(Rect viewport, Color background) {
  ++frame_;
  viewport_ = viewport;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_FRect vp{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), 255);
  SDL_RenderFillRectF(renderer_, &vp);
  SetClip(nullptr);
}

void SdlDrawer::EndFrame() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.transient && frame_ - it->second.lastUsed > kEvictAfterFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlDrawer::SetClip(const Rect* r) {
  float x0 = viewport_.x, y0 = viewport_.y, x1 = viewport_.x + viewport_.width, y1 = viewport_.y + viewport_.height;
  if (r) {
    x0 = std::max(x0, r->x);
    y0 = std::max(y0, r->y);
    x1 = std::min(x1, r->x + r->width);
    y1 = std::min(y1, r->y + r->height);
  }
  SDL_Rect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                std::max(0, static_cast<int>(std::ceil(x1) - std::floor(x0))),
                std::max(0, static_cast<int>(std::ceil(y1) - std::floor(y0)))};
  SDL_RenderSetClipRect(renderer_, &clip);
}

std::string SdlDrawer::KeyOf(const TexRef& tex, int& pw, int& ph) const {
  pw = ph = 0;
  switch (tex.kind) {
    case TexRef::Solid:
      return {};
    case TexRef::TextRun:
      return "t|" + tex.font + "|" + std::to_string(tex.size) + "|" + std::to_string(tex.style) + "|" + tex.key;
    case TexRef::SpriteImage:
      break;
  }
  const SpriteInfo& info = sprites_.Get(tex.key);
  if (info.found) return std::string(tex.gray ? "g|" : "i|") + info.imagePath;
  float a = AspectBucket(tex.aspect);
  ph = kPlaceholderHeight;
  pw = static_cast<int>(std::lround(kPlaceholderHeight * a));
  if (pw > 512) {
    pw = 512;
    ph = static_cast<int>(std::lround(512 / a));
  }
  pw = std::max(pw, 16);
  ph = std::max(ph, 16);
  return std::string(tex.gray ? "pg|" : "p|") + tex.key + "|" + std::to_string(pw) + "x" + std::to_string(ph);
}

const SdlDrawer::Tex* SdlDrawer::Resolve(const TexRef& ref) {
  int pw = 0, ph = 0;
  std::string key = KeyOf(ref, pw, ph);
  if (key.empty()) return nullptr;
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    Tex t;
    SDL_Surface* made = nullptr;
    SDL_Surface* use = nullptr;
    if (ref.kind == TexRef::TextRun) {
      made = fonts_.Render(ref.font, ref.size, ref.style, ref.key);
      t.transient = true;
    } else {
      const SpriteInfo& info = sprites_.Get(ref.key);
      if (info.found) {
        use = sprites_.Picture(info.imagePath);
        if (use && ref.gray) use = made = SpriteLibrary::MakeGray(use);
      } else {
        made = sprites_.MakePlaceholder(ref.key, pw, ph);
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
    if (made) SDL_FreeSurface(made);
    t.sw = static_cast<float>(t.width);
    t.sh = static_cast<float>(t.height);
    it = textures_.emplace(key, t).first;
  }
  Tex& t = it->second;
  t.lastUsed = frame_;
  if (ref.kind == TexRef::SpriteImage && t.texture) {
    const SpriteInfo& info = sprites_.Get(ref.key);
    if (info.found) {
      t.sx = static_cast<float>(info.x);
      t.sy = static_cast<float>(info.y);
      t.sw = static_cast<float>(info.width);
      t.sh = static_cast<float>(info.height);
    }
  }
  return t.texture ? &t : nullptr;
}

void SdlDrawer::Triangles(const TexRef& ref, const UIVertex* v, size_t count) {
  if (count < 3) return;
  const Tex* t = Resolve(ref);
  if (ref.kind != TexRef::Solid && !t) return;
  scratch_.resize(count * sizeof(SDL_Vertex));
  auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
  for (size_t i = 0; i < count; ++i) {
    out[i].position = {v[i].position.x, v[i].position.y};
    out[i].color = {v[i].r, v[i].g, v[i].b, v[i].a};
    if (t) {
      float px = t->sx + v[i].uv.x * t->sw;
      float py = t->sy + (1 - v[i].uv.y) * t->sh;
      out[i].tex_coord = {px / static_cast<float>(t->width), py / static_cast<float>(t->height)};
    } else {
      out[i].tex_coord = {0, 0};
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, t ? t->texture : nullptr, out, static_cast<int>(count), nullptr, 0);
}

void SdlDrawer::Quad(const TexRef& ref, Rect dst, Rect uv, bool flipX, bool flipY, Color color) {
  if (dst.width <= 0 || dst.height <= 0 || color.a <= 0) return;
  SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
  if (ref.kind == TexRef::Solid) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRectF(renderer_, &d);
    return;
  }
  const Tex* t = Resolve(ref);
  if (!t) return;
  SDL_Rect src{static_cast<int>(std::lround(t->sx + uv.x * t->sw)),
               static_cast<int>(std::lround(t->sy + (1 - uv.y - uv.height) * t->sh)),
               static_cast<int>(std::lround(uv.width * t->sw)), static_cast<int>(std::lround(uv.height * t->sh))};
  if (src.w <= 0 || src.h <= 0) return;
  SDL_SetTextureColorMod(t->texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(t->texture, Byte(color.a));
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, t->texture, &src, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace dw
