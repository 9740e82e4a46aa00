/*
 * Reads an area's placement rows from content and turns them into kitchen parts in the scene.
 * LoadPart handles a single unit, LoadTray adds its ingredient, and LoadUnits handles several
 * units opened by an upgrade count; they all copy the template through PlaceRow. A part learns its
 * chef spot and unit first, then its scale and kind, and gets Init after that. A unit without a
 * placement row is passed over silently, while a failed copy, a wrong class or a missing upgrade
 * row is logged through Report and the unit left out.
 */
#include "level/MachineDeseignerBase.hpp"

#include <algorithm>

#include "data/DesignCatalog.hpp"
#include "data/GameData.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

// Compares the name exactly, case included, with each unit's name in number order. NONE doubles as
// "not found", which the placement row reader reports as an error.
ALL_MACHINE_IDS MachineDeseignerBase::UnitByName(std::string_view name) {
  if (name.empty()) return ALL_MACHINE_IDS::NONE;
  for (int i = 0; i < all_machine_ids::kUnitCount; ++i)
    if (all_machine_ids::Name(static_cast<ALL_MACHINE_IDS>(i)) == name)
      return static_cast<ALL_MACHINE_IDS>(i);
  return ALL_MACHINE_IDS::NONE;
}

namespace dw {
// Members may come in any order, and one that is left out keeps what `out` already holds.
// Positions may therefore be omitted, while the unit and the template are demanded after the loop.
void FieldTraits<MACHINE_DATA>::Read(MACHINE_DATA& out, const Json& v, FieldContext& ctx) {
  if (!v.is_object())
    detail::FieldTypeError(ctx, v,
                           "a placement row {machinePosition, chefPosition, machineId, machinePrefeb}");
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    if (key == "machinePosition") {
      FieldTraits<Vector3>::Read(out.machinePosition, *it, ctx);
    } else if (key == "chefPosition") {
      FieldTraits<Vector3>::Read(out.chefPosition, *it, ctx);
    } else if (key == "machinePrefeb") {
      FieldTraits<Template>::Read(out.machinePrefeb, *it, ctx);
    } else if (key == "machineId") {
      if (it->is_string()) {
        out.machineId = MachineDeseignerBase::UnitByName(it->get<std::string>());
        if (out.machineId == ALL_MACHINE_IDS::NONE)
          ctx.Fail("no kitchen unit is named '" + it->get<std::string>() + "'");
      } else if (it->is_number_integer()) {
        const int n = it->get<int>();
        // The number is checked before the cast; valid ones run from 0 to kUnitCount - 1.
        if (n < 0 || n >= all_machine_ids::kUnitCount)
          ctx.Fail("no kitchen unit has the number " + std::to_string(n));
        out.machineId = static_cast<ALL_MACHINE_IDS>(n);
      } else {
        detail::FieldTypeError(ctx, *it, "a unit name or number");
      }
    } else if (key != "comment") {
      // A "comment" member is let through so that content can carry notes. Other unknown keys are
      // refused, which catches misspelt names that would otherwise leave a default in place.
      ctx.Fail("unknown member '" + key + "' of a placement row");
    }
  }
  if (out.machineId == ALL_MACHINE_IDS::NONE) ctx.Fail("a placement row needs its \"machineId\"");
  if (!out.machinePrefeb)
    ctx.Fail("the placement row of " + std::string(all_machine_ids::Name(out.machineId)) +
             " names no template (\"machinePrefeb\")");
}
}  // namespace dw

const KitchenPartRule MachineDeseignerBase::kDustbin{ALL_MACHINE_IDS::DUSTBIN, "Dustbin",
                                                     MACHINE_IDS::DUSTBIN};
const KitchenPartRule MachineDeseignerBase::kStorage{ALL_MACHINE_IDS::STORAGE, "StorageHandler",
                                                     MACHINE_IDS::STORAGE};

void MachineDeseignerBase::loadDustbin() { LoadPart(kDustbin, 0); }

void MachineDeseignerBase::loadStorage() { LoadPart(kStorage, 0); }

// Only places the unit: kind, scale and Init are left to the caller. Asking for the base class
// name accepts a part of a derived class too.
Machine* MachineDeseignerBase::getMachineDataObject(ALL_MACHINE_IDS machineId) {
  const MACHINE_DATA* row = FirstRow(machineId);
  return row ? PlaceRow(*row, "Machine") : nullptr;
}

std::vector<PlannedUnit> MachineDeseignerBase::UnitsFor(MACHINE_IDS kind) const {
  if (kind == MACHINE_IDS::DUSTBIN) return Planned(kDustbin);
  if (kind == MACHINE_IDS::STORAGE) return Planned(kStorage);
  return {};
}

