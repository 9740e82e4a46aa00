#pragma once
#include <array>
#include <vector>

#include "data/RECEIPE_ID.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "level_ui/IHudLevelSource.hpp"

class BonusCustomer;
class BonusCustomerManager;

struct BonusCustomerManagerStatics {
  dw::Ref<BonusCustomerManager> instance;
  int PrevuosCustomerId = -1;  // kind of the last spawned customer
};

// Runs the customers and the clock of a bonus run: bursts of customers into
// up to four stand slots, each of a random kind with an order whose size
// depends on how much of the clock is left, the warning of the last ten
// seconds, and the end of the run once the time is up and nobody waits. The
// heads-up display reads it through IHudLevelSource.
class BonusCustomerManager : public dw::Component, public IHudLevelSource {
 public:
  static constexpr int IDOL = 0;
  static constexpr int WALK = 1;
  static constexpr int NORMAL = 0;
  static constexpr int HAPPY = 1;
  static constexpr int ANGRY = 2;
  static constexpr int SAD = 3;
  static constexpr int EXPRESS_HAPPYNESS = 4;
  static constexpr int kKinds = 6;

  // Configured: the flying recipe icon, where customers appear and leave
  // (their x is used), the stand points of the layouts with 1 to 4 open
  // slots by slot index, and one customer template per kind 0 to 5.
  dw::Template RecipeIcon;
  dw::Ref<dw::GameObject> SpawnPosition;
  std::vector<dw::Ref<dw::GameObject>> Slot1CustomerStandPositionsList, Slot1ChefStandPositionsList;
  std::vector<dw::Ref<dw::GameObject>> Slot2CustomerStandPositionsList, Slot2ChefStandPositionsList;
  std::vector<dw::Ref<dw::GameObject>> Slot3CustomerStandPositionsList, Slot3ChefStandPositionsList;
  std::vector<dw::Ref<dw::GameObject>> Slot4CustomerStandPositionsList, Slot4ChefStandPositionsList;
  dw::Ref<dw::GameObject> ExitPosition;
  std::vector<dw::Template> CustomerTemplateList;

  std::vector<dw::Ref<BonusCustomer>> ActiveCustomerList;  // present, in spawn order
  std::array<bool, 4> IsVacant{true, true, true, true};
  bool isTimeBaseLevel = false;
  float fixRewardTime = 1;
  int maxSlotOpen = 4;
  float maxTime = 0;
  float currentTime = 0;
  int customersSpwanTaskCount = 1;
  int maxCustomer = 0;
  int spawnCount = 0;
  float delay1 = 0;  // until the next burst
  float delay2 = 0;  // until the next customer of this burst may come
  std::vector<RECEIPE_ID> recipeList;  // where a new order is built
  bool startSpwaning = false;
  float backUpTime = -1;  // the last second value the warning played for
  int activeCustomerCount = 0;

  static inline BonusCustomerManagerStatics s_;
  static inline dw::Ref<BonusCustomerManager>& instance = s_.instance;
  static inline int& PrevuosCustomerId = s_.PrevuosCustomerId;
  static BonusCustomerManager* Instance() { return instance.get(); }
  static void ResetStatics() { s_ = BonusCustomerManagerStatics{}; }

  void Awake() override;
  void Update() override;

  // Prepares a run (also the premium restart).
  void loadCustomers();
  void Reset();
  bool StartSpwaning() const { return startSpwaning; }
  void StartSpwaning(bool value) { startSpwaning = value; }

  void addCustomer(BonusCustomer& customer);
  void removeCustomer(BonusCustomer& customer);
  void SetCutomerToStandPosition(int posId);
  void RemoveCutomerFromStandPosition(int posId);
  bool IsVacantStandPositionId(int posId) const;
  // A random free slot among the open ones; -1 when none.
  int getVacantRandomStandPositionId();
  dw::Vector3 GetCustomerStandPosition(int posId) const;
  dw::Vector3 GetChefStandPosition(int posId) const;
  dw::Transform* GetSpawnPosition() const;
  dw::Transform* GetExitPosition() const;
  const dw::Template& getReceipeMover() const { return RecipeIcon; }
  // A new customer of that kind, or nullptr when its template gives none.
  BonusCustomer* getCustomerObject(int kind);
  float getDelay2() const;
  bool AllowSpawn() const;
  bool AlowCustomerGeneration() const;
  bool IsAllCustomerLeaving() const;
  bool IsTimeOver() const { return currentTime <= 0; }
  bool IsTimeBaseLevel() const { return isTimeBaseLevel; }
  float getCurrentTime() const { return currentTime; }
  const std::vector<dw::Ref<BonusCustomer>>& getActiveCustomers() const { return ActiveCustomerList; }
  int MaxCustomer() const { return maxCustomer; }
  void MaxCustomer(int v) { maxCustomer = v; }
  int SpawnCount() const { return spawnCount; }
  void SpawnCount(int v) { spawnCount = v; }
  int ActiveCustomerCount() const { return activeCustomerCount; }
  void ActiveCustomerCount(int v) { activeCustomerCount = v; }
  // The continue offer's 15 more seconds with a new burst.
  void AddExtraTime();

  // A customer comes to this slot now.
  void SpawnCustomerAtPosition(int positionId);

  // What the heads-up display reads and asks.
  HudLevelState HudState() const override;
  void LetCustomersCome() override { StartSpwaning(true); }
  LEVEL_TARGET_TYPE BonusTargetType() const override;
  int BonusMaxTarget() const override;
  bool BonusIsPremium() const override;
  void OpenBonusStartScreen() override;
  void MarkBonusGameplayStarted() override;

 private:
  void Warn();
  void EndTest();
  // Counts a spawned customer into the burst.
  void Spawned();
};
