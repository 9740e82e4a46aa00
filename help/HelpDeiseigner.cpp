/*
 * Turns the tutorial JSON of each area into checked step tables and serves the table of the area
 * being played. Awake reads the area files once; parsing goes from the document to its helps,
 * their steps and the steps' rectangles, and any fault throws, which drops that whole area. Beyond
 * the form of the data, each help is tested for steps that nothing could end, since such a step
 * would hold the player in the tutorial. An index from GetHelpStepsIndex is meant for GetHelpSteps
 * while the same area is current.
 */
#include "help/HelpDeiseigner.hpp"

#include <cmath>
#include <limits>
#include <set>

#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "help/HelpGates.hpp"
#include "help/HelpIds.hpp"
#include "help/HelpTableRead.hpp"

namespace {

using P = HELP_POSTION_ID;

using help_read::Fault;
using help_read::ReadFloat;
using help_read::ReadVector;
using help_read::ReadVector2;

// Accepts an enum value by name or by whole number, where low is included and count is not: with 0
// and 3 the numbers 0, 1 and 2 pass and 3 is a fault.
template <class Id>
Id ReadId(const dw::Json& v, std::optional<Id> (*byName)(std::string_view), int low, int count,
          const std::string& where, const char* kind) {
  if (v.is_string()) {
    if (auto id = byName(v.get<std::string>())) return *id;
    // A string is only ever looked up as a name, so the text "2" is not taken as the number 2.
    Fault(where, std::string("unknown ") + kind + " '" + v.get<std::string>() + "'");
  }
  if (v.is_number_integer() && v.get<int>() >= low && v.get<int>() < count) return static_cast<Id>(v.get<int>());
  Fault(where, std::string("expected a ") + kind + " name or number, found " + v.dump());
}

// Members left out keep the defaults of HELP_RECT. allowChildren is false for the nested call,
// which limits the nesting to one level: a "children" inside a child ends as an unknown member.
HELP_RECT ReadRect(const dw::Json& v, const std::string& where, bool allowChildren) {
  if (!v.is_object()) Fault(where, "expected a rectangle object, found " + v.dump());
  HELP_RECT r;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    const std::string at = where + "." + key;
    if (key == "anchoredPosition") {
      r.anchoredPosition = ReadVector2(*it, at);
    } else if (key == "sizeDelta") {
      r.sizeDelta = ReadVector2(*it, at);
    } else if (key == "position") {
      r.position = ReadVector(*it, at);
    } else if (key == "localScale") {
      r.localScale = ReadVector(*it, at, 1);
    } else if (key == "children" && allowChildren) {
      if (!it->is_array() || it->size() != 2) Fault(at, "expected the two rectangles of the adapted cameras");
      for (size_t i = 0; i < it->size(); ++i) r.children.push_back(ReadRect((*it)[i], at + "[" + std::to_string(i) + "]", false));
    } else {
      Fault(where, "unknown member '" + key + "'");
    }
  }
  return r;
}

HELP_STEPS ReadStep(const dw::Json& v, const std::string& where) {
  if (!v.is_object()) Fault(where, "expected a step object");
  HELP_STEPS s;
  // Presence is recorded apart from the values, because a member left at its default looks the
  // same as one never given.
  bool hasId = false, hasRect = false, hasHand = false;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    const std::string at = where + "." + key;
    if (key == "Step_Id") {
      s.Step_Id = ReadId<HELP_POSTION_ID>(*it, &help_ids::PositionByName, 0, help_ids::kPositionCount, at, "step position");
      hasId = true;
    } else if (help_read::ReadStepMember(s, key, *it, at)) {
      // Desc, waitTime, HandId: read.
    } else if (key == "GirlAnimId") {
      s.GirlAnimId = ReadId<GIRL_ANIM_ID>(*it, &help_ids::GirlAnimByName, 0, 3, at, "girl animation");
    } else if (key == "helpPosition") {
      s.helpPosition = ReadRect(*it, at, true);
      hasRect = true;
    } else if (key == "HandPos") {
      s.HandPos = ReadVector(*it, at);
      // The target members are tried last, and only a name that no reader takes is a fault.
      hasHand = true;
    } else if (!help_read::ReadTargetMember(s.target, key, *it, at)) {
      Fault(where, "unknown member '" + key + "'");
    }
  }
  // Checked after the loop because JSON members may come in any order.
  help_read::CheckStep(hasId, s.target, hasRect || hasHand, v, where);
  return s;
}

