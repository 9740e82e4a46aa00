/*
 * Checks the shipped loaders, templates and design tables against each other instead of using
 * recording parts. Some tests compare data only: the units a loader plans through UnitsFor, its
 * placement rows and the classes in the templates. Others load real kitchens, by sub-level or a
 * whole area at once, and compare the placed parts with the plan or measure what they draw.
 * Loaders and parts are removed before the next kitchen is built, because parts are looked up by
 * unit id across the scenes. The log is expected to stay empty during loading.
 */
#include <gtest/gtest.h>

#include <set>

#include "LoadingFixture.hpp"
#include "data/DesignCatalog.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace loadingtest {
namespace {

using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

// The shipped loaders, templates and design tables.
class ShippedKitchenTest : public LoadingFixture {
 protected:
  // Area numbers start at 0 and template names at 1, so area 0 gives "MachineDeseigner1". The
  // result is null when the template or its loader component is missing.
  MachineDeseignerBase* ShippedLoader(int area) {
    dw::GameObject* o = engine().Instantiate("MachineDeseigner" + std::to_string(area + 1));
    EXPECT_NE(o, nullptr);
    return o ? o->GetComponent<MachineDeseignerBase>() : nullptr;
  }
  // Removes what a kitchen placed.
  void ClearKitchen() {
    // The loader is left alone, so the same one can fill the next kitchen.
    for (Machine* m : Parts()) engine().DestroyImmediate(&m->gameObject());
    // The ice cream container is not a Machine, so Parts() does not find it. It is looked up by
    // name among the root objects.
    for (auto* o : engine().RootObjects(engine().activeScene().handle))
      if (o->name() == "IceCreamContainer") engine().DestroyImmediate(o);
  }
  // What an object draws, with its children: the union of its visible sprites.
  static dw::Rect Drawn(const dw::GameObject& o) {
    // The limits start inside out, so the first visible sprite sets all four. If nothing is
    // visible they stay that way, and the check after the loop reports it.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto* s : o.GetComponentsInChildren<dw::SpriteRenderer>()) {
      if (!s->isVisible()) continue;
      const dw::Rect r = s->bounds();
      x0 = std::min(x0, r.x);
      y0 = std::min(y0, r.y);
      x1 = std::max(x1, r.x + r.width);
      y1 = std::max(y1, r.y + r.height);
    }
    EXPECT_LT(x0, x1) << o.name() << " draws nothing";
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Tells from the template's JSON alone, without creating the object, whether one of its
  // top-level components is the class or derives from it. Types the registry does not know are
  // passed over, and a template without components gives false.
  static bool Carries(const dw::Json& templateDoc, const std::string& className) {
    for (const auto& c : templateDoc.value("components", dw::Json::array())) {
      const dw::ComponentClass* cls = dw::ComponentRegistry::Get().Find(c.value("type", std::string()));
      if (cls && cls->IsOrDerivesFrom(className)) return true;
    }
    return false;
  }
  // Every unit the loader's tables can place, with its class.
  static std::vector<PlannedUnit> AllUnits(const MachineDeseignerBase& loader) {
    // Goes through every machine and ingredient id, including those of other areas. Duplicates are
    // kept, so a unit reached by two ids would be listed twice.
    std::vector<PlannedUnit> out;
    for (int k = 0; k < design_ids::kMachineCount; ++k)
      for (auto& u : loader.UnitsFor(static_cast<K>(k))) out.push_back(u);
    for (int i = 0; i < design_ids::kIngredientCount; ++i)
      for (auto& u : loader.UnitsFor(static_cast<I>(i))) out.push_back(u);
    return out;
  }
  // Compares by unit id, and the first part found with an id stands for it. Parts beyond the given
  // units are not reported. A missing unit ends this function only, and the caller goes on.
  void ExpectPlaced(const std::vector<PlannedUnit>& units) {
    std::map<A, Machine*> placed;
    for (Machine* m : Parts()) placed.emplace(m->MachineId(), m);
    for (const PlannedUnit& u : units) {
      auto it = placed.find(u.unit);
      ASSERT_NE(it, placed.end()) << UnitName(u.unit) << " was not placed";
      EXPECT_TRUE(it->second->componentClass()->IsOrDerivesFrom(u.className)) << UnitName(u.unit);
    }
  }
  // Every sub-level of every area (or of one), at the current upgrade levels.
  void LoadEverySubLevel(int onlyArea = -1) {
    // Takes each sub-level through the same steps: load it, require an empty log, work out the
    // expected units from the design row, compare and clear. A negative onlyArea means all eight
    // areas.
    LevelDesigner& design = *LevelDesigner::Instance();
    ASSERT_EQ(design.areaData.size(), 8u);
    for (int a = 0; a < 8; ++a) {
      if (onlyArea >= 0 && a != onlyArea) continue;
      design.areaIndex = a;
      MachineDeseignerBase* loader = ShippedLoader(a);
      ASSERT_NE(loader, nullptr);
      const auto& levels = design.areaData[static_cast<size_t>(a)].levelData;
      ASSERT_FALSE(levels.empty());
      for (size_t l = 0; l < levels.size(); ++l)
        for (size_t s = 0; s < levels[l].subLevelData.size(); ++s) {
          // The indices count from 0 but the trace reads like the design: the first one is "area 0
          // level 1-A".
          SCOPED_TRACE("area " + std::to_string(a) + " level " + std::to_string(l + 1) + "-" + "ABC"[s]);
          const SUB_LEVEL_DATA& row = levels[l].subLevelData[s];
          MachineDeseigner::Instance()->initLevel(a, static_cast<int>(l), static_cast<int>(s));
          // The log is not cleared in between, so this covers everything since the test began. A
          // caller that causes messages beforehand must clear them first.
          ASSERT_EQ(log().lines().size(), 0u) << log().Dump();
          std::vector<PlannedUnit> planned;
          for (K kind : row.currentMachines)
            for (auto& u : loader->UnitsFor(kind)) planned.push_back(u);
          for (I food : row.currentIngredients)
            for (auto& u : loader->UnitsFor(food)) planned.push_back(u);
          // An empty plan would make the comparison below pass without checking anything.
          ASSERT_FALSE(planned.empty());
          ExpectPlaced(planned);
          // Without this, a unit left from the previous sub-level could stand in for one that this
          // sub-level failed to place.
          ClearKitchen();
        }
      engine().DestroyImmediate(&loader->gameObject());
    }
  }
};

// Matches plan and placement list in both directions: each planned unit needs one row with a
// fitting template, and each row needs a unit that some id of the area's tables can place.
TEST_F(ShippedKitchenTest, EveryUnitOfTheAreaTablesHasOneRowWhoseTemplateCarriesItsClass) {
  for (int a = 0; a < 8; ++a) {
    SCOPED_TRACE("area " + std::to_string(a));
    MachineDeseignerBase* loader = ShippedLoader(a);
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->ServedArea(), a);
    // The map points into the loader's own list, so the loader must stay alive and its list
    // unchanged until the last check.
    std::map<A, const MACHINE_DATA*> rows;
    for (const MACHINE_DATA& row : loader->machinedata) {
      EXPECT_TRUE(rows.emplace(row.machineId, &row).second) << UnitName(row.machineId) << " has two rows";
      // The chef stands above the part, on his walkway.
      EXPECT_EQ(row.chefPosition.x, row.machinePosition.x) << UnitName(row.machineId);
      EXPECT_FLOAT_EQ(row.chefPosition.y, 0.3f) << UnitName(row.machineId);  // along the counter, above the parts
    }
    // Collected for the reverse check at the end, which finds rows that nothing plans.
    std::set<A> planned;
    for (const PlannedUnit& u : AllUnits(*loader)) {
      SCOPED_TRACE(UnitName(u.unit));
      planned.insert(u.unit);
      auto it = rows.find(u.unit);
      ASSERT_NE(it, rows.end()) << "no placement row";
      const std::string& name = it->second->machinePrefeb.name;
      EXPECT_TRUE(Carries(*engine().content().ReadJson("templates/" + name + ".json"), u.className))
          << "templates/" << name << ".json carries no " << u.className;
    }
    // Nothing stands in the list that the area's tables cannot place.
    for (const auto& [unit, row] : rows)
      EXPECT_TRUE(planned.count(unit)) << UnitName(unit) << " is never placed";
    engine().DestroyImmediate(&loader->gameObject());
  }
}

