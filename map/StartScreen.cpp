/*
 * Prepares the level start popup and keeps it current while it shows. OnEnable sets up the
 * boosters first, then picks the sub-level, either the daily task's or the first one without
 * stars, and draws the blocks and the objective for it. The choice lives in LevelDesigner, the
 * booster switches in the saved game data, and the daily task flags and upgrade recommendations in
 * Constant, so the popup shares them with other code. Update then runs each frame for the key
 * highlights and the one-time energy refill.
 */
#include "map/StartScreen.hpp"

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "progression/BOOSTER_PACK_ID.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "progression/POWERUP_ID.hpp"

namespace {
void Write(const dw::Ref<dw::Text>& t, const std::string& value) {
  if (!t) return;
  t->text(value);
  t->font(dw::Font(StringConstant::getFont()));
}
// Any index other than 1 or 2 gives A.
const std::string& Letter(int sub) {
  switch (sub) {
    case 1: return StringConstant::B;
    case 2: return StringConstant::C;
    default: return StringConstant::A;
  }
}
// Gives null for an index outside the list, so a list configured with fewer entries just leaves
// those parts undrawn.
template <class T>
T* At(const std::vector<dw::Ref<T>>& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(i)].get();
}
// The pointer leads into the list itself, so it holds only as long as the list is not changed.
const dw::Sprite* SpriteAt(const std::vector<dw::Sprite>& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(i)];
}
// Skips objects already in the wanted state, which matters because Update calls this for the keys
// every frame.
void Show(dw::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}
// A missing sprite leaves the image with the one it had.
void SetSprite(dw::Image* image, const dw::Sprite* sprite) {
  if (image && sprite) image->sprite(*sprite);
}

struct Booster {
  BOOSTER_PACK_ID pack;
  POWERUP_ID power;
  MAP_HELP_POSTION_ID gate;
};
// The order is the booster index used throughout: Switch, the three image lists in LookOfBooster,
// the resets in OnEnable and the configured PowerTick, PowerBg and PowerText must all follow it.
constexpr Booster kBoosters[StartScreen::kBoosterCount] = {
    {BOOSTER_PACK_ID::NOBURN, POWERUP_ID::NO_BURN, MAP_HELP_POSTION_ID::HELP_POS_NO_BURN},
    {BOOSTER_PACK_ID::EXTRA_TIP, POWERUP_ID::TIP, MAP_HELP_POSTION_ID::HELP_POS_EXTRA_TIP},
    {BOOSTER_PACK_ID::INSTANT_COOK, POWERUP_ID::INSTANT_COOK, MAP_HELP_POSTION_ID::HELP_POS_INSTANT_COOK},
};
// Returns a reference into the saved game data, so flipping it changes the data directly. Index 2
// is the default case, so the caller checks the range first.
bool& Switch(int index) {
  GAME_DATA& data = GameData::Instance()->gameData;
  switch (index) {
    case 0: return data.PowerDontBurnIsActive;
    case 1: return data.PowerDoubleMoneyIsActive;
    default: return data.PowerInstantCookIsActive;
  }
}
}  // namespace

void StartScreen::Awake() { Instance = this; }

void StartScreen::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// Draws the locked or unlocked base look; a locked booster loses its tick and background and turns
// gray. The index must lie in 0 to 2, since the image table is read without a check. For an
// unlocked booster both tick and background are switched on here, and SetPowerInfo afterwards
// leaves one of them.
void StartScreen::LookOfBooster(int index, bool unlocked) {
  Show(At(PowerTick, index), unlocked);
  Show(At(PowerBg, index), unlocked);
  const std::vector<dw::Ref<dw::Image>>* images[kBoosterCount] = {&DontBurnShaderImage, &ExtraTipShaderImage,
                                                                   &InstantCookShaderImage};
  for (const auto& image : *images[index])
    if (image) image->material(unlocked ? dw::Graphic::defaultMaterial() : grayMaterial);
}

