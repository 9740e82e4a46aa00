/*
 * Turns a controller's JSON document into an AnimatorController and answers look-ups by name on
 * the result. Parse creates the object and lets the reader fill it, parameters and state names
 * first, because conditions and transitions are stored as indexes into those two lists. Once the
 * reading is done, Parse derives the tables that need the whole document: the timed transitions,
 * the display entries and the child paths shared between states. A mistake in the document's
 * structure ends in a ContentError that names the file and the entry, so a half-read controller is
 * not returned.
 */
#include "engine/anim/AnimatorController.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/Registry.hpp"
#include "engine/anim/StateMachineBehaviour.hpp"

namespace dw {

// Accepts a name that stays a single path element: no separators, no drive colon, no NUL that
// would cut a C string short.
bool IsPlainContentName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  // Two dots in a row are refused anywhere in the name, so "a..b" fails too, while "a.b" passes.
  return name.find("..") == std::string_view::npos;
}

// Fills the controller it was given in place and keeps a reference to it, so the controller must
// outlive the reader. The order inside Read matters, since the later steps resolve names through
// the indexes the earlier ones built.
class AnimatorControllerReader {
 public:
  AnimatorControllerReader(AnimatorController& c, std::string file) : c_(c), file_(std::move(file)) {}

  void Read(const Json& doc) {
    if (!doc.is_object()) Fail("", "a controller is a JSON object");
    // Unknown members are errors here and in the nested objects, so a misspelt key is reported
    // instead of being ignored.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      const std::string& k = it.key();
      if (k != "parameters" && k != "states" && k != "entry" && k != "anyState")
        Fail("", "unknown member '" + k + "'");
    }
    // Must come before the states: ReadCondition looks its parameter up in the index built here
    // and fails on a name it does not find.
    if (doc.contains("parameters")) ReadParameters(doc["parameters"]);
    if (!doc.contains("states") || !doc["states"].is_object() || doc["states"].empty())
      Fail("", "'states' must be an object with at least one state");
    const Json& states = doc["states"];
    // Names first, so transitions may point forward.
    for (auto it = states.begin(); it != states.end(); ++it) {
      if (it.key().empty()) Fail("", "a state has an empty name");
      AnimatorStateDef s;
      s.name = it.key();
      // The index is the position the state is about to take, so it has to be read before the
      // push_back below.
      c_.stateIndex_[s.name] = static_cast<int>(c_.states_.size());
      c_.states_.push_back(std::move(s));
    }
    size_t i = 0;
    // Walks the same unchanged object as the naming loop, hence in the same order, so the i-th
    // value belongs to states_[i].
    for (auto it = states.begin(); it != states.end(); ++it, ++i) ReadState(c_.states_[i], it.value());
    if (doc.contains("entry")) {
      const Json& e = doc["entry"];
      if (!e.is_string()) Fail("", "'entry' must be a state name");
      int idx = c_.FindState(e.get<std::string>());
      if (idx < 0) Fail("", "entry state '" + e.get<std::string>() + "' is not one of the states");
      c_.entry_ = idx;
    }
    if (doc.contains("anyState")) {
      const Json& any = doc["anyState"];
      if (!any.is_array()) Fail("anyState", "must be an array of transitions");
      // Positions in messages count from 1. The final true lets these transitions carry "toSelf".
      for (size_t t = 0; t < any.size(); ++t)
        c_.anyState_.push_back(ReadTransition(any[t], "anyState: transition " + std::to_string(t + 1), true));
    }
  }

 private:
  // Throws "file: where: what", leaving out the middle part when where is empty. Being noreturn,
  // it lets callers go on after a check without an else branch.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw ContentError(file_ + ": " + (where.empty() ? std::string() : where + ": ") + what);
  }

  // A parameter is either a bare type, as in "Speed": "float", or an object such as {"type":
  // "float", "default": 1}. Both forms reduce to type and def, and def stays null when there is no
  // default, which leaves the value as AnimatorParamDecl initialises it.
  void ReadParameters(const Json& p) {
    if (!p.is_object()) Fail("parameters", "must be an object of name: type");
    for (auto it = p.begin(); it != p.end(); ++it) {
      std::string where = "parameter '" + it.key() + "'";
      if (it.key().empty()) Fail("parameters", "a parameter has an empty name");
      AnimatorParamDecl d;
      d.name = it.key();
      const Json* def = nullptr;
      std::string type;
      if (it->is_string()) {
        type = it->get<std::string>();
      } else if (it->is_object()) {
        for (auto m = it->begin(); m != it->end(); ++m)
          if (m.key() != "type" && m.key() != "default") Fail(where, "unknown member '" + m.key() + "'");
        if (!it->contains("type") || !(*it)["type"].is_string()) Fail(where, "needs a \"type\"");
        type = (*it)["type"].get<std::string>();
        if (it->contains("default")) def = &(*it)["default"];
      } else {
        Fail(where, "must be a type name or {\"type\", \"default\"}");
      }
      if (type == "int") {
        d.value.type = AnimatorParamType::Int;
        if (def) {
          // Stricter than the float case below: 1.0 is refused for an int, while a float accepts
          // both 1 and 1.0.
          if (!def->is_number_integer()) Fail(where, "the default of an int must be a whole number");
          d.value.i = def->get<int>();
        }
      } else if (type == "float") {
        d.value.type = AnimatorParamType::Float;
        if (def) {
          if (!def->is_number()) Fail(where, "the default of a float must be a number");
          d.value.f = def->get<float>();
        }
      } else if (type == "bool") {
        d.value.type = AnimatorParamType::Bool;
        if (def) {
          if (!def->is_boolean()) Fail(where, "the default of a bool must be true or false");
          d.value.b = def->get<bool>();
        }
      } else if (type == "trigger") {
        d.value.type = AnimatorParamType::Trigger;
        if (def) Fail(where, "a trigger has no default");
      } else {
        Fail(where, "unknown type '" + type + "' (int, float, bool or trigger)");
      }
      // Indexed before the push_back, which moves d and its name away.
      c_.paramIndex_[d.name] = static_cast<int>(c_.params_.size());
      c_.params_.push_back(std::move(d));
    }
  }

  // Expects an array of strings; ReadState checks this before it calls.
  static std::vector<std::string> Names(const Json& v) {
    std::vector<std::string> out;
    for (const auto& e : v) out.push_back(e.get<std::string>());
    return out;
  }

  // Fills a state whose name is already set. "length" has to be read before "events", because
  // ReadEvent checks the event times against s.length.
  void ReadState(AnimatorStateDef& s, const Json& v) {
    std::string where = "state '" + s.name + "'";
    if (!v.is_object()) Fail(where, "must be an object");
    static const char* const kKnown[] = {"clip", "length", "loop", "speed", "events", "transitions",
                                         "show", "hide", "sprite", "behaviours"};
    for (auto it = v.begin(); it != v.end(); ++it)
      if (std::find(std::begin(kKnown), std::end(kKnown), it.key()) == std::end(kKnown))
        Fail(where, "unknown member '" + it.key() + "'");
    // Without a "clip" the state's own name serves as the clip name, so ClipLength finds it under
    // that name.
    s.clip = s.name;
    if (v.contains("clip")) {
      if (!v["clip"].is_string() || v["clip"].get<std::string>().empty()) Fail(where, "'clip' must be a name");
      s.clip = v["clip"].get<std::string>();
    }
    if (v.contains("length")) {
      // Written as !(x >= 0) so that a NaN fails as well. The checks look at the float value, the
      // one that is stored.
      if (!v["length"].is_number() || !(v["length"].get<float>() >= 0) || !std::isfinite(v["length"].get<float>()))
        Fail(where, "'length' must be a number of seconds, 0 or more");
      s.length = v["length"].get<float>();
    }
    if (v.contains("loop")) {
      if (!v["loop"].is_boolean()) Fail(where, "'loop' must be true or false");
      s.loop = v["loop"].get<bool>();
    }
    if (v.contains("speed")) {
      // A speed of 0 is accepted and keeps the state's time from advancing; a negative one is
      // refused.
      if (!v["speed"].is_number() || !std::isfinite(v["speed"].get<float>()) || v["speed"].get<float>() < 0)
        Fail(where, "'speed' must be a number, 0 or more");
      s.speed = v["speed"].get<float>();
    }
    for (const char* key : {"show", "hide", "behaviours"}) {
      if (!v.contains(key)) continue;
      const Json& list = v[key];
      // ok can only go from true to false, so an object whose values are names is refused although
      // the loop finds nothing wrong with its elements.
      bool ok = list.is_array();
      for (const auto& e : list)
        if (!e.is_string() || e.get<std::string>().empty()) ok = false;
      if (!ok) Fail(where, std::string("'") + key + "' must be an array of names");
      if (std::string(key) == "show") s.show = Names(list);
      else if (std::string(key) == "hide") s.hide = Names(list);
      else s.behaviours = Names(list);
    }
    // Checked while loading, so that an unknown class is reported with its state's name.
    for (const auto& b : s.behaviours)
      if (!StateBehaviourRegistry::Find(b)) Fail(where, "no state behaviour class named '" + b + "'");
    if (v.contains("sprite")) {
      if (!v["sprite"].is_string()) Fail(where, "'sprite' must be a sprite name");
      s.sprite = v["sprite"].get<std::string>();
    }
    if (v.contains("events")) {
      const Json& ev = v["events"];
      if (!ev.is_array()) Fail(where, "'events' must be an array");
      // The number in the message is the place in the document, as the sort comes afterwards.
      for (size_t i = 0; i < ev.size(); ++i) s.events.push_back(ReadEvent(ev[i], s, where + ": event " + std::to_string(i + 1)));
      // Puts the events in time order, and being stable keeps document order among equal times: A
      // at 0.5, B at 0.2 and C at 0.5 become B, A, C.
      std::stable_sort(s.events.begin(), s.events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (v.contains("transitions")) {
      const Json& tr = v["transitions"];
      if (!tr.is_array()) Fail(where, "'transitions' must be an array");
      for (size_t i = 0; i < tr.size(); ++i)
        s.transitions.push_back(ReadTransition(tr[i], where + ": transition " + std::to_string(i + 1), false));
    }
  }

  AnimationEvent ReadEvent(const Json& v, const AnimatorStateDef& s, const std::string& where) {
    if (!v.is_object()) Fail(where, "must be {\"time\", \"method\"[, \"arg\"]}");
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it.key() != "time" && it.key() != "method" && it.key() != "arg") Fail(where, "unknown member '" + it.key() + "'");
    AnimationEvent e;
    if (!v.contains("time") || !v["time"].is_number()) Fail(where, "needs a \"time\" in seconds");
    e.time = v["time"].get<float>();
    // The small tolerance lets a time through that lies past the end by rounding alone; the min
    // below then pulls it back. With a length of 0.5, a time of 0.5000005 is stored as 0.5, so no
    // stored time exceeds the length.
    if (!(e.time >= 0) || e.time > s.length + 1e-6f)
      Fail(where, "time " + std::to_string(e.time) + " lies outside the clip (0 to " + std::to_string(s.length) + " s)");
    e.time = std::min(e.time, s.length);
    if (!v.contains("method") || !v["method"].is_string() || v["method"].get<std::string>().empty())
      Fail(where, "needs a \"method\" name");
    e.method = v["method"].get<std::string>();
    if (v.contains("arg")) {
      const Json& a = v["arg"];
      // Whole numbers are tested before numbers in general, since they are both: 2 becomes an int
      // and 2.0 a float. A null counts as no argument and leaves e.arg as it was constructed.
      if (a.is_boolean()) e.arg = a.get<bool>();
      else if (a.is_number_integer()) e.arg = a.get<int>();
      else if (a.is_number()) e.arg = a.get<float>();
      else if (a.is_string()) e.arg = a.get<std::string>();
      else if (!a.is_null()) Fail(where, "'arg' must be a number, a string or a boolean");
    }
    return e;
  }

  // Needs the parameters and the state names to be registered already. where is the prefix for
  // messages, and anyState tells which of the two kinds of list the transition comes from.
  AnimatorTransition ReadTransition(const Json& v, const std::string& where, bool anyState) {
    if (!v.is_object()) Fail(where, "must be an object");
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& k = it.key();
      // "toSelf" is known in the any-state list alone; in a state's own transitions it counts as
      // an unknown member.
      if (k != "to" && k != "when" && k != "exitTime" && !(anyState && k == "toSelf"))
        Fail(where, "unknown member '" + k + "'");
    }
    AnimatorTransition t;
    if (!v.contains("to") || !v["to"].is_string()) Fail(where, "needs a target state \"to\"");
    t.to = c_.FindState(v["to"].get<std::string>());
    if (t.to < 0) Fail(where, "unknown state '" + v["to"].get<std::string>() + "'");
    if (v.contains("exitTime")) {
      const Json& e = v["exitTime"];
      // There is no upper limit of 1, because normalised time keeps growing as a state loops.
      if (!e.is_number() || !(e.get<float>() >= 0) || !std::isfinite(e.get<float>()))
        Fail(where, "'exitTime' must be a normalised time, 0 or more");
      t.hasExitTime = true;
      t.exitTime = e.get<float>();
    }
    if (v.contains("toSelf")) {
      if (!v["toSelf"].is_boolean()) Fail(where, "'toSelf' must be true or false");
      t.toSelf = v["toSelf"].get<bool>();
    }
    if (v.contains("when")) {
      const Json& w = v["when"];
      if (!w.is_array()) Fail(where, "'when' must be an array of conditions");
      for (const auto& c : w) {
        if (!c.is_string()) Fail(where, "a condition must be a string such as \"MachineState == 1\"");
        t.conditions.push_back(ReadCondition(c.get<std::string>(), where));
        const AnimatorCondition& added = t.conditions.back();
        // Collects the triggers the transition tests, each once even when two conditions name it.
        // The parameter index can be used unchecked, as ReadCondition fails on an undeclared name.
        if (c_.params_[static_cast<size_t>(added.param)].value.type == AnimatorParamType::Trigger &&
            std::find(t.triggers.begin(), t.triggers.end(), added.param) == t.triggers.end())
          t.triggers.push_back(added.param);
      }
    }
    // With neither a condition nor an exit time there would be nothing for the transition to wait
    // for. An empty "when" array counts as no conditions.
    if (!t.hasExitTime && t.conditions.empty()) Fail(where, "needs conditions (\"when\") or an \"exitTime\"");
    return t;
  }

  // Strips spaces and tabs only, and returns a view into the caller's characters, which must stay
  // alive while it is used.
  static std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }

  // Reads "Name", "!Name" or "Name op value" and checks the form against the declared type of the
  // parameter. "!Open" on a bool gives IfNot, and "Count >= 3" on an int gives GreaterEqual with
  // the value 3. The result holds an index and a number, nothing that points into text.
  AnimatorCondition ReadCondition(const std::string& text, const std::string& where) {
    std::string cw = where + ": condition \"" + text + "\"";
    std::string_view s = Trim(text);
    bool negate = false;
    if (!s.empty() && s.front() == '!') {
      negate = true;
      s = Trim(s.substr(1));
    }
    size_t n = 0;
    while (n < s.size() && (std::isalnum(static_cast<unsigned char>(s[n])) || s[n] == '_' || s[n] == '.')) ++n;
    if (n == 0) Fail(cw, "must start with a parameter name");
    std::string name(s.substr(0, n));
    std::string_view rest = Trim(s.substr(n));
    AnimatorCondition c;
    c.param = c_.FindParam(name);
    if (c.param < 0) Fail(cw, "parameter '" + name + "' is not declared in \"parameters\"");
    AnimatorParamType type = c_.params_[static_cast<size_t>(c.param)].value.type;
    // A name on its own suits a bool or a trigger; numbers have no truth value here.
    if (rest.empty()) {
      if (type == AnimatorParamType::Trigger) {
        if (negate) Fail(cw, "a trigger cannot be negated");
        c.op = AnimatorConditionOp::If;
      } else if (type == AnimatorParamType::Bool) {
        c.op = negate ? AnimatorConditionOp::IfNot : AnimatorConditionOp::If;
      } else {
        Fail(cw, "an int or float parameter needs a comparison such as '== 1'");
      }
      return c;
    }
    if (negate) Fail(cw, "'!' is only for a bool on its own");
    std::string_view op;
    // The two-character operators come first; otherwise ">=3" would match ">" and leave "=3",
    // which is not a number.
    for (std::string_view candidate : {"==", "!=", ">=", "<=", ">", "<"})
      if (rest.substr(0, candidate.size()) == candidate) {
        op = candidate;
        break;
      }
    if (op.empty()) Fail(cw, "expected one of == != > < >= <= after the name");
    std::string_view value = Trim(rest.substr(op.size()));
    if (value.empty()) Fail(cw, "expected a value after '" + std::string(op) + "'");
    if (type == AnimatorParamType::Trigger) Fail(cw, "a trigger is tested by its name alone");
    if (type == AnimatorParamType::Bool) {
      if (op != "==" && op != "!=") Fail(cw, "a bool compares only with == or !=");
      bool want;
      if (value == "true") want = true;
      else if (value == "false") want = false;
      else Fail(cw, "a bool compares with true or false");
      // Reduces the four forms to two. "Open != false" has want false and op == "==" false, which
      // are equal, so it becomes If; "Open == false" compares false with true and becomes IfNot.
      c.op = (want == (op == "==")) ? AnimatorConditionOp::If : AnimatorConditionOp::IfNot;
      return c;
    }
    double number = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character it cannot use, so p must have reached the end, or
    // "3x" would pass as 3. It also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || p != value.data() + value.size() || !std::isfinite(number))
      Fail(cw, "'" + std::string(value) + "' is not a number");
    // Goes by the value and not the spelling: "2.0" is fine for an int, "2.5" is not.
    if (type == AnimatorParamType::Int && number != std::floor(number))
      Fail(cw, "an int parameter compares with a whole number");
    c.value = number;
    if (op == "==") c.op = AnimatorConditionOp::Equals;
    else if (op == "!=") c.op = AnimatorConditionOp::NotEqual;
    else if (op == ">") c.op = AnimatorConditionOp::Greater;
    else if (op == "<") c.op = AnimatorConditionOp::Less;
    else if (op == ">=") c.op = AnimatorConditionOp::GreaterEqual;
    else c.op = AnimatorConditionOp::LessEqual;
    return c;
  }

  AnimatorController& c_;
  std::string file_;
};

