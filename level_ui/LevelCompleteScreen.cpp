/*
 * Judges the finished level and dresses the end banner to match: the win or loss picture, a cross
 * at what failed, the rule and the goal with its number. The outcome is read from Constant and
 * LevelDesigner when the banner is first enabled, so those values must be final by then. The rule
 * marks run apart from this set-up as a coroutine, which both public setters start with the two
 * mark objects swapped.
 */
#include "level_ui/LevelCompleteScreen.hpp"

#include <string>

#include "core/Constant.hpp"
#include "core/CsvSheet.hpp"
#include "core/StringConstant.hpp"
#include "core/Util.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "level/CustomerManager.hpp"
#include "level_ui/UIManager.hpp"
#include "level_ui/UIManagerParts.hpp"

// Reaching the target exactly is enough: with a target of 200, 199 loses and 200 wins. A wasted or
// burned dish counts only on a level that has the matching rule, and then it loses the level even
// with the target reached.
bool LevelCompleteScreen::IsLevelWon() {
  LevelDesigner* levels = LevelDesigner::Instance();
  if (Constant::CurrentLevelTarget < levels->MaxLevelTarget()) return false;
  if (levels->IsDontWaste() && Constant::DishWasted) return false;
  if (levels->IsDontBurn() && Constant::DishBurned) return false;
  return true;
}

void LevelCompleteScreen::OnEnable() {
  // setUp_ is never cleared, so enabling the banner again keeps its first content even if the
  // values behind it have changed.
  if (setUp_) return;
  setUp_ = true;
  SetUp();
}

void LevelCompleteScreen::SetUp() {
  // Hidden first, so that only the crosses lit further down are seen; on a win none is.
  for (const auto& cross : CrossIcons) ui_parts::SetShown(cross, false);
  if (IsLevelWon()) {
    ui_parts::SetShown(Win, true);
    ui_parts::SetShown(Loose, false);
    ui_parts::SetTextInFont(gameOverText, StringConstant::You_Win);
    // A win ends here: the rule lines and the goal keep the state they have in the scene.
    return;
  }
  LevelDesigner* levels = LevelDesigner::Instance();
  ui_parts::SetShown(Win, false);
  ui_parts::SetShown(Loose, true);
  // A level lost only through a broken rule has reached its target, so this cross stays hidden
  // then.
  if (Constant::CurrentLevelTarget < levels->MaxLevelTarget() && !CrossIcons.empty())
    ui_parts::SetShown(CrossIcons[0], true);
  ui_parts::SetTextInFont(gameOverText, StringConstant::Level_Failed);

  // At most one rule line is shown, and the don't-waste rule is asked first. The size checks let a
  // shorter CrossIcons list do without its later crosses.
  if (levels->IsDontWaste()) {
    ui_parts::SetShown(ObjectiveDontWaste, true);
    ui_parts::SetShown(ObjectiveDontBurn, false);
    if (Constant::DishWasted && CrossIcons.size() > 2) ui_parts::SetShown(CrossIcons[2], true);
    ui_parts::SetTextInFont(DontWasteText, StringConstant::Dont_Throw_Anything);
  } else if (levels->IsDontBurn()) {
    ui_parts::SetShown(ObjectiveDontWaste, false);
    ui_parts::SetShown(ObjectiveDontBurn, true);
    if (Constant::DishBurned && CrossIcons.size() > 1) ui_parts::SetShown(CrossIcons[1], true);
    ui_parts::SetTextInFont(DontBurnText, StringConstant::Dont_Burn_Anything);
  } else {
    ui_parts::SetShown(ObjectiveDontWaste, false);
    ui_parts::SetShown(ObjectiveDontBurn, false);
  }

  // The target type's number doubles as the index into TargetGoalIcons, so that list must follow
  // the enum's order. If the list is too short, the old sprite stays and the text is still
  // written.
  const int kind = static_cast<int>(levels->LevelTargetType());
  const std::string* goal = nullptr;
  switch (levels->LevelTargetType()) {
    case LEVEL_TARGET_TYPE::COIN:
      goal = &StringConstant::Earn_XX_Coins;
      break;
    case LEVEL_TARGET_TYPE::HEART:
      goal = &StringConstant::Collect_XX_Hearts;
      break;
    case LEVEL_TARGET_TYPE::DISH:
      goal = &StringConstant::Serve_XX_Dishes;
      break;
    default:
      break;
  }
  // Other target types have no goal wording, so icon and text are left alone.
  if (!goal) return;
  if (TargetGoalIcon && kind < static_cast<int>(TargetGoalIcons.size()))
    TargetGoalIcon->sprite(TargetGoalIcons[static_cast<size_t>(kind)]);
  CustomerManager* customers = CustomerManager::Instance();
  // The running level's own target comes first, the design's value serves when there is no
  // customer manager. A target of 150 puts "150" wherever the wording has "XX".
  const int target = customers ? customers->coinTarget : levels->MaxLevelTarget();
  ui_parts::SetTextInFont(TargetGoalText, CsvSheet::ReplaceAll(*goal, "XX", std::to_string(target)));
}

void LevelCompleteScreen::SetDontBurnAnim() {
  StartCoroutine(PlayMark(DontBurnAnimObject, DontWasteAnimObject, Dish_Burned, StringConstant::Dish_Burned));
}

void LevelCompleteScreen::SetDontWasteAnim() {
  StartCoroutine(PlayMark(DontWasteAnimObject, DontBurnAnimObject, Dish_Thrown, StringConstant::Dish_Thrown));
}

// The arguments are taken by value because the coroutine goes on after its caller has returned,
// when references could dangle. The mark grows and jumps for 1.4 s, its stamp lands in the first
// 0.2 s of the next second, and the 0.1 s shrink starts at 2.4 s.
dw::Routine LevelCompleteScreen::PlayMark(dw::Ref<dw::GameObject> mark, dw::Ref<dw::GameObject> other,
                                          dw::Ref<dw::Text> label, std::string text) {
  ui_parts::SetShown(mark, true);
  ui_parts::SetShown(other, false);
  ui_parts::SetTextInFont(label, text);
  // The dimming comes before the check of the mark, so it happens even without one. This routine
  // does not lift it again.
  if (dw::GameObject* dim = UIManager::Instance()->HudCanvasBlackLayer.get()) dim->SetActive(true);
  if (!mark) co_return;
  auto& tweens = dw::Tweens::Get();
  tweens.Scale(mark->transform(), dw::Vector3{1, 1, 0}, 1.4f).SetLink(*this);
  dw::UiTweens::AnchoredJump(dw::EnsureRect(*mark), {0, 0}, -100, 1, 1.4f).SetLink(*this);
  co_await dw::Seconds(1.4f);
  // Checked again after each wait, since the mark may be gone by then.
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