bool HeartOrLollipop(int help) {
  return help == static_cast<int>(HELP_ID::HELP_HEART_ID) || help == static_cast<int>(HELP_ID::HELP_LOLIPOP_ID);
}

// What ends a step besides its timer, by the driver's rules and the game's
// events; empty when something does.
std::string WhyStepNeverEnds(int help, size_t index, const HELP_STEPS& step) {
  // The order of the tests matters. A press that the level refuses is reported even if the step
  // has a timer: a customer click in the heart help with a waitTime of 2 is still a fault. After
  // that, a positive waitTime settles every remaining case.
  const P pos = step.Step_Id;
  const std::string name(help_ids::Name(pos));
  const bool heartOrLollipop = HeartOrLollipop(help);
  // During the heart and lollipop helps the level's locks refuse every
  // press of a customer, a kitchen part and the recipe book.
  if (heartOrLollipop && (pos == P::HELP_POS_CUSTOMER_CLICK || pos == P::HELP_POS_RECIPEBOOK ||
                          help_gates::IsKitchenPosition(pos)))
    return "asks for a " + name + " press, which the level refuses while this help runs";
  if (step.waitTime > 0) return {};
  switch (pos) {
    case P::HELP_POS_NONE: {
      // A customer's arrival, or the dustbin help's prompt.
      const bool arrival = (index == 0 && (help == 0 || help == 1 || help == 13 || help == 14)) ||
                           (index == 5 && help == static_cast<int>(HELP_ID::HELP_STORAGE_ID));
      const bool prompt = index == 2 && help == static_cast<int>(HELP_ID::HELP_DUSTBIN_ID);
      if (arrival || prompt) return {};
      return "waits at " + name + " for nothing that comes: no customer arrival, prompt or waitTime ends it";
    }
    case P::HELP_POS_COOKING:
      // A dish getting ready ends it; nothing cooks during these two.
      if (heartOrLollipop) return "waits at " + name + " for a dish, but nothing can be cooked during this help";
      return {};
    case P::HELP_POS_CUSTOMER_CLICK:  // the delivery
    case P::HELP_POS_TIMER:           // the prompt
    case P::HELP_POS_RECIPEBOOK:      // its own press
      return {};
    case P::HELP_POS_LOLIPOP:
      if (help == static_cast<int>(HELP_ID::HELP_HEART_ID))
        return "asks for the lollipop, which the heart level refuses while this help runs";
      return {};
    default:
      if (help_gates::IsKitchenPosition(pos)) {
        // A kitchen step passes if at least one row of the press rules expects this position
        // during this help.
        if (help_gates::AnyRowExpects(help, pos)) return {};
        return "points at " + name + ", which no kitchen part accepts during this help";
      }
      // The customer and the heart counter: the heart help's prompt ends them.
      if (help == static_cast<int>(HELP_ID::HELP_HEART_ID)) return {};
      return "points at " + name + ", which no press, prompt or waitTime ends";
  }
}

}  // namespace

void HelpDeiseigner::Awake() {
  _instance = this;
  // A table filled beforehand is kept, though the instance above is registered either way.
  if (!AllHelpData.empty()) return;
  dw::Content& content = engine().content();
  // One entry for each area is made first, so the position in the list is the area number. Areas
  // with no file or a faulty one stay empty and simply offer no help.
  AllHelpData.assign(kAreas, ALL_HELP_DATA{});
  for (int area = 0; area < kAreas; ++area) {
    if (!content.Exists(AreaFile(area))) continue;  // an area without tutorials
    try {
      // The entry is assigned only after the whole file has been read, so a fault never leaves
      // half a table.
      AllHelpData[static_cast<size_t>(area)] = ReadAreaTable(content, area);
    } catch (const std::exception& e) {
      dw::Log::Error(std::string("The tutorials of area ") + std::to_string(area) + " are left out: " + e.what());
    }
  }
}

// Looked up on every call, so the answer follows a change of area. The pointer leads into
// AllHelpData and must not be kept across a change to that list; it is null when the area index is
// out of range.
const ALL_HELP_DATA* HelpDeiseigner::CurrentArea() const {
  const int area = LevelDesigner::Instance()->AreaIndex();
  if (area < 0 || static_cast<size_t>(area) >= AllHelpData.size()) return nullptr;
  return &AllHelpData[static_cast<size_t>(area)];
}