// Reads the document, then fills what is derived from it. An exception from the reader passes
// through, and the partly filled controller is released with c.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& doc, std::string name,
                                                                    const std::string& file) {
  auto c = std::make_shared<AnimatorController>();
  c->name_ = std::move(name);
  AnimatorControllerReader(*c, file).Read(doc);
  // Lists the positions of the transitions with an exit time, in ascending order, so document
  // order is kept.
  for (size_t t = 0; t < c->anyState_.size(); ++t)
    if (c->anyState_[t].hasExitTime) c->anyStateTimed_.push_back(static_cast<int>(t));
  // Paths read alike ("Lid" and "Lid/") share one index: they lead to the same child.
  std::map<std::string, int, std::less<>> paths;
  // Gives the index of a path in childPaths_, adding the path when it is new. The key is rebuilt
  // from the split parts, so "Lid" and "Lid/" both give "Lid" and get the same number.
  auto pathIndex = [&](const std::string& p) {
    AnimatorChildPath split = AnimatorChildPath::Split(p);
    std::string key;
    for (size_t i = 0; i < split.parts.size(); ++i) {
      if (i) key += '/';
      key += split.part(i);
    }
    // The present size is the index a new path will get; for a key already there, try_emplace
    // keeps the old index and nothing is appended.
    auto [it, added] = paths.try_emplace(std::move(key), static_cast<int>(c->childPaths_.size()));
    if (added) c->childPaths_.push_back(std::move(split));
    return it->second;
  };
  for (auto& s : c->states_) {
    for (size_t t = 0; t < s.transitions.size(); ++t)
      if (s.transitions[t].hasExitTime) s.timedTransitions.push_back(static_cast<int>(t));
    // Hide entries go in ahead of show entries, so a path named in both lists has its show entry
    // last.
    for (const auto& p : s.hide) s.display.push_back({AnimatorChildPath::Split(p), false, pathIndex(p)});
    for (const auto& p : s.show) s.display.push_back({AnimatorChildPath::Split(p), true, pathIndex(p)});
    if (s.sprite) s.spriteArg = *s.sprite;
  }
  return c;
}

