/*
 * Settles a finished level once and runs its result screen. OnEnable() leads through Opening() to
 * SetResult(), which judges the level and calls Won() or Lost() before it reports and the data is
 * saved. Update() then refreshes the balances and counts video coins up on the label. The buttons
 * share leaving_, so one result has one way out, and Reset() must run before another level can be
 * settled. Coins from a video are paid first and shown later, with videoCoinsCredited_ keeping the
 * two steps from paying twice.
 */
#include "level_ui/ResultScreen.hpp"

#include <cmath>
#include <exception>
#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/tween/Tweens.hpp"
#include "level/CustomerManager.hpp"
#include "level_ui/UIManager.hpp"
#include "level_ui/UIManagerParts.hpp"
#include "online/GooglePlayGamesServices.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/AnalyticsData.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

// Rounds down, so a balance of 12.9 shows as 12 and the player never sees more than there is.
std::string Whole(double amount) { return std::to_string(static_cast<long long>(std::floor(amount))); }

// The slots' boosters, as the shop and the switches name them.
constexpr BOOSTER_PACK_ID kPack[ResultScreen::kSlotCount] = {
    BOOSTER_PACK_ID::NOBURN, BOOSTER_PACK_ID::EXTRA_TIP, BOOSTER_PACK_ID::INSTANT_COOK};
// Must keep the order of kPack: the slot number indexes both tables and is also the powerId that
// TogglePowerUp() receives.
constexpr POWERUP_ID kPower[ResultScreen::kSlotCount] = {POWERUP_ID::NO_BURN, POWERUP_ID::TIP,
                                                         POWERUP_ID::INSTANT_COOK};

// An index outside the list gives null, so a list configured with fewer than kSlotCount entries is
// not read past its end.
template <class T>
T* At(const std::vector<dw::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get()
                                                             : nullptr;
}

std::string SubLevelLetter(int subLevel) {
  switch (subLevel) {
    case 0:
      return StringConstant::A;
    case 1:
      return StringConstant::B;
    case 2:
      return StringConstant::C;
    default:
      return "";
  }
}

// The level's customer manager answers while it exists; otherwise the level table is asked at the
// current position. Won() therefore has to call this before MoveToNextLevel().
bool IsTimeBasedLevel() {
  if (CustomerManager* customers = CustomerManager::Instance()) return customers->isTimeBaseLevel;
  LevelDesigner* levels = LevelDesigner::Instance();
  return levels->IsTimerLevel(levels->AreaIndex(), levels->LevelIndex(), levels->SubLevelIndex());
}

void LogCaught(const std::exception& e) { dw::Log::Error(std::string(ResultScreen::kCaught) + e.what()); }

}  // namespace

void ResultScreen::Awake() { instance = dw::Ref<ResultScreen>(this); }

// Clearing resultSet_ is what lets the next OnEnable() pay out, so this belongs between two levels
// and not while a result is still showing. isWon is not cleared, because SetResult() sets it anew.
void ResultScreen::Reset() {
  GooglePlayServiceChecked = false;
  ComboAnimOver = false;
  CoinEarnedValue = 0;
  ComboCoinValue = 0;
  StarValue = 0;
  resultSet_ = false;
  leaving_ = false;
  videoCoinsCredited_ = 0;
}

// ------------------------------------------------------------------ opening

void ResultScreen::OnEnable() {
  // Once per finished level: shown again it pays nothing twice.
  if (resultSet_ || Constant::CurrentState() != Constant::RESULT_SCREEN) return;
  // Set before the work starts: if Opening() throws halfway, enabling the screen again must not
  // pay the coins a second time.
  resultSet_ = true;
  try {
    Opening();
  } catch (const std::exception& e) {
    LogCaught(e);
  }
}

void ResultScreen::Opening() {
  // On a coin level the target counter itself holds the coins earned; on the other kinds they are
  // counted separately.
  const int coinsEarned = LevelDesigner::Instance()->LevelTargetType() == LEVEL_TARGET_TYPE::COIN
                              ? Constant::CurrentLevelTarget
                              : Constant::CurrentLevelCoins;
  SetResult(coinsEarned);
  // Comes after SetResult(), so that the coins, gems and new position of a win are part of what is
  // saved.
  GameData::Instance()->saveData();
  if (isWon)
    Invoke("ActivateStar", 0.5f);
  else
    Invoke("ActivateWinnerSet", 0.2f);
}

