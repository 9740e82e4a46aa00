#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/StateMachineBehaviour.hpp"

// The three confetti bursts of the end-of-level banner: the middle one,
// then 0.3 s later the left, then 0.3 s later the right.
class PaperEffect : public dw::Component {
 public:
  // Configured.
  dw::Ref<dw::Animator> leftPaperEffect, middlePaperEffect, rightPaperEffect;

  // Bursts 0 (middle), 1 (left) and 1 (right).
  void PlayEffect();
  // The given bursts on the middle, left and right, with the same timing.
  void PlayEffect(int id1, int id2, int id3);

 private:
  dw::Routine Bursts(int id1, int id2, int id3);
};

// On the bursts' animation states: when one is left, its animator's
// "PaperEffectId" goes back to -1.
class PaperEffectOver : public dw::StateMachineBehaviour {
 public:
  void OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo& state) override;
};
