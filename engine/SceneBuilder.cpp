#include "engine/SceneBuilder.hpp"

#include "engine/Engine.hpp"

namespace dw {

namespace {
constexpr int kMaxTemplateDepth = 16;

const char* const kNodeKeys[] = {"name",     "tag",      "active",   "position", "rotation", "scale",
                                 "components", "children", "template", "fields",   "comment"};

void CheckKeys(const Json& node, FieldContext& ctx) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    bool known = false;
    for (const char* k : kNodeKeys) known = known || it.key() == k;
    if (!known) ctx.Fail("unknown object member '" + it.key() + "'");
  }
}

GameObject* FindFrom(const std::vector<GameObject*>& roots, const std::string& path, bool templateFile) {
  if (templateFile) {
    if (roots.empty()) return nullptr;
    if (path == ".") return roots.front();
    Transform* t = roots.front()->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  }
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (GameObject* r : roots) {
    if (r->name() != first) continue;
    if (slash == std::string::npos) return r;
    if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}
}  // namespace

// ---------------------------------------------------------------- plans

namespace detail {

struct PlanField {
  const FieldSetter* setter = nullptr;
  const Json* value = nullptr;
  std::string where;  // the object path and "[Type.field]", for messages
};

struct PlanComponent {
  const ComponentClass* cls = nullptr;
  int enabled = -1;  // -1: as the class has it
  std::vector<PlanField> fields;
};

struct PlanNode {
  bool named = false;
  std::string name = "GameObject";
  std::string here;  // path in the file (a template instance's own name is known when built)
  std::string templateName;
  bool hasTag = false, hasActive = false, active = true, hasPosition = false, hasRotation = false, hasScale = false;
  std::string tag;
  Vector3 position, rotation, scale;
  std::vector<PlanComponent> components;
  const Json* overrides = nullptr;
  std::vector<PlanNode> children;
};

struct BuildPlan {
  std::vector<PlanNode> roots;  // the one root of a template, the objects of a scene
};

struct BuildPlans::Entry {
  std::shared_ptr<const Json> doc;
  std::unique_ptr<BuildPlan> plan;
};

BuildPlans::BuildPlans() = default;
BuildPlans::~BuildPlans() = default;

const BuildPlan* BuildPlans::Find(const std::string& file, const Json* doc) const {
  auto it = byFile_.find(file);
  return it != byFile_.end() && it->second->doc.get() == doc ? it->second->plan.get() : nullptr;
}

void BuildPlans::Store(const std::string& file, std::shared_ptr<const Json> doc, std::unique_ptr<BuildPlan> plan) {
  auto& e = byFile_[file];
  if (!e) e = std::make_unique<Entry>();
  e->doc = std::move(doc);
  e->plan = std::move(plan);
}

void BuildPlans::Clear() { byFile_.clear(); }

}  // namespace detail

