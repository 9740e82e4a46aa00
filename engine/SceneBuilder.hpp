#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Registry.hpp"

namespace dw {

class Engine;

namespace detail {
struct PlanNode;
// What building a file needs, worked out once per file after it first built
// without a fault: the classes, the field setters and the values of each
// object, in file order. Later builds of the file skip every look-up and
// check of its layout (the values are still read and checked as before, in
// the same order), so a template made many times a level is made quickly.
struct BuildPlan;
class BuildPlans {
 public:
  BuildPlans();
  ~BuildPlans();
  // The plan of a file when it is the one made from this parsed document.
  const BuildPlan* Find(const std::string& file, const Json* doc) const;
  void Store(const std::string& file, std::shared_ptr<const Json> doc, std::unique_ptr<BuildPlan> plan);
  void Clear();

 private:
  struct Entry;
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> byFile_;
};
}  // namespace detail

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
  // Reads a template, checks it and works out its plan (and those of the
  // templates inside it) as its first build would, leaving no object behind,
  // so that its first instance in play is made as quickly as the later ones.
  // A broken template throws the ContentError that instantiating it reports;
  // a template already prepared or built costs a look-up.
  void PrepareTemplate(const std::string& name);

 private:
  // The members of an object in a file (null when absent).
  struct NodeMembers {
    const Json *name = nullptr, *tag = nullptr, *active = nullptr, *position = nullptr, *rotation = nullptr,
               *scale = nullptr, *components = nullptr, *children = nullptr, *templ = nullptr, *fields = nullptr,
               *comment = nullptr;
    const Json** Slot(const std::string& key);  // null for a member objects do not have
  };

  // Builds a node with every check; notes its plan in `plan` when one is given.
  GameObject* BuildNode(const Json& node, Transform* parent, int scene, FieldContext& ctx, int depth,
                        const std::string& parentPath, detail::PlanNode* plan);
  GameObject* BuildPlanned(const detail::PlanNode& node, Transform* parent, int scene, FieldContext& ctx, int depth);
  void AddComponents(GameObject& o, const Json& list, FieldContext& ctx, detail::PlanNode* plan);
  void ApplyTransform(GameObject& o, const NodeMembers& m, FieldContext& ctx, detail::PlanNode* plan);
  void ApplyOverrides(GameObject& o, const Json& fields, FieldContext& ctx);

  Engine& engine_;
};

}  // namespace dw
