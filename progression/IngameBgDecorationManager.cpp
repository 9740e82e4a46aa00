/*
 * Matches the visibility of a decorative's pictures to the player's progress whenever the
 * component is enabled.
 */
#include "progression/IngameBgDecorationManager.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"

void IngameBgDecorationManager::OnEnable() {
  // Read at enabling only, so a purchase made while this is enabled shows at the next enable.
  const bool shown = DecorativeAndPowerUpManager::Instance()->IsDecorativeUnlocked(decorId) &&
                     GameData::Instance()->IsDecorativePurChased(decorId);
  for (const dw::Ref<dw::GameObject>& image : decorImage)
    if (dw::GameObject* object = image.get()) object->SetActive(shown);
}

DISHWOLD_COMPONENT(IngameBgDecorationManager)
    .field("decorId", &IngameBgDecorationManager::decorId)
    .field("decorImage", &IngameBgDecorationManager::decorImage);
