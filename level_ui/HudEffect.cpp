#include "level_ui/HudEffect.hpp"

#include "engine/Registry.hpp"

void HudEffect::Awake() { Insatnce = dw::Ref<HudEffect>(this); }

// The flight itself comes with the level's interface.
void HudEffect::AddEffect(dw::Transform*, dw::Transform*, IEffectListner*, EFFECT_TYPE, const std::string&,
                          const std::string&, bool) {}

DISHWOLD_COMPONENT(HudEffect);
