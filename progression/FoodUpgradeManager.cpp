// FoodUpgradeManager: the screen's life, the kind switch, the detail panel,
// the previews with their stat lines and the images of downloaded areas.
#include "progression/FoodUpgradeManager.hpp"

#include <charconv>

#include "core/Constant.hpp"
#include "core/LocalizationManager.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/DesignCatalog.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Log.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/platform/Preferences.hpp"
#include "help/MapHelpGenerator.hpp"
#include "level/MachineDeseigner.hpp"
#include "level_ui/UIManager.hpp"
#include "map/GameManager.hpp"
#include "online/LoadAssetBundle.hpp"
#include "progression/UpgradeBar.hpp"
#include "progression/UpgradeInfo.hpp"
#include "telemetry/AdMobSdkManager.hpp"

namespace {

using K = MACHINE_IDS;

void SetShown(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void SetShown(dw::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Write(const dw::Ref<dw::Text>& t, const std::string& value, const std::string& font) {
  if (!t) return;
  t->text(value);
  t->font(dw::Font(font));
}
void Write(const dw::Ref<dw::Text>& t, const std::string& value) { Write(t, value, StringConstant::getFont()); }

// Answers nullptr for an unset object or an index outside its children, so the result can go
// straight into SetShown.
dw::GameObject* ChildOf(const dw::Ref<dw::GameObject>& o, int index) {
  if (!o || index < 0 || index >= o->transform().childCount()) return nullptr;
  return &o->transform().GetChild(index)->gameObject();
}

template <class T>
T* At(std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

bool UpgradeHelpShowing() {
  MapHelpGenerator* help = MapHelpGenerator::Instance();
  return help->isShowingHelp && help->helpId == MAP_HELP_ID::HELP_GAME_UPGRADE;
}

// The atlases of the downloaded areas' archives, by archive index.
constexpr const char* kMapAtlas[] = {"Map6", "Map7", "Map8"};
// Runs parallel to kMapAtlas: loadSpriteImage uses one index from 0 to 2 for both, so a new
// archive needs an entry in each and a wider range check there.
constexpr const char* kBackgroundAtlas[] = {"6thBg", "7thBg", "8thBg"};

}  // namespace

// ------------------------------------------------------------------ shared rules

int FoodUpgradeManager::Area() const { return LevelDesigner::Instance()->AreaIndex(); }

// None stands both for an area outside the stored list and for an area where nothing was chosen
// yet, which is why Start checks the range itself.
UpGradeScreenId FoodUpgradeManager::StoredKind() {
  const int area = LevelDesigner::Instance()->AreaIndex();
  if (area < 0 || area >= static_cast<int>(Constant::CurrentSelectedUpgradeSreen.size())) return UpGradeScreenId::None;
  return Constant::CurrentSelectedUpgradeSreen[static_cast<size_t>(area)];
}

// Switches to the other kind when the wanted one has no recommendation and the other has: food
// wanted, no food but a machine recommended, gives the machine screen. With both or neither
// recommended, the wanted kind stays.
UpGradeScreenId FoodUpgradeManager::KindRule(UpGradeScreenId kind, MACHINE_IDS recommendedMachine,
                                             INGREDIENTS_IDS recommendedFood) {
  const bool machine = recommendedMachine != MACHINE_IDS::NONE;
  const bool food = recommendedFood != INGREDIENTS_IDS::None;
  if (kind == UpGradeScreenId::FoodScreen && !food && machine) return UpGradeScreenId::MachineScreen;
  if (kind == UpGradeScreenId::MachineScreen && !machine && food) return UpGradeScreenId::FoodScreen;
  return kind;
}

// These machines are shown as a purchase rather than as levels: setItemInfo sends them to
// PurchasableDetail with the super stove panel.
bool FoodUpgradeManager::IsSuperMachine(MACHINE_IDS machineId) {
  switch (machineId) {
    case K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER:
    case K::C2_SUPER_OVEN_FOR_DEVELOPER:
    case K::C3_SUPER_GRILL_FOR_DEVELOPER:
    case K::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER:
    case K::C5_SUPER_FISH_FRYER_FOR_DEVELOPER:
    case K::C5_SUPER_NOODLE_FRYER_FOR_DEVELOPER:
      return true;
    default:
      return false;
  }
}

bool FoodUpgradeManager::IsExtraStorage(MACHINE_IDS machineId) {
  switch (machineId) {
    case K::C1_EXTRA_STORAGE:
    case K::C2_EXTRA_STORAGE:
    case K::C3_EXTRA_STORAGE:
    case K::R3_EXTRA_STORAGE:
    case K::C5_EXTRA_STORAGE:
      return true;
    default:
      return false;
  }
}

// Stoves keep their rows in a table of their own, with other field names, so the table is chosen
// first. An empty result means no row for that level, which is different from a row with 0 slots.
std::optional<int> FoodUpgradeManager::SlotsAt(MACHINE_IDS machineId, int upgradeLevel) {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  if (design_catalog::IsStove(machineId)) {
    const STOVE_UPGRADE_DATA* row = upgrades->GetSpecialUpgradeRow(machineId, upgradeLevel);
    return row ? std::optional<int>(row->StoveQuantity) : std::nullopt;
  }
  const UPGRADE_DATA* row = upgrades->GetUpgradeRow(machineId, upgradeLevel);
  return row ? std::optional<int>(row->Quantity) : std::nullopt;
}

// The price in a row is what it costs to reach that level, so MachineDetail asks for the current
// level plus one: at level 1 it shows the price of row 2.
std::optional<int> FoodUpgradeManager::MachinePrice(MACHINE_IDS machineId, int upgradeLevel) {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  if (design_catalog::IsStove(machineId)) {
    const STOVE_UPGRADE_DATA* row = upgrades->GetSpecialUpgradeRow(machineId, upgradeLevel);
    return row ? std::optional<int>(row->StovePrice) : std::nullopt;
  }
  const UPGRADE_DATA* row = upgrades->GetUpgradeRow(machineId, upgradeLevel);
  return row ? std::optional<int>(row->PurchasePrice) : std::nullopt;
}

std::string FoodUpgradeManager::TimeText(float seconds) {
  // The shortest form that reads back as the same number: 4.5, 10, 0.25.
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from the start and result.ptr. The
  // 32 bytes are ample for the shortest form of a float.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
  return std::string(buffer, result.ptr) + "s";
}

// Gathers the state a machine's picture depends on, hands it to upgrade_pictures and logs an
// incomplete picture. The outcome goes back to the caller, since setMachineImage hides the preview
// when it is not known.
upgrade_pictures::Outcome FoodUpgradeManager::ApplyMachinePicture(MACHINE_IDS machineId, dw::Transform& picture,
                                                                  int upgradeLevel, upgrade_pictures::Use use) {
  GameData* game = GameData::Instance();
  upgrade_pictures::MachineState state;
  state.level = upgradeLevel;
  // A missing row counts as 0 slots; CheckContent reports this for machines whose picture is
  // picked by slots.
  state.quantity = SlotsAt(machineId, upgradeLevel).value_or(0);
  const INGREDIENTS_IDS product = upgrade_pictures::ProductOf(machineId);
  // The product's own level is filled in when the machine has one, so the picture can follow the
  // food's upgrades too.
  if (product != INGREDIENTS_IDS::None) state.productLevel = game->GetIngredientUpgradeLevel(product);
  if (machineId == K::R3_DEEP_FRYER) state.superBought = game->IsMachinePurChased(K::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER);
  const upgrade_pictures::Outcome out = upgrade_pictures::ApplyMachine(machineId, picture, state, use);
  if (!out.complete) {
    const std::string name(design_ids::Name(machineId));
    // The key holds the name and the path but not the level, so reports from several levels of one
    // picture share a key.
    dw::Log::Once(dw::LogLevel::Error, "upgrade picture " + name + picture.gameObject().path(),
                  "The upgrade picture '" + picture.gameObject().path() + "' of " + name +
                      " lacks a part that level " + std::to_string(upgradeLevel) + " shows");
  }
  return out;
}

upgrade_pictures::Outcome FoodUpgradeManager::ApplyFoodPicture(INGREDIENTS_IDS ingId, dw::Transform& picture,
                                                               int upgradeLevel) {
  const upgrade_pictures::Outcome out = upgrade_pictures::ApplyFood(ingId, picture, upgradeLevel);
  if (!out.complete) {
    const std::string name(design_ids::Name(ingId));
    dw::Log::Once(dw::LogLevel::Error, "upgrade picture " + name + picture.gameObject().path(),
                  "The upgrade picture '" + picture.gameObject().path() + "' of " + name +
                      " lacks a part that level " + std::to_string(upgradeLevel) + " shows");
  }
  return out;
}

// ------------------------------------------------------------------ life

void FoodUpgradeManager::Awake() {
  instance = this;
  for (const std::string& fault : CheckContent()) dw::Log::Error("Upgrades screen: " + fault);
}

void FoodUpgradeManager::Start() {
  const int area = Area();
  // The range test comes first because StoredKind also answers None for an unknown area. A kind
  // chosen earlier is kept.
  if (area >= 0 && area < static_cast<int>(Constant::CurrentSelectedUpgradeSreen.size()) &&
      StoredKind() == UpGradeScreenId::None)
    SetUpgradeScreen(UpGradeScreenId::MachineScreen);
}

void FoodUpgradeManager::OnEnable() {
  Write(Cooking_Time, StringConstant::Cooking_Time);
  Write(Burning_Time, StringConstant::Burning_Time);
  Write(Quantity, StringConstant::Quantity);
  Write(Food_Price, StringConstant::Food_Price);
  Write(This_Mega_Stove_will_prevent_your_dishes_from_burning,
        Area() == 0 ? StringConstant::This_Mega_Stove_will_prevent_your_dishes_from_burning
                    : StringConstant::This_will_prevent_your_dishes_from_burning);
  // The remainder picks one of three animation ids, 0 to 2: a draw of 50 gives 2.
  if (SporserAdAnimator) SporserAdAnimator->SetInteger("AnimId", GameData::getRandom(0, 100) % 3);
  // A missing preference reads as 0, so the gems object shows until the stored value is 1.
  SetShown(Grillmoor_Gems, dw::PlayerPrefs::GetInt("grillmoor_Intalled", 0) != 1);
}

void FoodUpgradeManager::Update() {
  if (!TrigerAdIcon) return;
  const bool loaded = AdMobSdkManager::Instance()->IsTrigerAdLoaded();
  // The state is compared first, so SetActive is called when the loaded state changes and not on
  // every frame.
  if (TrigerAdIcon->activeSelf() != loaded) TrigerAdIcon->SetActive(loaded);
}

// Compares the configured lists with what the code indexes and with the machine and food tables,
// and returns one sentence per fault; an empty list means none were found.
std::vector<std::string> FoodUpgradeManager::CheckContent() const {
  std::vector<std::string> faults;
  // Reports too few entries; extra ones pass. A list of 7 where 8 are wanted gives "has 7 entries;
  // it needs 8".
  auto need = [&](size_t have, size_t want, const std::string& what) {
    if (have < want) faults.push_back(what + " has " + std::to_string(have) + " entries; it needs " + std::to_string(want));
  };
  need(ScrollData.size(), 8, "ScrollData");
  need(AreaImageList.size(), 8, "AreaImageList");
  need(UpgradeDetailBgImgObjects.size(), 2, "UpgradeDetailBgImgObjects");
  need(UpgradeDetailInfoObjects.size(), 2, "UpgradeDetailInfoObjects");
  need(upgradeBgColors.size(), 2, "upgradeBgColors");
  if (AreaListHolder) need(static_cast<size_t>(AreaListHolder->transform().childCount()), 8, "The list holder");
  for (const auto& bg : UpgradeDetailBgImgObjects)
    if (bg) need(static_cast<size_t>(bg->transform().childCount()), 8, "The detail background '" + bg->name() + "'");

  const auto& lists = MachineDeseigner::Instance()->MES_AreaWiseData;
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  for (size_t a = 0; a < lists.size() && a < AreaMachineCount.size(); ++a) {
    const std::string area = "area " + std::to_string(a);
    if (static_cast<int>(lists[a].machinesList.size()) != AreaMachineCount[a])
      faults.push_back(area + " lists " + std::to_string(lists[a].machinesList.size()) + " machines; its list shows " +
                       std::to_string(AreaMachineCount[a]));
    const AREA_SPRITE_DATA* previews = a < AreaImageList.size() ? &AreaImageList[a] : nullptr;
    for (MACHINE_IDS m : lists[a].machinesList) {
      const std::string name(design_ids::Name(m));
      // The pictures that show the part at the slot count less one need a slot at every level.
      if (upgrade_pictures::PicksPartBySlots(m))
        for (int level = 0; level <= upgrades->GetMachineMaxUpgradeLevel(m); ++level)
          if (SlotsAt(m, level).value_or(0) < 1)
            faults.push_back(name + " has no slot at upgrade level " + std::to_string(level));
      // An entry counts when the id matches and its object is set; an id with an empty object is
      // still reported.
      bool found = false;
      if (previews)
        for (const auto& p : previews->machineList) found = found || (p.machineId == m && p.machineObject);
      if (!found) faults.push_back(area + " has no preview of " + name);
    }
    for (INGREDIENTS_IDS f : lists[a].ingList) {
      bool found = false;
      if (previews)
        for (const auto& p : previews->ingList) found = found || (p.ingId == f && p.ingObject);
      if (!found) faults.push_back(area + " has no preview of " + std::string(design_ids::Name(f)));
    }
  }
  return faults;
}

// ------------------------------------------------------------------ the panel

void FoodUpgradeManager::Reset() {
  const int area = Area();
  // Areas 5 to 7 take their sprites from downloaded archives. The loading runs as a coroutine, so
  // the rest of the panel is set up without waiting for it to finish.
  if (area >= 5 && area <= 7) StartCoroutine(loadSpriteImage(area - VexelConstant::ServerStartAreaIndex));
  SetShown(DecorativeIcon, !GameData::IsInGame());
  if (dw::GameObject* caption = ChildOf(DecorativeIcon, 1))
    if (auto* text = caption->GetComponent<dw::Text>()) {
      text->text(StringConstant::Decoratives);
      text->font(dw::Font(StringConstant::getFont()));
    }
  // Both kinds are set up in turn, which fills the machine and the food details once each; the
  // food screen comes last and so is the one stored and shown.
  SetUpgradeScreen(UpGradeScreenId::MachineScreen);
  SetUpgradeScreen(UpGradeScreenId::FoodScreen);
  if (!MapHelpGenerator::Instance()->isShowingHelp) StartScroll();
}

void FoodUpgradeManager::SetUpgradeScreen(UpGradeScreenId screenId) {
  const int area = Area();
  // Stored before setItemInfo runs at the end, because that reads the kind back through StoredKind
  // rather than taking it as an argument.
  if (area >= 0 && area < static_cast<int>(Constant::CurrentSelectedUpgradeSreen.size()))
    Constant::CurrentSelectedUpgradeSreen[static_cast<size_t>(area)] = screenId;
  SetShown(UpgradeInfoPanel, true);
  SetShown(AreaListHolder, true);
  for (const auto& o : UpgradeDetailBgImgObjects) SetShown(o, false);
  for (const auto& o : UpgradeDetailInfoObjects) SetShown(o, false);
  // Every area's list and backgrounds hidden, so that no other area's stay on.
  std::vector<dw::Ref<dw::GameObject>> holders = UpgradeDetailBgImgObjects;
  // holders is a copy, so adding the list holder leaves the configured backgrounds as they are.
  holders.push_back(AreaListHolder);
  for (const auto& holder : holders)
    if (holder)
      for (dw::Transform* child : holder->transform().children()) child->gameObject().SetActive(false);
  // The kind's number is the index into the two detail lists, and the area's index picks the child
  // in each holder. A kind outside the lists leaves the backgrounds and area lists hidden.
  const int kind = static_cast<int>(screenId);
  if (auto* bg = At(UpgradeDetailBgImgObjects, kind)) {
    SetShown(*bg, true);
    SetShown(ChildOf(AreaListHolder, area), true);
    SetShown(ChildOf(*bg, area), true);
  }
  if (auto* info = At(UpgradeDetailInfoObjects, kind)) SetShown(*info, true);
  setItemInfo();
}

// Refreshes the recommendations and fills the detail panel for the area's stored kind and selected
// item. It takes no argument: the kind and the item are read from the Constant lists, so these
// must be written before the call.
void FoodUpgradeManager::setItemInfo() {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  Constant::CurrentRecommendedMachine = upgrades->GetRecommendedMachine();
  Constant::CurrentRecommendedInGreDient = upgrades->GetRecommendedFood();
  // Shown here first, as the last item may have been locked; LockNotice hides it again for a
  // locked one.
  SetShown(UpgradeInfoPanel, true);
  SetShown(SuperStoveDetailInfoObjects, false);
  SetShown(ExtraStorageInfoObjects, false);
  const int area = Area();
  const bool known = area >= 0 && area < static_cast<int>(Constant::CurrentSelectedMachine.size());
  const UpGradeScreenId kind = StoredKind();
  auto tint = [&](int index) {
    if (upgradeBgImage && index < static_cast<int>(upgradeBgColors.size()))
      upgradeBgImage->color(upgradeBgColors[static_cast<size_t>(index)]);
  };
  if (kind == UpGradeScreenId::FoodScreen && known) {
    Write(MainTittleText, StringConstant::Upgrades);
    tint(0);
    FoodDetail(Constant::CurrentSelectedInGreDient[static_cast<size_t>(area)]);
    SetShown(CoinIcon, true);
  } else if (kind == UpGradeScreenId::MachineScreen && known) {
    const MACHINE_IDS machine = Constant::CurrentSelectedMachine[static_cast<size_t>(area)];
    Write(MainTittleText, StringConstant::Upgrades);
    // Purchasable machines swap the common info object for one of two special panels, use the
    // second background colour and hide the coin; the other branch brings the common look back.
    if (IsSuperMachine(machine) || IsExtraStorage(machine)) {
      if (auto* info = At(UpgradeDetailInfoObjects, 0)) SetShown(*info, false);
      tint(1);
      SetShown(IsExtraStorage(machine) ? ExtraStorageInfoObjects : SuperStoveDetailInfoObjects, true);
      PurchasableDetail(machine);
      SetShown(CoinIcon, false);
    } else {
      if (auto* info = At(UpgradeDetailInfoObjects, 0)) SetShown(*info, true);
      tint(0);
      MachineDetail(machine);
      SetShown(CoinIcon, true);
    }
  } else {
    // Without a known area and kind there is no item to describe, so the title, price and gem icon
    // stay as they were.
    return;
  }
  SetShown(GemIcon, false);
}

void FoodUpgradeManager::PriceFace(bool shown, bool coin) {
  SetShown(ItemUpgradePriceObject, shown);
  if (ItemUpgradePriceCoinImage) ItemUpgradePriceCoinImage->gameObject().SetActive(coin);
}

void FoodUpgradeManager::TextFace(bool shown, bool grey, const std::string& text) {
  if (ItemUpgradeButtonImage) {
    ItemUpgradeButtonImage->gameObject().SetActive(shown);
    // Starts from the default material on each call, so a button greyed for a maxed item regains
    // its colour for the next one.
    dw::MaterialRef material = dw::Graphic::defaultMaterial();
    if (grey) {
      GameManager* map = GameManager::Instance.get();
      // The map's grey material is used when the map has one; otherwise one is looked up by name.
      material = map && map->GrayMaterial ? map->GrayMaterial : dw::Material::Named("Grayscale");
    }
    ItemUpgradeButtonImage->material(material);
  }
  // Written whether or not the image shows: for an upgradable item the image is hidden and the
  // label still gets the upgrade wording.
  Write(ItemUpgradeButtonText, text);
}

void FoodUpgradeManager::LockNotice(int unlockLevel) {
  SetShown(UpgradeInfoPanel, false);
  SetShown(LockInfoPanel, true);
  Write(ItemLockTittleText, StringConstant::Locked);
  const std::string n = std::to_string(unlockLevel);
  // Hindi puts the number first: level 5 reads as the number and then the phrase; other languages
  // put the phrase first and end with dots.
  Write(ItemUnlockText, LocalizationManager::Language() == "Hindi" ? n + " " + StringConstant::Unlock_At_Level
                                                                   : StringConstant::Unlock_At_Level + " " + n + "...");
}

// Fills the panel for an ordinary machine in one of four ways: locked, at its maximum, without a
// price row for the next level, or upgradable with its price. Each but the first has the title and
// the preview set before it branches.
void FoodUpgradeManager::MachineDetail(MACHINE_IDS machineId) {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  GameData* game = GameData::Instance();
  if (!upgrades->IsMachineUnlocked(machineId)) {
    LockNotice(upgrades->GetMachineUnlockLevel(machineId));
    return;
  }
  SetShown(LockInfoPanel, false);
  Write(ItemTittleText, ReceipeDeseigner::Instance()->GetMachineTittle(machineId));
  const int level = game->GetMachineUpgradeLevel(machineId);
  setMachineImage(machineId, level);
  PriceFace(true, true);
  if (game->IsMachineMaxUpgraded(machineId)) {
    PriceFace(false, true);
    TextFace(true, true, StringConstant::Max);
    return;
  }
  const std::optional<int> price = MachinePrice(machineId, level + 1);
  if (!price) {
    // No row for the next level (logged by the table): nothing to buy.
    PriceFace(false, true);
    TextFace(true, true, StringConstant::Upgrade);
    return;
  }
  if (ItemUpgradePriceText)
    Write(ItemUpgradePriceText, UpgradeHelpShowing() ? StringConstant::FREE : " " + std::to_string(*price));
  TextFace(false, false, StringConstant::Upgrade);
}

// Follows MachineDetail for a food, with the price taken straight from GetFoodUpgradePice for the
// next level: at level 0 it asks for level 1.
void FoodUpgradeManager::FoodDetail(INGREDIENTS_IDS ingId) {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  GameData* game = GameData::Instance();
  if (!upgrades->IsFoodUnlocked(ingId)) {
    LockNotice(upgrades->GetIngredientUnlockLevel(ingId));
    return;
  }
  SetShown(LockInfoPanel, false);
  Write(ItemTittleText, ReceipeDeseigner::Instance()->GetReceipeTittleFromIngId(ingId));
  const int level = game->GetIngredientUpgradeLevel(ingId);
  setIngImage(ingId, level);
  PriceFace(true, true);
  if (game->IsIngredientMaxUpgraded(ingId)) {
    PriceFace(false, true);
    TextFace(true, true, StringConstant::Max);
    return;
  }
  Write(ItemUpgradePriceText, " " + std::to_string(upgrades->GetFoodUpgradePice(ingId, level + 1)));
  TextFace(false, false, StringConstant::Upgrade);
}

// Purchasable machines have no levels here: the price text is emptied, and the button reads
// Purchase or Purchased from the bought flag. The lock panel is closed in either case.
void FoodUpgradeManager::PurchasableDetail(MACHINE_IDS machineId) {
  SetShown(LockInfoPanel, false);
  Write(ItemTittleText, ReceipeDeseigner::Instance()->GetMachineTittle(machineId));
  if (IsExtraStorage(machineId)) {
    setExtraStorageImage(machineId);
  } else if (auto* previews = At(AreaImageList, Area())) {
    // A super machine has no preview: none of the area's machines shows.
    for (const auto& p : previews->machineList) SetShown(p.machineObject, false);
  }
  const bool purchased = GameData::Instance()->IsMachinePurChased(machineId);
  PriceFace(!purchased, false);
  Write(ItemUpgradePriceText, "");
  TextFace(true, false, purchased ? StringConstant::Purchased : StringConstant::Purchase);
}

void FoodUpgradeManager::OnclosePressed() {
  if (GameData::IsInGame()) {
    UIManager::Instance()->CloseFoodUpgradePanel();
  } else if (GameManager* map = GameManager::Instance.get()) {
    map->CloseFoodUpgradePanel();
  }
}

void FoodUpgradeManager::OnDecorationPressed() {
  // A press that the help rules out ends here, before any sound.
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // In a level the button makes its sound and nothing more, since the decorative list is opened
  // through the map; Reset hides the icon there too.
  if (GameData::IsInGame()) return;
  GameManager* map = GameManager::Instance.get();
  if (!map) return;
  map->OpenDecorativeListPanel();
  map->CloseFoodUpgradePanel();
  if (map->TargetPanel && map->TargetPanel->activeSelf()) map->CloseTargetLevelPanel();
}

void FoodUpgradeManager::OnTrigerAdPressed() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  AdMobSdkManager::Instance()->ShowTrigerAd("UpgradeScreenTrigered");
}

// ------------------------------------------------------------------ previews and stat lines

int FoodUpgradeManager::getMachineIndex(MACHINE_IDS machineId) const {
  const int area = Area();
  // Gives -1 for an unknown area or machine; At turns that into nullptr, so callers pass it on
  // unchecked.
  if (area < 0 || area >= static_cast<int>(AreaImageList.size())) return -1;
  const auto& list = AreaImageList[static_cast<size_t>(area)].machineList;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].machineId == machineId) return static_cast<int>(i);
  return -1;
}