namespace {
// The name the root of a template file gets (a root that is itself a
// template instance without a name of its own takes that template's).
std::string RootName(Engine& engine, const Json& node, int depth) {
  if (node.contains("name")) return node["name"].get<std::string>();
  if (!node.contains("template") || depth > kMaxTemplateDepth) return "GameObject";
  auto doc = engine.content().ReadJson("templates/" + node["template"].get<std::string>() + ".json");
  return RootName(engine, *doc, depth + 1);
}

// The plan of a node that has just been built without a fault (so every
// member is known to be well formed), with the same paths for messages.
void Compile(const Json& node, detail::PlanNode& out, FieldContext& ctx, const std::string& parentPath) {
  if (node.contains("name")) {
    out.named = true;
    out.name = node["name"].get<std::string>();
  }
  if (node.contains("template")) out.templateName = node["template"].get<std::string>();
  const std::string shown = out.named || out.templateName.empty() ? out.name : RootName(ctx.engine(), node, 0);
  out.here = parentPath.empty() ? shown : parentPath + "/" + shown;
  if (node.contains("tag")) {
    out.hasTag = true;
    out.tag = node["tag"].get<std::string>();
  }
  if (node.contains("active")) {
    out.hasActive = true;
    out.active = node["active"].get<bool>();
  }
  if (node.contains("position")) {
    out.hasPosition = true;
    FieldTraits<Vector3>::Read(out.position, node["position"], ctx);
  }
  if (node.contains("rotation")) {
    out.hasRotation = true;
    const Json& r = node["rotation"];
    if (r.is_number()) out.rotation = {0, 0, r.get<float>()};
    else FieldTraits<Vector3>::Read(out.rotation, r, ctx);
  }
  if (node.contains("scale")) {
    out.hasScale = true;
    const Json& sc = node["scale"];
    if (sc.is_number()) {
      float f = sc.get<float>();
      out.scale = {f, f, f};
    } else {
      FieldTraits<Vector3>::Read(out.scale, sc, ctx);
      if (sc.size() == 2) out.scale.z = 1;
    }
  }
  if (node.contains("components")) {
    auto& registry = ComponentRegistry::Get();
    for (const auto& c : node["components"]) {
      detail::PlanComponent pc;
      std::string type = c["type"].get<std::string>();
      pc.cls = registry.Find(type);
      if (c.contains("enabled")) pc.enabled = c["enabled"].get<bool>() ? 1 : 0;
      if (c.contains("fields"))
        for (auto it = c["fields"].begin(); it != c["fields"].end(); ++it)
          pc.fields.push_back({pc.cls->FindField(it.key()), &it.value(), out.here + " [" + type + "." + it.key() + "]"});
      out.components.push_back(std::move(pc));
    }
  }
  if (node.contains("fields")) out.overrides = &node["fields"];
  if (node.contains("children"))
    for (const auto& child : node["children"]) {
      out.children.emplace_back();
      Compile(child, out.children.back(), ctx, out.here);
    }
}
}  // namespace

std::vector<GameObject*> SceneBuilder::BuildScene(const Json& doc, const std::string& file, int sceneHandle) {
  FieldContext ctx(engine_, file);
  if (!doc.is_object()) ctx.Fail("a scene file is an object with \"objects\"");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "name" && it.key() != "objects" && it.key() != "comment")
      ctx.Fail("unknown scene member '" + it.key() + "'");
  std::vector<GameObject*> roots;
  try {
    if (doc.contains("objects")) {
      const Json& objects = doc["objects"];
      if (!objects.is_array()) ctx.Fail("\"objects\" must be an array");
      for (const auto& node : objects) roots.push_back(BuildNode(node, nullptr, sceneHandle, ctx, 0, ""));
    }
    ctx.ResolveAll([&](const std::string& path) { return FindFrom(roots, path, false); });
  } catch (...) {
    for (GameObject* r : roots) engine_.DiscardBuild(*r);
    throw;
  }
  return roots;
}

GameObject* SceneBuilder::BuildTemplate(const std::string& name, Transform* parent, int sceneHandle, int depth) {
  std::string file = "templates/" + name + ".json";
  FieldContext ctx(engine_, file);
  if (depth > kMaxTemplateDepth) ctx.Fail("templates nest too deeply (a template that contains itself?)");
  auto doc = engine_.content().ReadJson(file);
  detail::BuildPlans& plans = engine_.buildPlans();
  const detail::BuildPlan* plan = plans.Find(file, doc.get());
  GameObject* root = nullptr;
  try {
    root = plan ? BuildPlanned(plan->roots.front(), parent, sceneHandle, ctx, depth)
                : BuildNode(*doc, parent, sceneHandle, ctx, depth, "");
    ctx.ResolveAll([&](const std::string& path) { return FindFrom({root}, path, true); });
  } catch (...) {
    if (root) engine_.DiscardBuild(*root);
    throw;
  }
  if (!plan) {
    // Built without a fault: the next builds of the file follow the plan.
    try {
      auto made = std::make_unique<detail::BuildPlan>();
      made->roots.emplace_back();
      Compile(*doc, made->roots.back(), ctx, "");
      plans.Store(file, doc, std::move(made));
    } catch (const std::exception&) {
      // The file keeps being read as it stands.
    }
  }
  return root;
}

