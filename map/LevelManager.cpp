#include "map/LevelManager.hpp"

#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/MapScreen.hpp"
#include "map/SubLevelData.hpp"

void LevelManager::Awake() {
  instance = this;
  MakeButtons();
}

void LevelManager::MakeButtons() {
  subLevels.assign(levelsPanel.size(), SubLevels{});
  if (!LevelButton) return;
  const auto& areas = LevelDesigner::Instance()->areaData;
  for (size_t area = 0; area < RectTransformList.size() && area < subLevels.size(); ++area) {
    dw::GameObject* holder = RectTransformList[area].get();
    if (!holder || area >= areas.size()) continue;
    const size_t levels = areas[area].levelData.size();
    for (size_t level = 0; level < levels; ++level) {
      dw::GameObject* button = engine().Instantiate(LevelButton, &holder->transform());
      SubLevelData* data = button ? button->GetComponent<SubLevelData>() : nullptr;
      if (!data) {
        dw::Log::Error("The level button template " + LevelButton.name + " has no SubLevelData");
        return;
      }
      button->name("Level" + std::to_string(level + 1));
      data->levelNumber = static_cast<int>(level);
      subLevels[area].subLevel.emplace_back(data);
    }
  }
}

void LevelManager::WriteTexts() {
  if (Tittle) {
    Tittle->text(StringConstant::getAreaTittle(areaIndex));
    Tittle->font(dw::Font(StringConstant::getFont()));
  }
  if (Site) {
    Site->text(StringConstant::Location + " " + std::to_string(LevelDesigner::Instance()->AreaIndex() + 1));
    Site->font(dw::Font(StringConstant::getFont()));
  }
}

void LevelManager::OpenlevelPanel(int area) {
  areaIndex = area;
  WriteTexts();
  CloselevelPanel();
  if (area >= 0 && area < static_cast<int>(levelsPanel.size()))
    if (dw::GameObject* page = levelsPanel[static_cast<size_t>(area)].get()) page->SetActive(true);
  MapScreen::Instance()->CheckPinkButton();
}

void LevelManager::CloselevelPanel() {
  for (const auto& page : levelsPanel)
    if (page) page->SetActive(false);
}

void LevelManager::Update() {
  if (!LanguageChanged) return;
  WriteTexts();
  LanguageChanged = false;
}

// The map redraws its area through the hub once the hub has its decoratives.
void LevelManager::Reset() {}

void LevelManager::checkRecommendation() {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  Constant::CurrentRecommendedMachine = upgrades->GetRecommendedMachine();
  Constant::CurrentRecommendedInGreDient = upgrades->GetRecommendedFood();
}

DISHWOLD_COMPONENT(LevelManager)
    .field("levelsPanel", &LevelManager::levelsPanel)
    .field("RectTransformList", &LevelManager::RectTransformList)
    .field("LevelButton", &LevelManager::LevelButton)
    .field("Tittle", &LevelManager::Tittle)
    .field("Site", &LevelManager::Site);
