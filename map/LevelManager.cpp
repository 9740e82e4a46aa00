/*
 * Runs the level list: one page per area, filled with level buttons, plus the title, mitten
 * counter and arrows around it. Awake builds the buttons once; OpenlevelPanel then shows a single
 * page and starts a coroutine that handles help and scrolling after the frame has ended. Update
 * keeps the arrows, the outfit effect and the language current each frame. The pages, scroll views
 * and content holders are parallel lists indexed by area, while the current area and selected
 * level are shared through LevelDesigner and GameData.
 */
#include "map/LevelManager.hpp"

#include <exception>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "map/PanelParts.hpp"
#include "map/MapScreen.hpp"
#include "map/SubLevelData.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
// Far more steps than any page has rows: a rectangle that never comes into
// view (a broken layout) cannot hold the frame.
constexpr int kMaxScrollSteps = 500;

using panel_parts::SetShown;
}  // namespace

void LevelManager::Awake() {
  instance = this;
  MakeButtons();
}

// Each page gets an entry in subLevels first, even if no button can be made, so a lookup by area
// finds an empty list. Buttons are made only for areas that have a holder, a page and level data.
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
        // The same template serves every level, so one without SubLevelData ends the whole build.
        return;
      }
      button->name("Level" + std::to_string(level + 1));
      // Counted from 0, while the object's name counts from 1: the first button is "Level1" with
      // levelNumber 0.
      data->levelNumber = static_cast<int>(level);
      subLevels[area].subLevel.emplace_back(data);
    }
  }
}

void LevelManager::WriteTexts() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::getAreaTittle(areaIndex), font);
  // The area index starts at 0, so area 0 is written as 1.
  SetMapText(Site, StringConstant::Location + " " + std::to_string(LevelDesigner::Instance()->AreaIndex() + 1), font);
  SetMapText(upgradesText, StringConstant::Upgrades, font);
  SetMapText(outfitText, StringConstant::Outfit, font);
}

// Fills in the header for the area, then swaps pages by hiding all of them and showing one. An
// area outside the list leaves every page hidden. Scrolling to the level waits for the coroutine.
void LevelManager::OpenlevelPanel(int area) {
  areaIndex = area;
  WriteTexts();
  GameData* game = GameData::Instance();
  LevelDesigner* levels = LevelDesigner::Instance();
  // The key on its way is already counted as won; the counter catches up when it lands.
  const bool keyPending = GameRewardDesigner::TransitKey || GameRewardDesigner::TransitingKey;
  // With 5 keys won and one of them still on its way, the counter shows 4.
  const int won = levels->GetAreaWinKeyCount(area) - (keyPending ? 1 : 0);
  SetMapText(KeyText, std::to_string(won) + "/" + std::to_string(levels->GetAreaMaxKeyCount(area)),
        StringConstant::getEnglishFont());
  const bool outfits = game->IsAvtarUnlocked();
  SetShown(LockObject, !outfits);
  SetShown(AvatarEffectObject, outfits);
  // With a single unlocked area there is nowhere to go. Clearing arrowsActivated also keeps Update
  // from showing the arrows again.
  if (game->GetUnlockedAreaCardCount() <= 1) {
    SetShown(LeftArrow, false);
    SetShown(RightArrow, false);
    arrowsActivated = false;
  } else {
    arrowsActivated = true;
  }
  CloselevelPanel();
  if (area >= 0 && area < static_cast<int>(levelsPanel.size())) SetShown(levelsPanel[static_cast<size_t>(area)], true);
  MapHelpGenerator::Instance()->ResetWalking();
  StartCoroutine(OpeningAnimation());
  MapScreen::Instance()->CheckPinkButton();
}

// Update calls this every frame, so an exception is logged here and the rest of the frame's work
// still runs.
void LevelManager::CheckForHelp() {
  try {
    MapHelpGenerator::Instance()->CheckForHelp();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string(" Caught Exception ") + e.what());
  }
}

// The order matters: scrolling is switched on first because an earlier opening may have left it
// off, then the help check decides whether help is showing. Only without help does the list move
// to the selected level; with help, the views are stopped again so that the list stays put.
dw::Routine LevelManager::OpeningAnimation() {
  co_await dw::EndOfFrame();
  StartScroll();
  CheckForHelp();
  MapHelpGenerator* help = MapHelpGenerator::Instance();
  if (!help->isShowingHelp) ShowCurrentLevel();
  checkRecommendation();
  if (help->isShowingHelp) {
    StopScroll();
  } else {
    // The first area's seventh level holds still for the start popup that opens on it.
    GameData* game = GameData::Instance();
    if (GameRewardDesigner::OpenObjectiveScreen && game->UnlockedLevel() == 7 && game->GetUnlockedAreaCardCount() == 1)
      StopScroll();
  }
}