GameObject* SceneBuilder::BuildNode(const Json& node, Transform* parent, int scene, FieldContext& ctx, int depth,
                                    const std::string& parentPath) {
  if (!node.is_object()) ctx.Fail("an object must be a JSON object");
  CheckKeys(node, ctx);
  std::string name = "GameObject";
  if (node.contains("name")) {
    if (!node["name"].is_string()) ctx.Fail("\"name\" must be a string");
    name = node["name"].get<std::string>();
  }
  std::string here = parentPath.empty() ? name : parentPath + "/" + name;
  std::string savedWhere = ctx.where;
  ctx.where = here;

  GameObject* o = nullptr;
  if (node.contains("template")) {
    if (!node["template"].is_string()) ctx.Fail("\"template\" must be a template name");
    std::string tname = node["template"].get<std::string>();
    ctx.RequireTemplate(tname);
    o = BuildTemplate(tname, parent, scene, depth + 1);
    if (node.contains("name")) o->name(name);
    else here = parentPath.empty() ? o->name() : parentPath + "/" + o->name();
    ctx.where = here;
  } else {
    if (node.contains("fields")) ctx.Fail("\"fields\" overrides belong to template instances");
    o = engine_.NewBuildingObject(name, parent, scene);
  }
  try {
    ApplyTransform(*o, node, ctx);
    if (node.contains("components")) AddComponents(*o, node["components"], ctx);
    if (node.contains("fields")) ApplyOverrides(*o, node["fields"], ctx);
    if (node.contains("children")) {
      const Json& children = node["children"];
      if (!children.is_array()) ctx.Fail("\"children\" must be an array");
      for (const auto& child : children) BuildNode(child, &o->transform(), scene, ctx, depth, here);
    }
  } catch (...) {
    engine_.DiscardBuild(*o);  // nothing half-built stays under its parent
    throw;
  }
  ctx.where = savedWhere;
  return o;
}

GameObject* SceneBuilder::BuildPlanned(const detail::PlanNode& node, Transform* parent, int scene, FieldContext& ctx,
                                       int depth) {
  // The same steps as BuildNode, in the same order, without the look-ups.
  const std::string* savedWhere = ctx.whereRef;
  ctx.whereRef = &node.here;
  GameObject* o = nullptr;
  if (!node.templateName.empty()) {
    o = BuildTemplate(node.templateName, parent, scene, depth + 1);
    if (node.named) o->name(node.name);
  } else {
    o = engine_.NewBuildingObject(node.name, parent, scene);
  }
  try {
    if (node.hasTag) o->tag(node.tag);
    if (node.hasActive) o->activeSelf_ = node.active;
    Transform& t = o->transform();
    if (node.hasPosition) t.localPosition(node.position);
    if (node.hasRotation) t.localEulerAngles(node.rotation);
    if (node.hasScale) t.localScale(node.scale);
    for (const auto& pc : node.components) {
      auto comp = pc.cls->factory();
      Component& ref = *comp;
      ref.class_ = pc.cls;
      o->Attach(std::move(comp), pc.cls->type);
      if (pc.enabled >= 0) ref.enabled_ = pc.enabled == 1;
      for (const auto& f : pc.fields) {
        ctx.whereRef = &f.where;
        (*f.setter)(ref, *f.value, ctx);
      }
      ctx.whereRef = &node.here;
    }
    if (node.overrides) ApplyOverrides(*o, *node.overrides, ctx);
    for (const auto& child : node.children) BuildPlanned(child, &t, scene, ctx, depth);
  } catch (...) {
    engine_.DiscardBuild(*o);  // nothing half-built stays under its parent
    throw;
  }
  ctx.whereRef = savedWhere;
  return o;
}

