// GameManager: the flight of a mitten just won, from its mark on the level
// button into the level list's counter, and what the map opens after it.
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Log.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "map/MapScreen.hpp"

namespace {
// The state of the landing effect that plays where the mitten lands.
constexpr const char* kKeyEffectState = "Play";

void PlaySound(SoundId id) { SoundManager::Instance()->PlaySound(id); }

// A flight that ends before its landing (its level page hidden, the map
// left) clears the flying-key flag and puts the mitten back at rest: the key
// is saved as the sub-level's star already, and a flag left set would keep
// every press of the list refused until the game restarts.
struct FlightEnd {
  dw::Ref<dw::RectTransform> key;
  dw::Vector2 rest{0, 0};
  bool landed = false;
  ~FlightEnd() {
    if (landed) return;
    GameRewardDesigner::TransitingKey = false;
    if (dw::RectTransform* k = key.get()) {
      dw::Tweens::Get().KillObject(k->gameObject());
      k->transform().localScale({1, 1, 1});
      k->anchoredPosition(rest);
      k->gameObject().SetActive(false);
    }
  }
};
}  // namespace

// Runs on the level button that held the mitten's mark, so it ends with that
// button's page. `move` is true when a level button starts it.
dw::Routine GameManager::TransitKey(dw::Vector3 StartPosition, bool move) {
  (void)move;
  GameData* game = GameData::Instance();
  LevelDesigner* levels = LevelDesigner::Instance();
  MapHelpGenerator* help = MapHelpGenerator::Instance();
  // The second level's help points into the list; it must not move under it.
  if (game->UnlockedLevel() == 2 && game->GetUnlockedAreaCardCount() == 1 && !help->isShowingHelp)
    if (LevelManager* list = LevelManager::instance.get()) list->StopScroll();

  FlightEnd flight;
  if (LevelManager* list = LevelManager::instance.get()) flight.key = list->KeyTransform;
  if (dw::RectTransform* key = flight.key.get()) {
    flight.rest = key->anchoredPosition();
    // Shown first: a rectangle that wakes places itself at its anchored position.
    key->gameObject().SetActive(true);
    key->transform().position(StartPosition);
    key->transform().localScale({0.5f, 0.5f, 0});
  }
  co_await dw::EndOfFrame();

  PlaySound(SoundId::KEY_UNLOCK_SOUND);
  const bool firstArea = levels->AreaIndex() == 0;
  const float grow = firstArea ? 1.3f : 0.8f;
  const float hold = firstArea ? 2.3f : 1.3f;
  const float jump = firstArea ? 0.75f : 0.5f;
  if (dw::RectTransform* key = flight.key.get())
    dw::Tweens::Get().Scale(key->transform(), {1.3f, 1.3f, 0}, grow).SetLink(key->gameObject());
  co_await dw::Seconds(hold);
  if (dw::RectTransform* key = flight.key.get()) {
    dw::Tweens::Get().Scale(key->transform(), {0.8f, 0.8f, 0}, jump).SetLink(key->gameObject());
    dw::UiTweens::AnchoredJump(*key, flight.rest, 200, 1, jump);
  }
  co_await dw::Seconds(jump);

  // Landing: the counter shows the mitten that has just arrived.
  if (dw::RectTransform* key = flight.key.get()) key->gameObject().SetActive(false);
  const int wonArea = GameRewardDesigner::areaIndex;
  float effectLength = 0;
  if (LevelManager* list = LevelManager::instance.get()) {
    if (dw::Text* counter = list->KeyText.get()) {
      counter->text(std::to_string(levels->GetAreaWinKeyCount(wonArea)) + "/" +
                    std::to_string(levels->GetAreaMaxKeyCount(wonArea)));
      counter->font(dw::Font(StringConstant::getEnglishFont()));
    }
    PlaySound(SoundId::UPGRADE_SOUND);
    if (dw::Animator* effect = list->KeyEffect.get()) {
      effect->Play(kKeyEffectState);
      effectLength = effect->GetClipLength(kKeyEffectState);
    }
  } else {
    PlaySound(SoundId::UPGRADE_SOUND);
  }
  if (effectLength > 1) co_await dw::Seconds(effectLength - 1);
  GameRewardDesigner::TransitingKey = false;
  flight.landed = true;

  // What opens next; the first rule that applies ends the flight.
  auto startScroll = [] {
    if (LevelManager* list = LevelManager::instance.get()) list->StartScroll();
  };
  if (levels->GetAreaWinKeyCount(wonArea) >= levels->GetAreaMaxKeyCount(wonArea)) {
    startScroll();
    OpenCardPanel();
    co_return;
  }
  const int area = levels->AreaIndex();
  // The win has already moved the selection on to the next sub-level.
  if (game->StarCount() != 0 || game->IsAllLevelCompleted(area)) {
    startScroll();
    co_return;
  }
  if (help->isShowingHelp) co_return;
  const int unlockedLevels = game->UnlockedLevel();
  const int cards = game->GetUnlockedAreaCardCount();
  if (unlockedLevels == 2 && cards == 1) {
    help->CreateHelp(MAP_HELP_ID::HELP_GAME_SECOND_LEVEL_HELP);
  } else if (unlockedLevels == 9 && cards == 1) {
    MapScreen::Instance()->OpenNewStarterPack();
  } else if (unlockedLevels == 6 && cards == 1) {
    // nothing opens here
  } else if (unlockedLevels == 2 && cards == 2 && area == 1) {
    // nothing opens here
  } else if (unlockedLevels == 9 && cards == 2 && area == 1) {
    OpenBonusPanel();
  } else if (unlockedLevels == 4 && cards == 1) {
    OpenGlovesHelpPopUpPanel(0);
  } else if (TaskDesigner::Instance()->IsAutoOpenTaskMenu()) {
    OpenDailyTaskPanel();
  } else {
    // Every fifth result without a turn of the wheel leaves the map quiet.
    int& results = VexelConstant::ContinuesPlayedLevelCount;
    if (results != 0 && results % 5 == 0) {
      results = 0;
      co_return;
    }
    if (unlockedLevels >= game->MaxLevels()) {
      const int level = game->UserCurrentLevel();
      if (level != game->MaxLevels() - 1 || game->GetSubLevelStarCount(level, 0) != 0) co_return;
    }
    co_await OpenObjectiveScreen();
  }
}
