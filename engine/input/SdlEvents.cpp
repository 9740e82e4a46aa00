/*
 * Translates SDL events into calls on InputModule and the engine. Mouse and finger positions are
 * brought to window pixels, each in its own way, then through WindowToScreen to screen points
 * before they are queued. The fields carry state from one event to the next: which finger owns the
 * pointer, where the mouse was last, and whether a pause was already sent. Quit events just set a
 * flag for the owner to poll.
 */
#include "engine/input/SdlEvents.hpp"

#include <SDL2/SDL.h>

#include "engine/input/InputModule.hpp"

namespace dw {

Vector2 SdlEventPump::FromWindow(float x, float y) const {
  // With a scale of 2, the window point (100, 50) becomes the pixel (200, 100) before it is turned
  // into a screen point.
  return engine_.Module<InputModule>().WindowToScreen({x * scaleX_, y * scaleY_});
}

void SdlEventPump::Handle(const SDL_Event& e) {
  auto& input = engine_.Module<InputModule>();
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      // paused_ is shared with the minimise and restore cases below, so going to the background
      // while minimised sends one pause, not two.
      if (!paused_) {
        paused_ = true;
        engine_.SendApplicationPause(true);
      }
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (paused_) {
        paused_ = false;
        engine_.SendApplicationPause(false);
      }
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          engine_.SendApplicationFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          engine_.SendApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!paused_) {
            paused_ = true;
            engine_.SendApplicationPause(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
          if (paused_) {
            paused_ = false;
            engine_.SendApplicationPause(false);
          }
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input.PointerDown(mouse_, false);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input.PointerMove(mouse_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input.PointerUp(mouse_);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // The wheel goes to where the mouse last was, as kept in mouse_ by the button and motion
      // cases.
      input.Scroll(mouse_, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    case SDL_FINGERDOWN: {
      if (hasFinger_ || e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // one pointer; no touches made up from the mouse
      hasFinger_ = true;
      finger_ = static_cast<int64_t>(e.tfinger.fingerId);
      // Touch positions are fractions of the drawable, so scaleX_ and scaleY_ have no part here:
      // 0.5 and 0.25 on 1280 by 720 give the pixel (640, 180).
      Vector2 w{e.tfinger.x * static_cast<float>(drawableW_), e.tfinger.y * static_cast<float>(drawableH_)};
      input.PointerDown(input.WindowToScreen(w), true);
      break;
    }
    case SDL_FINGERMOTION: {
      // Fingers other than the one that pressed are ignored until it lifts.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !hasFinger_ || static_cast<int64_t>(e.tfinger.fingerId) != finger_) break;
      Vector2 w{e.tfinger.x * static_cast<float>(drawableW_), e.tfinger.y * static_cast<float>(drawableH_)};
      input.PointerMove(input.WindowToScreen(w));
      break;
    }
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !hasFinger_ || static_cast<int64_t>(e.tfinger.fingerId) != finger_) break;
      // Frees the pointer: the next finger to go down, not one already resting, becomes the new
      // one.
      hasFinger_ = false;
      Vector2 w{e.tfinger.x * static_cast<float>(drawableW_), e.tfinger.y * static_cast<float>(drawableH_)};
      input.PointerUp(input.WindowToScreen(w));
      break;
    }
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          // A held key repeats in SDL; the repeats are dropped here but kept for Backspace, so
          // holding that goes on erasing.
          if (!e.key.repeat) engine_.PressKey(KeyCode::Escape);
          break;
        case SDLK_BACKSPACE:
          input.Backspace();
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          input.Submit();
          break;
        default:
          break;
      }
      break;
    case SDL_TEXTINPUT:
      input.TypeText(e.text.text);
      break;
    default:
      break;
  }
}

}  // namespace dw
