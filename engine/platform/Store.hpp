#pragma once
#include <functional>
#include <string>
#include <vector>

namespace dw {

struct StoreProduct {
  std::string key;
  std::string localizedPrice;  // empty when the store gave none
};

struct PurchaseResult {
  enum class Outcome : int { Confirmed = 0, Cancelled, Failed };
  Outcome outcome = Outcome::Failed;
  std::string productKey;
  std::string orderId;
  std::string error;
  bool confirmed() const { return outcome == Outcome::Confirmed; }
};

// The store that sells paid packs. Callbacks run on the main thread.
class Store {
 public:
  virtual ~Store() = default;
  virtual std::string name() const = 0;
  // A store that takes no payment (desktop and tests).
  virtual bool isTestStore() const = 0;
  virtual void Initialize(const std::vector<std::string>& productKeys,
                          std::function<void(const std::vector<StoreProduct>&)> ready) = 0;
  virtual void Purchase(const std::string& productKey, std::function<void(const PurchaseResult&)> done) = 0;
};

}  // namespace dw