void StartScreen::OnEnable() {
  // Everything below reads the save, so nothing is drawn until it has been loaded.
  if (!GameData::loadedGameData) return;
  GameData* game = GameData::Instance();
  LevelDesigner* levels = LevelDesigner::Instance();
  DecorativeAndPowerUpManager* powers = DecorativeAndPowerUpManager::Instance();

  // With fewer than two area cards unlocked, all boosters look locked and are disabled, whatever
  // the packs say.
  if (game->GetUnlockedAreaCardCount() < 2) {
    for (int i = 0; i < kBoosterCount; ++i) LookOfBooster(i, false);
    powers->DisablePowerUps();
  } else {
    for (int i = 0; i < kBoosterCount; ++i) {
      const bool unlocked = powers->IsBoosterUnlocked(kBoosters[i].pack);
      LookOfBooster(i, unlocked);
      if (!unlocked) continue;
      if (i == 0) powers->ResetDontBurnPowerUps();
      if (i == 1) powers->ResetDoubleMoneyPowerUps();
      if (i == 2) powers->ResetInstantCookPowerUps();
    }
    if (PopupFrame) PopupFrame->SetSizeWithCurrentAnchors(dw::RectTransform::Axis::Vertical, kBoosterFrameHeight);
    Show(BoosterGroup.get(), true);
    // Has to follow LookOfBooster, which would otherwise switch tick and background on together
    // again.
    SetPowerInfo();
  }

  const int level = levels->LevelIndex();
  // Level indexes count from 0, so index 4 is shown as level 5.
  const std::string title = StringConstant::Level + " " + std::to_string(level + 1);
  Write(levelText, title);
  Write(StartText, StringConstant::Start);
  Write(SupplyValueText, std::to_string(game->EnergyToPlayLevel()));
  Write(TargetTagText, StringConstant::Objective);
  Write(CooseBoosterText, StringConstant::Choose_Boosters);
  Write(UpgradesText, StringConstant::Upgrades);

  if (Constant::CameFromDailyTaskScreen) {
    Constant::PlayingDailyTaskLevel = true;
    // Opening the popup for the daily task starts its temporary count again from 0.
    TaskDesigner::Instance()->getCurrentTask().TempCurrentCount = 0;
    setDailyTaskInfo(levels->SubLevelIndex());
    // The flag is used up here, so the next showing takes the normal path unless it is set again.
    Constant::CameFromDailyTaskScreen = false;
  } else {
    // Picks the first sub-level without stars: star counts 2, 0, 0 select index 1, shown as B. If
    // all three have stars, the earlier selection stays and setInfo draws nothing for it.
    for (int sub = 0; sub < 3; ++sub) {
      if (game->GetSubLevelStarCount(level, sub) != 0) continue;
      levels->SubLevelIndex(sub);
      break;
    }
    Constant::PlayingDailyTaskLevel = false;
    setInfo(levels->SubLevelIndex());
  }
  // The title is written a second time because the letter is known only after the sub-level was
  // chosen.
  Write(levelText, title + " " + Letter(levels->SubLevelIndex()));
  for (size_t i = 0; i < BlockLevelText.size() && i < 3; ++i) Write(BlockLevelText[i], Letter(static_cast<int>(i)));
  checkRecommendation();
}

void StartScreen::Update() {
  const bool highlight = Constant::CurrentState() == Constant::START_SCREEN;
  for (const auto& key : Keys) {
    // Keys that are hidden or have no child to highlight are passed over.
    if (!key || !key->activeSelf() || key->transform().childCount() == 0) continue;
    Show(&key->transform().GetChild(0)->gameObject(), highlight);
  }
  CheckRefill();
}

void StartScreen::setInfo(int s) {
  GameData* game = GameData::Instance();
  const int level = LevelDesigner::Instance()->LevelIndex();
  if (s < 0 || s > 2) return;
  if (game->GetSubLevelStarCount(level, s) != 0) return;
  // Index 0 is accepted even when its status is locked, so a level can be entered at its first
  // sub-level.
  if (s != 0 && game->GetSubLevelStatus(level, s) == LEVEL_STATUS::LOCKED) return;
  DrawBlocks(s);
}

// Differs from setInfo in two ways: stars do not rule a sub-level out, while a locked status also
// rules out index 0.
void StartScreen::setDailyTaskInfo(int s) {
  const int level = LevelDesigner::Instance()->LevelIndex();
  if (s < 0 || s > 2) return;
  if (GameData::Instance()->GetSubLevelStatus(level, s) == LEVEL_STATUS::LOCKED) return;
  DrawBlocks(s);
}