// Units open from the first placement row on, so for the player to see them open from left to
// right, row order, planned order and x position have to agree.
TEST_F(ShippedKitchenTest, StoveUnitsAreListedInTheOrderTheyOpen) {
  const std::vector<std::pair<int, K>> stoves = {
      {0, K::POTATO_CHIP_FRYER}, {1, K::Oven},          {2, K::Clamp_Soup_Bowl}, {2, K::Grill_Machine},
      {3, K::R3_DEEP_FRYER},     {4, K::C5_FISH_FRYER}, {4, K::C5_NOODLE_FRYER}, {6, K::C7_TACO_MACHINE},
      {6, K::C7_CHUROS_MACHINE}, {7, K::C8_DUCK_FRYER}};
  for (const auto& [area, kind] : stoves) {
    SCOPED_TRACE(std::string(design_ids::Name(kind)));
    MachineDeseignerBase* loader = ShippedLoader(area);
    std::vector<A> expected;
    // The taco container is planned along with the taco machines but is not one of the units that
    // open one after another, so it is taken out before comparing.
    for (const PlannedUnit& u : loader->UnitsFor(kind))
      if (u.unit != A::C7_TACO_CONTAINER_MACHINE) expected.push_back(u.unit);
    std::vector<A> listed;
    // Starts far to the left, so the first unit passes the check for growing x.
    float lastX = -100;
    for (const MACHINE_DATA& row : loader->machinedata)
      if (std::find(expected.begin(), expected.end(), row.machineId) != expected.end()) {
        listed.push_back(row.machineId);
        // Side by side, left to right in opening order.
        EXPECT_GT(row.machinePosition.x, lastX);
        EXPECT_FLOAT_EQ(row.machinePosition.y, -1.6f);
        lastX = row.machinePosition.x;
      }
    // Comparing whole lists catches a missing or repeated row as well as a wrong order.
    EXPECT_EQ(listed, expected);
    engine().DestroyImmediate(&loader->gameObject());
  }
}

