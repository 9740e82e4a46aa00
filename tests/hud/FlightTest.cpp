#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "HudFixture.hpp"
#include "engine/ui/Graphic.hpp"

namespace hudtest {
namespace {

// The map's energy panel as an energy arrival sees it.
class EnergyPanel : public dw::Component, public IEnergyPanelView {
 public:
  bool open = false;
  int refreshed = 0;
  double energySeen = -1;
  bool IsEnergyPanelOpen() const override { return open; }
  void RefreshEnergyPanel() override {
    ++refreshed;
    energySeen = GameData::Instance()->ENERGY();
  }
};

// A customer's reward icon: when its copy lands, the shown target grows and the counter plays.
class RewardIcon : public dw::Component, public IEffectListner {
 public:
  int money = 0, landings = 0;
  void EffectOver() override {
    ++landings;
    Constant::AddDisplayLevelTarget(money);
    HudMenu::Instance()->playCoinEffct();
  }
};

class Flights : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    game->gameData.setEnergyMaxVAlue(100);
    std::filesystem::remove(GameData::dataPath);
  }
  dw::Transform& Point(const std::string& name, dw::Vector3 at) {
    dw::GameObject* o = engine().CreateGameObject(name);
    o->transform().position(at);
    return o->transform();
  }
  template <class T>
  T* Layer(const std::string& name) {
    T* layer = Place<T>(name);
    layer->HudEffectObj = dw::Template{"RewardFlightIcon"};
    layer->iconSprites = {"Coin", "Gem", "Supplies", "Energy", "Dish", "Heart", "Lollipop"};
    return layer;
  }
  GameHudEffect* MapLayer() {
    auto* layer = Layer<GameHudEffect>("MapFlights");
    layer->CoinTarget = &Point("CoinCounter", {-6, 4.5f, 0}).gameObject();
    layer->GemTarget = &Point("GemCounter", {-3, 4.5f, 0}).gameObject();
    layer->EnergyTarget = &Point("EnergyCounter", {3, 4.5f, 0}).gameObject();
    return layer;
  }
  IngameGameHudEffect* InLevelLayer() {
    auto* layer = Layer<IngameGameHudEffect>("InLevelFlights");
    layer->CoinTarget = &Point("LevelCoins", {-2, 3.5f, 0}).gameObject();
    layer->GemTarget = &Point("LevelGems", {0, 3.5f, 0}).gameObject();
    layer->SupplyTarget = &Point("LevelSupplies", {2, 3.5f, 0}).gameObject();
    return layer;
  }
  bool Saved() const { return std::filesystem::exists(GameData::dataPath); }
  static bool Finite(dw::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

TEST_F(Flights, ACoinFlightOnTheMapCreditsOnArrivalThenTellsThenSaves) {
  GameHudEffect* layer = MapLayer();
  Step();
  auto* listener = Place<Listener>("Pack");
  const double before = game->COIN();
  layer->AddEffect(&Point("Source", {4, -2, 0}), listener, EFFECT_TYPE::COINS, 1000);
  ASSERT_EQ(layer->PendingCount(), 1u);
  StepFrames(30);
  EXPECT_EQ(game->COIN(), before);  // nothing while it flies
  EXPECT_EQ(listener->calls, 0);
  EXPECT_FALSE(Saved());
  ASSERT_TRUE(StepUntil([&] { return listener->calls > 0; }, 1200));
  EXPECT_EQ(game->COIN(), before + 1000);
  EXPECT_EQ(listener->coinsSeen, before + 1000);  // credited before the listener hears
  EXPECT_FALSE(listener->savedBefore);             // and saved after it
  EXPECT_TRUE(Saved());
  EXPECT_EQ(sound->Count(SoundId::STAR_AT_HUD_SOUND), 1u);
  EXPECT_TRUE(layer->CoinEffect == nullptr);  // none configured: nothing to play, nothing broken
  EXPECT_EQ(layer->PendingCount(), 0u);
  StepFrames(60);
  EXPECT_EQ(listener->calls, 1);
  EXPECT_EQ(game->COIN(), before + 1000);
}

TEST_F(Flights, TheIconShowsTheKindsPictureAndItsAmountAndGoesWhenItLands) {
  GameHudEffect* layer = MapLayer();
  Step();
  layer->AddEffect(&Point("Source", {4, -2, 0}), nullptr, EFFECT_TYPE::GEMS, 25);
  EXPECT_EQ(layer->startPos, (dw::Vector3{4, -2, 0}));
  Step();
  ASSERT_EQ(layer->effectList.size(), 1u);
  dw::Ref<dw::GameObject> icon = layer->effectList[0].transform;
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->transform().GetChild(0)->gameObject().GetComponent<dw::Image>()->sprite().name, "Gem");
  EXPECT_EQ(icon->transform().GetChild(1)->gameObject().GetComponent<dw::Text>()->text(), "+25");
  const double gems = game->GEM();
  ASSERT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 1200));
  EXPECT_EQ(game->GEM(), gems + 25);  // no listener: credited and saved all the same
  EXPECT_TRUE(Saved());
  Step();
  EXPECT_FALSE(icon);
}