std::vector<PlannedUnit> MachineDeseignerBase::UnitsFor(INGREDIENTS_IDS ingId) const {
  const KitchenPartRule* tray = TrayOf(ingId);
  return tray ? Planned(*tray) : std::vector<PlannedUnit>{};
}

// The first match wins, so a food listed twice would get its earlier tray.
const KitchenPartRule* MachineDeseignerBase::FindTray(std::span<const TrayRow> rows, INGREDIENTS_IDS food) {
  for (const TrayRow& row : rows)
    if (row.food == food) return row.tray;
  return nullptr;
}

void MachineDeseignerBase::loadIngredient(INGREDIENTS_IDS ingId) {
  if (const KitchenPartRule* tray = TrayOf(ingId)) LoadTray(*tray, ingId);
}

std::string MachineDeseignerBase::TemplateFile() const {
  return "templates/" + std::string(className()) + ".json";
}

// The result points into machinedata, so it must not be held across a change to that list. When a
// unit has two rows, the earlier one is used.
const MACHINE_DATA* MachineDeseignerBase::FirstRow(ALL_MACHINE_IDS unit) const {
  for (const MACHINE_DATA& row : machinedata)
    if (row.machineId == unit) return &row;
  return nullptr;
}

Machine* MachineDeseignerBase::PlaceRow(const MACHINE_DATA& row, std::string_view className) {
  const std::string unit(all_machine_ids::Name(row.machineId));
  dw::GameObject* copy = engine().Instantiate(row.machinePrefeb, row.machinePosition);
  if (!copy) {
    // The engine has said why the copy failed.
    Report("unit " + unit + " is left out: its template \"" + row.machinePrefeb.name + "\" (templates/" +
           row.machinePrefeb.name + ".json) could not be copied");
    return nullptr;
  }
  Machine* part = nullptr;
  // A template may carry several Machine parts; the first whose registered class is className, or
  // derives from it, is taken.
  for (Machine* m : copy->GetComponents<Machine>()) {
    const dw::ComponentClass* cls = m->componentClass();
    if (cls && cls->IsOrDerivesFrom(className)) {
      part = m;
      break;
    }
  }
  if (!part) {
    Report("unit " + unit + " is left out: its template \"" + row.machinePrefeb.name + "\" (templates/" +
           row.machinePrefeb.name + ".json) carries no " + std::string(className));
    // The copy is already in the scene at this point, so it is removed before giving up; otherwise
    // it would stay there with no list or caller knowing it.
    engine().DestroyImmediate(copy);
    return nullptr;
  }
  // Set here so that both are in place before LoadPart or LoadUnits calls Init.
  part->ChefStandPosition(row.chefPosition);
  part->MachineId(row.machineId);
  return part;
}

Machine* MachineDeseignerBase::LoadPart(const KitchenPartRule& rule, int level,
                                        std::optional<dw::Vector3> scale) {
  const MACHINE_DATA* row = FirstRow(rule.unit);
  if (!row) return nullptr;
  // Checked before placing, so a level without a row never puts a copy in the scene. For trays the
  // level is the food's, but it is held against the rows of the tray's kind.
  if (!HasUpgradeRow(rule.machineType, level, std::string(all_machine_ids::Name(rule.unit)))) return nullptr;
  Machine* part = PlaceRow(*row, rule.className);
  if (!part) return nullptr;
  // Scale and kind must precede Init, which can then rely on them. Its first argument is the
  // locked flag: a single part starts open.
  if (scale) part->transform().localScale(*scale);
  part->MachineType(rule.machineType);
  part->Init(false, level);
  return part;
}

Machine* MachineDeseignerBase::LoadTray(const KitchenPartRule& rule, INGREDIENTS_IDS ingId,
                                        std::optional<dw::Vector3> scale) {
  Machine* tray = LoadPart(rule, FoodLevel(ingId), scale);
  // The ingredient arrives after Init has run inside LoadPart, so Init must not depend on it.
  if (tray) tray->IngredientId(ingId);
  return tray;
}

Machine* MachineDeseignerBase::LoadTrayWithoutIngredient(const KitchenPartRule& rule, INGREDIENTS_IDS ingId) {
  return LoadPart(rule, FoodLevel(ingId));
}

