#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "help/HelpSteps.hpp"

// The step table of the decoration rooms' helps (tables/tutorials, see ScreenHelpTables.hpp).
class RoomHelpDeiseigner : public Singleton<RoomHelpDeiseigner> {
 public:
  std::vector<ROOM_HELP_DATA> RoomHelpData;

  // Reads the table from content unless it was filled already; a table
  // that fails its checks is left out (logged) and no help of it starts.
  void Awake() override;

  // The index of the first help with that id; -1 when none.
  int GetHelpStepsIndex(ROOM_HELP_ID helpId) const { return FirstHelpIndex(RoomHelpData, &ROOM_HELP_DATA::RoomHelpId, helpId); }
  // The steps of that help; empty for an index the table lacks.
  std::vector<ROOM_HELP_STEPS> GetHelpSteps(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= RoomHelpData.size()) return {};
    return RoomHelpData[static_cast<size_t>(index)].RoomHelpSteps;
  }
};
