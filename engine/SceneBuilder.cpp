/*
 * Turns parsed scene and template JSON into object trees, in two ways that must stay in step. A
 * checked build walks the JSON, validates it and, for templates, records what it found in a plan;
 * later builds from the same parsed document replay that plan. Both take a node in the same order:
 * create, transform, components, overrides, then children. Object references are resolved once per
 * file, after its whole tree stands, and a failure discards what was built before the exception
 * goes on.
 */
#include "engine/SceneBuilder.hpp"

#include "engine/Engine.hpp"

namespace dw {

namespace {
// Depth counts templates inside templates, not children: the outermost is 0, so depth 16 still
// builds and 17 fails. A template that contains itself ends here instead of recursing without end.
constexpr int kMaxTemplateDepth = 16;

// Resolves an object path inside one file. In a template the path starts below the single root; in
// a scene its first segment names a root, so "Canvas/Hud" splits at index 6 into the root "Canvas"
// and "Hud", searched below it. Returns null when nothing matches.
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
    // Root names may repeat: when the rest of the path is not below this root, the search goes on
    // to the next root of the same name.
    if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}
}  // namespace

// ---------------------------------------------------------------- plans

namespace detail {

// One field assignment to replay. The value points into the parsed document, so it is valid only
// while the plan's entry holds that document.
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

// One object of the file as the checked build found it. The "has" flags tell an absent member from
// one given its default value, so replay leaves absent ones untouched.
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

// Owning the document keeps the raw pointers in the plan valid, and keeps its address from being
// reused, which the pointer comparison in Find relies on.
struct BuildPlans::Entry {
  std::shared_ptr<const Json> doc;
  std::unique_ptr<BuildPlan> plan;
};

BuildPlans::BuildPlans() = default;
BuildPlans::~BuildPlans() = default;

// Compares the document by address, not content: a file parsed again into a new object misses and
// gets a full checked build, whose Store then replaces the old entry.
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
      // Scenes get no plan of their own (the last argument is null), though the templates they use
      // still record theirs in BuildTemplate.
      for (const auto& node : objects) roots.push_back(BuildNode(node, nullptr, sceneHandle, ctx, 0, "", nullptr));
    }
    // Waits until all roots exist, so that a field can refer to an object further down the file.
    ctx.ResolveAll([&](const std::string& path) { return FindFrom(roots, path, false); });
  } catch (...) {
    // A root whose build threw has already discarded itself in BuildNode and was never added, so
    // this loop discards just the finished ones.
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
  // The first build of a file checks everything and notes its plan as it goes.
  std::unique_ptr<detail::BuildPlan> made;
  if (!plan) {
    made = std::make_unique<detail::BuildPlan>();
    made->roots.emplace_back();
  }
  GameObject* root = nullptr;
  try {
    root = plan ? BuildPlanned(plan->roots.front(), parent, sceneHandle, ctx, depth)
                : BuildNode(*doc, parent, sceneHandle, ctx, depth, "", &made->roots.back());
    ctx.ResolveAll([&](const std::string& path) { return FindFrom({root}, path, true); });
  } catch (...) {
    // Root is still null when the build itself threw, since the node discarded its own object; it
    // is set when resolving the references failed.
    if (root) engine_.DiscardBuild(*root);
    throw;
  }
  // Built without a fault: the next builds of the file follow the plan.
  if (made) plans.Store(file, doc, std::move(made));
  return root;
}

void SceneBuilder::PrepareTemplate(const std::string& name) {
  const std::string file = "templates/" + name + ".json";
  auto doc = engine_.content().ReadJson(file);
  if (engine_.buildPlans().Find(file, doc.get())) return;
  // A build that is never woken, then discarded: the checks and the plan of a
  // first build, with no object left behind and no lifecycle call made.
  GameObject* root = BuildTemplate(name, nullptr, -1, 0);
  engine_.DiscardBuild(*root);
}

// Switching on the key length first leaves few string comparisons per key: "rotation" has 8
// characters and is compared with at most four names. A new member must go under the case of its
// length, or it is rejected as unknown.
const Json** SceneBuilder::NodeMembers::Slot(const std::string& key) {
  switch (key.size()) {
    case 3: return key == "tag" ? &tag : nullptr;
    case 4: return key == "name" ? &name : nullptr;
    case 5: return key == "scale" ? &scale : nullptr;
    case 6: return key == "active" ? &active : key == "fields" ? &fields : nullptr;
    case 7: return key == "comment" ? &comment : nullptr;
    case 8:
      return key == "position" ? &position : key == "rotation" ? &rotation : key == "children" ? &children
             : key == "template" ? &templ : nullptr;
    case 10: return key == "components" ? &components : nullptr;
    default: return nullptr;
  }
}

