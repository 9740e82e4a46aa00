#pragma once
#include <string>

// Every paid product of the game, by its number in the product table.
enum class PURCHASE_ID : int {
  NONE = -1,
  REMOVE_ADS_ID = 0,
  GEM_PACK_1 = 1,
  GEM_PACK_2 = 2,
  GEM_PACK_3 = 3,
  GEM_PACK_4 = 4,
  VALUE_PACK = 5,
  MASTER_PACK = 6,
  OUTFIT_ID_2 = 7,
  COIN_PACK_1 = 8,
  COIN_PACK_2 = 9,
  COIN_PACK_3 = 10,
  COIN_PACK_4 = 11,
  COIN_VALUE_PACK = 12,
  COIN_MASTER_PACK = 13,
  OUTFIT_ID_4 = 14,
  OUTFIT_ID_5 = 15,
  SALE_STARTER_PACK = 16,
  SALE_AVATAR_PACK = 17,
  SALE_VALUE_PACK = 18,
  SALE_GRAND_PACK = 19,
  SALE_MEGA_PACK = 20,
  DICOUNT_SALE_STARTER_PACK = 21,
  DICOUNT_SALE_VALUE_PACK = 22,
  DICOUNT_SALE_GRAND_PACK = 23,
  DICOUNT_SALE_MEGA_PACK = 24,
  SPIN_PACK = 25,
  WINNER_SET_PACK = 26,
  BONUS_GAMEPLAY_PACK = 27,
};

// One paid product. A new record is empty: its id is 0, REMOVE_ADS_ID.
struct PRODUCT {
  PURCHASE_ID purchaseID = PURCHASE_ID::REMOVE_ADS_ID;
  std::string purchaseKey;  // the store's key, and the prefix of its two preference keys
  std::string price;        // shown as received, never parsed
  int giftValue = 0;
  int customerCount = 0;
  float time = 0;
  int extraPer = 0;
  int MultipleOfOne = 0;  // whole units of the store currency, for revenue events
  int gemCount = 0;
  int coinCount = 0;
  int lollipopCount = 0;
  int tipCount = 0;
  int instantCookCount = 0;
  int noBurnCount = 0;
  bool PriceLocalised = false;  // price holds the store's own text

  const std::string& Price() const { return price; }
  void Price(std::string value) { price = std::move(value); }
  bool ISPriceLocalised() const { return PriceLocalised; }
  void ISPriceLocalised(bool value) { PriceLocalised = value; }
  int GiftValue() const { return giftValue; }
  void GiftValue(int value) { giftValue = value; }
  int MultipleOfOneVale() const { return MultipleOfOne; }
  int ExtraPer() const { return extraPer; }
  float Time() const { return time; }
  int CustomerCount() const { return customerCount; }
  int Gems() const { return gemCount; }
  int Coins() const { return coinCount; }
  int Lollipop() const { return lollipopCount; }
  int InstantCook() const { return instantCookCount; }
  int NoBurn() const { return noBurnCount; }
  int Tip() const { return tipCount; }
};
