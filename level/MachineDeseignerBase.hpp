#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/DesignIds.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "level/ALL_MACHINE_IDS.hpp"
#include "level/Machine.hpp"

// One placement row of an area's kitchen: where the unit stands, where the
// chef stands to use it, which unit it is and the template it is copied from.
struct MACHINE_DATA {
  dw::Vector3 machinePosition{0, 0, 0};
  dw::Vector3 chefPosition{0, 0, 0};
  ALL_MACHINE_IDS machineId = ALL_MACHINE_IDS::NONE;
  dw::Template machinePrefeb;
};

namespace dw {
// In content: {"machinePosition": [x, y, z], "chefPosition": [x, y, z],
// "machineId": "Oven_1" (or its number), "machinePrefeb": {"template": "OvenScript"}}.
template <>
struct FieldTraits<MACHINE_DATA> {
  static void Read(MACHINE_DATA& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw

// Units that several trays share, in placement order.
using MachineList = std::vector<dw::Ref<Machine>>;

// One part of an area's table: the unit placed, the class its template must
// carry and the kind it is told before Init.
struct KitchenPartRule {
  ALL_MACHINE_IDS unit;
  const char* className;
  MACHINE_IDS machineType;
};

// An area's tray of one food.
struct TrayRow {
  INGREDIENTS_IDS food;
  const KitchenPartRule* tray;
};

// A part with several units (a multi-unit stove, the clam-soup bowls): every
// placement row of one of its units is placed, in row order, and the first
// `covers` list positions get Init, locked from the opened count on.
struct KitchenUnitsRule {
  MACHINE_IDS kind;
  std::vector<ALL_MACHINE_IDS> units;
  const char* className;
  int covers;               // list positions that get Init
  int alwaysOpen = 1;       // positions open whatever the upgrade row says
  bool byQuantity = false;  // opened by Quantity of the plain rows, not StoveQuantity
};

// A unit that a kind or ingredient of the area places, and the class its
// template carries.
struct PlannedUnit {
  ALL_MACHINE_IDS unit;
  std::string className;
};

// What the eight area loaders share: the placement list, placing one unit,
// single parts, parts with several units, the dustbin and the storage shelf.
// Each loader lives in its area's gameplay scene and knows the kinds and
// ingredients of its area.
class MachineDeseignerBase : public dw::Component {
 public:
  // Configured: every unit the area's kitchen can have.
  std::vector<MACHINE_DATA> machinedata;

  // The area (0 to 7) this loader serves.
  virtual int ServedArea() const = 0;

  // The parts of one machine kind; kinds the area does not handle are ignored.
  virtual void loadMachines(MACHINE_IDS machineId) = 0;
  // The tray of one ingredient; ingredients the area does not handle are ignored.
  // By default the area's tray of that food is placed and told its food.
  virtual void loadIngredient(INGREDIENTS_IDS ingId);
  void loadDustbin();
  void loadStorage();
  // Copies the first row of that unit into the scene at its place and tells
  // the part its unit and chef spot; nullptr when the list has no such row.
  Machine* getMachineDataObject(ALL_MACHINE_IDS machineId);

  // The units a kind or ingredient places (every unit of a multi-unit part),
  // with the classes their templates must carry; empty for what the area
  // does not handle.
  virtual std::vector<PlannedUnit> UnitsFor(MACHINE_IDS kind) const;
  virtual std::vector<PlannedUnit> UnitsFor(INGREDIENTS_IDS ingId) const;

  // The unit whose enumerator is named so; NONE when none is.
  static ALL_MACHINE_IDS UnitByName(std::string_view name);

  // The content file the loader comes from ("templates/MachineDeseigner1.json").
  std::string TemplateFile() const;

 protected:
  static const KitchenPartRule kDustbin;
  static const KitchenPartRule kStorage;

  // The area's tray of a food; nullptr for foods that come from machines or
  // belong to another area.
  virtual const KitchenPartRule* TrayOf(INGREDIENTS_IDS ingId) const = 0;

  const MACHINE_DATA* FirstRow(ALL_MACHINE_IDS unit) const;
  // A copy of the row's template at its place, as the part of that class,
  // told its unit and chef spot; nullptr (reported) when the template does
  // not carry the class.
  Machine* PlaceRow(const MACHINE_DATA& row, std::string_view className);
  // A single part: placed from the first row of its unit, given its kind,
  // scaled when asked, Init(false, level). nullptr when it is not placed.
  Machine* LoadPart(const KitchenPartRule& rule, int level, std::optional<dw::Vector3> scale = std::nullopt);
  // A tray: a single part at the food's own upgrade level, then its ingredient.
  Machine* LoadTray(const KitchenPartRule& rule, INGREDIENTS_IDS ingId,
                    std::optional<dw::Vector3> scale = std::nullopt);
  // A tray that is not told its ingredient.
  Machine* LoadTrayWithoutIngredient(const KitchenPartRule& rule, INGREDIENTS_IDS ingId);
  // Empties the list, places every row of the rule's units and opens them by
  // the kind's upgrade row. `scaleOf` gives a unit's scale, or nothing to keep
  // the template's.
  void LoadUnits(const KitchenUnitsRule& rule, MachineList& list,
                 const std::function<std::optional<dw::Vector3>(ALL_MACHINE_IDS)>& scaleOf);

  // The tray of that food in an area's table; nullptr when it has none.
  static const KitchenPartRule* FindTray(std::span<const TrayRow> rows, INGREDIENTS_IDS food);
  static int MachineLevel(MACHINE_IDS kind);
  static int FoodLevel(INGREDIENTS_IDS ingId);
  static std::vector<PlannedUnit> Planned(const KitchenPartRule& rule);
  static std::vector<PlannedUnit> Planned(const KitchenUnitsRule& rule);
  static dw::Vector3 Uniform(float s) { return {s, s, s}; }

  // Logs a fault of this area's kitchen.
  void Report(const std::string& what) const;

 private:
  // Whether the kind's upgrade rows cover the level (kinds without rows always
  // do); reports the kind and units left out when they do not.
  bool HasUpgradeRow(MACHINE_IDS kind, int level, const std::string& units) const;
  void ReportNoUpgradeRow(MACHINE_IDS kind, int level, const std::string& units) const;
};