void LevelManager::CloselevelPanel() {
  for (const auto& page : levelsPanel) SetShown(page, false);
}

// Movement is halted before the view is disabled. StartScroll undoes only the disabling.
void LevelManager::StopScroll() {
  for (const auto& view : ScrollRectList)
    if (dw::ScrollRect* v = view.get()) {
      v->StopMovement();
      v->enabled(false);
    }
}

void LevelManager::StartScroll() {
  for (const auto& view : ScrollRectList)
    if (dw::ScrollRect* v = view.get()) v->enabled(true);
}

// Asks the area's buttons in turn and stops at the first that reports it has shown the selected
// level.
void LevelManager::ShowCurrentLevel() {
  const int area = LevelDesigner::Instance()->AreaIndex();
  if (area < 0 || area >= static_cast<int>(subLevels.size())) return;
  for (const auto& button : subLevels[static_cast<size_t>(area)].subLevel)
    if (button && button->ShowLevel(area, GameData::SelectionLevel)) return;
}

// Moves the page's content in steps of one row plus 50 until the child's position lies within half
// the view's height either side of the view's origin. A child already inside, but within its own
// height of an edge, gets a single step.
void LevelManager::setItemTobeVisibleInPanel(dw::RectTransform& childRectTransform, int AreaIndex) {
  if (AreaIndex < 0 || AreaIndex >= static_cast<int>(ScrollRectList.size()) ||
      AreaIndex >= static_cast<int>(RectTransformList.size()))
    return;
  dw::ScrollRect* view = ScrollRectList[static_cast<size_t>(AreaIndex)].get();
  dw::GameObject* content = RectTransformList[static_cast<size_t>(AreaIndex)].get();
  dw::RectTransform* viewRect = view ? view->gameObject().GetComponent<dw::RectTransform>() : nullptr;
  if (!viewRect || !content) return;
  // Positions are those of the last layout; bring it up to date first.
  dw::Canvas::ForceUpdateCanvases();
  dw::Transform& c = content->transform();
  const float half = viewRect->rect().height * 0.5f;
  const float h = childRectTransform.rect().height;
  // For rows 100 high the step is 150.
  const float step = h + 50;
  // Measured in the view's own space and taken anew after each move, as moving the content moves
  // the child with it.
  auto yInView = [&] { return viewRect->transform().InverseTransformPoint(childRectTransform.transform().position()).y; };
  auto move = [&](float dy) {
    const dw::Vector3 p = c.localPosition();
    c.localPosition({p.x, p.y + dy, 0});
  };
  float y = yInView();
  // Above the view, the content goes down. With a view 800 high, half is 400: a child at 700 goes
  // to 550 and then 400, where the loop ends.
  if (y > half) {
    for (int i = 0; y > half && i < kMaxScrollSteps; ++i) {
      move(-step);
      y = yInView();
    }
  } else if (y + h > half) {
    move(-step);
  }
  // The mirror case below the view: the content goes up, so -700 becomes -550 and then -400.
  if (y < -half) {
    for (int i = 0; y < -half && i < kMaxScrollSteps; ++i) {
      move(step);
      y = yInView();
    }
  } else if (y - h < -half) {
    move(step);
  }
}

// With 3 unlocked areas, area 0 shows only the right arrow, area 1 both and area 2 only the left.
// An index that fits no case hides both.
void LevelManager::UpdateArrows() {
  const int a = LevelDesigner::Instance()->AreaIndex();
  const int n = GameData::Instance()->GetUnlockedAreaCardCount();
  bool left = false, right = false;
  if (0 < a && a + 1 < n) {
    left = right = true;
  } else if (a == 0) {
    right = true;
  } else if (a + 1 == n) {
    left = true;
  }
  SetShown(LeftArrow, left);
  SetShown(RightArrow, right);
}

void LevelManager::Update() {
  // Nothing is refreshed until the game data is loaded and saving is allowed. A language change
  // raised meanwhile keeps its flag and is handled on the first frame that gets past here.
  if (!GameData::loadedGameData || !GameData::AllowDataSaving) return;
  CheckForHelp();
  if (GameData::Instance()->IsAvtarUnlocked()) {
    GameManager* map = GameManager::Instance.get();
    // The effect shows only on the level screen itself and goes off while a popup is open.
    SetShown(AvatarEffectObject,
             Constant::CurrentState() == Constant::LEVEL_SCREEN && !(map && map->AnyPopUpOpen()));
  }
  if (arrowsActivated) UpdateArrows();
  if (LanguageChanged) {
    WriteTexts();
    LanguageChanged = false;
  }
}

