#pragma once
#include "core/SoundManager.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/tween/Tweens.hpp"

// Small steps the map's popups share: showing a part, finding a popup's
// content (child 0) or frame (child 1), scaling the frame, the popup sound.
namespace panel_parts {

inline void SetShown(dw::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
inline void SetShown(const dw::Ref<dw::GameObject>& o, bool on) { SetShown(o.get(), on); }
// Nothing when the object is missing or has no such child.
inline dw::GameObject* Child(dw::GameObject* o, int index) {
  if (!o || index < 0 || index >= o->transform().childCount()) return nullptr;
  return &o->transform().GetChild(index)->gameObject();
}
// The frame (child 1) tweens to `scale` from whatever scale it has; with an
// owner, the tween ends with it.
inline void ScaleFrame(dw::GameObject* panel, float scale, float seconds, const dw::Component* owner = nullptr) {
  dw::GameObject* frame = Child(panel, 1);
  if (!frame) return;
  dw::Tween tween = dw::Tweens::Get().Scale(frame->transform(), scale, seconds);
  if (owner) tween.SetLink(*owner);
}
inline void PopupSound() { SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND); }

// How long the map controller's popups take to pop in and to shrink away.
constexpr float kPopSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.1f;

// A popup's close up to its wait: the content hidden, the sound, the frame
// shrinking to nothing over `seconds` (ending with the owner).
inline void BeginClose(dw::GameObject* panel, float seconds, const dw::Component* owner) {
  SetShown(Child(panel, 0), false);
  PopupSound();
  ScaleFrame(panel, 0, seconds, owner);
}

}  // namespace panel_parts
