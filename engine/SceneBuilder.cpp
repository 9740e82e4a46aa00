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
  GameObject* root = nullptr;
  try {
    root = BuildNode(*doc, parent, sceneHandle, ctx, depth, "");
    ctx.ResolveAll([&](const std::string& path) { return FindFrom({root}, path, true); });
  } catch (...) {
    if (root) engine_.DiscardBuild(*root);
    throw;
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
