#pragma once
#include "engine/anim/Animator.hpp"
#include "engine/anim/StateMachineBehaviour.hpp"

// On the confetti bursts' animation states: when one is left, its
// animator's "PaperEffectId" goes back to -1, so the next burst can play.
class PaperEffectOver : public dw::StateMachineBehaviour {
 public:
  void OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo& state) override;
};
