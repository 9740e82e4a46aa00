/*
 * Creates the objects of the upgrades screen, area by area, in one pass at Awake. BuildArea first
 * makes hidden previews and registers them in the screen's AreaImageList, then lines up the
 * purchasable-machine tiles, and last fills rows with machine and food tiles and sizes the scroll
 * content around them. The pictures come as shape trees from upgrade_pictures; BuildParts turns a
 * tree into nested image objects whose names and sprite paths follow the child indexes. The label,
 * the part path and the sprite name must therefore stay in step.
 */
#include "progression/UpgradeListBuilder.hpp"

#include <algorithm>

#include "data/GameData.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/MachineDeseigner.hpp"
#include "progression/FoodListItemInfo.hpp"
#include "progression/FoodUpgradeManager.hpp"
#include "progression/MachineListItemInfo.hpp"
#include "progression/SuperStoveItemInfo.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

using upgrade_pictures::Shape;
using upgrade_pictures::Use;

dw::RectTransform* RectOf(dw::GameObject* o) { return o ? o->GetComponent<dw::RectTransform>() : nullptr; }

// The fallback replaces both sides at once: a rect of 200 by 0 gives the fallback's width too, not
// 200.
dw::Vector2 SizeOf(dw::GameObject* o, dw::Vector2 fallback) {
  dw::RectTransform* rt = RectOf(o);
  if (!rt) return fallback;
  dw::Rect r = rt->rect();
  return r.width > 0 && r.height > 0 ? dw::Vector2{r.width, r.height} : fallback;
}

dw::GameObject* At(const std::vector<dw::Ref<dw::GameObject>>& list, int area) {
  return area >= 0 && area < static_cast<int>(list.size()) ? list[static_cast<size_t>(area)].get() : nullptr;
}

// The label is also the start of the sprite path, so a machine without a title falls back to its
// design name instead of an empty path.
std::string MachineLabel(MACHINE_IDS id) {
  std::string title = CustomAnalytics::GetMachineTittle(static_cast<int>(id));
  return title.empty() ? std::string(design_ids::Name(id)) : title;
}

std::string FoodLabel(INGREDIENTS_IDS id) {
  std::string title = CustomAnalytics::GetIngreDientTittle(static_cast<int>(id));
  return title.empty() ? std::string(design_ids::Name(id)) : title;
}

// The pictures are named under one folder by title and part (tools/art/art_screens.py draws them).
std::string SpriteName(const std::string& label) { return "Upgrades/" + label; }

}  // namespace

// The order here is the order of the tiles from left to right. Areas outside 0 to 4 offer nothing,
// although Awake builds up to eight.
std::vector<MACHINE_IDS> UpgradeListBuilder::PurchasableMachines(int area) {
  using K = MACHINE_IDS;
  switch (area) {
    case 0: return {K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER, K::C1_EXTRA_STORAGE};
    case 1: return {K::C2_SUPER_OVEN_FOR_DEVELOPER, K::C2_EXTRA_STORAGE};
    case 2: return {K::C3_SUPER_GRILL_FOR_DEVELOPER, K::C3_EXTRA_STORAGE};
    case 3: return {K::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER, K::R3_EXTRA_STORAGE};
    case 4: return {K::C5_SUPER_FISH_FRYER_FOR_DEVELOPER, K::C5_SUPER_NOODLE_FRYER_FOR_DEVELOPER, K::C5_EXTRA_STORAGE};
    default: return {};
  }
}

// Combines each machine level with each product level, and for the R3 deep fryer also with
// superBought false and true. With a top machine level of 3 and a top product level of 2 that is 4
// x 3 = 12 states, or 24 for that fryer. The tops are held at 0 or more, so there is at least one
// state; a machine without a product stays at product level 0.
std::vector<upgrade_pictures::MachineState> UpgradeListBuilder::MachineStates(MACHINE_IDS machineId) {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  const INGREDIENTS_IDS product = upgrade_pictures::ProductOf(machineId);
  const int productMax = product == INGREDIENTS_IDS::None ? 0 : upgrades->GetIngredientMaxUpgradeLevel(product);
  const bool fryer = machineId == MACHINE_IDS::R3_DEEP_FRYER;
  std::vector<upgrade_pictures::MachineState> states;
  for (int level = 0; level <= std::max(0, upgrades->GetMachineMaxUpgradeLevel(machineId)); ++level)
    for (int productLevel = 0; productLevel <= std::max(0, productMax); ++productLevel)
      for (int bought = 0; bought <= (fryer ? 1 : 0); ++bought) {
        upgrade_pictures::MachineState s;
        s.level = level;
        s.quantity = FoodUpgradeManager::SlotsAt(machineId, level).value_or(0);
        s.productLevel = productLevel;
        s.superBought = bought == 1;
        states.push_back(s);
      }
  return states;
}

