/*
 * Loads the game's real gameplay scenes through the engine and checks that what a level needs is
 * wired up in them. The fixture collects one scene path per area and searches a loaded scene's
 * roots for a component. One test walks through all eight areas, loading a scene, inspecting it,
 * running a few frames and clearing it away before the next. The other two use only the first
 * area: one checks that customer templates are prepared ahead of the first arrival, the other
 * plays until four customers wait and saves a picture. Each test fills the sub-level row before it
 * loads a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "CustomersFixture.hpp"
#include "engine/SceneBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "level/MachineDeseigner.hpp"

namespace customertest {
namespace {

// The gameplay scene of every area: built in, or kept for the area's archive.
struct SceneFile {
  // Counts from 0 to 7; the same number goes to the level's AreaIndex and picks the kitchen loader
  // to look for.
  int area;
  std::string path;
};

class GameplayScenes : public CustomersFixture {
 protected:
  // Areas 0 to 4 are found by build index, which is the area plus 2, so area 4 is index 6. Areas 5
  // to 7 are found by listing their content folder. A missing scene records a failure and is left
  // out, so the caller must check the size before relying on the list.
  std::vector<SceneFile> Files() {
    std::vector<SceneFile> out;
    for (int area = 0; area < 5; ++area) {
      auto path = engine().ScenePath(area + 2);
      EXPECT_TRUE(path.has_value()) << "no scene with build index " << area + 2;
      if (path) out.push_back({area, *path});
    }
    for (int area = 5; area < 8; ++area) {
      auto files = engine().content().ListFiles("areas/" + std::to_string(area), ".json");
      EXPECT_EQ(files.size(), 1u) << "area " << area;
      if (!files.empty()) out.push_back({area, files.front()});
    }
    return out;
  }
  template <class T>
  T* Within(int scene) {
    // The first root with a match wins. The result is null when no root has one, so callers assert
    // on it before use.
    for (dw::GameObject* root : engine().RootObjects(scene))
      if (T* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
  }
  // Looks at the object itself and not its children, so the loader has to sit on a root. The class
  // number is the area plus one: area 0 needs MachineDeseigner1, and area 7 falls to the default.
  static bool HasKitchenLoader(dw::GameObject& o, int area) {
    switch (area) {
      case 0: return o.GetComponent<MachineDeseigner1>() != nullptr;
      case 1: return o.GetComponent<MachineDeseigner2>() != nullptr;
      case 2: return o.GetComponent<MachineDeseigner3>() != nullptr;
      case 3: return o.GetComponent<MachineDeseigner4>() != nullptr;
      case 4: return o.GetComponent<MachineDeseigner5>() != nullptr;
      case 5: return o.GetComponent<MachineDeseigner6>() != nullptr;
      case 6: return o.GetComponent<MachineDeseigner7>() != nullptr;
      default: return o.GetComponent<MachineDeseigner8>() != nullptr;
    }
  }
};

TEST_F(GameplayScenes, EveryAreaHasItsSceneWithCustomersSlotsKitchenChefAndCurtains) {
  UseRow().currentCustomers = {Row(0, 0, {R::COCONUT_WATER})};
  const std::vector<SceneFile> files = Files();
  ASSERT_EQ(files.size(), 8u);
  for (const SceneFile& f : files) {
    SCOPED_TRACE(f.path);
    // Cleared for each area so that the error count after the frames belongs to this scene alone.
    log().Clear();
    // Each scene's kitchen is built by the loader of the area being played.
    levels->AreaIndex(f.area);
    int scene = 0;
    ASSERT_NO_THROW(scene = engine().LoadSceneFileNow(f.path));
    std::vector<dw::GameObject*> roots = engine().RootObjects(scene);

    auto* camera = Within<dw::Camera>(scene);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->orthographicSize(), 5);

    auto* customers = Within<CustomerManager>(scene);
    ASSERT_NE(customers, nullptr);
    ASSERT_EQ(customers->CustomerPrefebs.size(), 6u);
    for (const dw::Template& look : customers->CustomerPrefebs) {
      dw::GameObject* o = engine().Instantiate(look);
      ASSERT_NE(o, nullptr) << look.name;
      EXPECT_NE(o->GetComponent<Customer>(), nullptr) << look.name;
      // Removed at once so that the trial customers take no part in the frames stepped later.
      engine().DestroyImmediate(o);
    }
    EXPECT_TRUE(customers->ComboObject);
    ASSERT_TRUE(customers->SpawnPosition && customers->ExitPosition);
    // With size 5 as half the view's height, a 16:9 window reaches x = 5 * 16 / 9, about 8.89, so
    // both positions must lie beyond 8.9.
    EXPECT_LT(customers->SpawnPosition->transform().position().x, -8.9f);  // off the screen
    EXPECT_GT(customers->ExitPosition->transform().position().x, 8.9f);
    // Indexed by open slots minus one, then by slot. Slot 0 stands at -2 with one or two slots
    // open but at -6 with three or four, so a slot number alone does not fix a position.
    const std::vector<std::vector<float>> layouts = {{-2}, {-2, 2}, {-6, -2, 2}, {-6, -2, 2, 6}};
    for (int open = 1; open <= 4; ++open) {
      customers->maxSlotOpen = open;
      for (int slot = 0; slot < open; ++slot) {
        dw::Vector3 stand = customers->GetCustomerStandPosition(slot);
        dw::Vector3 chef = customers->GetChefStandPosition(slot);
        EXPECT_EQ(stand.x, layouts[static_cast<size_t>(open - 1)][static_cast<size_t>(slot)]);
        EXPECT_EQ(stand.y, 1.5f);  // low enough for a three-row order bubble under the display
        EXPECT_EQ(chef.x, stand.x);
        EXPECT_EQ(chef.y, 0.3f);
      }
    }

    auto* loader = Within<GameLoader>(scene);
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->loadingGamePanel && loader->loadingGameAnimator && loader->loadingMapPanel &&
                loader->loadingMapAnimator);
    EXPECT_FALSE(loader->loadingMapPanel->transform().IsChildOf(loader->transform()));
    EXPECT_FALSE(loader->loadingMapPanel->activeSelf());

    Chef* chef = Within<Chef>(scene);
    ASSERT_NE(chef, nullptr);
    EXPECT_EQ(chef->transform().position().y, 0.3f);  // starts in the aisle along the counter, clear of the kitchen
    bool kitchen = false, hudRoot = false, panelsRoot = false, counter = false;
    for (dw::GameObject* root : roots) {
      kitchen = kitchen || HasKitchenLoader(*root, f.area);
      hudRoot = hudRoot || root->name() == "GameplayHud";
      panelsRoot = panelsRoot || root->name() == "LevelPanels";
      if (auto* s = root->GetComponent<dw::SpriteRenderer>(); s && root->name() == "Counter") {
        // Its top edge hides the customers' legs below the reward icons.
        counter = s->sortingLayerName() == "Counter" && root->transform().position().y == 0.35f;
      }
    }
    EXPECT_TRUE(kitchen);
    EXPECT_TRUE(hudRoot);
    EXPECT_TRUE(panelsRoot);
    EXPECT_TRUE(counter);

    StepFrames(3);
    EXPECT_EQ(log().Errors(), 0u) << log().Dump();
    // The roots are fetched again because the frames may have added some since the first list was
    // taken.
    for (dw::GameObject* root : engine().RootObjects(scene)) engine().DestroyImmediate(root);
  }
}

TEST_F(GameplayScenes, EveryKindOfCustomerAndTheComboAreWorkedOutBeforeTheFirstComes) {
  UseRow().currentCustomers = {Row(0, 0, {R::COCONUT_WATER})};
  levels->AreaIndex(0);
  const auto path = engine().ScenePath(2);
  ASSERT_TRUE(path.has_value());
  const int scene = engine().LoadSceneFileNow(*path);
  auto* customers = Within<CustomerManager>(scene);
  ASSERT_NE(customers, nullptr);
  std::vector<dw::Template> kinds = customers->CustomerPrefebs;
  kinds.push_back(customers->ComboObject);
  // Looks a plan up by template file name and parsed document.
  auto planned = [&](const dw::Template& t) {
    const std::string file = "templates/" + t.name + ".json";
    auto doc = engine().content().ReadJson(file);
    return engine().buildPlans().Find(file, doc.get()) != nullptr;
  };
  // None may be planned yet, otherwise the check after the frames would prove nothing.
  for (const dw::Template& t : kinds) EXPECT_FALSE(planned(t)) << t.name;
  // Leaves one frame per template and three to spare: six customers and the combo make ten frames.
  StepFrames(static_cast<int>(kinds.size()) + 3);
  for (const dw::Template& t : kinds) EXPECT_TRUE(planned(t)) << t.name;
  EXPECT_TRUE(customers->ActiveCustomerList.empty());  // none came meanwhile: the work was done ahead
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

// Four customers at the counter of the first area, drawn for people to look
// at (the objective panel is not there to start play, so the test does).
TEST_F(GameplayScenes, CustomersAtTheCounterDrawAsPeopleWithTheirOrders) {
  engine().DestroyImmediate(Find("Camera"));  // the scene's own camera draws
  auto& render = engine().Module<dw::RenderModule>();
  render.SetWindowSize(1280, 720);
  SUB_LEVEL_DATA& row = UseRow();
  row.CustomerMaxSlotOpen = 4;
  row.MaxCustomerToSpawnAtFirstTime = 4;
  // The rows use slots 0 to 3, one each, to match the four open slots and the first burst of four;
  // a shared slot would keep a customer away.
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(1, 1, {R::POTATO_CHIPS, R::COCONUT_WATER}),
                          Row(4, 2, {R::POTATO_CHIPS_RED_SAUCE, R::COCONUT_WATER, R::POTATO_CHIPS}),
                          Row(5, 3, {R::POTATO_CHIPS})};
  engine().LoadSceneNow(2);
  Step();
  // This is the scene's own manager, not one made by the fixture.
  manager = CustomerManager::Instance();
  Constant::CurrentState(Constant::GAMEPLAY);
  manager->StartSpwaning(true);
  // Must pass before the moods are set, since four waiting customers guarantee that entries 1 and
  // 3 exist.
  ASSERT_TRUE(StepUntil(
      [&] {
        int waiting = 0;
        for (auto& c : manager->ActiveCustomerList) waiting += c && c->IsRefillCustomerAvailable();
        return waiting == 4;
      },
      900));
  // Moods to show: one yellow, one red.
  manager->ActiveCustomerList[1]->CurrentWaitTime = manager->ActiveCustomerList[1]->MaxWaitTime * 0.45f;
  // Taken as a share of the customer's own maximum, so the mood does not depend on the dishes
  // ordered: of 20 seconds, 0.2 leaves 4.
  manager->ActiveCustomerList[3]->CurrentWaitTime = manager->ActiveCustomerList[3]->MaxWaitTime * 0.2f;
  StepFrames(20);
  auto file = dataDir() / "customers.png";
  ASSERT_TRUE(render.SaveScreenshot(file)) << log().Dump();
  // An empty picture in one flat colour would compress to far less than this.
  EXPECT_GT(std::filesystem::file_size(file), 20000u);
  std::error_code ec;
  // The copy is only for people to look at. With the error code passed in, a failed folder or copy
  // neither throws nor fails the test.
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/customers_at_the_counter.png",
                             std::filesystem::copy_options::overwrite_existing, ec);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
}  // namespace customertest
