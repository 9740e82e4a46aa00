/*
 * Prepares a template ahead of use through SceneBuilder, turning a standard exception into a
 * logged warning and false; an unset template gives false without a log.
 */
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

}  // namespace template_prep
