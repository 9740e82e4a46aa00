#include "level_ui/PaperEffect.hpp"

#include "engine/Registry.hpp"

namespace {
void Burst(const dw::Ref<dw::Animator>& animator, int id) {
  if (animator) animator->SetInteger("PaperEffectId", id);
}
}  // namespace

void PaperEffect::PlayEffect() { PlayEffect(0, 1, 1); }

void PaperEffect::PlayEffect(int id1, int id2, int id3) { StartCoroutine(Bursts(id1, id2, id3)); }

dw::Routine PaperEffect::Bursts(int id1, int id2, int id3) {
  Burst(middlePaperEffect, id1);
  co_await dw::Seconds(0.3f);
  Burst(leftPaperEffect, id2);
  co_await dw::Seconds(0.3f);
  Burst(rightPaperEffect, id3);
}

void PaperEffectOver::OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo&) {
  animator.SetInteger("PaperEffectId", -1);
}

DISHWOLD_COMPONENT(PaperEffect)
    .field("leftPaperEffect", &PaperEffect::leftPaperEffect)
    .field("middlePaperEffect", &PaperEffect::middlePaperEffect)
    .field("rightPaperEffect", &PaperEffect::rightPaperEffect)
    .method("PlayEffect", static_cast<void (PaperEffect::*)()>(&PaperEffect::PlayEffect));
DISHWOLD_STATE_BEHAVIOUR(PaperEffectOver);