// Runs at the levels of a new game. The next test repeats it with everything upgraded.
TEST_F(ShippedKitchenTest, EverySubLevelLoadsItsKitchenWithoutAMessage) { LoadEverySubLevel(); }

// Raises every upgradable machine and every food to its maximum, area by area, then loads all
// sub-levels again, so the last table rows are used too.
TEST_F(ShippedKitchenTest, EverySubLevelLoadsItsKitchenAtTheHighestUpgradeLevels) {
  LevelDesigner& design = *LevelDesigner::Instance();
  for (int a = 0; a < 8; ++a) {
    // The area is made current before its kinds are upgraded, and kinds of other areas are skipped
    // in that pass.
    design.areaIndex = a;
    for (const auto& m : design_catalog::UpgradableMachines())
      if (m.area == a)
        while (!game->IsMachineMaxUpgraded(m.id)) game->UpgradeMachineUpgradeLevel(m.id);
    for (int i = 0; i < design_ids::kIngredientCount; ++i)
      if (design_ids::AreaOfIngredient(static_cast<I>(i)) == a)
        while (!game->IsIngredientMaxUpgraded(static_cast<I>(i)))
          game->upgradeIngredientUpgradeLevel(static_cast<I>(i));
  }
  design.areaIndex = 1;
  // Proves on one kind that the upgrades took effect. Otherwise the run below would merely repeat
  // the one at starting levels.
  ASSERT_GT(game->GetMachineUpgradeLevel(K::Oven), 0);
  LoadEverySubLevel();
}

TEST_F(ShippedKitchenTest, UpgradeLevelsPastTheTableLeaveNoPartOut) {
  // A save from a longer table, or a tampered one.
  LevelDesigner::Instance()->areaIndex = 0;
  game->SetMachineLevel(K::COCONUT_MACHINE, 9);
  game->SetMachineLevel(K::POTATO_CHIP_FRYER, 6);
  // One message for each of the two kinds, already logged before any kitchen is loaded.
  EXPECT_EQ(log().Count("is past the upgrade table's highest level"), 2u) << log().Dump();
  // LoadEverySubLevel demands an empty log, so the two expected messages have to go first. It also
  // means that loading must not log them again.
  log().Clear();
  LoadEverySubLevel(0);
  // Loading works with a reduced level but must leave the saved one alone: the 9 is still there
  // afterwards.
  EXPECT_EQ(game->gameData.areas[0].As<BROTHMERE1_DATA>()->CoconutMachineUpgradeLevel, 9);
}

