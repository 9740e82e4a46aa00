#include "help/HelpGenerator.hpp"

#include "core/Singleton.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "level_ui/UIManager.hpp"

void HelpGenerator::Awake() { _instance = this; }

bool HelpGenerator::IsShowingHelp() { return helpId != -1; }

HELP_STEPS HelpGenerator::GetStep() { return helpSteps.empty() ? HELP_STEPS{} : helpSteps.front(); }

void HelpGenerator::IncrementStep() {
  if (!IsShowingHelp()) return;
  if (!helpSteps.empty()) helpSteps.erase(helpSteps.begin());
  stepCount += 1;
  if (helpSteps.empty()) helpId = -1;
}

std::vector<HELP_STEPS> HelpGenerator::StepsOf(HELP_ID) { return {}; }

void HelpGenerator::CreateHelp(HELP_ID id) {
  if (IsShowingHelp()) return;
  std::vector<HELP_STEPS> found = StepsOf(id);
  if (found.empty()) return;
  helpSteps = std::move(found);
  stepCount = 0;
  helpId = static_cast<int>(id);
}

bool HelpGenerator::IsInValidCustomerPress() {
  if (IsShowingHelp() && GetStep().Step_Id != HELP_POSTION_ID::HELP_POS_CUSTOMER_CLICK) return true;
  // The heart and lollipop levels of the first area wait for their tutorial.
  LevelDesigner& levels = *LevelDesigner::Instance();
  if (levels.AreaIndex() == 0 && levels.SubLevelIndex() == 0) {
    GameData& data = *Singleton<GameData>::Instance();
    if (levels.LevelIndex() == 6 && (!data.IsHeartHelpCompleted() || helpId == static_cast<int>(HELP_ID::HELP_HEART_ID)))
      return true;
    if (levels.LevelIndex() == 7 &&
        (!data.IsLolliPopHelpCompleted() || helpId == static_cast<int>(HELP_ID::HELP_LOLIPOP_ID)))
      return true;
  }
  return false;
}

bool HelpGenerator::IsInRecipeBookPress() {
  if (UIManager::Instance()->ShopPopOpen) return true;
  if (!IsShowingHelp()) return false;
  if (GetStep().Step_Id != HELP_POSTION_ID::HELP_POS_RECIPEBOOK) return true;
  IncrementStep();
  return false;
}

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS, ALL_MACHINE_IDS) { return IsShowingHelp(); }

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId, CLICKED_IDS) {
  return IsInValidMachinePress(machineId, machineSubId);
}

DISHWOLD_COMPONENT(HelpGenerator);
