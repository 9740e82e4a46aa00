/*
 * Turns the JSON step tables of the map, bonus and room helps into typed lists, and rejects a
 * table whose help could get stuck. ReadMap, ReadBonus and ReadRoom load a document and hand it to
 * their Parse function, which calls the shared ParseTable with the key names, name lists and
 * callbacks of its screen. ParseTable reads each entry strictly, builds its steps through
 * ReadStep, and asks WhyUnfinishable whether every step has something that ends it. The problems
 * found here go through Fault with a path to the spot, and the code relies on Fault not returning.
 */
#include "help/ScreenHelpTables.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "engine/Registry.hpp"
#include "help/HelpIds.hpp"
#include "help/HelpTableRead.hpp"

namespace screen_help_tables {

namespace {

using MP = MAP_HELP_POSTION_ID;
using MH = MAP_HELP_ID;
using BP = BONUS_HELP_POSTION_ID;
using RP = ROOM_HELP_POSTION_ID;

// The index of a name is the value that gets cast to the enum, so the order here must match the
// enum's numbering. A new enumerator needs its name at the same index, and the array size raised
// with it.
constexpr std::array<std::string_view, 14> kMapHelps = {
    "HELP_GAME_START",          "HELP_GAME_UPGRADE",           "HELP_GAME_AVATAR",
    "HELP_GAME_NO_BURN",        "HELP_GAME_EXTRA_TIP",         "HELP_GAME_INSTANT_COOK",
    "HELP_GAME_CARD_OPEN",      "HELP_GAME_DAILY_TASK_HELP",   "HELP_GAME_DECOR_ROOM_HELP",
    "HELP_GAME_DECOR_GENERIC_HELP", "HELP_GAME_DECOR_SECOND_ROOM_HELP", "HELP_GAME_SECOND_LEVEL_HELP",
    "HELP_GAME_LEVEL_REPLAY_HELP", "HELP_GAME_STOVE_PURCHASE"};
constexpr std::array<std::string_view, 18> kMapPositions = {
    "HELP_POS_NONE",        "HELP_POS_PLAY",        "HELP_POS_LEVEL",        "HELP_POS_START",
    "HELP_POS_UPGRADE",     "HELP_POS_MACHINE_ITEM", "HELP_POS_BUTTON",      "HELP_POS_MACHINE_PURCHASE_ITEM",
    "HELP_POS_INTRO",       "HELP_POS_AVTAR",       "HELP_POS_NO_BURN",      "HELP_POS_EXTRA_TIP",
    "HELP_POS_INSTANT_COOK", "HELP_POS_CARD_OPEN",  "HELP_POS_DAILY_TASK",   "HELP_POS_DECOR_ROOM",
    "HELP_POS_DECOR_ROOM_CARD", "HELP_POS_LEVEL_6B"};
constexpr std::array<std::string_view, 2> kBonusHelps = {"HELP_INTRO", "HELP_TRASH"};
constexpr std::array<std::string_view, 3> kBonusPositions = {"HELP_POS_NONE", "HELP_POS_RECIPE", "HELP_POS_TRASH"};
constexpr std::array<std::string_view, 1> kRoomHelps = {"HELP_INTRO"};
// HELP_POS_CHAIR_TICK stands at index 4, which is its value in ROOM_HELP_POSTION_ID; swapping two
// names would silently point steps at the wrong control.
constexpr std::array<std::string_view, 7> kRoomPositions = {
    "HELP_POS_NONE",     "HELP_POS_CHAIR_ICON", "HELP_POS_CHAIR_UNLOCK", "HELP_POS_CHAIR_VARIATION_INFO",
    "HELP_POS_CHAIR_TICK", "HELP_POS_POT_ICON", "HELP_POS_POT_UNLOCK"};

using help_read::Fault;
using help_read::ReadFloat;
using help_read::ReadVector;
using help_read::ReadVector2;

// Accepts either a name or its number: for room positions, "HELP_POS_POT_ICON" and 5 both give 5.
// Names must match exactly, including case.
template <size_t N>
int ReadEnum(const dw::Json& v, const std::array<std::string_view, N>& names, const std::string& where,
             const char* kind) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    for (size_t i = 0; i < N; ++i)
      if (names[i] == s) return static_cast<int>(i);
    Fault(where, std::string("unknown ") + kind + " '" + s + "'");
  }
  // Only whole numbers from 0 to N - 1 pass. With the 7 room positions, 6 is the last one taken,
  // while 7, -1 and 2.5 are faults, so the later cast to the enum yields a listed value.
  if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < static_cast<int>(N)) return v.get<int>();
  Fault(where, std::string("expected a ") + kind + " name or number, found " + v.dump());
}

