/*
 * Runs a fixed set of countdowns whose starts are stored on the global clock and shown against the
 * device clock. Loading restores saved flags, then initRewardTimer starts or resumes a countdown
 * at once, or leaves a TimerListner to do so when the global clock becomes ready. Completion sets
 * the claimable status and goes through Notify to the registered listener, by default the engine
 * itself; rewardClaimed erases the stored start and begins anew. Nothing ticks: an end is noticed
 * only when a countdown is started or its text requested. Statuses, device-clock starts and
 * first-time flags are shared process-wide.
 */
#include "core/TimerRewardsEngine.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <system_error>

#include "core/Constant.hpp"
#include "core/Localise.hpp"
#include "core/RewardEngine.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsWallet.hpp"
#include "core/VexelConstant.hpp"
#include "economy/FortuneWheel.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "map/GameManager.hpp"
#include "online/LocalNotificationManager.hpp"

using dw::PlayerPrefs;

namespace {

std::string Trimmed(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = text.find_last_not_of(" \t\r\n");
  return text.substr(b, e - b + 1);
}

// Accepts whole decimal numbers only: from_chars takes no leading plus, hence the strip; 12x fails
// on the end-pointer test and a value beyond 64 bits on the error code.
std::optional<int64_t> ParseInt64(const std::string& text) {
  std::string s = Trimmed(text);
  if (!s.empty() && s.front() == '+') s.erase(0, 1);
  int64_t value = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(const std::string& text) {
  std::string s = Trimmed(text);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s == "true") return true;
  if (s == "false") return false;
  return std::nullopt;
}

// A stored "True"/"False" flag into its field; absent or unreadable keys leave it.
void RestoreFlag(const std::string& key, bool& flag) {
  if (!PlayerPrefs::HasKey(key)) return;
  std::string text = PlayerPrefs::GetString(key);
  if (auto value = ParseBool(text)) {
    flag = *value;
    return;
  }
  dw::Log::Warning("Stored flag " + key + " could not be read ('" + text + "')");
}

// A stored decimal number; the few counters kept as integers are read too.
void RestoreInt(const std::string& key, int& field) {
  if (!PlayerPrefs::HasKey(key)) return;
  // The key exists, so getting this default back is taken to mean that the value is held as an
  // integer, not as text.
  std::string text = PlayerPrefs::GetString(key, "\x01");
  if (text == "\x01") {
    field = PlayerPrefs::GetInt(key, field);
    return;
  }
  auto value = ParseInt64(text);
  // Checked before narrowing: 3000000000 parses but does not fit an int, so the field keeps its
  // value.
  if (value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max()) {
    field = static_cast<int>(*value);
    return;
  }
  dw::Log::Warning("Stored number " + key + " could not be read ('" + text + "')");
}

std::string TwoDigits(int64_t v) {
  std::string digits = std::to_string(v);
  if (digits.size() < 2) digits.insert(0, 1, '0');
  return digits;
}

int64_t NowDevice() { return RewardEngine::getSystemCurrentMillis(); }
int64_t NowGlobal() { return GlobalTimer::getGlobalTimerInst()->getCurrentGlobalTime(); }
bool GlobalReady() {
  return GlobalTimer::getGlobalTimerInst()->getCurrentGlobalTimeStatus() == GlobalTimer::STATUS_READY;
}

}  // namespace

// These texts end the preference keys built by Key, so changing one leaves a start stored under
// the old text unread.
const std::array<std::string, TimerRewardsEngine::REWARD_COUNT> TimerRewardsEngine::REWARD_CURRENCY = {
    "supplies",
    "Daily Task",
    "Starter Pack",
    "Avatar Pack",
    "Limited Pack",
    "Mega Pack",
    "Wait Time",
    "2.5 Hour Unlimited Supplies",
    "2.5 Hour Unlimited Supplies",
    "5 Hour Unlimited Supplies",
    "2.5 Hour Unlimited Supplies",
    "Spin Wheel",
    "Bonus Level",
};

