/*
 * Runs the display of a level: target bar, combo, clock or customer count, objective panel and
 * buttons. ResetHud or ResetBonusHud sets the starting values, then Update moves the shown ones
 * towards the live ones, reading the level through IHudLevelSource. ShowObjective starts a
 * coroutine that ends by switching to GAMEPLAY and letting customers come; AvoidObjetiveScreen
 * skips that panel. IsLolliPopUsed is shared by these starts, the lollipop press and ShowButtons.
 */
#include "level_ui/HudMenu.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Constant.hpp"
#include "core/CsvSheet.hpp"
#include "core/ProgressBarMath.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/Text.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "help/HelpGenerator.hpp"
#include "level_ui/PlayAnimationManager.hpp"
#include "level_ui/ResultScreen.hpp"
#include "level_ui/UIManagerParts.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
using dw::text::ToText;

bool Enabled(POWERUP_ID id) { return DecorativeAndPowerUpManager::Instance()->IsPowerUpEnabled(id); }

// The local position of a target point, when the list has it.
bool PointAt(const std::vector<dw::Ref<dw::RectTransform>>& points, size_t i, dw::Vector2& out) {
  // On false, out keeps its old value, so a caller can put a fallback there first, as
  // BoosterReveal does with (0, 0).
  if (i >= points.size() || !points[i]) return false;
  const dw::Vector3 p = points[i]->transform().localPosition();
  out = {p.x, p.y};
  return true;
}

void SetWidth(const dw::Ref<dw::RectTransform>& rect, float width) {
  if (rect) rect->SetSizeWithCurrentAnchors(dw::RectTransform::Axis::Horizontal, width);
}
}  // namespace