void UpgradeListBuilder::Awake() {
  FoodUpgradeManager* screen = gameObject().GetComponent<FoodUpgradeManager>();
  if (!screen) {
    dw::Log::Error("UpgradeListBuilder on '" + gameObject().path() + "' has no upgrades screen beside it");
    return;
  }
  // Grown before the loop, because BuildArea indexes the list unchecked and holds a reference to
  // its entry, which a later resize could invalidate.
  if (screen->AreaImageList.size() < 8) screen->AreaImageList.resize(8);
  const size_t areas = std::min<size_t>(8, MachineDeseigner::Instance()->MES_AreaWiseData.size());
  for (size_t a = 0; a < areas; ++a) BuildArea(*screen, static_cast<int>(a));
}

dw::GameObject* UpgradeListBuilder::NewPart(dw::Transform& parent, const std::string& name, float x, float y,
                                            float width, float height, const std::string& sprite) {
  dw::GameObject* o = engine().CreateGameObject(name, &parent);
  auto* rt = o->AddComponent<dw::RectTransform>();
  // With both anchors and the pivot at the centre, sizeDelta is the part's plain size and x, y are
  // offsets from the parent's centre.
  rt->anchorMin({0.5f, 0.5f});
  rt->anchorMax({0.5f, 0.5f});
  rt->pivot({0.5f, 0.5f});
  // Nested parts shrink at each level and could reach zero or less; 4 is the smallest side.
  rt->sizeDelta({std::max(width, 4.0f), std::max(height, 4.0f)});
  rt->anchoredPosition({x, y});
  auto* image = o->AddComponent<dw::Image>();
  // Pictures take no pointer hits, so they do not cover the tile they are drawn on.
  image->raycastTarget(false);
  image->preserveAspect(true);  // the drawings keep their shape in tiles and previews alike
  image->SetSprite(sprite);
  return o;
}

// Calls itself for each child, with the child's area as the new parent size, until a shape has no
// children. The label must not be empty, since its last character is read; BuildArea passes it
// with a trailing space.
void UpgradeListBuilder::BuildParts(dw::Transform& parent, const Shape& shape, float width, float height,
                                    const std::string& label) {
  const int n = static_cast<int>(shape.children.size());
  if (n == 0) return;
  // Below the parent's own label, a small margin all round.
  constexpr float kMargin = 3;
  // The band at the top is kept for the parent's label. A height of 160 gives a band of 22 (0.26 x
  // 160 is over the cap), an inner height of 135 and a centre at (3 - 22) / 2 = -9.5, halfway
  // between the bottom margin and the band.
  const float band = std::min(height * 0.26f, 22.0f);
  const float innerW = width - 2 * kMargin;
  const float innerH = height - band - kMargin;
  const float centreY = (kMargin - band) / 2;
  for (int i = 0; i < n; ++i) {
    // The trailing space marks the root: "X " gives "X 0", and the children of that part become "X
    // 0.0", "X 0.1" and so on.
    const std::string path = label + (label.back() == ' ' ? "" : ".") + std::to_string(i);
    float w = innerW, x = 0;
    // Parts shown together share the width side by side; otherwise they all lie on the same full
    // area. With an inner width of 294 and three parts, each is (294 - 6) / 3 = 96 wide and they
    // stand at -99, 0 and 99.
    if (shape.together) {
      w = (innerW - static_cast<float>(n - 1) * kMargin) / static_cast<float>(n);
      x = -innerW / 2 + w / 2 + static_cast<float>(i) * (w + kMargin);
    }
    dw::GameObject* part = NewPart(parent, std::to_string(i), x, centreY, w, innerH, SpriteName(path));
    BuildParts(part->transform(), *shape.children[static_cast<size_t>(i)], w, innerH, path);
  }
}