// Used for messages only; a value outside the list is printed as its number instead of failing.
template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int value) {
  return value >= 0 && value < static_cast<int>(N) ? std::string(names[static_cast<size_t>(value)])
                                                   : std::to_string(value);
}

// Members may come in any order and may be left out, in which case the HELP_RECT default stays. An
// unknown key is a fault, so a misspelt one can't pass as a missing one.
HELP_RECT ReadRect(const dw::Json& v, const std::string& where) {
  if (!v.is_object()) Fault(where, "expected a rectangle object, found " + v.dump());
  HELP_RECT r;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    const std::string at = where + "." + key;
    if (key == "anchoredPosition") r.anchoredPosition = ReadVector2(*it, at);
    else if (key == "sizeDelta") r.sizeDelta = ReadVector2(*it, at);
    else if (key == "position") r.position = ReadVector(*it, at);
    else if (key == "localScale") r.localScale = ReadVector(*it, at, 1);
    else Fault(where, "unknown member '" + key + "'");
  }
  return r;
}

// The members every screen step has; `extra` reads the others (false: unknown).
template <class Step, size_t N, class Extra>
Step ReadStep(const dw::Json& v, const std::string& where, const std::array<std::string_view, N>& positions,
              Extra extra) {
  if (!v.is_object()) Fault(where, "expected a step object");
  Step s;
  // These record what was present in the JSON, which the finished step can no longer tell: a
  // left-out Step_Id and one given as its default would look the same.
  bool hasId = false, hasRect = false;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    const std::string at = where + "." + key;
    if (key == "Step_Id") {
      s.Step_Id = static_cast<decltype(s.Step_Id)>(ReadEnum(*it, positions, at, "step position"));
      // The readers in this chain do their work inside the conditions: each one that knows the key
      // stores the value and returns true, which ends the chain.
      hasId = true;
    } else if (help_read::ReadStepMember(s, key, *it, at)) {
      // Desc, waitTime, HandId: read.
    } else if (key == "helpPosition") {
      s.helpPosition = ReadRect(*it, at);
      hasRect = true;
    } else if (key == "HandPos") {
      s.HandPos = ReadRect(*it, at);
      // Target members are tried before the screen's own extras. Only when both decline the key is
      // it reported as unknown.
      hasRect = true;
    } else if (!help_read::ReadTargetMember(s.target, key, *it, at) && !extra(s, key, *it, at)) {
      Fault(where, "unknown member '" + key + "'");
    }
  }
  // Has to wait until the loop is done, because it judges the members together and they may stand
  // in any order.
  help_read::CheckStep(hasId, s.target, hasRect, v, where);
  return s;
}

// Returning false for another key lets the caller report it as unknown. A crossEnable that isn't a
// boolean, such as 1 or "true", is a fault and is not converted.
template <class Step>
bool ReadCross(Step& s, const std::string& key, const dw::Json& v, const std::string& at) {
  if (key != "crossEnable") return false;
  if (!v.is_boolean()) Fault(at, "expected true or false");
  s.crossEnable = v.get<bool>();
  return true;
}

