/*
 * Runs the clock and the arrivals of a bonus run. loadCustomers takes the limits from
 * BonusLevelDeseigner and leaves spawning off; once it is switched on, Update counts down two
 * delays, draws a free slot and passes it to SpawnCustomerAtPosition, which picks a kind and
 * builds an order. The slot flags, the customer list and activeCustomerCount are shared state:
 * after the time runs out, Update keeps asking EndTest until the count is 0 or those present are
 * walking off.
 */
#include "bonus/BonusCustomerManager.hpp"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "bonus/BonusCustomer.hpp"
#include "bonus/BonusGameLoader.hpp"
#include "bonus/BonusLevelDeseigner.hpp"
#include "bonus/BonusUIManager.hpp"
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "help/BonusHelpGenerator.hpp"
#include "level/StandSlots.hpp"
#include "level_ui/HudMenu.hpp"

namespace {

BonusLevelDeseigner& Design() { return *BonusLevelDeseigner::Instance(); }

// Halves go to the even neighbour.
float RoundHalfEven(float value) {
  // nearbyint follows the current rounding mode, so the mode is set for this one call and put
  // back. 2.5 becomes 2 and 3.5 becomes 4.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const float r = std::nearbyint(value);
  std::fesetround(mode);
  return r;
}

// Where the tutorial's first customer stands and which offered recipes it orders.
constexpr int kTutorialSlot = 2;
// Indexes into the run's offer, so the tutorial order needs at least 11 offered recipes.
constexpr size_t kTutorialFirst = 1, kTutorialSecond = 10;

}  // namespace

void BonusCustomerManager::Awake() { instance = this; }

// ------------------------------------------------------------------ run start

void BonusCustomerManager::Reset() {
  ActiveCustomerList.clear();
  PrevuosCustomerId = -1;
  startSpwaning = false;
  activeCustomerCount = 0;
}

// Reset comes first and leaves startSpwaning false, so the clock set here stands still until
// spawning is switched on. maxTime keeps the full length, from which the share of time left is
// worked out, and backUpTime = -1 matches no second, so the warning can sound again.
void BonusCustomerManager::loadCustomers() {
  Reset();
  BonusLevelDeseigner& d = Design();
  maxSlotOpen = d.CustomerMaxSlotOpen();
  customersSpwanTaskCount = d.MaxCustomerToSPawnAtFirstTime();
  delay1 = dw::Random::Range(d.CustomerMinLongerDelay(), d.CustomerMaxLongerDelay());
  backUpTime = -1;
  maxTime = currentTime = d.MaxLevelTime();
  isTimeBaseLevel = d.MaxLevelTime() > 0;
}

// ------------------------------------------------------------------ frame

void BonusCustomerManager::Update() {
  if (Constant::CurrentState() != Constant::GAMEPLAY || !startSpwaning) return;
  const float dt = dw::Time::deltaTime();
  if (AlowCustomerGeneration()) {
    // A burst and the pause before the next one run side by side. If no slot is free, the burst
    // count and delay2 stay as they are and the next frame tries again.
    if (AllowSpawn()) {
      const int slot = getVacantRandomStandPositionId();
      if (slot != -1) SpawnCustomerAtPosition(slot);
    } else if (delay2 > 0) {
      delay2 -= dt;
    }
    if (delay1 <= 0) {
      // The new count replaces what is left of the old burst instead of adding to it. The upper
      // bound is excluded: 4 open slots give 1 to 4.
      customersSpwanTaskCount = dw::Random::Range(1, maxSlotOpen + 1);
      delay1 = dw::Random::Range(Design().CustomerMinLongerDelay(), Design().CustomerMaxLongerDelay());
    } else {
      delay1 -= dt;
    }
  }
  // Help on screen stops this clock but not delay1 and delay2. The last subtraction may leave the
  // time slightly below zero, where it then stays.
  if (currentTime >= 0 && !BonusHelpShowing()) currentTime -= dt;

  if (isTimeBaseLevel) {
    Warn();
    if (currentTime <= 0) {
      HudMenu::Instance()->ShowClosedBaner(true);
      EndTest();
    }
  } else if (spawnCount >= maxCustomer) {
    HudMenu::Instance()->ShowClosedBaner(false);
    EndTest();
  }
}

void BonusCustomerManager::Warn() {
  if (currentTime < 0 || currentTime >= 60) return;
  // A whole second sounds at most once: 10.6 rounds to 11 and is silent, 10.4 gives 10 and plays,
  // and later frames that still round to 10 match backUpTime and return.
  const float s = RoundHalfEven(currentTime);
  if (s > 10 || s == backUpTime) return;
  SoundManager::Instance()->PlaySound(SoundId::TIMER_RED_SOUND);
  HudMenu::Instance()->ChangeColor();
  backUpTime = s;
}

