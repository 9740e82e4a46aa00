/*
 * Turns user-interface elements into triangles. BuildMesh empties the mesh, has the element's
 * PopulateMesh add textured ranges in local units, then passes the result through the mesh effects
 * on the same object. Pictures become a whole rectangle, nine patches or a partial fill cut by
 * Sector; texts become one rectangle for each laid-out run. Text keeps its layout and preferred
 * sizes beside a record of the settings behind them and works them out again once MadeSo finds a
 * difference. Sprite sizes and fonts come from the engine's RenderModule.
 */
#include "engine/ui/Graphic.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dw {


// ---------------------------------------------------------------- VertexHelper

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices) {
  mesh_.vertices.insert(mesh_.vertices.end(), vertices.begin(), vertices.end());
}

// An effect may change the number of vertices, which leaves the saved ranges pointing at the wrong
// places. They go back only when the count is the same; otherwise one range covers the whole mesh
// with the first texture, so a mesh of several textures then draws with that one.
void VertexHelper::Finish() {
  // Leftover vertices that make no full triangle are cut off: 8 become 6.
  size_t n = mesh_.vertices.size() - mesh_.vertices.size() % 3;
  mesh_.vertices.resize(n);
  if (n == count_) {
    mesh_.ranges = ranges_;
    return;
  }
  TexRef tex = ranges_.empty() ? TexRef{} : ranges_.front().tex;
  mesh_.ranges = {{0, n, tex}};
}

// ---------------------------------------------------------------- Graphic

MaterialRef Graphic::defaultMaterial() { return Material::Named("Default"); }

MaterialRef Graphic::material() const { return material_ ? material_ : defaultMaterial(); }

RectTransform& Graphic::rectTransform() const { return EnsureRect(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Graphic::Awake() { EnsureRect(gameObject()); }

bool Graphic::HitTest(Vector2 local) const { return rectTransform().rect().Contains(local); }

// Effects run in component order, each on the vertices the one before left. Each gets its own
// VertexHelper, because the constructor saves the ranges and count that Finish compares against;
// Finish must therefore run before the next helper is made.
void Graphic::BuildMesh(Mesh& out, float pixelsPerUnit) {
  out.Clear();
  PopulateMesh(out, pixelsPerUnit);
  for (auto& c : gameObject().components()) {
    auto* effect = ComponentAs<MeshEffect>(c.get());
    if (!effect || !effect->alive() || !effect->enabled()) continue;
    VertexHelper vh(out);
    engine().Guard(effect, "ModifyMesh", [&] { effect->ModifyMesh(vh); });
    vh.Finish();
  }
}

namespace {
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The texture coordinate is the point's share of the rectangle: x 60 in a rectangle from 10 with
// width 200 gives 0.25. A side of zero length gives 0 instead of a division by zero.
UIVertex Vert(Vector2 p, Rect r, Color c) {
  UIVertex v;
  v.position = p;
  v.uv = {r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0};
  v.color(c);
  return v;
}

// The point where a ray from c (inside or on the edge of r) leaves r.
Vector2 Exit(Rect r, Vector2 c, float degrees) {
  float a = degrees * math::kDeg2Rad;
  float dx = std::cos(a), dy = std::sin(a);
  // The cosine of 90 degrees comes out as a tiny number, not 0. With c on the left or right edge
  // that could look like a step out of the rectangle and end the ray at once, so such values count
  // as 0.
  if (std::fabs(dx) < 1e-6f) dx = 0;
  if (std::fabs(dy) < 1e-6f) dy = 0;
  // t becomes the distance to the nearest side ahead. From the bottom left corner of a 100 by 50
  // rectangle at 45 degrees the right side is 141.4 away and the top 70.7, so the ray leaves at
  // (50, 50).
  float t = 1e30f;
  if (dx > 0) t = std::min(t, (r.x + r.width - c.x) / dx);
  if (dx < 0) t = std::min(t, (r.x - c.x) / dx);
  if (dy > 0) t = std::min(t, (r.y + r.height - c.y) / dy);
  if (dy < 0) t = std::min(t, (r.y - c.y) / dy);
  if (t > 1e29f) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}

// fmod keeps the sign, so a negative remainder needs a full turn added: -450 gives -90, then 270.
float Norm360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360 : a;
}

// A sector of the rectangle seen from c: from angle a0 through the sweep
// (negative: clockwise), as a fan of triangles.
void Sector(Mesh& m, Rect r, Vector2 c, float a0, float sweep, Color col) {
  if (std::fabs(sweep) < 1e-4f) return;
  std::vector<std::pair<float, Vector2>> pts;  // progress along the sweep, point
  pts.push_back({0, Exit(r, c, a0)});
  Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  // Corners lying between the two end rays join the outline, or the fan would cut straight across
  // them. A corner at c itself has no direction and is left out, and one almost on an end ray is
  // already covered by that ray's exit point.
  for (Vector2 k : corners) {
    if (std::fabs(k.x - c.x) < 1e-4f && std::fabs(k.y - c.y) < 1e-4f) continue;
    float ang = std::atan2(k.y - c.y, k.x - c.x) / math::kDeg2Rad;
    float prog = sweep < 0 ? Norm360(a0 - ang) : Norm360(ang - a0);
    if (prog > 1e-3f && prog < std::fabs(sweep) - 1e-3f) pts.push_back({prog, k});
  }
  pts.push_back({std::fabs(sweep), Exit(r, c, a0 + sweep)});
  // The corners were added in a fixed order, so sorting by progress is what makes neighbours in
  // the list neighbours on the outline.
  std::sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  UIVertex vc = Vert(c, r, col);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    UIVertex a = Vert(pts[i].second, r, col), b = Vert(pts[i + 1].second, r, col);
    // A clockwise sweep visits its points the other way round; swapping two of them keeps the same
    // winding for both directions.
    if (sweep < 0) m.AddTriangle(vc, b, a);
    else m.AddTriangle(vc, a, b);
  }
}
}  // namespace

