#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Image;
}

// The chef of the level's objective panel, in the outfit the player wears.
class ObjectiveLadyScript : public dw::Component {
 public:
  // The figure's eighteen parts, named as the outfit pictures' parts.
  dw::Ref<dw::Image> upperBody, lowerBody, leftHandUpper, leftHandLower, rightHandUpper, rightHandLower, rightLegUpper,
      rightLegLower, rightLegFeet, leftLegUpper, leftLegLower, leftLegFeet, leftLegFeet2, skirts, frontHair, backHair,
      hatObj, googlesObj;

  void Start() override;
  void OnEnable() override;
  // Copies the worn outfit's pictures; an empty one empties its part.
  void AssignCharacterImage();
};
