#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "progression/BOOSTER_PACK_ID.hpp"
#include "progression/DecorativeId.hpp"
#include "progression/POWERUP_ID.hpp"

namespace dw {
class Content;
}

// Which of the area's two levels a decorative raises.
enum class DecorativeBarType : int { None = -1, ExtraTip = 0, CustomerPatience = 1 };

// One decorative of an area's list.
struct DECORATIVE_DATA {
  DecorativeId decorativeId = DecorativeId::None;
  int CoinValue = 0;       // the price, charged in gems
  int UnlockLevel = 0;     // 1-based level of the area that must be open
  int UnlockSubLevel = 0;  // sub-level progress that level must have reached
  bool StausChecked = false;  // run time only: the map's decoration has refreshed since the last clear
  DecorativeBarType barType = DecorativeBarType::None;
};

// What the decoratives of one area can add at most: patience steps and tip
// steps, and the area's decoratives in display order.
struct AREA_DECORATIVE_DATA {
  int MaxCustomerPatienceLevel = 0;
  int MaxCustomerPatienceValue = 0;
  int MaxExtraTipLevel = 0;
  int MaxExtraTipValue = 0;
  std::vector<DECORATIVE_DATA> decoratives;
};

// The restaurant decoratives, the power-up stocks and the level's booster switches.
class DecorativeAndPowerUpManager : public Singleton<DecorativeAndPowerUpManager> {
 public:
  static constexpr const char* kFile = "tables/decoratives.json";

  // Configured: one entry per area 0 to 7; when the scene gives none, the
  // content's decorative table is read as the manager wakes.
  std::vector<AREA_DECORATIVE_DATA> AreaDecoratives;

  // Reads and checks the decorative table; throws a ContentError naming the
  // file and row. levelsPerArea: the level count of each area (empty: unchecked).
  static std::vector<AREA_DECORATIVE_DATA> Load(dw::Content& content, const std::vector<size_t>& levelsPerArea);
  // The enumerator's name ("SurfBoard"); empty for an id outside 0 to 62.
  static std::string DecorativeName(DecorativeId id);

  void Awake() override;

  // Whether the player switched that booster on for the level (a flag of the
  // save record); false for an id that is not a switchable booster.
  virtual bool IsPowerUpEnabled(POWERUP_ID powerId);
  // Never while only one area card is open; then by area 1's open levels:
  // no burn above 4, extra tip above 5, instant cook and the second combo
  // pack above 6. Other packs: false.
  virtual bool IsBoosterUnlocked(BOOSTER_PACK_ID packId);
  // The stock of a switchable booster; 0 for any other id.
  virtual int GetPowerUpCount(POWERUP_ID powerId);
  // Counts one booster use for the daily tasks, then takes one from the
  // booster's stock (never below 0).
  virtual void DecrementPowerUpCount(POWERUP_ID powerId);
  // Adds to the stock of NO_BURN, TIP or INSTANT_COOK; other ids do nothing. Does not save.
  virtual void AddPowerUpCount(POWERUP_ID powerId, int count);
  // The booster's title in the current language; empty for other ids.
  std::string getPowerUpTittle(POWERUP_ID powerId) const;
  // At the start of a level: each booster switched on and in stock uses one.
  virtual void CheckPowerUps();
  // The map's background decoratives of the current area check their look again.
  virtual void ResetStatusChecked();
  // All three switches off.
  virtual void DisablePowerUps();
  // That switch off when its stock is 0 or less.
  virtual void ResetDontBurnPowerUps();
  virtual void ResetDoubleMoneyPowerUps();
  virtual void ResetInstantCookPowerUps();
  // The bar kind (a DecorativeBarType value) of a decorative of the current
  // area; -1 for an id that is not among them.
  virtual int GetBarType(int decorativeId);

  // The current area's record; 0 for an area without one.
  int GetMaxCustomerPatienceLevel() const;
  int GetMaxCustomerPatienceValue() const;
  int GetMaxExtraTipLevel() const;
  int GetMaxExtraTipValue() const;
  bool IsCustomerPatienceMaxUpgraded() const;
  bool IsExtraTipMaxUpgraded() const;

  // Queries on the current area's list; an id it does not hold gives -1,
  // price 0, unlock level 0, sub-level 0 and checked true.
  int getDecorativeDataObjectIndex(DecorativeId id) const;
  int getDecorativePrice(DecorativeId id) const;
  int getDecorativeUnlockLevel(DecorativeId id) const;
  int getDecorativeUnlockSubLevel(DecorativeId id) const;
  DecorativeBarType GetBarType(DecorativeId id) const;
  bool IsStatusChecked(DecorativeId id) const;
  void setStatusChecked(DecorativeId id, bool value);
  // The area's level L open and level L's sub-level progress at least S;
  // false for a decorative the current area's list does not hold.
  bool IsDecorativeUnlocked(DecorativeId id) const;
  // The first unlocked, unbought decorative of the area in list order.
  bool IsNewDecorative(DecorativeId id) const;
  // The purchase of both decorative menus: button sound; nothing at the
  // bar's cap or for bar type None; a gem shortage opens the gem page;
  // otherwise pays price gems, raises the bar's level, marks the decorative
  // bought, shows it on the map and reports the spend. True when bought; the
  // caller saves.
  virtual bool PurchaseDecorative(DecorativeId id, DecorativeBarType barType, int price);

 private:
  const AREA_DECORATIVE_DATA* CurrentArea() const;
  const DECORATIVE_DATA* Row(DecorativeId id) const;
};