void TimerRewardsEngine::SetUpTables() {
  if (s_.tablesReady) return;
  s_.REWARD_CURRENCY_TIMER = {VexelConstant::SUPPLIES_TIME,
                              VexelConstant::DailyTaskTime,
                              43200000,
                              86400000,
                              86400000,
                              86400000,
                              14400000,
                              9000000,
                              9000000,
                              18000000,
                              9000000,
                              86400000,
                              86400000};
  s_.REWARD_CURRENCY_FIRST_TIMER = s_.REWARD_CURRENCY_TIMER;
  // Only these two entries differ from the normal table, so the first free spin and bonus run come
  // after two seconds, while the first-time flag of countdown 0 changes no duration.
  s_.REWARD_CURRENCY_FIRST_TIMER[SPIN_WHEEL_TIME] = 2000;
  s_.REWARD_CURRENCY_FIRST_TIMER[BONUS_LEVEL_TIME] = 2000;
  s_.tablesReady = true;
}

const std::array<int64_t, TimerRewardsEngine::REWARD_COUNT>& TimerRewardsEngine::REWARD_CURRENCY_TIMER() {
  SetUpTables();
  return s_.REWARD_CURRENCY_TIMER;
}

const std::array<int64_t, TimerRewardsEngine::REWARD_COUNT>&
TimerRewardsEngine::REWARD_CURRENCY_FIRST_TIMER() {
  SetUpTables();
  return s_.REWARD_CURRENCY_FIRST_TIMER;
}

// Recursive because one thread can take it twice: localInitRewardTimer holds it while Notify
// reaches timerCompleted, whose energy case restarts the countdown through rewardClaimed and so
// enters localInitRewardTimer again.
std::recursive_mutex& TimerRewardsEngine::getLockObject() {
  static std::recursive_mutex SyncObject;
  return SyncObject;
}

// ------------------------------------------------------------------ queries

int64_t TimerRewardsEngine::getCurrecyTime(int index) {
  if (!IsValid(index)) return 0;
  // Only 0, 11 and 12 have a first-time flag; until it is set their first-time duration applies.
  bool* firstTime = FirstTimeFlag(index);
  const auto& durations = firstTime && !*firstTime ? REWARD_CURRENCY_FIRST_TIMER() : REWARD_CURRENCY_TIMER();
  return durations[static_cast<size_t>(index)];
}

int TimerRewardsEngine::getStatus(int currencyIndex) {
  return IsValid(currencyIndex) ? CURRENCY_STATUS[static_cast<size_t>(currencyIndex)] : STATUS_LOADING;
}

bool TimerRewardsEngine::isRewardAvaiable(int currId) {
  return getStatus(currId) == STATUS_AVAIABLE_TO_CLAIM;
}

int64_t TimerRewardsEngine::getRemainingTime(int currencyIndex) {
  if (!IsValid(currencyIndex)) return 0;
  return rewardStartTimer[static_cast<size_t>(currencyIndex)] + getCurrecyTime(currencyIndex) - NowDevice();
}

int64_t TimerRewardsEngine::getSupplyFullRemainingTime() {
  int64_t D = getCurrecyTime(ENERGY);
  double gap = TimerRewardsWallet::MissingEnergy();
  // NaN, negative and huge gaps become 0, because converting a double that int64_t cannot hold is
  // undefined.
  int64_t missing = gap > 0 && gap < 1e15 ? static_cast<int64_t>(gap) : 0;
  // At least 1, as it divides below. With a reward of 5 and 12 missing, (12 + 5 - 1) / 5 - 1 gives
  // 2 more periods after the running one.
  int64_t r = std::max<int64_t>(1, VexelConstant::SUPPLIES_REWARD);
  int64_t remaining = getRemainingTime(ENERGY);
  // After the running period, as many more as the missing energy still needs.
  if (r < missing) remaining += D * ((missing + r - 1) / r - 1);
  // Overdue periods are paid at the next check; the energy is not full any later than now.
  return std::max<int64_t>(0, remaining);
}