void BonusCustomerManager::EndTest() {
  if (activeCustomerCount == 0 || IsAllCustomerLeaving()) BonusUIManager::Instance()->OnGameOver(false);
}

bool BonusCustomerManager::AllowSpawn() const {
  return delay2 <= 0 && customersSpwanTaskCount > 0 && !BonusHelpShowing();
}

bool BonusCustomerManager::AlowCustomerGeneration() const {
  return isTimeBaseLevel ? currentTime > 0 : spawnCount < maxCustomer;
}

float BonusCustomerManager::getDelay2() const { return Design().CustomerShorterDelay(); }

// ------------------------------------------------------------------ spawning

BonusCustomer* BonusCustomerManager::getCustomerObject(int kind) {
  if (kind < 0 || static_cast<size_t>(kind) >= CustomerTemplateList.size() ||
      !CustomerTemplateList[static_cast<size_t>(kind)]) {
    dw::Log::Once(dw::LogLevel::Error, "bonus-customer-kind:" + std::to_string(kind),
                  "No bonus customer template for kind " + std::to_string(kind));
    return nullptr;
  }
  dw::GameObject* object = engine().Instantiate(CustomerTemplateList[static_cast<size_t>(kind)]);
  BonusCustomer* customer = object ? object->GetComponent<BonusCustomer>() : nullptr;
  if (!customer && object) engine().DestroyImmediate(object);
  return customer;
}

// Runs after Init, so a spawn that gave up earlier uses up neither a place in the burst nor a
// delay, and Update can try again on the next frame.
void BonusCustomerManager::Spawned() {
  spawnCount += 1;
  customersSpwanTaskCount -= 1;
  delay2 = getDelay2();
}

void BonusCustomerManager::SpawnCustomerAtPosition(int positionId) {
  const std::vector<RECEIPE_ID>& offer = Design().CurrentRecipeList();
  // Nothing to order: nobody comes.
  if (offer.empty()) return;
  // Redraws until the kind differs from the last one; after Reset the stored -1 lets the first
  // draw stand. The kind is remembered before its template is tried, so one that yields no
  // customer is not picked again on the next attempt.
  int kind = dw::Random::Range(0, kKinds);
  while (PrevuosCustomerId != -1 && kind == PrevuosCustomerId) kind = dw::Random::Range(0, kKinds);
  PrevuosCustomerId = kind;

  // The tutorial's first customer needs first-time help on (else its flag is
  // never stored and every customer would be it), its two recipes and its slot.
  const bool tutorial = !BonusGameLoader::IsGamePlayIntroductionOver && !BonusHelpShowing() &&
                        Singleton<GameData>::Instance()->FTUE && offer.size() > kTutorialSecond &&
                        maxSlotOpen > kTutorialSlot && IsVacantStandPositionId(kTutorialSlot);
  const int slot = tutorial ? kTutorialSlot : positionId;
  // place stays null for a negative slot, a short list or an unset entry; the customer then keeps
  // the position it was instantiated with until Init.
  dw::GameObject* place = nullptr;
  if (slot >= 0) {
    const auto& list = stand_slots::Of(*this, false);
    if (static_cast<size_t>(slot) < list.size() && list[static_cast<size_t>(slot)])
      place = list[static_cast<size_t>(slot)].get();
  }
  BonusCustomer* customer = getCustomerObject(kind);
  if (!customer) return;
  // Customers are made on their stand's walking line; Init moves them to the spawn point.
  if (place) customer->transform().position(place->transform().position());

  recipeList.clear();
  if (tutorial) {
    SetCutomerToStandPosition(kTutorialSlot);
    recipeList.push_back(offer[kTutorialFirst]);
    recipeList.push_back(offer[kTutorialSecond]);
    customer->Init(kind, kTutorialSlot, fixRewardTime, recipeList);
    Spawned();
    if (BonusHelpGenerator* help = BonusHelpGenerator::Instance()) help->CreateHelp(BONUS_HELP_ID::HELP_INTRO);
    return;
  }
  // Percentage of the clock left: with maxTime 120, 100 s left is 83 and gives one dish, 70 s is
  // 58 and gives two, 30 s is 25 and gives one to three at random. Dishes are drawn independently,
  // so one may repeat.
  const float p = maxTime > 0 ? currentTime / maxTime * 100.0f : 0.0f;
  const int dishes = p >= 80 ? 1 : p >= 50 ? 2 : dw::Random::Range(1, 4);
  SetCutomerToStandPosition(positionId);
  for (int i = 0; i < dishes; ++i)
    recipeList.push_back(offer[static_cast<size_t>(dw::Random::Range(0, static_cast<int>(offer.size())))]);
  customer->Init(kind, positionId, fixRewardTime, recipeList);
  Spawned();
}

