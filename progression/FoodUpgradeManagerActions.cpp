// FoodUpgradeManager: the upgrade and purchase actions with their effect, the
// recommendation walk over the tiles and the scrolling of the area lists.
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "economy/RewardManager.hpp"
#include "engine/Log.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Canvas.hpp"
#include "help/MapHelpGenerator.hpp"
#include "progression/FoodListItemInfo.hpp"
#include "progression/FoodUpgradeManager.hpp"
#include "progression/MachineListItemInfo.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
void PlaySound(SoundId id) { SoundManager::Instance()->PlaySound(id); }
// True means the press must be dropped. The press handlers ask this before playing a sound or
// changing anything, so a refused press leaves no trace of its own.
bool Refused(MAP_HELP_POSTION_ID position) { return MapHelpGenerator::Instance()->IsInValidPress(position); }
}  // namespace

// ------------------------------------------------------------------ actions

void FoodUpgradeManager::OnUpgradeButtonPress() {
  // Dispatches on the stored kind. One index serves both selection arrays, but only the machine
  // array's size is checked, so the food array must be at least as long.
  const int area = Area();
  if (area < 0 || area >= static_cast<int>(Constant::CurrentSelectedMachine.size())) return;
  const size_t a = static_cast<size_t>(area);
  switch (StoredKind()) {
    case UpGradeScreenId::FoodScreen:
      OnIngUpgrade(Constant::CurrentSelectedInGreDient[a]);
      break;
    case UpGradeScreenId::MachineScreen: {
      const MACHINE_IDS machine = Constant::CurrentSelectedMachine[a];
      // A purchasable machine has no levels: its button reads "Purchase" and takes it.
      if (IsSuperMachine(machine) || IsExtraStorage(machine)) {
        // OnMachinePurchase plays no button sound, so it is played here. The two upgrade methods
        // play their own after their help check; adding one for them here would double it.
        PlaySound(SoundId::BUTTON_PRESS_SOUND);
        OnMachinePurchase(machine);
      } else {
        OnMachineUpgrade(machine);
      }
      break;
    }
    // With no kind stored there is no selected item to act on, so the press does nothing.
    default:
      break;
  }
}