int FoodUpgradeManager::getIngIndex(INGREDIENTS_IDS ingId) const {
  const int area = Area();
  if (area < 0 || area >= static_cast<int>(AreaImageList.size())) return -1;
  const auto& list = AreaImageList[static_cast<size_t>(area)].ingList;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].ingId == ingId) return static_cast<int>(i);
  return -1;
}

// Hides every machine preview of the area, then shows and draws the one for this machine, so a
// preview left from the last selection cannot stay on. The stat lines are filled even when there
// is no preview.
void FoodUpgradeManager::setMachineImage(MACHINE_IDS machineId, int upgradeLevel) {
  if (auto* previews = At(AreaImageList, Area())) {
    for (const auto& p : previews->machineList) SetShown(p.machineObject, false);
    if (auto* entry = At(previews->machineList, getMachineIndex(machineId)))
      if (dw::GameObject* preview = entry->machineObject.get()) {
        preview->SetActive(true);
        // A machine that upgrade_pictures does not know has its preview hidden again, so no
        // undrawn picture shows.
        if (!ApplyMachinePicture(machineId, preview->transform(), upgradeLevel, upgrade_pictures::Use::Preview).known)
          preview->SetActive(false);
      }
  }
  MachineStatLines(machineId, upgradeLevel);
}

