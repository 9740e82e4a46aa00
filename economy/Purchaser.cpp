#include "economy/Purchaser.hpp"

#include "engine/Log.hpp"
#include "engine/platform/Preferences.hpp"

using dw::PlayerPrefs;

void dw::FieldTraits<PRODUCT>::Read(PRODUCT& out, const Json& v, FieldContext& ctx) {
  int id = static_cast<int>(out.purchaseID);
  StructReader(v, ctx)("purchaseID", id)("purchaseKey", out.purchaseKey)("price", out.price)(
      "giftValue", out.giftValue)("PriceLocalised", out.PriceLocalised)
      .Finish();
  out.purchaseID = static_cast<PURCHASE_ID>(id);
}

void Purchaser::Awake() { instance = this; }

PRODUCT* Purchaser::Find(int id) {
  for (PRODUCT& p : prodcuts)
    if (static_cast<int>(p.purchaseID) == id) return &p;
  return nullptr;
}

PRODUCT Purchaser::getProdcut(int id) {
  PRODUCT* p = Find(id);
  return p ? *p : PRODUCT{};
}

namespace {
// No product of that id: nothing to show, and no key to store it under.
PRODUCT* Addressed(Purchaser& catalogue, int id) {
  PRODUCT* p = catalogue.Find(id);
  if (!p) dw::Log::Warning("No product " + std::to_string(id) + " in the catalogue: its backend values are not kept");
  return p;
}
}  // namespace

void Purchaser::setProductPrice(int id, const std::string& PriceValue) {
  PRODUCT* p = Addressed(*this, id);
  if (!p) return;
  if (!p->PriceLocalised) p->price = PriceValue;
  PlayerPrefs::SetString(p->purchaseKey + "Price", PriceValue);
  PlayerPrefs::Save();
}

void Purchaser::setProductGift(int id, int GiftValue) {
  PRODUCT* p = Addressed(*this, id);
  if (!p) return;
  p->giftValue = GiftValue;
  PlayerPrefs::SetString(p->purchaseKey + "GiftValue", std::to_string(GiftValue));
  PlayerPrefs::Save();
}

DISHWOLD_COMPONENT(Purchaser).field("prodcuts", &Purchaser::prodcuts);