GameObject* SceneBuilder::BuildNode(const Json& node, Transform* parent, int scene, FieldContext& ctx, int depth,
                                    const std::string& parentPath, detail::PlanNode* plan) {
  if (!node.is_object()) ctx.Fail("an object must be a JSON object");
  // One walk over the members finds each (the first unknown one is the fault).
  NodeMembers m;
  for (auto it = node.begin(); it != node.end(); ++it) {
    const Json** slot = m.Slot(it.key());
    if (!slot) ctx.Fail("unknown object member '" + it.key() + "'");
    *slot = &it.value();
  }
  std::string name = "GameObject";
  if (m.name) {
    if (!m.name->is_string()) ctx.Fail("\"name\" must be a string");
    name = m.name->get<std::string>();
  }
  std::string here = parentPath.empty() ? name : parentPath + "/" + name;
  std::string savedWhere = ctx.where;
  ctx.where = here;

  GameObject* o = nullptr;
  if (m.templ) {
    if (!m.templ->is_string()) ctx.Fail("\"template\" must be a template name");
    const std::string& tname = m.templ->get_ref<const std::string&>();
    ctx.RequireTemplate(tname);
    // The instance comes back complete, with its inner references resolved; the rest of this node
    // is laid over it.
    o = BuildTemplate(tname, parent, scene, depth + 1);
    // An unnamed instance keeps the name of the template's root, so its path for messages can be
    // worked out only now.
    if (m.name) o->name(name);
    else here = parentPath.empty() ? o->name() : parentPath + "/" + o->name();
    ctx.where = here;
    if (plan) plan->templateName = tname;
  } else {
    if (m.fields) ctx.Fail("\"fields\" overrides belong to template instances");
    o = engine_.NewBuildingObject(name, parent, scene);
  }
  if (plan) {
    plan->named = m.name != nullptr;
    plan->name = std::move(name);
    plan->here = here;
  }
  try {
    ApplyTransform(*o, m, ctx, plan);
    if (m.components) AddComponents(*o, *m.components, ctx, plan);
    if (m.fields) {
      ApplyOverrides(*o, *m.fields, ctx);
      if (plan) plan->overrides = m.fields;
    }
    if (m.children) {
      const Json& children = *m.children;
      if (!children.is_array()) ctx.Fail("\"children\" must be an array");
      if (plan) plan->children.reserve(children.size());
      for (const auto& child : children) {
        detail::PlanNode* childPlan = plan ? &plan->children.emplace_back() : nullptr;
        BuildNode(child, &o->transform(), scene, ctx, depth, here, childPlan);
      }
    }
  } catch (...) {
    engine_.DiscardBuild(*o);  // nothing half-built stays under its parent
    throw;
  }
  ctx.where = savedWhere;
  return o;
}

// Replays a recorded node. A change to the steps of BuildNode, ApplyTransform or AddComponents
// needs its match here, or the first instance of a template differs from the later ones.
GameObject* SceneBuilder::BuildPlanned(const detail::PlanNode& node, Transform* parent, int scene, FieldContext& ctx,
                                       int depth) {
  // The same steps as BuildNode, in the same order, without the look-ups.
  const std::string* savedWhere = ctx.whereRef;
  // Points at the recorded path instead of copying a string; it moves to a field's own text while
  // its setter runs, and back afterwards.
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
    // Overrides are not planned as setters: the component and field are looked up again, on the
    // template instance just built.
    if (node.overrides) ApplyOverrides(*o, *node.overrides, ctx);
    for (const auto& child : node.children) BuildPlanned(child, &t, scene, ctx, depth);
  } catch (...) {
    engine_.DiscardBuild(*o);  // nothing half-built stays under its parent
    throw;
  }
  ctx.whereRef = savedWhere;
  return o;
}