int HelpDeiseigner::GetHelpStepsIndex(HELP_ID helpId) {
  const ALL_HELP_DATA* area = CurrentArea();
  return area ? FirstHelpIndex(area->HelpData, &HELP_DATA::Help_Id, helpId) : -1;
}

// Returns a copy, because the help cycle erases steps from its list as they are done and the table
// must stay whole for later.
std::vector<HELP_STEPS> HelpDeiseigner::GetHelpSteps(int index) {
  const ALL_HELP_DATA* area = CurrentArea();
  if (!area || index < 0 || static_cast<size_t>(index) >= area->HelpData.size()) return {};
  return area->HelpData[static_cast<size_t>(index)].HelpSteps;
}

std::string HelpDeiseigner::AreaFile(int area) { return "tables/tutorials/area" + std::to_string(area) + ".json"; }

ALL_HELP_DATA HelpDeiseigner::ReadAreaTable(dw::Content& content, int area) {
  const std::string file = AreaFile(area);
  return ParseAreaTable(*content.ReadJson(file), file);
}

// Works on the document alone; the file name serves only to locate faults in the messages.
ALL_HELP_DATA HelpDeiseigner::ParseAreaTable(const dw::Json& doc, const std::string& file) {
  // The tests run from left to right, so the subscript is reached only when the member exists.
  if (!doc.is_object() || !doc.contains("HelpData") || !doc["HelpData"].is_array())
    Fault(file, "expected a list \"HelpData\"");
  // Unknown members are faults so that a misspelt name is reported instead of being silently
  // ignored.
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "HelpData" && it.key() != "comment") Fault(file, "unknown member '" + it.key() + "'");
  ALL_HELP_DATA out;
  std::set<int> seen;
  const dw::Json& list = doc["HelpData"];
  for (size_t i = 0; i < list.size(); ++i) {
    std::string where = file + ": HelpData[" + std::to_string(i) + "]";
    const dw::Json& entry = list[i];
    if (!entry.is_object()) Fault(where, "expected a help object");
    HELP_DATA help;
    bool hasId = false, hasSteps = false;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (it.key() == "Help_Id") {
        help.Help_Id = ReadId<HELP_ID>(*it, &help_ids::HelpByName, 0, help_ids::kHelpCount, where + ".Help_Id", "help id");
        hasId = true;
      } else if (it.key() == "HelpSteps") {
        if (!it->is_array()) Fault(where, "expected a list \"HelpSteps\"");
        // Only noted here. The steps are read after the loop, when the help's id is known whatever
        // the member order, so that their faults can name the help.
        hasSteps = true;
      } else if (it.key() != "comment") {
        Fault(where, "unknown member '" + it.key() + "'");
      }
    }
    // Must come before the next line, which puts the name of the id into the location text.
    if (!hasId) Fault(where, "no \"Help_Id\"");
    where += " (" + std::string(help_ids::Name(help.Help_Id)) + ")";
    if (!hasSteps) Fault(where, "no \"HelpSteps\"");
    // Lookups return the first help with an id, so a second one could never be started.
    if (!seen.insert(static_cast<int>(help.Help_Id)).second) Fault(where, "the help is given twice");
    const dw::Json& steps = entry["HelpSteps"];
    for (size_t s = 0; s < steps.size(); ++s)
      help.HelpSteps.push_back(ReadStep(steps[s], where + ".HelpSteps[" + std::to_string(s) + "]"));
    // Needs the finished list, since whether a step can end depends on both the help's id and the
    // step's index.
    if (const std::string why = WhyUnfinishable(help); !why.empty()) Fault(where, why);
    out.HelpData.push_back(std::move(help));
  }
  return out;
}

// Gives the reason for the first step that cannot end, or an empty string when the help can be
// completed. Step numbers count from 0, as in the HelpSteps[...] locations of the other faults.
std::string HelpDeiseigner::WhyUnfinishable(const HELP_DATA& help) {
  // The cycle would silently skip a help without steps, so it is reported here.
  if (help.HelpSteps.empty()) return "the help has no steps";
  const int id = static_cast<int>(help.Help_Id);
  for (size_t i = 0; i < help.HelpSteps.size(); ++i)
    if (std::string why = WhyStepNeverEnds(id, i, help.HelpSteps[i]); !why.empty())
      return "step " + std::to_string(i) + " " + why;
  return {};
}

// Registered without fields, as the tables come from content files and not from the scene.
DISHWOLD_COMPONENT(HelpDeiseigner);
