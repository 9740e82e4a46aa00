/*
 * Runs the stream of customers through one sub-level, from loading their rows to deciding that the
 * level is over, and counts the combos on the way. loadCustomers resets the state and starts
 * MakeAhead; from then on Update drives the rest through TrySpawn, SpawnCustomerAtPosition and
 * EndDecision. Two timers and a counter set the pace: delay1 starts a new wave,
 * customersSpwanTaskCount holds how many of the wave may still come, and delay2 spaces them.
 * Customers and combo displays are kept in hidden pools under Parking, filled before play and by
 * ParkCustomer and ParkCombo, and building a new one is the fallback when a pool has none to give.
 */
#include "level/CustomerManager.hpp"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/TemplatePrep.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Math.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "help/HelpGenerator.hpp"
#include "level/ComboScript.hpp"
#include "level/Customer.hpp"
#include "level/OrderIcon.hpp"
#include "level/CustomerSoundDesigner.hpp"
#include "level/StandSlots.hpp"
#include "level_ui/HudMenu.hpp"
#include "level_ui/RecBookManager.hpp"
#include "level_ui/UIManager.hpp"
#include "telemetry/AnalyticsData.hpp"

namespace {

// Without a HelpGenerator no help counts as showing, so the clock in Update runs on.
bool HelpShowing() {
  HelpGenerator* help = HelpGenerator::Instance();
  return help && help->IsShowingHelp();
}

void CountTask(TASK_ID task) {
  Singleton<TaskDesigner>::Instance()->IncrementObjectiveCount(task, RECEIPE_ID::NONE, POWERUP_ID::None, 0);
}

// Halves go to the even neighbour.
float RoundHalfEven(float value) {
  // nearbyint follows the current rounding mode, so that is set for this one call and then put
  // back as it was: 10.5 gives 10 and 11.5 gives 12.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const float r = std::nearbyint(value);
  std::fesetround(mode);
  return r;
}

}  // namespace

// The manager that woke last is the shared instance.
void CustomerManager::Awake() { _instance = this; }

// ------------------------------------------------------------------ level start

std::vector<CUSTOMER_DATA> CustomerManager::Shuffled(std::vector<CUSTOMER_DATA> rows) const {
  // Works on its own copy: each drawn row moves from rows to out, so every row comes out once,
  // repeats in the input stay, and an empty list gives an empty one.
  std::vector<CUSTOMER_DATA> out;
  out.reserve(rows.size());
  while (!rows.empty()) {
    const int i = dw::Random::Range(0, static_cast<int>(rows.size()));
    out.push_back(rows[static_cast<size_t>(i)]);
    rows.erase(rows.begin() + i);
  }
  return out;
}

// Also serves as the reset. startSpwaning ends up false, so Update brings nobody and runs no clock
// until it is set from elsewhere.
void CustomerManager::loadCustomers() {
  LevelDesigner& design = *LevelDesigner::Instance();
  ActiveCustomerList.clear();
  PrevuosCustomerId = -1;
  startSpwaning = false;
  activeCustomerCount = 0;
  RefillCustomerData.clear();
  customerData.clear();
  extraCustomerData.clear();
  VipCustomerData.clear();
  NewRecipeIds.clear();
  HelpRecipeIds.clear();
  SpwanPositionRank = 0;
  comboResetTime = 0;
  currentComboCount = 0;

  const std::vector<CUSTOMER_DATA>& rows = design.GetCustomerData();
  // Both copies keep the unshuffled rows. AddOneCustomers uses up extraCustomerData, while
  // RefillCustomerData stays whole for RefillCustomers.
  extraCustomerData = rows;
  RefillCustomerData = rows;
  customerData = design.ISShuffleCustomerListPermission() ? Shuffled(rows) : rows;

  RecBookManager& book = *RecBookManager::Instance();
  GameData& data = *Singleton<GameData>::Instance();
  book.Reset();
  // Only the ordinary rows feed the recipe book, not the VIP rows. A dish that GameData reports as
  // added goes on both lists; they start out equal, and RemoveHelpReceipe later shortens the help
  // list alone.
  for (const CUSTOMER_DATA& row : customerData) {
    for (RECEIPE_ID dish : row.recipeList) {
      book.AddReceipeToList(dish);
      if (data.AddReceipeToList(dish)) {
        NewRecipeIds.push_back(dish);
        HelpRecipeIds.push_back(dish);
      }
    }
  }
  book.setList();

  maxCustomer = static_cast<int>(customerData.size());
  // The rank is compared with the number of customers already come. It starts at 1, so while
  // ordinary rows are left a VIP is not the very first: 10 rows and 1 VIP make 11 customers and a
  // rank from 1 to 10.
  if (!Constant::CurrentLevelPlayed) {
    const std::vector<CUSTOMER_DATA>& vips = design.GetVipCustomerData();
    VipCustomerData = vips;
    maxCustomer += static_cast<int>(vips.size());
    SpwanPositionRank = dw::Random::Range(1, maxCustomer);
  }

  maxSlotOpen = design.CustomerMaxSlotOpen();
  customersSpwanTaskCount = design.MaxCustomerToSPawnAtFirstTime();
  delay1 = dw::Random::Range(design.CustomerMinLongerDelay(), design.CustomerMaxLongerDelay());
  // No rounded second equals -1 in the countdown, so its first sound is not held back.
  backUpTime = -1;
  maxTime = currentTime = design.MaxLevelTime();
  // A level time of 0 makes the level count-based: it then ends by the number of customers come,
  // not by the clock.
  isTimeBaseLevel = design.MaxLevelTime() > 0;
  coinTarget = design.MaxLevelTarget();

  // The combo goes last, so the customer templates are prepared before it. The list is handed over
  // whole because the routine runs on for frames after this function has returned.
  std::vector<dw::Template> kinds = CustomerPrefebs;
  kinds.push_back(ComboObject);
  StartCoroutine(MakeAhead(std::move(kinds)));
}