// Keeps the life record of a component so that getListener can tell when it is gone. Any other
// listener has no such record and must be replaced before it is destroyed.
void TimerRewardsEngine::setTimerRewardListener(TimerRewardListener* listener) {
  timerRewardListener = listener;
  auto* component = dynamic_cast<dw::Component*>(listener);
  listenerLife_ = component ? component->life() : nullptr;
}

TimerRewardListener* TimerRewardsEngine::getListener() const {
  if (listenerLife_ && !listenerLife_->alive) return nullptr;
  return timerRewardListener;
}

// ------------------------------------------------------------------ helpers

bool* TimerRewardsEngine::FirstTimeFlag(int index) {
  switch (index) {
    case ENERGY:
      return &isFirstTimeClaimed;
    case SPIN_WHEEL_TIME:
      return &isSpinFirstTimeClaimed;
    case BONUS_LEVEL_TIME:
      return &isBonusLevelFirstTimeClaimed;
    default:
      return nullptr;
  }
}

// Has to cover the same indices as FirstTimeFlag: callers test only the flag, and a null key would
// then be made into a std::string.
const char* TimerRewardsEngine::FirstTimeKey(int index) {
  switch (index) {
    case ENERGY:
      return "isFirstTimeClaimed";
    case SPIN_WHEEL_TIME:
      return "isSpinFirstTimeClaimed";
    case BONUS_LEVEL_TIME:
      return "isBonusLevelFirstTimeClaimed";
    default:
      return nullptr;
  }
}

void TimerRewardsEngine::ReadFirstTimeFlag(int index) {
  if (bool* flag = FirstTimeFlag(index)) RestoreFlag(FirstTimeKey(index), *flag);
}

// The default is open, which lets countdowns 0, 1, 11 and 12 run ungated but also passes an index
// out of range, so callers check IsValid separately.
bool TimerRewardsEngine::IsGateOpen(int index) {
  switch (index) {
    case STARTER_PACK:
      return Constant::IS_STARTER_PACK_OPENED;
    case AVATAR_OFFER_TIME:
      return Constant::IS_AVATAR_PACK_OPENED;
    case LIMITED_OFFER_TIME:
      return Constant::IS_LIMITED_OFFER_PACK_OPENED;
    case MEGA_OFFER_TIME:
      return Constant::IS_MEGA_OFFER_PACK_OPENED;
    case NEXT_OFFER_WAIT_TIME:
      return Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START;
    case UNLIMITED_SUPPLY_1H:
      return Constant::IS_UNLIMITED_SUPPLY_1H_OPEN;
    case UNLIMITED_SUPPLY_2H:
      return Constant::IS_UNLIMITED_SUPPLY_2H_OPEN;
    case UNLIMITED_SUPPLY_3H:
      return Constant::IS_UNLIMITED_SUPPLY_3H_OPEN;
    case UNLIMITED_SUPPLY_4H:
      return Constant::IS_UNLIMITED_SUPPLY_4H_OPEN;
    default:
      return true;
  }
}

std::optional<int64_t> TimerRewardsEngine::StoredStart(int index) {
  std::string key = Key(index);
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  std::string text = PlayerPrefs::GetString(key);
  auto start = ParseInt64(text);
  if (!start) {
    // Counts as no start: the countdown begins again from now.
    dw::Log::Warning("Stored countdown start " + key + " could not be read ('" + text + "')");
    return std::nullopt;
  }
  // A start before 1970 or more than the longest countdown ahead of the clock
  // was never written by this game (a clock set back by a day or less is
  // kept): it counts as none, and no sum with it can overflow.
  constexpr int64_t kLongestMs = 86400000;
  const int64_t now = NowGlobal();
  // A start one hour ahead (3600000) is kept and only lengthens the wait; one 90000000 ms ahead is
  // dropped.
  if (*start < 0 || *start > now + kLongestMs) {
    dw::Log::Once(dw::LogLevel::Warning, "impossible start " + key,
                  "Stored countdown start " + key + " is impossible ('" + text + "'); the countdown begins again");
    return std::nullopt;
  }
  serverStoredDate = *start;
  return start;
}

