#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/DesignIds.hpp"
#include "data/SpriteLists.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "progression/UpGradeScreenId.hpp"
#include "progression/UpgradePictures.hpp"

namespace dw {
class Animator;
}  // namespace dw
class UpgradeBar;
class UpgradeInfo;

// One area's list on the upgrades screen: its content (whose children are the
// rows of tiles, moved to scroll), the scroll view and its bar.
struct AREA_CONTAINER_DATA {
  dw::Ref<dw::RectTransform> RectTransformList;
  dw::Ref<dw::ScrollRect> ScrollRectList;
  dw::Ref<dw::Scrollbar> Scrollbar;
};

// The preview objects of an area's machines and foods.
struct AREA_SPRITE_DATA {
  std::vector<MACHINE_SPRITE_DATA> machineList;
  std::vector<ING_SPRITE_DATA> ingList;
};

// Which picture of which set of a downloaded area's archive goes into which
// images: set 0 is the area's map set, set 1 its background set.
struct BUNDLE_IMAGE_DATA {
  int ImageId = 0;
  std::string ImageName;
  std::vector<dw::Ref<dw::Image>> Images;
};
struct AREA_BUNDLE_DATA {
  std::vector<BUNDLE_IMAGE_DATA> SpriteData;
};

// The upgrades screen of the current area, on the map and in a level: the
// list of the area's machine, food and purchasable-machine tiles, the detail
// panel of the selected item (title, preview, stat lines, price and upgrade
// button, or the lock notice), the upgrade and purchase actions with their
// effect, and the scrolling of the lists. The kind (machine or food) and the
// selection of each area live in Constant, so they survive closing the
// screen and changing scenes, but not a restart.
class FoodUpgradeManager : public dw::Component {
 public:
  // The live screen; empty while there is none.
  static inline dw::Ref<FoodUpgradeManager> instance;
  static void ResetStatics() { instance.reset(); }

  // Machine tiles before the food tiles of each area's list.
  static constexpr std::array<int, 8> AreaMachineCount = {3, 3, 5, 6, 7, 4, 3, 3};

  // --- configured
  std::vector<AREA_BUNDLE_DATA> AreaBundleSpriteDataList;  // by area; only areas 5 to 7 are read
  dw::Ref<dw::GameObject> CoinIcon;  // shown for upgradable machines and foods
  dw::Ref<dw::GameObject> GemIcon;   // never shown
  std::vector<dw::Color> upgradeBgColors;  // 0 upgrades, 1 purchasable machines
  dw::Ref<dw::Image> upgradeBgImage;
  dw::Ref<dw::Animator> upgradeAnimator;
  std::vector<AREA_CONTAINER_DATA> ScrollData;  // by area
  dw::Ref<dw::GameObject> AreaListHolder;        // one child per area
  std::vector<dw::Ref<dw::GameObject>> UpgradeDetailBgImgObjects;  // by kind, one child per area
  std::vector<dw::Ref<dw::GameObject>> UpgradeDetailInfoObjects;   // by kind
  dw::Ref<dw::GameObject> SuperStoveDetailInfoObjects;
  dw::Ref<dw::GameObject> ExtraStorageInfoObjects;
  dw::Ref<UpgradeInfo> MachineCookingUpgradeBar;
  dw::Ref<UpgradeInfo> MachineBurningUpgradeBar;
  dw::Ref<UpgradeInfo> MachineQuantityUpgradeBar;
  dw::Ref<UpgradeBar> FoodPriceUpgradeBar;
  dw::Ref<dw::Text> MainTittleText;
  dw::Ref<dw::GameObject> UpgradeInfoPanel;
  dw::Ref<dw::GameObject> LockInfoPanel;
  dw::Ref<dw::Text> ItemLockTittleText;
  dw::Ref<dw::Text> ItemUnlockText;
  dw::Ref<dw::Text> ItemTittleText;
  dw::Ref<dw::GameObject> ItemUpgradePriceObject;  // the button's price face
  dw::Ref<dw::Image> ItemUpgradePriceCoinImage;
  dw::Ref<dw::Text> ItemUpgradePriceText;
  dw::Ref<dw::Image> ItemUpgradeButtonImage;  // the button's text face
  dw::Ref<dw::Text> ItemUpgradeButtonText;
  std::vector<AREA_SPRITE_DATA> AreaImageList;  // by area
  dw::Ref<dw::Text> Cooking_Time;
  dw::Ref<dw::Text> Burning_Time;
  dw::Ref<dw::Text> Quantity;
  dw::Ref<dw::Text> Food_Price;
  dw::Ref<dw::Text> This_Mega_Stove_will_prevent_your_dishes_from_burning;
  dw::Ref<dw::GameObject> TrigerAdIcon;
  dw::Ref<dw::Animator> SporserAdAnimator;
  dw::Ref<dw::GameObject> DecorativeIcon;  // its child 1 holds the caption
  dw::Ref<dw::GameObject> Grillmoor_Gems;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  // --- the panel
  // Prepares the screen when an opener shows it.
  virtual void Reset();
  // Selects a kind for the current area and refreshes the panel.
  virtual void SetUpgradeScreen(UpGradeScreenId screenId);
  void SetUpgradeScreenByNumber(int screenId) { SetUpgradeScreen(static_cast<UpGradeScreenId>(screenId)); }
  // Refreshes the detail panel.
  void setItemInfo();
  void OnclosePressed();
  void OnDecorationPressed();
  void OnTrigerAdPressed();

