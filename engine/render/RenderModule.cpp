/*
 * Turns the registered cameras, sprites and particle systems, plus the UI's canvases, into one
 * sorted list and draws it through an SdlDrawer. The mapping starts from the window size:
 * viewport() cuts the game area out of it, view() adds the main camera, and worldToWindow() makes
 * the matrix that sprites and particles are drawn with. On the Render phase the attached back end
 * gets a frame. A screenshot instead builds a surface, renderer and drawer of its own, so it works
 * with no back end attached, yet shares the same sprite and font libraries.
 */
#include "engine/render/RenderModule.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SdlDrawer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiModule.hpp"

namespace dw {

// World y runs up and window y runs down, hence the negative d. With a 1280x720 viewport at the
// origin, center (0, 0) and 72 pixels per unit, world (1, 1) lands on window (712, 288).
Affine2D ViewInfo::worldToWindow() const {
  float ppu = pixelsPerUnit;
  return {ppu, 0, 0, -ppu, viewport.x + viewport.width * 0.5f - center.x * ppu,
          viewport.y + viewport.height * 0.5f + center.y * ppu};
}

// sprites_ is handed fonts_, so fonts_ must stay declared before it in the class.
RenderModule::RenderModule(Engine& engine)
    : engine_(engine), fonts_(engine.content()), sprites_(engine.content(), fonts_) {}

// The owned renderer and the target surface are raw pointers, which no member destructor would
// release.
RenderModule::~RenderModule() { DetachRenderer(); }

// ---------------------------------------------------------------- screen

void RenderModule::SetWindowSize(int width, int height) {
  // At least one pixel each way, so that viewport() never divides by a zero height.
  windowW_ = std::max(1, width);
  windowH_ = std::max(1, height);
}

// Keeps the whole window while its aspect lies within the limits and otherwise shrinks one side
// and centres the rest. At the default limits a 3000x1000 window (3.0) gives an area 2400 wide
// starting at x = 300.
Rect RenderModule::viewport() const {
  float minA = 1.2f, maxA = 2.4f;
  if (Camera* c = mainCamera()) {
    minA = c->minAspect_ > 0 ? c->minAspect_ : minA;
    // Compared with the minimum already chosen above, so the range cannot turn inside out: a
    // camera asking for 3 to 2 gets 3 to 3.
    maxA = c->maxAspect_ >= minA ? c->maxAspect_ : std::max(minA, maxA);
  }
  float w = static_cast<float>(windowW_), h = static_cast<float>(windowH_);
  float a = w / h;
  float vw = w, vh = h;
  // The small tolerance keeps float error from cutting bars into a window that sits exactly at a
  // limit.
  if (a < minA - 1e-4f) vh = std::round(w / minA);
  else if (a > maxA + 1e-4f) vw = std::round(h * maxA);
  return {std::floor((w - vw) * 0.5f), std::floor((h - vh) * 0.5f), vw, vh};
}

int RenderModule::screenWidth() const { return static_cast<int>(viewport().width); }
int RenderModule::screenHeight() const { return static_cast<int>(viewport().height); }

// Takes off the bar offset, then counts y from the bottom: with a viewport at y = 83 and 833 high,
// window y 83 becomes 833 and window y 916 becomes 0. ScreenToWindow is the exact reverse, so
// change both together.
Vector2 RenderModule::WindowToScreen(Vector2 p) const {
  Rect vp = viewport();
  return {p.x - vp.x, vp.height - (p.y - vp.y)};
}

Vector2 RenderModule::ScreenToWindow(Vector2 p) const {
  Rect vp = viewport();
  return {p.x + vp.x, vp.y + vp.height - p.y};
}

ViewInfo RenderModule::view() const {
  ViewInfo v;
  v.viewport = viewport();
  if (Camera* c = mainCamera()) {
    Vector3 p = c->transform().position();
    v.center = {p.x, p.y};
    v.orthographicSize = c->orthographicSize_;
  }
  // orthographicSize is half the visible height: 720 pixels at size 5 give 72 pixels per unit. A
  // size of zero or less falls back to 1 rather than dividing by it.
  v.pixelsPerUnit = v.orthographicSize > 0 ? v.viewport.height / (2 * v.orthographicSize) : 1;
  return v;
}

// The first usable camera flagged main_ wins; with none flagged, the first usable one in list
// order serves. Null when no camera is active, which callers must handle.
Camera* RenderModule::mainCamera() const {
  Camera* first = nullptr;
  for (Camera* c : cameras_.items()) {
    if (!c || !c->alive() || !c->isActiveAndEnabled()) continue;
    if (c->main_) return c;
    if (!first) first = c;
  }
  return first;
}

void RenderModule::EnsureLayers() {
  if (layersLoaded_) return;
  // Set before loading, so that a failed load is logged once and not tried again each frame.
  layersLoaded_ = true;
  try {
    layers_.Load(engine_.content());
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

SortingLayers& RenderModule::sortingLayers() {
  EnsureLayers();
  return layers_;
}

// Hands out one shared material per known name, so a parameter set on it shows for everyone using
// that name.
MaterialRef RenderModule::NamedMaterial(const std::string& name) {
  auto it = materials_.find(name);
  if (it != materials_.end()) return it->second;
  auto shader = Shader::Find(name);
  if (!shader) {
    Log::Once(LogLevel::Warning, "material:" + name, "Unknown material '" + name + "'; the default one is used");
    // Ends after one step because Shader::Find knows "Default". The unknown name itself is not
    // kept in materials_.
    return NamedMaterial("Default");
  }
  return materials_[name] = Material::Create(shader, name);
}

// ---------------------------------------------------------------- registration

void RenderModule::Register(Camera* c) { cameras_.Add(c); }
void RenderModule::Unregister(Camera* c) { cameras_.Remove(c); }
void RenderModule::Register(SpriteRenderer* r) {
  // A new sequence number is drawn only when Add reports true; otherwise the renderer keeps its
  // place among things of equal order.
  if (renderers_.Add(r)) r->drawSequence_ = NextDrawSequence();
}
void RenderModule::Unregister(SpriteRenderer* r) { renderers_.Remove(r); }
void RenderModule::Register(ParticleSystem* p) {
  if (particles_.Add(p)) p->drawSequence_ = NextDrawSequence();
}
void RenderModule::Unregister(ParticleSystem* p) { particles_.Remove(p); }

// The lists hold plain pointers, so anything destroyed must leave them before the next frame walks
// them. Both the components of whole destroyed objects and those destroyed singly are covered.
void RenderModule::OnObjectsDestroyed(const DestroyedSet& gone) {
  // Each usually left with its OnDisable; whatever is still listed goes now.
  auto drop = [this](Component* c) {
    if (auto* r = ComponentAs<SpriteRenderer>(c)) renderers_.Remove(r);
    else if (auto* p = ComponentAs<ParticleSystem>(c)) particles_.Remove(p);
    else if (auto* cam = ComponentAs<Camera>(c)) cameras_.Remove(cam);
  };
  for (size_t i = 0; i < gone.objectCount; ++i)
    for (const auto& c : gone.objects[i]->components()) drop(c.get());
  for (size_t i = 0; i < gone.componentCount; ++i) drop(gone.components[i]);
}

void RenderModule::OnSceneSwitched(int) {
  // Pictures of the old scene go; the new scene's load again on first use.
  if (drawer_) drawer_->Clear();
  sprites_.Clear();
}

// ---------------------------------------------------------------- back ends

void RenderModule::AttachRenderer(SDL_Renderer* renderer) {
  // Comes before the null test, so attaching null amounts to detaching.
  DetachRenderer();
  if (!renderer) return;
  drawer_ = std::make_unique<SdlDrawer>(renderer, sprites_, fonts_);
  int w = 0, h = 0;
  // If SDL cannot tell a usable size, the earlier one stays.
  if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) SetWindowSize(w, h);
}

// The surface takes the window size of this moment, so call SetWindowSize first. On failure
// drawer_ stays empty and drawing() is false.
void RenderModule::AttachSoftwareTarget() {
  DetachRenderer();
  targetSurface_ = SDL_CreateRGBSurfaceWithFormat(0, windowW_, windowH_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!targetSurface_) {
    Log::Error(std::string("Cannot make a drawing surface: ") + SDL_GetError());
    return;
  }
  ownedRenderer_ = SDL_CreateSoftwareRenderer(targetSurface_);
  if (!ownedRenderer_) {
    Log::Error(std::string("Cannot make a software renderer: ") + SDL_GetError());
    SDL_FreeSurface(targetSurface_);
    targetSurface_ = nullptr;
    return;
  }
  drawer_ = std::make_unique<SdlDrawer>(ownedRenderer_, sprites_, fonts_, targetSurface_);
}

void RenderModule::DetachRenderer() {
  // Torn down in reverse of creation: the drawer uses the renderer, and the software renderer
  // draws into the surface. A window's renderer is never in ownedRenderer_ and so is left to its
  // owner.
  drawer_.reset();
  if (ownedRenderer_) SDL_DestroyRenderer(ownedRenderer_);
  ownedRenderer_ = nullptr;
  if (targetSurface_) SDL_FreeSurface(targetSurface_);
  targetSurface_ = nullptr;
}

SDL_Surface* RenderModule::RenderToSurface() {
  if (UiModule* ui = engine_.FindModule<UiModule>()) ui->UpdateLayout();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, windowW_, windowH_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("Cannot make a screenshot surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    Log::Error(std::string("Cannot make a software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  {
    // The inner scope destroys this drawer before the renderer it was built on.
    SdlDrawer drawer(r, sprites_, fonts_, surface);
    DrawFrame(drawer);
    // SDL may queue drawing commands; presenting flushes them into the surface before it is
    // returned.
    SDL_RenderPresent(r);
  }
  SDL_DestroyRenderer(r);
  return surface;
}

bool RenderModule::SaveScreenshot(const std::filesystem::path& file) {
  SDL_Surface* s = RenderToSurface();
  if (!s) return false;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Written under a side name ("shot.png" goes to "shot.png.part") and renamed when complete, so a
  // failed write does not spoil an earlier screenshot.
  std::filesystem::path tmp = file;
  tmp += ".part";
  bool ok = IMG_SavePNG(s, tmp.string().c_str()) == 0;
  SDL_FreeSurface(s);
  if (ok) {
    std::filesystem::rename(tmp, file, ec);
    ok = !ec;
  }
  if (!ok) {
    std::filesystem::remove(tmp, ec);
    Log::Error("Cannot write the screenshot " + file.string() + ": " + IMG_GetError());
  }
  return ok;
}

// ---------------------------------------------------------------- frame

void RenderModule::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Render) return;
  // Laid out for drawing; headless, nothing is drawn (a screenshot lays out itself).
  if (drawer_)
    if (UiModule* ui = engine_.FindModule<UiModule>()) ui->UpdateLayout();
  float dt = engine_.time().deltaTime;
  // A copy of the list, so registrations changing during Simulate do not disturb the loop.
  // Simulation runs without a drawer too, keeping headless particles in step.
  auto systems = particles_.Compacted();
  for (ParticleSystem* p : systems)
    if (p->alive() && p->isActiveAndEnabled()) p->Simulate(dt);
  if (drawer_) {
    // Only a window's renderer can change size by itself; an owned target keeps the size it was
    // made with.
    if (!ownedRenderer_) {
      int w = 0, h = 0;
      if (SDL_GetRendererOutputSize(drawer_->renderer(), &w, &h) == 0 && w > 0 && h > 0) SetWindowSize(w, h);
    }
    DrawFrame(*drawer_);
    SDL_RenderPresent(drawer_->renderer());
  }
  if (!pendingScreenshot_.empty()) {
    // Taken out before saving, so a request is tried once even if it fails.
    auto file = std::move(pendingScreenshot_);
    pendingScreenshot_.clear();
    SaveScreenshot(file);
  }
}

namespace {
// One entry of the draw list. Just one of the three pointers is set, and DrawFrame picks the
// drawing routine by it.
struct Item {
  int group;  // 0 world, 1 overlay canvases
  DrawOrder at;
  SpriteRenderer* sprite = nullptr;
  ParticleSystem* particles = nullptr;
  Canvas* canvas = nullptr;
};

void DrawSprite(SpriteRenderer& r, SdlDrawer& d, const Affine2D& view, SpriteLibrary& sprites) {
  Vector2 size = r.drawSize();
  if (size.x <= 0 || size.y <= 0) return;
  const SpriteInfo& info = sprites.Get(r.sprite_.name);
  Affine2D m = view * Affine2D::World(r.transform());
  // A placeholder carries its name as a label: it moves and turns with its
  // object but never shows mirrored (its own flip, or a negative scale of the
  // object or a parent).
  const bool placeholder = !info.found;
  const Vector3 scale = placeholder ? r.transform().lossyScale() : Vector3{1, 1, 1};
  // Local corner relative to the pivot: a pivot of 0.5 and a width of 2 span -1 to 1.
  float x0 = -info.pivot.x * size.x, y0 = -info.pivot.y * size.y;
  TexRef tex;
  tex.kind = TexRef::SpriteImage;
  tex.key = r.sprite_.name;
  tex.gray = r.material_ && r.material_->grayscale();
  // Size on screen, from the lengths of the matrix columns, so rotation does not change it: a 2x1
  // sprite at 72 pixels per unit and scale 1 gives 144x72 and aspect 2.
  Vector2 ws{std::hypot(m.a, m.b) * size.x, std::hypot(m.c, m.d) * size.y};
  tex.aspect = ws.y > 0 ? ws.x / ws.y : 1;
  Color c = r.color_;
  if (m.axisAligned()) {
    Vector2 p0 = m.Apply({x0, y0}), p1 = m.Apply({x0 + size.x, y0 + size.y});
    // Compares the wanted flip with the mirroring already in the matrix; two mirrorings cancel
    // out. A placeholder under a negative scale has both true and so comes out unflipped.
    bool fx = (placeholder ? scale.x < 0 : r.flipX_) != (p1.x < p0.x);
    // Upright, the local top has the smaller window y, so p1.y > p0.y means upside down.
    bool fy = (placeholder ? scale.y < 0 : r.flipY_) != (p1.y > p0.y);
    Rect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    d.Quad(tex, dst, {0, 0, 1, 1}, fx, fy, c);
    return;
  }
  // (Turned, it is drawn as it is turned; mirrored, its picture is mirrored back.)
  const bool flipU = placeholder ? scale.x < 0 : r.flipX_, flipV = placeholder ? scale.y < 0 : r.flipY_;
  float u0 = flipU ? 1.0f : 0.0f, u1 = 1 - u0, v0 = flipV ? 1.0f : 0.0f, v1 = 1 - v0;
  UIVertex q[4];
  Vector2 pts[4] = {{x0, y0}, {x0 + size.x, y0}, {x0 + size.x, y0 + size.y}, {x0, y0 + size.y}};
  Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  for (int i = 0; i < 4; ++i) {
    q[i].position = m.Apply(pts[i]);
    q[i].uv = uvs[i];
    q[i].color(c);
  }
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  UIVertex tris[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
  d.Triangles(tex, tris, 6, ws);
}

// Particle positions are taken as world points: only the view is applied, not the system's
// transform.
void DrawParticles(ParticleSystem& p, SdlDrawer& d, const Affine2D& view, SpriteLibrary& sprites) {
  if (p.particles().empty()) return;
  TexRef tex;
  if (p.sprite_ && sprites.Get(p.sprite_.name).found) {  // no placeholder labels on specks
    tex.kind = TexRef::SpriteImage;
    tex.key = p.sprite_.name;
  }
  for (const auto& q : p.particles()) {
    // Capped at 1, so a particle past its life keeps the end colour; age 1 of life 4 gives 0.25.
    float t = std::min(1.0f, q.age / q.life);
    Color c = Color::Lerp(p.startColor_, p.endColor_, t);
    // The corner with the larger world y is the top left in the window, which keeps the quad's
    // width and height positive.
    Vector2 a = view.Apply({q.position.x - q.size * 0.5f, q.position.y + q.size * 0.5f});
    Vector2 b = view.Apply({q.position.x + q.size * 0.5f, q.position.y - q.size * 0.5f});
    d.Quad(tex, {a.x, a.y, b.x - a.x, b.y - a.y}, {0, 0, 1, 1}, false, false, c);
  }
}
}  // namespace

void RenderModule::DrawFrame(SdlDrawer& d) {
  EnsureLayers();
  ViewInfo v = view();
  Camera* cam = mainCamera();
  d.BeginFrame(v.viewport, cam ? cam->backgroundColor_ : Color{0.16f, 0.17f, 0.2f, 1});
  std::vector<Item> items;
  const auto& renderers = renderers_.Compacted();
  const auto& particles = particles_.Compacted();
  items.reserve(renderers.size() + particles.size() + 8);
  for (SpriteRenderer* r : renderers)
    if (r->alive() && r->isVisible() && r->sprite_) items.push_back({0, r->drawOrder(), r, nullptr, nullptr});
  for (ParticleSystem* p : particles)
    if (p->alive() && p->isActiveAndEnabled() && p->particleCount() > 0)
      items.push_back({0, p->drawOrder(), nullptr, p, nullptr});
  UiModule* ui = engine_.FindModule<UiModule>();
  if (ui) {
    // Canvases come after the sprites and particles of their layer and order at the same depth.
    uint64_t canvasSequence = uint64_t{1} << 62;
    // Sequence numbers rise in the order CanvasesToDraw gives, so of canvases otherwise equal the
    // later one ranks higher.
    for (const auto& c : ui->CanvasesToDraw())
      items.push_back({c.overlay ? 1 : 0, {c.layer, c.order, c.canvas->transform().position().z, canvasSequence++},
                       nullptr, nullptr, c.canvas});
  }
  // The group decides first, which puts overlay canvases after the whole world whatever their
  // layer. Being stable, the sort leaves equal entries in the order they were added.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.group != b.group) return a.group < b.group;
    return a.at.Below(b.at);
  });
  Affine2D world = v.worldToWindow();
  for (const Item& it : items) {
    if (it.sprite) DrawSprite(*it.sprite, d, world, sprites_);
    else if (it.particles) DrawParticles(*it.particles, d, world, sprites_);
    else if (it.canvas && ui) ui->DrawCanvas(*it.canvas, d, v);
  }
  d.EndFrame();
  // Screenshots pass through here as well and are counted.
  ++framesDrawn_;
}

int Screen::width() { return Engine::Current().Module<RenderModule>().screenWidth(); }
int Screen::height() { return Engine::Current().Module<RenderModule>().screenHeight(); }

}  // namespace dw
