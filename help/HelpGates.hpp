#pragma once
#include <utility>
#include <vector>

#include "data/DesignIds.hpp"
#include "help/HELP_ID.hpp"
#include "level/Machine.hpp"

// Which kitchen presses a running level tutorial expects: a row names a
// machine kind, the helps during which it may be pressed and the step
// position it must be pressed at. The level driver's gates and the loader
// of the step tables both read them.
namespace help_gates {

struct MachineRow {
  MACHINE_IDS kind;
  std::vector<int> helps;
  std::vector<HELP_POSTION_ID> positions;
};

// Kitchen parts that report which of their tap areas was pressed.
struct ZoneRow {
  MACHINE_IDS kind;
  std::vector<int> helps;
  std::vector<std::pair<CLICKED_IDS, HELP_POSTION_ID>> zones;
};

const std::vector<MachineRow>& MachineRows();
const std::vector<ZoneRow>& ZoneRows();

const MachineRow* MachineRowOf(MACHINE_IDS kind);
const ZoneRow* ZoneRowOf(MACHINE_IDS kind);

// A press of that kind (in that zone) at that step of that help is expected.
bool MachinePressExpected(MACHINE_IDS kind, int help, HELP_POSTION_ID position);
bool ZonePressExpected(MACHINE_IDS kind, CLICKED_IDS zone, int help, HELP_POSTION_ID position);

// Some row of either table expects a press at that position during that help.
bool AnyRowExpects(int help, HELP_POSTION_ID position);

// The positions that point at a kitchen part (every position but the waiting
// ones, the customer, the heads-up display's controls and the heart counter).
bool IsKitchenPosition(HELP_POSTION_ID position);

}  // namespace help_gates