void StartScreen::DrawBlocks(int s) {
  GameData* game = GameData::Instance();
  LevelDesigner* levels = LevelDesigner::Instance();
  const int level = levels->LevelIndex();
  // Selected before the drawing, so the target type and amount read at the end come after the
  // change.
  levels->SubLevelIndex(s);
  const bool pink = IsPinkLevel();
  for (int i = 0; i < 3; ++i) {
    const int stars = game->GetSubLevelStarCount(level, i);
    const bool mitten = levels->IsKeyPresent(level, i);
    // A sub-level with a key shows the tick once it has stars and the key until then; one without
    // a key shows neither.
    Show(At(KeysTick, i), mitten && stars > 0);
    Show(At(Keys, i), mitten && stars == 0);
    Show(At(Arrows, i), false);
    if (stars == 0) {
      // Picks the sprite index for a sub-level without stars: 2 when locked, 1 when open. Index 0
      // is kept for starred ones.
      const int look = game->GetSubLevelStatus(level, i) == LEVEL_STATUS::LOCKED ? 2 : 1;
      SetSprite(At(LevelStatusImage, i), SpriteAt(LevelStatusImages, look));
      SetSprite(At(BlockStatusImage, i), SpriteAt(BlockStatusImages, look));
    } else {
      SetSprite(At(LevelStatusImage, i), pink ? SpriteAt(PinkLevelStatusImages, 0) : SpriteAt(LevelStatusImages, 0));
      SetSprite(At(BlockStatusImage, i), SpriteAt(BlockStatusImages, 0));
    }
  }
  // The loop has cleared all three arrows, so just the selected block carries one.
  Show(At(Arrows, s), true);
  const LEVEL_TARGET_TYPE type = levels->LevelTargetType();
  const int t = static_cast<int>(type);
  // A target type outside 0 to 2 leaves the icon and the amount as they were.
  if (t >= 0 && t <= 2) {
    if (targetIcon) SetSprite(targetIcon.get(), SpriteAt(targetIconImages, t));
    if (targetText) {
      targetText->text(std::to_string(levels->MaxLevelTarget()));
      targetText->font(dw::Font(StringConstant::getEnglishFont()));
    }
  }
}

// Pink needs three things at once: daily tasks enabled, every level of the current area completed,
// and the current level being a hard-coded one.
bool StartScreen::IsPinkLevel() {
  GameData* game = GameData::Instance();
  const int area = LevelDesigner::Instance()->AreaIndex();
  return TaskDesigner::DailyTaskEnable && game->IsAllLevelCompleted(area) &&
         game->IsHardCodedLevel(LevelDesigner::Instance()->LevelIndex());
}

// For each unlocked booster, shows the tick when it is on, or the background with its stock when
// it is off. A stock of 3 reads "3", a stock of 0 or less reads "+". Locked boosters keep the look
// from LookOfBooster.
void StartScreen::SetPowerInfo() {
  DecorativeAndPowerUpManager* powers = DecorativeAndPowerUpManager::Instance();
  for (int i = 0; i < kBoosterCount; ++i) {
    if (!powers->IsBoosterUnlocked(kBoosters[i].pack)) continue;
    const bool on = powers->IsPowerUpEnabled(kBoosters[i].power);
    Show(At(PowerTick, i), on);
    Show(At(PowerBg, i), !on);
    if (on) continue;
    const int stock = powers->GetPowerUpCount(kBoosters[i].power);
    if (dw::Text* label = At(PowerText, i)) {
      label->text(stock <= 0 ? "+" : std::to_string(stock));
      label->font(dw::Font(StringConstant::getEnglishFont()));
    }
  }
}

void StartScreen::reset() { SetPowerInfo(); }

// The checks run in a fixed order: index, help step, lock, then stock. A press the help does not
// allow ends before the lock message can appear. Switching on does not take from the stock here;
// it just flips the saved flag.
void StartScreen::TogglePowerUp(int index) {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (index < 0 || index >= kBoosterCount) return;
  const Booster& booster = kBoosters[index];
  if (MapHelpGenerator::Instance()->IsInValidPress(booster.gate)) return;
  DecorativeAndPowerUpManager* powers = DecorativeAndPowerUpManager::Instance();
  if (!powers->IsBoosterUnlocked(booster.pack)) {
    GameData::OnLockObjectPressed(booster.pack);
    return;
  }
  if (powers->GetPowerUpCount(booster.power) > 0) {
    bool& on = Switch(index);
    on = !on;
  } else {
    GameData::Instance()->NotEnoughBoosters();
  }
  // Redraws from the stored state, whichever of the two branches ran.
  SetPowerInfo();
}