void TimerRewardsEngine::Notify(int index, int64_t timeDifference) {
  if (TimerRewardListener* listener = getListener()) listener->timerCompleted(index, timeDifference);
}

// ------------------------------------------------------------------ start-up

void TimerRewardsEngine::loadRms() {
  // Has to run before the countdowns are started, because IsGateOpen reads these offer flags and
  // timerCompleted skips a free bonus run that is already available.
  RestoreFlag("FREE_BONUS_LEVEL_AVAILABLE", VexelConstant::FREE_BONUS_LEVEL_AVAILABLE);
  if (TaskDesigner::DailyTaskEnable) RestoreFlag("SetTaskFirstTime", TaskDesigner::SetTaskFirstTime);
  RestoreInt("SalePackID", Constant::SalePackID);
  RestoreFlag("IS_SHOWN_ALL_STARTER_PACK", Constant::IS_SHOWN_ALL_STARTER_PACK);
  RestoreFlag("IS_STARTER_PACK_OPENED", Constant::IS_STARTER_PACK_OPENED);
  RestoreFlag("IS_AVATAR_PACK_OPENED", Constant::IS_AVATAR_PACK_OPENED);
  RestoreFlag("IS_LIMITED_OFFER_PACK_OPENED", Constant::IS_LIMITED_OFFER_PACK_OPENED);
  RestoreFlag("IS_MEGA_OFFER_PACK_OPENED", Constant::IS_MEGA_OFFER_PACK_OPENED);
  RestoreFlag("IS_WAIT_TIME_FOR_OFFER_PACK_START", Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START);
  RestoreFlag("IS_UNLIMITED_SUPPLY_1H_OPEN", Constant::IS_UNLIMITED_SUPPLY_1H_OPEN);
  RestoreFlag("IS_UNLIMITED_SUPPLY_2H_OPEN", Constant::IS_UNLIMITED_SUPPLY_2H_OPEN);
  RestoreFlag("IS_UNLIMITED_SUPPLY_3H_OPEN", Constant::IS_UNLIMITED_SUPPLY_3H_OPEN);
  RestoreFlag("IS_UNLIMITED_SUPPLY_4H_OPEN", Constant::IS_UNLIMITED_SUPPLY_4H_OPEN);
  RestoreFlag("IS_LIMITED_OFFER_PACK_PURCHASED", Constant::IS_LIMITED_OFFER_PACK_PURCHASED);
}

void TimerRewardsEngine::LoadTimerRewardEngine() {
  SetUpTables();
  SaleInited = false;
  loadRms();
  // Set before the first initRewardTimer, which may find a countdown already over and report it at
  // once; without a listener that report would reach nobody.
  setTimerRewardListener(this);
  initRewardTimer(ENERGY);
  initRewardTimer(SPIN_WHEEL_TIME);
  initRewardTimer(BONUS_LEVEL_TIME);
  if (TaskDesigner::DailyTaskEnable && TaskDesigner::SetTaskFirstTime) initRewardTimer(DAILY_TASK);
  if (VexelConstant::IS_SALE_ENABLE()) {
    InitSale();
    dw::Log::Info("InitSale ----------- 1");
  }
  if (!TimerRewardsWallet::IsEnergyFull()) {
    LocalNotificationManager* notifications = Singleton<LocalNotificationManager>::Instance();
    // Cancelled before registering under the same id, so that a reminder from an earlier run does
    // not stay beside the new one.
    notifications->CancelNotification(1);
    int64_t seconds = std::min<int64_t>(getSupplyFullRemainingTime() / 1000, std::numeric_limits<int>::max());
    notifications->RegisterLocalNotification(
        static_cast<int>(seconds),
        LocalNotificationManager::getMessegeForNotification(LocalNotificationType::SUPPLIES_FULL, ""),
        LocalNotificationManager::getTitleForNotification(LocalNotificationType::SUPPLIES_FULL), 1);
  }
}

