#include "map/StartScreen.hpp"

#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"

namespace {
void Write(const dw::Ref<dw::Text>& t, const std::string& value) {
  if (!t) return;
  t->text(value);
  t->font(dw::Font(StringConstant::getFont()));
}
const std::string& Letter(int sub) {
  switch (sub) {
    case 1: return StringConstant::B;
    case 2: return StringConstant::C;
    default: return StringConstant::A;
  }
}
}  // namespace

void StartScreen::Awake() { Instance = this; }

void StartScreen::OnEnable() {
  if (!GameData::loadedGameData) return;
  GameData* game = GameData::Instance();
  LevelDesigner* levels = LevelDesigner::Instance();
  const int level = levels->LevelIndex();
  const std::string title = StringConstant::Level + " " + std::to_string(level + 1);
  Write(levelText, title);
  Write(StartText, StringConstant::Start);
  Write(SupplyValueText, std::to_string(game->EnergyToPlayLevel()));
  Write(TargetTagText, StringConstant::Objective);
  for (int sub = 0; sub < 3; ++sub) {
    if (game->GetSubLevelStarCount(level, sub) != 0) continue;
    levels->SubLevelIndex(sub);
    break;
  }
  Constant::PlayingDailyTaskLevel = false;
  setInfo(levels->SubLevelIndex());
  Write(levelText, title + " " + Letter(levels->SubLevelIndex()));
}

void StartScreen::setInfo(int s) {
  GameData* game = GameData::Instance();
  LevelDesigner* levels = LevelDesigner::Instance();
  const int level = levels->LevelIndex();
  if (game->GetSubLevelStarCount(level, s) != 0) return;
  if (s != 0 && game->GetSubLevelStatus(level, s) == LEVEL_STATUS::LOCKED) return;
  levels->SubLevelIndex(s);
  if (targetText) targetText->text(std::to_string(levels->MaxLevelTarget()));
}

DISHWOLD_COMPONENT(StartScreen)
    .field("levelText", &StartScreen::levelText)
    .field("targetText", &StartScreen::targetText)
    .field("StartText", &StartScreen::StartText)
    .field("SupplyValueText", &StartScreen::SupplyValueText)
    .field("TargetTagText", &StartScreen::TargetTagText);
