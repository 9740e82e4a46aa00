#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"
#include "progression/UpGradeScreenId.hpp"

namespace dw {
class Image;
class RectTransform;
}  // namespace dw

// What a machine tile and a food tile of the upgrade list share: the lock
// overlay until the item is unlocked, a picture that follows its level, one
// dot per upgrade step filled up to the level, the "Recommended" badge and
// the selection frame. A press selects the item for the detail panel.
class UpgradeListTile : public dw::Component {
 public:
  // Configured fields.
  int areaIndex = 0;
  std::vector<dw::Sprite> DotSprites;  // 0 empty, 1 filled
  std::vector<dw::Ref<dw::Image>> DotImages;
  dw::Ref<dw::GameObject> recommended;  // its child 0 carries the badge text
  dw::Ref<dw::GameObject> ActaulObject;
  dw::Ref<dw::GameObject> LockObject;
  dw::Ref<dw::GameObject> SelectionObject;
  // Run time.
  bool isSelected = false;
  int currentUpgradeLevel = 0;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // The tile's button.
  void OnSelection();
  // Scrolls the tile into view when it is selected and its kind is the current one.
  void CheckItemVisibility();
  // Selects the tile and scrolls it into view when its kind is the current
  // one and it shows the recommended item; false otherwise.
  bool CheckItemRecommendation();
  void setRecommended(bool shown);
  void CheckRecommendation();
  // The lock switch and the picture at a level.
  void SetPictureLevel(int upgradeLevel);

  // What the two kinds of tile differ in.
  virtual UpGradeScreenId Kind() const = 0;
  virtual bool Unlocked() const = 0;
  virtual int Level() const = 0;
  virtual int MaxLevel() const = 0;
  virtual bool IsAreaSelection() const = 0;  // the area's selected item of the kind is this one
  virtual void StoreSelection() const = 0;
  virtual bool IsRecommended() const = 0;
  virtual void ApplyPicture(int upgradeLevel) = 0;

 protected:
  void Select(bool on);
  void FillDots(int upgradeLevel);
};