// ------------------------------------------------------------------ made ahead

std::vector<int> CustomerManager::CustomersAhead() const {
  // As many of a look as may stand at once; with drawn looks (never the same
  // twice running) two of each cover nearly every wave.
  std::vector<int> wanted(CustomerPrefebs.size(), 0);
  // Gives, for each look, how many customers should lie ready before play.
  LevelDesigner& design = *LevelDesigner::Instance();
  const int slots = std::max(1, maxSlotOpen);
  if (design.IsRandomCutomerId()) {
    for (int& n : wanted) n = std::min(slots, 2);
    return wanted;
  }
  auto count = [&](const std::vector<CUSTOMER_DATA>& rows) {
    for (const CUSTOMER_DATA& row : rows) {
      const int look = static_cast<int>(row.id);
      if (look >= 0 && static_cast<size_t>(look) < wanted.size()) wanted[static_cast<size_t>(look)] += 1;
    }
  };
  count(customerData);
  count(VipCustomerData);
  // No more of one look can stand than there are slots: a look named by five rows with three open
  // slots needs 3, one named by a single row needs 1.
  for (int& n : wanted) n = std::min(n, slots);
  return wanted;
}

dw::Routine CustomerManager::MakeAhead(std::vector<dw::Template> kinds) {
  // The first customer of each kind, and the first combo, would otherwise be
  // read and worked out in the frame it comes.
  bool warmed = false;
  // One template a frame spreads the cost. The list holds at least the combo's entry, so
  // WarmServing gets its turn, right after the first template.
  for (const dw::Template& t : kinds) {
    co_await dw::NextFrame();
    template_prep::Prepare(engine(), t);
    if (!warmed) {
      WarmServing();
      warmed = true;
    }
  }
  // Then the customers and displays themselves, one a frame, round the looks,
  // only before play: a frame of play never makes one ahead.
  const std::vector<int> wanted = CustomersAhead();
  // Each pass makes at most one customer of a look and one combo, and the loop ends with the first
  // pass that made nothing. Wanted counts of 2 and 1 give look 0, look 1, then look 0 again. A
  // template that cannot be made returns false and so does not keep the loop going by itself.
  for (bool more = true; more;) {
    more = false;
    for (size_t look = 0; look < wanted.size(); ++look) {
      if (ParkedCustomers(static_cast<int>(look)) >= wanted[look]) continue;
      co_await dw::NextFrame();
      // Asked after the wait, since play may have begun in between. The routine then ends for
      // good; missing customers are built when they come.
      if (Constant::CurrentState() == Constant::GAMEPLAY) co_return;
      if (MakeParkedCustomer(static_cast<int>(look))) more = true;
    }
    if (ParkedCombos() < kCombosAhead) {
      co_await dw::NextFrame();
      if (Constant::CurrentState() == Constant::GAMEPLAY) co_return;
      if (MakeParkedCombo()) more = true;
    }
  }
}

void CustomerManager::WarmServing() {
  // The sounds of a delivery, and the managers it asks, would otherwise be
  // read and looked for in the frame of the first one. Only managers the
  // scenes already have are looked up: none is made here.
  if (dw::Audio* audio = engine().FindModule<dw::Audio>()) audio->LoadPlayersClips();
  if (engine().FindObjectOfType<TaskDesigner>()) Singleton<TaskDesigner>::Instance();
  if (engine().FindObjectOfType<CustomerSoundDesigner>()) Singleton<CustomerSoundDesigner>::Instance();
}

// Made at the first need, as an inactive child of the manager. Whatever hangs under it is inactive
// in the hierarchy too, so parked objects neither show nor update.
dw::GameObject* CustomerManager::Parking() {
  if (!parking_) {
    parking_ = engine().CreateGameObject("Parked", &transform());
    parking_->SetActive(false);
  }
  return parking_.get();
}

