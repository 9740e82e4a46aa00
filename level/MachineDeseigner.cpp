/*
 * Builds the kitchen of a sub-level from its design row and reads the upgradable machines and
 * foods of each area from a JSON table. StartLevel passes the current indices to initLevel, which
 * walks the row's machines and then its ingredients, handing each to the loader that LoaderOfArea
 * finds. That loader's instance must exist by then, or the entry is passed over. The table is read
 * separately in Awake, and a failure there is logged without stopping the game.
 */
#include "level/MachineDeseigner.hpp"

#include <string>

#include "data/DesignTables.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"

namespace {
// Accepts a name or a whole number from 0 up to, but not including, count: with a count of 5, 4
// passes and 5 throws. A name that maps to none is refused, so a list can't hold the empty id.
template <class Id>
Id ReadId(const dw::Json& v, Id (*byName)(std::string_view), int count, Id none, const std::string& where) {
  if (v.is_string()) {
    Id id = byName(v.get<std::string>());
    if (id == none) throw dw::ContentError(where + ": unknown id '" + v.get<std::string>() + "'");
    return id;
  }
  if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < count)
    return static_cast<Id>(v.get<int>());
  throw dw::ContentError(where + ": expected an id name or number, found " + v.dump());
}

// The key is tested before v[key] is read, since indexing a const JSON object needs the key to be
// present. The result refers into v, so v must outlive it.
const dw::Json& Member(const dw::Json& v, const char* key, const std::string& where) {
  if (!v.is_object() || !v.contains(key) || !v[key].is_array())
    throw dw::ContentError(where + ": expected a list \"" + key + "\"");
  return v[key];
}
}  // namespace

void MachineDeseigner::Awake() {
  // Lists that are already filled are kept, and the file is not read.
  if (!MES_AreaWiseData.empty()) return;
  dw::Content& content = engine().content();
  if (!content.Exists(kTableFile)) return;
  try {
    // The assignment happens only after the whole table has passed its checks, so an error leaves
    // the lists empty rather than half filled.
    MES_AreaWiseData = ReadAreaWiseData(content);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("The upgradable machines and foods of the areas are not read: ") + e.what());
  }
}

std::vector<AreaMachineEuipmentServices> MachineDeseigner::ReadAreaWiseData(dw::Content& content) {
  const std::string file = kTableFile;
  const dw::Json& doc = *content.ReadJson(file);
  const dw::Json& areas = Member(doc, "MES_AreaWiseData", file);
  // An entry's position is its area index, so a missing or extra entry would leave areas without
  // data or data without an area.
  if (areas.size() != static_cast<size_t>(design_ids::kAreaCount))
    throw dw::ContentError(file + ": MES_AreaWiseData holds " + std::to_string(areas.size()) +
                           " areas; the game has " + std::to_string(design_ids::kAreaCount));
  std::vector<AreaMachineEuipmentServices> out;
  for (size_t a = 0; a < areas.size(); ++a) {
    // Errors carry the full path of the entry, for example "MES_AreaWiseData[2].machinesList[0]"
    // after the file name.
    const std::string where = file + ": MES_AreaWiseData[" + std::to_string(a) + "]";
    AreaMachineEuipmentServices area;
    const dw::Json& machines = Member(areas[a], "machinesList", where);
    for (size_t i = 0; i < machines.size(); ++i)
      area.machinesList.push_back(ReadId(machines[i], &design_ids::MachineByName, design_ids::kMachineCount,
                                         MACHINE_IDS::NONE,
                                         where + ".machinesList[" + std::to_string(i) + "]"));
    const dw::Json& foods = Member(areas[a], "ingList", where);
    for (size_t i = 0; i < foods.size(); ++i)
      area.ingList.push_back(ReadId(foods[i], &design_ids::IngredientByName, design_ids::kIngredientCount,
                                    INGREDIENTS_IDS::None, where + ".ingList[" + std::to_string(i) + "]"));
    // Both lists are known to exist by now, so this pass catches extra keys, which would otherwise
    // be ignored silently.
    for (auto it = areas[a].begin(); it != areas[a].end(); ++it)
      if (it.key() != "machinesList" && it.key() != "ingList")
        throw dw::ContentError(where + ": unknown member '" + it.key() + "'");
    out.push_back(std::move(area));
  }
  return out;
}

