// GameManager: the upgrades screen on the map. It opens over the level list
// (or the start popup) and gives the screen state back when it closes.
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Routine.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameHud.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "map/MapScreen.hpp"
#include "map/StartScreen.hpp"
#include "progression/FoodUpgradeManager.hpp"

namespace {

// A missing parent or an index outside the children gives null. The result can therefore go
// straight into SetShown, which ignores null: with one child, index 0 returns it and index 1
// returns null.
dw::GameObject* ChildOf(dw::GameObject* o, int index) {
  if (!o || index < 0 || index >= o->transform().childCount()) return nullptr;
  return &o->transform().GetChild(index)->gameObject();
}

void SetShown(dw::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// The kind is kept per area, with the area index as position in the list. An area without an entry
// falls back to the machine screen: with five entries, area 4 reads the last one and area 5 gets
// the fallback.
UpGradeScreenId RememberedKind() {
  const int area = LevelDesigner::Instance()->AreaIndex();
  if (area < 0 || area >= static_cast<int>(Constant::CurrentSelectedUpgradeSreen.size()))
    return UpGradeScreenId::MachineScreen;
  return Constant::CurrentSelectedUpgradeSreen[static_cast<size_t>(area)];
}

}  // namespace

// Runs as a coroutine over several frames: it shows the panel, sets up the upgrade screen, grows
// the frame and then brings the list to its top. Objects can go away while it waits, so the panel
// and the screen instance are looked up again after waits instead of being kept.
dw::Routine GameManager::OpenFoodUpgrade(UpGradeScreenId screenId) {
  GameManager& map = *this;
  Constant::CurrentState(Constant::UPGRADE_SCREEN);
  dw::GameObject* panel = map.PanelAt(GameManager::UPGRADE);
  SetShown(panel, true);
  SetShown(ChildOf(panel, 0), true);
  co_await dw::EndOfFrame();
  if (GameHud* hud = GameHud::instance.get()) hud->DeActivateEnergyBar();
  // The instance is read only after the panel has been activated and a frame has ended. Reset
  // comes before SetUpgradeScreen, so the requested kind is applied to a screen that has been
  // reset.
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) {
    screen->Reset();
    screen->SetUpgradeScreen(screenId);
  }
  co_await dw::EndOfFrame();
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  panel = map.PanelAt(GameManager::UPGRADE);
  if (dw::GameObject* frame = ChildOf(panel, 1)) dw::Tweens::Get().Scale(frame->transform(), 1, 0.3f).SetLink(map);
  // As long as the scale tween above, so the help check and the scrolling start once the frame has
  // had its time to grow.
  co_await dw::Seconds(0.3f);

  MapHelpGenerator* help = MapHelpGenerator::Instance();
  help->ResetWalking();
  FoodUpgradeManager* screen = FoodUpgradeManager::instance.get();
  if (!screen) co_return;
  if (help->isShowingHelp) {
    // Only the upgrade and the stove-purchase helps point into the screen:
    // their list stays at its top and does not scroll.
    if (help->helpId != MAP_HELP_ID::HELP_GAME_UPGRADE && help->helpId != MAP_HELP_ID::HELP_GAME_STOVE_PURCHASE)
      co_return;
    if (screen->ScrollData.empty()) co_return;
    dw::Ref<dw::RectTransform> content = screen->ScrollData[0].RectTransformList;
    if (content) content->anchoredPosition({0, 0});
    while (content && content->anchoredPosition().y > 0) co_await dw::NextFrame();
    if ((screen = FoodUpgradeManager::instance.get())) screen->StopScroll();
    co_return;
  }
  const int area = LevelDesigner::Instance()->AreaIndex();
  if (area < 0 || area >= static_cast<int>(screen->ScrollData.size())) co_return;
  // Taken as a copy because the loop below suspends: a reference into ScrollData could dangle if
  // the list changed meanwhile. The scrollbar is tested again on each pass for the same reason.
  const AREA_CONTAINER_DATA data = screen->ScrollData[static_cast<size_t>(area)];
  // The list runs up to its top, a tenth a frame.
  if (data.Scrollbar && data.Scrollbar->value() < 1) {
    while (data.Scrollbar && data.Scrollbar->value() < 1) {
      // From 0.75 it takes three steps, 0.85, 0.95 and past 1; the line after the loop then sets
      // exactly 1.
      data.Scrollbar->value(data.Scrollbar->value() + 0.1f);
      co_await dw::NextFrame();
    }
    if (data.Scrollbar) data.Scrollbar->value(1);
  }
  if (data.RectTransformList) data.RectTransformList->anchoredPosition({0, 0});
  if ((screen = FoodUpgradeManager::instance.get())) screen->CheckItemVisibility(screenId);
}

void GameManager::OpenFoodUpgradePanel() {
  // Read once, so that the help gate and the screen that opens agree on the kind. Only the machine
  // screen passes the upgrade button's help position; the others pass none.
  const UpGradeScreenId kind = RememberedKind();
  if (Refused(kind == UpGradeScreenId::MachineScreen ? MAP_HELP_POSTION_ID::HELP_POS_UPGRADE
                                                     : MAP_HELP_POSTION_ID::HELP_POS_NONE))
    return;
  PlayButtonSound();
  StartCoroutine(OpenFoodUpgrade(kind));
}

void GameManager::CloseFoodUpgradePanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlayButtonSound();
  StartCoroutine(CloseFoodUpgrade());
  MapScreen::Instance()->RotateWheel();
}

// It contains no wait, so its steps run through in one go. The state set on opening is replaced by
// the previous one only after the panel is hidden and the energy bar is back.
dw::Routine GameManager::CloseFoodUpgrade() {
  dw::GameObject* panel = PanelAt(UPGRADE);
  SetShown(ChildOf(panel, 0), false);
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  // The next opening grows from nothing.
  if (dw::GameObject* frame = ChildOf(panel, 1)) dw::Tweens::Get().Scale(frame->transform(), 0, 0.1f).SetLink(*this);
  SetShown(panel, false);
  if (GameHud* hud = GameHud::instance.get()) hud->ActivateEnergyBar();
  Constant::CurrentState(Constant::PrevousState());
  // Purchases made on the screen can change what is recommended next, so the shared recommendation
  // is worked out again before the start popup, if there is one, checks its own.
  LevelManager::checkRecommendation();
  if (StartScreen* start = StartScreen::Instance.get()) start->checkRecommendation();
  co_return;
}
