#include "help/HelpGenerator.hpp"

#include "engine/Registry.hpp"

void HelpGenerator::Awake() { _instance = this; }

bool HelpGenerator::IsShowingHelp() { return helpId != -1; }

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS, ALL_MACHINE_IDS) { return IsShowingHelp(); }

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId, CLICKED_IDS) {
  return IsInValidMachinePress(machineId, machineSubId);
}

bool HelpGenerator::IsInValidLolliPopPress() { return IsShowingHelp(); }

// No recipe help can start before the tutorials themselves exist.
void HelpGenerator::CheckForReciepeHelp() {}

DISHWOLD_COMPONENT(HelpGenerator);