// The order matters: the position is read first, the outcome is decided, Won() or Lost() applies
// it, and the reports go out last with the position read at the start.
void ResultScreen::SetResult(int coinsEarned) {
  LevelDesigner* levels = LevelDesigner::Instance();
  GameData* game = GameData::Instance();
  // The played sub-level: a win moves the position on before the reports.
  const int area = levels->AreaIndex();
  const int level = levels->LevelIndex();
  const int subLevel = levels->SubLevelIndex();
  // Read here for the same reason as the position, since after a win the question would be
  // answered for the next sub-level.
  const bool keyed = levels->IsKeyAvailable();

  // The remainder picks animation 0, 1 or 2; a draw of 50 gives 2.
  if (SporserAdAnimator) SporserAdAnimator->SetInteger("AnimId", GameData::getRandom(0, 100) % 3);
  ++VexelConstant::ContinuesPlayedLevelCount;
  ++VexelConstant::MATCH_COUNT;
  // Cleared for each result; OnNextPressed() and OnRetry() set them again to record how the screen
  // was left.
  Constant::OnResultRetryPressed = false;
  Constant::OnResultNextPressed = false;

  // Reaching the target exactly is a win: 200 of 200 passes. A broken rule of the level then turns
  // even that into a loss.
  isWon = Constant::CurrentLevelTarget >= levels->MaxLevelTarget();
  if ((levels->IsDontWaste() && Constant::DishWasted) || (levels->IsDontBurn() && Constant::DishBurned))
    isWon = false;

  // The level index starts at 0, so ads are switched on from an area's third level.
  if (level >= 2 && !AdMobSdkManager::AdEnable()) AdMobSdkManager::IsAdEnable(true);

  // While only one area is open and its unlocked level is below 3, the player is offered no video.
  // After that the button depends on the video allowance and on an ad being ready.
  if (game->GetUnlockedAreaCardCount() == 1 && game->GetAreaUnlockedLevel(0) < 3) {
    ui_parts::SetShown(VideoButton, false);
    ui_parts::SetShown(VexelAdIcon, false);
  } else {
    ui_parts::SetShown(VideoButton, IsRewardedVideoAdAvailable());
    ui_parts::SetShown(VexelAdIcon, true);
  }

  // The ticket display is for players who can still collect: with a full store both parts are
  // hidden and a win adds none.
  if (VexelConstant::IsRoomAvailable && !game->IsTicketFull() && VexelConstant::IS_ROOM_AB_AVAILABLE) {
    ui_parts::SetShown(TicketHud, true);
    if (isWon && VexelConstant::CheckRoomAvailable()) {
      ui_parts::SetShown(TicketImage, true);
      ui_parts::SetText(TicketText, " 1");
      game->AddTicket(1);
      // Read after AddTicket(), so the new ticket is included. FrameStep() can't be relied on for
      // this text, because it stops refreshing it once the store is full.
      ui_parts::SetText(CurrentTicketText, Whole(game->TICKET()));
    } else {
      ui_parts::SetShown(TicketImage, false);
    }
  } else {
    ui_parts::SetShown(TicketHud, false);
    ui_parts::SetShown(TicketImage, false);
  }

  int gems = 0;
  if (isWon) {
    // Used for the report only; Won() pays the gems from the same formula, so change both
    // together. Sub-level index 2 gives 4 gems, and a loss reports 0.
    gems = 2 + subLevel;
    Won(coinsEarned);
  } else {
    Lost();
  }

  ui_parts::SetText(coinText, " " + std::to_string(coinsEarned));
  // Arms FrameStep() to start one VideoIconLoop() for this result.
  CheckDoubleButtonAnim = true;
  // Opens the buttons, which Acts() keeps shut until now, and lets FrameStep() send the results to
  // the game service.
  ComboAnimOver = true;
  // The base from which the video reward is worked out and the label counts up.
  CoinEarnedValue = coinsEarned;

  CustomAnalytics* analytics = CustomAnalytics::Instance();
  // Indices start at 0 and the reports count from 1, hence the added ones.
  analytics->logLevelLooseWon(area + 1, level + 1, subLevel + 1, isWon);
  analytics->logAppsFlyerLevelLooseWonEvent(area + 1, level + 1, subLevel + 1, isWon);
  analytics->logSourceEvent(CustomAnalytics::Gems_Key, gems, "ResultScreen");
  analytics->logSourceEvent(CustomAnalytics::Coins_Key, coinsEarned, "ResultScreen");
  if (keyed) analytics->MittenCollected(area + 1, level + 1, subLevel + 1);
  if (isWon) AnalyticsData::IncrementWonMatchCount();
}

