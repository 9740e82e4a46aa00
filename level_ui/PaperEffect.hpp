#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"

// The three confetti bursts over a won level's banner.
class PaperEffect : public dw::Component {
 public:
  // Configured, in this order.
  dw::Ref<dw::Animator> leftPaperEffect;
  dw::Ref<dw::Animator> middlePaperEffect;
  dw::Ref<dw::Animator> rightPaperEffect;

  // The middle burst, 0.3 s later the left one, 0.3 s later the right one.
  void PlayEffect();
  void PlayEffect(int id1, int id2, int id3);

 private:
  dw::Routine Play(int id1, int id2, int id3);
};