void StartScreen::checkRecommendation() {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  // Both recommendations are stored before the early returns, so they are up to date even when the
  // hint stays hidden.
  Constant::CurrentRecommendedMachine = upgrades->GetRecommendedMachine();
  Constant::CurrentRecommendedInGreDient = upgrades->GetRecommendedFood();
  Show(UpgardeAlert.get(), false);
  GameData* game = GameData::Instance();
  // Both limits must hold to suppress the hint: unlocked level 3 with one area card hides it,
  // level 3 with two cards lets it through.
  if (game->UnlockedLevel() <= 3 && game->GetUnlockedAreaCardCount() <= 1) return;
  if (Constant::CurrentRecommendedMachine == MACHINE_IDS::NONE &&
      Constant::CurrentRecommendedInGreDient == INGREDIENTS_IDS::None)
    return;
  dw::GameObject* hint = UpgardeAlert.get();
  if (!hint) return;
  Show(hint, true);
  if (hint->transform().childCount() > 0)
    if (auto* label = hint->transform().GetChild(0)->gameObject().GetComponent<dw::Text>())
      label->text(StringConstant::Its_time_to_upgrade), label->font(dw::Font(StringConstant::getFont()));
  dw::Tweens::Get().PunchScale(hint->transform(), {0.1f, 0.1f, 0}, 1.5f, 3, 0.7f).SetLink(*this);
}

// Runs every frame, so the completed flag is what makes the gift happen once. It is given at 9
// energy or less, with exactly one area card unlocked and play not yet started. Without a map
// controller the energy is still added, just without the gift panel.
void StartScreen::CheckRefill() {
  GameManager* map = GameManager::Instance.get();
  if (map && map->PlayingStarted) return;
  GameData* game = GameData::Instance();
  if (game->ENERGY() > 9 || game->GetUnlockedAreaCardCount() != 1 || game->IsEnergyRefillCompleted()) return;
  game->AddEnergy(game->EnergyMaxValue());
  if (map) map->OpenSupplyGiftPanel();
  game->setEnergyRefillCompleted(true);
  // Saved after both the energy and the flag have changed, so the two are stored together.
  game->saveData();
}

DISHWOLD_COMPONENT(StartScreen)
    .field("levelText", &StartScreen::levelText)
    .field("targetText", &StartScreen::targetText)
    .field("StartText", &StartScreen::StartText)
    .field("SupplyValueText", &StartScreen::SupplyValueText)
    .field("TargetTagText", &StartScreen::TargetTagText)
    .field("CooseBoosterText", &StartScreen::CooseBoosterText)
    .field("UpgradesText", &StartScreen::UpgradesText)
    .field("targetIcon", &StartScreen::targetIcon)
    .field("targetIconImages", &StartScreen::targetIconImages)
    .field("Arrows", &StartScreen::Arrows)
    .field("Keys", &StartScreen::Keys)
    .field("KeysTick", &StartScreen::KeysTick)
    .field("LevelStatusImage", &StartScreen::LevelStatusImage)
    .field("BlockStatusImage", &StartScreen::BlockStatusImage)
    .field("LevelStatusImages", &StartScreen::LevelStatusImages)
    .field("BlockStatusImages", &StartScreen::BlockStatusImages)
    .field("PinkLevelStatusImages", &StartScreen::PinkLevelStatusImages)
    .field("BlockLevelText", &StartScreen::BlockLevelText)
    .field("UpgardeAlert", &StartScreen::UpgardeAlert)
    .field("PopupFrame", &StartScreen::PopupFrame)
    .field("BoosterGroup", &StartScreen::BoosterGroup)
    .field("PowerTick", &StartScreen::PowerTick)
    .field("PowerBg", &StartScreen::PowerBg)
    .field("PowerText", &StartScreen::PowerText)
    .field("DontBurnShaderImage", &StartScreen::DontBurnShaderImage)
    .field("ExtraTipShaderImage", &StartScreen::ExtraTipShaderImage)
    .field("InstantCookShaderImage", &StartScreen::InstantCookShaderImage)
    .field("grayMaterial", &StartScreen::grayMaterial)
    .method("TogglePowerUp", &StartScreen::TogglePowerUp)
    .method("reset", &StartScreen::reset);
