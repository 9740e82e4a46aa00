/*
 * Loads, looks up and reorders star percentages held in StarList by area and then by level. Awake
 * keeps rows that are already set; otherwise it counts the levels of each design area and has Load
 * read and check the JSON table against those counts. Load throws at the first bad entry through
 * Fail, which Awake turns into a logged error and an empty list. GetStarPositionData looks up with
 * the indices of LevelDesigner. InsertLevel edits StarList in place, so later lookups see the
 * moved row.
 */
#include "data/StarPositionSystem.hpp"

#include <string>

#include "data/DesignTables.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Content.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace {

// Joins file, entry and reason into one message. Because it does not return, callers need no
// branch after it: Percentage uses its iterator directly after the check for a missing key.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  throw dw::ContentError(std::string(StarPositionSystem::kFile) + ": " + where + ": " + message);
}

int Percentage(const dw::Json& row, const char* key, const std::string& where) {
  auto it = row.find(key);
  if (it == row.end()) Fail(where, std::string("has no ") + key);
  if (!it->is_number_integer()) Fail(where + "." + key, "expected a whole number, found " + it->dump());
  const int v = it->get<int>();
  if (v < 0 || v > 100) Fail(where + "." + key, "is " + std::to_string(v) + "; a percentage is 0 to 100");
  return v;
}

}  // namespace

// An empty levelsPerArea turns off both count checks; shape, names and ranges are still checked.
// Rows gather in a local vector, so a throw hands no half-read table to the caller.
std::vector<STAR_DATA> StarPositionSystem::Load(dw::Content& content, const std::vector<size_t>& levelsPerArea) {
  // Held until the function ends, since areas and levels below are references into this document.
  std::shared_ptr<const dw::Json> json = content.ReadJson(kFile);
  if (!json->is_object() || !json->contains("StarList") || !(*json)["StarList"].is_array())
    Fail("(top)", "expected an object with the list StarList");
  const dw::Json& areas = (*json)["StarList"];
  if (!levelsPerArea.empty() && areas.size() != levelsPerArea.size())
    Fail("StarList", "holds " + std::to_string(areas.size()) + " areas; the level tables have " +
                         std::to_string(levelsPerArea.size()));
  std::vector<STAR_DATA> out(areas.size());
  for (size_t a = 0; a < areas.size(); ++a) {
    const std::string at = "StarList[" + std::to_string(a) + "]";
    if (!areas[a].is_object() || !areas[a].contains("StarPositionList") || !areas[a]["StarPositionList"].is_array())
      Fail(at, "expected an object with the list StarPositionList");
    const dw::Json& levels = areas[a]["StarPositionList"];
    // Indexing levelsPerArea with a is in range because the area counts were found equal before
    // the loop.
    if (!levelsPerArea.empty() && levels.size() != levelsPerArea[a])
      Fail(at + ".StarPositionList", "holds " + std::to_string(levels.size()) + " levels; area " + std::to_string(a) +
                                         " has " + std::to_string(levelsPerArea[a]));
    for (size_t l = 0; l < levels.size(); ++l) {
      const std::string row = at + ".StarPositionList[" + std::to_string(l) + "]";
      if (!levels[l].is_object()) Fail(row, "expected an object");
      // Unknown names are looked for before the values are read, so a misspelt key is reported by
      // its own name and not as a missing percentage.
      for (auto it = levels[l].begin(); it != levels[l].end(); ++it)
        if (it.key() != "FirtStarPercentage" && it.key() != "SecondStarPercentage" &&
            it.key() != "ThirdStarPercentage")
          Fail(row, "has an unknown member " + it.key());
      STAR_POSITION_DATA d;
      d.FirtStarPercentage = Percentage(levels[l], "FirtStarPercentage", row);
      d.SecondStarPercentage = Percentage(levels[l], "SecondStarPercentage", row);
      d.ThirdStarPercentage = Percentage(levels[l], "ThirdStarPercentage", row);
      // Equal neighbours pass: 40, 40, 90 is accepted, while 60, 50, 90 is refused.
      if (d.FirtStarPercentage > d.SecondStarPercentage || d.SecondStarPercentage > d.ThirdStarPercentage)
        Fail(row, "the three stars must not fall (" + std::to_string(d.FirtStarPercentage) + ", " +
                      std::to_string(d.SecondStarPercentage) + ", " + std::to_string(d.ThirdStarPercentage) + ")");
      out[a].StarPositionList.push_back(d);
    }
  }
  return out;
}

