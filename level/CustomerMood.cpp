/*
 * Writes CustomerManager's HAPPY value, 1, into the animator's CustomerMood parameter on leaving
 * the state.
 */
#include "level/CustomerMood.hpp"

#include "engine/anim/Animator.hpp"
#include "level/CustomerManager.hpp"

void CustomerMood::OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo&) {
  animator.SetInteger("CustomerMood", CustomerManager::HAPPY);
}

DISHWOLD_STATE_BEHAVIOUR(CustomerMood);
