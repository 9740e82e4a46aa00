/*
 * Resets PaperEffectId on the animator whose state has just ended.
 */
#include "level_ui/PaperEffectOver.hpp"

void PaperEffectOver::OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo&) {
  animator.SetInteger("PaperEffectId", -1);
}

DISHWOLD_STATE_BEHAVIOUR(PaperEffectOver);
