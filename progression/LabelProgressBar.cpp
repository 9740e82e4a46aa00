/*
 * Keeps a bar and a percentage text in step with the player's upgrades in the current area. On
 * each update CountSteps sums the levels reached and the levels possible for the label's kind, and
 * setUpgradeWidth turns the two sums into a width and a text. No count is kept between updates, so
 * an upgrade or a change of area shows without any notice to this component.
 */
#include "progression/LabelProgressBar.hpp"

#include <cmath>

#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/MachineDeseigner.hpp"
#include "progression/UpgradeBar.hpp"

void LabelProgressBar::Awake() {
  // Replaces a width set in the field before this runs.
  maxWidth = 252;
  if (recommended) recommended->SetActive(false);
}

void LabelProgressBar::Update() {
  const Steps steps = CountSteps(screenId);
  setUpgradeWidth(static_cast<float>(steps.current), static_cast<float>(steps.max));
}

LabelProgressBar::Steps LabelProgressBar::CountSteps(UpGradeScreenId kind) {
  Steps steps;
  // Other kinds keep 0 of 0, which is drawn as "0%".
  if (kind != UpGradeScreenId::MachineScreen && kind != UpGradeScreenId::FoodScreen) return steps;
  const int area = LevelDesigner::Instance()->AreaIndex();
  const auto& lists = MachineDeseigner::Instance()->MES_AreaWiseData;
  // Must come before the lookup below: a negative area cast to size_t would become a huge index.
  if (area < 0 || area >= static_cast<int>(lists.size())) return steps;
  const AreaMachineEuipmentServices& list = lists[static_cast<size_t>(area)];
  GameData* game = GameData::Instance();
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  if (kind == UpGradeScreenId::MachineScreen) {
    for (MACHINE_IDS m : list.machinesList) {
      steps.current += game->GetMachineUpgradeLevel(m);
      steps.max += upgrades->GetMachineMaxUpgradeLevel(m);
    }
    // The beach cafe's super chip fryer counts as one more step.
    if (area == 0) {
      // The maximum grows whether or not the fryer is bought. With 10 list steps all done and no
      // fryer, 10 of 11 shows 91%.
      ++steps.max;
      if (game->IsMachinePurChased(MACHINE_IDS::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER)) ++steps.current;
    }
  } else {
    for (INGREDIENTS_IDS f : list.ingList) {
      steps.current += game->GetIngredientUpgradeLevel(f);
      steps.max += upgrades->GetIngredientMaxUpgradeLevel(f);
    }
  }
  return steps;
}

std::string LabelProgressBar::Percentage(float current, float max) {
  // Written as a negation so that a NaN maximum is caught too, along with the division by zero.
  if (!(max > 0)) return "0%";
  // Rounded up, without the float's last bit turning 90 into 91.
  const double share = static_cast<double>(current) * 100.0 / static_cast<double>(max);
  // 1 of 3 gives 33.33 and shows 34%, while 199 of 200 already shows 100%. Taking off a millionth
  // keeps a share a hair above 90 at 90.
  const long percent = static_cast<long>(std::ceil(share - 1e-6));
  return std::to_string(percent) + "%";
}

void LabelProgressBar::setUpgradeWidth(float current, float max) {
  if (currentUpgradeProgressBar)
    currentUpgradeProgressBar->SetSizeWithCurrentAnchors(dw::RectTransform::Axis::Horizontal,
                                                         UpgradeBar::Width(maxWidth, current, max));
  setText(Percentage(current, max));
}

void LabelProgressBar::setText(const std::string& text) {
  if (percentageText) percentageText->text(text);
}

DISHWOLD_COMPONENT(LabelProgressBar)
    .field("screenId", &LabelProgressBar::screenId)
    .field("currentUpgradeProgressBar", &LabelProgressBar::currentUpgradeProgressBar)
    .field("percentageText", &LabelProgressBar::percentageText)
    .field("recommended", &LabelProgressBar::recommended)
    .field("maxWidth", &LabelProgressBar::maxWidth);
