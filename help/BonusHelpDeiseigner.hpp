#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "help/HelpSteps.hpp"

// The step table of the bonus level's helps (tables/tutorials, see ScreenHelpTables.hpp).
class BonusHelpDeiseigner : public Singleton<BonusHelpDeiseigner> {
 public:
  std::vector<BONUS_HELP_DATA> BonusHelpData;

  // Reads the table from content unless it was filled already; a table
  // that fails its checks is left out (logged) and no help of it starts.
  void Awake() override;

  // The index of the first help with that id; -1 when none.
  int GetHelpStepsIndex(BONUS_HELP_ID helpId) const { return FirstHelpIndex(BonusHelpData, &BONUS_HELP_DATA::BonusHelpId, helpId); }
  // The steps of that help; empty for an index the table lacks.
  std::vector<BONUS_HELP_STEPS> GetHelpSteps(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= BonusHelpData.size()) return {};
    return BonusHelpData[static_cast<size_t>(index)].BonusHelpSteps;
  }
};
