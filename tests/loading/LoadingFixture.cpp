#include "LoadingFixture.hpp"

#include <filesystem>
#include <fstream>

#include "kitchen/BatchCookers.hpp"
#include "kitchen/BowlMachines.hpp"
#include "kitchen/FlavourAssemblers.hpp"
#include "kitchen/PreAssembler.hpp"
#include "kitchen/RawTrays.hpp"
#include "kitchen/SelfRefillingPots.hpp"
#include "kitchen/SinglePots.hpp"
#include "kitchen/Stoves.hpp"
#include "kitchen/ToppingTrays.hpp"
#include "kitchen/WaffleGriddles.hpp"
#include "level/Dustbin.hpp"
#include "level/StorageHandler.hpp"

namespace loadingtest {

// Every class a placement template may carry, each with its recording stand-in.
#define LOADING_PART_CLASSES(X)                                                                              \
  X(CoconutMachine)                                                                                          \
  X(ChipFryerScript)                                                                                         \
  X(WaffleIngrdientScript)                                                                                   \
  X(WaffleMachineScript) X(PotatoChipFryerIngrdientScript) X(PotatoChipFryerToppingIngredientScript) X(      \
      WaffleToppingIngredientScript) X(ChocoJuicerMachine) X(OvenScript) X(DoughnutMakerMachine)             \
      X(OvenIngrdientScript) X(OvenToppingIngredientScript) X(IceCreamIngrdientScript) X(SodaFreezerMachine) \
          X(CustardMakerMachine) X(ClampSoupBowl) X(GrillScript) X(HamMaker) X(GrillIngrdientScript)         \
              X(HamIngredientScript) X(HamToppingIngredientScript) X(GrillToppingIngredientScript)           \
                  X(R3_JuicerMachine) X(R3_DeepFryerScript) X(R3_PavBhajiScript) X(R3_IdliMakerMachine)      \
                      X(R3_DeepFryerRawIngrdientScript) X(R3_DeepFryerUnfriedIngrdientScript)                \
                          X(R3_ToppingIngrdientScript) X(C5_MelonSodaMachine) X(C5_CakeOvenMachine)          \
                              X(C5_SushiMaker) X(C5_FryerScript) X(C5_GrileMakerScript) X(C5_Refrigerator)   \
                                  X(C5_IngrdientScript) X(C5_ToppingIngredientScript) X(C6_BeerMachine)      \
                                      X(C6_BurgerMachineScript) X(C6_HotDogMachineScript)                    \
                                          X(C6_FriedChickenMachineScript) X(C6_PestryMakerScript)            \
                                              X(C6_IceCreamMakerScript) X(C6_ToppingIngredientScript)        \
                                                  X(C7_JuiceMaker) X(C7_TackoPackerScript) X(                \
                                                      C7_TackoMakerScript) X(C7_ChurosMakerScript)           \
                                                      X(C7_TackoIngrdientScript) X(C7_ChurosIngrdientScript) \
                                                          X(C7_ToppingIngredientScript) X(C8_WineMaker)      \
                                                              X(C8_ChickenFryerScript) X(C8_OvenMachine)     \
                                                                  X(C8_MacroonMakerScript)                   \
                                                                      X(C8_SweetMakerScript)                 \
                                                                          X(C8_ToppingIngredientScript)      \
                                                                              X(Dustbin) X(StorageHandler)

template <class T>
void RegisterRecording(const char* name) {
  dw::ComponentClassBuilder<Rec<T>>(name).template base<T>();
}
// The preprocessor joins the two literals: Dustbin is registered as "Rec_Dustbin". Recording
// builds the same name, so both prefixes must stay equal.
#define LOADING_REGISTER(Class) RegisterRecording<Class>("Rec_" #Class);
// The initialiser runs during static initialisation, before the first test reads a template.
// Nothing uses the value itself.
[[maybe_unused]] const bool kRecordingsRegistered = [] {
  LOADING_PART_CLASSES(LOADING_REGISTER)
  return true;
}();
#undef LOADING_REGISTER

std::string UnitName(ALL_MACHINE_IDS unit) { return std::string(all_machine_ids::Name(unit)); }

// ---- save facade

template <class Upgrade>
std::string LoadingGameData::FieldChangedBy(Upgrade&& upgrade) {
  // Finds the save field behind an upgrade by trying it out: it takes the area's record as JSON,
  // runs the upgrade, compares and puts the old record back. The caller need not know the field
  // names, and the trial leaves this record as it was.
  AreaRecord& record = gameData.areas[static_cast<size_t>(LevelDesigner::Instance()->AreaIndex())];
  const dw::Json before = record.getJsonObject();
  upgrade();
  const dw::Json after = record.getJsonObject();
  record.setJsonNode(before);
  // The first differing key is the answer, so the upgrade should touch a single field of the
  // record. An empty string means that nothing in it changed.
  for (auto it = after.begin(); it != after.end(); ++it)
    if (before.at(it.key()) != it.value()) return it.key();
  return {};
}

void LoadingGameData::SetField(const std::string& key, int level) {
  // Replaces one value and leaves the rest of the current area's record as it is.
  AreaRecord& record = gameData.areas[static_cast<size_t>(LevelDesigner::Instance()->AreaIndex())];
  dw::Json node = record.getJsonObject();
  node[key] = level;
  record.setJsonNode(node);
}

void LoadingGameData::SetMachineLevel(MACHINE_IDS kind, int level) {
  // The field is looked for on the first call for a kind and remembered after that. An empty entry
  // means not found yet.
  auto& key = machineFields_[static_cast<int>(kind)];
  if (key.empty()) key = FieldChangedBy([&] { UpgradeMachineUpgradeLevel(kind); });
  // A failed ASSERT leaves only this function, and the calling test runs on with the level not
  // set.
  ASSERT_FALSE(key.empty()) << design_ids::Name(kind) << " has no upgrade level in the save";
  SetField(key, level);
  // Play uses at most the table's highest level; the stored value is kept.
  ASSERT_EQ(GetMachineUpgradeLevel(kind),
            std::min(level, Singleton<UpgradeDeseigner>::Instance()->GetMachineMaxUpgradeLevel(kind)));
}

void LoadingGameData::SetFoodLevel(INGREDIENTS_IDS food, int level) {
  // Foods have a map of their own, because a food and a machine kind can share the same number.
  auto& key = foodFields_[static_cast<int>(food)];
  if (key.empty()) key = FieldChangedBy([&] { upgradeIngredientUpgradeLevel(food); });
  ASSERT_FALSE(key.empty()) << design_ids::Name(food) << " has no upgrade level in the save";
  SetField(key, level);
  ASSERT_EQ(GetIngredientUpgradeLevel(food),
            std::min(level, Singleton<UpgradeDeseigner>::Instance()->GetIngredientMaxUpgradeLevel(food)));
}

// ---- fixture

void LoadingFixture::SetUp() {
  CoreFixture::SetUp();
  std::filesystem::create_directories(extra_.path() / "templates");
  std::filesystem::create_directories(extra_.path() / "tables");
  // From here on files written to the extra root can be found beside the shipped content.
  engine().content().AddRoot(extra_.path());
  // Read before a test can write its own copy. UpgradeRows makes its changes on this document.
  upgrades_ = *engine().content().ReadJson("tables/upgrades.json");
  game = Place<LoadingGameData>("GameData");
  game->NewAreas();
  // The game's sound object, as the splash leaves it: parts start and stop their sounds.
  ASSERT_NE(engine().Instantiate("SoundManager"), nullptr);
  // Setting up may log lines of its own. Tests that count lines start from an empty log.
  log().Clear();
}

void LoadingFixture::ResetStatics() {
  // The journal and the tables are static and would otherwise carry calls and rows over into the
  // next test.
  CoreFixture::ResetStatics();
  GameData::ResetStatics();
  DesignTables::ResetStatics();
  SetUpJournal::ResetStatics();
}

void LoadingFixture::WriteTemplate(const std::string& name, const dw::Json& doc) {
  // The cache is cleared after the write, since it may hold an earlier answer for this name.
  std::ofstream(extra_.path() / "templates" / (name + ".json")) << doc.dump(1);
  engine().content().ClearCache();
}

std::string LoadingFixture::Recording(const std::string& className) {
  const std::string name = "Rec_" + className;
  // A second row of the same class reuses the copy. This also keeps a template that a test has
  // written under the recording name.
  if (engine().content().Exists("templates/" + name + ".json")) return name;
  dw::Json doc = *engine().content().ReadJson("templates/" + className + ".json");
  bool found = false;
  for (auto& c : doc["components"])
    if (c["type"] == className) {
      c["type"] = name;
      found = true;
    }
  // Without a match the copy would place the real class, and its calls would be missing from the
  // journal.
  EXPECT_TRUE(found) << "the template " << className << " carries no " << className;
  WriteTemplate(name, doc);
  return name;
}

MACHINE_DATA LoadingFixture::Row(ALL_MACHINE_IDS unit, const std::string& className, float x, float y) {
  return RowOf(unit, Recording(className), x, y);
}

MACHINE_DATA LoadingFixture::RowOf(ALL_MACHINE_IDS unit, const std::string& templateName, float x, float y) {
  MACHINE_DATA row;
  row.machinePosition = {x, y, 0};
  // The chef stands at the machine's x but at a fixed height, whatever y the machine has.
  row.chefPosition = {x, -0.4f, 0};
  row.machineId = unit;
  row.machinePrefeb = dw::Template{templateName};
  return row;
}

MachineDeseignerBase* LoadingFixture::AreaLoader(int area, std::vector<MACHINE_DATA> rows) {
  // Areas count from 0 and the loader classes from 1, so area 3 gets MachineDeseigner4. An area
  // outside 0 to 7 gives null.
  switch (area) {
    case 0:
      return Loader<MachineDeseigner1>(std::move(rows));
    case 1:
      return Loader<MachineDeseigner2>(std::move(rows));
    case 2:
      return Loader<MachineDeseigner3>(std::move(rows));
    case 3:
      return Loader<MachineDeseigner4>(std::move(rows));
    case 4:
      return Loader<MachineDeseigner5>(std::move(rows));
    case 5:
      return Loader<MachineDeseigner6>(std::move(rows));
    case 6:
      return Loader<MachineDeseigner7>(std::move(rows));
    case 7:
      return Loader<MachineDeseigner8>(std::move(rows));
    default:
      return nullptr;
  }
}

void LoadingFixture::CurrentRow(int area, std::vector<MACHINE_IDS> machines,
                                std::vector<INGREDIENTS_IDS> ingredients) {
  SUB_LEVEL_DATA row;
  row.currentMachines = std::move(machines);
  row.currentIngredients = std::move(ingredients);
  LEVEL_DATA level;
  // The same row three times, so sub-levels 0 to 2 all give these lists. There is only level 0.
  level.subLevelData = {row, row, row};
  LevelDesigner& design = *LevelDesigner::Instance();
  // Drops all earlier level data and keeps at least eight areas. A higher area makes the list
  // longer: area 10 gives 11 entries.
  design.areaData.assign(static_cast<size_t>(std::max(area + 1, 8)), AREA_DATA{});
  design.areaData[static_cast<size_t>(area)].levelData = {level};
  design.areaIndex = area;
}

void LoadingFixture::UpgradeRows(const std::string& list, const std::string& member,
                                 std::vector<int> values) {
  ASSERT_TRUE(upgrades_.contains(list)) << list;
  ASSERT_FALSE(values.empty());
  auto& rows = upgrades_[list];
  // The last value serves all remaining rows: {90, 80} over four rows gives 90, 80, 80, 80. The
  // check above matters, as an empty list would make size() - 1 wrap around.
  for (size_t i = 0; i < rows.size(); ++i) rows[i][member] = values[std::min(i, values.size() - 1)];
  // Writes the whole document, so changes from earlier calls in the same test stay in force.
  std::ofstream(extra_.path() / "tables" / "upgrades.json") << upgrades_.dump(1);
  engine().content().ClearCache();
  // The upgrade table reads its rows anew.
  DesignTables::ResetStatics();
  // The table object goes together with the statics. If it stayed, it would still hold the old
  // rows.
  if (auto* table = engine().FindObjectOfType<UpgradeDeseigner>(true))
    engine().DestroyImmediate(&table->gameObject());
  UpgradeDeseigner::ResetStatics();
}

Machine* LoadingFixture::PartOf(ALL_MACHINE_IDS unit) {
  // With repeated units this gives the first one found, and null if the unit was not placed.
  for (Machine* m : Parts())
    if (m->MachineId() == unit) return m;
  return nullptr;
}

std::vector<SetUpCall> LoadingFixture::CallsOf(ALL_MACHINE_IDS unit) const {
  std::vector<SetUpCall> out;
  // Holds calls of every sort for the unit in the order they were made, not only Init.
  for (const SetUpCall& c : SetUpJournal::calls)
    if (c.unit == unit) out.push_back(c);
  return out;
}

std::vector<ALL_MACHINE_IDS> LoadingFixture::InitOrder() const {
  std::vector<ALL_MACHINE_IDS> out;
  // A unit set up twice appears twice, which is how the tests notice repeated parts.
  for (const SetUpCall& c : SetUpJournal::calls)
    if (c.what == "Init") out.push_back(c.unit);
  return out;
}

}  // namespace loadingtest
