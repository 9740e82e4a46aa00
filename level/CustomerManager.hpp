#pragma once
#include <array>
#include <vector>

#include "data/DesignTables.hpp"
#include "data/RECEIPE_ID.hpp"
#include "engine/Registry.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "level_ui/IHudLevelSource.hpp"

class ComboScript;
class Customer;

// Runs the customers and the clock of one sub-level: the queue copied from
// the level table at level start, bursts of customers into free stand slots
// once play begins, the clock of a time-based sub-level with its last-ten-
// seconds warning, combos of quick deliveries, and the end decision. It also
// serves the continue offer (extra time, one more customer), the lollipop
// booster and the tutorial's list of first-time recipes. The heads-up
// display reads it through IHudLevelSource.
class CustomerManager : public dw::Component, public IHudLevelSource {
 public:
  // The customers' animation states and moods.
  static constexpr int IDOL = 0;
  static constexpr int WALK = 1;
  static constexpr int NORMAL = 0;
  static constexpr int HAPPY = 1;
  static constexpr int ANGRY = 2;
  static constexpr int SAD = 3;
  static constexpr int EXPRESS_HAPPYNESS = 4;

  static inline dw::Ref<CustomerManager> _instance;
  static CustomerManager* Instance() { return _instance.get(); }
  // The look of the last randomly drawn customer; -1 when none.
  static inline int PrevuosCustomerId = -1;
  static void ResetStatics() {
    _instance.reset();
    PrevuosCustomerId = -1;
  }

  // Configured: where customers enter and leave (their x is used), and for a
  // layout of n open slots (n = 1 to 4) the stand and serving positions by slot.
  dw::Ref<dw::GameObject> SpawnPosition;
  std::vector<dw::Ref<dw::GameObject>> Slot1CustomerStandPositionsList, Slot1ChefStandPositionsList;
  std::vector<dw::Ref<dw::GameObject>> Slot2CustomerStandPositionsList, Slot2ChefStandPositionsList;
  std::vector<dw::Ref<dw::GameObject>> Slot3CustomerStandPositionsList, Slot3ChefStandPositionsList;
  std::vector<dw::Ref<dw::GameObject>> Slot4CustomerStandPositionsList, Slot4ChefStandPositionsList;
  dw::Ref<dw::GameObject> ExitPosition;
  // Configured: the customer templates by look (CUSTOMER_IDS 0 to 5) and the combo display.
  std::vector<dw::Template> CustomerPrefebs;
  dw::Template ComboObject;

  std::vector<dw::Ref<Customer>> ActiveCustomerList;  // present, in arrival order
  std::vector<CUSTOMER_DATA> customerData;            // still to come
  std::vector<CUSTOMER_DATA> extraCustomerData;       // pool of the continue offer
  std::vector<CUSTOMER_DATA> VipCustomerData;         // VIPs still to come
  std::vector<CUSTOMER_DATA> RefillCustomerData;      // the sub-level's list, to refill a timed queue
  int SpwanPositionRank = 0;                          // the spawn count at which the next VIP comes
  std::array<bool, 4> IsVacant{true, true, true, true};
  bool isTimeBaseLevel = false;
  float maxTime = 0;
  float currentTime = 0;
  int maxSlotOpen = 1;
  int maxCustomer = 0;
  int spawnCount = 0;
  float delay1 = 0;  // until the next burst
  float delay2 = 0;  // until the next customer of this burst may come
  int customersSpwanTaskCount = 0;
  int coinTarget = 0;
  std::vector<RECEIPE_ID> NewRecipeIds;
  std::vector<RECEIPE_ID> HelpRecipeIds;
  bool startSpwaning = false;
  float backUpTime = -1;  // the last whole second the warning played for
  int activeCustomerCount = 0;
  float comboResetTime = 0;  // 0: no combo running
  int currentComboCount = 0;

  void Awake() override;
  void Update() override;

  // Level start: the sub-level's customers, clock and target.
  void loadCustomers();

  bool StartSpwaning() const { return startSpwaning; }
  void StartSpwaning(bool value) { startSpwaning = value; }
  bool IsTimeBaseLevel() const { return isTimeBaseLevel; }
  float getCurrentTime() const { return currentTime; }
  bool IsTimeOver() const { return currentTime <= 0; }
  int MaxCustomer() const { return maxCustomer; }
  int SpawnCount() const { return spawnCount; }
  int CoinTarget() const { return coinTarget; }
  int ActiveCustomerCount() const { return activeCustomerCount; }
  float ComboResetTime() const { return comboResetTime; }
  float MaxComboResetTime() const;
  float CurrentComboCount() const { return static_cast<float>(currentComboCount); }

  // A dish was handed over near this place: counts it into the combo.
  void CheckCombo(dw::Transform& transform);
  // The continue offer: 15 more seconds with a refilled queue, or one more customer.
  void AddExtraTime();
  void AddOneCustomers();
  // The lollipop booster: one lollipop fills the patience of every waiting customer.
  void RefillCustomerBar();
  bool IsRefillCustomerAvailable() const;

