#pragma once
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/SlotList.hpp"
#include "engine/input/Collider2D.hpp"

namespace dw {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen point
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// The one pointer (the mouse here, the first finger on a phone). Events
// arrive between frames from the window or from tests and are handled at
// the start of the next frame, in order: the user interface takes a press
// first (its topmost element by canvas and sibling order); otherwise the
// topmost enabled collider under it gets OnMouseDown. Then the overlap
// begin events of colliders are sent. Positions are screen points: pixels
// of the game area from its bottom left.
class InputModule : public EngineModule {
 public:
  explicit InputModule(Engine& engine);

  void OnPhase(FramePhase phase) override;
  void OnObjectsDestroyed(const DestroyedSet& gone) override;

  // Events (queued; handled at the next frame's input step).
  void PointerDown(Vector2 screen, bool touch = false);
  void PointerMove(Vector2 screen);
  void PointerUp(Vector2 screen);
  void Scroll(Vector2 screen, Vector2 delta);
  void TypeText(std::string utf8);
  void Backspace();
  void Submit();
  // The same from window pixels (from the top left), through the letterbox.
  Vector2 WindowToScreen(Vector2 window) const;

  // This frame's state.
  bool GetMouseButtonDown(int button) const { return button == 0 && downThisFrame_; }
  bool GetMouseButton(int button) const { return button == 0 && down_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && upThisFrame_; }
  Vector2 mousePosition() const { return position_; }
  int touchCount() const;
  Touch GetTouch(int index) const;
  bool touchSupported() const { return touchSeen_; }
  // Whether the current (or just ended) press moved beyond the threshold.
  bool pressMoved() const { return moved_; }
  Vector2 pressPosition() const { return pressPosition_; }
  float moveThreshold() const { return moveThreshold_; }
  void moveThreshold(float px);
  // The object whose collider took the current press.
  GameObject* pressedObject() const { return pressed_.get(); }
  bool pressOnUi() const { return pressUi_; }

  // Colliders.
  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  std::vector<Collider2D*> RaycastAll(Vector2 world);

 private:
  struct Event {
    enum Kind { Down, Move, Up, Wheel, Text, Erase, Enter } kind;
    Vector2 position;
    Vector2 delta;
    std::string text;
    bool touch = false;
  };
  void Handle(const Event& e);
  void SendOverlaps();
  // Every enabled collider under the world point, topmost first, into `out`.
  void CollectHits(Vector2 world, std::vector<Collider2D*>& out);

  Engine& engine_;
  std::deque<Event> queue_;
  bool down_ = false, downThisFrame_ = false, upThisFrame_ = false;
  bool touch_ = false, touchSeen_ = false, moved_ = false, pressUi_ = false;
  bool movedThisFrame_ = false;
  Vector2 position_{0, 0}, pressPosition_{0, 0}, frameDelta_{0, 0};
  float moveThreshold_ = 10;
  Ref<GameObject> pressed_;
  SlotList<Collider2D, &Collider2D::registrySlot_> colliders_;
  std::set<std::pair<Collider2D*, Collider2D*>> overlapping_;
  std::vector<Collider2D*> hits_;  // a press's hit test, kept for its room
};

// This frame's pointer and keys of the running engine.
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool touchSupported();
  static bool GetKeyDown(KeyCode key);
};

}  // namespace dw