// maxTime keeps its value, so in a 120 s run these 15 s are 12.5 percent and orders have one to
// three dishes. delay2 = 0 lets a customer come at once; about a second later delay1 runs out and
// the burst count is redrawn.
void BonusCustomerManager::AddExtraTime() {
  currentTime = 15;
  customersSpwanTaskCount = dw::Random::Range(1, maxSlotOpen + 1);
  delay1 = 1;
  delay2 = 0;
}

// ------------------------------------------------------------------ slots and customers

dw::Vector3 BonusCustomerManager::GetCustomerStandPosition(int posId) const {
  return stand_slots::PositionIn(stand_slots::Of(*this, false), posId, maxSlotOpen, "bonus stand", transform());
}

dw::Vector3 BonusCustomerManager::GetChefStandPosition(int posId) const {
  return stand_slots::PositionIn(stand_slots::Of(*this, true), posId, maxSlotOpen, "bonus stand", transform());
}

void BonusCustomerManager::SetCutomerToStandPosition(int posId) { stand_slots::SetVacant(IsVacant, posId, false); }

void BonusCustomerManager::RemoveCutomerFromStandPosition(int posId) { stand_slots::SetVacant(IsVacant, posId, true); }

bool BonusCustomerManager::IsVacantStandPositionId(int posId) const { return stand_slots::IsVacant(IsVacant, posId); }

int BonusCustomerManager::getVacantRandomStandPositionId() { return stand_slots::RandomVacant(IsVacant, maxSlotOpen); }

// Neither this nor removeCustomer touches activeCustomerCount; it has its own setter and must be
// kept in step, because EndTest reads both the count and the list.
void BonusCustomerManager::addCustomer(BonusCustomer& customer) { ActiveCustomerList.emplace_back(&customer); }

void BonusCustomerManager::removeCustomer(BonusCustomer& customer) { stand_slots::Remove(ActiveCustomerList, customer); }

dw::Transform* BonusCustomerManager::GetSpawnPosition() const {
  return SpawnPosition ? &SpawnPosition->transform() : nullptr;
}

dw::Transform* BonusCustomerManager::GetExitPosition() const {
  return ExitPosition ? &ExitPosition->transform() : nullptr;
}

bool BonusCustomerManager::IsAllCustomerLeaving() const {
  // Dead references are skipped: two leaving customers and one dead entry give true. An empty list
  // gives false, which is why EndTest also tests the count.
  int present = 0;
  for (const auto& c : ActiveCustomerList) {
    if (!c) continue;
    if (!c->IsLeavingCounter()) return false;
    ++present;
  }
  return present > 0;
}

// ------------------------------------------------------------------ display

IHudLevelSource::HudLevelState BonusCustomerManager::HudState() const {
  HudLevelState s;
  s.isTimeBaseLevel = isTimeBaseLevel;
  s.currentTime = currentTime;
  s.timeOver = IsTimeOver();
  s.maxCustomer = maxCustomer;
  s.spawnCount = spawnCount;
  s.coinTarget = BonusMaxTarget();
  return s;
}

LEVEL_TARGET_TYPE BonusCustomerManager::BonusTargetType() const { return Design().LevelTargetType(); }

int BonusCustomerManager::BonusMaxTarget() const { return Design().MaxLevelTarget(); }

bool BonusCustomerManager::BonusIsPremium() const { return Design().IspremiumLevel(); }

void BonusCustomerManager::OpenBonusStartScreen() { BonusUIManager::Instance()->openStartScreen(); }

// Opens recipe clicks through IsRecipeClickAllowed; spawning is a separate switch, set by
// LetCustomersCome.
void BonusCustomerManager::MarkBonusGameplayStarted() { BonusGameLoader::BonusGameplayStarted = true; }

DISHWOLD_COMPONENT(BonusCustomerManager)
    .field("RecipeIcon", &BonusCustomerManager::RecipeIcon)
    .field("SpawnPosition", &BonusCustomerManager::SpawnPosition)
    .field("Slot1CustomerStandPositionsList", &BonusCustomerManager::Slot1CustomerStandPositionsList)
    .field("Slot1ChefStandPositionsList", &BonusCustomerManager::Slot1ChefStandPositionsList)
    .field("Slot2CustomerStandPositionsList", &BonusCustomerManager::Slot2CustomerStandPositionsList)
    .field("Slot2ChefStandPositionsList", &BonusCustomerManager::Slot2ChefStandPositionsList)
    .field("Slot3CustomerStandPositionsList", &BonusCustomerManager::Slot3CustomerStandPositionsList)
    .field("Slot3ChefStandPositionsList", &BonusCustomerManager::Slot3ChefStandPositionsList)
    .field("Slot4CustomerStandPositionsList", &BonusCustomerManager::Slot4CustomerStandPositionsList)
    .field("Slot4ChefStandPositionsList", &BonusCustomerManager::Slot4ChefStandPositionsList)
    .field("ExitPosition", &BonusCustomerManager::ExitPosition)
    .field("CustomerTemplateList", &BonusCustomerManager::CustomerTemplateList);