TEST_F(Flights, SuppliesInALevelAreCreditedButNotSaved) {
  IngameGameHudEffect* layer = InLevelLayer();
  Step();
  game->gameData.SubEnergy(game->ENERGY());
  auto* listener = Place<Listener>("EnergyPanel");
  layer->AddEffect(&Point("Source", {0, -3, 0}), listener, EFFECT_TYPE::SUPPLY, 3);
  ASSERT_TRUE(StepUntil([&] { return listener->calls > 0; }, 1200));
  EXPECT_EQ(game->ENERGY(), 3);
  EXPECT_EQ(listener->energySeen, 3);
  EXPECT_FALSE(Saved());
  layer->AddEffect(&Point("Source2", {0, -3, 0}), nullptr, EFFECT_TYPE::COINS, 40);
  const double coins = game->COIN();
  ASSERT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 1200));
  EXPECT_EQ(game->COIN(), coins + 40);
  EXPECT_FALSE(Saved());
}

TEST_F(Flights, EnergyOnTheMapRefreshesTheEnergyPanelOnlyWhileItIsOpen) {
  GameHudEffect* layer = MapLayer();
  auto* panel = Place<EnergyPanel>("EnergyScreen");
  Step();
  game->gameData.SubEnergy(game->ENERGY());
  layer->AddEffect(&Point("Source", {0, -3, 0}), nullptr, EFFECT_TYPE::ENERGY, 1);
  ASSERT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 1200));
  EXPECT_EQ(game->ENERGY(), 1);
  EXPECT_EQ(panel->refreshed, 0);
  EXPECT_FALSE(Saved());  // energy arrivals do not save

  panel->open = true;
  layer->AddEffect(&Point("Source2", {0, -3, 0}), nullptr, EFFECT_TYPE::ENERGY, 2);
  ASSERT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 1200));
  EXPECT_EQ(panel->refreshed, 1);
  EXPECT_EQ(panel->energySeen, 3);
}

TEST_F(Flights, ACustomersCoinsFlyToTheCounterAndOnlyTheListenerCredits) {
  MakeHud();
  hud->ResetHud();
  HudEffect* layer = HudEffect::Insatnce.get();
  ASSERT_NE(layer, nullptr);
  auto* icon = Place<RewardIcon>("MovingCoin");
  icon->money = 15;
  icon->transform().position({-6, 2.4f, 0});
  const double coins = game->COIN();
  Constant::AddLevelTarget(15);
  layer->AddEffect(&icon->transform(), &hud->CoinTarget->transform(), icon, EFFECT_TYPE::COINS, "15");
  sound->played.clear();
  ASSERT_TRUE(StepUntil([&] { return icon->landings > 0; }, 1200));
  EXPECT_EQ(game->COIN(), coins);  // the gameplay layer credits nothing itself
  EXPECT_EQ(sound->Count(SoundId::STAR_AT_HUD_SOUND), 1u);  // the counter's chime, from the listener
  EXPECT_EQ(Constant::CurrentDisplayLevelTarget, 15);
  StepFrames(10);
  EXPECT_EQ(hud->currentLevelTargetValue, 15);
  EXPECT_EQ(TextOf(hud->coinText), "15/100");
  EXPECT_EQ(icon->landings, 1);
}

TEST_F(Flights, ALollipopWithAnEmptyLabelShowsABlankAndTellsTheCustomer) {
  MakeHud();
  HudEffect* layer = HudEffect::Insatnce.get();
  auto* customer = Place<Listener>("Customer");
  customer->transform().position({2, 3.4f, 0});
  layer->AddEffect(&hud->LolliPopTarget->transform(), &customer->transform(), customer, EFFECT_TYPE::LOLLIPOP, "");
  Step();
  ASSERT_EQ(layer->effectList.size(), 1u);
  EXPECT_EQ(layer->effectList[0].val, " ");
  EXPECT_EQ(layer->effectList[0].transform->transform().GetChild(1)->gameObject().GetComponent<dw::Text>()->text(),
            " ");
  const double coins = game->COIN();
  ASSERT_TRUE(StepUntil([&] { return customer->calls > 0; }, 1200));
  EXPECT_EQ(game->COIN(), coins);
}

