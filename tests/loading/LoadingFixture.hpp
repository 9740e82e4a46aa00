#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/CoreFixture.hpp"
#include "data/DesignTables.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Json.hpp"
#include "level/MachineDeseigner.hpp"

namespace loadingtest {

// One set-up call a kitchen part received, with what the part held then.
struct SetUpCall {
  std::string what;       // "Init" or "IngredientId"
  std::string className;  // the kitchen class the part stands for
  ALL_MACHINE_IDS unit = ALL_MACHINE_IDS::NONE;
  MACHINE_IDS type = MACHINE_IDS::NONE;
  dw::Vector3 stand{0, 0, 0};
  dw::Vector3 scale{1, 1, 1};
  bool locked = false;
  int level = 0;
  INGREDIENTS_IDS ingredient = INGREDIENTS_IDS::None;
  int initsBefore = 0;  // Init calls the part had received before this call
  Machine* part = nullptr;
};

// Every set-up call of the recording parts, in order.
struct SetUpJournal {
  static inline std::vector<SetUpCall> calls;
  static void ResetStatics() { calls.clear(); }
};

// A kitchen part standing in for the class it derives from: it records its
// set-up and does only what the machine base does.
template <class Base>
class Rec : public Base {
 public:
  int inits = 0;
  void Init(bool locked, int level) override {
    SetUpJournal::calls.push_back(Call("Init", locked, level, INGREDIENTS_IDS::None));
    ++inits;
    this->Machine::Init(locked, level);
  }
  void IngredientId(INGREDIENTS_IDS id) override {
    SetUpJournal::calls.push_back(Call("IngredientId", this->isLocked, this->upgradeLevel, id));
  }

 private:
  SetUpCall Call(const char* what, bool locked, int level, INGREDIENTS_IDS id) {
    std::string name(this->className());
    if (name.rfind("Rec_", 0) == 0) name = name.substr(4);
    return {what,
            name,
            this->machineId,
            this->machineType,
            this->chefStandPosition,
            this->transform().localScale(),
            locked,
            level,
            id,
            inits,
            this};
  }
};

// The save facade without its start-up, with the eight areas of a new game.
class LoadingGameData : public GameData {
 public:
  void Start() override {}
  void NewAreas() {
    for (int a = 0; a < 8; ++a) AddArea(a, 3, 3, 3);
  }
  // Puts a machine kind or a food of the current area at a level, past the
  // table's highest level too.
  void SetMachineLevel(MACHINE_IDS kind, int level);
  void SetFoodLevel(INGREDIENTS_IDS food, int level);

 private:
  void SetField(const std::string& key, int level);
  // The record member that one upgrade changes; empty when none does.
  template <class Upgrade>
  std::string FieldChangedBy(Upgrade&& upgrade);
  std::map<int, std::string> machineFields_, foodFields_;
};

// A headless engine with the shipped content, an extra content folder the
// test writes templates and tables into, the save facade with eight areas,
// and recording stand-ins for every kitchen class.
class LoadingFixture : public CoreFixture {
 protected:
  void SetUp() override;
  void ResetStatics() override;

  // The name of a template that is the shipped template of a class with its
  // part replaced by the recording stand-in ("Rec_OvenScript").
  std::string Recording(const std::string& className);
  // Writes a template of the extra content folder.
  void WriteTemplate(const std::string& name, const dw::Json& doc);
  // A placement row whose template is the recording stand-in of a class.
  MACHINE_DATA Row(ALL_MACHINE_IDS unit, const std::string& className, float x = 0, float y = -1.6f);
  // A row with a template of its own name.
  static MACHINE_DATA RowOf(ALL_MACHINE_IDS unit, const std::string& templateName, float x = 0,
                            float y = -1.6f);

  // Puts the loader of a class in the scene with that placement list.
  template <class L>
  L* Loader(std::vector<MACHINE_DATA> rows) {
    dw::GameObject* o = engine().CreateGameObject(std::string("Loader") + std::to_string(++loaders_));
    L* l = o->AddComponent<L>();
    l->machinedata = std::move(rows);
    return l;
  }
  // The loader of an area (0 to 7) with that placement list.
  MachineDeseignerBase* AreaLoader(int area, std::vector<MACHINE_DATA> rows);
  // The current sub-level of an area: its machine and ingredient lists.
  void CurrentRow(int area, std::vector<MACHINE_IDS> machines, std::vector<INGREDIENTS_IDS> ingredients);
  // Upgrade rows of a list of tables/upgrades.json: row n takes values[n]
  // (the last value for the rows after it). Read anew by the upgrade table.
  void UpgradeRows(const std::string& list, const std::string& member, std::vector<int> values);

  // Every kitchen part in the scenes, in creation order.
  std::vector<Machine*> Parts() { return engine().FindObjectsOfType<Machine>(true); }
  Machine* PartOf(ALL_MACHINE_IDS unit);
  // The journal's entries for one unit.
  std::vector<SetUpCall> CallsOf(ALL_MACHINE_IDS unit) const;
  // Units in the order of their Init calls.
  std::vector<ALL_MACHINE_IDS> InitOrder() const;

  // The extra content folder, searched before the shipped one.
  const std::filesystem::path& Extra() const { return extra_.path(); }

  LoadingGameData* game = nullptr;

 private:
  dwtest::TempDir extra_;
  dw::Json upgrades_;
  int loaders_ = 0;
};

std::string UnitName(ALL_MACHINE_IDS unit);

}  // namespace loadingtest
