#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Animator;
class Canvas;
class Graphic;
class Image;
class ParticleSystem;
class RectTransform;
class SharedSortingLayer;
class SpriteRenderer;
class Text;
}  // namespace dw

// What a tree just built from its template looks like, so that a tree used
// in play can be put back to it and handed out again as a new one: which
// objects are shown, where they stand, the sprites, texts, bars and canvases
// as configured, the animators at their entry state with default values.
// Taken as the tree is made, before it is used.
class FreshParts {
 public:
  void Take(dw::GameObject& root);
  bool taken() const { return !objects_.empty(); }
  // Stops what runs on the tree (routines, delayed calls, tweens, particles),
  // drops children added to it since and puts every part back. False when
  // the tree no longer has its parts (one was destroyed or moved away): it
  // cannot be handed out again. With Root::Hidden the root's own shown flag
  // is left as it is (a tree kept hidden by itself rather than by a holder).
  enum class Root { AsTaken, Hidden };
  bool Restore(dw::Engine& engine, Root root = Root::AsTaken);

  // Restore in two halves, for a tree that waits hidden: BeginRestore stops
  // what runs on it (false: unfit, as Restore), and the putting back of its
  // parts (added children dropped first) then goes on over later calls,
  // `budget` parts a call, so that no one frame does it all. The tree must not be
  // shown before it is Done; FinishRestore does the rest at once.
  enum class Step { Done, More, Failed };
  bool BeginRestore(dw::Engine& engine, Root root = Root::AsTaken);
  Step ContinueRestore(dw::Engine& engine, size_t budget);
  bool FinishRestore(dw::Engine& engine);
  bool restoring() const { return pending_; }

  // Every sprite and canvas of the tree as taken, in tree order, goes to the
  // sorting layer, except those now on `keep`. A tree handed out never gains
  // parts, so this is the walk of its objects without the walk. The sprites
  // follow one shared layer per layer they had when taken, so that this
  // renames those few rather than some two hundred sprites; a sprite given a
  // layer of its own meanwhile is set as before.
  void SortingLayer(const std::string& layer, std::string_view keep) const;

 private:
  struct Object {
    dw::Ref<dw::GameObject> object;
    bool active = true;
    dw::Vector3 position, euler, scale;
    std::vector<dw::Transform*> children;
    size_t componentCount = 0;  // its components as taken, the gone ones among them
  };
  struct Sprite {
    dw::Ref<dw::SpriteRenderer> part;
    dw::Color color;
    dw::Sprite sprite;
    std::string layer;
    int order = 0;
    dw::Vector2 size;
    bool flipX = false, flipY = false;
    size_t shared = 0;  // the shared layer it follows
  };
  struct Layer {
    std::shared_ptr<dw::SharedSortingLayer> shared;
    std::string name;       // as taken
    size_t leftSeen = 0;    // its sprites that left it, as last counted
  };
  struct Graphic {
    dw::Ref<dw::Graphic> part;
    dw::Color color;
  };
  struct Text {
    dw::Ref<dw::Text> part;
    std::string text;
    dw::Font font;
  };
  struct Image {
    dw::Ref<dw::Image> part;
    dw::Sprite sprite;
    float fill = 1;
  };
  struct Rect {
    dw::Ref<dw::RectTransform> part;
    dw::Vector2 anchorMin, anchorMax, pivot, anchored, size;
  };
  struct Canvas {
    dw::Ref<dw::Canvas> part;
    std::string layer;
    int order = 0;
  };
  struct Enabled {
    dw::Ref<dw::Component> part;
    bool enabled = true;
  };

  // Stops what runs on the tree: with the tree's parts as taken, one look at
  // each tween, routine and delayed call running; else part by part.
  void StopRunning(dw::Engine& engine);
  // Where a part (an object, its transform or a component) stands in the
  // tree as taken; -1 when it is none of its parts.
  int RankOf(const void* part) const;

  enum class Phase { Children, Transforms, Enables, Layers, Sprites, Graphics, Texts, Images, Rects, Canvases, Animators, Particles, Done };
  bool pending_ = false;
  Root root_ = Root::AsTaken;
  Phase phase_ = Phase::Done;
  size_t index_ = 0;

  std::vector<Object> objects_;  // the root first, then depth first
  std::vector<Sprite> sprites_;
  std::vector<Layer> layers_;
  std::vector<Graphic> graphics_;
  std::vector<Text> texts_;
  std::vector<Image> images_;
  std::vector<Rect> rects_;
  std::vector<Canvas> canvases_;
  std::vector<Enabled> components_;
  std::vector<std::pair<const void*, int>> ranks_;  // every part by address, with its place in the tree
  std::vector<dw::Ref<dw::Animator>> animators_;
  std::vector<dw::Ref<dw::ParticleSystem>> particles_;
};