// Pays the win and fills the winning side of the screen. All that depends on the played sub-level
// has to happen before MoveToNextLevel() near the end.
void ResultScreen::Won(int coinsEarned) {
  LevelDesigner* levels = LevelDesigner::Instance();
  GameData* game = GameData::Instance();
  const int area = levels->AreaIndex();
  const int level = levels->LevelIndex();
  const int subLevel = levels->SubLevelIndex();

  // Only a better result is stored: with 300 on record, 250 changes nothing and 350 replaces it.
  // The high-score flag also needs CurrentLevelPlayed to be set.
  if (game->TargetEarned() < coinsEarned) {
    game->TargetEarned(coinsEarned);
    if (Constant::CurrentLevelPlayed && !Constant::CurrentLevelHighScore)
      Constant::CurrentLevelHighScore = true;
  }
  game->AddCoins(coinsEarned);
  // The lifetime total grows by what this win paid.
  game->AddRichestChefCoins(coinsEarned);

  ui_parts::SetShown(WinImage, true);
  ui_parts::SetShown(LossImage, false);
  ui_parts::SetShown(NextButton, true);
  if (levels->IsKeyAvailable()) {
    ui_parts::SetShown(KeyImage, true);
    ui_parts::SetText(keyText, " 1");
  } else {
    ui_parts::SetShown(KeyImage, false);
  }
  // The share of the earned coins that a video pays; 100 pays the same amount again, as the 2X
  // label says.
  CurrentPercentage = 100;
  ui_parts::SetTextInFont(RewardText, StringConstant::Reward);
  ui_parts::SetText(DoubleText, "2X");
  ui_parts::SetTextInFont(VideoCoinText, StringConstant::Coins);
  // A server count of -1 means no limit, so there is no remaining number to show.
  if (VexelConstant::ResultScreenServerRewardedVideoCount == -1) {
    ui_parts::SetShown(VideoCountObject, false);
  } else {
    ui_parts::SetShown(VideoCountObject, true);
    ui_parts::SetText(VideoCountText, std::to_string(VexelConstant::ResultScreenCurrentRewardedVideoCount));
  }
  // Built from the saved indices: level 4 and sub-level 1 give the number 5 and the letter B.
  const std::string title = StringConstant::Level + " " + std::to_string(level + 1) + " " +
                            SubLevelLetter(subLevel) + " " + StringConstant::Complete;
  ui_parts::SetTextInFont(levelText, title);
  ui_parts::SetTextInFont(levelFailedText, title);
  // Both labels get the text, but a win shows just levelText; Lost() turns the second label back
  // on.
  if (levelFailedText) levelFailedText->gameObject().SetActive(false);
  ui_parts::SetTextInFont(NextButtonText, StringConstant::Continue);

  const int gems = 2 + subLevel;
  game->AddGems(gems);
  ui_parts::SetText(gemsText, " " + std::to_string(gems));

  // Asked before StarCount(1) below, so a first win still finds no star and gets its popup, while
  // a repeated win gets none.
  if (game->GetSubLevelStarCount(level, subLevel) == 0)
    GameRewardDesigner::Instance()->CreateLevelPopUp(area, level, subLevel,
                                                     levels->IsKeyPresent(level, subLevel));

  TaskDesigner* tasks = TaskDesigner::Instance();
  tasks->IncrementObjectiveCount(TASK_ID::N_STARS, RECEIPE_ID::NONE, POWERUP_ID::None, 0);
  if (IsTimeBasedLevel())
    tasks->IncrementObjectiveCount(TASK_ID::N_TIMER_LEVELS, RECEIPE_ID::NONE, POWERUP_ID::None, 0);

  // A won key sub-level's star is its key.
  game->StarCount(1);
  // From here on the level designer answers for the next sub-level, so code that needs the played
  // one belongs above.
  game->MoveToNextLevel();
  tasks->SetDailyTaskCount();
}

// Pays nothing and prepares another try: the goal, a tip, the broken rule, the boosters and the
// upgrade hint.
void ResultScreen::Lost() {
  LevelDesigner* levels = LevelDesigner::Instance();
  GameData* game = GameData::Instance();
  isWon = false;
  AnalyticsData::IncrementLooseCount();

  ui_parts::SetShown(LossImage, true);
  ui_parts::SetShown(WinImage, false);
  ui_parts::SetShown(NextButton, false);
  ui_parts::SetShown(KeyImage, false);
  // Stays set until the player retries or opens the upgrades from here.
  game->CheckForHint = true;

  ui_parts::SetTextInFont(GoalText, StringConstant::Goal);
  ui_parts::SetTextInFont(ChooseBoosterText, StringConstant::Choose_Boosters);
  ui_parts::SetTextInFont(UpgradesButtonText, StringConstant::Upgrades);
  ui_parts::SetTextInFont(RetryButtonText, StringConstant::Retry);

  const int kind = static_cast<int>(levels->LevelTargetType());
  // Only target kinds 0 to 2 have an icon and a number here; for another kind both are left as
  // they are.
  if (kind >= 0 && kind <= 2) {
    if (targetIcon && kind < static_cast<int>(targetIconImages.size()))
      targetIcon->sprite(targetIconImages[static_cast<size_t>(kind)]);
    ui_parts::SetText(targetText, std::to_string(levels->MaxLevelTarget()));
  }

  // The tip is chosen with the count before this failure is added, and SetBoosterSlots() may set
  // the tip index back afterwards, so keep these calls in this order.
  ShowTip();
  ShowBrokenRule();
  ++StringConstant::FailedCount;
  SetBoosterSlots();

  if (levelFailedText) levelFailedText->gameObject().SetActive(true);
  const std::string title = StringConstant::Level + " " + std::to_string(levels->LevelIndex() + 1) + " " +
                            SubLevelLetter(levels->SubLevelIndex()) + " " + StringConstant::Failed;
  ui_parts::SetTextInFont(levelText, title);
  ui_parts::SetTextInFont(levelFailedText, title);

  ui_parts::SetTextInFont(NextButtonText, StringConstant::Retry);
  ui_parts::SetText(SupplyValueText, std::to_string(game->EnergyToPlayLevel()));
  ui_parts::SetText(gemsText, "+0");
  checkRecommendation();
}