// ---------------------------------------------------------------- Image

void Image::SetNativeSize() {
  const Sprite& s = overrideSprite();
  if (!s) return;
  const SpriteInfo& info = engine().Module<RenderModule>().sprites().Get(s.name);
  // 100 pixels per unit is the neutral scale: a sprite 200 pixels wide at 50 pixels per unit
  // becomes 400 wide.
  float k = 100.0f / info.pixelsPerUnit;
  RectTransform& rt = rectTransform();
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, info.width * k);
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, info.height * k);
}

// Without a sprite this is 0, a real size, unlike the -1 of Graphic that means no preference. An
// override sprite counts here too.
float Image::preferredWidth() const {
  const Sprite& s = overrideSprite();
  if (!s) return 0;
  const SpriteInfo& info = engine().Module<RenderModule>().sprites().Get(s.name);
  return info.width * 100.0f / info.pixelsPerUnit;
}

float Image::preferredHeight() const {
  const Sprite& s = overrideSprite();
  if (!s) return 0;
  const SpriteInfo& info = engine().Module<RenderModule>().sprites().Get(s.name);
  return info.height * 100.0f / info.pixelsPerUnit;
}

void Image::PopulateMesh(Mesh& m, float) {
  Rect r = rectTransform().rect();
  // Besides having nothing to draw, an empty rectangle would break the divisions by width and
  // height below.
  if (r.width <= 0 || r.height <= 0) return;
  Color col = Mul(color_, transitionTint_);
  const Sprite& s = overrideSprite();
  TexRef tex;
  const SpriteInfo* info = nullptr;
  if (s) {
    tex.kind = TexRef::SpriteImage;
    tex.key = s.name;
    info = &engine().Module<RenderModule>().sprites().Get(s.name);
  }
  MaterialRef mat = material();
  tex.gray = mat && mat->grayscale();
  // The grey look covers the tint too, so a plain coloured box turns grey as a picture does.
  if (tex.gray) {
    const float y = 0.299f * col.r + 0.587f * col.g + 0.114f * col.b;
    col = {y, y, y, col.a};
  }
  // Fits the largest rectangle of the sprite's shape, centred, into the element. A 200 by 100
  // sprite in a 100 by 100 element gets height 50 and moves up by 25. The fill code below then
  // works on this smaller r.
  if (info && preserveAspect_ && type_ != Type::Sliced && info->height > 0) {
    float spriteAspect = static_cast<float>(info->width) / static_cast<float>(info->height);
    float rectAspect = r.width / r.height;
    if (spriteAspect > rectAspect) {
      float h = r.width / spriteAspect;
      r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    } else {
      float w = r.height * spriteAspect;
      r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
  }
  tex.aspect = r.width / r.height;
  tex.cornerLabel = true;
  m.Begin(tex);
  // A sliced picture whose sprite is not found or has no borders falls through to the plain
  // rectangle.
  if (type_ == Type::Sliced && info && info->found &&
      (info->border[0] > 0 || info->border[1] > 0 || info->border[2] > 0 || info->border[3] > 0)) {
    float k = 100.0f / info->pixelsPerUnit;
    // Borders are in sprite pixels, ordered left, bottom, right, top; k turns them into local
    // units.
    float l = info->border[0] * k, b = info->border[1] * k, rr = info->border[2] * k, t = info->border[3] * k;
    // Corners shrink together when the rectangle is smaller than the borders.
    float sx = (l + rr) > r.width ? r.width / (l + rr) : 1, sy = (b + t) > r.height ? r.height / (b + t) : 1;
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves the middle
    // column with no width; the loop skips such patches.
    l *= sx, rr *= sx, b *= sy, t *= sy;
    float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
    float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    // Texture cuts use the unscaled borders, so a shrunken corner still shows its whole part of
    // the picture.
    float us[4] = {0, info->border[0] / info->width, 1 - info->border[2] / info->width, 1};
    float vs[4] = {0, info->border[1] / info->height, 1 - info->border[3] / info->height, 1};
    for (int yi = 0; yi < 3; ++yi)
      for (int xi = 0; xi < 3; ++xi) {
        if (xs[xi + 1] - xs[xi] <= 0 || ys[yi + 1] - ys[yi] <= 0) continue;
        m.AddRect({xs[xi], ys[yi], xs[xi + 1] - xs[xi], ys[yi + 1] - ys[yi]}, col,
                  {us[xi], vs[yi], us[xi + 1] - us[xi], vs[yi + 1] - vs[yi]});
      }
    return;
  }
  if (type_ != Type::Filled || fillAmount_ >= 1) {
    m.AddRect(r, col);
    return;
  }
  // The field can be written without the clamping setter, so the range is enforced again here.
  float f = math::Clamp01(fillAmount_);
  if (f <= 0) return;
  switch (fillMethod_) {
    case FillMethod::Horizontal: {
      float w = r.width * f;
      Rect part = fillOrigin_ == 1 ? Rect{r.x + r.width - w, r.y, w, r.height} : Rect{r.x, r.y, w, r.height};
      // The texture is cut by the same share, so the picture is uncovered, not squeezed. At 0.25
      // from the right, a width of 200 draws the last 50 with u from 0.75 to 1.
      m.AddRect(part, col, {(part.x - r.x) / r.width, 0, w / r.width, 1});
      break;
    }
    case FillMethod::Vertical: {
      float h = r.height * f;
      Rect part = fillOrigin_ == 1 ? Rect{r.x, r.y + r.height - h, r.width, h} : Rect{r.x, r.y, r.width, h};
      m.AddRect(part, col, {0, (part.y - r.y) / r.height, 1, h / r.height});
      break;
    }
    case FillMethod::Radial90: {
      // Centre at the origin corner: bottom left, top left, top right, bottom right.
      static const float cwStart[4] = {90, 0, 270, 180};
      // Wraps out-of-range origins, negative ones too: 5 becomes 1 and -1 becomes 3.
      int o = ((fillOrigin_ % 4) + 4) % 4;
      Vector2 c[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
      // The table holds the clockwise start; the other direction starts at the opposite end of the
      // same quarter. From the bottom left, clockwise runs from 90 down to 0 and counterclockwise
      // from 0 up to 90.
      float start = fillClockwise_ ? cwStart[o] : cwStart[o] - 90;
      Sector(m, r, c[o], start, (fillClockwise_ ? -90.0f : 90.0f) * f, col);
      break;
    }
    case FillMethod::Radial180: {
      // Centre at the middle of the origin edge: bottom, left, top, right.
      static const float cwStart[4] = {180, 90, 0, 270};
      int o = ((fillOrigin_ % 4) + 4) % 4;
      Vector2 c[4] = {{r.x + r.width * 0.5f, r.y},
                      {r.x, r.y + r.height * 0.5f},
                      {r.x + r.width * 0.5f, r.y + r.height},
                      {r.x + r.width, r.y + r.height * 0.5f}};
      // From the bottom edge, clockwise starts at 180 and passes over the top; counterclockwise
      // starts at 0. Half filled, the sweep is 90 degrees.
      float start = fillClockwise_ ? cwStart[o] : cwStart[o] - 180;
      Sector(m, r, c[o], start, (fillClockwise_ ? -180.0f : 180.0f) * f, col);
      break;
    }
    case FillMethod::Radial360: {
      // Starting from the bottom, right, top or left of the centre.
      static const float start[4] = {270, 0, 90, 180};
      int o = ((fillOrigin_ % 4) + 4) % 4;
      Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
      // Clockwise from the bottom at 0.25 sweeps from 270 to 180, which fills the lower left
      // quarter.
      Sector(m, r, c, start[o], (fillClockwise_ ? -360.0f : 360.0f) * f, col);
      break;
    }
  }
}

// ---------------------------------------------------------------- Text

TextSettings Text::Settings(int size) const {
  TextSettings s;
  s.font = font_.name;
  s.size = std::max(1, size);
  s.style = static_cast<int>(fontStyle_);
  // White is only a placeholder: PopulateMesh colours the runs, so a colour change needs no new
  // layout.
  s.color = Color::white();
  s.lineSpacing = lineSpacing_;
  s.richText = supportRichText_;
  s.wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
  s.truncate = verticalOverflow_ == VerticalOverflow::Truncate;
  s.alignment = alignment_;
  return s;
}

// A setting that affects the layout must be in Made, here and in Note, or a change to it would
// keep showing the old result. Colour is left out on purpose, as it is applied while drawing.
bool Text::MadeSo(const Made& m, float w, float h) const {
  return m.valid && m.width == w && m.height == h && m.fontSize == fontSize_ && m.fontStyle == fontStyle_ &&
         m.alignment == alignment_ && m.horizontalOverflow == horizontalOverflow_ &&
         m.verticalOverflow == verticalOverflow_ && m.lineSpacing == lineSpacing_ &&
         m.richText == supportRichText_ && m.bestFit == bestFit_ && m.minSize == minSize_ && m.maxSize == maxSize_ &&
         m.text == text_ && m.font == font_.name;
}

void Text::Note(Made& m, float w, float h) const {
  m.text = text_;
  m.font = font_.name;
  m.fontSize = fontSize_;
  m.minSize = minSize_;
  m.maxSize = maxSize_;
  m.fontStyle = fontStyle_;
  m.alignment = alignment_;
  m.horizontalOverflow = horizontalOverflow_;
  m.verticalOverflow = verticalOverflow_;
  m.lineSpacing = lineSpacing_;
  m.width = w;
  m.height = h;
  m.richText = supportRichText_;
  m.bestFit = bestFit_;
  m.valid = true;
}

// The reference points at the kept member, so a later call may overwrite what it shows.
const TextLayoutResult& Text::layout() {
  Rect r = rectTransform().rect();
  if (MadeSo(layoutMade_, r.width, r.height)) return layout_;
  auto& rm = engine().Module<RenderModule>();
  // Best fit halves the range of sizes, counting on larger text taking more room. From 10 to 40 it
  // tries 25 first, then 33 if that fits or 17 if not. When no size fits, the smallest is used.
  if (bestFit_ && maxSize_ >= minSize_) {
    int lo = std::max(1, minSize_), hi = std::max(lo, maxSize_), best = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      TextLayoutResult t = LayoutText(rm.fonts(), &rm.sprites(), Settings(mid), text_, r.width, r.height);
      bool fits = t.height <= r.height + 0.5f && t.width <= r.width + 0.5f;
      if (fits) best = mid, lo = mid + 1;
      else hi = mid - 1;
    }
    layout_ = LayoutText(rm.fonts(), &rm.sprites(), Settings(best), text_, r.width, r.height);
  } else {
    layout_ = LayoutText(rm.fonts(), &rm.sprites(), Settings(fontSize_), text_, r.width, r.height);
  }
  Note(layoutMade_, r.width, r.height);
  return layout_;
}

// Wrapping is off, so the rectangle's width has no influence. Best fit is ignored; the plain font
// size counts.
float Text::preferredWidthOf(const std::string& text, const Font& font) const {
  auto& rm = engine().Module<RenderModule>();
  TextSettings s = Settings(fontSize_);
  s.font = font.name;
  s.wrap = false;
  return MeasureText(rm.fonts(), &rm.sprites(), s, text, 0).width;
}

float Text::preferredHeightOf(const std::string& text, const Font& font) const {
  return HeightAt(text, font, rectTransform().rect().width);
}

float Text::HeightAt(const std::string& text, const Font& font, float width) const {
  auto& rm = engine().Module<RenderModule>();
  TextSettings s = Settings(fontSize_);
  s.font = font.name;
  return MeasureText(rm.fonts(), &rm.sprites(), s, text, width).height;
}

float Text::preferredWidth() const {
  // The width depends on no rectangle, so 0 and 0 stand in the record; the height below depends on
  // the width alone.
  if (MadeSo(widthMade_, 0, 0)) return preferredWidth_;
  preferredWidth_ = preferredWidthOf(text_, font_);
  Note(widthMade_, 0, 0);
  return preferredWidth_;
}

float Text::preferredHeight() const {
  const float width = rectTransform().rect().width;
  if (MadeSo(heightMade_, width, 0)) return preferredHeight_;
  preferredHeight_ = HeightAt(text_, font_, width);
  Note(heightMade_, width, 0);
  return preferredHeight_;
}

void Text::PopulateMesh(Mesh& m, float pixelsPerUnit) {
  const TextLayoutResult& l = layout();
  Rect r = rectTransform().rect();
  Color base = Mul(color_, transitionTint_);
  bool gray = material() && material()->grayscale();
  // Runs are measured downwards from the top, while local y grows upwards. With the top at 50, a
  // run at y 10 with height 20 has its lower edge at 20.
  float top = r.y + r.height;
  for (const TextRun& run : l.runs) {
    TexRef tex;
    // A run's own colour replaces the element's colour and tint but still fades with them: alpha
    // 0.5 on a base of 0.5 gives 0.25.
    Color c = run.colored ? Color{run.color.r, run.color.g, run.color.b, run.color.a * base.a} : base;
    if (!run.sprite.empty()) {
      tex.kind = TexRef::SpriteImage;
      tex.key = run.sprite;
      tex.aspect = run.height > 0 ? run.width / run.height : 1;
      // Inline sprites keep their own colours and take only the fade.
      c = {1, 1, 1, base.a};
    } else {
      tex.kind = TexRef::TextRun;
      tex.key = run.text;
      tex.font = font_.name;
      // Glyphs are sized in screen pixels, so size 30 at 1.5 pixels per unit asks for 45; the
      // rectangle itself stays in local units.
      tex.size = std::clamp(static_cast<int>(std::lround(run.size * pixelsPerUnit)), 4, 300);
      tex.style = run.style;
    }
    tex.gray = gray;
    m.Begin(tex);
    m.AddRect({r.x + run.x, top - run.y - run.height, run.width, run.height}, c);
  }
}

DISHWOLD_COMPONENT(MeshEffect);
DISHWOLD_COMPONENT(Graphic)
    .field("color", &Graphic::color_)
    .field("raycastTarget", &Graphic::raycastTarget_)
    .field("blocksWorld", &Graphic::blocksWorld_)
    .field("material", &Graphic::material_);
DISHWOLD_COMPONENT(Image)
    .base<Graphic>()
    .field("sprite", &Image::sprite_)
    .field("type", &Image::type_)
    .field("fillMethod", &Image::fillMethod_)
    .field("fillAmount", &Image::fillAmount_)
    .field("fillOrigin", &Image::fillOrigin_)
    .field("fillClockwise", &Image::fillClockwise_)
    .field("preserveAspect", &Image::preserveAspect_)
    .method("SetSprite", &Image::SetSprite)
    .method("SetNativeSize", &Image::SetNativeSize);
// Members are registered directly, not through their setters, so the comparison in MadeSo has to
// catch changes made this way.
DISHWOLD_COMPONENT(Text)
    .base<Graphic>()
    .field("text", &Text::text_)
    .field("font", &Text::font_)
    .field("fontSize", &Text::fontSize_)
    .field("fontStyle", &Text::fontStyle_)
    .field("alignment", &Text::alignment_)
    .field("horizontalOverflow", &Text::horizontalOverflow_)
    .field("verticalOverflow", &Text::verticalOverflow_)
    .field("lineSpacing", &Text::lineSpacing_)
    .field("supportRichText", &Text::supportRichText_)
    .field("bestFit", &Text::bestFit_)
    .field("minSize", &Text::minSize_)
    .field("maxSize", &Text::maxSize_);

}  // namespace dw
