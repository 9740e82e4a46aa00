#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "help/HelpSteps.hpp"

// The step table of the map's helps (tables/tutorials, see ScreenHelpTables.hpp).
class MapHelpDeiseigner : public Singleton<MapHelpDeiseigner> {
 public:
  std::vector<MAP_HELP_DATA> MapHelpData;

  // Reads the table from content unless it was filled already; a table
  // that fails its checks is left out (logged) and no help of it starts.
  void Awake() override;

  // The index of the first help with that id; -1 when none.
  int GetHelpStepsIndex(MAP_HELP_ID helpId) const { return FirstHelpIndex(MapHelpData, &MAP_HELP_DATA::MapHelpId, helpId); }
  // The steps of that help; empty for an index the table lacks.
  std::vector<MAP_HELP_STEPS> GetHelpSteps(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= MapHelpData.size()) return {};
    return MapHelpData[static_cast<size_t>(index)].MapHelpSteps;
  }
};