void ResultScreen::ShowBrokenRule() {
  LevelDesigner* levels = LevelDesigner::Instance();
  std::string text;
  if (levels->IsDontWaste() && Constant::DishWasted) text = StringConstant::Dish_Thrown;
  // When both rules are broken the two messages share the label on separate lines; with one broken
  // there is no leading line break.
  if (levels->IsDontBurn() && Constant::DishBurned) text += (text.empty() ? "" : "\n") + StringConstant::Dish_Burned;
  ui_parts::SetShown(BrokenRule, !text.empty());
  if (!text.empty()) ui_parts::SetTextInFont(BrokenRuleText, text);
}

void ResultScreen::ShowTip() {
  // Every second failure brings a tip: a count of 0 shows one, 1 hides the popup and 2 shows one
  // again.
  if (StringConstant::FailedCount % 2 != 0) {
    ui_parts::SetShown(GirlPopUp, false);
    return;
  }
  const int tips = static_cast<int>(StringConstant::FailedTipsMsg.size());
  // Brings an index outside the list back to the first tip before it is used below.
  if (StringConstant::FailedTipIndex < 0 || StringConstant::FailedTipIndex >= tips)
    StringConstant::FailedTipIndex = 0;
  ui_parts::SetShown(GirlPopUp, true);
  ui_parts::SetTextInFont(TipsText, StringConstant::Tips);
  // Kept apart from the index, which moves on at once, because the test below needs the tip that
  // was really shown.
  const int shown = StringConstant::FailedTipIndex;
  if (tips > 0)
    ui_parts::SetTextInFont(TipsMessageText, StringConstant::FailedTipsMsg[static_cast<size_t>(shown)]);
  ++StringConstant::FailedTipIndex;
  // The booster tip is of no use while no booster is open.
  DecorativeAndPowerUpManager* boosters = DecorativeAndPowerUpManager::Instance();
  // After tip 0 the index already stands at 1, so this second step passes over tip 1 and the next
  // tip is number 2.
  if (shown == 0 && !boosters->IsBoosterUnlocked(BOOSTER_PACK_ID::NOBURN) &&
      !boosters->IsBoosterUnlocked(BOOSTER_PACK_ID::EXTRA_TIP) &&
      !boosters->IsBoosterUnlocked(BOOSTER_PACK_ID::INSTANT_COOK))
    ++StringConstant::FailedTipIndex;
  // Starts over after the last tip: with five tips, showing number 4 moves the index to 5 and then
  // back to 0.
  if (StringConstant::FailedTipIndex >= tips) StringConstant::FailedTipIndex = 0;
}

// Sets up the three slots from what is unlocked; SetPowerInfo() then decides between tick and
// stock number for the open ones.
void ResultScreen::SetBoosterSlots() {
  DecorativeAndPowerUpManager* boosters = DecorativeAndPowerUpManager::Instance();
  if (GameData::Instance()->GetUnlockedAreaCardCount() < 2) {
    // Undoes the step ShowTip() has just taken, so a player with one open area sees tip 0 each
    // time.
    StringConstant::FailedTipIndex = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      ui_parts::SetShown(At(PowerTick, slot), false);
      ui_parts::SetShown(At(PowerBg, slot), false);
      ui_parts::SetShown(At(PowerRecommendedObject, slot), false);
      Gray(slot, true);
    }
    boosters->DisablePowerUps();
  } else {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (boosters->IsBoosterUnlocked(kPack[slot])) {
        // Tick and background are both shown only for the moment; SetPowerInfo() below hides one
        // of them.
        ui_parts::SetShown(At(PowerTick, slot), true);
        ui_parts::SetShown(At(PowerBg, slot), true);
        Gray(slot, false);
        // Each open slot resets its own booster before SetPowerInfo() reads which ones are
        // enabled.
        if (slot == 0) boosters->ResetDontBurnPowerUps();
        if (slot == 1) boosters->ResetDoubleMoneyPowerUps();
        if (slot == 2) boosters->ResetInstantCookPowerUps();
        ApplyRecommendation(slot);
      } else {
        ui_parts::SetShown(At(PowerTick, slot), false);
        ui_parts::SetShown(At(PowerBg, slot), false);
        ui_parts::SetShown(At(PowerRecommendedObject, slot), false);
        Gray(slot, true);
      }
    }
  }
  SetPowerInfo();
}

