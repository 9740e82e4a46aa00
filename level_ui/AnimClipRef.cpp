/*
 * Finds the length of a named animator clip, and checks the names while content is read. Read
 * reports a bad name through the context's Fail; Length, asked later, logs a warning instead.
 */
#include "level_ui/AnimClipRef.hpp"

#include <exception>

#include "engine/Log.hpp"
#include "engine/anim/Animator.hpp"

float AnimClipRef::Length() const {
  // An unset reference is an ordinary case: it gives 0 with no warning and loads nothing.
  if (!*this) return 0;
  try {
    auto c = dw::Animators::Get().Load(controller);
    if (auto length = c->ClipLength(clip)) return *length;
    dw::Log::Warning("Controller " + controller + " has no clip " + clip);
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Clip ") + controller + "/" + clip + " could not be read: " + e.what());
  }
  return 0;
}

namespace dw {
void FieldTraits<::AnimClipRef>::Read(::AnimClipRef& out, const Json& v, FieldContext& ctx) {
  StructReader r(v, ctx);
  r("controller", out.controller)("clip", out.clip);
  r.Finish();
  if (out.controller.empty() || out.clip.empty()) ctx.Fail("a clip names its \"controller\" and its \"clip\"");
  std::shared_ptr<const AnimatorController> c;
  try {
    c = Animators::Get().Load(out.controller);
  } catch (const std::exception& e) {
    ctx.Fail("controller '" + out.controller + "': " + e.what());
  }
  // Asking for the length here brings up a wrong clip name at reading time, before a panel waits
  // for it.
  if (!c->ClipLength(out.clip)) ctx.Fail("controller '" + out.controller + "' has no clip '" + out.clip + "'");
}
}  // namespace dw