void TimerRewardsEngine::InitSale() {
  for (int index = STARTER_PACK; index <= UNLIMITED_SUPPLY_4H; ++index) initRewardTimer(index);
  SaleInited = true;
}

// ------------------------------------------------------------------ running

TimerRewardsEngine::TimerListner::TimerListner(int index, TimerRewardsEngine* engine)
    : index(index), engine_(engine) {}

// The gate is tested here because initRewardTimer registers this waiter before it looks at the
// gate, and the flag may have changed during the wait.
void TimerRewardsEngine::TimerListner::timerAvailable() {
  if (!IsValid(index) || !IsGateOpen(index)) return;
  if (!engine_) {
    dw::Log::Warning("Countdown " + std::to_string(index) + " not resumed: its engine is gone");
    return;
  }
  engine_->localInitRewardTimer(index);
}

void TimerRewardsEngine::TimerListner::timerError() {
  if (!IsValid(index)) return;
  int& status = CURRENCY_STATUS[static_cast<size_t>(index)];
  if (status != STATUS_AVAIABLE_TO_CLAIM) status = STATUS_ERROR;
}

void TimerRewardsEngine::initRewardTimer(int index) {
  if (!IsValid(index)) {
    dw::Log::Error("No countdown " + std::to_string(index));
    return;
  }
  ReadFirstTimeFlag(index);
  GlobalTimer* clock = GlobalTimer::getGlobalTimerInst();
  if (clock->getCurrentGlobalTimeStatus() != GlobalTimer::STATUS_READY) {
    int& status = CURRENCY_STATUS[static_cast<size_t>(index)];
    if (status != STATUS_AVAIABLE_TO_CLAIM) status = STATUS_LOADING;
    // The clock tells the listener once it is ready, which resumes this countdown.
    clock->setTimerListener(std::make_shared<TimerListner>(index, this));
    clock->prepareTimer();
    return;
  }
  if (!IsGateOpen(index)) return;
  localInitRewardTimer(index);
}

// Has three outcomes: without a usable start the countdown begins now, an elapsed one becomes
// claimable and is reported, a running one is resumed. Expects a valid index and an open gate.
void TimerRewardsEngine::localInitRewardTimer(int index) {
  std::lock_guard<std::recursive_mutex> hold(getLockObject());
  const size_t i = static_cast<size_t>(index);
  ReadFirstTimeFlag(index);
  // A completed countdown waits for its claim.
  if (CURRENCY_STATUS[i] == STATUS_AVAIABLE_TO_CLAIM) return;
  std::optional<int64_t> start = StoredStart(index);
  if (!start) {
    rewardStartTimer[i] = NowDevice();
    PlayerPrefs::SetString(Key(index), std::to_string(NowGlobal()));
    PlayerPrefs::Save();
    CURRENCY_STATUS[i] = STATUS_PROGRESS;
    return;
  }
  if (localCheck(index)) {
    // Has to precede the report: getTimeDifference returns the real elapsed time only in this
    // status, otherwise a single duration. Nothing is written after Notify, because the listener
    // may already have restarted the countdown.
    CURRENCY_STATUS[i] = STATUS_AVAIABLE_TO_CLAIM;
    Notify(index, getTimeDifference(index));
    return;
  }
  // The stored start, moved onto the device clock.
  rewardStartTimer[i] = NowDevice() + *start - NowGlobal();
  CURRENCY_STATUS[i] = STATUS_PROGRESS;
}

// Strictly more than the duration must have passed: a 2000 ms countdown started at 10000 is
// running at 12000 and over at 12001. An unready clock or a missing start counts as not over.
bool TimerRewardsEngine::localCheck(int index) {
  if (!GlobalReady()) return false;
  std::optional<int64_t> start = StoredStart(index);
  if (!start) return false;
  return getCurrecyTime(index) < NowGlobal() - *start;
}

