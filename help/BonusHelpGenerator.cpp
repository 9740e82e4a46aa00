#include "help/BonusHelpGenerator.hpp"

#include "bonus/BonusGameLoader.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "help/BonusHelpDeiseigner.hpp"

void BonusHelpGenerator::Awake() { _instance = this; }

void BonusHelpGenerator::OnDestroy() {
  if (_instance.get() == this) _instance.reset();
}

void BonusHelpGenerator::CreateHelp(BONUS_HELP_ID id) {
  if (!Singleton<GameData>::Instance()->FTUE || isShowingHelp) return;
  // The flag is kept even when the table then lacks the help.
  if (id == BONUS_HELP_ID::HELP_TRASH) {
    BonusGameLoader::IsTrashIntroductionOver = true;
    dw::PlayerPrefs::SetString("IsTrashIntroductionOver", "True");
    dw::PlayerPrefs::Save();
  } else if (id == BONUS_HELP_ID::HELP_INTRO) {
    BonusGameLoader::IsGamePlayIntroductionOver = true;
    dw::PlayerPrefs::SetString("IsGamePlayIntroductionOver", "True");
    dw::PlayerPrefs::Save();
  }
  BonusHelpDeiseigner& table = *BonusHelpDeiseigner::Instance();
  currentHelpSteps = table.GetHelpSteps(table.GetHelpStepsIndex(id));
  if (currentHelpSteps.empty()) return;
  helpId = id;
  stepCount = 0;
  MaxCount = static_cast<int>(currentHelpSteps.size());
  isShowingHelp = true;
}

void BonusHelpGenerator::IncrementStep() {
  if (!isShowingHelp) return;
  stepCount += 1;
  if (stepCount < MaxCount) return;
  isShowingHelp = false;
  helpId = BONUS_HELP_ID::NONE;
  stepCount = 0;
  currentHelpSteps.clear();
}

BONUS_HELP_STEPS BonusHelpGenerator::GetStep() const {
  if (stepCount < 0 || static_cast<size_t>(stepCount) >= currentHelpSteps.size()) return {};
  return currentHelpSteps[static_cast<size_t>(stepCount)];
}

bool BonusHelpGenerator::IsInValidPress(BONUS_HELP_POSTION_ID PosId) {
  if (!CLICK_ENABLE) return true;
  if (!isShowingHelp) return false;
  const BONUS_HELP_POSTION_ID step = GetStepID();
  if (PosId == BONUS_HELP_POSTION_ID::HELP_POS_TRASH && helpId == BONUS_HELP_ID::HELP_TRASH &&
      step == BONUS_HELP_POSTION_ID::HELP_POS_TRASH) {
    IncrementStep();
    return false;
  }
  if (PosId == BONUS_HELP_POSTION_ID::HELP_POS_RECIPE && helpId == BONUS_HELP_ID::HELP_INTRO &&
      step == BONUS_HELP_POSTION_ID::HELP_POS_RECIPE)
    return false;
  return true;
}

bool BonusHelpShowing() {
  BonusHelpGenerator* help = BonusHelpGenerator::Instance();
  return help && help->IsShowingHelp();
}

DISHWOLD_COMPONENT(BonusHelpGenerator);