// False for a look without a template, and for a template whose object carries no Customer; that
// object is destroyed at once so that it does not stay under Parking.
bool CustomerManager::MakeParkedCustomer(int look) {
  if (look < 0 || static_cast<size_t>(look) >= CustomerPrefebs.size() || !CustomerPrefebs[static_cast<size_t>(look)])
    return false;
  dw::GameObject* object = engine().Instantiate(CustomerPrefebs[static_cast<size_t>(look)], &Parking()->transform());
  Customer* customer = object ? object->GetComponent<Customer>() : nullptr;
  if (!customer) {
    if (object) engine().DestroyImmediate(object);
    return false;
  }
  // The parts are noted before the wake below and before any Init, so that the record holds them
  // as built.
  customer->TakeFreshParts();
  WakeAhead(*object);
  // Its bubble's dish names are measured now, while the objective shows.
  if (customer->orderIcon) customer->orderIcon->MeasureNamesAhead();
  customer->parked = true;
  if (parkedCustomers_.size() < CustomerPrefebs.size()) parkedCustomers_.resize(CustomerPrefebs.size());
  parkedCustomers_[static_cast<size_t>(look)].emplace_back(customer);
  return true;
}

// One pool serves every combo value, since Init gives a display its numbers when it is handed out.
bool CustomerManager::MakeParkedCombo() {
  if (!ComboObject) return false;
  dw::GameObject* object = engine().Instantiate(ComboObject, &Parking()->transform());
  ComboScript* combo = object ? object->GetComponent<ComboScript>() : nullptr;
  if (!combo) {
    if (object) engine().DestroyImmediate(object);
    return false;
  }
  combo->TakeFreshParts();
  parkedCombos_.emplace_back(combo);
  return true;
}

// The object must have a parent when it is passed in: that parent is read before the move and gets
// the object back at the end.
void CustomerManager::WakeAhead(dw::GameObject& object) {
  // Shown for no frame: at the root, as it will come, and straight back. Its
  // parts' first wake (the animators' controllers put in, the bar's and the
  // effect's set-up) is then done, not in the frame it first comes.
  dw::Transform& parked = *object.transform().parent();
  object.transform().SetParent(nullptr, false);
  object.transform().SetParent(&parked, false);
}

// Null means that the object did not survive its waking or is still hidden. The callers have taken
// it off their pool by then and go on to the next one.
dw::GameObject* CustomerManager::Unpark(dw::GameObject& object, dw::Vector3 at) {
  // Placed first, then woken at the root, as Instantiate does.
  object.transform().localPosition(at);
  object.transform().SetParent(nullptr, false);
  return object.alive() && object.activeInHierarchy() ? &object : nullptr;
}

// The id is the look, because SpawnCustomerAtPosition passes the look to Init. It is read first,
// as BeginFresh sets every field back. The move under Parking also comes before BeginFresh, which
// wants a hidden customer. False means that the customer was not put in the pool.
bool CustomerManager::ParkCustomer(Customer& customer) {
  const int look = customer.id;
  if (!customer.HasFreshParts() || look < 0 || static_cast<size_t>(look) >= CustomerPrefebs.size()) return false;
  customer.transform().SetParent(&Parking()->transform(), false);
  // Stopped and its fields set now; its parts are put back over the frames
  // after this one (or when it is handed out before that).
  if (!customer.BeginFresh()) return false;
  customer.parked = true;
  if (parkedCustomers_.size() < CustomerPrefebs.size()) parkedCustomers_.resize(CustomerPrefebs.size());
  parkedCustomers_[static_cast<size_t>(look)].emplace_back(&customer);
  restoring_.emplace_back(&customer);
  // One start frame holds for the whole queue, and each new arrival moves it on: a customer parked
  // in frame 100 is worked on from frame 102, but if another is parked in frame 101 both wait
  // until 103.
  restoringFrom_ = dw::Time::frameCount() + 2;
  return true;
}

// Works on the front customer alone, a few parts a frame. An entry that is gone, or was finished
// by FinishFresh when handed out, is just taken off the queue. The local Ref is a copy because
// DropParked changes the queue.
void CustomerManager::PutBackParked() {
  if (restoring_.empty() || dw::Time::frameCount() < restoringFrom_) return;
  dw::Ref<Customer> customer = restoring_.front();
  if (customer && customer->Restoring()) {
    if (!customer->FreshStep(kPartsPutBackPerFrame)) {
      DropParked(*customer);  // off the list with it
      return;
    }
    if (customer->Restoring()) return;  // more in the next frame
  }
  restoring_.erase(restoring_.begin());
}

// Taken off both lists before Destroy, so that it cannot be handed out or worked on in the
// meantime. Dead entries in the pools are cleared in the same pass.
void CustomerManager::DropParked(Customer& customer) {
  // It can no longer be handed out: gone, as at its exit when it could not be made new.
  for (auto& looks : parkedCustomers_)
    std::erase_if(looks, [&](const dw::Ref<Customer>& c) { return !c || c.get() == &customer; });
  std::erase_if(restoring_, [&](const dw::Ref<Customer>& c) { return c && c.get() == &customer; });
  engine().Destroy(&customer.gameObject());
}

// Unlike a customer, a combo display is made new in one go, so it never enters the restoring
// queue.
bool CustomerManager::ParkCombo(ComboScript& combo) {
  if (!combo.HasFreshParts()) return false;
  combo.transform().SetParent(&Parking()->transform(), false);
  if (!combo.MakeFresh()) return false;
  parkedCombos_.emplace_back(&combo);
  return true;
}