// Cuts a path at its slashes and hashes each name once. "Arm/Hand" gives the parts (0, 3) and (4,
// 4) as offset and length. An empty path has no parts, and a slash at the end adds none.
AnimatorChildPath AnimatorChildPath::Split(std::string path) {
  AnimatorChildPath out;
  out.path = std::move(path);
  // The same steps as Transform::Find, so that both read a path alike.
  std::string_view rest = out.path;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view name = rest.substr(0, slash);
    // Parts are kept as offsets and not as views, because moving or copying the object can move
    // the characters of path, and views would then dangle.
    out.parts.push_back({static_cast<uint32_t>(name.data() - out.path.data()), static_cast<uint32_t>(name.size()),
                         GameObject::NameHash(name)});
    // Has to leave here: npos + 1 wraps round to 0, so nothing would be removed and the loop would
    // not end.
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return out;
}

// Gives -1 for an unknown name; the reader turns that into an error before an index is stored.
int AnimatorController::FindState(std::string_view name) const {
  auto it = stateIndex_.find(name);
  return it == stateIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindParam(std::string_view name) const {
  auto it = paramIndex_.find(name);
  return it == paramIndex_.end() ? -1 : it->second;
}

// Clip names take precedence over state names, and when several states share a clip the first of
// them decides. If "Run" plays the clip "RunFast", "RunFast" is found in the loop and "Run" by the
// state look-up, unless another state's clip is called "Run".
std::optional<float> AnimatorController::ClipLength(std::string_view name) const {
  for (const auto& s : states_)
    if (s.clip == name) return s.length;
  int idx = FindState(name);
  if (idx >= 0) return states_[static_cast<size_t>(idx)].length;
  return std::nullopt;
}

}  // namespace dw
