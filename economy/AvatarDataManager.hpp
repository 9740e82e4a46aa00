#pragma once
#include <string>
#include <vector>

#include "data/AvatarTypes.hpp"
#include "engine/Json.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Content;
}

// The eighteen body-part pictures of the outfit the player wears; an empty
// picture (no skirt, no back hair, no hat, no goggles) empties its part.
struct SelectedCharacterSprite {
  dw::Sprite upperBody, lowerBody, leftHandUpper, leftHandLower, rightHandUpper, rightHandLower, rightLegUpper,
      rightLegLower, rightLegFeet, leftLegUpper, leftLegLower, leftLegFeet, leftLegFeet2, skirts, frontHair, backHair,
      hatObj, googlesObj;
};

// One dress: the pictures of the first fourteen parts, and whether its skirt is worn.
struct ChangeDressVariable {
  dw::Sprite upperBody, lowerBody, leftHandUpper, leftHandLower, rightHandUpper, rightHandLower, rightLegUpper,
      rightLegLower, rightLegFeet, leftLegUpper, leftLegLower, leftLegFeet, leftLegFeet2, skirts;
  bool isSkirtsTrue = false;
};

// One hair style: front and back, and whether the back part is worn.
struct ChangeHairVariable {
  dw::Sprite frontHair, backHair;
  bool isbackHairTrue = false;
};

// The part names in the order of SelectedCharacterSprite, for tables and figures.
inline constexpr const char* kChefPartNames[18] = {
    "upperBody",   "lowerBody",   "leftHandUpper", "leftHandLower", "rightHandUpper", "rightHandLower",
    "rightLegUpper", "rightLegLower", "rightLegFeet", "leftLegUpper", "leftLegLower", "leftLegFeet",
    "leftLegFeet2", "skirts",     "frontHair",     "backHair",      "hatObj",         "googlesObj"};

// The part of a sprite set by its position in kChefPartNames.
dw::Sprite& PartOf(SelectedCharacterSprite& s, int part);
const dw::Sprite& PartOf(const SelectedCharacterSprite& s, int part);

// The outfit manager: the pictures of every item, and the set of the outfit
// worn, which every chef figure copies. Kept across scenes.
class AvatarDataManager : public dw::Component {
 public:
  static constexpr const char* kTable = "tables/outfits.json";
  static inline dw::Ref<AvatarDataManager> Instance;
  static void ResetStatics() { Instance.reset(); }

  SelectedCharacterSprite selectedCharacterSprite;
  std::vector<ChangeDressVariable> changeDressVariable;  // by DressIdType
  std::vector<ChangeHairVariable> changeHairVariables;   // by HairIdType
  std::vector<dw::Sprite> changeHatVariables;            // by HatIdType (NONE -1 is no hat)
  std::vector<dw::Sprite> changeGogglesVariable;         // by GoggleIdType (NONE -1 is none)

  void Awake() override;
  // Dresses the figures in the saved outfit once the save has loaded.
  void Start() override;
  // Puts the pictures of these items into the worn set (NONE: no hat, no goggles).
  virtual void ChangeDress(DressIdType dress, HairIdType hair, HatIdType hat, GoggleIdType goggle);

  // The table entry of an id, or nullptr (an id of other content than this).
  const ChangeDressVariable* Dress(int id) const;
  const ChangeHairVariable* Hair(int id) const;
  const dw::Sprite* Hat(int id) const;
  const dw::Sprite* Goggles(int id) const;

  // Reads and checks the outfit table into a manager's lists; throws naming the entry.
  static void Parse(const dw::Json& table, AvatarDataManager& into);

 private:
  dw::Routine ApplySavedOutfit();
};

// Ends the outfit shop chef's action clip, so it goes back to its idle look.
class PurchaseCharcterBehaviour : public dw::Component {
 public:
  void OnActionAnimOver();
};