  // --- actions
  // The upgrade button: the next level of the selected machine or food, or
  // the purchase of the selected purchasable machine.
  void OnUpgradeButtonPress();
  void OnMachineUpgrade(MACHINE_IDS machineId);
  void OnIngUpgrade(INGREDIENTS_IDS ingId);
  void OnMachinePurchase(MACHINE_IDS machineId);
  virtual void PlayUpgradeEffect();
  // The end of the upgrade effect.
  void OnUpgradeOver();

  // --- previews and stat lines
  void setMachineImage(MACHINE_IDS machineId, int upgradeLevel);
  void setIngImage(INGREDIENTS_IDS ingId, int upgradeLevel);
  void setExtraStorageImage(MACHINE_IDS machineId);
  int getMachineIndex(MACHINE_IDS machineId) const;
  int getIngIndex(INGREDIENTS_IDS ingId) const;

  // --- images of the downloaded areas
  dw::Routine loadSpriteImage(int index);
  void loadImages(int index);
  void LoadAreaImages(int imageId);

  // --- recommendation and scrolling
  void CheckItemVisibility(UpGradeScreenId screenId);
  void CheckItemRecommendetion(UpGradeScreenId screenId);
  void setItemTobeVisibleInPanel(dw::RectTransform& childRectTransform, UpGradeScreenId screenId);
  void StartScroll();
  void StopScroll();
  // The kind buttons.
  void OnSelectUpgradeScreen(UpGradeScreenId screenId);
  void OnSelectUpgradeScreenByNumber(int screenId) { OnSelectUpgradeScreen(static_cast<UpGradeScreenId>(screenId)); }
  void ResetConatiner();

  // --- shared with the tiles
  // The current area's stored kind (None outside the eight areas).
  static UpGradeScreenId StoredKind();
  // The kind the screen settles on: a kind with nothing to recommend gives
  // way to the other kind when that one has something.
  static UpGradeScreenId KindRule(UpGradeScreenId kind, MACHINE_IDS recommendedMachine,
                                  INGREDIENTS_IDS recommendedFood);
  // A machine's or a food's picture at a level, with the slot count of its
  // upgrade row and its product's level; a part the picture lacks is logged.
  static upgrade_pictures::Outcome ApplyMachinePicture(MACHINE_IDS machineId, dw::Transform& picture,
                                                       int upgradeLevel, upgrade_pictures::Use use);
  static upgrade_pictures::Outcome ApplyFoodPicture(INGREDIENTS_IDS ingId, dw::Transform& picture, int upgradeLevel);
  // The purchasable machines of this screen.
  static bool IsSuperMachine(MACHINE_IDS machineId);
  static bool IsExtraStorage(MACHINE_IDS machineId);
  // Slots of a machine's upgrade row at a level; nothing when it has no such row.
  static std::optional<int> SlotsAt(MACHINE_IDS machineId, int upgradeLevel);
  // The coins for reaching a level of a machine; nothing when it has no such row.
  static std::optional<int> MachinePrice(MACHINE_IDS machineId, int upgradeLevel);
  // A display time as the stat lines write it: no trailing zeros, then "s".
  static std::string TimeText(float seconds);
  // Faults of the content the screen reads (logged when it wakes); empty when sound.
  std::vector<std::string> CheckContent() const;

 private:
  int Area() const;
  void MachineDetail(MACHINE_IDS machineId);
  void FoodDetail(INGREDIENTS_IDS ingId);
  void PurchasableDetail(MACHINE_IDS machineId);
  void LockNotice(int unlockLevel);
  void PriceFace(bool shown, bool coin);
  void TextFace(bool shown, bool grey, const std::string& text);
  void MachineStatLines(MACHINE_IDS machineId, int upgradeLevel);
  void FoodPriceLine(INGREDIENTS_IDS ingId, int upgradeLevel);
  void SendUpgradeEvent(const std::string& itemName, int level, int price);
  // The tiles of the current area's list in order, with their kind.
  template <class Visit>
  void WalkTiles(Visit&& visit);
  dw::Routine SelectingUpgradeScreen(UpGradeScreenId screenId);
};

namespace dw {
template <>
struct FieldTraits<::AREA_CONTAINER_DATA> {
  static void Read(::AREA_CONTAINER_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader r(v, ctx);
    r("RectTransformList", out.RectTransformList)("ScrollRectList", out.ScrollRectList)("Scrollbar", out.Scrollbar);
    r.Finish();
  }
};
template <>
struct FieldTraits<::AREA_SPRITE_DATA> {
  static void Read(::AREA_SPRITE_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader r(v, ctx);
    r("machineList", out.machineList)("ingList", out.ingList);
    r.Finish();
  }
};
template <>
struct FieldTraits<::BUNDLE_IMAGE_DATA> {
  static void Read(::BUNDLE_IMAGE_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader r(v, ctx);
    r("ImageId", out.ImageId)("ImageName", out.ImageName)("Images", out.Images);
    r.Finish();
  }
};
template <>
struct FieldTraits<::AREA_BUNDLE_DATA> {
  static void Read(::AREA_BUNDLE_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader r(v, ctx);
    r("SpriteData", out.SpriteData);
    r.Finish();
  }
};
}  // namespace dw
