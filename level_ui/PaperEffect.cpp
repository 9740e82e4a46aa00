/*
 * Sets off three animators in turn through their PaperEffectId parameter, with a coroutine spacing
 * them out.
 */
#include "level_ui/PaperEffect.hpp"

#include "engine/Registry.hpp"

namespace {
void SetBurst(const dw::Ref<dw::Animator>& a, int id) {
  if (a) a->SetInteger("PaperEffectId", id);
}
}  // namespace

// The middle burst gets id 0, both sides id 1.
void PaperEffect::PlayEffect() { PlayEffect(0, 1, 1); }

// The ids go to middle, left and right, not in the order of the fields.
void PaperEffect::PlayEffect(int id1, int id2, int id3) { StartCoroutine(Play(id1, id2, id3)); }

dw::Routine PaperEffect::Play(int id1, int id2, int id3) {
  SetBurst(middlePaperEffect, id1);
  co_await dw::Seconds(0.3f);
  SetBurst(leftPaperEffect, id2);
  co_await dw::Seconds(0.3f);
  SetBurst(rightPaperEffect, id3);
}

DISHWOLD_COMPONENT(PaperEffect)
    .field("leftPaperEffect", &PaperEffect::leftPaperEffect)
    .field("middlePaperEffect", &PaperEffect::middlePaperEffect)
    .field("rightPaperEffect", &PaperEffect::rightPaperEffect);
