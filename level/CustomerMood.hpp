#pragma once
#include "engine/anim/StateMachineBehaviour.hpp"

// Put on the customers' burst-of-happiness state: leaving it sets the mood
// back to happy.
class CustomerMood : public dw::StateMachineBehaviour {
 public:
  void OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo& state) override;
};