// Fills the quantity, cooking and burning lines. At the maximum each shows a single value; below
// it, a line appears when the next level improves that value and shows old and new, so a level
// that only adds slots leaves just the quantity line.
void FoodUpgradeManager::MachineStatLines(MACHINE_IDS machineId, int upgradeLevel) {
  UpgradeInfo* quantity = MachineQuantityUpgradeBar.get();
  UpgradeInfo* cooking = MachineCookingUpgradeBar.get();
  UpgradeInfo* burning = MachineBurningUpgradeBar.get();
  auto show = [](UpgradeInfo* line, bool on) {
    if (line) line->gameObject().SetActive(on);
  };
  // One level's values, from either shape of row.
  struct Values {
    int quantity = 0, cookingPer = 0, burnPer = 0;
    float cookingTime = 0, burnTime = 0;
  };
  const bool stove = design_catalog::IsStove(machineId);
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  // Brings both row shapes into one struct, so the comparisons below are written once. The values
  // are given by position and must follow the order of the members; an ordinary machine gets 0 for
  // burning.
  auto values = [&](int level) -> std::optional<Values> {
    if (stove) {
      const STOVE_UPGRADE_DATA* r = upgrades->GetSpecialUpgradeRow(machineId, level);
      if (!r) return std::nullopt;
      return Values{r->StoveQuantity, r->StoveCookingPer, r->StoveBurnPer, r->StoveCookingTimeToDisplay,
                    r->StoveBurnTimeToDisplay};
    }
    const UPGRADE_DATA* r = upgrades->GetUpgradeRow(machineId, level);
    if (!r) return std::nullopt;
    return Values{r->Quantity, r->CookingPer, 0, r->CookingTimeToDisplay, 0};
  };
  const std::optional<Values> now = values(upgradeLevel);
  if (!now) {
    show(quantity, false);
    show(cooking, false);
    show(burning, false);
    return;
  }
  if (GameData::Instance()->IsMachineMaxUpgraded(machineId)) {
    show(quantity, true);
    if (quantity) quantity->setMaxText(std::to_string(now->quantity));
    show(cooking, true);
    if (cooking) cooking->setMaxText(TimeText(now->cookingTime));
    // Burning applies to stoves; for other machines the line stays hidden, and their burn values
    // are zero fillers.
    show(burning, stove);
    if (stove && burning) burning->setMaxText(TimeText(now->burnTime));
    return;
  }
  const std::optional<Values> next = values(upgradeLevel + 1);
  if (!next) {
    show(quantity, false);
    show(cooking, false);
    show(burning, false);
    return;
  }
  // Going from 2 to 3 slots shows the line with 2 and 3; from 3 to 3 hides it.
  const bool moreSlots = next->quantity > now->quantity;
  show(quantity, moreSlots);
  if (moreSlots && quantity) quantity->setText(std::to_string(now->quantity), std::to_string(next->quantity));
  // The choice goes by cookingPer, where less is better, while the text shows the display times.
  // Burning is the reverse: a larger burnPer shows the line.
  const bool faster = next->cookingPer < now->cookingPer;
  show(cooking, faster);
  if (faster && cooking) cooking->setText(TimeText(now->cookingTime), TimeText(next->cookingTime));
  const bool longer = stove && next->burnPer > now->burnPer;
  show(burning, longer);
  if (longer && burning) burning->setText(TimeText(now->burnTime), TimeText(next->burnTime));
}