void UpgradeListBuilder::BuildArea(FoodUpgradeManager& screen, int area) {
  const AreaMachineEuipmentServices& lists = MachineDeseigner::Instance()->MES_AreaWiseData[static_cast<size_t>(area)];
  AREA_SPRITE_DATA& previews = screen.AreaImageList[static_cast<size_t>(area)];
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();

  // Previews: one per machine and extra storage, and one per food.
  if (dw::GameObject* holder = At(MachinePreviewHolders, area)) {
    const dw::Vector2 size = SizeOf(holder, {300, 160});
    // A copy, so that the extra storages can be appended without changing the design table. The
    // super machines are left out and get no preview.
    std::vector<MACHINE_IDS> machines = lists.machinesList;
    for (MACHINE_IDS m : PurchasableMachines(area))
      if (FoodUpgradeManager::IsExtraStorage(m)) machines.push_back(m);
    for (MACHINE_IDS m : machines) {
      const std::string label = MachineLabel(m);
      dw::GameObject* preview =
          NewPart(holder->transform(), std::string(design_ids::Name(m)), 0, 0, size.x, size.y, SpriteName(label));
      // Previews start hidden; the entry added to machineList below ties each one to its machine
      // id.
      preview->SetActive(false);
      // Without a shape the preview keeps just its own sprite.
      if (auto shape = upgrade_pictures::MachineShape(m, Use::Preview, MachineStates(m)))
        BuildParts(preview->transform(), *shape, size.x, size.y, label + " ");
      previews.machineList.push_back({m, dw::Ref<dw::GameObject>(preview)});
    }
  }
  if (dw::GameObject* holder = At(FoodPreviewHolders, area)) {
    const dw::Vector2 size = SizeOf(holder, {300, 160});
    for (INGREDIENTS_IDS f : lists.ingList) {
      const std::string label = FoodLabel(f);
      dw::GameObject* preview =
          NewPart(holder->transform(), std::string(design_ids::Name(f)), 0, 0, size.x, size.y, SpriteName(label));
      preview->SetActive(false);
      if (auto shape = upgrade_pictures::FoodShape(f, upgrades->GetIngredientMaxUpgradeLevel(f)))
        BuildParts(preview->transform(), *shape, size.x, size.y, label + " ");
      previews.ingList.push_back({f, dw::Ref<dw::GameObject>(preview)});
    }
  }

  // The purchasable machines, side by side.
  if (dw::GameObject* holder = At(SuperStoveHolders, area); holder && SuperTile) {
    const float holderW = SizeOf(holder, {520, 44}).x;
    int i = 0;
    for (MACHINE_IDS m : PurchasableMachines(area)) {
      dw::GameObject* tile = engine().Instantiate(SuperTile, &holder->transform());
      if (!tile) continue;
      tile->name(std::string(design_ids::Name(m)));
      if (auto* info = tile->GetComponent<SuperStoveItemInfo>()) info->machineId = m;
      if (dw::RectTransform* rt = RectOf(tile)) {
        // Tiles run from the holder's left edge. In a holder 520 wide, tiles of 120 with a spacing
        // of 8 stand at -200 and -72. The index moves on only for a tile that was created, so a
        // failed one leaves no gap.
        const float w = rt->sizeDelta().x;
        rt->anchoredPosition({-holderW / 2 + w / 2 + static_cast<float>(i) * (w + Spacing), 0});
      }
      ++i;
    }
  }

  // The list: rows of machine tiles, then rows of food tiles.
  if (area >= static_cast<int>(screen.ScrollData.size())) return;
  const AREA_CONTAINER_DATA& data = screen.ScrollData[static_cast<size_t>(area)];
  dw::RectTransform* content = data.RectTransformList.get();
  dw::RectTransform* view = data.ScrollRectList ? RectOf(&data.ScrollRectList->gameObject()) : nullptr;
  if (!content || !view || !MachineTile || !FoodTile) return;
  const float viewH = view->rect().height;
  const float viewW = view->rect().width;
  // A configured 0 or less counts as 1, so that column can reach perRow and a new row begins.
  const int perRow = std::max(1, TilesPerRow);
  dw::Vector2 tileSize{0, 0};
  std::vector<dw::RectTransform*> rows;
  auto newRow = [&]() {
    dw::GameObject* row = engine().CreateGameObject("Row" + std::to_string(rows.size()), &content->transform());
    rows.push_back(row->AddComponent<dw::RectTransform>());
    return row;
  };
  // Centres a full row in the view and keeps a shorter one aligned to its left. Four tiles of 100
  // with a spacing of 8 make 424, so the columns stand at -162, -54, 54 and 162. It also records
  // the tile's size, and the last one placed sets the height of all rows, so both tile templates
  // should share one size.
  auto place = [&](dw::GameObject* tile, int column) {
    dw::RectTransform* rt = RectOf(tile);
    if (!rt) return;
    tileSize = rt->sizeDelta();
    const float rowW = static_cast<float>(perRow) * tileSize.x + static_cast<float>(perRow - 1) * Spacing;
    rt->anchoredPosition({-rowW / 2 + tileSize.x / 2 + static_cast<float>(column) * (tileSize.x + Spacing), 0});
  };
  auto picture = [&](dw::GameObject* object, const std::string& label, const std::unique_ptr<Shape>& shape) {
    if (!object) return;
    const dw::Vector2 size = SizeOf(object, {100, 84});
    if (auto* image = object->GetComponent<dw::Image>()) image->SetSprite(SpriteName(label));
    if (shape) BuildParts(object->transform(), *shape, size.x, size.y, label + " ");
  };

  dw::GameObject* row = nullptr;
  int column = 0;
  for (MACHINE_IDS m : lists.machinesList) {
    if (!row || column == perRow) {
      row = newRow();
      column = 0;
    }
    dw::GameObject* tile = engine().Instantiate(MachineTile, &row->transform());
    // The column has not moved yet, so the next tile takes this place.
    if (!tile) continue;
    tile->name(std::string(design_ids::Name(m)));
    if (auto* info = tile->GetComponent<MachineListItemInfo>()) {
      info->areaIndex = area;
      info->machineId = m;
      picture(info->MachineImageObject.get(), MachineLabel(m), upgrade_pictures::MachineShape(m, Use::Tile, MachineStates(m)));
    }
    place(tile, column++);
  }
  // Clearing the row makes the foods begin on a fresh one even if the last machine row has room:
  // with four per row, 5 machines and 3 foods take three rows.
  row = nullptr;
  for (INGREDIENTS_IDS f : lists.ingList) {
    if (!row || column == perRow) {
      row = newRow();
      column = 0;
    }
    dw::GameObject* tile = engine().Instantiate(FoodTile, &row->transform());
    if (!tile) continue;
    tile->name(std::string(design_ids::Name(f)));
    if (auto* info = tile->GetComponent<FoodListItemInfo>()) {
      info->areaIndex = area;
      info->ingId = f;
      picture(info->FoodImageObject.get(), FoodLabel(f),
              upgrade_pictures::FoodShape(f, upgrades->GetIngredientMaxUpgradeLevel(f)));
    }
    place(tile, column++);
  }
  // Rows from the view's top down; the content reaches below the last one,
  // and its own origin stays at the view's centre, where the scroll-into-view
  // rule measures, while its top meets the view's top.
  const float used = Spacing + static_cast<float>(rows.size()) * (tileSize.y + Spacing);
  const float height = std::max(viewH, used);
  // Puts the pivot half a view below the content's top. With a view of 400 and a content of 800 it
  // is 1 - 400 / 1600 = 0.75, which is 200 below the top; a content as high as the view gets 0.5.
  const float pivotY = 1 - viewH / (2 * height);
  content->anchorMin({0.5f, 0.5f});
  content->anchorMax({0.5f, 0.5f});
  content->sizeDelta({viewW, height});
  content->pivot({0.5f, pivotY});
  for (size_t r = 0; r < rows.size(); ++r) {
    // Anchored at the content's origin, so the position is the row's place in its units.
    rows[r]->anchorMin({0.5f, pivotY});
    rows[r]->anchorMax({0.5f, pivotY});
    rows[r]->sizeDelta({viewW, tileSize.y});
    // Each position is a row's centre. With a view of 400, a spacing of 8 and tiles 100 high, the
    // first row is at 200 - 8 - 50 = 142 and the second at 34.
    rows[r]->anchoredPosition(
        {0, viewH / 2 - Spacing - tileSize.y / 2 - static_cast<float>(r) * (tileSize.y + Spacing)});
  }
  // With the pivot set above, zero is the position scrolled to the top.
  content->anchoredPosition({0, 0});
}

DISHWOLD_COMPONENT(UpgradeListBuilder)
    .field("MachineTile", &UpgradeListBuilder::MachineTile)
    .field("FoodTile", &UpgradeListBuilder::FoodTile)
    .field("SuperTile", &UpgradeListBuilder::SuperTile)
    .field("TilesPerRow", &UpgradeListBuilder::TilesPerRow)
    .field("Spacing", &UpgradeListBuilder::Spacing)
    .field("SuperStoveHolders", &UpgradeListBuilder::SuperStoveHolders)
    .field("MachinePreviewHolders", &UpgradeListBuilder::MachinePreviewHolders)
    .field("FoodPreviewHolders", &UpgradeListBuilder::FoodPreviewHolders);
