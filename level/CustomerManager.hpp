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
  bool isTimeBaseLevel = false;  // the level ends by its clock, else by its customer count

  void Awake() override;
  // The continue offer's continuations: 15 more seconds, one more customer.
  virtual void AddExtraTime();
  virtual void AddOneCustomers();
  // The result's video-coin popup at a transform; it ends in ResultScreen::AddReward(value).
  virtual void CreateVideoCoinEffect(dw::Transform* at, int value);
};
