/*
 * Moves a star to its target when shown, then punches its scale and plays a sound; hiding it
 * starts the move back.
 */
#include "core/StarAnimation.hpp"

#include "core/SoundManager.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"

void StarAnimation::OnEnable() { StartCoroutine(Animate()); }

dw::Routine StarAnimation::Animate() {
  auto& tweens = engine().Module<dw::Tweens>();
  if (TargetPosition) tweens.Move(transform(), TargetPosition->transform().position(), 0.2f);
  // Matches the 0.2 s move, so the pop and the sound begin on arrival.
  co_await dw::Seconds(0.2f);
  tweens.PunchScale(transform(), {0.1f, 0.1f, 0}, 0.5f, 10, 1);
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::VICTORY_STAR_SOUND);
}

void StarAnimation::OnDisable() { engine().Module<dw::Tweens>().Move(transform(), StartPosition, 0.2f); }

DISHWOLD_COMPONENT(StarAnimation)
    .field("StartPosition", &StarAnimation::StartPosition)
    .field("TargetPosition", &StarAnimation::TargetPosition);
