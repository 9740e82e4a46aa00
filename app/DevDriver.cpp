/*
 * Turns queued presses and one named popup into input and calls at chosen frames. The constructor
 * copies and sorts the requests; BeforeFrame then runs ahead of each step and works through them,
 * keeping a cursor, a pending release point and a ready frame between calls. A press goes down on
 * one call and up on the next, and the popup opens once its scene has been ready long enough.
 */
#include "app/DevDriver.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/input/Collider2D.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"

namespace dishwold {

namespace {
// Frames the popup's scene is left to settle (its opening routines) before the popup opens.
constexpr long kSettleFrames = 30;

// Where a player would press an object, as a screen point.
dw::Vector2 ScreenPointOf(dw::GameObject& o) {
  auto& ui = o.engine().Module<dw::UiModule>();
  ui.UpdateLayout();
  // A RectTransform counts only under a Canvas. Other objects fall through to a point inside their
  // collider, then the sprite's centre, then the bare position.
  if (auto* rt = o.GetComponent<dw::RectTransform>(); rt && o.GetComponentInParent<dw::Canvas>())
    return ui.ScreenPointOf(*rt);
  if (auto* c = o.GetComponent<dw::Collider2D>()) return ui.WorldToScreen(c->InsidePoint());
  if (auto* r = o.GetComponent<dw::SpriteRenderer>()) {
    dw::Rect b = r->bounds();
    return ui.WorldToScreen({b.x + b.width * 0.5f, b.y + b.height * 0.5f});
  }
  dw::Vector3 p = o.transform().position();
  return ui.WorldToScreen({p.x, p.y});
}
}  // namespace

DevDriver::DevDriver(const Options& options) : presses_(options.presses) {
  // Stable, so presses given for the same frame keep their command-line order.
  std::stable_sort(presses_.begin(), presses_.end(),
                   [](const Options::Press& a, const Options::Press& b) { return a.frame < b.frame; });
  if (!options.popup.empty()) popup_ = FindDevPopup(options.popup);
  closeStartPopup_ = options.progress.has_value();
}

bool DevDriver::Press(dw::Engine& engine, const Options::Press& press, long frame, std::string& error) {
  const std::string flag = "--press " + std::to_string(press.frame) + ":" + press.path;
  if (press.path == "back") {
    engine.PressKey(dw::KeyCode::Escape);
    dw::Log::Info(flag + ": the back key at frame " + std::to_string(frame));
    return true;
  }
  dw::GameObject* object = engine.Find(press.path, true);
  if (!object) {
    error = flag + ": there is no object at that path at frame " + std::to_string(frame);
    return false;
  }
  if (!object->activeInHierarchy()) {
    error = flag + ": the object is not shown at frame " + std::to_string(frame);
    return false;
  }
  const dw::Vector2 at = ScreenPointOf(*object);
  engine.Module<dw::InputModule>().PointerDown(at);
  // Kept as a point, so the release lands where the press did even if the object moves or goes
  // away in between.
  releaseAt_ = at;
  dw::Log::Info(flag + ": pressed at frame " + std::to_string(frame));
  return true;
}

bool DevDriver::BeforeFrame(dw::Engine& engine, std::string& error) {
  const long frame = static_cast<long>(engine.time().frameCount) + 1;  // the frame about to be stepped
  // A pending release takes this call's turn: two object presses due at frame 300 go down at 300
  // and 302, the first going up at 301. The back key leaves no release, so the next entry can
  // follow one frame later.
  if (releaseAt_) {
    engine.Module<dw::InputModule>().PointerUp(*releaseAt_);
    releaseAt_.reset();
  } else if (next_ < presses_.size() && presses_[next_].frame <= frame) {
    // Presses due together go one after another, a frame down and a frame up each.
    if (!Press(engine, presses_[next_++], frame, error)) return false;
  }
  // Tried again before each frame until it returns true, which needs the map to have been entered.
  if (closeStartPopup_ && CloseStartPopup()) closeStartPopup_ = false;
  if (popup_) {
    if (readySince_ < 0 && DevPopupReady(*popup_, engine)) readySince_ = frame;
    // A scene first found ready at frame 100 gets its popup at frame 130.
    if (readySince_ >= 0 && frame - readySince_ >= kSettleFrames) {
      CloseStartPopup();
      dw::Log::Info(std::string("--popup ") + popup_->name + ": opened at frame " + std::to_string(frame));
      popup_->open();
      popup_ = nullptr;
    }
  }
  return true;
}

}  // namespace dishwold
