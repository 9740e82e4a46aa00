/*
 * Redraws the map's currency bar every frame from the loaded save, so no other code has to report
 * a changed balance. Update writes the counters first, then CheckSupplyTime adds the energy timer
 * or, in an unlimited period, replaces the energy number and picks the longest running countdown.
 * The coin button opens the shop or toggles a tip bubble. Whether that tip is open is kept in the
 * map controller's CoinInfoPopUpOpen, which OnCoinClick and the OpenInfo routine both read and
 * change.
 */
#include "map/GameHud.hpp"

#include <exception>
#include <vector>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"

namespace {
constexpr int kCoinShopPage = 2;
constexpr float kBubbleSeconds = 0.1f;

// Update calls this every frame, so SetActive runs only on a real change.
void SetShown(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

// Whole amounts as the bar shows them.
std::string Amount(double value) {
  // The test is written as a negated range so that NaN fails it too. Values that pass fit a long
  // long, which makes the cast below well defined; 1234.9 shows as "1234".
  if (!(value > -1e15 && value < 1e15)) return "0";
  return std::to_string(static_cast<long long>(value));
}

// The countdown indexes the status table directly, so it has to be one of the timer engine's own
// constants.
bool Running(int countdown) {
  return TimerRewardsEngine::CURRENCY_STATUS[static_cast<size_t>(countdown)] == TimerRewardsEngine::STATUS_PROGRESS;
}
}  // namespace

void GameHud::Awake() { instance = this; }

void GameHud::Update() {
  if (!GameData::loadedGameData) return;
  GameData* game = GameData::Instance();
  const std::string font = StringConstant::getFont();
  // Icons still flying to a counter carry amounts already credited.
  SetMapText(CurrentGems, Amount(game->GEM() - GameHudEffect::ShownInAirOf(EFFECT_TYPE::GEMS)), font);
  // Ten credited coins still in flight make a balance of 110 read 100 until they land.
  SetMapText(CurrentCoins, Amount(game->COIN() - GameHudEffect::ShownInAirOf(EFFECT_TYPE::COINS)), font);
  SetMapText(CurrentEnergy, Amount(game->ENERGY()), StringConstant::getEnglishFont());
  if (VexelConstant::IsRoomAvailable) {
    SetShown(TicketDisplay, true);
    SetMapText(CurrentTicket, Amount(game->TICKET()), font);
  } else {
    SetShown(TicketDisplay, false);
  }
  SetShown(SupplyPlus, !game->IsEnergyFull());
  // Has to follow the energy text above, which it overwrites with the word for infinite during an
  // unlimited period.
  CheckSupplyTime();
}

// Outside an unlimited period the label shows the time to the next unit. Within one, the running
// countdowns among the 1 to 4 hour periods are collected in ascending order, which settles ties in
// favour of the later one.
void GameHud::CheckSupplyTime() {
  TimerRewardsEngine* timers = TimerRewardsEngine::Instance();
  if (!GameData::Instance()->IsUnlimitedSupplyAvailable()) {
    SetMapText(SupplyTime, timers->getCurrentTimeText(TimerRewardsEngine::ENERGY),
               timers->getCurrentTimeFont(TimerRewardsEngine::ENERGY));
    return;
  }
  SetMapText(CurrentEnergy, StringConstant::Infinite, StringConstant::getFont());
  std::vector<int> running;
  for (int i = TimerRewardsEngine::UNLIMITED_SUPPLY_1H; i <= TimerRewardsEngine::UNLIMITED_SUPPLY_4H; ++i)
    if (Running(i)) running.push_back(i);
  switch (running.size()) {
    case 1:
      ShowCountdown({running[0]});
      break;
    case 2:
      setMaxTimeoutOf2(running[0], running[1]);
      break;
    case 3:
      setMaxTimeoutOf3(running[0], running[1], running[2]);
      break;
    case 4:
      ShowCountdown({running[0], running[1], running[2], running[3]});
      break;
    // With no countdown running, the time label keeps its last text.
    default:
      break;
  }
}

void GameHud::setMaxTimeoutOf3(int first, int second, int third) { ShowCountdown({first, second, third}); }
void GameHud::setMaxTimeoutOf2(int first, int second) { ShowCountdown({first, second}); }

int GameHud::LongestCountdown(std::initializer_list<int> countdowns) {
  int longest = -1;
  int64_t most = 0;
  for (int i : countdowns) {
    const int64_t left = TimerRewardsEngine::getRemainingTime(i);
    // The first countdown is taken whatever its time, so -1 comes back only for an empty list. The
    // >= lets a later equal one win: times of 50, 80 and 80 give the third.
    if (longest < 0 || left >= most) {
      longest = i;
      most = left;
    }
  }
  return longest;
}

void GameHud::ShowCountdown(std::initializer_list<int> countdowns) {
  const int shown = LongestCountdown(countdowns);
  if (shown < 0) return;
  TimerRewardsEngine* timers = TimerRewardsEngine::Instance();
  SetMapText(SupplyTime, timers->getCurrentTimeText(shown), timers->getCurrentTimeFont(shown));
}

void GameHud::ResetImages() { SetShown(CoinPlusButton, VexelConstant::COIN_SHOP_ENABELED()); }

void GameHud::ActivateEnergyBar() {
  SetShown(EnergyBar, true);
  SetShown(TicketBar, true);
}
void GameHud::DeActivateEnergyBar() {
  SetShown(EnergyBar, false);
  SetShown(TicketBar, false);
}
void GameHud::ActivateCoinBar() { SetShown(CoinBar, true); }
void GameHud::DeActivateCoinBar() { SetShown(CoinBar, false); }

void GameHud::OnCoinClick() {
  GameManager* map = GameManager::Instance.get();
  if (VexelConstant::COIN_SHOP_ENABELED()) {
    if (map) map->OpenShopPanel(kCoinShopPage);
    return;
  }
  if (!map) return;
  // The flag changes before the routine starts, so the next press already sees the new state.
  if (map->CoinInfoPopUpOpen) {
    map->CoinInfoPopUpOpen = false;
    StartCoroutine(CloseInfo());
  } else {
    map->CoinInfoPopUpOpen = true;
    StartCoroutine(OpenInfo());
  }
}

dw::Routine GameHud::OpenInfo() {
  SetMapText(CoinInfoText, StringConstant::Get_coins_by_playing_levels, StringConstant::getFont());
  if (CoinPlus) dw::Tweens::Get().Scale(CoinPlus->transform(), 1.5f, kBubbleSeconds);
  co_await dw::Seconds(kTipSeconds);
  GameManager* map = GameManager::Instance.get();
  // A cleared flag means a second press closed the tip during the wait, and a missing map leaves
  // nothing to update.
  if (!map || !map->CoinInfoPopUpOpen) co_return;
  // Cleared before the bubble shrinks, so a press during the animation opens the tip again.
  map->CoinInfoPopUpOpen = false;
  co_await CloseInfo();
}

dw::Routine GameHud::CloseInfo() {
  if (CoinPlus) dw::Tweens::Get().Scale(CoinPlus->transform(), 0.0f, kBubbleSeconds);
  // Waits as long as the shrinking takes, so a routine awaiting this one resumes when the bubble
  // is gone.
  co_await dw::Seconds(kBubbleSeconds);
}

DISHWOLD_COMPONENT(GameHud)
    .field("CurrentGems", &GameHud::CurrentGems)
    .field("CurrentCoins", &GameHud::CurrentCoins)
    .field("CurrentEnergy", &GameHud::CurrentEnergy)
    .field("CurrentTicket", &GameHud::CurrentTicket)
    .field("SupplyTime", &GameHud::SupplyTime)
    .field("CoinInfoText", &GameHud::CoinInfoText)
    .field("TicketDisplay", &GameHud::TicketDisplay)
    .field("CoinBar", &GameHud::CoinBar)
    .field("EnergyBar", &GameHud::EnergyBar)
    .field("TicketBar", &GameHud::TicketBar)
    .field("SupplyPlus", &GameHud::SupplyPlus)
    .field("CoinPlusButton", &GameHud::CoinPlusButton)
    .field("CoinPlus", &GameHud::CoinPlus)
    .method("OnCoinClick", &GameHud::OnCoinClick)
    .method("ActivateEnergyBar", &GameHud::ActivateEnergyBar)
    .method("DeActivateEnergyBar", &GameHud::DeActivateEnergyBar)
    .method("ActivateCoinBar", &GameHud::ActivateCoinBar)
    .method("DeActivateCoinBar", &GameHud::DeActivateCoinBar);