void FoodUpgradeManager::setIngImage(INGREDIENTS_IDS ingId, int upgradeLevel) {
  if (auto* previews = At(AreaImageList, Area())) {
    for (const auto& p : previews->ingList) SetShown(p.ingObject, false);
    // An id that is no ingredient skips the lookup, and the area's food previews stay hidden.
    if (design_ids::IsIngredient(ingId))
      if (auto* entry = At(previews->ingList, getIngIndex(ingId)))
        if (dw::GameObject* preview = entry->ingObject.get()) {
          preview->SetActive(true);
          ApplyFoodPicture(ingId, preview->transform(), upgradeLevel);
        }
  }
  FoodPriceLine(ingId, upgradeLevel);
}

// Both bar widths are measured against the food's top price. With price 10, next 12 and top 20 the
// bar gets 10 of 20 now and 12 of 20 after, and the text shows 10 and 12 with an arrow between.
void FoodUpgradeManager::FoodPriceLine(INGREDIENTS_IDS ingId, int upgradeLevel) {
  UpgradeBar* bar = FoodPriceUpgradeBar.get();
  if (!bar) return;
  bar->gameObject().SetActive(true);
  ReceipeDeseigner* recipes = ReceipeDeseigner::Instance();
  const int price = recipes->GetFoodPrice(ingId, upgradeLevel);
  const int top = recipes->GetFoodMaxPrice(ingId);
  bar->setCurrentUpgradeWidth(static_cast<float>(price), static_cast<float>(top));
  if (GameData::Instance()->IsIngredientMaxUpgraded(ingId)) {
    // At the maximum there is no next price to ask for, so both widths use the present one and the
    // text is a single number.
    bar->setAfterUpgradeWidth(static_cast<float>(price), static_cast<float>(top));
    bar->setText(std::to_string(top), StringConstant::getEnglishFont());
    return;
  }
  const int next = recipes->GetFoodPrice(ingId, upgradeLevel + 1);
  bar->setAfterUpgradeWidth(static_cast<float>(next), static_cast<float>(top));
  bar->setText(std::to_string(price) + "  >  " + std::to_string(next), StringConstant::getEnglishFont());
}

