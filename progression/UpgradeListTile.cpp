/*
 * Keeps a tile of the upgrades list in step with stored state by asking for it at each Update.
 * Level, lock, kind and selection are read anew, and the dots, picture, recommendation mark and
 * frame are redrawn only on a difference; currentUpgradeLevel and isSelected hold what was last
 * drawn. A press runs the other way: OnSelection stores the kind and the item, then has the screen
 * switch to that kind. The tile selected before drops its frame at its own next Update.
 */
#include "progression/UpgradeListTile.hpp"

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "help/MapHelpGenerator.hpp"
#include "progression/FoodUpgradeManager.hpp"

namespace {
int CurrentArea() { return LevelDesigner::Instance()->AreaIndex(); }

UpGradeScreenId StoredKind() { return FoodUpgradeManager::StoredKind(); }

void SetShown(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void UpgradeListTile::OnEnable() {
  if (areaIndex == CurrentArea()) SetPictureLevel(Level());
  // Passes the mark's present state back in, so its visibility stays while its text and font are
  // renewed.
  setRecommended(recommended && recommended->activeSelf());
}

void UpgradeListTile::Start() {
  if (!Unlocked()) return;
  const int max = MaxLevel();
  for (size_t i = 0; i < DotImages.size(); ++i) {
    if (!DotImages[i]) continue;
    // The dots are all set to the first sprite before FillDots paints the reached ones over them.
    if (!DotSprites.empty()) DotImages[i]->sprite(DotSprites[0]);
    // With five dots and a top level of 3, dots 0 to 2 show and the other two are hidden.
    DotImages[i]->gameObject().SetActive(static_cast<int>(i) < max);
  }
  if (StoredKind() == Kind() && IsAreaSelection()) Select(true);
  currentUpgradeLevel = Level();
  FillDots(currentUpgradeLevel);
  CheckRecommendation();
}

void UpgradeListTile::Update() {
  if (Unlocked()) {
    const int level = Level();
    if (level != currentUpgradeLevel) {
      currentUpgradeLevel = level;
      FillDots(level);
      SetPictureLevel(level);
    }
    CheckRecommendation();
    // Back on this tile's kind (a kind button), the stored selection shows its frame again.
    if (!isSelected && StoredKind() == Kind() && IsAreaSelection()) Select(true);
  }
  // Outside the unlocked branch, so a locked tile can lose its frame too.
  if (isSelected && (StoredKind() != Kind() || !IsAreaSelection())) Select(false);
}

void UpgradeListTile::Select(bool on) {
  isSelected = on;
  SetShown(SelectionObject, on);
}

// Paints the reached dots only and empties none, so it relies on levels going up; level 2 fills
// dots 0 and 1.
void UpgradeListTile::FillDots(int upgradeLevel) {
  if (DotSprites.size() < 2) return;
  for (int i = 0; i < upgradeLevel && i < static_cast<int>(DotImages.size()); ++i)
    if (DotImages[static_cast<size_t>(i)]) DotImages[static_cast<size_t>(i)]->sprite(DotSprites[1]);
}

void UpgradeListTile::OnSelection() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  Select(true);
  const int area = CurrentArea();
  // The kind and the item are both stored before the screen switches, so that it finds the new
  // selection in place.
  if (area >= 0 && area < static_cast<int>(Constant::CurrentSelectedUpgradeSreen.size()))
    Constant::CurrentSelectedUpgradeSreen[static_cast<size_t>(area)] = Kind();
  StoreSelection();
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) screen->SetUpgradeScreen(Kind());
}

void UpgradeListTile::CheckItemVisibility() {
  if (!isSelected || StoredKind() != Kind()) return;
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get())
    if (auto* rect = gameObject().GetComponent<dw::RectTransform>()) screen->setItemTobeVisibleInPanel(*rect, Kind());
}

// Returns true for the recommended tile of the stored kind, even when map help refused the press
// inside OnSelection; the tile is still scrolled into view.
bool UpgradeListTile::CheckItemRecommendation() {
  if (StoredKind() != Kind() || !IsRecommended()) return false;
  if (!isSelected) OnSelection();
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get())
    if (auto* rect = gameObject().GetComponent<dw::RectTransform>()) screen->setItemTobeVisibleInPanel(*rect, Kind());
  return true;
}

void UpgradeListTile::setRecommended(bool shown) {
  if (!recommended) return;
  recommended->SetActive(shown);
  // The label is looked for on the mark's first child; a mark without children is only switched on
  // or off.
  if (recommended->transform().childCount() > 0)
    if (auto* text = recommended->transform().GetChild(0)->gameObject().GetComponent<dw::Text>()) {
      text->text(StringConstant::Recommended);
      text->font(dw::Font(StringConstant::getFont()));
    }
}

void UpgradeListTile::CheckRecommendation() {
  const bool wanted = IsRecommended();
  // Compared with the object's own state, since this runs at each Update of an unlocked tile and
  // the text need not be set again.
  if (recommended && recommended->activeSelf() != wanted) setRecommended(wanted);
}

void UpgradeListTile::SetPictureLevel(int upgradeLevel) {
  // A locked tile ignores the level and shows the lock in place of its picture.
  if (!Unlocked()) {
    SetShown(LockObject, true);
    SetShown(ActaulObject, false);
    return;
  }
  SetShown(LockObject, false);
  SetShown(ActaulObject, true);
  ApplyPicture(upgradeLevel);
}

DISHWOLD_COMPONENT(UpgradeListTile)
    .field("areaIndex", &UpgradeListTile::areaIndex)
    .field("DotSprites", &UpgradeListTile::DotSprites)
    .field("DotImages", &UpgradeListTile::DotImages)
    .field("recommended", &UpgradeListTile::recommended)
    .field("ActaulObject", &UpgradeListTile::ActaulObject)
    .field("LockObject", &UpgradeListTile::LockObject)
    .field("SelectionObject", &UpgradeListTile::SelectionObject)
    .method("OnSelection", &UpgradeListTile::OnSelection);