void StarPositionSystem::Awake() {
  if (!StarList.empty()) return;
  std::vector<size_t> levels;
  // One count per area, in the order of areaData. With no areas the list stays empty and Load
  // compares no counts.
  for (const AREA_DATA& area : DesignTables::Current().levels.areaData) levels.push_back(area.levelData.size());
  try {
    StarList = Load(engine().content(), levels);
  } catch (const std::exception& e) {
    // A refused table does not stop the start: the list stays empty and lookups answer zeros.
    dw::Log::Error(std::string("Star table refused: ") + e.what());
    StarList.clear();
  }
}

STAR_POSITION_DATA StarPositionSystem::GetStarPositionData() const {
  LevelDesigner& levels = *LevelDesigner::Instance();
  const int area = levels.AreaIndex();
  // The area is looked up first, and its rows are searched only when that entry exists. The row
  // found is returned as a copy, so callers cannot change StarList through it.
  const STAR_DATA* stars = design_lookup::EntryAt(StarList, area, [] { return std::string("StarList"); });
  if (!stars) return {};
  const STAR_POSITION_DATA* row = design_lookup::EntryAt(
      stars->StarPositionList, levels.LevelIndex(),
      [area] { return "StarList[" + std::to_string(area) + "].StarPositionList"; });
  return row ? *row : STAR_POSITION_DATA{};
}

void StarPositionSystem::InsertLevel() {
  // Returns without a log line when insertion is off or an id is negative; ids that are too large
  // are logged below.
  if (!EnableInsertion || InsertAreaId < 0 || CopyLevelId < 0 || InsertLevelId < 0) return;
  if (static_cast<size_t>(InsertAreaId) >= StarList.size()) {
    dw::Log::Warning("InsertLevel: there is no star area " + std::to_string(InsertAreaId));
    return;
  }
  std::vector<STAR_POSITION_DATA>& list = StarList[static_cast<size_t>(InsertAreaId)].StarPositionList;
  const auto copy = static_cast<size_t>(CopyLevelId);
  const auto insert = static_cast<size_t>(InsertLevelId);
  // The moved row must exist, but the target may equal the row count, which means the end of the
  // list.
  if (copy >= list.size() || insert > list.size()) {
    dw::Log::Warning("InsertLevel: area " + std::to_string(InsertAreaId) + " has star rows 0 to " +
                     std::to_string(static_cast<int>(list.size()) - 1) + "; row " + std::to_string(CopyLevelId) +
                     " cannot move to " + std::to_string(InsertLevelId));
    return;
  }
  const STAR_POSITION_DATA row = list[copy];
  // For rows A B C D, moving 3 to 1 gives A D B C D, and the old D, now at 4, is erased: A D B C.
  // Moving 0 to 2 gives A B A C D, and the old A is still at 0: B A C D. The row count ends as it
  // began.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(insert), row);
  // The original moved one on when the copy went in before it; after it, it stayed.
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(insert <= copy ? copy + 1 : copy));
}

DISHWOLD_COMPONENT(StarPositionSystem)
    .field("StarList", &StarPositionSystem::StarList)
    .field("EnableInsertion", &StarPositionSystem::EnableInsertion)
    .field("InsertAreaId", &StarPositionSystem::InsertAreaId)
    .field("CopyLevelId", &StarPositionSystem::CopyLevelId)
    .field("InsertLevelId", &StarPositionSystem::InsertLevelId)
    .method("InsertLevel", &StarPositionSystem::InsertLevel);
