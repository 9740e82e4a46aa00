#pragma once
#include "progression/BOOSTER_PACK_ID.hpp"

// One booster pack of the shop's third tab, bought with gems. What it adds is
// giftValue x multiplyer of its kind (the combo packs add several kinds).
struct BoosterProduct {
  BOOSTER_PACK_ID purchaseID = BOOSTER_PACK_ID::NONE;
  int price = 0;      // gems
  int giftValue = 0;  // base amount of the contents
  int multiplyer = 0; // factor applied to the contents

  int Price() const { return price; }
  void Price(int v) { price = v; }
  int GiftValue() const { return giftValue; }
  void GiftValue(int v) { giftValue = v; }
  int Multiplyer() const { return multiplyer; }
};
