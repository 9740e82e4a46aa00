#pragma once
#include <string>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Object.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "level/GameLoader.hpp"

// Small steps the in-level panels share. Every step takes a missing object
// (a panel the scene does not have) as nothing to do.
namespace ui_parts {

inline void PlaySound(SoundId id) { SoundManager::Instance()->PlaySound(id); }

inline void SetShown(dw::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
inline void SetShown(const dw::Ref<dw::GameObject>& o, bool on) { SetShown(o.get(), on); }

inline void SetText(const dw::Ref<dw::Text>& t, const std::string& value) {
  if (t) t->text(value);
}
// A text of the text table, in the current language's font.
inline void SetTextInFont(const dw::Ref<dw::Text>& t, const std::string& value) {
  if (!t) return;
  t->text(value);
  t->font(dw::Font(StringConstant::getFont()));
}

inline dw::GameObject* Child(dw::GameObject* o, int index) {
  if (!o || index < 0 || index >= o->transform().childCount()) return nullptr;
  return &o->transform().GetChild(index)->gameObject();
}

// Tweens that end with the panel manager (or the panel) that started them.
inline void ScaleTo(const dw::Component& owner, dw::GameObject* o, float scale, float duration) {
  if (o) dw::Tweens::Get().Scale(o->transform(), scale, duration).SetLink(owner);
}
inline void MoveTo(const dw::Component& owner, dw::GameObject* o, dw::Vector3 world, float duration) {
  if (o) dw::Tweens::Get().Move(o->transform(), world, duration).SetLink(owner);
}

// The curtain towards the map.
inline void ShowMapCurtain() {
  if (GameLoader* loader = GameLoader::instance.get()) loader->ShowMap();
}

}  // namespace ui_parts
