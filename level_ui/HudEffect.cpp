/*
 * Flies rewards to a target handed in with each request and tells the listener on arrival. Served
 * holds the kinds for the whole layer: Route refuses others, and Arrive checks again before it
 * tells the listener.
 */
#include "level_ui/HudEffect.hpp"

#include <exception>

#include "engine/Log.hpp"
#include "engine/Registry.hpp"

namespace {
bool Served(EFFECT_TYPE type) {
  return type == EFFECT_TYPE::COINS || type == EFFECT_TYPE::DISH || type == EFFECT_TYPE::HEART ||
         type == EFFECT_TYPE::LOLLIPOP;
}
}  // namespace

void HudEffect::Awake() {
  RewardFlightLayer::Awake();
  Insatnce = dw::Ref<HudEffect>(this);
}

void HudEffect::Update() {
  try {
    // A throw ends the stepping for this frame only.
    StepAll();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

void HudEffect::AddEffect(dw::Transform* srcPosition, dw::Transform* targetPosition, IEffectListner* listener,
                          EFFECT_TYPE type, const std::string& val, const std::string&, bool withCamera) {
  // The label is text only ("5" shows "+5"), so the numeric amount passed on is 0.
  Spawn(srcPosition, listener, type, val.empty() ? " " : "+" + val, 0, DIR_TYPE::Y_DIR, withCamera, targetPosition);
}

bool HudEffect::Route(EFFECT_TYPE type, dw::Transform* targetPosition, dw::Sprite& sprite, dw::Vector3& destination) {
  if (!Served(type)) return false;
  sprite = SpriteOf(iconSprites, type);
  // Without a target the destination keeps the value the caller put in.
  if (targetPosition) destination = targetPosition->position();
  return true;
}

void HudEffect::Arrive(EffectDetails& d) {
  if (!Served(d.type)) {
    dw::Log::Warning(kKindNotServed);
    return;
  }
  TellListener(d);
}

DISHWOLD_COMPONENT(HudEffect).base<RewardFlightLayer>();