// Counts live entries only. The outer list gets its size with the first parked customer, so a look
// beyond its end simply has 0.
int CustomerManager::ParkedCustomers(int look) const {
  if (look < 0 || static_cast<size_t>(look) >= parkedCustomers_.size()) return 0;
  int n = 0;
  for (const auto& c : parkedCustomers_[static_cast<size_t>(look)]) n += c ? 1 : 0;
  return n;
}

// Entries whose display is gone do not count, so MakeAhead makes others in their place.
int CustomerManager::ParkedCombos() const {
  int n = 0;
  for (const auto& c : parkedCombos_) n += c ? 1 : 0;
  return n;
}

// ------------------------------------------------------------------ frame

void CustomerManager::Update() {
  // Stands before the state check, so parked customers are put back in every state. The delays,
  // the level clock and the combo window below move only in GAMEPLAY.
  PutBackParked();
  if (Constant::CurrentState() != Constant::GAMEPLAY) return;
  const float dt = dw::Time::deltaTime();
  LevelDesigner& design = *LevelDesigner::Instance();
  if (startSpwaning) {
    // A time-based level lets customers come as long as there is time, a count-based one until
    // maxCustomer have come.
    const bool mayCome = isTimeBaseLevel ? currentTime > 0 : spawnCount < maxCustomer;
    if (mayCome) {
      TrySpawn();
      // A new wave replaces what is left of the old one instead of adding to it. With three open
      // slots it allows 1 to 3 customers, and a fresh long delay is drawn.
      if (delay1 <= 0) {
        customersSpwanTaskCount = dw::Random::Range(1, maxSlotOpen + 1);
        delay1 = dw::Random::Range(design.CustomerMinLongerDelay(), design.CustomerMaxLongerDelay());
      } else {
        delay1 -= dt;
      }
    }

    // Help on the screen stops the clock. The value sinks just below 0 once and then stays there.
    if (currentTime >= 0 && !HelpShowing()) currentTime -= dt;

    bool decide = false;
    if (isTimeBaseLevel) {
      // The sound comes once for each rounded second from 10 down, as backUpTime remembers the
      // last one: 10.4 rounds to 10 and sounds, and the next is 9. With 60.2 left the minute is 1,
      // and just below 0 it is -1, so neither sounds.
      const float minutes = std::floor(currentTime / 60.0f);
      const float seconds = RoundHalfEven(std::fmod(currentTime, 60.0f));
      if (minutes == 0 && seconds <= 10 && seconds != backUpTime) {
        SoundManager::Instance()->PlaySound(SoundId::TIMER_RED_SOUND);
        HudMenu::Instance()->ChangeColor();
        backUpTime = seconds;
      }
      // This stays true in later frames, so EndDecision is asked again each time until the counter
      // has emptied or AddExtraTime raises the clock.
      if (currentTime <= 0) {
        HudMenu::Instance()->ShowClosedBaner(true);
        decide = true;
      }
    } else if (spawnCount >= maxCustomer) {
      HudMenu::Instance()->ShowClosedBaner(false);
      decide = true;
    }
    if (decide) EndDecision();
    // EndDecision may have opened a panel and changed the state. Without this second look, the
    // check below could call OnGameOver again in the same frame.
    if (Constant::CurrentState() != Constant::GAMEPLAY) return;

    if ((design.IsDontBurn() && Constant::DishBurned) || (design.IsDontWaste() && Constant::DishWasted))
      UIManager::Instance()->OnGameOver(false);
  }
  UpdateCombo();
}

// Nothing is decided while a customer is still being served; those already leaving do not hold it
// up. The count needs its own test because IsAllCustomerLeaving is false for an empty list.
void CustomerManager::EndDecision() {
  if (activeCustomerCount != 0 && !IsAllCustomerLeaving()) return;
  LevelDesigner& design = *LevelDesigner::Instance();
  UIManager& panels = *UIManager::Instance();
  // Reaching the target exactly is a win. Short of it, a bought winner set opens the so-close
  // panel instead of the lost one.
  if (Constant::CurrentLevelTarget < design.MaxLevelTarget()) {
    if (VexelConstant::IsWinnerSetPurchased(design.AreaIndex(), design.LevelIndex(), design.SubLevelIndex()))
      panels.OnSoCloseOpen();
    else
      panels.OnGameOver(false);
  } else {
    panels.OnGameOver(true);
  }
}

// CheckCombo refills the window with each counted call. Once it runs out, time and count go to 0
// together, which lets the next call start a new combo.
void CustomerManager::UpdateCombo() {
  if (comboResetTime > 0) {
    comboResetTime -= dw::Time::deltaTime();
    if (comboResetTime <= 0) {
      comboResetTime = 0;
      currentComboCount = 0;
    }
  }
}

bool CustomerManager::AlowCustomerGeneration() const { return AllowSpawn(); }