// Applies to all images of one slot. An empty material takes the gray one off again, and a slot
// outside 0 to 2 changes nothing.
void ResultScreen::Gray(int slot, bool gray) {
  const std::vector<dw::Ref<dw::Image>>* images = nullptr;
  if (slot == 0) images = &DontBurnShaderImage;
  if (slot == 1) images = &ExtraTipShaderImage;
  if (slot == 2) images = &InstantCookShaderImage;
  if (!images) return;
  for (const dw::Ref<dw::Image>& image : *images)
    if (image) image->material(gray ? grayMaterial : dw::MaterialRef());
}

// Matches the booster to the level's goal: extra tip for coin levels, instant cook for timed
// levels without a coin target, and no-burn for don't-burn levels that are neither.
void ResultScreen::ApplyRecommendation(int slot) {
  LevelDesigner* levels = LevelDesigner::Instance();
  const bool coin = levels->LevelTargetType() == LEVEL_TARGET_TYPE::COIN;
  dw::GameObject* mark = At(PowerRecommendedObject, slot);
  auto recommend = [&] {
    ui_parts::SetShown(mark, true);
    if (dw::Text* text = At(PowerRecommendedText, slot)) {
      text->text(StringConstant::Recommended);
      text->font(dw::Font(StringConstant::getFont()));
    }
  };
  switch (slot) {
    case 0:
      if (coin || IsTimeBasedLevel())
        ui_parts::SetShown(mark, false);
      else if (levels->IsDontBurn())
        recommend();
      break;
    case 1:
      if (!coin)
        ui_parts::SetShown(mark, false);
      else
        recommend();
      break;
    case 2:
      if (coin)
        ui_parts::SetShown(mark, false);
      else if (IsTimeBasedLevel())
        recommend();
      break;
    default:
      break;
  }
}

// Redraws the open slots from the boosters' present state and can be called at any time. Locked
// slots are skipped and keep the look SetBoosterSlots() gave them.
void ResultScreen::SetPowerInfo() {
  DecorativeAndPowerUpManager* boosters = DecorativeAndPowerUpManager::Instance();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!boosters->IsBoosterUnlocked(kPack[slot])) continue;
    if (boosters->IsPowerUpEnabled(kPower[slot])) {
      ui_parts::SetShown(At(PowerTick, slot), true);
      ui_parts::SetShown(At(PowerBg, slot), false);
      ui_parts::SetShown(At(PowerRecommendedObject, slot), false);
    } else {
      ui_parts::SetShown(At(PowerBg, slot), true);
      ui_parts::SetShown(At(PowerTick, slot), false);
      const int stock = boosters->GetPowerUpCount(kPower[slot]);
      // An empty stock shows a plus sign instead of 0; a stock of 3 shows 3.
      if (dw::Text* text = At(PowerText, slot)) text->text(stock <= 0 ? "+" : std::to_string(stock));
      // An enabled booster has its mark hidden, so switching it off has to bring the
      // recommendation back.
      ApplyRecommendation(slot);
    }
  }
}

// The button's powerId is the slot number, and other values are ignored. A locked booster and an
// empty stock each lead to their own message instead of a switch.
void ResultScreen::TogglePowerUp(int powerId) {
  if (powerId < 0 || powerId >= kSlotCount) return;
  DecorativeAndPowerUpManager* boosters = DecorativeAndPowerUpManager::Instance();
  GameData* game = GameData::Instance();
  if (!boosters->IsBoosterUnlocked(kPack[powerId])) {
    GameData::OnLockObjectPressed(kPack[powerId]);
    return;
  }
  if (boosters->GetPowerUpCount(kPower[powerId]) > 0) {
    // A reference, so the switches flip in the game's own data. The stock is not reduced here;
    // OnRetry() calls CheckPowerUps() when the level is played again.
    GAME_DATA& save = game->gameData;
    if (powerId == 0) save.IsDontBurnActive(!save.IsDontBurnActive());
    if (powerId == 1) save.IsDoubleMoneyActive(!save.IsDoubleMoneyActive());
    if (powerId == 2) save.IsInstantCookActive(!save.IsInstantCookActive());
  } else {
    game->NotEnoughBoosters();
  }
  SetPowerInfo();
}

