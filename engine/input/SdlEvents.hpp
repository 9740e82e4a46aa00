#pragma once
#include <cstdint>

#include "engine/Engine.hpp"

union SDL_Event;

namespace dw {

// Hands SDL's events to the engine: the mouse and the first finger as the
// one pointer (the mouse events SDL makes up from touches are skipped, so a
// touch counts once), the wheel, typed text, Escape and the Android back key
// as the back key, focus, pause (background, minimised) and quit.
class SdlEventPump {
 public:
  explicit SdlEventPump(Engine& engine) : engine_(engine) {}
  // Window points to drawing pixels (high-density screens draw more pixels than points).
  void SetPixelScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  // The window's drawable size, for touch positions (given from 0 to 1).
  void SetDrawableSize(int w, int h) {
    drawableW_ = w;
    drawableH_ = h;
  }
  void Handle(const SDL_Event& e);
  bool quitRequested() const { return quit_; }

 private:
  Vector2 FromWindow(float x, float y) const;
  Engine& engine_;
  float scaleX_ = 1, scaleY_ = 1;
  int drawableW_ = 1280, drawableH_ = 720;
  int64_t finger_ = -1;
  bool hasFinger_ = false;
  bool paused_ = false;
  bool quit_ = false;
  Vector2 mouse_{0, 0};
};

}  // namespace dw