// Shows the storage's preview object as it is, without ApplyMachinePicture or stat lines, since
// this item has no upgrade levels here.
void FoodUpgradeManager::setExtraStorageImage(MACHINE_IDS machineId) {
  auto* previews = At(AreaImageList, Area());
  if (!previews) return;
  for (const auto& p : previews->machineList) SetShown(p.machineObject, false);
  if (auto* entry = At(previews->machineList, getMachineIndex(machineId))) SetShown(entry->machineObject, true);
}

// ------------------------------------------------------------------ images of downloaded areas

dw::Routine FoodUpgradeManager::loadSpriteImage(int index) {
  if (!LoadAssetBundle::LoadAssetBundleEnable) co_return;
  // The index picks from the two atlas tables, which have three entries each; any other value ends
  // the routine before a load.
  if (index < 0 || index > 2) co_return;
  const size_t i = static_cast<size_t>(index);
  // The two loads run one after the other: the background set is asked for once the map set is
  // done.
  co_await LoadAssetBundle::Instance()->LoadSpritesFromBundle(index, kMapAtlas[i], 0);
  co_await LoadAssetBundle::Instance()->LoadSpritesFromBundle(index, kBackgroundAtlas[i], 1);
}

void FoodUpgradeManager::loadImages(int index) { StartCoroutine(loadSpriteImage(index)); }