// One table: its list of entries, each with its id and steps.
template <class Data, class Step, size_t NH, size_t NP, class Extra, class Why>
std::vector<Data> ParseTable(const dw::Json& doc, const std::string& file, const char* listKey, const char* idKey,
                             const char* stepsKey, const std::array<std::string_view, NH>& helps,
                             const std::array<std::string_view, NP>& positions, Extra extra, Why why,
                             void (*fill)(Data&, int, std::vector<Step>)) {
  // The object test comes first, so the key lookups after it run on an object only.
  if (!doc.is_object() || !doc.contains(listKey) || !doc[listKey].is_array())
    Fault(file, std::string("expected a list \"") + listKey + "\"");
  // Besides the list, only "comment" is allowed at the top level, so a misspelt key is reported
  // and not skipped.
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != listKey && it.key() != "comment") Fault(file, "unknown member '" + it.key() + "'");
  std::vector<Data> out;
  // Ids met so far. A second entry with the same id would never be reached by a lookup that stops
  // at the first match, so it is refused.
  std::set<int> seen;
  const dw::Json& list = doc[listKey];
  for (size_t i = 0; i < list.size(); ++i) {
    std::string where = file + ": " + listKey + "[" + std::to_string(i) + "]";
    const dw::Json& entry = list[i];
    if (!entry.is_object()) Fault(where, "expected a help object");
    for (auto it = entry.begin(); it != entry.end(); ++it)
      if (it.key() != idKey && it.key() != stepsKey && it.key() != "comment")
        Fault(where, "unknown member '" + it.key() + "'");
    if (!entry.contains(idKey)) Fault(where, std::string("no \"") + idKey + "\"");
    // Read before the steps so that later messages can carry the name: a fault in the third step
    // of the room help is located at RoomHelpData[0] (HELP_INTRO).RoomHelpSteps[2].
    const int id = ReadEnum(entry[idKey], helps, where + "." + idKey, "help id");
    where += " (" + NameOf(helps, id) + ")";
    if (!entry.contains(stepsKey) || !entry[stepsKey].is_array())
      Fault(where, std::string("expected a list \"") + stepsKey + "\"");
    if (!seen.insert(id).second) Fault(where, "the help is given twice");
    std::vector<Step> steps;
    const dw::Json& list2 = entry[stepsKey];
    // Steps keep the order of the file. WhyUnfinishable judges them by their index, so reordering
    // them in a table can make it fail.
    for (size_t s = 0; s < list2.size(); ++s)
      steps.push_back(ReadStep<Step>(list2[s], where + "." + stepsKey + "[" + std::to_string(s) + "]", positions, extra));
    Data data;
    fill(data, id, std::move(steps));
    // Runs after fill because the verdict depends on the help id as well as on the steps. One bad
    // entry fails the whole table, not just that help.
    if (const std::string reason = why(data); !reason.empty()) Fault(where, reason);
    out.push_back(std::move(data));
  }
  return out;
}

// The map press that a step at that position waits for, as the gate takes it during that help.
bool MapPressAccepted(MH help, MP pos) {
  // Has to agree with what MapHelpGenerator::IsInValidPress accepts. HELP_POS_NONE,
  // HELP_POS_MACHINE_ITEM and HELP_POS_INTRO have no case here, so a step at one of them needs a
  // waitTime.
  switch (pos) {
    case MP::HELP_POS_PLAY: return help == MH::HELP_GAME_START;
    case MP::HELP_POS_LEVEL: return help == MH::HELP_GAME_SECOND_LEVEL_HELP;
    case MP::HELP_POS_LEVEL_6B: return help == MH::HELP_GAME_LEVEL_REPLAY_HELP;
    case MP::HELP_POS_START: return help == MH::HELP_GAME_SECOND_LEVEL_HELP || help == MH::HELP_GAME_LEVEL_REPLAY_HELP;
    case MP::HELP_POS_UPGRADE: return help == MH::HELP_GAME_UPGRADE || help == MH::HELP_GAME_STOVE_PURCHASE;
    case MP::HELP_POS_BUTTON: return help == MH::HELP_GAME_UPGRADE;
    case MP::HELP_POS_MACHINE_PURCHASE_ITEM: return help == MH::HELP_GAME_STOVE_PURCHASE;
    case MP::HELP_POS_AVTAR: return help == MH::HELP_GAME_AVATAR;
    case MP::HELP_POS_NO_BURN: return help == MH::HELP_GAME_NO_BURN;
    case MP::HELP_POS_EXTRA_TIP: return help == MH::HELP_GAME_EXTRA_TIP;
    case MP::HELP_POS_INSTANT_COOK: return help == MH::HELP_GAME_INSTANT_COOK;
    case MP::HELP_POS_CARD_OPEN: return help == MH::HELP_GAME_CARD_OPEN;
    case MP::HELP_POS_DAILY_TASK: return help == MH::HELP_GAME_DAILY_TASK_HELP;
    case MP::HELP_POS_DECOR_ROOM:
      return help == MH::HELP_GAME_DECOR_ROOM_HELP || help == MH::HELP_GAME_DECOR_GENERIC_HELP ||
             help == MH::HELP_GAME_DECOR_SECOND_ROOM_HELP;
    case MP::HELP_POS_DECOR_ROOM_CARD: return help == MH::HELP_GAME_DECOR_SECOND_ROOM_HELP;
    default: return false;
  }
}