// Moves one area on or back. Presses past either end return before the bounce and the sound: with
// 3 unlocked areas, going on from area 2 is refused because 2 + 1 is not below 3, and going back
// from area 0 is refused too.
void LevelManager::IncrementAreaIndex(bool increment) {
  GameManager* map = GameManager::Instance.get();
  if (!map || !map->ISAllowClick()) return;
  const int current = LevelDesigner::Instance()->AreaIndex();
  int target = 0;
  if (increment) {
    if (current + 1 >= GameData::Instance()->GetUnlockedAreaCardCount()) return;
    target = current + 1;
  } else {
    if (current <= 0) return;
    target = current - 1;
  }
  if (dw::GameObject* arrow = (increment ? RightArrow : LeftArrow).get();
      arrow && arrow->transform().childCount() > 0) {
    dw::Transform& part = *arrow->transform().GetChild(0);
    // A bounce still running ends at rest first, so quick presses never leave the arrow grown.
    dw::Tweens::Get().Kill(part, true);
    dw::Tweens::Get().PunchScale(part, {0.5f, 0.5f, 0}, 0.3f, 10, 1).SetLink(part.gameObject());
  }
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // Areas below this limit switch directly; those from it upwards go through the map's play
  // handling.
  if (target < VexelConstant::ServerStartAreaIndex)
    map->SetAreaBackGroung(target);
  else
    map->OnMapPlayPressed(target);
}

void LevelManager::UpgradePressed() {
  GameManager* map = GameManager::Instance.get();
  // Checked before the analytics call, so a press refused here is not counted.
  if (!map || !map->ISAllowClick()) return;
  CustomAnalytics::Instance()->MainMenuButtonClick("Upgrade");
  map->OpenFoodUpgradePanel();
}

void LevelManager::CardSelection() {
  GameManager* map = GameManager::Instance.get();
  if (!map || !map->ISAllowClick()) return;
  CustomAnalytics::Instance()->MainMenuButtonClick("Card Selection");
  GameData* game = GameData::Instance();
  // The tenth level of the first area explains the mittens before the cards.
  if (game->UnlockedLevel() == 10 && game->GetUnlockedAreaCardCount() == 1 && game->IsCardSelectionHelpCompleted())
    map->OpenGlovesHelpPopUpPanel(1);
  else
    map->OpenCardPanel();
}

// Applies to the area LevelDesigner holds as current, not to the areaIndex stored by
// OpenlevelPanel.
void LevelManager::Reset() { MapScreen::Instance()->ResetGame(LevelDesigner::Instance()->AreaIndex()); }

// Stores both results in Constant, where other screens can read them. They are not kept up to date
// by themselves, so this has to run again after an upgrade; the list's opening and the closing of
// the upgrades screen both call it.
void LevelManager::checkRecommendation() {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  Constant::CurrentRecommendedMachine = upgrades->GetRecommendedMachine();
  Constant::CurrentRecommendedInGreDient = upgrades->GetRecommendedFood();
}

// The registered names are strings separate from the members, so renaming a member in C++ does not
// rename its entry here.
DISHWOLD_COMPONENT(LevelManager)
    .field("AvatarEffectObject", &LevelManager::AvatarEffectObject)
    .field("LockObject", &LevelManager::LockObject)
    .field("LeftArrow", &LevelManager::LeftArrow)
    .field("RightArrow", &LevelManager::RightArrow)
    .field("levelsPanel", &LevelManager::levelsPanel)
    .field("ScrollRectList", &LevelManager::ScrollRectList)
    .field("RectTransformList", &LevelManager::RectTransformList)
    .field("KeyText", &LevelManager::KeyText)
    .field("KeyTransform", &LevelManager::KeyTransform)
    .field("KeyEffect", &LevelManager::KeyEffect)
    .field("upgradesText", &LevelManager::upgradesText)
    .field("outfitText", &LevelManager::outfitText)
    .field("LevelButton", &LevelManager::LevelButton)
    .field("Tittle", &LevelManager::Tittle)
    .field("Site", &LevelManager::Site)
    .method("IncrementAreaIndex", &LevelManager::IncrementAreaIndex)
    .method("UpgradePressed", &LevelManager::UpgradePressed)
    .method("CardSelection", &LevelManager::CardSelection);
