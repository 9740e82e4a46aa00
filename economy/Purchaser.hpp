#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"

// The paid products, by id.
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

// One paid product; a new record has every field zero or empty.
struct PRODUCT {
  PURCHASE_ID purchaseID = PURCHASE_ID::REMOVE_ADS_ID;
  std::string purchaseKey;
  std::string price;  // as shown on buy buttons, never parsed
  int giftValue = 0;
  // The price holds the store's own localised text; the backend's price then only goes to the cache.
  bool PriceLocalised = false;
};

namespace dw {
template <>
struct FieldTraits<PRODUCT> {
  static void Read(PRODUCT& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw

// The product catalogue (a scene component with the product list as
// configured data). Prices and gift values the backend sends are kept in the
// preferences under the product's key followed by "Price" and "GiftValue".
class Purchaser : public dw::Component {
 public:
  // The most recently created catalogue; empty while none exists.
  static inline dw::Ref<Purchaser> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured.
  std::vector<PRODUCT> prodcuts;

  void Awake() override;

  // The first product with that id, or null.
  PRODUCT* Find(int id);
  // The product with that id, or a new empty one that is not in the list.
  PRODUCT getProdcut(int id);
  // The backend's price text for product `id`: shown unless the store's own
  // price is, and stored in every case.
  void setProductPrice(int id, const std::string& PriceValue);
  // The backend's gift value for product `id`, set and stored.
  void setProductGift(int id, int GiftValue);
};
