/*
 * Keeps the tile of one purchasable machine in step with the machine id stored for the current
 * area in Constant::CurrentSelectedMachine. A press or ShowSuperStove writes this tile's id there
 * and has the upgrades screen refresh its details. Tiles do not address each other: one that finds
 * another id stored drops its highlight at its next Update. isSelected therefore only mirrors the
 * shared array for drawing.
 */
#include "progression/SuperStoveItemInfo.hpp"

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "help/MapHelpGenerator.hpp"
#include "progression/FoodUpgradeManager.hpp"

namespace {
int Area() { return LevelDesigner::Instance()->AreaIndex(); }
bool Known(int area) { return area >= 0 && area < static_cast<int>(Constant::CurrentSelectedMachine.size()); }
}  // namespace

void SuperStoveItemInfo::OnEnable() {
  if (!Tittle) return;
  Tittle->text(ReceipeDeseigner::Instance()->GetMachineTittle(machineId));
  Tittle->font(dw::Font(StringConstant::getFont()));
}

void SuperStoveItemInfo::Start() {
  // The plain background goes on first, so a tile that is not the stored one also starts with a
  // defined look.
  Select(false);
  if (IsAreaSelection()) Select(true);
}

void SuperStoveItemInfo::Update() {
  // This only takes the highlight away; a tile gains it through Start or Choose.
  if (isSelected && !IsAreaSelection()) Select(false);
}

bool SuperStoveItemInfo::IsAreaSelection() const {
  const int area = Area();
  return Known(area) && Constant::CurrentSelectedMachine[static_cast<size_t>(area)] == machineId;
}

void SuperStoveItemInfo::Select(bool on) {
  isSelected = on;
  const size_t look = on ? 1 : 0;
  if (BgImage && look < BgSprites.size()) BgImage->sprite(BgSprites[look]);
}

void SuperStoveItemInfo::Choose() {
  Select(true);
  const int area = Area();
  // For an area outside the array nothing is stored, so the next Update removes the highlight
  // again.
  if (Known(area)) Constant::CurrentSelectedMachine[static_cast<size_t>(area)] = machineId;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) screen->setItemInfo();
}

void SuperStoveItemInfo::OnSelection() {
  const MAP_HELP_POSTION_ID position = machineId == MACHINE_IDS::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER
                                           ? MAP_HELP_POSTION_ID::HELP_POS_MACHINE_PURCHASE_ITEM
                                           : MAP_HELP_POSTION_ID::HELP_POS_NONE;
  // Map help can refuse the press, and then neither the selection nor the sound happens.
  if (MapHelpGenerator::Instance()->IsInValidPress(position)) return;
  Choose();
}

void SuperStoveItemInfo::ShowSuperStove() {
  // Unlike a press, this skips the help check; a tile already selected is only scrolled into view,
  // without the sound.
  if (!isSelected) Choose();
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get())
    if (auto* rect = gameObject().GetComponent<dw::RectTransform>())
      screen->setItemTobeVisibleInPanel(*rect, UpGradeScreenId::MachineScreen);
}

void SuperStoveItemInfo::CheckItemVisibility() {
  if (!isSelected || FoodUpgradeManager::StoredKind() != UpGradeScreenId::MachineScreen) return;
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get())
    if (auto* rect = gameObject().GetComponent<dw::RectTransform>())
      screen->setItemTobeVisibleInPanel(*rect, UpGradeScreenId::MachineScreen);
}

DISHWOLD_COMPONENT(SuperStoveItemInfo)
    .field("BgSprites", &SuperStoveItemInfo::BgSprites)
    .field("BgImage", &SuperStoveItemInfo::BgImage)
    .field("machineId", &SuperStoveItemInfo::machineId)
    .field("Tittle", &SuperStoveItemInfo::Tittle)
    .method("OnSelection", &SuperStoveItemInfo::OnSelection)
    .method("ShowSuperStove", &SuperStoveItemInfo::ShowSuperStove);