TEST_F(Flights, NothingMovesOrLandsWhileTheTimeScaleIsZero) {
  GameHudEffect* layer = MapLayer();
  Step();
  auto* listener = Place<Listener>("Shop");
  dw::Time::timeScale(0);
  layer->AddEffect(&Point("Source", {4, -2, 0}), listener, EFFECT_TYPE::COINS, 50);
  StepFrames(600);
  ASSERT_EQ(layer->effectList.size(), 1u);
  EXPECT_EQ(layer->effectList[0].transform->transform().position(), (dw::Vector3{4, -2, 0}));
  EXPECT_EQ(listener->calls, 0);

  // Paused in mid-flight, it holds where it is.
  dw::Time::timeScale(1);
  StepFrames(40);
  ASSERT_EQ(layer->effectList.size(), 1u);
  const dw::Vector3 mid = layer->effectList[0].transform->transform().position();
  EXPECT_NE(mid, (dw::Vector3{4, -2, 0}));
  dw::Time::timeScale(0);
  StepFrames(300);
  ASSERT_EQ(layer->effectList.size(), 1u);
  EXPECT_EQ(layer->effectList[0].transform->transform().position(), mid);
  EXPECT_EQ(listener->calls, 0);
  const double coins = game->COIN();
  EXPECT_EQ(game->COIN(), coins);

  dw::Time::timeScale(1);
  ASSERT_TRUE(StepUntil([&] { return listener->calls > 0; }, 1200));
  EXPECT_EQ(game->COIN(), coins + 50);
}

TEST_F(Flights, AFlightAlongASharedCoordinateStillLands) {
  struct Case {
    const char* name;
    dw::Vector3 from;
    dw::Vector3 to;
  };
  // The map and in-level layers lead with x, the gameplay layer with y.
  const Case mapCases[] = {{"SameX", {-6, -3, 0}, {-6, 4.5f, 0}}, {"SamePoint", {-6, 4.5f, 0}, {-6, 4.5f, 0}},
                           {"SameY", {3, 4.5f, 0}, {-6, 4.5f, 0}}};
  for (const Case& c : mapCases) {
    SetUp();
    GameHudEffect* layer = MapLayer();
    layer->CoinTarget->transform().position(c.to);
    Step();
    auto* listener = Place<Listener>("Listener");
    const double coins = game->COIN();
    layer->AddEffect(&Point("Source", c.from), listener, EFFECT_TYPE::COINS, 7);
    bool finite = true;
    const bool landed = StepUntil(
        [&] {
          for (const auto& d : layer->effectList) finite = finite && Finite(d.transform->transform().position());
          return listener->calls > 0;
        },
        1000);
    EXPECT_TRUE(landed) << c.name;
    EXPECT_TRUE(finite) << c.name;
    EXPECT_EQ(game->COIN(), coins + 7) << c.name;
    EXPECT_EQ(listener->calls, 1) << c.name;
    EXPECT_TRUE(Saved()) << c.name;
  }

  SetUp();
  MakeHud();
  HudEffect* layer = HudEffect::Insatnce.get();
  auto* customer = Place<Listener>("Customer");
  customer->transform().position({2, hud->LolliPopTarget->transform().position().y, 0});  // level with the button
  layer->AddEffect(&hud->LolliPopTarget->transform(), &customer->transform(), customer, EFFECT_TYPE::LOLLIPOP, "");
  EXPECT_TRUE(StepUntil([&] { return customer->calls > 0; }, 1000));
}

TEST_F(Flights, AFlightLandsOnceItsTimeIsUpEvenWithAZeroArrivalRadius) {
  GameHudEffect* layer = MapLayer();
  layer->destroyDis = 0;
  layer->speed = 2;
  Step();
  auto* listener = Place<Listener>("Listener");
  layer->AddEffect(&Point("Source", {7, -4, 0}), listener, EFFECT_TYPE::COINS, 1);
  const double start = Seconds();
  ASSERT_TRUE(StepUntil([&] { return listener->calls > 0; }, 400));
  EXPECT_LE(Seconds() - start, 2.0 + 3.0 / 60.0);
}

