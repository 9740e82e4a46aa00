/*
 * Walks the materials once at start, pairing each with the render queue at the same index; a
 * length mismatch is logged and does not stop the work.
 */
#include "core/ReApplyShaders.hpp"

#include <string>

#include "engine/Log.hpp"
#include "engine/Registry.hpp"

void ReApplyShaders::Start() {
  if (renderQueue.size() != materials.size())
    dw::Log::Warning("ReApplyShaders on '" + gameObject().path() + "': " + std::to_string(materials.size()) +
                     " materials but " + std::to_string(renderQueue.size()) + " render queues");
  for (size_t i = 0; i < materials.size(); ++i) {
    dw::Material* material = materials[i].get();
    if (!material) continue;
    // A failed lookup leaves the material with the shader it has.
    if (auto shader = dw::Shader::Find(material->shaderName())) material->shader(shader);
    // Materials beyond the end of the queue list keep their own queue.
    if (i < renderQueue.size()) material->renderQueue(renderQueue[i]);
  }
}

DISHWOLD_COMPONENT(ReApplyShaders).field("materials", &ReApplyShaders::materials).field("renderQueue", &ReApplyShaders::renderQueue);
