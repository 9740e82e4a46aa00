/*
 * Turns a request by kind and amount into a flight of the base layer. AddEffect passes the amount
 * twice, as the label ("+25" for 25) and as the number; with no target passed, Route picks the
 * counter.
 */
#include "level_ui/CounterFlightLayer.hpp"

void CounterFlightLayer::AddEffect(dw::Transform* srcPosition, IEffectListner* listener, EFFECT_TYPE type, int val,
                                   DIR_TYPE direction, const std::string&, bool withCamera) {
  Spawn(srcPosition, listener, type, "+" + std::to_string(val), val, direction, withCamera, nullptr);
}

void CounterFlightLayer::ShowEffect(dw::Transform* srcPosition, EFFECT_TYPE type, int val, DIR_TYPE direction) {
  SpawnShown(srcPosition, nullptr, type, val, direction);
}

void CounterFlightLayer::ShowEffect(dw::Transform* srcPosition, IEffectListner* listener, EFFECT_TYPE type, int val,
                                    DIR_TYPE direction) {
  SpawnShown(srcPosition, listener, type, val, direction);
}