// Places all units of an area at once, the fullest kitchen it can have, and compares the drawn
// boxes pair by pair. If nothing overlaps here, a kitchen with fewer of these units has no overlap
// between the same boxes either.
TEST_F(ShippedKitchenTest, AWholeKitchenStandsWithoutOverlapsInsideTheScreen) {
  // Every unit open, so that every unit shows.
  for (const auto& m : design_catalog::UpgradableMachines())
    if (m.stove) UpgradeRows(m.rowList, "StoveQuantity", {4});
  // The soup bowls open by "Quantity", so the stove loop above does not reach them. Three opens
  // all of their units.
  UpgradeRows("ClampSoupBowlData", "Quantity", {3});
  for (int a = 0; a < 8; ++a) {
    SCOPED_TRACE("area " + std::to_string(a));
    LevelDesigner::Instance()->areaIndex = a;
    MachineDeseignerBase* loader = ShippedLoader(a);
    for (int k = 0; k < design_ids::kMachineCount; ++k) {
      if (loader->UnitsFor(static_cast<K>(k)).empty()) continue;
      // The dustbin has a load call of its own, while the other kinds go through loadMachines.
      if (static_cast<K>(k) == K::DUSTBIN)
        loader->loadDustbin();
      else
        loader->loadMachines(static_cast<K>(k));
    }
    // Every ingredient id is passed in, other areas' foods included. The empty log checked below
    // shows that a loader ignores those quietly.
    for (int i = 0; i < design_ids::kIngredientCount; ++i) loader->loadIngredient(static_cast<I>(i));
    ExpectPlaced(AllUnits(*loader));
    EXPECT_EQ(log().lines().size(), 0u) << log().Dump();

    std::vector<std::pair<std::string, dw::Rect>> boxes;
    // The boxes are measured before the chef is created, so he is never compared with himself.
    for (Machine* m : Parts()) boxes.emplace_back(UnitName(m->MachineId()), Drawn(m->gameObject()));
    for (auto* o : engine().RootObjects(engine().activeScene().handle))
      if (o->name() == "IceCreamContainer") boxes.emplace_back("IceCreamContainer", Drawn(*o));
    for (size_t i = 0; i < boxes.size(); ++i) {
      const dw::Rect& r = boxes[i].second;
      // Inside the design width (the dustbin and the shelf stand at its edges) and below the counter.
      EXPECT_GE(r.x, -8.65f) << boxes[i].first;
      EXPECT_LE(r.x + r.width, 8.85f) << boxes[i].first;
      EXPECT_GE(r.y, -5.0f) << boxes[i].first;
      EXPECT_LE(r.y + r.height, 0.5f) << boxes[i].first;
      // Starting at i + 1 compares each pair once and no box with itself.
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const dw::Rect& o = boxes[j].second;
        // Two boxes are apart when one ends before the other begins on either axis. Touching
        // counts as apart: a box from -1 to 0 and one from 0 to 1 pass.
        const bool apart =
            r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y || o.y + o.height <= r.y;
        EXPECT_TRUE(apart) << boxes[i].first << " overlaps " << boxes[j].first;
      }
    }
    // The chef working at a part stands clear of every part: their state and
    // tap areas stay in view.
    dw::GameObject* chef = engine().Instantiate("Chef");
    ASSERT_NE(chef, nullptr);
    for (Machine* m : Parts()) {
      // He has to be moved before he is measured, since the box is taken from where his sprites
      // are at that moment.
      chef->transform().position(m->ChefStandPosition());
      const dw::Rect c = Drawn(*chef);
      for (const auto& [name, r] : boxes) {
        const bool apart = c.x + c.width <= r.x || r.x + r.width <= c.x || c.y + c.height <= r.y || r.y + r.height <= c.y;
        EXPECT_TRUE(apart) << "the chef at " << UnitName(m->MachineId()) << " covers " << name;
      }
    }
    engine().DestroyImmediate(chef);
    ClearKitchen();
    engine().DestroyImmediate(&loader->gameObject());
  }
}

// Reads the area lists from the shipped content and requires that each area's loader plans at
// least one unit for every kind listed, apart from the two exceptions skipped below. A kind
// without units would be on the list but never appear in the kitchen.
TEST_F(ShippedKitchenTest, TheAreasUpgradableKindsAreHandledByTheirLoaders) {
  const auto areas = MachineDeseigner::ReadAreaWiseData(engine().content());
  ASSERT_EQ(areas.size(), 8u);
  for (int a = 0; a < 8; ++a) {
    SCOPED_TRACE("area " + std::to_string(a));
    MachineDeseignerBase* loader = ShippedLoader(a);
    // The pre-assemblers are placed by the raw trays, not by a kind of their own.
    for (K kind : areas[static_cast<size_t>(a)].machinesList) {
      if (kind == K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE || kind == K::R3_UNFRIED_WADA_INGREDIENT_MACHINE)
        continue;
      EXPECT_FALSE(loader->UnitsFor(kind).empty()) << design_ids::Name(kind);
    }
    engine().DestroyImmediate(&loader->gameObject());
  }
}

}  // namespace
}  // namespace loadingtest