// Gives the current area's images the sprites of one downloaded set: entries with another ImageId
// are skipped, and each image gets its own request by name.
void FoodUpgradeManager::LoadAreaImages(int imageId) {
  const int area = Area();
  auto* entry = At(AreaBundleSpriteDataList, area);
  if (!entry) return;
  const int index = area - VexelConstant::ServerStartAreaIndex;
  LoadAssetBundle* bundles = LoadAssetBundle::Instance();
  for (const BUNDLE_IMAGE_DATA& data : entry->SpriteData) {
    if (data.ImageId != imageId) continue;
    for (const dw::Ref<dw::Image>& image : data.Images) {
      // The callback may run after this loop has moved on, so it captures its own copy of the
      // reference and tests it before use.
      dw::Ref<dw::Image> target = image;
      bundles->LoadSprite(index, imageId, data.ImageName, [target](const dw::Sprite& sprite) {
        // A picture the set lacks leaves the image as it was.
        if (target && sprite) target->sprite(sprite);
      });
    }
  }
}

// The registered names are what content binds to, so they must stay when a member is renamed;
// OnSelectUpgradeScreen already differs from its member, OnSelectUpgradeScreenByNumber.
DISHWOLD_COMPONENT(FoodUpgradeManager)
    .field("AreaBundleSpriteDataList", &FoodUpgradeManager::AreaBundleSpriteDataList)
    .field("CoinIcon", &FoodUpgradeManager::CoinIcon)
    .field("GemIcon", &FoodUpgradeManager::GemIcon)
    .field("upgradeBgColors", &FoodUpgradeManager::upgradeBgColors)
    .field("upgradeBgImage", &FoodUpgradeManager::upgradeBgImage)
    .field("upgradeAnimator", &FoodUpgradeManager::upgradeAnimator)
    .field("ScrollData", &FoodUpgradeManager::ScrollData)
    .field("AreaListHolder", &FoodUpgradeManager::AreaListHolder)
    .field("UpgradeDetailBgImgObjects", &FoodUpgradeManager::UpgradeDetailBgImgObjects)
    .field("UpgradeDetailInfoObjects", &FoodUpgradeManager::UpgradeDetailInfoObjects)
    .field("SuperStoveDetailInfoObjects", &FoodUpgradeManager::SuperStoveDetailInfoObjects)
    .field("ExtraStorageInfoObjects", &FoodUpgradeManager::ExtraStorageInfoObjects)
    .field("MachineCookingUpgradeBar", &FoodUpgradeManager::MachineCookingUpgradeBar)
    .field("MachineBurningUpgradeBar", &FoodUpgradeManager::MachineBurningUpgradeBar)
    .field("MachineQuantityUpgradeBar", &FoodUpgradeManager::MachineQuantityUpgradeBar)
    .field("FoodPriceUpgradeBar", &FoodUpgradeManager::FoodPriceUpgradeBar)
    .field("MainTittleText", &FoodUpgradeManager::MainTittleText)
    .field("UpgradeInfoPanel", &FoodUpgradeManager::UpgradeInfoPanel)
    .field("LockInfoPanel", &FoodUpgradeManager::LockInfoPanel)
    .field("ItemLockTittleText", &FoodUpgradeManager::ItemLockTittleText)
    .field("ItemUnlockText", &FoodUpgradeManager::ItemUnlockText)
    .field("ItemTittleText", &FoodUpgradeManager::ItemTittleText)
    .field("ItemUpgradePriceObject", &FoodUpgradeManager::ItemUpgradePriceObject)
    .field("ItemUpgradePriceCoinImage", &FoodUpgradeManager::ItemUpgradePriceCoinImage)
    .field("ItemUpgradePriceText", &FoodUpgradeManager::ItemUpgradePriceText)
    .field("ItemUpgradeButtonImage", &FoodUpgradeManager::ItemUpgradeButtonImage)
    .field("ItemUpgradeButtonText", &FoodUpgradeManager::ItemUpgradeButtonText)
    .field("AreaImageList", &FoodUpgradeManager::AreaImageList)
    .field("Cooking_Time", &FoodUpgradeManager::Cooking_Time)
    .field("Burning_Time", &FoodUpgradeManager::Burning_Time)
    .field("Quantity", &FoodUpgradeManager::Quantity)
    .field("Food_Price", &FoodUpgradeManager::Food_Price)
    .field("This_Mega_Stove_will_prevent_your_dishes_from_burning",
           &FoodUpgradeManager::This_Mega_Stove_will_prevent_your_dishes_from_burning)
    .field("TrigerAdIcon", &FoodUpgradeManager::TrigerAdIcon)
    .field("SporserAdAnimator", &FoodUpgradeManager::SporserAdAnimator)
    .field("DecorativeIcon", &FoodUpgradeManager::DecorativeIcon)
    .field("Grillmoor_Gems", &FoodUpgradeManager::Grillmoor_Gems)
    .method("PlayUpgradeEffect", &FoodUpgradeManager::PlayUpgradeEffect)
    .method("OnclosePressed", &FoodUpgradeManager::OnclosePressed)
    .method("OnDecorationPressed", &FoodUpgradeManager::OnDecorationPressed)
    .method("OnTrigerAdPressed", &FoodUpgradeManager::OnTrigerAdPressed)
    .method("OnUpgradeButtonPress", &FoodUpgradeManager::OnUpgradeButtonPress)
    .method("OnSelectUpgradeScreen", &FoodUpgradeManager::OnSelectUpgradeScreenByNumber)
    .method("OnUpgradeOver", &FoodUpgradeManager::OnUpgradeOver);
