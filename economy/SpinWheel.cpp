/*
 * Turns the wheel's disc and hands the slot it lands on to FortuneWheel::ShowResult. Awake loads
 * the easing curves and the slot count. StartSpin draws the slot before anything moves, and the
 * coroutine merely plays the turn toward it. The spinning flag refuses another start until the
 * turn has ended.
 */
#include "economy/SpinWheel.hpp"

#include <cmath>
#include <string>

#include "economy/FortuneWheel.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"

void SpinWheel::Awake() {
  spinning = false;
  animationCurves.clear();
  try {
    WHEEL_DESIGN design = FortuneWheel::Load(engine().content());
    animationCurves = std::move(design.animationCurves);
    SlotCount = design.SlotCount;
  } catch (const std::exception& e) {
    // No curve: the disc refuses to turn (logged by the wheel).
    dw::Log::Warning(std::string("Wheel disc not set up: ") + e.what());
  }
  anglePerItem = SlotCount > 0 ? static_cast<float>(360 / SlotCount) : 0;
}

void SpinWheel::StartSpin(bool Ispremium) {
  if (spinning) return;
  if (animationCurves.empty() || SlotCount < 1 || !fortuneWheel) {
    dw::Log::Error("The wheel cannot turn: its design data did not load");
    return;
  }
  randomTime = 3;
  // Slot 0 is always allowed, so the draw ends; the result is uniform over the allowed slots.
  do {
    itemNumber = dw::Random::Range(0, SlotCount);
  } while (!fortuneWheel->IsUnlocked(itemNumber));
  // Three full turns plus the slot's own angle: slot 3 of 8 gives 3 * 45 + 1080 = 1215 degrees.
  const float maxAngle = anglePerItem * static_cast<float>(itemNumber) + static_cast<float>(randomTime) * 360.0f;
  StartCoroutine(SpinTheWheel(static_cast<float>(randomTime) * 3.0f, maxAngle, Ispremium));
}

dw::Routine SpinWheel::SpinTheWheel(float time, float maxAngle, bool Ispremium) {
  spinning = true;
  float timer = 0;
  float startAngle = std::fmod(transform().localEulerAngles().z, 360.0f);
  if (startAngle < 0) startAngle += 360.0f;
  // Taking off the present angle makes the disc end on the slot wherever the last spin left it:
  // from 90 to 1215 it sweeps 1125 degrees.
  const float sweep = maxAngle - startAngle;
  const int curve = dw::Random::Range(0, static_cast<int>(animationCurves.size()));
  dw::Log::Info("Animation Curve No. : " + std::to_string(curve));
  auto turnTo = [this](float angle) {
    dw::Vector3 e = transform().localEulerAngles();
    e.z = angle;
    transform().localEulerAngles(e);
  };
  while (timer < time) {
    turnTo(startAngle + sweep * animationCurves[static_cast<size_t>(curve)].Evaluate(timer / time));
    timer += dw::Time::deltaTime();
    co_await dw::NextFrame();
  }
  // The loop ends without evaluating the curve at 1, so the exact final angle is set here.
  turnTo(startAngle + sweep);
  spinning = false;
  dw::Log::Info("Solt Id : " + std::to_string(itemNumber));
  if (FortuneWheel* wheel = fortuneWheel.get()) wheel->ShowResult(itemNumber, Ispremium);
}

DISHWOLD_COMPONENT(SpinWheel).field("fortuneWheel", &SpinWheel::fortuneWheel);
