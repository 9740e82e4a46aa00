#include "help/HelpGenerator.hpp"

#include "engine/Registry.hpp"

void HelpGenerator::Awake() { _instance = this; }

bool HelpGenerator::IsShowingHelp() { return helpId != -1; }

HELP_STEPS HelpGenerator::GetStep() { return helpSteps.empty() ? HELP_STEPS{} : helpSteps.front(); }

void HelpGenerator::IncrementStep() {
  if (!IsShowingHelp()) return;
  if (!helpSteps.empty()) helpSteps.erase(helpSteps.begin());
  stepCount += 1;
  if (helpSteps.empty()) helpId = -1;
}

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS, ALL_MACHINE_IDS) { return IsShowingHelp(); }

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId, CLICKED_IDS) {
  return IsInValidMachinePress(machineId, machineSubId);
}

DISHWOLD_COMPONENT(HelpGenerator);