// Both limits must allow it: the short delay has run out and the wave has someone left. With no
// help showing, that is enough.
bool CustomerManager::AllowSpawn() const {
  if (delay2 > 0 || customersSpwanTaskCount < 1) return false;
  HelpGenerator* help = HelpGenerator::Instance();
  if (!help || !help->IsShowingHelp()) return true;
  // A tutorial that teaches a dish brings its first customer itself.
  if (spawnCount != 0) return false;
  // The dish lessons listed here let their customer in at step 0 and the storage lesson at step 5.
  // Any other help holds customers back until it closes.
  switch (static_cast<HELP_ID>(help->helpId)) {
    case HELP_ID::HELP_Veg_pizza_ID:
    case HELP_ID::HELP_Hot_chocolate_ID:
    case HELP_ID::HELP_POTATO_CHIPS_ID:
    case HELP_ID::HELP_COCONUT_WATER_ID:
    case HELP_ID::HELP_WAFFLE_WITH_HONEY_ID:
    case HELP_ID::HELP_POTATO_CHIPS_RED_SAUCE_ID:
      return help->stepCount == 0;
    case HELP_ID::HELP_STORAGE_ID:
      return help->stepCount == 5;
    default:
      return false;
  }
}

// The rank counts customers already come, so a rank of 4 makes the VIP the fifth. Once the
// ordinary rows are used up, each turn is a VIP's.
bool CustomerManager::IsVipTurn() const {
  return !VipCustomerData.empty() && (spawnCount == SpwanPositionRank || customerData.empty());
}

// Brings at most one customer a call. delay2 runs down only here, so it stands still while Update
// lets nobody come.
void CustomerManager::TrySpawn() {
  if (!AllowSpawn()) {
    if (delay2 > 0) delay2 -= dw::Time::deltaTime();
    return;
  }
  const bool vip = IsVipTurn();
  // Nobody left to come (a count-based level waits for its end).
  if (!vip && customerData.empty()) return;
  if (LevelDesigner::Instance()->IsRandomStandLoction()) {
    // With -1 no slot is free. No row has been used, so the next frame tries again.
    const int slot = getVacantRandomStandPositionId();
    if (slot != -1) SpawnCustomerAtPosition(slot, 0);
    return;
  }
  if (customerData.empty()) {
    // Only VIPs are left: each takes the slot its own row names.
    for (size_t i = 0; i < VipCustomerData.size(); ++i) {
      const int slot = SlotOf(VipCustomerData[i]);
      if (IsVacantStandPositionId(slot)) {
        SpawnCustomerAtPosition(slot, 0, static_cast<int>(i));
        return;
      }
    }
    return;
  }
  // The first row whose slot is free comes, so a later row may overtake: with rows for slots 1, 1
  // and 2 and slot 1 taken, the third goes first. On a VIP's turn the row only lends its slot, as
  // SpawnCustomerAtPosition then draws a VIP row and the ordinary row stays.
  for (size_t i = 0; i < customerData.size(); ++i) {
    const int slot = SlotOf(customerData[i]);
    if (IsVacantStandPositionId(slot)) {
      SpawnCustomerAtPosition(slot, static_cast<int>(i));
      return;
    }
  }
}

// Gives the row's own slot even when it is taken; the caller checks that. For a slot that is not
// open it gives the first free one, or -1 when there is none.
int CustomerManager::SlotOf(const CUSTOMER_DATA& row) {
  const int slot = static_cast<int>(row.locId);
  if (slot >= 0 && slot < maxSlotOpen) return slot;
  // A row whose slot is not open would never come, and a count-based level
  // would never end: it takes the first free open slot instead.
  LevelDesigner& design = *LevelDesigner::Instance();
  const std::string where = std::to_string(design.AreaIndex()) + "," + std::to_string(design.LevelIndex()) + "," +
                            std::to_string(design.SubLevelIndex());
  // TrySpawn may come here frame after frame, so the key of sub-level and slot keeps the same
  // warning from filling the log.
  dw::Log::Once(dw::LogLevel::Warning, "customer-slot:" + where + ":" + std::to_string(slot),
                "Sub-level " + where + " has a customer at slot " + std::to_string(slot) + " of " +
                    std::to_string(maxSlotOpen) + " open slots; it takes a free open slot");
  for (int i = 0; i < maxSlotOpen; ++i)
    if (IsVacantStandPositionId(i)) return i;
  return -1;
}

