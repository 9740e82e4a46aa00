/*
 * Numbers the booster packs from 0, with -1 standing for none.
 */
#pragma once

// The shop's booster packs.
enum class BOOSTER_PACK_ID : int {
  NONE = -1,
  CUSTOMER = 0,
  TIME = 1,
  SUPPLY = 2,
  LOLLIPOP = 3,
  INSTANT_COOK = 4,
  NOBURN = 5,
  EXTRA_TIP = 6,
  COMBOPACK1 = 7,
  COMBOPACK2 = 8,
};
