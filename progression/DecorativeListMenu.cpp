/*
 * Shows the decorative list of the area that LevelDesigner reports and puts its rows in buying
 * order. OnEnable switches the area's list object on and clears refreshList; the next Update then
 * runs Refresh, which sorts the rows and has each fill itself, and sets the flag so that later
 * frames do nothing. SortItems rebuilds decorativeItems, which getIndex searches, so positions
 * follow the latest sort.
 */
#include "progression/DecorativeListMenu.hpp"

#include "core/StringConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "progression/DecorativeItem.hpp"

namespace {
int Area() { return LevelDesigner::Instance()->AreaIndex(); }
}  // namespace

void DecorativeListMenu::Awake() { instance = this; }

// Answers nullptr for an area below zero or past the configured containers; SortItems then leaves
// the sorted list empty.
dw::GameObject* DecorativeListMenu::CurrentContainer() const {
  const int area = Area();
  if (area < 0 || static_cast<size_t>(area) >= DecoreativeListConatiner.size()) return nullptr;
  return DecoreativeListConatiner[static_cast<size_t>(area)].get();
}

void DecorativeListMenu::OnEnable() {
  if (dw::Text* title = Tittle.get()) {
    title->text(StringConstant::Decoratives);
    title->font(dw::Font(StringConstant::getFont()));
  }
  const int area = Area();
  for (size_t i = 0; i < DecoreativeList.size(); ++i)
    if (dw::GameObject* list = DecoreativeList[i].get()) list->SetActive(static_cast<int>(i) == area);
  refreshList = false;
}

void DecorativeListMenu::Update() {
  if (refreshList) return;
  Refresh();
  refreshList = true;
}

void DecorativeListMenu::Refresh() {
  SortItems();
  for (const dw::Ref<DecorativeItem>& row : decorativeItems)
    if (DecorativeItem* item = row.get()) item->setItemId();
}

void DecorativeListMenu::SortItems() {
  decorativeItems.clear();
  dw::GameObject* container = CurrentContainer();
  if (!container) return;
  // The children are collected before any of them moves, because SetSiblingIndex changes the order
  // that GetChild walks. Each of the three passes keeps this order: children that are locked,
  // bought, buyable become buyable, bought, locked.
  std::vector<DecorativeItem*> rows;
  for (int i = 0; i < container->transform().childCount(); ++i)
    if (DecorativeItem* row = container->transform().GetChild(i)->gameObject().GetComponent<DecorativeItem>())
      rows.push_back(row);
  for (DecorativeItem* row : rows)
    if (row->IsUnlockedNotPurchased()) decorativeItems.emplace_back(row);
  for (DecorativeItem* row : rows)
    if (row->IsPurchased()) decorativeItems.emplace_back(row);
  for (DecorativeItem* row : rows)
    if (row->IsLocked()) decorativeItems.emplace_back(row);
  for (size_t k = 0; k < decorativeItems.size(); ++k)
    if (DecorativeItem* row = decorativeItems[k].get()) row->transform().SetSiblingIndex(static_cast<int>(k));
}

int DecorativeListMenu::getIndex(DecorativeId id) const {
  for (size_t k = 0; k < decorativeItems.size(); ++k)
    if (const DecorativeItem* row = decorativeItems[k].get(); row && row->decorativeId == id) return static_cast<int>(k);
  return 0;
}

void DecorativeListMenu::closePressed() {
  // Hides the lists of every area, not just the current one, so the close does not depend on the
  // area index.
  for (const dw::Ref<dw::GameObject>& list : DecoreativeList)
    if (dw::GameObject* l = list.get()) l->SetActive(false);
  if (GameManager* map = GameManager::Instance.get()) map->CloseDecorativeListPanel();
  if (MapScreen* hub = engine().FindObjectOfType<MapScreen>()) hub->RotateWheel();
}

DISHWOLD_COMPONENT(DecorativeListMenu)
    .field("Tittle", &DecorativeListMenu::Tittle)
    .field("DecoreativeList", &DecorativeListMenu::DecoreativeList)
    .field("DecoreativeListConatiner", &DecorativeListMenu::DecoreativeListConatiner)
    .method("closePressed", &DecorativeListMenu::closePressed);
