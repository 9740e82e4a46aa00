#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "help/HelpSteps.hpp"

// The step table of the map's helps, empty until the content fills it.
class MapHelpDeiseigner : public Singleton<MapHelpDeiseigner> {
 public:
  std::vector<MAP_HELP_DATA> MapHelpData;

  // The index of the first help with that id; -1 when none.
  int GetHelpStepsIndex(MAP_HELP_ID helpId) const { return FirstHelpIndex(MapHelpData, &MAP_HELP_DATA::MapHelpId, helpId); }
  // The steps of that help; empty for an index the table lacks.
  std::vector<MAP_HELP_STEPS> GetHelpSteps(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= MapHelpData.size()) return {};
    return MapHelpData[static_cast<size_t>(index)].MapHelpSteps;
  }
};
