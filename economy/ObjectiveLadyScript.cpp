/*
 * Shows the outfit held by AvatarDataManager on a figure built from separate images. Start and
 * OnEnable both run AssignCharacterImage, so the figure is refreshed each time it is shown again
 * and picks up an outfit changed meanwhile. The images are reached by index, and the same index
 * asks PartOf for the matching picture, so the two orders have to agree. The component
 * registration at the end binds the image fields by name.
 */
#include "economy/ObjectiveLadyScript.hpp"

#include "economy/AvatarDataManager.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"

void ObjectiveLadyScript::Start() { AssignCharacterImage(); }
void ObjectiveLadyScript::OnEnable() { AssignCharacterImage(); }

void ObjectiveLadyScript::AssignCharacterImage() {
  // With no avatar manager the figure keeps the pictures it already has.
  AvatarDataManager* avatars = AvatarDataManager::Instance.get();
  if (!avatars) return;
  const SelectedCharacterSprite& s = avatars->selectedCharacterSprite;
  // The position in this array is the part number handed to PartOf: slot 0 is upperBody, slot 13
  // skirts, slot 17 googlesObj. Moving an entry would put one part's picture on another.
  dw::Ref<dw::Image>* parts[18] = {&upperBody,     &lowerBody,     &leftHandUpper, &leftHandLower, &rightHandUpper,
                                   &rightHandLower, &rightLegUpper, &rightLegLower, &rightLegFeet,  &leftLegUpper,
                                   &leftLegLower,  &leftLegFeet,   &leftLegFeet2,  &skirts,        &frontHair,
                                   &backHair,      &hatObj,        &googlesObj};
  for (int p = 0; p < 18; ++p) {
    dw::Image* image = parts[p]->get();
    // A part that is not set is skipped, and the others are still dressed.
    if (!image) continue;
    const dw::Sprite& sprite = PartOf(s, p);
    image->sprite(sprite);
    // The image is switched off when the outfit has nothing for this part, and on again when a
    // later outfit does.
    image->enabled(static_cast<bool>(sprite));
  }
}

DISHWOLD_COMPONENT(ObjectiveLadyScript)
    .field("upperBody", &ObjectiveLadyScript::upperBody)
    .field("lowerBody", &ObjectiveLadyScript::lowerBody)
    .field("leftHandUpper", &ObjectiveLadyScript::leftHandUpper)
    .field("leftHandLower", &ObjectiveLadyScript::leftHandLower)
    .field("rightHandUpper", &ObjectiveLadyScript::rightHandUpper)
    .field("rightHandLower", &ObjectiveLadyScript::rightHandLower)
    .field("rightLegUpper", &ObjectiveLadyScript::rightLegUpper)
    .field("rightLegLower", &ObjectiveLadyScript::rightLegLower)
    .field("rightLegFeet", &ObjectiveLadyScript::rightLegFeet)
    .field("leftLegUpper", &ObjectiveLadyScript::leftLegUpper)
    .field("leftLegLower", &ObjectiveLadyScript::leftLegLower)
    .field("leftLegFeet", &ObjectiveLadyScript::leftLegFeet)
    .field("leftLegFeet2", &ObjectiveLadyScript::leftLegFeet2)
    .field("skirts", &ObjectiveLadyScript::skirts)
    .field("frontHair", &ObjectiveLadyScript::frontHair)
    .field("backHair", &ObjectiveLadyScript::backHair)
    .field("hatObj", &ObjectiveLadyScript::hatObj)
    .field("googlesObj", &ObjectiveLadyScript::googlesObj)
    .method("AssignCharacterImage", &ObjectiveLadyScript::AssignCharacterImage);