void MachineDeseignerBase::LoadUnits(
    const KitchenUnitsRule& rule, MachineList& list,
    const std::function<std::optional<dw::Vector3>(ALL_MACHINE_IDS)>& scaleOf) {
  // Emptied before the early returns below, so a kind that cannot be loaded leaves an empty list
  // and not the units of an earlier call.
  list.clear();
  auto isUnit = [&](ALL_MACHINE_IDS id) {
    for (ALL_MACHINE_IDS u : rule.units)
      if (u == id) return true;
    return false;
  };
  // Rows are gathered in machinedata order, not in the order of rule.units, and that order decides
  // which units open first.
  std::vector<const MACHINE_DATA*> rows;
  for (const MACHINE_DATA& row : machinedata)
    if (isUnit(row.machineId)) rows.push_back(&row);
  if (rows.empty()) return;

  const int level = MachineLevel(rule.kind);
  std::string units;
  for (const MACHINE_DATA* row : rows)
    units += (units.empty() ? "" : ", ") + std::string(all_machine_ids::Name(row->machineId));
  // The opened count comes from the kind's row at that level; without one the units are left out.
  const UpgradeDeseigner& upgrades = *UpgradeDeseigner::Instance();
  // Stays empty when the kind has no row list or the level lies outside it. The sign is tested
  // before the cast, because -1 as size_t would be a huge number.
  std::optional<int> opened;
  if (rule.byQuantity) {
    const auto* plain = upgrades.GetUpgradeList(rule.kind);
    if (plain && level >= 0 && static_cast<size_t>(level) < plain->size())
      opened = (*plain)[static_cast<size_t>(level)].Quantity;
  } else {
    const auto* stove = upgrades.GetSpecialUpgradeList(rule.kind);
    if (stove && level >= 0 && static_cast<size_t>(level) < stove->size())
      opened = (*stove)[static_cast<size_t>(level)].StoveQuantity;
  }
  if (!opened) {
    ReportNoUpgradeRow(rule.kind, level, units);
    return;
  }

  // A unit that fails to place takes no list position, so later ones move up: if the first of
  // three fails, the second becomes position 0 and is opened first.
  for (const MACHINE_DATA* row : rows) {
    Machine* unit = PlaceRow(*row, rule.className);
    if (!unit) continue;
    if (auto scale = scaleOf(row->machineId)) unit->transform().localScale(*scale);
    unit->MachineType(rule.kind);
    list.emplace_back(unit);
  }
  // Only the positions that exist: a kind may cover more positions than it has units.
  const size_t covered = std::min(list.size(), static_cast<size_t>(std::max(rule.covers, 0)));
  // With an opened count of 2, alwaysOpen 1 and three covered units, positions 0 and 1 start open
  // and position 2 locked. A count of 0 still opens position 0. Units beyond `covered` stand in
  // the scene and in the list without Init.
  const int open = std::max(*opened, rule.alwaysOpen);
  for (size_t k = 0; k < covered; ++k)
    if (Machine* unit = list[k].get()) unit->Init(static_cast<int>(k) >= open, level);
}

int MachineDeseignerBase::MachineLevel(MACHINE_IDS kind) {
  return GameData::Instance()->GetMachineUpgradeLevel(kind);
}

int MachineDeseignerBase::FoodLevel(INGREDIENTS_IDS ingId) {
  return GameData::Instance()->GetIngredientUpgradeLevel(ingId);
}

std::vector<PlannedUnit> MachineDeseignerBase::Planned(const KitchenPartRule& rule) {
  return {{rule.unit, rule.className}};
}

std::vector<PlannedUnit> MachineDeseignerBase::Planned(const KitchenUnitsRule& rule) {
  std::vector<PlannedUnit> out;
  for (ALL_MACHINE_IDS u : rule.units) out.push_back({u, rule.className});
  return out;
}

void MachineDeseignerBase::Report(const std::string& what) const {
  dw::Log::Error("Kitchen of area " + std::to_string(ServedArea()) + " (" + TemplateFile() + "): " + what);
}

bool MachineDeseignerBase::HasUpgradeRow(MACHINE_IDS kind, int level, const std::string& units) const {
  const UpgradeDeseigner& upgrades = *UpgradeDeseigner::Instance();
  size_t rows = 0;
  // The special rows are asked first and decide alone when a kind has both lists. Three rows cover
  // levels 0 to 2; level 3 is reported.
  if (const auto* stove = upgrades.GetSpecialUpgradeList(kind)) {
    rows = stove->size();
  } else if (const auto* plain = upgrades.GetUpgradeList(kind)) {
    rows = plain->size();
  } else {
    return true;
  }
  if (level >= 0 && static_cast<size_t>(level) < rows) return true;
  ReportNoUpgradeRow(kind, level, units);
  return false;
}

void MachineDeseignerBase::ReportNoUpgradeRow(MACHINE_IDS kind, int level, const std::string& units) const {
  // The catalog entry only supplies the name of the row list for the message, with a general
  // phrase when there is none.
  const auto* entry = design_catalog::FindUpgradableMachine(kind);
  Report(std::string(design_ids::Name(kind)) + " (" + units +
         ") is left out: tables/upgrades.json has no row for its upgrade level " + std::to_string(level) +
         " in " + (entry ? entry->rowList : "the kind's upgrade rows"));
}