// On a VIP's turn index is replaced: by vipRow if that is 0 or more, else by a random VIP row.
// Each early return comes before the slot is marked and the row erased, so the row can be tried
// again later.
void CustomerManager::SpawnCustomerAtPosition(int positionId, int index, int vipRow) {
  LevelDesigner& design = *LevelDesigner::Instance();
  const bool vip = IsVipTurn();
  const int vipCount = static_cast<int>(VipCustomerData.size());
  int look = 0;
  if (design.IsRandomCutomerId()) {
    // Draws from looks 0 to 5 until one differs from the last; -1 means there was none before, so
    // the first draw stands.
    look = dw::Random::Range(0, 6);
    while (PrevuosCustomerId != -1 && look == PrevuosCustomerId) look = dw::Random::Range(0, 6);
    PrevuosCustomerId = look;
  }
  if (vip) index = vipRow >= 0 ? vipRow : dw::Random::Range(0, vipCount);
  std::vector<CUSTOMER_DATA>& rows = vip ? VipCustomerData : customerData;
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return;
  const CUSTOMER_DATA row = rows[static_cast<size_t>(index)];
  if (!design.IsRandomCutomerId()) look = static_cast<int>(row.id);

  // The look indexes CustomerPrefebs directly, so a row's id must name a filled entry there.
  // Otherwise the row stays on its list and an error is logged.
  if (look < 0 || static_cast<size_t>(look) >= CustomerPrefebs.size() || !CustomerPrefebs[static_cast<size_t>(look)]) {
    dw::Log::Once(dw::LogLevel::Error, "customer-look:" + std::to_string(look),
                  "No customer template for look " + std::to_string(look));
    return;
  }
  const dw::Vector3 at = GetCustomerStandPosition(positionId);
  Customer* customer = nullptr;
  if (static_cast<size_t>(look) < parkedCustomers_.size()) {
    auto& parked = parkedCustomers_[static_cast<size_t>(look)];
    // The customer parked last is tried first. Entries that are gone, cannot be put back or do not
    // wake are passed over until one works or the pool is empty. DropParked may erase from this
    // same list, so the loop reads it anew each time.
    while (!customer && !parked.empty()) {
      dw::Ref<Customer> next = parked.back();
      parked.pop_back();
      if (!next) continue;
      // Left so lately that it is not all put back yet: the rest now.
      if (next->Restoring() && !next->FinishFresh()) {
        DropParked(*next);
        continue;
      }
      // Cleared before the customer is woken, so it is already out of the parked state when it
      // becomes active.
      next->parked = false;
      if (Unpark(next->gameObject(), at)) {
        customer = next.get();
        customer->HandedOut();
      }
    }
  }
  if (!customer) {
    dw::GameObject* object = engine().Instantiate(CustomerPrefebs[static_cast<size_t>(look)], at);
    customer = object ? object->GetComponent<Customer>() : nullptr;
    if (!customer) {
      if (object) engine().DestroyImmediate(object);
      return;
    }
    // Noted before Init, so that it can come back when it has left.
    customer->TakeFreshParts();
  }

  SetCutomerToStandPosition(positionId);
  customer->Init(look, positionId, row.fixRewardTime, row.recipeList);
  rows.erase(rows.begin() + index);
  spawnCount += 1;
  if (vip) {
    customer->SetIsVip(true);
    // The next VIP's rank is drawn from what is left: after 4 of 10 customers it is 4 to 9, where
    // 4 means the very next one.
    if (!VipCustomerData.empty()) SpwanPositionRank = dw::Random::Range(spawnCount, maxCustomer);
  } else if (customerData.empty() && isTimeBaseLevel) {
    // A time-based level gets its whole set again as soon as the last ordinary row is taken.
    // maxCustomer stays as it is, since it does not limit such a level.
    RefillCustomers();
  }

  customersSpwanTaskCount -= 1;
  delay2 = design.CustomerShorterDelay();
  // The easy level adds to the short delay only when the level is count-based.
  if (AnalyticsData::IsEasyLevel && !isTimeBaseLevel) delay2 += design.CustomerShorterDelayAddOn();
}

// Adds to the rows instead of replacing them, in a newly drawn order if the level shuffles.
void CustomerManager::RefillCustomers() {
  std::vector<CUSTOMER_DATA> rows =
      LevelDesigner::Instance()->ISShuffleCustomerListPermission() ? Shuffled(RefillCustomerData) : RefillCustomerData;
  customerData.insert(customerData.end(), rows.begin(), rows.end());
}

// ------------------------------------------------------------------ combos

float CustomerManager::MaxComboResetTime() const { return LevelDesigner::Instance()->ComboResetTime(); }

// Entry 0 belongs to a combo of 3, entry 1 to 4 and entry 2 to 5. A list that is too short pays 0
// coins.
int CustomerManager::ComboCoins(size_t entry) const {
  const std::vector<int>& values = LevelDesigner::Instance()->ComboValuesList();
  return entry < values.size() ? values[entry] : 0;
}

// The first call starts the count at 1 and opens the window, and each further call within it adds
// one and restarts it. The second shows a combo without coins; the third to fifth count a task,
// add coins and show both.
void CustomerManager::CheckCombo(dw::Transform& transform) {
  if (currentComboCount == 0) {
    if (comboResetTime <= 0) {
      currentComboCount = 1;
      comboResetTime = MaxComboResetTime();
    }
  } else if (comboResetTime > 0) {
    currentComboCount += 1;
    comboResetTime = MaxComboResetTime();
  }
  const TASK_ID tasks[] = {TASK_ID::N_X3_COMBOS, TASK_ID::N_X4_COMBOS, TASK_ID::N_X5_COMBOS};
  switch (currentComboCount) {
    case 2:
      CreateCombo(transform, 2, 0);
      break;
    case 3:
    case 4:
    case 5: {
      const size_t entry = static_cast<size_t>(currentComboCount - 3);
      const int coins = ComboCoins(entry);
      const int shown = currentComboCount;
      CountTask(tasks[entry]);
      Constant::AddLevelComboCoins(coins);
      CreateCombo(transform, shown, coins);
      // Five is the top: count and window are cleared at once, so the next call begins again at 1.
      // The number shown was kept in a local of its own before this.
      if (shown == 5) {
        comboResetTime = 0;
        currentComboCount = 0;
      }
      break;
    }
    default:
      break;
  }
}

