#include "level_ui/LevelCompleteScreen.hpp"

#include <string>

#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "core/Util.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "level/CustomerManager.hpp"
#include "level_ui/UIManager.hpp"

namespace {
void Show(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void SetText(const dw::Ref<dw::Text>& t, const std::string& text) {
  if (!t) return;
  t->text(text);
  t->font(StringConstant::getFont());
}
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}
}  // namespace

bool LevelCompleteScreen::IsLevelWon() {
  LevelDesigner* levels = LevelDesigner::Instance();
  if (Constant::CurrentLevelTarget < levels->MaxLevelTarget()) return false;
  if (levels->IsDontWaste() && Constant::DishWasted) return false;
  if (levels->IsDontBurn() && Constant::DishBurned) return false;
  return true;
}

void LevelCompleteScreen::OnEnable() {
  if (setUp_) return;
  setUp_ = true;
  SetUp();
}

void LevelCompleteScreen::SetUp() {
  for (const auto& cross : CrossIcons) Show(cross, false);
  if (IsLevelWon()) {
    Show(Win, true);
    Show(Loose, false);
    SetText(gameOverText, StringConstant::You_Win);
    return;
  }
  LevelDesigner* levels = LevelDesigner::Instance();
  Show(Win, false);
  Show(Loose, true);
  if (Constant::CurrentLevelTarget < levels->MaxLevelTarget() && !CrossIcons.empty()) Show(CrossIcons[0], true);
  SetText(gameOverText, StringConstant::Level_Failed);

  if (levels->IsDontWaste()) {
    Show(ObjectiveDontWaste, true);
    Show(ObjectiveDontBurn, false);
    if (Constant::DishWasted && CrossIcons.size() > 2) Show(CrossIcons[2], true);
    SetText(DontWasteText, StringConstant::Dont_Throw_Anything);
  } else if (levels->IsDontBurn()) {
    Show(ObjectiveDontWaste, false);
    Show(ObjectiveDontBurn, true);
    if (Constant::DishBurned && CrossIcons.size() > 1) Show(CrossIcons[1], true);
    SetText(DontBurnText, StringConstant::Dont_Burn_Anything);
  } else {
    Show(ObjectiveDontWaste, false);
    Show(ObjectiveDontBurn, false);
  }

  const int kind = static_cast<int>(levels->LevelTargetType());
  const std::string* goal = nullptr;
  switch (levels->LevelTargetType()) {
    case LEVEL_TARGET_TYPE::COIN: goal = &StringConstant::Earn_XX_Coins; break;
    case LEVEL_TARGET_TYPE::HEART: goal = &StringConstant::Collect_XX_Hearts; break;
    case LEVEL_TARGET_TYPE::DISH: goal = &StringConstant::Serve_XX_Dishes; break;
    default: break;
  }
  if (!goal) return;
  if (TargetGoalIcon && kind < static_cast<int>(TargetGoalIcons.size()))
    TargetGoalIcon->sprite(TargetGoalIcons[static_cast<size_t>(kind)]);
  CustomerManager* customers = CustomerManager::Instance();
  const int target = customers ? customers->coinTarget : levels->MaxLevelTarget();
  SetText(TargetGoalText, Replaced(*goal, "XX", std::to_string(target)));
}

void LevelCompleteScreen::SetDontBurnAnim() {
  StartCoroutine(PlayMark(DontBurnAnimObject, DontWasteAnimObject, Dish_Burned, StringConstant::Dish_Burned));
}

void LevelCompleteScreen::SetDontWasteAnim() {
  StartCoroutine(PlayMark(DontWasteAnimObject, DontBurnAnimObject, Dish_Thrown, StringConstant::Dish_Thrown));
}

dw::Routine LevelCompleteScreen::PlayMark(dw::Ref<dw::GameObject> mark, dw::Ref<dw::GameObject> other,
                                          dw::Ref<dw::Text> label, std::string text) {
  Show(mark, true);
  Show(other, false);
  SetText(label, text);
  if (dw::GameObject* dim = UIManager::Instance()->HudCanvasBlackLayer.get()) dim->SetActive(true);
  if (!mark) co_return;
  auto& tweens = dw::Tweens::Get();
  tweens.Scale(mark->transform(), dw::Vector3{1, 1, 0}, 1.4f).SetLink(*this);
  dw::UiTweens::AnchoredJump(dw::EnsureRect(*mark), {0, 0}, -100, 1, 1.4f).SetLink(*this);
  co_await dw::Seconds(1.4f);
  if (!mark) co_return;
  if (mark->transform().childCount() > 0)
    tweens.Scale(*mark->transform().GetChild(0), dw::Vector3{1, 1, 0}, 0.2f).SetLink(*this);
  co_await dw::Seconds(1.0f);
  if (mark) tweens.Scale(mark->transform(), 0.0f, 0.1f).SetLink(*this);
}

DISHWOLD_COMPONENT(LevelCompleteScreen)
    .field("Win", &LevelCompleteScreen::Win)
    .field("Loose", &LevelCompleteScreen::Loose)
    .field("ObjectiveDontWaste", &LevelCompleteScreen::ObjectiveDontWaste)
    .field("ObjectiveDontBurn", &LevelCompleteScreen::ObjectiveDontBurn)
    .field("DontBurnAnimObject", &LevelCompleteScreen::DontBurnAnimObject)
    .field("DontWasteAnimObject", &LevelCompleteScreen::DontWasteAnimObject)
    .field("gameOverText", &LevelCompleteScreen::gameOverText)
    .field("TargetGoalIcon", &LevelCompleteScreen::TargetGoalIcon)
    .field("TargetGoalIcons", &LevelCompleteScreen::TargetGoalIcons)
    .field("TargetGoalText", &LevelCompleteScreen::TargetGoalText)
    .field("DontBurnText", &LevelCompleteScreen::DontBurnText)
    .field("DontWasteText", &LevelCompleteScreen::DontWasteText)
    .field("Dish_Thrown", &LevelCompleteScreen::Dish_Thrown)
    .field("Dish_Burned", &LevelCompleteScreen::Dish_Burned)
    .field("CrossIcons", &LevelCompleteScreen::CrossIcons)
    .method("SetDontBurnAnim", &LevelCompleteScreen::SetDontBurnAnim)
    .method("SetDontWasteAnim", &LevelCompleteScreen::SetDontWasteAnim);
