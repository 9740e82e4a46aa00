/*
 * Loads the shipped map scene and checks how it is wired, not how it behaves. Buttons hold the
 * operation they call as text, and panels hold their screens as components, so a mismatch compiles
 * and appears only when the scene is examined. Both tests go through OpenMap first, because the
 * hub, the manager and the toaster they read belong to the loaded scene. From there they compare
 * the scene's names, references and child objects with what the registered classes expect.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "HubFixture.hpp"
#include "engine/Registry.hpp"
#include "map/ExtraRewardScreen.hpp"
#include "map/ForceUpdateMenu.hpp"
#include "map/GameManagerButton.hpp"
#include "map/GemWatchVideoPopUp.hpp"
#include "map/GooglePlayServiceScreen.hpp"
#include "map/LanguageSelectionHandler.hpp"
#include "map/MapScreenButton.hpp"
#include "map/QuitMenu.hpp"
#include "map/WatchVideoPopUp.hpp"

namespace maptest {
namespace {

class HubContent : public ShippedHub {};

// Whether the class registers an operation of that name.
template <class T>
bool Offers(const std::string& method) {
  // The lookup is by C++ type and gives null for a class that was not found. Such a class counts
  // as offering nothing, so the test fails with the button's path instead of crashing.
  const dw::ComponentClass* cls = dw::ComponentRegistry::Get().Find(std::type_index(typeid(T)));
  return cls && cls->FindMethod(method);
}

TEST_F(HubContent, EveryMapButtonNamesAnOperationItsTargetOffers) {
  OpenMap();
  size_t buttons = 0;
  for (GameManagerButton* b : engine().FindObjectsOfType<GameManagerButton>(true)) {
    EXPECT_TRUE(Offers<GameManager>(b->method)) << b->gameObject().path() << " calls GameManager." << b->method;
    ++buttons;
  }
  for (MapScreenButton* b : engine().FindObjectsOfType<MapScreenButton>(true)) {
    EXPECT_TRUE(Offers<MapScreen>(b->method)) << b->gameObject().path() << " calls MapScreen." << b->method;
    ++buttons;
  }
  // Without a floor the test would pass on a scene where the searches find nothing, since both
  // loops would then run zero times. The count covers both kinds of button together.
  EXPECT_GE(buttons, 20u);
}

TEST_F(HubContent, EveryHubFieldIsSetAndThePopupsHaveTheirScreens) {
  OpenMap();
  MapScreen* hub = MapScreen::Instance();
  // Each reference is reduced to a bool beside its name, so a failure prints the unset field, and
  // one run lists them all. The table is written by hand: a field added to the hub is checked only
  // once it has a row.
  const std::vector<std::pair<const char*, bool>> fields = {
      {"BonusGroup", bool(hub->BonusGroup)},       {"DailyBonus", bool(hub->DailyBonus)},
      {"GoldenBonus", bool(hub->GoldenBonus)},     {"ButtonLayout", bool(hub->ButtonLayout)},
      {"TaskEntry", bool(hub->TaskEntry)},         {"RoomButton", bool(hub->RoomButton)},
      {"TrigerAdIcon", bool(hub->TrigerAdIcon)},   {"FREE", bool(hub->FREE)},
      {"Tasks", bool(hub->Tasks)},                 {"Decor", bool(hub->Decor)},
      {"Home", bool(hub->Home)},                   {"WatchVideoButton", bool(hub->WatchVideoButton)},
      {"WatchVideoButton2", bool(hub->WatchVideoButton2)}, {"Grillmoor_Gems", bool(hub->Grillmoor_Gems)},
      {"SaleButton", bool(hub->SaleButton)},       {"SaleText", bool(hub->SaleText)},
      {"AndroidGpsButton", bool(hub->AndroidGpsButton)}, {"IosGpsButton", bool(hub->IosGpsButton)},
      {"SpinWheel", bool(hub->SpinWheel)},         {"SponsorAd", bool(hub->SponsorAd)},
      {"DailyTaskButton", bool(hub->DailyTaskButton)}, {"TaskLock", bool(hub->TaskLock)},
      {"DailyTaskCaution", bool(hub->DailyTaskCaution)}, {"PinkBg", bool(hub->PinkBg)},
      {"PinkIcon", bool(hub->PinkIcon)},
  };
  for (const auto& [name, set] : fields) EXPECT_TRUE(set) << name;
  EXPECT_EQ(hub->SpinWheelSprites.size(), 2u);
  // The sponsor sits under a hidden group, so its controller loads when first shown.
  EXPECT_EQ(hub->SponsorAd->Controller, "ResultSponsor");
  EXPECT_GE(hub->SpinWheel->transform().childCount(), 1);
  EXPECT_GE(hub->DailyTaskButton->transform().childCount(), 1);

  GameManager* map = Map();
  EXPECT_NE(map->PanelAt(GameManager::QUIT)->GetComponent<QuitMenu>(), nullptr);
  EXPECT_NE(map->PanelAt(GameManager::GAMES_SERVICE)->GetComponent<GooglePlayServiceScreen>(), nullptr);
  EXPECT_NE(map->AlertPanel->GetComponent<AlertMenu>(), nullptr);
  EXPECT_NE(map->AvatarAlertPanel->GetComponent<AvatarAlertMenu>(), nullptr);
  EXPECT_NE(map->ForceUpdatePanel->GetComponent<ForceUpdateMenu>(), nullptr);
  EXPECT_NE(map->WatchVideoPanel->GetComponent<WatchVideoPopUp>(), nullptr);
  EXPECT_NE(map->GemsWatchVideoPanel->GetComponent<GemWatchVideoPopUp>(), nullptr);
  EXPECT_NE(map->ExtraRewardPanel->GetComponent<ExtraRewardScreen>(), nullptr);
  auto* picker = map->LanguagePanel->GetComponent<LanguageSelectionHandler>();
  ASSERT_NE(picker, nullptr);
  // Slots are found by language id, so the id list and the scene's object names must agree. The
  // inner assertion ends the test at the first missing slot because the next line dereferences it.
  for (const std::string& id : LanguageSelectionHandler::SlotLanguages()) {
    dw::GameObject* slot = Find("Canvas/LanguagePanel/Content/Slots/" + id);
    ASSERT_NE(slot, nullptr) << id;
    EXPECT_GE(slot->transform().childCount(), 2) << id;
  }
  // An assertion, since the expectations below dereference the instance.
  ASSERT_TRUE(GameHud::instance);
  EXPECT_TRUE(GameHud::instance->CurrentGems && GameHud::instance->CurrentCoins && GameHud::instance->CurrentEnergy &&
              GameHud::instance->CurrentTicket && GameHud::instance->SupplyTime && GameHud::instance->CoinInfoText);
  EXPECT_TRUE(GameHud::instance->CoinPlus && GameHud::instance->SupplyPlus && GameHud::instance->TicketDisplay);
  Toaster* toaster = Toaster::Instance();
  EXPECT_TRUE(toaster->toast && toaster->Message);
  EXPECT_EQ(toaster->gameObject().path(), "Canvas/Toaster");
}

}  // namespace
}  // namespace maptest
