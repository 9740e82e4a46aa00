#pragma once
#include <cstdint>
#include <string>

#include "engine/Registry.hpp"

// The currency of a price. GIFT is never a price: it is the icon kind of the
// gift-point flight to the love bar.
enum class UNLOCK_TYPE : int { FREE = 0, TICKETS = 1, GEMS = 2, COINS = 3, VIDEO = 4, GIFT = 5 };

// "FREE", "TICKETS", ...; the number for a value outside the list.
std::string UnlockTypeName(UNLOCK_TYPE type);

// The price of a decor item or variation, as the room scene gives it.
// Price is not used for FREE and VIDEO.
struct UNLOCK_PRICE {
  UNLOCK_TYPE type = UNLOCK_TYPE::FREE;
  int32_t Price = 0;
};

namespace dw {
// {"type": "TICKETS", "Price": 2}; the type by name or number.
template <>
struct FieldTraits<::UNLOCK_TYPE> {
  static void Read(::UNLOCK_TYPE& out, const Json& v, FieldContext& ctx);
};
template <>
struct FieldTraits<::UNLOCK_PRICE> {
  static void Read(::UNLOCK_PRICE& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw
