#include "help/HelpGenerator.hpp"

#include "engine/Registry.hpp"
#include "level_ui/UIManager.hpp"

void HelpGenerator::Awake() { _instance = this; }

bool HelpGenerator::IsShowingHelp() { return helpId != -1; }

// No step asks for the recipe book yet, so a shown help refuses it; the open
// in-level shop refuses it too.
bool HelpGenerator::IsInRecipeBookPress() { return UIManager::Instance()->ShopPopOpen || IsShowingHelp(); }

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS, ALL_MACHINE_IDS) { return IsShowingHelp(); }

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId, CLICKED_IDS) {
  return IsInValidMachinePress(machineId, machineSubId);
}

DISHWOLD_COMPONENT(HelpGenerator);