void FoodUpgradeManager::OnMachineUpgrade(MACHINE_IDS machineId) {
  MapHelpGenerator* help = MapHelpGenerator::Instance();
  // Read before the gate, which may end the help.
  const bool tutorial = help->isShowingHelp && help->helpId == MAP_HELP_ID::HELP_GAME_UPGRADE;
  // The coconut machine is the one the upgrade tutorial gives away, so its press is judged as the
  // help's button position; the other machines count as a press at no special position.
  const bool coconut = machineId == MACHINE_IDS::COCONUT_MACHINE;
  if (Refused(coconut ? MAP_HELP_POSTION_ID::HELP_POS_BUTTON : MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  GameData* game = GameData::Instance();
  if (game->IsMachineMaxUpgraded(machineId)) return;
  // The price belongs to the level being reached: a machine at level 1 pays the amount of row 2.
  const int level = game->GetMachineUpgradeLevel(machineId);
  const std::optional<int> price = MachinePrice(machineId, level + 1);
  if (!price) {
    dw::Log::Error("Upgrades screen: " + std::string(design_ids::Name(machineId)) + " has no upgrade row for level " +
                   std::to_string(level + 1) + "; the press changes nothing");
    return;
  }
  const std::string name = CustomAnalytics::GetMachineTittle(static_cast<int>(machineId));
  if (coconut && tutorial) {
    // The tutorial's upgrade is a gift.
    game->UpgradeMachineUpgradeLevel(machineId);
    PlayUpgradeEffect();
    // No coins are taken for the gift, so no sink event is logged, but the upgrade event still
    // carries the row's price. The level is read after the raise and is therefore the new one.
    SendUpgradeEvent(name, game->GetMachineUpgradeLevel(machineId), *price);
    return;
  }
  // Holding exactly the price is enough: 500 coins buy a 500 coin level and leave 0. The panel is
  // not refreshed here; OnUpgradeOver does that and calls saveData.
  if (game->COIN() >= *price) {
    game->SubCoins(*price);
    game->UpgradeMachineUpgradeLevel(machineId);
    PlayUpgradeEffect();
    CustomAnalytics::Instance()->logSinkEvent(CustomAnalytics::Coins_Key, *price, "UpgradeScreen");
    SendUpgradeEvent(name, game->GetMachineUpgradeLevel(machineId), *price);
  } else {
    game->NotEnoughCoins();
  }
}

void FoodUpgradeManager::OnIngUpgrade(INGREDIENTS_IDS ingId) {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  GameData* game = GameData::Instance();
  // Checked before the price lookup, so that a level beyond the last is not asked for.
  if (game->IsIngredientMaxUpgraded(ingId)) return;
  const int price = UpgradeDeseigner::Instance()->GetFoodUpgradePice(ingId, game->GetIngredientUpgradeLevel(ingId) + 1);
  if (game->COIN() >= price) {
    game->SubCoins(price);
    game->upgradeIngredientUpgradeLevel(ingId);
    PlayUpgradeEffect();
    CustomAnalytics::Instance()->logSinkEvent(CustomAnalytics::Coins_Key, price, "UpgradeScreen");
    SendUpgradeEvent(CustomAnalytics::GetIngreDientTittle(static_cast<int>(ingId)), game->GetIngredientUpgradeLevel(ingId), price);
  } else {
    game->NotEnoughCoins();
  }
}

void FoodUpgradeManager::SendUpgradeEvent(const std::string& itemName, int level, int price) {
  CustomAnalytics::Instance()->logUpgradeEvent(itemName, CustomAnalytics::getAreaTittle(Area()), level, price);
}

// Takes effect for these two ids only; another id returns silently. An owned machine also returns
// early, so neither the purchase nor the effect is repeated.
void FoodUpgradeManager::OnMachinePurchase(MACHINE_IDS machineId) {
  if (machineId != MACHINE_IDS::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER && machineId != MACHINE_IDS::C1_EXTRA_STORAGE) return;
  GameData* game = GameData::Instance();
  if (game->IsMachinePurChased(machineId)) return;
  game->PurChaseMachine(machineId);
  PlayUpgradeEffect();
}

void FoodUpgradeManager::PlayUpgradeEffect() {
  // Set even when no animator is configured, and before OnUpgradeOver, which reads the flag to
  // decide about the first reward.
  GameData::Instance()->setGameUpgradeHelpCompleted(true);
  PlaySound(SoundId::UPGRADE_SOUND);
  if (upgradeAnimator) upgradeAnimator->SetTrigger("UpgradeTrigger");
}

// The order matters. The recommendations are recomputed first because the new level may have
// changed them and KindRule chooses from them. Then the panel is refreshed, the progress saved,
// and the tiles walked with the kind read afresh, since SetUpgradeScreen may have changed it.
void FoodUpgradeManager::OnUpgradeOver() {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  Constant::CurrentRecommendedMachine = upgrades->GetRecommendedMachine();
  Constant::CurrentRecommendedInGreDient = upgrades->GetRecommendedFood();
  SetUpgradeScreen(KindRule(StoredKind(), Constant::CurrentRecommendedMachine, Constant::CurrentRecommendedInGreDient));
  GameData* game = GameData::Instance();
  game->saveData();
  CheckItemRecommendetion(StoredKind());
  if (game->IsGameUpgradeHelpCompleted() && RewardManager::Instance()->rewardDay == 1)
    RewardManager::ShowFirstReward = true;
}

// ------------------------------------------------------------------ recommendation and scrolling

template <class Visit>
void FoodUpgradeManager::WalkTiles(Visit&& visit) {
  // Visits the tiles row by row until the visitor returns true, which ends the whole walk and not
  // just the row.
  const int area = Area();
  if (area < 0 || area >= static_cast<int>(ScrollData.size()) || area >= static_cast<int>(AreaMachineCount.size()))
    return;
  dw::RectTransform* content = ScrollData[static_cast<size_t>(area)].RectTransformList.get();
  if (!content) return;
  // Position runs on across rows. With 3 machines, positions 0 to 2 are looked up as machine tiles
  // and 3 onwards as food tiles, however the rows are divided.
  const int machines = AreaMachineCount[static_cast<size_t>(area)];
  int position = 0;
  // Copies: a visit may select a tile, which refreshes the panel.
  const std::vector<dw::Transform*> rows = content->transform().children();
  for (dw::Transform* row : rows) {
    const std::vector<dw::Transform*> tiles = row->children();
    for (dw::Transform* tile : tiles) {
      UpgradeListTile* item = nullptr;
      if (position < machines)
        item = tile->gameObject().GetComponent<MachineListItemInfo>();
      else
        item = tile->gameObject().GetComponent<FoodListItemInfo>();
      // Counted even when the tile lacks the expected component, so one odd tile does not shift
      // the kind of those after it.
      ++position;
      if (item && visit(*item)) return;
    }
  }
}

// Settles the kind first and stores it only if it differs from the one asked for. The walk then
// covers machines and foods alike and stops at the first selected tile, so a selected machine is
// found before a selected food.
void FoodUpgradeManager::CheckItemVisibility(UpGradeScreenId screenId) {
  const UpGradeScreenId kind =
      KindRule(screenId, Constant::CurrentRecommendedMachine, Constant::CurrentRecommendedInGreDient);
  const int area = Area();
  if (kind != screenId && area >= 0 && area < static_cast<int>(Constant::CurrentSelectedUpgradeSreen.size()))
    Constant::CurrentSelectedUpgradeSreen[static_cast<size_t>(area)] = kind;
  CheckItemRecommendetion(kind);
  if (screenId != UpGradeScreenId::MachineScreen && screenId != UpGradeScreenId::FoodScreen) return;
  WalkTiles([](UpgradeListTile& tile) {
    if (!tile.isSelected) return false;
    tile.CheckItemVisibility();
    return true;
  });
}

void FoodUpgradeManager::CheckItemRecommendetion(UpGradeScreenId screenId) {
  if (screenId != UpGradeScreenId::MachineScreen && screenId != UpGradeScreenId::FoodScreen) return;
  // The tile's own result ends the walk: the first one to return true keeps the later tiles from
  // being asked.
  WalkTiles([](UpgradeListTile& tile) { return tile.CheckItemRecommendation(); });
}

// Scrolls in whole steps of tile height plus 120. With a view 600 high and a tile of 180, the
// limits are 300 and -300 and a step is 300. A tile at -700 goes to -400, then -100, and stops,
// provided view and content share origin and scale. One at -200 reaches down to -380, so it gets a
// single step.
void FoodUpgradeManager::setItemTobeVisibleInPanel(dw::RectTransform& childRectTransform, UpGradeScreenId) {
  const int area = Area();
  if (area < 0 || area >= static_cast<int>(ScrollData.size())) return;
  const AREA_CONTAINER_DATA& data = ScrollData[static_cast<size_t>(area)];
  dw::RectTransform* content = data.RectTransformList.get();
  dw::RectTransform* view = data.ScrollRectList ? data.ScrollRectList->gameObject().GetComponent<dw::RectTransform>() : nullptr;
  if (!content || !view) return;
  dw::Transform& c = content->transform();
  dw::Transform& tile = childRectTransform.transform();
  // Moving the content moves only what lies inside it.
  if (&tile == &c || !tile.IsChildOf(c)) {
    dw::Log::Once(dw::LogLevel::Warning, "upgrade tile outside " + content->gameObject().path(),
                  "Upgrades screen: '" + tile.gameObject().path() + "' is not in the list it would scroll into view");
    return;
  }
  // A list not grown in yet (scale 0) has nowhere to scroll to.
  const dw::Vector3 scale = view->transform().lossyScale();
  if (scale.x == 0 || scale.y == 0) return;
  // Measured on the laid-out rectangles, whatever moved since the last frame.
  dw::Canvas::ForceUpdateCanvases();
  const float h = view->rect().height;
  const float t = childRectTransform.rect().height;
  const float step = t + 120;
  // A positive dy raises the content and brings lower tiles into view. The x position is kept and
  // z is set to 0.
  auto move = [&](float dy) {
    const dw::Vector3 p = c.localPosition();
    c.localPosition({p.x, p.y + dy, 0});
  };
  auto inView = [&] { return view->transform().InverseTransformPoint(tile.position()).y; };
  // Every step moves the tile by the same amount, so these end; the bound only guards odd scales.
  constexpr int kMaxSteps = 1000;
  // The first reading is in the content's own space; after a move, the loops measure in the view's
  // space.
  float y = c.InverseTransformPoint(tile.position()).y;
  if (y > h / 2) {
    for (int i = 0; i < kMaxSteps && y > h / 2; ++i) {
      move(-step);
      y = inView();
    }
  } else if (y + t > h / 2) {
    move(-step);
  }
  if (y < -h / 2) {
    for (int i = 0; i < kMaxSteps && y < -h / 2; ++i) {
      move(step);
      y = inView();
    }
  } else if (y - t < -h / 2) {
    move(step);
  }
}

void FoodUpgradeManager::StartScroll() {
  for (const AREA_CONTAINER_DATA& data : ScrollData)
    if (data.ScrollRectList) data.ScrollRectList->enabled(true);
}

void FoodUpgradeManager::StopScroll() {
  for (const AREA_CONTAINER_DATA& data : ScrollData)
    if (data.ScrollRectList) {
      // Movement is stopped before disabling, so that a glide in progress does not carry on when
      // StartScroll enables the list again.
      data.ScrollRectList->StopMovement();
      data.ScrollRectList->enabled(false);
    }
}

void FoodUpgradeManager::OnSelectUpgradeScreen(UpGradeScreenId screenId) {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  StartCoroutine(SelectingUpgradeScreen(screenId));
}

// The kind is set at once, the rest follows after a short wait. Scrolling stays off while a help
// is showing.
dw::Routine FoodUpgradeManager::SelectingUpgradeScreen(UpGradeScreenId screenId) {
  SetUpgradeScreen(screenId);
  co_await dw::Seconds(0.01f);
  if (!MapHelpGenerator::Instance()->isShowingHelp) StartScroll();
  // True when the screen settled on another kind, for example machines after foods were requested.
  // The list then returns to its start before the selected tile is brought into view.
  if (StoredKind() != screenId) {
    const int area = Area();
    if (area >= 0 && area < static_cast<int>(ScrollData.size()))
      if (dw::RectTransform* content = ScrollData[static_cast<size_t>(area)].RectTransformList.get())
        content->anchoredPosition({0, 0});
    CheckItemVisibility(StoredKind());
  }
}

// Returns the lists of all areas to their origin, not just the current one; entries without
// content are skipped.
void FoodUpgradeManager::ResetConatiner() {
  for (const AREA_CONTAINER_DATA& data : ScrollData)
    if (data.RectTransformList) data.RectTransformList->transform().localPosition({0, 0, 0});
}
