#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The customers and the clock of one sub-level.
class CustomerManager : public dw::Component {
 public:
  static inline dw::Ref<CustomerManager> _instance;
  // The scene's manager, set when it is created; nullptr when there is none.
  static CustomerManager* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  int coinTarget = 0;  // the sub-level's target amount

  void Awake() override;
};