int64_t TimerRewardsEngine::getTimeDifference(int index) {
  if (GlobalReady() && CURRENCY_STATUS[static_cast<size_t>(index)] == STATUS_AVAIABLE_TO_CLAIM) {
    if (std::optional<int64_t> start = StoredStart(index)) return NowGlobal() - *start;
  }
  // Falls back to one full duration, which for energy timerCompleted turns into one period.
  return getCurrecyTime(index);
}

// Sets the first-time flag before the restart so that the new countdown uses the normal duration.
// The stored start and the claimable status must both go first, or localInitRewardTimer would
// resume the old countdown or return early.
void TimerRewardsEngine::rewardClaimed(int currID) {
  if (!IsValid(currID)) {
    dw::Log::Error("No countdown " + std::to_string(currID));
    return;
  }
  if (bool* flag = FirstTimeFlag(currID); flag && !*flag) {
    *flag = true;
    PlayerPrefs::SetString(FirstTimeKey(currID), "True");
    PlayerPrefs::Save();
  }
  // Countdowns 7, 8 and 10 share a key, so claiming one also removes the start the others would
  // read.
  if (PlayerPrefs::HasKey(Key(currID))) PlayerPrefs::DeleteKey(Key(currID));
  int& status = CURRENCY_STATUS[static_cast<size_t>(currID)];
  status = STATUS_LOADING;
  initRewardTimer(currID);
  // status refers to the array element and so shows what initRewardTimer left there. A countdown
  // just claimed must not stay claimable, so it takes the state of the clock instead.
  if (status == STATUS_AVAIABLE_TO_CLAIM) {
    switch (GlobalTimer::getGlobalTimerInst()->getCurrentGlobalTimeStatus()) {
      case GlobalTimer::STATUS_LOADING:
        status = STATUS_LOADING;
        break;
      case GlobalTimer::STATUS_NETWORK_ERROR:
        status = STATUS_ERROR;
        break;
      default:
        status = STATUS_PROGRESS;
        break;
    }
  }
}

void TimerRewardsEngine::timerCompleted(int currencyIndex, int64_t timeDifference) {
  switch (currencyIndex) {
    case ENERGY: {
      int64_t period = getCurrecyTime(ENERGY);
      // Pays for several periods at once after a long absence: 1500000 ms at a period of 600000
      // gives 2.
      int64_t periods = period > 0 && timeDifference > 0 ? timeDifference / period : 0;
      dw::Log::Info("Time Difference: " + std::to_string(periods));
      // Added before the fullness test, so that energy filled by this payment leaves the countdown
      // claimable instead of restarting it.
      TimerRewardsWallet::AddEnergy(static_cast<double>(periods) * VexelConstant::SUPPLIES_REWARD);
      // The part of a period beyond the whole ones is dropped: a new one starts now.
      if (!TimerRewardsWallet::IsEnergyFull()) rewardClaimed(ENERGY);
      break;
    }
    case DAILY_TASK:
      VexelConstant::DAILY_TASK_READY_TO_SET = true;
      break;
    case SPIN_WHEEL_TIME:
      if (VexelConstant::FREE_SPIN_AVAILABLE) break;
      VexelConstant::FREE_SPIN_AVAILABLE = true;
      AnimateFreeSpin();
      break;
    case BONUS_LEVEL_TIME:
      // getCurrentTimeText reports this countdown again with each request while it is claimable;
      // without this test each would write the store.
      if (VexelConstant::FREE_BONUS_LEVEL_AVAILABLE) break;
      VexelConstant::FREE_BONUS_LEVEL_AVAILABLE = true;
      PlayerPrefs::SetString("FREE_BONUS_LEVEL_AVAILABLE", "True");
      PlayerPrefs::Save();
      break;
    default:
      // The map reads the offer statuses and handles their end itself.
      break;
  }
}