TEST_F(Flights, TheFlightEndsWhereTheTargetStoodWhenItWasSpawned) {
  GameHudEffect* layer = MapLayer();
  Step();
  layer->AddEffect(&Point("Source", {4, -2, 0}), nullptr, EFFECT_TYPE::COINS, 5);
  Step();
  ASSERT_EQ(layer->effectList.size(), 1u);
  dw::Ref<dw::GameObject> icon = layer->effectList[0].transform;
  layer->CoinTarget->transform().position({6, -4, 0});
  dw::Vector3 last{};
  ASSERT_TRUE(StepUntil(
      [&] {
        if (icon) last = icon->transform().position();
        return layer->PendingCount() == 0;
      },
      1200));
  EXPECT_NEAR(last.x, -6, 0.06);
  EXPECT_NEAR(last.y, 4.5, 0.06);
}

TEST_F(Flights, AKindALayerDoesNotServeFliesToTheOriginAndTellsNobody) {
  GameHudEffect* layer = MapLayer();
  Step();
  auto* listener = Place<Listener>("Listener");
  const double coins = game->COIN(), gems = game->GEM();
  layer->AddEffect(&Point("Source", {4, -2, 0}), listener, EFFECT_TYPE::DISH, 9);
  EXPECT_TRUE(log().Contains("Not implemented"));
  Step();
  ASSERT_EQ(layer->effectList.size(), 1u);
  EXPECT_EQ(layer->effectList[0].destination, (dw::Vector3{0, 0, 0}));
  ASSERT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 1200));
  EXPECT_EQ(listener->calls, 0);
  EXPECT_EQ(game->COIN(), coins);
  EXPECT_EQ(game->GEM(), gems);

  MakeHud();
  HudEffect* gameplay = HudEffect::Insatnce.get();
  log().Clear();
  gameplay->AddEffect(&Point("Source2", {4, -2, 0}), &hud->CoinTarget->transform(), listener, EFFECT_TYPE::GEMS, "1");
  EXPECT_TRUE(log().Contains("Not implemented"));
  ASSERT_TRUE(StepUntil([&] { return gameplay->PendingCount() == 0; }, 1200));
  EXPECT_EQ(listener->calls, 0);
}

TEST_F(Flights, OtherFlightsOfAKindAreCountedWhileMoving) {
  IngameGameHudEffect* layer = InLevelLayer();
  Step();
  int otherSeen = -1;
  auto* shop = Place<Listener>("Shop");
  shop->onOver = [&] { otherSeen = layer->hasOtherEffects(EFFECT_TYPE::GEMS) ? 1 : 0; };
  layer->AddEffect(&Point("A", {4, -2, 0}), shop, EFFECT_TYPE::GEMS, 10);
  layer->AddEffect(&Point("B", {4, -2, 0}), nullptr, EFFECT_TYPE::GEMS, 10);
  layer->AddEffect(&Point("C", {4, -2, 0}), nullptr, EFFECT_TYPE::COINS, 10);
  EXPECT_FALSE(layer->hasOtherEffects(EFFECT_TYPE::GEMS));  // not moving yet
  Step();
  EXPECT_TRUE(layer->hasOtherEffects(EFFECT_TYPE::GEMS));
  EXPECT_FALSE(layer->hasOtherEffects(EFFECT_TYPE::COINS));
  ASSERT_TRUE(StepUntil([&] { return shop->calls > 0; }, 1200));
  EXPECT_EQ(otherSeen, 1);  // the arriving flight still counts itself among the moving
}

TEST_F(Flights, AListenerGoneBeforeTheLandingIsNotCalled) {
  IngameGameHudEffect* layer = InLevelLayer();
  Step();
  auto* listener = Place<Listener>("Shop");
  const double gems = game->GEM();
  layer->AddEffect(&Point("A", {4, -2, 0}), listener, EFFECT_TYPE::GEMS, 10);
  engine().DestroyImmediate(&listener->gameObject());
  ASSERT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 1200));
  EXPECT_EQ(game->GEM(), gems + 10);
}