// Keeps both recommendations in Constant for use elsewhere and shows the alert if either exists.
// The last step makes the alert bounce in x and y only.
void ResultScreen::checkRecommendation() {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  Constant::CurrentRecommendedMachine = upgrades->GetRecommendedMachine();
  Constant::CurrentRecommendedInGreDient = upgrades->GetRecommendedFood();
  ui_parts::SetShown(UpgardeAlert, false);
  if (Constant::CurrentRecommendedMachine != MACHINE_IDS::NONE ||
      Constant::CurrentRecommendedInGreDient != INGREDIENTS_IDS::None) {
    ui_parts::SetShown(UpgardeAlert, true);
    if (UpgardeAlert) dw::Tweens::Get().PunchScale(UpgardeAlert->transform(), {1, 1, 0}, 2, 3, 1);
  }
}

void ResultScreen::ActivateStar() { UIManager::Instance()->CheckRateUs(0.2f); }

void ResultScreen::ActivateWinnerSet() { UIManager::Instance()->CheckWinnerSet(0.2f); }

// Needs both an allowance and a ready ad. A server count of -1 is unlimited; otherwise at least
// one video must be left.
bool ResultScreen::IsRewardedVideoAdAvailable() {
  const bool allowed = VexelConstant::ResultScreenServerRewardedVideoCount == -1 ||
                       VexelConstant::ResultScreenCurrentRewardedVideoCount > 0;
  return allowed && AdMobSdkManager::Instance()->IsRewardedAdAvailable();
}

// ------------------------------------------------------------------ each frame

void ResultScreen::Update() {
  // An exception ends only this frame's step, so the screen goes on with the next frame.
  try {
    FrameStep();
  } catch (const std::exception& e) {
    LogCaught(e);
  }
}

void ResultScreen::FrameStep() {
  GameData* game = GameData::Instance();
  ui_parts::SetText(CurrentCoinText, Whole(game->COIN()));
  ui_parts::SetText(CurrentGemText, Whole(game->GEM()));
  ui_parts::SetText(CurrentSupplyText, Whole(game->ENERGY()));
  if (VexelConstant::IsRoomAvailable && !game->IsTicketFull())
    ui_parts::SetText(CurrentTicketText, Whole(game->TICKET()));

  // Moves the waiting coins to the label a little each frame. From 12 the first step takes 5 and
  // the remaining 7 go one by one; since 5 is taken only above 10, the rest never drops below
  // zero.
  if (ComboCoinValue > 0) {
    const int step = ComboCoinValue > 10 ? 5 : 1;
    ComboCoinValue -= step;
    CoinEarnedValue += step;
    ui_parts::SetText(coinText, "+" + std::to_string(CoinEarnedValue));
    if (ComboCoinValue <= 0) ComboAnimOver = true;
  }

  if (ComboAnimOver && !GooglePlayServiceChecked && Constant::CurrentState() == Constant::RESULT_SCREEN) {
    // Marked before the calls, so if one of them throws, they are not repeated in every following
    // frame.
    GooglePlayServiceChecked = true;
    GooglePlayGamesServices* service = GooglePlayGamesServices::Instance();
    service->addCustomerCount();
    service->CheckAreaAchievement();
    service->AddScoreToLeaderBoard();
  }

  // The flag is cleared at once, or each frame would start another loop on the same icon.
  if (VideoButton && VideoButton->activeSelf() && CheckDoubleButtonAnim) {
    CheckDoubleButtonAnim = false;
    StartCoroutine(VideoIconLoop());
  }

  // Asked each frame, so the icon follows an ad that loads or runs out while the screen is open.
  ui_parts::SetShown(TrigerAdIcon, AdMobSdkManager::Instance()->IsTrigerAdLoaded());
}

dw::Routine ResultScreen::VideoIconLoop() {
  // Checked again every half second, so the loop ends by itself once the button is hidden or gone.
  while (VideoButton && VideoButton->activeSelf()) {
    if (VideoIcon) dw::Tweens::Get().Scale(VideoIcon->transform(), 1.0f, 0.5f);
    co_await dw::Seconds(0.5f);
  }
}

// ------------------------------------------------------------------ buttons

namespace {
// Refuses presses before the result is ready and while the game is in another state, such as a
// different screen on top.
bool Acts(const ResultScreen& r) {
  return r.ComboAnimOver && Constant::CurrentState() == Constant::RESULT_SCREEN;
}
void Press() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }
}  // namespace

void ResultScreen::OnNextPressed() {
  if (!Acts(*this)) return;
  Press();
  // Goes to OnRetry() before leaving_ is touched, since OnRetry() tests that flag itself and would
  // return at once if it were set.
  if (!isWon) {
    OnRetry();
    return;
  }
  if (leaving_) return;
  leaving_ = true;
  Constant::OnResultNextPressed = true;
  UIManager::Instance()->CloseResultScreen();
}

// True while one area is open and its unlocked level is 2; OnRetry() then skips payment.
bool ResultScreen::RetryGoesThroughMap() {
  GameData* game = GameData::Instance();
  return game->GetUnlockedAreaCardCount() == 1 && game->GetUnlockedLevel(0) == 2;
}