// FREE_SPIN_AVAILABLE is already set, so a missing piece here costs only the animation, which
// plays outside a level with the wheel panel visible.
void TimerRewardsEngine::AnimateFreeSpin() {
  if (TimerRewardsWallet::IsInGame()) return;
  GameManager* map = GameManager::Instance.get();
  if (!map || !map->SpinWheelPanel || !map->SpinWheelPanel->activeInHierarchy()) return;
  dw::Log::Info("On Time Over : Aniamte Wheel");
  FortuneWheel* wheel = FortuneWheel::Instance.get();
  if (!wheel) return;
  // Run by the wheel, whose members the animation uses, so it ends with the wheel.
  wheel->StartCoroutine(wheel->AnimateSpinWheel(false));
}

// ------------------------------------------------------------------ texts

std::string TimerRewardsEngine::getCurrentTimeText(int currencyIndex) {
  // Asking for the text also drives the countdown, since this is where the end of a running one is
  // noticed and reported.
  if (!IsValid(currencyIndex)) return "";
  const size_t i = static_cast<size_t>(currencyIndex);
  switch (CURRENCY_STATUS[i]) {
    case STATUS_AVAIABLE_TO_CLAIM:
      if (currencyIndex == BONUS_LEVEL_TIME) {
        Notify(BONUS_LEVEL_TIME, getTimeDifference(BONUS_LEVEL_TIME));
        return "00:00";
      }
      // Claimable energy that is not full is paid now; the report restarts the countdown unless
      // the payment fills the energy.
      if (currencyIndex == ENERGY) {
        if (TimerRewardsWallet::IsEnergyFull()) return StringConstant::Full;
        Notify(ENERGY, getTimeDifference(ENERGY));
        return "00:00";
      }
      return StringConstant::Available;
    case STATUS_ERROR:
      return StringConstant::NetWork_Error;
    case STATUS_LOADING:
      return StringConstant::Fetching;
    default:
      break;
  }
  // Without a live listener the status stays in progress, so the end is reported once there is
  // one.
  if (localCheck(currencyIndex) && getListener() && CURRENCY_STATUS[i] != STATUS_AVAIABLE_TO_CLAIM) {
    CURRENCY_STATUS[i] = STATUS_AVAIABLE_TO_CLAIM;
    Notify(currencyIndex, getTimeDifference(currencyIndex));
  }
  // Read after the report, which may have restarted the countdown and set its first-time flag.
  const int64_t D = getCurrecyTime(currencyIndex);
  // A countdown just found over reads as zero until its next text.
  const int64_t R = std::max<int64_t>(0, rewardStartTimer[i] + D - NowDevice());
  if (currencyIndex == ENERGY && TimerRewardsWallet::IsEnergyFull()) return StringConstant::Full;
  // Example: 5025000 gives 1 hour, 83 - 60 = 23 minutes and 5025 - 4980 = 45 seconds, shown as
  // 01:23:45 when the duration exceeds an hour.
  const int64_t h = R / 3600000;
  const int64_t m = R / 60000 - 60 * h;
  const int64_t s = R / 1000 - 60 * (R / 60000);
  // Up to an hour, the format follows the whole duration, not the time left, so a text keeps its
  // width until the end.
  if (D <= 3600000) return D < 60000 ? TwoDigits(s) : TwoDigits(m) + ":" + TwoDigits(s);
  if (R >= 172800000) return std::to_string(h / 24) + " days";
  if (R >= 86400000) return std::to_string(h / 24) + " day";
  return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

// Claimable energy that is not full shows 00:00, hence its exception from the words. Ask after
// getCurrentTimeText, which may change the status.
std::string TimerRewardsEngine::getCurrentTimeFont(int currencyIndex) {
  int status = getStatus(currencyIndex);
  bool word = status == STATUS_LOADING || status == STATUS_ERROR ||
              (status == STATUS_AVAIABLE_TO_CLAIM && currencyIndex != ENERGY) ||
              (currencyIndex == ENERGY && TimerRewardsWallet::IsEnergyFull());
  return word ? Localise::getFont() : Localise::getEnglishFont();
}

DISHWOLD_COMPONENT(TimerRewardsEngine);