  // The tutorial's first-time recipes.
  bool IsNewReceipe(RECEIPE_ID recId) const;
  bool IsHelpReceipe(RECEIPE_ID recId) const;
  void RemoveHelpReceipe(RECEIPE_ID recId);
  const std::vector<RECEIPE_ID>& GetHelpReceipes() const { return HelpRecipeIds; }

  // Floating displays at a place: a combo, the result's video coins, the result's combo.
  void CreateCombo(dw::Transform& transform, int Combovalue, int ComboCoinValue);
  void CreateVideoCoinEffect(dw::Transform& transform, int CoinValue);
  dw::Routine CreateComboEffect(float waitTime, dw::Transform& transform, int Combovalue, int ComboCoinValue);

  // Positions of a slot in the layout of the open slots.
  dw::Vector3 GetCustomerStandPosition(int posId) const;
  dw::Vector3 GetChefStandPosition(int posId) const;
  void SetCutomerToStandPosition(int posId);
  void RemoveCutomerFromStandPosition(int posId);
  bool IsVacantStandPositionId(int posId) const;
  // A random free slot among the open ones; -1 when none.
  int getVacantRandomStandPositionId();

  // Customers and combo displays are made ahead, while the objective shows,
  // and parked hidden under the manager: an arrival or a combo takes one
  // (made as today when none waits) and one that is done comes back.
  // A customer that has left, made new and parked for the next of its look;
  // false when it cannot be kept (it is then destroyed as before).
  bool ParkCustomer(Customer& customer);
  bool ParkCombo(ComboScript& combo);
  int ParkedCustomers(int look) const;
  int ParkedCombos() const;
  // How many of each look are made ahead for the current sub-level, and displays.
  std::vector<int> CustomersAhead() const;
  static constexpr int kCombosAhead = 3;

  void addCustomer(Customer& customer);
  void removeCustomer(Customer& customer);
  dw::Transform* GetSpawnPosition() const;
  dw::Transform* GetExitPosition() const;

  bool AlowCustomerGeneration() const;
  // Every present customer walks to the exit (and there is one).
  bool IsAllCustomerLeaving() const;
  void UpdateCombo();
  bool CheckSoCloseCondition(bool isWin) const { return !isWin; }

  // What the heads-up display reads and asks (IHudLevelSource).
  HudLevelState HudState() const override {
    HudLevelState s;
    s.isTimeBaseLevel = isTimeBaseLevel;
    s.currentTime = currentTime;
    s.timeOver = IsTimeOver();
    s.maxCustomer = maxCustomer;
    s.spawnCount = spawnCount;
    s.coinTarget = coinTarget;
    s.comboResetTime = comboResetTime;
    s.CurrentComboCount = CurrentComboCount();
    s.MaxComboResetTime = MaxComboResetTime();
    return s;
  }
  void LetCustomersCome() override { StartSpwaning(true); }
  bool CanTakeLollipop() override { return IsRefillCustomerAvailable(); }
  void GiveLollipops() override { RefillCustomerBar(); }

 private:
  bool AllowSpawn() const;
  // The VIP's turn: its rank has come, or no regular customer is left for it to follow.
  bool IsVipTurn() const;
  void TrySpawn();
  // The open slot a row stands at: its own, or a free one when its own is not open (-1: none free).
  int SlotOf(const CUSTOMER_DATA& row);
  // index: the queue row found for the slot; on the VIP's turn the VIP row is
  // vipRow, or drawn at random when that is -1.
  void SpawnCustomerAtPosition(int positionId, int index, int vipRow = -1);
  void RefillCustomers();
  void EndDecision();
  std::vector<CUSTOMER_DATA> Shuffled(std::vector<CUSTOMER_DATA> rows) const;
  int ComboCoins(size_t entry) const;

  dw::Routine MakeAhead(std::vector<dw::Template> kinds);
  void WarmServing();
  dw::GameObject* Parking();
  // A parked one woken at a place as a new one would be; nullptr when none waits.
  dw::GameObject* Unpark(dw::GameObject& object, dw::Vector3 at);
  bool MakeParkedCustomer(int look);
  // A customer just made in the parking woken once and put back to sleep.
  void WakeAhead(dw::GameObject& object);
  bool MakeParkedCombo();
  // Customers parked whose parts are still being put back, oldest first, a
  // share of one a frame from the second frame after it was parked (the one
  // right after its exit has work of its own).
  static constexpr size_t kPartsPutBackPerFrame = 200;
  void PutBackParked();
  void DropParked(Customer& customer);
  std::vector<dw::Ref<Customer>> restoring_;
  int64_t restoringFrom_ = 0;
  dw::Ref<dw::GameObject> parking_;
  std::vector<std::vector<dw::Ref<Customer>>> parkedCustomers_;  // by look
  std::vector<dw::Ref<ComboScript>> parkedCombos_;
};
