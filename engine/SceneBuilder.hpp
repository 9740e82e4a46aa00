#pragma once
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Registry.hpp"

namespace dw {

class Engine;

// Turns scene and template files into objects. Objects are built without any
// lifecycle call; the caller wakes them (Engine::FinishBuild) once every
// reference in the file is resolved, or discards them on a fault.
//
// Node: {"name", "tag", "active", "position": [x,y(,z)], "rotation": z | [x,y,z],
//        "scale": s | [x,y(,z)], "components": [{"type", "fields": {...}}],
//        "children": [...]} or a template instance {"template": "Name", ...}
//        whose "fields": {"Type": {...}} override its components' fields.
// Object paths in fields name objects of the same file: from the scene's roots
// ("Canvas/Hud"), or from a template's root ("." is the root, "Hand/Left").
class SceneBuilder {
 public:
  explicit SceneBuilder(Engine& engine) : engine_(engine) {}

  std::vector<GameObject*> BuildScene(const Json& doc, const std::string& file, int sceneHandle);
  GameObject* BuildTemplate(const std::string& name, Transform* parent, int sceneHandle, int depth = 0);

 private:
  GameObject* BuildNode(const Json& node, Transform* parent, int scene, FieldContext& ctx, int depth,
                        const std::string& parentPath);
  void AddComponents(GameObject& o, const Json& list, FieldContext& ctx);
  void ApplyTransform(GameObject& o, const Json& node, FieldContext& ctx);
  void ApplyOverrides(GameObject& o, const Json& fields, FieldContext& ctx);

  Engine& engine_;
};

}  // namespace dw
