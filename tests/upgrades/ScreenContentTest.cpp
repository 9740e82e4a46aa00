/*
 * Checks that the built screen holds everything the design data and the picture rules ask for,
 * area by area. The expected lists come from MachineDeseigner and UpgradeListBuilder and are
 * compared with the objects below each scroll content and each preview. The picture rules are then
 * run on the real tiles and previews, which reveals a part that a rule names but the screen lacks.
 * The remaining tests check the names of the pictures, whether each can be drawn, and the layout
 * of list and window in world coordinates.
 */
#include <gtest/gtest.h>

#include <set>

#include "UpgradesFixture.hpp"
#include "progression/UpgradeListBuilder.hpp"

namespace upgradestest {
namespace {

using ScreenContent = UpgradesFixture;

TEST_F(ScreenContent, EveryAreaListsItsMachinesThenItsFoodsAndThePurchasableMachinesBeside) {
  Show();
  // The screen's own check must come back empty, and building it must not have logged an error. If
  // it did, the dump of the log is printed with the failure.
  EXPECT_TRUE(Screen()->CheckContent().empty());
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
  const auto& lists = MachineDeseigner::Instance()->MES_AreaWiseData;
  // The loop below indexes eight areas, so another size has to end the test first.
  ASSERT_EQ(lists.size(), 8u);
  for (int a = 0; a < 8; ++a) {
    SCOPED_TRACE("area " + std::to_string(a));
    const auto& list = lists[static_cast<size_t>(a)];
    dw::RectTransform* content = Screen()->ScrollData[static_cast<size_t>(a)].RectTransformList.get();
    ASSERT_TRUE(content);
    // Collected row by row and from first to last tile, so the order of this list is the order on
    // the screen.
    std::vector<std::string> names;
    for (dw::Transform* row : content->transform().children()) {
      EXPECT_LE(row->childCount(), 4);
      for (dw::Transform* tile : row->children()) names.push_back(tile->gameObject().name());
    }
    // The names are compared by index below, which needs equal lengths.
    ASSERT_EQ(names.size(), list.machinesList.size() + list.ingList.size());
    // AreaMachineCount states the number of machines a second time and has to be kept in step with
    // the design list.
    EXPECT_EQ(static_cast<int>(list.machinesList.size()), FoodUpgradeManager::AreaMachineCount[static_cast<size_t>(a)]);
    for (size_t i = 0; i < names.size(); ++i) {
      // Machines come first, so past them the index into the foods is i less the number of
      // machines. With three machines, tile 3 is food 0.
      const std::string want(i < list.machinesList.size() ? design_ids::Name(list.machinesList[i])
                                                          : design_ids::Name(list.ingList[i - list.machinesList.size()]));
      EXPECT_EQ(names[i], want) << i;
    }
    // Purchasable machines: only those this screen offers, none for the downloaded areas.
    dw::GameObject* supers = Find(P("Detail/MachineBg/Area" + std::to_string(a) + "/Supers"));
    ASSERT_TRUE(supers);
    std::vector<K> offered;
    // Children without a SuperStoveItemInfo are passed over. The order of the others counts, as
    // the vectors are compared whole.
    for (dw::Transform* t : supers->transform().children())
      if (auto* info = t->gameObject().GetComponent<SuperStoveItemInfo>()) offered.push_back(info->machineId);
    EXPECT_EQ(offered, UpgradeListBuilder::PurchasableMachines(a));
    // Asked separately, because the comparison above would also pass if the builder listed
    // machines for these areas.
    if (a >= 5) {
      EXPECT_TRUE(offered.empty());
    }
  }
  // Above, the builder supplies the expected list itself. This one area is written out by hand, so
  // that a wrong list from the builder is noticed.
  EXPECT_EQ(UpgradeListBuilder::PurchasableMachines(4),
            (std::vector<K>{K::C5_SUPER_FISH_FRYER_FOR_DEVELOPER, K::C5_SUPER_NOODLE_FRYER_FOR_DEVELOPER,
                            K::C5_EXTRA_STORAGE}));
}

// Every part that a rule can show, at every level, slot count, product level
// and purchase, is there in every tile and preview of every area.
TEST_F(ScreenContent, EveryPartARuleCanShowExists) {
  Show();
  // Counts the states that were applied, for the guard at the end.
  size_t checked = 0;
  for (int a = 0; a < 8; ++a) {
    Area(a);
    const auto& list = MachineDeseigner::Instance()->MES_AreaWiseData[static_cast<size_t>(a)];
    dw::RectTransform* content = Screen()->ScrollData[static_cast<size_t>(a)].RectTransformList.get();
    for (dw::Transform* row : content->transform().children())
      for (dw::Transform* tile : row->children()) {
        SCOPED_TRACE(tile->gameObject().path());
        // The component on a tile tells which kind it is; a tile with neither component is a
        // failure.
        if (auto* m = tile->gameObject().GetComponent<MachineListItemInfo>()) {
          ASSERT_TRUE(m->MachineImageObject);
          // MachineStates supplies the states to try. Applying one really switches the parts of
          // the tile, so the picture is left in the last state tried.
          for (const auto& s : UpgradeListBuilder::MachineStates(m->machineId)) {
            const auto out = upgrade_pictures::ApplyMachine(m->machineId, m->MachineImageObject->transform(), s,
                                                            upgrade_pictures::Use::Tile);
            // known is false for a machine without a rule, complete when a part the rule wants is
            // not there.
            EXPECT_TRUE(out.known && out.complete) << "level " << s.level << " slots " << s.quantity;
            ++checked;
          }
          // At least one dot per upgrade step.
          EXPECT_GE(m->DotImages.size(),
                    static_cast<size_t>(UpgradeDeseigner::Instance()->GetMachineMaxUpgradeLevel(m->machineId)));
        } else if (auto* f = tile->gameObject().GetComponent<FoodListItemInfo>()) {
          ASSERT_TRUE(f->FoodImageObject);
          const int max = UpgradeDeseigner::Instance()->GetIngredientMaxUpgradeLevel(f->ingId);
          // Runs from level 0 to the maximum inclusive, so a food with two upgrades is tried three
          // times.
          for (int level = 0; level <= max; ++level) {
            EXPECT_TRUE(upgrade_pictures::ApplyFood(f->ingId, f->FoodImageObject->transform(), level).complete);
            ++checked;
          }
          EXPECT_GE(f->DotImages.size(), static_cast<size_t>(max));
        } else {
          ADD_FAILURE() << "a tile without its component";
        }
      }
    const AREA_SPRITE_DATA& previews = Screen()->AreaImageList[static_cast<size_t>(a)];
    for (K m : list.machinesList) {
      const int index = Screen()->getMachineIndex(m);
      // A machine without a preview gives a negative index, which the cast to size_t would turn
      // into a huge one.
      ASSERT_GE(index, 0) << design_ids::Name(m);
      dw::GameObject* preview = previews.machineList[static_cast<size_t>(index)].machineObject.get();
      ASSERT_TRUE(preview);
      // The same states as for the tile, but with Use::Preview, since a rule may treat the two
      // differently.
      for (const auto& s : UpgradeListBuilder::MachineStates(m)) {
        const auto out = upgrade_pictures::ApplyMachine(m, preview->transform(), s, upgrade_pictures::Use::Preview);
        EXPECT_TRUE(out.known && out.complete) << design_ids::Name(m) << " level " << s.level;
        ++checked;
      }
    }
    for (K m : UpgradeListBuilder::PurchasableMachines(a)) {
      // Of the purchasable machines only the extra storage needs a preview; the super machines are
      // shown without one.
      if (FoodUpgradeManager::IsExtraStorage(m)) {
        EXPECT_GE(Screen()->getMachineIndex(m), 0) << design_ids::Name(m);
      }
    }
    for (F f : list.ingList) {
      const int index = Screen()->getIngIndex(f);
      ASSERT_GE(index, 0) << design_ids::Name(f);
      const int max = UpgradeDeseigner::Instance()->GetIngredientMaxUpgradeLevel(f);
      for (int level = 0; level <= max; ++level)
        EXPECT_TRUE(upgrade_pictures::ApplyFood(f, previews.ingList[static_cast<size_t>(index)].ingObject->transform(),
                                                level)
                        .complete);
    }
  }
  // Empty lists would let the loops pass without checking anything, so a minimum number of states
  // is required.
  EXPECT_GT(checked, 500u);
}

TEST_F(ScreenContent, ThePicturesOfTileAndPreviewAreNamedByTitleAndPart) {
  Show();
  dw::GameObject* tile = TileOf("COCONUT_MACHINE");
  ASSERT_TRUE(tile);
  auto* picture = tile->GetComponent<MachineListItemInfo>()->MachineImageObject.get();
  EXPECT_EQ(picture->GetComponent<dw::Image>()->sprite().name, "Upgrades/Coconut Juicer");
  // Parts carry the title followed by their child index, so child 1 of the juicer is "Coconut
  // Juicer 1".
  EXPECT_EQ(picture->transform().GetChild(1)->gameObject().GetComponent<dw::Image>()->sprite().name,
            "Upgrades/Coconut Juicer 1");
  dw::GameObject* deep = nullptr;
  Area(3);
  deep = PreviewOf("MachineBg", "R3_DEEP_FRYER");
  ASSERT_TRUE(deep);
  // Child 1.4: the last cover of the super fryer.
  EXPECT_EQ(deep->transform().GetChild(1)->GetChild(4)->gameObject().GetComponent<dw::Image>()->sprite().name,
            "Upgrades/Deep Fryer 1.4");
}

// Every picture of the lists and previews, of every area, is drawn
// (tools/art/art_screens.py): no box printing its title.
TEST_F(ScreenContent, EveryPictureOfTheListsIsDrawn) {
  Show();
  auto& sprites = engine().Module<dw::RenderModule>().sprites();
  // A set, because several images can use the same picture and each name needs only one look-up.
  std::set<std::string> names;
  // rfind with position 0 can match only at the start, so it tests for the prefix and leaves out
  // pictures that are not from Upgrades/.
  for (const dw::Image* image : root->GetComponentsInChildren<dw::Image>(true))
    if (image->sprite().name.rfind("Upgrades/", 0) == 0) names.insert(image->sprite().name);
  EXPECT_GT(names.size(), 300u);
  for (const std::string& name : names) EXPECT_TRUE(sprites.Get(name).found) << name;
}

// The list's content starts at the view's top, and its own origin stays at
// the view's centre, where the scroll-into-view rule measures.
TEST_F(ScreenContent, TheListContentStartsAtTheTopOfItsView) {
  Area(2);
  Show();
  // The layout has to be worked out before the corners are read.
  dw::Canvas::ForceUpdateCanvases();
  const AREA_CONTAINER_DATA& data = Screen()->ScrollData[2];
  auto* view = data.ScrollRectList->gameObject().GetComponent<dw::RectTransform>();
  dw::Vector3 corners[4], viewCorners[4];
  data.RectTransformList->GetWorldCorners(corners);
  view->GetWorldCorners(viewCorners);
  // Corner 1 is the top left one, so this compares the two upper edges.
  EXPECT_NEAR(corners[1].y, viewCorners[1].y, 1e-3);
  // The content must be taller than its view, or there would be nothing to scroll in this area.
  EXPECT_GT(data.RectTransformList->rect().height, view->rect().height);
  const dw::Vector3 origin = view->transform().InverseTransformPoint(data.RectTransformList->transform().position());
  EXPECT_NEAR(origin.y, 0, 1e-3);
}

// The window stays inside the screen on a phone, a wide phone and a tablet,
// with the map's canvas (between width and height) and the level's (height).
TEST_F(ScreenContent, TheWindowFitsPhoneAndTabletScreens) {
  Show();
  dw::GameObject* window = Find("Canvas/UpgradeScreen/Frame");
  ASSERT_TRUE(window);
  window->transform().localScale({1, 1, 1});  // fully grown
  // The first is 16:9, the second the wide phone at 19.5:9, and the last two are both 4:3, one at
  // twice the size of the other.
  const std::pair<int, int> windows[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {2048, 1536}};
  for (float match : {0.5f, 1.0f}) {
    canvas->GetComponent<dw::Canvas>()->matchWidthOrHeight_ = match;
    for (auto [w, h] : windows) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " match " + std::to_string(match));
      engine().Module<dw::RenderModule>().SetWindowSize(w, h);
      // The canvas adapts to the new window size and match value during a frame, so the corners
      // are read after it.
      Step(kDt);
      dw::Vector3 frame[4], screen[4];
      window->GetComponent<dw::RectTransform>()->GetWorldCorners(frame);
      canvas->GetComponent<dw::RectTransform>()->GetWorldCorners(screen);
      // Corner 0 is the bottom left and corner 2 the top right, which is enough to place an
      // upright rectangle. The small tolerance allows for rounding when the frame touches the
      // edge.
      EXPECT_GE(frame[0].x, screen[0].x - 1e-3);
      EXPECT_GE(frame[0].y, screen[0].y - 1e-3);
      EXPECT_LE(frame[2].x, screen[2].x + 1e-3);
      EXPECT_LE(frame[2].y, screen[2].y + 1e-3);
    }
  }
}

}  // namespace
}  // namespace upgradestest