// Only the display depends on ComboObject: CheckCombo has already counted the task and the coins.
// A parked display is used first, and a newly built one has its parts noted before Init so that it
// can be parked later.
void CustomerManager::CreateCombo(dw::Transform& transform, int Combovalue, int ComboCoinValue) {
  if (!ComboObject) return;
  const dw::Vector3 at = transform.position();
  ComboScript* combo = nullptr;
  while (!combo && !parkedCombos_.empty()) {
    dw::Ref<ComboScript> next = parkedCombos_.back();
    parkedCombos_.pop_back();
    if (next && Unpark(next->gameObject(), at)) combo = next.get();
  }
  if (!combo) {
    dw::GameObject* object = engine().Instantiate(ComboObject, at);
    combo = object ? object->GetComponent<ComboScript>() : nullptr;
    if (combo) combo->TakeFreshParts();
  }
  if (combo) combo->Init(Combovalue, ComboCoinValue);
}

// Builds its own display and leaves the pool of parked ones alone.
void CustomerManager::CreateVideoCoinEffect(dw::Transform& transform, int CoinValue) {
  if (!ComboObject) return;
  dw::GameObject* object = engine().Instantiate(ComboObject, transform.position());
  if (ComboScript* combo = object ? object->GetComponent<ComboScript>() : nullptr) combo->InitAtResultVideoCoin(CoinValue);
}

dw::Routine CustomerManager::CreateComboEffect(float waitTime, dw::Transform& transform, int Combovalue,
                                               int ComboCoinValue) {
  // The transform may be gone after the wait, so a Ref to its object is kept and tested before
  // use. The position is read only then, so the effect appears where the object has moved to.
  dw::Ref<dw::GameObject> place(&transform.gameObject());
  co_await dw::Seconds(waitTime);
  if (!ComboObject || !place) co_return;
  dw::GameObject* object = engine().Instantiate(ComboObject, place->transform().position());
  if (ComboScript* combo = object ? object->GetComponent<ComboScript>() : nullptr)
    combo->InitAtResult(Combovalue, ComboCoinValue);
}

// ------------------------------------------------------------------ continue offer and lollipop

void CustomerManager::AddExtraTime() {
  // A clock above 0 opens a time-based level again: customers may come and EndDecision is no
  // longer asked.
  currentTime = 15;
  customersSpwanTaskCount = dw::Random::Range(1, maxSlotOpen + 1);
  // Fills up with random draws, in which a row may come twice: 2 rows left and 8 extra ones mean 6
  // draws. With no extra rows the loop does not run, so there is no draw from an empty list.
  while (customerData.size() < extraCustomerData.size())
    customerData.push_back(
        extraCustomerData[static_cast<size_t>(dw::Random::Range(0, static_cast<int>(extraCustomerData.size())))]);
  // delay2 at 0 lets the first customer in without a pause, and the next wave is drawn once this
  // second has passed.
  delay1 = 1;
  delay2 = 0;
}

// Takes a random row out of the extra pool, so the pool repeats none of its rows before it is used
// up.
void CustomerManager::AddOneCustomers() {
  CUSTOMER_DATA row;
  if (!extraCustomerData.empty()) {
    const int i = dw::Random::Range(0, static_cast<int>(extraCustomerData.size()));
    row = extraCustomerData[static_cast<size_t>(i)];
    extraCustomerData.erase(extraCustomerData.begin() + i);
  } else if (!RefillCustomerData.empty()) {
    // The pool is used up: the sub-level's own rows serve again.
    row = RefillCustomerData[static_cast<size_t>(dw::Random::Range(0, static_cast<int>(RefillCustomerData.size())))];
  } else {
    dw::Log::Warning("No customer to add: the sub-level has none");
    return;
  }
  LevelDesigner& design = *LevelDesigner::Instance();
  customerData.push_back(row);
  // Needed for a count-based level to go on: after 12 of 12 customers it was closing, and with 13
  // there is room for one more.
  maxCustomer += 1;
  customersSpwanTaskCount = dw::Random::Range(1, maxSlotOpen + 1);
  delay1 = dw::Random::Range(design.CustomerMinLongerDelay(), design.CustomerMaxLongerDelay());
  delay2 = design.CustomerSpawnDelayForExtraCustomer;
}

bool CustomerManager::IsRefillCustomerAvailable() const {
  for (const auto& c : ActiveCustomerList)
    if (c && c->IsRefillCustomerAvailable()) return true;
  return false;
}