// A press that sets the help walking and opens a screen that never calls
// ResetWalking: the layer would stay hidden, so the help must end with it.
bool LeavesForGood(MH help, MP pos) {
  // The help id matters only for HELP_POS_DECOR_ROOM; the other positions give the same answer in
  // every help.
  switch (pos) {
    case MP::HELP_POS_AVTAR:          // the outfit shop
    case MP::HELP_POS_NO_BURN:        // the booster toggles stay on the start screen
    case MP::HELP_POS_EXTRA_TIP:
    case MP::HELP_POS_INSTANT_COOK:
    case MP::HELP_POS_CARD_OPEN:      // the area cards
    case MP::HELP_POS_DAILY_TASK:     // the daily tasks
    case MP::HELP_POS_DECOR_ROOM_CARD:  // a room's scene
      return true;
    case MP::HELP_POS_DECOR_ROOM:
      // Only the second room's help is handed back, by the room card's unlock.
      return help != MH::HELP_GAME_DECOR_SECOND_ROOM_HELP;
    default:
      return false;
  }
}

// The cast relies on id having come from ReadEnum, which limits it to the listed values.
// ParseTable reaches the differently named members of the three data types through these fill
// functions.
void FillMap(MAP_HELP_DATA& d, int id, std::vector<MAP_HELP_STEPS> steps) {
  d.MapHelpId = static_cast<MH>(id);
  d.MapHelpSteps = std::move(steps);
}
void FillBonus(BONUS_HELP_DATA& d, int id, std::vector<BONUS_HELP_STEPS> steps) {
  d.BonusHelpId = static_cast<BONUS_HELP_ID>(id);
  d.BonusHelpSteps = std::move(steps);
}
void FillRoom(ROOM_HELP_DATA& d, int id, std::vector<ROOM_HELP_STEPS> steps) {
  d.RoomHelpId = static_cast<ROOM_HELP_ID>(id);
  d.RoomHelpSteps = std::move(steps);
}

}  // namespace

// Returns the reason why the help could get stuck, or an empty string when it can run to its end.
// The first problem found is the one reported.
std::string WhyUnfinishable(const MAP_HELP_DATA& help) {
  if (help.MapHelpSteps.empty()) return "the help has no steps";
  const auto& steps = help.MapHelpSteps;
  for (size_t i = 0; i < steps.size(); ++i) {
    const MAP_HELP_STEPS& s = steps[i];
    const std::string name = NameOf(kMapPositions, static_cast<int>(s.Step_Id));
    // Without a waitTime only a press can end the step, so it must be one this help accepts.
    // HELP_GAME_AVATAR waiting at HELP_POS_PLAY is rejected, since that press counts only in
    // HELP_GAME_START.
    if (s.waitTime == 0 && !MapPressAccepted(help.MapHelpId, s.Step_Id))
      return "step " + std::to_string(i) + " waits at " + name + " for a press this help never takes, and has no waitTime";
    // The last step may leave for good, earlier ones may not. In HELP_GAME_DECOR_SECOND_ROOM_HELP,
    // the steps HELP_POS_DECOR_ROOM and then HELP_POS_DECOR_ROOM_CARD pass: the first is handed
    // back and the second is last. In HELP_GAME_DECOR_ROOM_HELP, any step after a
    // HELP_POS_DECOR_ROOM press is refused.
    if (i + 1 < steps.size() && s.waitTime == 0 && LeavesForGood(help.MapHelpId, s.Step_Id))
      return "step " + std::to_string(i + 1) + " follows the " + name +
             " press, whose screen never hands the help back: the help must end there";
  }
  return {};
}