void SceneBuilder::ApplyTransform(GameObject& o, const Json& node, FieldContext& ctx) {
  Transform& t = o.transform();
  if (node.contains("tag")) {
    if (!node["tag"].is_string()) ctx.Fail("\"tag\" must be a string");
    o.tag(node["tag"].get<std::string>());
  }
  if (node.contains("active")) {
    if (!node["active"].is_boolean()) ctx.Fail("\"active\" must be true or false");
    o.activeSelf_ = node["active"].get<bool>();
  }
  if (node.contains("position")) {
    Vector3 p;
    FieldTraits<Vector3>::Read(p, node["position"], ctx);
    t.localPosition(p);
  }
  if (node.contains("rotation")) {
    const Json& r = node["rotation"];
    Vector3 e;
    if (r.is_number()) e = {0, 0, r.get<float>()};
    else FieldTraits<Vector3>::Read(e, r, ctx);
    t.localEulerAngles(e);
  }
  if (node.contains("scale")) {
    const Json& s = node["scale"];
    Vector3 v;
    if (s.is_number()) {
      float f = s.get<float>();
      v = {f, f, f};
    } else {
      FieldTraits<Vector3>::Read(v, s, ctx);
      if (s.size() == 2) v.z = 1;
    }
    t.localScale(v);
  }
}

void SceneBuilder::AddComponents(GameObject& o, const Json& list, FieldContext& ctx) {
  if (!list.is_array()) ctx.Fail("\"components\" must be an array");
  auto& registry = ComponentRegistry::Get();
  for (const auto& c : list) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      ctx.Fail("a component is {\"type\": \"ClassName\", \"fields\": {...}}");
    for (auto it = c.begin(); it != c.end(); ++it)
      if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled")
        ctx.Fail("unknown component member '" + it.key() + "'");
    std::string type = c["type"].get<std::string>();
    const ComponentClass* cls = registry.Find(type);
    if (!cls) ctx.Fail("unknown component class '" + type + "'");
    if (!cls->factory) ctx.Fail("component class '" + type + "' cannot be created from content");
    auto comp = cls->factory();
    Component& ref = *comp;
    ref.class_ = cls;
    o.Attach(std::move(comp), cls->type);
    if (c.contains("enabled")) {
      if (!c["enabled"].is_boolean()) ctx.Fail("\"enabled\" must be true or false");
      ref.enabled_ = c["enabled"].get<bool>();
    }
    if (c.contains("fields")) {
      const Json& fields = c["fields"];
      if (!fields.is_object()) ctx.Fail("\"fields\" of '" + type + "' must be an object");
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldSetter* setter = cls->FindField(it.key());
        if (!setter) ctx.Fail("component '" + type + "' has no field '" + it.key() + "'");
        std::string saved = ctx.where;
        ctx.where = saved + " [" + type + "." + it.key() + "]";
        (*setter)(ref, it.value(), ctx);
        ctx.where = saved;
      }
    }
  }
}

void SceneBuilder::ApplyOverrides(GameObject& o, const Json& fields, FieldContext& ctx) {
  if (!fields.is_object()) ctx.Fail("\"fields\" overrides are {\"ComponentType\": {...}}");
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    Component* target = nullptr;
    for (auto& c : o.components())
      if (c->className() == it.key()) {
        target = c.get();
        break;
      }
    if (!target) ctx.Fail("the template has no component '" + it.key() + "' to override");
    if (!it.value().is_object()) ctx.Fail("overrides of '" + it.key() + "' must be an object");
    for (auto f = it.value().begin(); f != it.value().end(); ++f) {
      const FieldSetter* setter = target->componentClass()->FindField(f.key());
      if (!setter) ctx.Fail("component '" + it.key() + "' has no field '" + f.key() + "'");
      (*setter)(*target, f.value(), ctx);
    }
  }
}

}  // namespace dw
