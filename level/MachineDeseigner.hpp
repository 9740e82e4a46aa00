#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "data/DesignIds.hpp"
#include "engine/Content.hpp"
#include "engine/Object.hpp"
#include "level/MachineDeseigner1.hpp"
#include "level/MachineDeseigner2.hpp"
#include "level/MachineDeseigner3.hpp"
#include "level/MachineDeseigner4.hpp"
#include "level/MachineDeseigner5.hpp"
#include "level/MachineDeseigner6.hpp"
#include "level/MachineDeseigner7.hpp"
#include "level/MachineDeseigner8.hpp"

// The machine kinds and foods of one area that coin upgrades apply to.
struct AreaMachineEuipmentServices {
  std::vector<MACHINE_IDS> machinesList;
  std::vector<INGREDIENTS_IDS> ingList;
};

// Builds the kitchen of the current sub-level through its area's loader:
// every machine kind of the sub-level's list in order (the dustbin at its
// place), then every ingredient. Also holds each area's upgradable kinds and
// foods for the upgrades screen.
class MachineDeseigner : public Singleton<MachineDeseigner> {
 public:
  static constexpr const char* kTableFile = "tables/machineDesigner.json";

  // entry = area 0 to 7; read from kTableFile when the dispatcher wakes.
  std::vector<AreaMachineEuipmentServices> MES_AreaWiseData;

  void Awake() override;

  // Builds the kitchen of LevelDesigner's current area, level and sub-level.
  void StartLevel();
  void initLevel(int currentArea, int currentLevel, int currentSubLevel);

  // The loader of an area in the loaded scenes; nullptr when there is none.
  static MachineDeseignerBase* LoaderOfArea(int area);

  // Reads kTableFile: {"MES_AreaWiseData": [{"machinesList": [...], "ingList": [...]}, ...]},
  // ids by enumerator name or number. Throws dw::ContentError naming the file and entry.
  static std::vector<AreaMachineEuipmentServices> ReadAreaWiseData(dw::Content& content);

  // The dispatcher and the eight loaders forget their instances.
  static void ResetStatics();
};