std::string WhyUnfinishable(const BONUS_HELP_DATA& help) {
  if (help.BonusHelpSteps.empty()) return "the help has no steps";
  const auto& steps = help.BonusHelpSteps;
  for (size_t i = 0; i < steps.size(); ++i) {
    const BONUS_HELP_STEPS& s = steps[i];
    // A timed step ends by itself, so its position and index don't matter.
    if (s.waitTime > 0) continue;
    bool ends = false;
    // In the introduction, what ends a step depends on its index. HELP_POS_RECIPE without a
    // waitTime passes at index 1, 2 or 3 but fails at 0 or 4, so inserting a step near the front
    // can invalidate the ones behind it.
    if (help.BonusHelpId == BONUS_HELP_ID::HELP_INTRO)
      // The customer's arrival, the first two recipe presses, the prompt.
      ends = (i == 0 && s.Step_Id == BP::HELP_POS_NONE) || (i >= 1 && i <= 3 && s.Step_Id == BP::HELP_POS_RECIPE);
    else
      ends = s.Step_Id == BP::HELP_POS_TRASH;
    if (!ends)
      return "step " + std::to_string(i) + " at " + NameOf(kBonusPositions, static_cast<int>(s.Step_Id)) +
             " is ended by no press, arrival or prompt and has no waitTime (the back key would wait on it)";
  }
  return {};
}

std::string WhyUnfinishable(const ROOM_HELP_DATA& help) {
  if (help.RoomHelpSteps.empty()) return "the help has no steps";
  for (size_t i = 0; i < help.RoomHelpSteps.size(); ++i) {
    const ROOM_HELP_STEPS& s = help.RoomHelpSteps[i];
    // The room gate refuses a press at HELP_POS_NONE, so only a waitTime can move such a step on.
    // Other positions are not checked against the help.
    if (s.waitTime == 0 && s.Step_Id == RP::HELP_POS_NONE)
      return "step " + std::to_string(i) + " points at nothing and has no waitTime";
  }
  return {};
}

std::vector<MAP_HELP_DATA> ParseMap(const dw::Json& doc, const std::string& file) {
  // Map steps have no extra members, so a key the shared readers don't know, or a misspelt one,
  // ends as an unknown member.
  auto none = [](MAP_HELP_STEPS&, const std::string&, const dw::Json&, const std::string&) { return false; };
  // The lambda picks the overload for this data type; the bare name WhyUnfinishable is overloaded,
  // and ParseTable could not deduce its parameter from it.
  auto why = [](const MAP_HELP_DATA& d) { return WhyUnfinishable(d); };
  return ParseTable<MAP_HELP_DATA, MAP_HELP_STEPS>(doc, file, "MapHelpData", "MapHelpId", "MapHelpSteps", kMapHelps,
                                                   kMapPositions, none, why, &FillMap);
}

std::vector<BONUS_HELP_DATA> ParseBonus(const dw::Json& doc, const std::string& file) {
  auto cross = [](BONUS_HELP_STEPS& s, const std::string& k, const dw::Json& v, const std::string& at) {
    return ReadCross(s, k, v, at);
  };
  auto why = [](const BONUS_HELP_DATA& d) { return WhyUnfinishable(d); };
  return ParseTable<BONUS_HELP_DATA, BONUS_HELP_STEPS>(doc, file, "BonusHelpData", "BonusHelpId", "BonusHelpSteps",
                                                       kBonusHelps, kBonusPositions, cross, why, &FillBonus);
}

std::vector<ROOM_HELP_DATA> ParseRoom(const dw::Json& doc, const std::string& file) {
  // Room steps take crossEnable as their one extra member; DrawStep of the room driver shows or
  // hides the cross by it.
  auto cross = [](ROOM_HELP_STEPS& s, const std::string& k, const dw::Json& v, const std::string& at) {
    return ReadCross(s, k, v, at);
  };
  auto why = [](const ROOM_HELP_DATA& d) { return WhyUnfinishable(d); };
  return ParseTable<ROOM_HELP_DATA, ROOM_HELP_STEPS>(doc, file, "RoomHelpData", "RoomHelpId", "RoomHelpSteps",
                                                     kRoomHelps, kRoomPositions, cross, why, &FillRoom);
}

// The file name is passed twice: once to load the document and once as the start of every fault
// message about it.
std::vector<MAP_HELP_DATA> ReadMap(dw::Content& content) { return ParseMap(*content.ReadJson(kMapFile), kMapFile); }
std::vector<BONUS_HELP_DATA> ReadBonus(dw::Content& content) {
  return ParseBonus(*content.ReadJson(kBonusFile), kBonusFile);
}
std::vector<ROOM_HELP_DATA> ReadRoom(dw::Content& content) { return ParseRoom(*content.ReadJson(kRoomFile), kRoomFile); }

}  // namespace screen_help_tables