void ResultScreen::CheckEasyLevel() {
  AnalyticsData::CheckEasyLevel(*LevelDesigner::Instance());
}

void ResultScreen::OnRetry() {
  // One way out per result: a second press pays nothing more.
  if (leaving_) return;
  GameData* game = GameData::Instance();
  game->CheckForHint = false;
  // Through the map the start screen takes the energy and the boosters itself.
  if (!RetryGoesThroughMap()) {
    // With unlimited supply nothing is checked or deducted. Otherwise 3 energy against a price of
    // 5 stops the retry with leaving_ still false, so the player can refill and press again.
    if (!game->IsUnlimitedSupplyAvailable()) {
      if (game->ENERGY() < game->EnergyToPlayLevel()) {
        game->NotEnoughEnergy();
        return;
      }
      Constant::DeductSupply();
    }
    DecorativeAndPowerUpManager::Instance()->CheckPowerUps();
    // Saved after both the energy and the boosters have been dealt with, so the stored data holds
    // the two changes together.
    game->saveData();
  }
  CheckEasyLevel();
  Constant::OnResultRetryPressed = true;
  LevelDesigner* levels = LevelDesigner::Instance();
  CustomAnalytics::Instance()->logLevelRetry(levels->AreaIndex() + 1, levels->LevelIndex() + 1,
                                             levels->SubLevelIndex() + 1);
  // Set only now that nothing can stop the retry any more.
  leaving_ = true;
  UIManager::Instance()->CloseResultScreen();
}

void ResultScreen::OnClosePressed() {
  if (!Acts(*this)) return;
  Press();
  if (leaving_) return;
  leaving_ = true;
  Constant::OnResultClosePressed = true;
  UIManager::Instance()->CloseResultScreen();
}

void ResultScreen::OnDoubleCoinPressed() {
  if (!Acts(*this)) return;
  Press();
  if (!IsRewardedVideoAdAvailable()) return;
  AdMobSdkManager* ads = AdMobSdkManager::Instance();
  // At 100 percent, 250 earned coins give a reward of 250. The reward is set before the ad is
  // shown, so it is known by the time the ad ends.
  ads->setReward(RewardType::RESULT_COINS, CurrentPercentage * CoinEarnedValue / 100,
                 coinImage ? &coinImage->transform() : nullptr);
  ads->ShowRewardedAd("ResultScreen");
  // Hiding the button prevents a second video for this result and also ends VideoIconLoop().
  ui_parts::SetShown(VideoButton, false);
}

// Does not set leaving_, so after the upgrade panel the player can still choose a way out here.
void ResultScreen::OnUpgradePressed() {
  if (!Acts(*this)) return;
  Press();
  GameData::Instance()->CheckForHint = false;
  UIManager::Instance()->OpenFoodUpgradePanel();
}

void ResultScreen::OnTriggerAdsPressed() {
  if (!Acts(*this)) return;
  Press();
  AdMobSdkManager::Instance()->ShowTrigerAd("ResultScreenTrigered");
}

// ------------------------------------------------------------------ video coins

void ResultScreen::CreditVideoCoins(int value) {
  GameData* game = GameData::Instance();
  game->AddCoins(value);
  CustomAnalytics::Instance()->logSourceEvent(CustomAnalytics::Coins_Key, value, "ResultScreen");
  // Only a limited allowance is used up, and it stops at zero.
  if (VexelConstant::ResultScreenServerRewardedVideoCount != -1 &&
      VexelConstant::ResultScreenCurrentRewardedVideoCount > 0) {
    --VexelConstant::ResultScreenCurrentRewardedVideoCount;
    // Stored as text, so code that reads this key has to read a string as well.
    dw::PlayerPrefs::SetString("ResultScreenCurrentRewardedVideoCount",
                               std::to_string(VexelConstant::ResultScreenCurrentRewardedVideoCount));
    dw::PlayerPrefs::Save();
  }
  game->saveData();
}

void ResultScreen::PlayRewardEffect(int value) {
  // Paid now: leaving before the coin popup has played loses nothing.
  CreditVideoCoins(value);
  // Notes that this amount is paid, so the later AddReward() only has to show it.
  videoCoinsCredited_ += value;
  CustomerManager* customers = CustomerManager::Instance();
  // Without a customer manager or a coin image there is no effect to play, and the label starts
  // counting at once.
  if (customers && coinImage)
    customers->CreateVideoCoinEffect(coinImage->transform(), value);
  else
    AddReward(value);
}

// Starts the count on the label and pays only what is not yet paid. After PlayRewardEffect(250)
// the credit is 250, so AddReward(250) takes it to 0 and adds no coins; called alone, it pays the
// 250 itself.
void ResultScreen::AddReward(int Value) {
  ComboCoinValue = Value;
  SoundManager::Instance()->PlaySound(SoundId::STAR_AT_HUD_SOUND);
  if (videoCoinsCredited_ >= Value) {
    videoCoinsCredited_ -= Value;
  } else {
    CreditVideoCoins(Value);
  }
}

