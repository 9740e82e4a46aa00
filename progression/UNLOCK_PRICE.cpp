/*
 * Reads currencies and prices from JSON and turns a currency into text. The enum's names and
 * numbers are repeated in UnlockTypeName and in the table below, so a new currency has to go into
 * all three.
 */
#include "progression/UNLOCK_PRICE.hpp"

#include "engine/render/RenderTypes.hpp"

std::string UnlockTypeName(UNLOCK_TYPE type) {
  switch (type) {
    case UNLOCK_TYPE::FREE: return "FREE";
    case UNLOCK_TYPE::TICKETS: return "TICKETS";
    case UNLOCK_TYPE::GEMS: return "GEMS";
    case UNLOCK_TYPE::COINS: return "COINS";
    case UNLOCK_TYPE::VIDEO: return "VIDEO";
    case UNLOCK_TYPE::GIFT: return "GIFT";
  }
  return std::to_string(static_cast<int>(type));
}

namespace dw {
void FieldTraits<::UNLOCK_TYPE>::Read(::UNLOCK_TYPE& out, const Json& v, FieldContext& ctx) {
  int m = static_cast<int>(out);
  ReadNamedEnum(m, v, ctx, {{"FREE", 0}, {"TICKETS", 1}, {"GEMS", 2}, {"COINS", 3}, {"VIDEO", 4}, {"GIFT", 5}});
  out = static_cast<::UNLOCK_TYPE>(m);
}

void FieldTraits<::UNLOCK_PRICE>::Read(::UNLOCK_PRICE& out, const Json& v, FieldContext& ctx) {
  StructReader r(v, ctx);
  r("type", out.type)("Price", out.Price);
  r.Finish();
  // Checked after both fields are read, so the order of the JSON keys does not matter; 0 passes,
  // -1 fails.
  if (out.Price < 0) ctx.Fail("a price cannot be below 0");
  if (out.type == ::UNLOCK_TYPE::GIFT) ctx.Fail("GIFT is not a price");
}
}  // namespace dw
