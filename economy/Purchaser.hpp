#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "economy/PRODUCT.hpp"
#include "engine/Json.hpp"

namespace dw {
class Content;
}

// Process-wide state of Purchaser, with its process-start values.
struct PurchaserState {
  // Confirmations that came before the save had loaded, granted once it has.
  std::vector<std::string> pendingKeys;
};

// The catalogue of paid products: look-ups, the backend's prices and gifts
// (kept in the preference store across restarts), buying through the store
// and granting what a confirmed purchase bought.
class Purchaser : public Singleton<Purchaser> {
  static inline PurchaserState s_;

 public:
  static constexpr const char* kTable = "tables/products.json";
  static void ResetStatics() { s_ = PurchaserState{}; }

  // The product list, in the table's order (not necessarily by id).
  std::vector<PRODUCT> prodcuts;

  void Awake() override;
  // Restores the cached prices and gifts, then asks the store for its own prices.
  void Start() override;
  // Grants confirmations kept while the save was loading.
  void Update() override;

  // The shared record; a record of no product (id 0, not listed) when none matches.
  PRODUCT& getProdcut(int id);
  PRODUCT& getProdcut(const std::string& key);
  bool HasProduct(int id) const;

  // From the backend's welcome reply; also cached in the preference store.
  void setProductPrice(int id, const std::string& price);
  void setProductGift(int id, int gift);
  // A price text of the store itself: shown from now on, whatever the backend sends.
  void setLocalisedPrice(const std::string& key, const std::string& price);

  // Buys through the store; a confirmation grants once, a cancel or failure changes nothing.
  virtual void purchase(int id);
  // Grants a confirmed purchase of the product with that store key.
  virtual void acutalConsumePurchase(const std::string& purchaseKey);

  // The content of a gem or coin pack, credited and saved at once (no flight).
  static void GrantCurrencyPack(const PRODUCT& product);
  // A store dress (products 7, 14 and 15): through the outfit shop when it is there.
  static void GrantOutfit(int productId);

  // Reads and checks the product table.
  static std::vector<PRODUCT> Load(dw::Content& content);
  static std::vector<PRODUCT> Parse(const dw::Json& table);

  size_t PendingCount() const { return s_.pendingKeys.size(); }

 private:
  PRODUCT empty_;
  PRODUCT& Empty();
  void Grant(const PRODUCT& product);
};