// Applies the tag, active flag and placement where present. The plan receives the converted
// values, so replay reads no JSON for them, unlike component fields.
void SceneBuilder::ApplyTransform(GameObject& o, const NodeMembers& m, FieldContext& ctx, detail::PlanNode* plan) {
  Transform& t = o.transform();
  if (m.tag) {
    if (!m.tag->is_string()) ctx.Fail("\"tag\" must be a string");
    o.tag(m.tag->get<std::string>());
    if (plan) {
      plan->hasTag = true;
      plan->tag = m.tag->get<std::string>();
    }
  }
  if (m.active) {
    if (!m.active->is_boolean()) ctx.Fail("\"active\" must be true or false");
    o.activeSelf_ = m.active->get<bool>();
    if (plan) {
      plan->hasActive = true;
      plan->active = o.activeSelf_;
    }
  }
  if (m.position) {
    Vector3 p;
    FieldTraits<Vector3>::Read(p, *m.position, ctx);
    t.localPosition(p);
    if (plan) {
      plan->hasPosition = true;
      plan->position = p;
    }
  }
  if (m.rotation) {
    const Json& r = *m.rotation;
    Vector3 e;
    // A single number turns about z: 90 becomes (0, 0, 90).
    if (r.is_number()) e = {0, 0, r.get<float>()};
    else FieldTraits<Vector3>::Read(e, r, ctx);
    t.localEulerAngles(e);
    if (plan) {
      plan->hasRotation = true;
      plan->rotation = e;
    }
  }
  if (m.scale) {
    const Json& s = *m.scale;
    Vector3 v;
    if (s.is_number()) {
      float f = s.get<float>();
      v = {f, f, f};
    } else {
      FieldTraits<Vector3>::Read(v, s, ctx);
      // With two numbers z is set to 1, which leaves depth unscaled: [2, 3] becomes (2, 3, 1).
      if (s.size() == 2) v.z = 1;
    }
    t.localScale(v);
    if (plan) {
      plan->hasScale = true;
      plan->scale = v;
    }
  }
}

void SceneBuilder::AddComponents(GameObject& o, const Json& list, FieldContext& ctx, detail::PlanNode* plan) {
  if (!list.is_array()) ctx.Fail("\"components\" must be an array");
  auto& registry = ComponentRegistry::Get();
  if (plan) plan->components.reserve(list.size());
  for (const auto& c : list) {
    const Json *typeJ = nullptr, *enabledJ = nullptr, *fieldsJ = nullptr;
    if (c.is_object())
      for (auto it = c.begin(); it != c.end(); ++it) {
        const std::string& k = it.key();
        if (k == "type") typeJ = &it.value();
        else if (k == "fields") fieldsJ = &it.value();
        else if (k == "enabled") enabledJ = &it.value();
      }
    // Also catches an entry that is not an object, because its type was never looked for; the walk
    // below can therefore count on an object.
    if (!typeJ || !typeJ->is_string()) ctx.Fail("a component is {\"type\": \"ClassName\", \"fields\": {...}}");
    for (auto it = c.begin(); it != c.end(); ++it)
      if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled")
        ctx.Fail("unknown component member '" + it.key() + "'");
    const std::string& type = typeJ->get_ref<const std::string&>();
    const ComponentClass* cls = registry.Find(type);
    if (!cls) ctx.Fail("unknown component class '" + type + "'");
    if (!cls->factory) ctx.Fail("component class '" + type + "' cannot be created from content");
    auto comp = cls->factory();
    // Taken before the move: ownership passes on in Attach, and the steps below work through this
    // reference.
    Component& ref = *comp;
    ref.class_ = cls;
    o.Attach(std::move(comp), cls->type);
    detail::PlanComponent* pc = nullptr;
    if (plan) {
      pc = &plan->components.emplace_back();
      pc->cls = cls;
    }
    if (enabledJ) {
      if (!enabledJ->is_boolean()) ctx.Fail("\"enabled\" must be true or false");
      ref.enabled_ = enabledJ->get<bool>();
      if (pc) pc->enabled = ref.enabled_ ? 1 : 0;
    }
    if (fieldsJ) {
      const Json& fields = *fieldsJ;
      if (!fields.is_object()) ctx.Fail("\"fields\" of '" + type + "' must be an object");
      if (pc) pc->fields.reserve(fields.size());
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldSetter* setter = cls->FindField(it.key());
        if (!setter) ctx.Fail("component '" + type + "' has no field '" + it.key() + "'");
        // The field's location is in force just while its setter runs, as in "Hand/Left
        // [Type.field]"; then the object path is moved back.
        std::string saved = std::move(ctx.where);
        ctx.where = saved + " [" + type + "." + it.key() + "]";
        (*setter)(ref, it.value(), ctx);
        if (pc) pc->fields.push_back({setter, &it.value(), std::move(ctx.where)});
        ctx.where = std::move(saved);
      }
    }
  }
}

// Sets fields on components already on the object, such as those a template brought. If several
// share a class name, the first in the list gets the values and the rest stay unchanged.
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