// Only starts the count on the label; the player's balance is not changed.
void ResultScreen::AddCoins(int value) { ComboCoinValue = value; }

// ActivateStar and ActivateWinnerSet are listed because Opening() passes their names to Invoke()
// as strings, so rename them in both places.
DISHWOLD_COMPONENT(ResultScreen)
    .field("TrigerAdIcon", &ResultScreen::TrigerAdIcon)
    .field("SporserAdAnimator", &ResultScreen::SporserAdAnimator)
    .field("UpgardeAlert", &ResultScreen::UpgardeAlert)
    .field("WinImage", &ResultScreen::WinImage)
    .field("LossImage", &ResultScreen::LossImage)
    .field("KeyImage", &ResultScreen::KeyImage)
    .field("TicketImage", &ResultScreen::TicketImage)
    .field("TicketHud", &ResultScreen::TicketHud)
    .field("levelText", &ResultScreen::levelText)
    .field("levelFailedText", &ResultScreen::levelFailedText)
    .field("coinText", &ResultScreen::coinText)
    .field("gemsText", &ResultScreen::gemsText)
    .field("keyText", &ResultScreen::keyText)
    .field("TicketText", &ResultScreen::TicketText)
    .field("CurrentCoinText", &ResultScreen::CurrentCoinText)
    .field("CurrentGemText", &ResultScreen::CurrentGemText)
    .field("CurrentSupplyText", &ResultScreen::CurrentSupplyText)
    .field("CurrentTicketText", &ResultScreen::CurrentTicketText)
    .field("SupplyValueText", &ResultScreen::SupplyValueText)
    .field("NextButtonText", &ResultScreen::NextButtonText)
    .field("NextButton", &ResultScreen::NextButton)
    .field("DoubleText", &ResultScreen::DoubleText)
    .field("VideoCoinText", &ResultScreen::VideoCoinText)
    .field("RewardText", &ResultScreen::RewardText)
    .field("RetryButtonText", &ResultScreen::RetryButtonText)
    .field("UpgradesButtonText", &ResultScreen::UpgradesButtonText)
    .field("GoalText", &ResultScreen::GoalText)
    .field("ChooseBoosterText", &ResultScreen::ChooseBoosterText)
    .field("TipsText", &ResultScreen::TipsText)
    .field("TipsMessageText", &ResultScreen::TipsMessageText)
    .field("targetText", &ResultScreen::targetText)
    .field("coinImage", &ResultScreen::coinImage)
    .field("BrokenRule", &ResultScreen::BrokenRule)
    .field("BrokenRuleText", &ResultScreen::BrokenRuleText)
    .field("VideoButton", &ResultScreen::VideoButton)
    .field("VideoIcon", &ResultScreen::VideoIcon)
    .field("VexelAdIcon", &ResultScreen::VexelAdIcon)
    .field("VideoCountObject", &ResultScreen::VideoCountObject)
    .field("VideoCountText", &ResultScreen::VideoCountText)
    .field("GirlPopUp", &ResultScreen::GirlPopUp)
    .field("GirlPopUpAnimator", &ResultScreen::GirlPopUpAnimator)
    .field("targetIcon", &ResultScreen::targetIcon)
    .field("targetIconImages", &ResultScreen::targetIconImages)
    .field("grayMaterial", &ResultScreen::grayMaterial)
    .field("PowerBg", &ResultScreen::PowerBg)
    .field("PowerText", &ResultScreen::PowerText)
    .field("PowerTick", &ResultScreen::PowerTick)
    .field("PowerRecommendedObject", &ResultScreen::PowerRecommendedObject)
    .field("PowerRecommendedText", &ResultScreen::PowerRecommendedText)
    .field("DontBurnShaderImage", &ResultScreen::DontBurnShaderImage)
    .field("ExtraTipShaderImage", &ResultScreen::ExtraTipShaderImage)
    .field("InstantCookShaderImage", &ResultScreen::InstantCookShaderImage)
    .method("OnNextPressed", &ResultScreen::OnNextPressed)
    .method("OnRetry", &ResultScreen::OnRetry)
    .method("OnClosePressed", &ResultScreen::OnClosePressed)
    .method("OnDoubleCoinPressed", &ResultScreen::OnDoubleCoinPressed)
    .method("OnUpgradePressed", &ResultScreen::OnUpgradePressed)
    .method("OnTriggerAdsPressed", &ResultScreen::OnTriggerAdsPressed)
    .method("TogglePowerUp", &ResultScreen::TogglePowerUp)
    .method("ActivateStar", &ResultScreen::ActivateStar)
    .method("ActivateWinnerSet", &ResultScreen::ActivateWinnerSet)
    .method("AddReward", &ResultScreen::AddReward);
