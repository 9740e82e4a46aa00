#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/SlotList.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace dw {

class SdlDrawer;

// How the world maps onto the window this frame.
struct ViewInfo {
  Vector2 center;             // world point at the middle of the game area
  float orthographicSize = 5;
  float pixelsPerUnit = 72;   // game-area pixels per world unit
  Rect viewport;              // game area in window pixels, from the top left
  // World point to window pixels (from the top left).
  Affine2D worldToWindow() const;
};

// Drawing: the screen and its letterboxing, sprites, cameras, particles,
// materials, fonts and the back end. Components of drawing, the user
// interface and input read their content fields under the names of their
// members without the trailing underscore ("sortingLayerName" for
// sortingLayerName_); code uses the accessors. In headless mode nothing is drawn, but
// sizes, layout and hit tests behave the same; a screenshot draws the current
// frame through SDL's software renderer with no display needed.
class RenderModule : public EngineModule {
 public:
  explicit RenderModule(Engine& engine);
  ~RenderModule() override;

  void OnPhase(FramePhase phase) override;
  void OnObjectsDestroyed(const DestroyedSet& gone) override;
  void OnSceneSwitched(int buildIndex) override;

  Engine& engine() { return engine_; }

  // The window (or, headless, the pretended screen) in pixels. The game area
  // is the part inside the letterbox bars; Screen and cameras see that.
  void SetWindowSize(int width, int height);
  int windowWidth() const { return windowW_; }
  int windowHeight() const { return windowH_; }
  int screenWidth() const;
  int screenHeight() const;
  Rect viewport() const;
  // A window pixel (from the top left) as a screen point (game area, from the bottom left).
  Vector2 WindowToScreen(Vector2 windowPixel) const;
  Vector2 ScreenToWindow(Vector2 screenPoint) const;
  ViewInfo view() const;

  Camera* mainCamera() const;
  SortingLayers& sortingLayers();
  SpriteLibrary& sprites() { return sprites_; }
  FontLibrary& fonts() { return fonts_; }
  MaterialRef NamedMaterial(const std::string& name);

  // Back ends. A window's renderer (not owned; detach before destroying it).
  void AttachRenderer(SDL_Renderer* renderer);
  // An owned off-screen software renderer of the window size (benchmarks).
  void AttachSoftwareTarget();
  void DetachRenderer();
  bool drawing() const { return drawer_ != nullptr; }
  SDL_Surface* targetSurface() const { return targetSurface_; }

  // Draws the current state into a new surface of the window size through
  // the software renderer (the caller frees it).
  SDL_Surface* RenderToSurface();
  // The same, written as a PNG; false (and a logged error) on failure.
  bool SaveScreenshot(const std::filesystem::path& file);
  // Writes a screenshot after the next frame's drawing.
  void RequestScreenshot(std::filesystem::path file) { pendingScreenshot_ = std::move(file); }

  // Registration by the components.
  void Register(Camera* c);
  void Unregister(Camera* c);
  void Register(SpriteRenderer* r);
  void Unregister(SpriteRenderer* r);
  void Register(ParticleSystem* p);
  void Unregister(ParticleSystem* p);
  const std::vector<SpriteRenderer*>& spriteRenderers() { return renderers_.Compacted(); }
  // The next number of the order in which things were shown (see DrawOrder).
  uint64_t NextDrawSequence() { return ++drawSequence_; }

  // Draws one frame with a drawer (used by the back ends).
  void DrawFrame(SdlDrawer& drawer);
  int64_t framesDrawn() const { return framesDrawn_; }

 private:
  void EnsureLayers();

  Engine& engine_;
  FontLibrary fonts_;
  SpriteLibrary sprites_;
  SortingLayers layers_;
  bool layersLoaded_ = false;
  std::map<std::string, MaterialRef> materials_;
  int windowW_ = 1280, windowH_ = 720;
  SlotList<Camera, &Camera::registrySlot_> cameras_;
  SlotList<SpriteRenderer, &SpriteRenderer::registrySlot_> renderers_;
  SlotList<ParticleSystem, &ParticleSystem::registrySlot_> particles_;
  uint64_t drawSequence_ = 0;
  std::unique_ptr<SdlDrawer> drawer_;
  SDL_Renderer* ownedRenderer_ = nullptr;
  SDL_Surface* targetSurface_ = nullptr;
  std::filesystem::path pendingScreenshot_;
  int64_t framesDrawn_ = 0;
};

// The game area's size in pixels.
class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace dw