void CustomerManager::RefillCustomerBar() {
  bool taken = false;
  // A copy: a customer may leave the list while it is asked.
  std::vector<dw::Ref<Customer>> present = ActiveCustomerList;
  for (auto& c : present)
    if (c && c->RefillCustomer()) taken = true;
  // One lollipop is used however many customers took it, and none when nobody did.
  if (taken) {
    GameData& data = *Singleton<GameData>::Instance();
    data.LOLLIPOP(dw::math::SaturatingAdd(data.LOLLIPOP(), -1));
  }
}

// ------------------------------------------------------------------ first-time recipes

bool CustomerManager::IsNewReceipe(RECEIPE_ID recId) const {
  // Stays true for the whole level, while IsHelpReceipe turns false once RemoveHelpReceipe has
  // taken the dish off.
  return std::find(NewRecipeIds.begin(), NewRecipeIds.end(), recId) != NewRecipeIds.end();
}

bool CustomerManager::IsHelpReceipe(RECEIPE_ID recId) const {
  return std::find(HelpRecipeIds.begin(), HelpRecipeIds.end(), recId) != HelpRecipeIds.end();
}

// A dish that is not on the list is ignored.
void CustomerManager::RemoveHelpReceipe(RECEIPE_ID recId) {
  auto it = std::find(HelpRecipeIds.begin(), HelpRecipeIds.end(), recId);
  if (it != HelpRecipeIds.end()) HelpRecipeIds.erase(it);
}

// ------------------------------------------------------------------ slots and customers

dw::Vector3 CustomerManager::GetCustomerStandPosition(int posId) const {
  // The flag chooses the side of the counter: false gives the customers' places, true the chef's.
  return stand_slots::PositionIn(stand_slots::Of(*this, false), posId, maxSlotOpen, "stand", transform());
}

dw::Vector3 CustomerManager::GetChefStandPosition(int posId) const {
  return stand_slots::PositionIn(stand_slots::Of(*this, true), posId, maxSlotOpen, "stand", transform());
}

// The last argument is whether the slot is free: false takes it, true gives it back.
void CustomerManager::SetCutomerToStandPosition(int posId) { stand_slots::SetVacant(IsVacant, posId, false); }

void CustomerManager::RemoveCutomerFromStandPosition(int posId) { stand_slots::SetVacant(IsVacant, posId, true); }

bool CustomerManager::IsVacantStandPositionId(int posId) const { return stand_slots::IsVacant(IsVacant, posId); }

// Gives -1 when no open slot is free, which TrySpawn checks for.
int CustomerManager::getVacantRandomStandPositionId() { return stand_slots::RandomVacant(IsVacant, maxSlotOpen); }

// Changes the list alone; activeCustomerCount, which EndDecision reads, is kept separately.
void CustomerManager::addCustomer(Customer& customer) { ActiveCustomerList.emplace_back(&customer); }

void CustomerManager::removeCustomer(Customer& customer) { stand_slots::Remove(ActiveCustomerList, customer); }

dw::Transform* CustomerManager::GetSpawnPosition() const {
  return SpawnPosition ? &SpawnPosition->transform() : nullptr;
}

dw::Transform* CustomerManager::GetExitPosition() const { return ExitPosition ? &ExitPosition->transform() : nullptr; }

// Entries whose customer is gone are skipped. With nobody present the answer is false, not true,
// so callers must test for an empty counter themselves.
bool CustomerManager::IsAllCustomerLeaving() const {
  int present = 0;
  for (const auto& c : ActiveCustomerList) {
    if (!c) continue;
    if (!c->IsLeavingCounter()) return false;
    ++present;
  }
  return present > 0;
}

// CustomerPrefebs is indexed by look, so the order of its entries must agree with the ids in the
// customer rows.
DISHWOLD_COMPONENT(CustomerManager)
    .field("SpawnPosition", &CustomerManager::SpawnPosition)
    .field("Slot1CustomerStandPositionsList", &CustomerManager::Slot1CustomerStandPositionsList)
    .field("Slot1ChefStandPositionsList", &CustomerManager::Slot1ChefStandPositionsList)
    .field("Slot2CustomerStandPositionsList", &CustomerManager::Slot2CustomerStandPositionsList)
    .field("Slot2ChefStandPositionsList", &CustomerManager::Slot2ChefStandPositionsList)
    .field("Slot3CustomerStandPositionsList", &CustomerManager::Slot3CustomerStandPositionsList)
    .field("Slot3ChefStandPositionsList", &CustomerManager::Slot3ChefStandPositionsList)
    .field("Slot4CustomerStandPositionsList", &CustomerManager::Slot4CustomerStandPositionsList)
    .field("Slot4ChefStandPositionsList", &CustomerManager::Slot4ChefStandPositionsList)
    .field("ExitPosition", &CustomerManager::ExitPosition)
    .field("CustomerPrefebs", &CustomerManager::CustomerPrefebs)
    .field("ComboObject", &CustomerManager::ComboObject);
