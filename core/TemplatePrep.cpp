#include "core/TemplatePrep.hpp"

#include <exception>
#include <string>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SceneBuilder.hpp"

namespace template_prep {

bool Prepare(dw::Engine& engine, const dw::Template& t) {
  if (!t) return false;
  try {
    dw::SceneBuilder(engine).PrepareTemplate(t.name);
    return true;
  } catch (const std::exception& e) {
    dw::Log::Warning("Template '" + t.name + "' could not be prepared: " + e.what());
    return false;
  }
}

dw::Routine OneAFrame(dw::Engine& engine, std::vector<dw::Template> templates) {
  for (const dw::Template& t : templates) {
    co_await dw::NextFrame();
    Prepare(engine, t);
  }
}

}  // namespace template_prep
