#pragma once
#include "data/AvatarTypes.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

// The eighteen body-part pictures of the outfit the player wears; an empty
// picture (no skirt, no back hair, no hat, no goggles) empties its part.
struct SelectedCharacterSprite {
  dw::Sprite upperBody, lowerBody, leftHandUpper, leftHandLower, rightHandUpper, rightHandLower, rightLegUpper,
      rightLegLower, rightLegFeet, leftLegUpper, leftLegLower, leftLegFeet, leftLegFeet2, skirts, frontHair, backHair,
      hatObj, googlesObj;
};

// The outfit manager of the scene, set as it wakes.
class AvatarDataManager : public dw::Component {
 public:
  static inline dw::Ref<AvatarDataManager> Instance;
  static void ResetStatics() { Instance.reset(); }

  SelectedCharacterSprite selectedCharacterSprite;

  void Awake() override;
  // Dresses the chef figure in an outfit (NONE: no hat, no goggles).
  virtual void ChangeDress(DressIdType dress, HairIdType hair, HatIdType hat, GoggleIdType goggle);
};