void HudMenu::Show(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

bool HudMenu::LollipopAllowed() {
  LevelDesigner& design = *LevelDesigner::Instance();
  // In area index 0 the lollipop stays off up to level index 6 and comes on at 7; in other areas
  // it is on from the first level.
  return design.AreaIndex() != 0 || design.LevelIndex() > 6;
}

IHudLevelSource* HudMenu::Level() {
  // The source found last is kept, so the scene is searched only when the handle gives nothing. It
  // is held as a Component and cast back on each call. The result can be null while no level is
  // loaded, and callers have to check it.
  if (dw::Component* c = levelSource_.get())
    if (auto* source = dynamic_cast<IHudLevelSource*>(c)) return source;
  IHudLevelSource* source = engine().FindObjectOfType<IHudLevelSource>();
  levelSource_ =
      source ? dw::Ref<dw::Component>(dynamic_cast<dw::Component*>(source)) : dw::Ref<dw::Component>();
  return source;
}

// ------------------------------------------------------------------ values

std::string HudMenu::GetTime(float time) {
  // NaN, infinity and negative times show as "0", which also keeps them out of the integer
  // conversion below.
  if (!std::isfinite(time) || time < 0) return "0";
  const double t = time;
  // The result is whole seconds, not minutes and seconds. For 124.5 there are 2 minutes and a rest
  // of 4.5, which rounds to the even 4, so the text is "124".
  const double minutes = std::floor(t / 60.0);
  const double rest = std::fmod(t, 60.0);
  const double seconds = 60.0 * minutes + dw::text::RoundHalfEven(rest);
  return ToText(static_cast<int64_t>(seconds));
}

int HudMenu::getBoosterCount() {
  // Each flag counts as 0 or 1, so the sum runs from 0 to 3; BoosterReveal chooses its layout by
  // it.
  return static_cast<int>(Enabled(POWERUP_ID::INSTANT_COOK)) +
         static_cast<int>(Enabled(POWERUP_ID::NO_BURN)) + static_cast<int>(Enabled(POWERUP_ID::TIP));
}

void HudMenu::SetLolliPopUpInfo() {
  const int stock = GameData::Instance()->LOLLIPOP();
  // An empty stock shows "+" instead of 0; a press then leads to NotEnoughBoosters in
  // onLollipopClicked.
  ui_parts::SetText(LolliPopCountText, stock <= 0 ? "+" : ToText(stock));
}

void HudMenu::setCurrentWidth(float value) {
  // The fill is the value's share of the full width: with BarWidth 300 and maxtarget 50, a value
  // of 20 gives 120. A target of 0 gives an empty bar instead of a division by zero.
  float width = maxtarget > 0 ? BarWidth * value / static_cast<float>(maxtarget) : 0.0f;
  // A value beyond the target stops at the full width. The inner max keeps the upper bound at 0 or
  // more, as std::clamp needs bounds in order.
  width = std::clamp(width, 0.0f, std::max(maxRect.width, 0.0f));
  SetWidth(progressbar, width);
}

void HudMenu::setReduceWidth(float value) { setCurrentWidth(value); }

void HudMenu::WriteTargetText(bool bonus) {
  // A bonus level shows the bare count, such as "12"; other levels add the target, as in "12/50".
  ui_parts::SetText(coinText, bonus ? ToText(currentLevelTargetValue)
                                    : ToText(currentLevelTargetValue) + "/" + ToText(maxtarget));
}

// ------------------------------------------------------------------ every frame

void HudMenu::Update() {
  // Read anew each frame, so a change of stock made elsewhere shows without a call to this class.
  SetLolliPopUpInfo();
  IHudLevelSource* level = Level();
  // Without a level a default state stands in, and the target count below still moves.
  const IHudLevelSource::HudLevelState state = level ? level->HudState() : IHudLevelSource::HudLevelState{};
  const bool bonus = VexelConstant::IsBonusLevel;

  if (bonus) {
    ui_parts::SetText(comboText, "C ");
  } else if (level) {
    // A combo of 0 shows the plain mark rather than "x0".
    ui_parts::SetText(comboText, state.CurrentComboCount != 0 ? "x" + ToText(state.CurrentComboCount) : "C ");
    if (comboBarImage)
      comboBarImage->fillAmount(progress::Share(state.comboResetTime, state.MaxComboResetTime));
  }

  // Towards the display target by 10, 5 or 1 a frame, never past it.
  const int target = Constant::CurrentDisplayLevelTarget;
  if (currentLevelTargetValue != target) {
    const int gap = std::abs(target - currentLevelTargetValue);
    // A step never exceeds the gap that selects it, which is why the count cannot overshoot and
    // swing back. From 0 to 37 it goes 10, 20, 25, 30 and then by ones, 11 frames in all. The
    // steps are per frame, not per second.
    const int step = gap >= 20 ? 10 : gap >= 10 ? 5 : 1;
    currentLevelTargetValue += target > currentLevelTargetValue ? step : -step;
    setCurrentWidth(static_cast<float>(currentLevelTargetValue));
    WriteTargetText(bonus);
  }

  // From here on the values come from the level itself; without one the clock and customer count
  // keep their last text.
  if (!level) return;
  if (bonus) {
    ui_parts::SetText(TimerText, GetTime(state.currentTime));
  } else if (state.isTimeBaseLevel) {
    ui_parts::SetText(TimerText, GetTime(state.currentTime));
  } else {
    // With 12 customers in all and 5 spawned, 7 are still to come. The text is written when this
    // differs from the stored count, and the shown number stops at 0.
    const int toCome = state.maxCustomer - state.spawnCount;
    if (toCome != currentCustomerCount) {
      currentCustomerCount = std::max(toCome, 0);
      ui_parts::SetText(customerText, ToText(currentCustomerCount));
    }
  }
}

// ------------------------------------------------------------------ resets

void HudMenu::ResetHud() {
  LevelDesigner& design = *LevelDesigner::Instance();
  // Starting from 0 makes Update count up to the display target again.
  currentLevelTargetValue = 0;
  const int kind = static_cast<int>(design.LevelTargetType());
  // An icon's place in the list is the number of its target type, so a type beyond the list hides
  // them all.
  for (size_t i = 0; i < TargetIconObjects.size(); ++i)
    Show(TargetIconObjects[i], static_cast<int>(i) == kind);

  // A level that forbids both shows the don't-waste mark.
  if (design.IsDontWaste()) {
    // The white bar is 400 wide when one of the two marks is shown and 360 when neither is.
    SetWidth(whitebar, 400);
    Show(DontWaste, true);
    Show(DontBurn, false);
  } else if (design.IsDontBurn()) {
    SetWidth(whitebar, 400);
    Show(DontWaste, false);
    Show(DontBurn, true);
  } else {
    SetWidth(whitebar, 360);
    Show(DontWaste, false);
    Show(DontBurn, false);
  }

  if (progressbar) maxRect = progressbar->rect();
  BarWidth = maxRect.width;
  maxtarget = design.MaxLevelTarget();
  // BarWidth and maxtarget have to be set by now: this call and WriteTargetText both read them.
  setCurrentWidth(0);
  WriteTargetText(false);
  ui_parts::SetText(comboText, "C");
  if (comboBarImage) comboBarImage->fillAmount(0);

  if (IHudLevelSource* level = Level()) {
    const IHudLevelSource::HudLevelState state = level->HudState();
    if (state.isTimeBaseLevel) {
      ui_parts::SetText(TimerText, GetTime(state.currentTime));
      Show(TimerObject, true);
      Show(CustomerObject, false);
    } else {
      // No spawned customers are taken off here; Update does that from the next frame on.
      currentCustomerCount = state.maxCustomer;
      ui_parts::SetText(customerText, ToText(currentCustomerCount));
      Show(CustomerObject, true);
      Show(TimerObject, false);
    }
  } else {
    dw::Log::Warning(
        "HudMenu: the level's customers are not loaded; the clock and customer count stay as they are");
  }

  SetLolliPopUpInfo();
  Constant::Reset();
  // The configured result screen comes first and the static instance is the fallback. With
  // neither, the reset is skipped.
  ResultScreen* result = resultScreen ? resultScreen.get() : ResultScreen::instance.get();
  if (result) result->Reset();
}

void HudMenu::ResetBonusHud(bool saveWidth) {
  IHudLevelSource* level = Level();
  Show(ClosedBaner, false);
  currentLevelTargetValue = 0;
  // Without a level the type is NONE, and the icon loop runs as usual with that number.
  const int kind = static_cast<int>(level ? level->BonusTargetType() : LEVEL_TARGET_TYPE::NONE);
  for (size_t i = 0; i < TargetIconObjects.size(); ++i)
    Show(TargetIconObjects[i], static_cast<int>(i) == kind);
  SetWidth(whitebar, 360);
  Show(DontWaste, false);
  Show(DontBurn, false);
  // A restart keeps the full width read at the first load: the fill is shorter since.
  if (saveWidth && progressbar) maxRect = progressbar->rect();
  // With saveWidth false, maxRect still holds the width from an earlier call, and the bar is
  // measured against that.
  BarWidth = maxRect.width;
  // A premium bonus level asks for five times the target: 30 becomes 150. Without a level the
  // target is 0 and the bar stays empty.
  maxtarget = level ? level->BonusMaxTarget() * (level->BonusIsPremium() ? 5 : 1) : 0;
  setCurrentWidth(0);
  WriteTargetText(true);
  ui_parts::SetText(comboText, "C");
  if (comboBarImage) comboBarImage->fillAmount(0);
  if (level) ui_parts::SetText(TimerText, GetTime(level->HudState().currentTime));
  Show(TimerObject, true);
  Show(CustomerObject, false);
  SetLolliPopUpInfo();
  Constant::Reset();
}

// ------------------------------------------------------------------ objective

void HudMenu::ShowObjective() {
  LevelDesigner& design = *LevelDesigner::Instance();
  // This state lasts until ObjectiveRoutine switches to GAMEPLAY. The buttons hidden below come
  // back in that same routine.
  Constant::CurrentState(Constant::OBJECTIVE_SCREEN);
  Show(HudBar, true);
  Show(RecBookObject, false);
  Show(LolliPopTarget, false);
  Show(GrayLolliPop, false);
  Show(PausePanel, false);
  Show(ObjectivePanelBlackScreen, true);
  if (ObjectivePanel) ObjectivePanel->gameObject().SetActive(true);
  if (Presenter) Presenter->gameObject().SetActive(true);

  // Checked in the same order as in ResetHud, so the panel and the bar show the same mark when
  // both rules apply.
  if (design.IsDontWaste()) {
    ui_parts::SetTextInFont(DontTrowText, StringConstant::Dont_Throw_Anything);
    Show(ObjectiveDontWaste, true);
    Show(ObjectiveDontBurn, false);
  } else if (design.IsDontBurn()) {
    ui_parts::SetTextInFont(DontBurnText, StringConstant::Dont_Burn_Anything);
    Show(ObjectiveDontWaste, false);
    Show(ObjectiveDontBurn, true);
  } else {
    Show(ObjectiveDontWaste, false);
    Show(ObjectiveDontBurn, false);
  }

  const IHudLevelSource* level = Level();
  const IHudLevelSource::HudLevelState state = level ? level->HudState() : IHudLevelSource::HudLevelState{};
  if (state.isTimeBaseLevel) {
    ui_parts::SetText(TimerGoalText, GetTime(state.currentTime));
    Show(TimerGoalObject, true);
    Show(CustomerGoalObject, false);
  } else {
    ui_parts::SetText(customerGoalText, ToText(state.maxCustomer));
    Show(CustomerGoalObject, true);
    Show(TimerGoalObject, false);
  }

  const LEVEL_TARGET_TYPE kind = design.LevelTargetType();
  // Another kind leaves the goal null, and then the icon and the goal text stay as they are.
  const std::string* goal = kind == LEVEL_TARGET_TYPE::COIN    ? &StringConstant::Earn_XX_Coins
                            : kind == LEVEL_TARGET_TYPE::HEART ? &StringConstant::Collect_XX_Hearts
                            : kind == LEVEL_TARGET_TYPE::DISH  ? &StringConstant::Serve_XX_Dishes
                                                               : nullptr;
  if (goal) {
    const auto index = static_cast<size_t>(kind);
    if (TargetGoalIcon && index < TargetGoalIcons.size()) TargetGoalIcon->sprite(TargetGoalIcons[index]);
    // The number comes from coinTarget for hearts and dishes as well as for coins; a value of 20
    // puts "20" in place of XX.
    ui_parts::SetTextInFont(TargetGoalText, CsvSheet::ReplaceAll(*goal, "XX", ToText(state.coinTarget)));
  }

  StartCoroutine(ObjectiveRoutine());
}

// The panel slides in after 0.2 s. The 3 s wait includes that 0.4 s slide, so it rests for about
// 2.6 s before the 0.4 s slide out. The booster icons therefore start about 3.6 s after the call.
dw::Routine HudMenu::ObjectiveRoutine() {
  co_await dw::Seconds(0.2f);
  SoundManager::Instance()->PlaySound(SoundId::OBJECTIVE_SOUND);
  if (ObjectivePanel) dw::UiTweens::AnchoredMove(*ObjectivePanel, {0, 0}, 0.4f);
  if (Presenter) dw::UiTweens::AnchoredMove(*Presenter, {-350, 0}, 0.4f);
  co_await dw::Seconds(3.0f);
  if (ObjectivePanel) dw::UiTweens::AnchoredMove(*ObjectivePanel, {0, 520}, 0.4f);
  if (Presenter) dw::UiTweens::AnchoredMove(*Presenter, {-1180, 0}, 0.4f);
  co_await dw::Seconds(0.4f);

  // Switched off only after the wait for the slide out, or the panel would vanish halfway.
  if (ObjectivePanel) ObjectivePanel->gameObject().SetActive(false);
  if (Presenter) Presenter->gameObject().SetActive(false);
  Show(ObjectivePanelBlackScreen, false);
  Show(RecBookObject, true);
  Show(GrayLolliPop, false);
  // Cleared at each start, so ShowButtons and the press handler treat the lollipop as unused
  // again.
  IsLolliPopUsed = false;
  Show(LolliPopTarget, LollipopAllowed());
  Show(PausePanel, true);

  // Waiting here holds back gameplay and customers until the icons have gone. With no booster
  // enabled the reveal ends at once.
  co_await BoosterReveal();

  Constant::CurrentState(Constant::GAMEPLAY);
  // The level is looked up again, since seconds have passed since ShowObjective asked for it.
  if (IHudLevelSource* level = Level()) level->LetCustomersCome();
  if (HelpGenerator* help = HelpGenerator::Instance()) help->CheckForReciepeHelp();
}

dw::Routine HudMenu::BoosterReveal() {
  struct Move {
    dw::Ref<dw::RectTransform> icon;
    dw::Vector2 to;
  };
  std::vector<Move> moves;
  auto add = [&moves](const dw::Ref<dw::RectTransform>& icon,
                      const std::vector<dw::Ref<dw::RectTransform>>& points, size_t i) {
    dw::Vector2 to;
    // An icon without a target point is left out, so a gap in the configuration costs one icon and
    // not the whole reveal.
    if (icon && PointAt(points, i, to)) moves.push_back({icon, to});
  };
  const bool cook = Enabled(POWERUP_ID::INSTANT_COOK), burn = Enabled(POWERUP_ID::NO_BURN);
  switch (getBoosterCount()) {
    case 1:
      // Exactly one booster is on here, so when it is neither of the first two it must be the tip.
      add(cook ? PowerUpInstantCook : burn ? PowerUpDontBurn : PowerUpExtraTip, OnePowerUpTargetPos, 0);
      break;
    case 2: {
      // The first pair of the order that has both on.
      const auto& first = cook ? PowerUpInstantCook : PowerUpDontBurn;
      // Exactly two are on. With both cook and burn, the second is burn; otherwise one of them is
      // off, so the tip must be on and comes second. Burn and tip, for example, gives burn at
      // point 0 and tip at point 1.
      const auto& second = cook && burn ? PowerUpDontBurn : PowerUpExtraTip;
      add(first, TwoPowerUpTargetPos, 0);
      add(second, TwoPowerUpTargetPos, 1);
      break;
    }
    case 3:
      add(PowerUpInstantCook, ThreePowerUpTargetPos, 0);
      add(PowerUpDontBurn, ThreePowerUpTargetPos, 1);
      add(PowerUpExtraTip, ThreePowerUpTargetPos, 2);
      break;
    default:
      co_return;
  }
  // Without this the routine would wait 2 s with nothing to show.
  if (moves.empty()) co_return;

  auto& tweens = dw::Tweens::Get();
  for (Move& m : moves) {
    // The icon needs no check here: add tested it, and the coroutine has not waited since. After
    // the waits below, each icon is tested again.
    m.icon->gameObject().SetActive(true);
    tweens.Scale(m.icon->transform(), dw::Vector3{0.65f, 0.65f, 0}, 1.4f);
    dw::UiTweens::AnchoredJump(*m.icon, m.to, 100, 1, 1.4f);
  }
  // The jump takes 1.4 s, which leaves the icons 0.4 s at rest.
  co_await dw::Seconds(1.8f);
  dw::Vector2 away{0, 0};
  // The second point of the one-booster list is the way out for every layout. If it is missing,
  // the icons leave towards (0, 0).
  PointAt(OnePowerUpTargetPos, 1, away);
  for (Move& m : moves) {
    if (!m.icon) continue;
    dw::UiTweens::AnchoredMove(*m.icon, away, 0.2f);
    tweens.Scale(m.icon->transform(), 0.0f, 0.2f);
  }
  co_await dw::Seconds(0.2f);
  for (Move& m : moves)
    if (m.icon) m.icon->gameObject().SetActive(false);
}

void HudMenu::AvoidObjetiveScreen(bool IspremiumLevel) {
  Constant::CurrentState(Constant::OBJECTIVE_SCREEN);
  Show(HudBar, true);
  Show(RecBookObject, false);
  Show(LolliPopTarget, false);
  Show(GrayLolliPop, false);
  Show(PausePanel, false);
  IsLolliPopUsed = false;
  IHudLevelSource* level = Level();
  // A level that is not premium stays in OBJECTIVE_SCREEN and opens its own start screen; a
  // premium one goes on to gameplay in this same call.
  if (!IspremiumLevel) {
    if (level) level->OpenBonusStartScreen();
    return;
  }
  if (level) {
    level->LetCustomersCome();
    level->MarkBonusGameplayStarted();
  }
  Constant::CurrentState(Constant::GAMEPLAY);
}

// ------------------------------------------------------------------ clock, banner, counter

void HudMenu::ChangeColor() {
  // A call during a blink is ignored; otherwise a second chain of ColorStep calls would run beside
  // the first and change the colours too often.
  if (changeColor) return;
  changeColor = true;
  Invoke([this] { ColorStep(); }, 0.1f, "ColorStep");
}

void HudMenu::ColorStep() {
  IHudLevelSource* level = Level();
  if (!level) return;
  const IHudLevelSource::HudLevelState state = level->HudState();
  if (!state.isTimeBaseLevel) return;
  // The clock blinks through the list, starting with the warning colour.
  if (TimerText && !TextColor.empty()) {
    // The remainder brings the index back to 0 after the last colour: with three colours, 0 is
    // followed by 1, 2 and 0 again.
    count = (count + 1) % static_cast<int>(TextColor.size());
    TimerText->color(TextColor[static_cast<size_t>(count)]);
  }
  if (state.timeOver) {
    // Time is up: the first colour is put back, and clearing the flag lets ChangeColor start a new
    // blink later.
    if (TimerText && !TextColor.empty()) TimerText->color(TextColor[0]);
    count = 0;
    changeColor = false;
    return;
  }
  // Each step books the next one, so the blink needs no separate stop: a return above ends it.
  Invoke([this] { ColorStep(); }, 0.3f, "ColorStep");
}

void HudMenu::ShowClosedBaner(bool IsTimeBase) {
  Show(ClosedBaner, true);
  ui_parts::SetTextInFont(ClosedText, IsTimeBase ? StringConstant::TIME_UP : StringConstant::CLOSED);
}

void HudMenu::playCoinEffct() {
  SoundManager::Instance()->PlaySound(SoundId::STAR_AT_HUD_SOUND);
  if (CoinEffect) CoinEffect->Play();
}

// ------------------------------------------------------------------ buttons

void HudMenu::HideDetails() {
  // Takes away the bar, the pause button and the banner too, whereas HideButtons leaves those
  // three as they are.
  Show(PausePanel, false);
  Show(RecBookObject, false);
  Show(LolliPopTarget, false);
  Show(GrayLolliPop, false);
  Show(ClosedBaner, false);
  Show(HudBar, false);
}

void HudMenu::HideButtons() {
  Show(RecBookObject, false);
  Show(LolliPopTarget, false);
  Show(GrayLolliPop, false);
}

void HudMenu::ShowButtons() {
  Show(RecBookObject, true);
  if (LollipopAllowed()) {
    // One of the two lollipops shows at a time, the gray one after a use, so hiding and showing
    // the buttons does not bring a used lollipop back.
    Show(GrayLolliPop, IsLolliPopUsed);
    Show(LolliPopTarget, !IsLolliPopUsed);
  } else {
    Show(GrayLolliPop, false);
    Show(LolliPopTarget, false);
  }
}

void HudMenu::InitPausePanel() { StartCoroutine(PauseRoutine()); }

dw::Routine HudMenu::PauseRoutine() {
  dw::Ref<dw::GameObject> menu = PauseListPanel;
  // Without a configured panel, the menu's object is reached through its controller.
  if (!menu)
    if (auto* found = engine().FindObjectOfType<PlayAnimationManager>(true)) menu = &found->gameObject();
  if (menu) menu->SetActive(true);
  // The menu is activated before this wait, which gives its controller the rest of the frame to
  // start and set its static instance.
  co_await dw::EndOfFrame();
  // The menu's controller may not have started yet: take it from the menu itself.
  PlayAnimationManager* pause = PlayAnimationManager::instance.get();
  if (!pause && menu) pause = menu->GetComponentInParent<PlayAnimationManager>();
  if (!pause) pause = engine().FindObjectOfType<PlayAnimationManager>(true);
  if (pause) pause->PauseButtonPressed(false);
}

// The pause menu of the level (its controller, started or not).
PlayAnimationManager* HudMenu::PauseMenu() {
  // The lookups go from cheap to costly, with the search of the scene last. A null result makes
  // the callers ignore the press.
  if (PlayAnimationManager* pause = PlayAnimationManager::instance.get()) return pause;
  if (PauseListPanel)
    if (auto* pause = PauseListPanel->GetComponentInParent<PlayAnimationManager>()) return pause;
  return engine().FindObjectOfType<PlayAnimationManager>(true);
}

void HudMenu::PauseButtonPressed() {
  if (PlayAnimationManager* pause = PauseMenu()) pause->PauseButtonPressed(false);
}

void HudMenu::RecipeBookPressed() {
  if (PlayAnimationManager* pause = PauseMenu()) pause->RecipeBookPressed();
}

void HudMenu::onLollipopClicked() {
  // The refusals come first, so a press that the help or the level turns down makes no sound and
  // changes nothing here.
  if (HelpGenerator* help = HelpGenerator::Instance(); help && help->IsInValidLolliPopPress()) return;
  IHudLevelSource* level = Level();
  if (!level || !level->CanTakeLollipop()) return;
  // Once a level: the button is gone after a use, and a press still queued is refused.
  if (IsLolliPopUsed) return;
  SoundManager::Instance()->PlaySound(SoundId::STAR_AT_HUD_SOUND);
  GameData& game = *GameData::Instance();
  // With no stock the method returns before the flag is set, so the button stays usable once there
  // are lollipops again.
  if (game.LOLLIPOP() <= 0) {
    game.NotEnoughBoosters();
    return;
  }
  level->GiveLollipops();
  Show(LolliPopTarget, false);
  Show(GrayLolliPop, true);
  CustomAnalytics::Instance()->LollyPopupUsed();
  // Stays set until ObjectiveRoutine or AvoidObjetiveScreen clears it at the next start.
  IsLolliPopUsed = true;
}

// The quoted names are registered separately from the members, so renaming a member in code does
// not change them.
DISHWOLD_COMPONENT(HudMenu)
    .field("progressbar", &HudMenu::progressbar)
    .field("whitebar", &HudMenu::whitebar)
    .field("coinText", &HudMenu::coinText)
    .field("TargetIconObjects", &HudMenu::TargetIconObjects)
    .field("CoinTarget", &HudMenu::CoinTarget)
    .field("CoinEffect", &HudMenu::CoinEffect)
    .field("comboText", &HudMenu::comboText)
    .field("comboBarImage", &HudMenu::comboBarImage)
    .field("TimerObject", &HudMenu::TimerObject)
    .field("TimerText", &HudMenu::TimerText)
    .field("CustomerObject", &HudMenu::CustomerObject)
    .field("customerText", &HudMenu::customerText)
    .field("TextColor", &HudMenu::TextColor)
    .field("DontBurn", &HudMenu::DontBurn)
    .field("DontWaste", &HudMenu::DontWaste)
    .field("ObjectivePanel", &HudMenu::ObjectivePanel)
    .field("ObjectivePanelBlackScreen", &HudMenu::ObjectivePanelBlackScreen)
    .field("Presenter", &HudMenu::Presenter)
    .field("ObjectiveDontBurn", &HudMenu::ObjectiveDontBurn)
    .field("ObjectiveDontWaste", &HudMenu::ObjectiveDontWaste)
    .field("DontBurnText", &HudMenu::DontBurnText)
    .field("DontTrowText", &HudMenu::DontTrowText)
    .field("TargetGoalIcon", &HudMenu::TargetGoalIcon)
    .field("TargetGoalIcons", &HudMenu::TargetGoalIcons)
    .field("TargetGoalText", &HudMenu::TargetGoalText)
    .field("TimerGoalObject", &HudMenu::TimerGoalObject)
    .field("TimerGoalText", &HudMenu::TimerGoalText)
    .field("CustomerGoalObject", &HudMenu::CustomerGoalObject)
    .field("customerGoalText", &HudMenu::customerGoalText)
    .field("PowerUpInstantCook", &HudMenu::PowerUpInstantCook)
    .field("PowerUpDontBurn", &HudMenu::PowerUpDontBurn)
    .field("PowerUpExtraTip", &HudMenu::PowerUpExtraTip)
    .field("OnePowerUpTargetPos", &HudMenu::OnePowerUpTargetPos)
    .field("TwoPowerUpTargetPos", &HudMenu::TwoPowerUpTargetPos)
    .field("ThreePowerUpTargetPos", &HudMenu::ThreePowerUpTargetPos)
    .field("RecBookObject", &HudMenu::RecBookObject)
    .field("ReciepeBookButtonPosition", &HudMenu::ReciepeBookButtonPosition)
    .field("PausePanel", &HudMenu::PausePanel)
    .field("PauseListPanel", &HudMenu::PauseListPanel)
    .field("LolliPopTarget", &HudMenu::LolliPopTarget)
    .field("GrayLolliPop", &HudMenu::GrayLolliPop)
    .field("LolliPopCountText", &HudMenu::LolliPopCountText)
    .field("ClosedBaner", &HudMenu::ClosedBaner)
    .field("ClosedText", &HudMenu::ClosedText)
    .field("HudBar", &HudMenu::HudBar)
    .field("resultScreen", &HudMenu::resultScreen)
    .method("ResetHud", &HudMenu::ResetHud)
    .method("ShowObjective", &HudMenu::ShowObjective)
    .method("onLollipopClicked", &HudMenu::onLollipopClicked)
    .method("PauseButtonPressed", &HudMenu::PauseButtonPressed)
    .method("RecipeBookPressed", &HudMenu::RecipeBookPressed)
    .method("InitPausePanel", &HudMenu::InitPausePanel);