void MachineDeseigner::StartLevel() {
  LevelDesigner& design = *LevelDesigner::Instance();
  initLevel(design.AreaIndex(), design.LevelIndex(), design.SubLevelIndex());
}

// The arguments choose the row, but the loader comes from LevelDesigner's own area index. A caller
// must therefore pass the current area for the parts and the loader to match.
void MachineDeseigner::initLevel(int currentArea, int currentLevel, int currentSubLevel) {
  const SUB_LEVEL_DATA* row =
      LevelDesigner::Instance()->GetSubLevelData(currentArea, currentLevel, currentSubLevel);
  if (!row) return;  // the table has said which row it lacks
  // Copies: a part's set-up must not be able to change the lists being walked.
  const std::vector<MACHINE_IDS> machines = row->currentMachines;
  const std::vector<INGREDIENTS_IDS> ingredients = row->currentIngredients;

  // The loader is looked up for every entry; its absence is told once.
  bool told = false;
  // Captures told by reference, so the first failed lookup logs the error and later ones just
  // return null. Area indices count from 0 and loader names from 1: area 2 is reported as
  // MachineDeseigner3.
  auto loader = [&]() -> MachineDeseignerBase* {
    const int area = LevelDesigner::Instance()->AreaIndex();
    MachineDeseignerBase* l = LoaderOfArea(area);
    if (!l && !told) {
      told = true;
      if (area >= 0 && area < design_ids::kAreaCount)
        dw::Log::Error("Kitchen of area " + std::to_string(area) + ": no MachineDeseigner" +
                       std::to_string(area + 1) + " stands in the loaded scenes (templates/MachineDeseigner" +
                       std::to_string(area + 1) + ".json); no kitchen part is placed");
      else
        dw::Log::Error("Kitchen of area " + std::to_string(area) +
                       ": no area has that index; no kitchen part is placed");
    }
    return l;
  };
  for (MACHINE_IDS kind : machines) {
    MachineDeseignerBase* l = loader();
    if (!l) continue;
    // The dustbin has its own loading method; the loadMachines of areas 0 and 1, for instance, has
    // no case for it and would drop it.
    if (kind == MACHINE_IDS::DUSTBIN)
      l->loadDustbin();
    else
      l->loadMachines(kind);
  }
  // Trays come after the machines they serve: area 0's potato tray searches the chip fryer list,
  // which the loop above fills.
  for (INGREDIENTS_IDS ingId : ingredients)
    if (MachineDeseignerBase* l = loader()) l->loadIngredient(ingId);
}

// An index outside 0 to 7 gives null, as does an area whose loader has no instance. A new area
// needs a case here and a line in ResetStatics.
MachineDeseignerBase* MachineDeseigner::LoaderOfArea(int area) {
  switch (area) {
    case 0:
      return MachineDeseigner1::Instance();
    case 1:
      return MachineDeseigner2::Instance();
    case 2:
      return MachineDeseigner3::Instance();
    case 3:
      return MachineDeseigner4::Instance();
    case 4:
      return MachineDeseigner5::Instance();
    case 5:
      return MachineDeseigner6::Instance();
    case 6:
      return MachineDeseigner7::Instance();
    case 7:
      return MachineDeseigner8::Instance();
    default:
      return nullptr;
  }
}

void MachineDeseigner::ResetStatics() {
  // The base must be named here, because a plain ResetStatics() would call this function again
  // without end.
  Singleton<MachineDeseigner>::ResetStatics();
  MachineDeseigner1::ResetStatics();
  MachineDeseigner2::ResetStatics();
  MachineDeseigner3::ResetStatics();
  MachineDeseigner4::ResetStatics();
  MachineDeseigner5::ResetStatics();
  MachineDeseigner6::ResetStatics();
  MachineDeseigner7::ResetStatics();
  MachineDeseigner8::ResetStatics();
}

DISHWOLD_COMPONENT(MachineDeseigner);