TEST_F(Flights, FlightsInTheAirWhenTheLayerGoesAreCreditedToldAndSaved) {
  GameHudEffect* map = MapLayer();
  IngameGameHudEffect* inLevel = InLevelLayer();
  MakeHud();
  HudEffect* gameplay = HudEffect::Insatnce.get();
  auto* listener = Place<Listener>("Listener");
  const double coins = game->COIN(), gems = game->GEM();
  game->gameData.SubEnergy(game->ENERGY());

  // The in-level layer: one moving, one just spawned. Both are credited, the
  // listener (still up) hears of both, and the game is saved at once: the
  // process may end before the level's next save.
  inLevel->AddEffect(&Point("A", {4, -2, 0}), listener, EFFECT_TYPE::COINS, 30);
  StepFrames(5);
  inLevel->AddEffect(&Point("B", {4, -2, 0}), listener, EFFECT_TYPE::SUPPLY, 2);
  gameplay->AddEffect(&Point("C", {4, -2, 0}), &hud->CoinTarget->transform(), listener, EFFECT_TYPE::COINS, "9");
  ASSERT_EQ(inLevel->PendingCount(), 2u);
  engine().DestroyImmediate(&inLevel->gameObject());
  EXPECT_EQ(game->COIN(), coins + 30);
  EXPECT_EQ(game->ENERGY(), 2);
  EXPECT_EQ(listener->calls, 2);
  EXPECT_TRUE(Saved());
  game->gameData.SubCoins(game->COIN());
  ASSERT_TRUE(game->loadData());
  EXPECT_EQ(game->COIN(), coins + 30);
  engine().DestroyImmediate(&gameplay->gameObject());  // the gameplay layer grants nothing, tells nobody
  EXPECT_EQ(game->COIN(), coins + 30);
  EXPECT_EQ(listener->calls, 2);

  // A listener that goes with the layer's scene is not told; the amount is kept.
  auto* panel = Place<Listener>("Panel");
  int panelTold = 0;
  panel->onOver = [&] { ++panelTold; };
  dw::GameObject* layerObject = engine().CreateGameObject("MapPanels");
  map->transform().SetParent(&layerObject->transform());
  panel->transform().SetParent(&layerObject->transform());
  map->AddEffect(&Point("D", {4, -2, 0}), panel, EFFECT_TYPE::GEMS, 12);
  StepFrames(3);
  engine().DestroyImmediate(layerObject);
  EXPECT_EQ(panelTold, 0);
  EXPECT_EQ(game->GEM(), gems + 12);
  game->gameData.SubGems(game->GEM());
  ASSERT_TRUE(game->loadData());
  EXPECT_EQ(game->GEM(), gems + 12);
}

TEST_F(Flights, AFlightOnALayerThatDoesNotRunLandsAtOnce) {
  IngameGameHudEffect* layer = InLevelLayer();
  Step();
  auto* listener = Place<Listener>("Shop");
  const double gems = game->GEM();
  layer->gameObject().SetActive(false);
  layer->AddEffect(&Point("A", {4, -2, 0}), listener, EFFECT_TYPE::GEMS, 7);
  EXPECT_EQ(game->GEM(), gems + 7);
  EXPECT_EQ(listener->calls, 1);
  EXPECT_EQ(layer->PendingCount(), 0u);
  EXPECT_EQ(sound->Count(SoundId::STAR_AT_HUD_SOUND), 1u);
  Step();
  EXPECT_EQ(layer->transform().childCount(), 0);  // the icon is gone
  // Shown again later, it credits nothing twice.
  layer->gameObject().SetActive(true);
  engine().DestroyImmediate(&layer->gameObject());
  EXPECT_EQ(game->GEM(), gems + 7);
  EXPECT_EQ(listener->calls, 1);
}

TEST_F(Flights, QuittingCreditsAndSavesWhatIsInTheAir) {
  IngameGameHudEffect* layer = InLevelLayer();
  Step();
  const double gems = game->GEM();
  layer->AddEffect(&Point("Shop", {4, -2, 0}), nullptr, EFFECT_TYPE::GEMS, 60);
  StepFrames(10);
  std::filesystem::remove(GameData::dataPath);
  engine().SendApplicationQuit();
  EXPECT_EQ(game->GEM(), gems + 60);
  EXPECT_EQ(layer->PendingCount(), 0u);
  // The save on the disk holds them: no later save would come.
  game->gameData.SubGems(game->GEM());
  ASSERT_TRUE(game->loadData());
  EXPECT_EQ(game->GEM(), gems + 60);
  engine().DestroyImmediate(&layer->gameObject());
  EXPECT_EQ(game->GEM(), gems + 60);  // credited once
}

TEST_F(Flights, ASceneChangeKeepsWhatWasInTheAir) {
  GameHudEffect* map = MapLayer();
  Step();
  engine().DontDestroyOnLoad(&game->gameObject());
  const double coins = game->COIN();
  map->AddEffect(&Point("Source", {4, -2, 0}), nullptr, EFFECT_TYPE::COINS, 100);
  const dw::Ref<GameHudEffect> old(map);
  StepFrames(10);
  engine().LoadScene(1);
  Step();
  // The layer went with its scene (the map scene brings a layer of its own).
  EXPECT_FALSE(old);
  EXPECT_NE(GameHudEffect::Insatnce.get(), old.get());
  EXPECT_EQ(game->COIN(), coins + 100);
  game->gameData.SubCoins(game->COIN());
  ASSERT_TRUE(game->loadData());
  EXPECT_EQ(game->COIN(), coins + 100);
}

}  // namespace
}  // namespace hudtest
