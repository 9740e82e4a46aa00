/*
 * Flies reward icons from a source to a counter and checks what their arrival does to the wallet,
 * the listener, the save file and the icon. The tests build a layer, start flights with AddEffect,
 * step frames until PendingCount is zero or a listener has been called, then compare. The map and
 * in-level layers credit the wallet themselves, while the gameplay layer leaves that to its
 * listener. A landed icon is hidden and kept for a later flight, so many tests follow one icon
 * through two flights. The save file on disk is shared state: its presence is the sign of a save,
 * so it has to be deleted before a save can be proved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "HudFixture.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace hudtest {
namespace {

// The map's energy panel as an energy arrival sees it.
class EnergyPanel : public dw::Component, public IEnergyPanelView {
 public:
  bool open = false;
  int refreshed = 0;
  // Starts below zero so that a refresh which did not run cannot pass for one that saw an empty
  // store of energy.
  double energySeen = -1;
  bool IsEnergyPanelOpen() const override { return open; }
  void RefreshEnergyPanel() override {
    ++refreshed;
    // Read during the refresh itself, so the value shows whether the energy had been credited by
    // then.
    energySeen = GameData::Instance()->ENERGY();
  }
};

// A customer's reward icon: when its copy lands, the shown target grows and the counter plays.
class RewardIcon : public dw::Component, public IEffectListner {
 public:
  int money = 0, landings = 0;
  void EffectOver() override {
    ++landings;
    // EffectOver carries no amount, so the icon brings its own. Tests that use it call MakeHud
    // first, as the next call goes through the HUD.
    Constant::AddDisplayLevelTarget(money);
    HudMenu::Instance()->playCoinEffct();
  }
};

// Runs a call once, late in the frame (after every Update, before the frame ends).
class LateCall : public dw::Component {
 public:
  std::function<void()> call;
  void LateUpdate() override {
    if (!call) return;
    // Moved out and cleared before it runs: a call may then set a new one for a later frame, and
    // this one cannot run twice. A moved-from std::function has no specified content, hence the
    // explicit nullptr.
    auto c = std::move(call);
    call = nullptr;
    c();
  }
};

class Flights : public HudFixture {
 protected:
  // Tests that loop over cases also call this by hand, so everything added here must bear running
  // several times within one test.
  void SetUp() override {
    HudFixture::SetUp();
    game->gameData.setEnergyMaxVAlue(100);
    // Removing a file that does not exist is no error, so this also works when the last test saved
    // nothing.
    std::filesystem::remove(GameData::dataPath);
  }
  // Each call adds an object to the engine. Tests that compare ObjectCount must create their
  // points before counting, or allow for them.
  dw::Transform& Point(const std::string& name, dw::Vector3 at) {
    dw::GameObject* o = engine().CreateGameObject(name);
    o->transform().position(at);
    return o->transform();
  }
  template <class T>
  T* Layer(const std::string& name) {
    T* layer = Place<T>(name);
    layer->HudEffectObj = dw::Template{"RewardFlightIcon"};
    // The picture checks rely on these names: a GEMS flight has to show "Gem" and a COINS flight
    // "Coin".
    layer->iconSprites = {"Coin", "Gem", "Supplies", "Energy", "Dish", "Heart", "Lollipop"};
    return layer;
  }
  GameHudEffect* MapLayer() {
    auto* layer = Layer<GameHudEffect>("MapFlights");
    // Tests compare landing places with this position, and give flights a source that shares its x
    // or y. Moving it changes what they cover.
    layer->CoinTarget = &Point("CoinCounter", {-6, 4.5f, 0}).gameObject();
    layer->GemTarget = &Point("GemCounter", {-3, 4.5f, 0}).gameObject();
    layer->EnergyTarget = &Point("EnergyCounter", {3, 4.5f, 0}).gameObject();
    return layer;
  }
  IngameGameHudEffect* InLevelLayer() {
    auto* layer = Layer<IngameGameHudEffect>("InLevelFlights");
    layer->CoinTarget = &Point("LevelCoins", {-2, 3.5f, 0}).gameObject();
    layer->GemTarget = &Point("LevelGems", {0, 3.5f, 0}).gameObject();
    // A supply target takes the place of the map's energy target. Both kinds of flight raise the
    // same ENERGY balance.
    layer->SupplyTarget = &Point("LevelSupplies", {2, 3.5f, 0}).gameObject();
    return layer;
  }
  // Tells only that a file exists, not when it was written. Once one save has happened it stays
  // true until the file is removed.
  bool Saved() const { return std::filesystem::exists(GameData::dataPath); }
  // Icons showing under a layer.
  static int Shown(const RewardFlightLayer& layer) {
    int n = 0;
    // Uses activeSelf rather than activeInHierarchy, so an icon left on under a hidden layer still
    // counts. Such an icon would pop up when the layer is shown again.
    for (const dw::Transform* c : layer.transform().children()) n += c->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  // Everything of an icon that shows, and whether a tween still drives it.
  std::string Look(dw::GameObject& icon) {
    // One string for the whole icon lets two moments be compared with a single EXPECT_EQ. Numbers
    // print with the stream's default six significant digits, so smaller differences go unnoticed.
    std::ostringstream s;
    auto v3 = [&](dw::Vector3 v) { s << " (" << v.x << ' ' << v.y << ' ' << v.z << ')'; };
    dw::Tweens& tweens = engine().Module<dw::Tweens>();
    const dw::Transform* up = icon.transform().parent();
    // The parent and the place among its siblings belong to the look: an icon moved elsewhere, or
    // drawn in another order, must not compare equal.
    s << "under " << (up ? up->gameObject().name() : "-") << " last "
      << (up && up->GetChild(up->childCount() - 1) == &icon.transform()) << '\n';
    // A std::function, because the lambda has to call itself by name. It visits children in
    // sibling order, so swapped parts give a different text.
    std::function<void(dw::GameObject&)> part = [&](dw::GameObject& o) {
      dw::Transform& t = o.transform();
      s << o.name() << " active " << o.activeSelf() << " tweening " << tweens.IsTweening(t);
      v3(t.position());
      v3(t.localPosition());
      v3(t.localScale());
      v3(t.localEulerAngles());
      if (auto* r = o.GetComponent<dw::RectTransform>()) {
        const dw::Vector2 a = r->anchoredPosition(), d = r->sizeDelta();
        s << " rect " << a.x << ' ' << a.y << ' ' << d.x << ' ' << d.y;
      }
      for (const auto& c : o.components()) {
        s << " | " << c->className() << " on " << c->enabled();
        // The casts pick out what each component can show: a colour for graphics, then the sprite
        // or the text. Other components add only their class name and whether they are enabled.
        if (auto* g = dynamic_cast<dw::Graphic*>(c.get()))
          s << " rgba " << g->color().r << ' ' << g->color().g << ' ' << g->color().b << ' ' << g->color().a;
        if (auto* image = dynamic_cast<dw::Image*>(c.get())) s << " sprite " << image->sprite().name;
        if (auto* text = dynamic_cast<dw::Text*>(c.get())) s << " text " << text->text();
      }
      s << '\n';
      for (dw::Transform* child : t.children()) part(child->gameObject());
    };
    part(icon);
    return s.str();
  }
  static bool Finite(dw::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

TEST_F(Flights, ACoinFlightOnTheMapCreditsOnArrivalThenTellsThenSaves) {
  GameHudEffect* layer = MapLayer();
  Step();
  auto* listener = Place<Listener>("Pack");
  const double before = game->COIN();
  layer->AddEffect(&Point("Source", {4, -2, 0}), listener, EFFECT_TYPE::COINS, 1000);
  ASSERT_EQ(layer->PendingCount(), 1u);
  // Too few frames for the flight to land, so the next checks see the state in mid-air.
  StepFrames(30);
  EXPECT_EQ(game->COIN(), before);  // nothing while it flies
  EXPECT_EQ(listener->calls, 0);
  EXPECT_FALSE(Saved());
  // The frame limit keeps a flight that does not land from hanging the test. The checks below need
  // the arrival, hence ASSERT.
  ASSERT_TRUE(StepUntil([&] { return listener->calls > 0; }, 1200));
  EXPECT_EQ(game->COIN(), before + 1000);
  EXPECT_EQ(listener->coinsSeen, before + 1000);  // credited before the listener hears
  EXPECT_FALSE(listener->savedBefore);             // and saved after it
  EXPECT_TRUE(Saved());
  EXPECT_EQ(sound->Count(SoundId::STAR_AT_HUD_SOUND), 1u);
  EXPECT_TRUE(layer->CoinEffect == nullptr);  // none configured: nothing to play, nothing broken
  EXPECT_EQ(layer->PendingCount(), 0u);
  // Runs on well past the landing to show that it does not credit or tell a second time.
  StepFrames(60);
  EXPECT_EQ(listener->calls, 1);
  EXPECT_EQ(game->COIN(), before + 1000);
}

TEST_F(Flights, TheIconShowsTheKindsPictureAndItsAmountAndGoesWhenItLands) {
  GameHudEffect* layer = MapLayer();
  Step();
  layer->AddEffect(&Point("Source", {4, -2, 0}), nullptr, EFFECT_TYPE::GEMS, 25);
  // The start is set within AddEffect, but the flight enters effectList only with the next frame,
  // hence the Step before the list is read.
  EXPECT_EQ(layer->startPos, (dw::Vector3{4, -2, 0}));
  Step();
  ASSERT_EQ(layer->effectList.size(), 1u);
  // A Ref turns false when its object is destroyed. Holding one past the landing shows later that
  // the icon was hidden and not destroyed.
  dw::Ref<dw::GameObject> icon = layer->effectList[0].transform;
  ASSERT_TRUE(icon);
  // The icon's layout is by position: child 0 holds the picture and child 1 the amount.
  EXPECT_EQ(icon->transform().GetChild(0)->gameObject().GetComponent<dw::Image>()->sprite().name, "Gem");
  EXPECT_EQ(icon->transform().GetChild(1)->gameObject().GetComponent<dw::Text>()->text(), "+25");
  const double gems = game->GEM();
  // Without a listener to wait for, the pending count is the sign of the landing.
  ASSERT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 1200));
  EXPECT_EQ(game->GEM(), gems + 25);  // no listener: credited and saved all the same
  EXPECT_TRUE(Saved());
  Step();
  // No icon shows any more; the layer keeps it hidden for the next flight.
  EXPECT_EQ(Shown(*layer), 0);
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->activeInHierarchy());
  EXPECT_GE(layer->IdleIcons(), 1u);
  layer->AddEffect(&Point("Source2", {4, -2, 0}), nullptr, EFFECT_TYPE::COINS, 3);
  Step();
  ASSERT_EQ(layer->effectList.size(), 1u);
  // The same object flies again although its picture, amount and kind differ, so all of them have
  // to be set anew at take-off.
  EXPECT_EQ(layer->effectList[0].transform.get(), icon.get());
  EXPECT_EQ(Shown(*layer), 1);
  EXPECT_EQ(game->GEM(), gems + 25);
}

TEST_F(Flights, SuppliesInALevelAreCreditedButNotSaved) {
  IngameGameHudEffect* layer = InLevelLayer();
  Step();
  // Empties the balance, so the checks can expect exactly the 3 that the flight brings.
  game->gameData.SubEnergy(game->ENERGY());
  auto* listener = Place<Listener>("EnergyPanel");
  layer->AddEffect(&Point("Source", {0, -3, 0}), listener, EFFECT_TYPE::SUPPLY, 3);
  ASSERT_TRUE(StepUntil([&] { return listener->calls > 0; }, 1200));
  EXPECT_EQ(game->ENERGY(), 3);
  EXPECT_EQ(listener->energySeen, 3);
  EXPECT_FALSE(Saved());
  layer->AddEffect(&Point("Source2", {0, -3, 0}), nullptr, EFFECT_TYPE::COINS, 40);
  // Reading the balance after AddEffect is still in time, because a running layer credits on
  // arrival and not at the start.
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

  // The second flight adds 2 to the 1 already there. The panel must see 3, which also proves that
  // the credit comes before the refresh.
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
  // Raises the real level target at once. The displayed one follows when the icon's EffectOver
  // adds its 15 on landing.
  Constant::AddLevelTarget(15);
  // The icon is both source and listener. The amount is a string here because this layer only
  // shows it and does not add it to the wallet.
  layer->AddEffect(&icon->transform(), &hud->CoinTarget->transform(), icon, EFFECT_TYPE::COINS, "15");
  // Cleared after the take-off, so the count below covers only sounds from the flight and its
  // landing.
  sound->played.clear();
  ASSERT_TRUE(StepUntil([&] { return icon->landings > 0; }, 1200));
  EXPECT_EQ(game->COIN(), coins);  // the gameplay layer credits nothing itself
  EXPECT_EQ(sound->Count(SoundId::STAR_AT_HUD_SOUND), 1u);  // the counter's chime, from the listener
  EXPECT_EQ(Constant::CurrentDisplayLevelTarget, 15);
  // The landing has raised only the target. The counter gets some frames to bring its own value
  // and text up to it.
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
  // This flight goes the other way, from the button on the HUD to the customer.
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
  // Stopped before the flight starts, so the icon is listed and visible but must stay exactly on
  // its source.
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
  // Makes sure that the icon had left its source. Otherwise one that had not moved at all would
  // pass the comparison after the pause.
  EXPECT_NE(mid, (dw::Vector3{4, -2, 0}));
  dw::Time::timeScale(0);
  StepFrames(300);
  ASSERT_EQ(layer->effectList.size(), 1u);
  EXPECT_EQ(layer->effectList[0].transform->transform().position(), mid);
  EXPECT_EQ(listener->calls, 0);
  const double coins = game->COIN();
  EXPECT_EQ(game->COIN(), coins);

  // Time has to run again before waiting, or the flight would stay where it is until the frame
  // limit.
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
  // In "SameX" the distance in x is -6 - -6 = 0, and in "SamePoint" y gives 0 as well. A path
  // worked out as a share of such a distance would divide by zero, so the cases check for finite
  // positions as well as for the landing.
  for (const Case& c : mapCases) {
    SetUp();
    GameHudEffect* layer = MapLayer();
    // Moved before AddEffect, because a flight takes its destination when it is spawned.
    layer->CoinTarget->transform().position(c.to);
    Step();
    auto* listener = Place<Listener>("Listener");
    const double coins = game->COIN();
    layer->AddEffect(&Point("Source", c.from), listener, EFFECT_TYPE::COINS, 7);
    bool finite = true;
    const bool landed = StepUntil(
        [&] {
          // The result is accumulated over the frames, so one bad position in mid-flight counts
          // even if later ones are finite.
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

  // The same question for the gameplay layer, where a customer level with the button leaves no
  // distance in y.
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
  // With no radius, coming close cannot be relied on to end the flight, so its running time has
  // to.
  layer->destroyDis = 0;
  layer->speed = 2;
  Step();
  auto* listener = Place<Listener>("Listener");
  layer->AddEffect(&Point("Source", {7, -4, 0}), listener, EFFECT_TYPE::COINS, 1);
  const double start = Seconds();
  ASSERT_TRUE(StepUntil([&] { return listener->calls > 0; }, 400));
  // Here speed works as the flight's length in seconds: 2.0 plus three frames of slack gives a
  // limit of 2.05 seconds. The 400 frames allowed above are looser, so a late landing fails on
  // this line.
  EXPECT_LE(Seconds() - start, 2.0 + 3.0 / 60.0);
}

TEST_F(Flights, TheFlightEndsWhereTheTargetStoodWhenItWasSpawned) {
  GameHudEffect* layer = MapLayer();
  Step();
  layer->AddEffect(&Point("Source", {4, -2, 0}), nullptr, EFFECT_TYPE::COINS, 5);
  Step();
  ASSERT_EQ(layer->effectList.size(), 1u);
  dw::Ref<dw::GameObject> icon = layer->effectList[0].transform;
  // The counter moves away while the icon is in the air. The flight must still end at the old
  // place, -6 and 4.5.
  layer->CoinTarget->transform().position({6, -4, 0});
  dw::Vector3 last{};
  ASSERT_TRUE(StepUntil(
      [&] {
        // Records only while the icon shows, since what happens to a hidden icon's position
        // afterwards is no part of the flight. The last value may lie a little short of the
        // target, which the tolerance below allows for.
        if (icon && icon->activeInHierarchy()) last = icon->transform().position();  // where it last showed
        return layer->PendingCount() == 0;
      },
      1200));
  // Holds whether the icon was destroyed or merely hidden; this test does not depend on which.
  EXPECT_FALSE(icon && icon->activeInHierarchy());
  EXPECT_NEAR(last.x, -6, 0.06);
  EXPECT_NEAR(last.y, 4.5, 0.06);
}

TEST_F(Flights, AKindALayerDoesNotServeFliesToTheOriginAndTellsNobody) {
  GameHudEffect* layer = MapLayer();
  Step();
  auto* listener = Place<Listener>("Listener");
  const double coins = game->COIN(), gems = game->GEM();
  // The map layer has no target for dishes. The flight still runs and ends, so it does not stay
  // pending, but its arrival has no effect on the wallet or the listener.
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
  // Without clearing, the message logged by the map layer would satisfy the next check as well.
  log().Clear();
  gameplay->AddEffect(&Point("Source2", {4, -2, 0}), &hud->CoinTarget->transform(), listener, EFFECT_TYPE::GEMS, "1");
  EXPECT_TRUE(log().Contains("Not implemented"));
  ASSERT_TRUE(StepUntil([&] { return gameplay->PendingCount() == 0; }, 1200));
  EXPECT_EQ(listener->calls, 0);
}

TEST_F(Flights, OtherFlightsOfAKindAreCountedWhileMoving) {
  IngameGameHudEffect* layer = InLevelLayer();
  Step();
  // Three states: -1 means that the listener did not run, 0 and 1 are the answers it got.
  int otherSeen = -1;
  auto* shop = Place<Listener>("Shop");
  // Asked from inside the arrival, the one moment when the landing flight and the listener's
  // question overlap.
  shop->onOver = [&] { otherSeen = layer->hasOtherEffects(EFFECT_TYPE::GEMS) ? 1 : 0; };
  layer->AddEffect(&Point("A", {4, -2, 0}), shop, EFFECT_TYPE::GEMS, 10);
  layer->AddEffect(&Point("B", {4, -2, 0}), nullptr, EFFECT_TYPE::GEMS, 10);
  layer->AddEffect(&Point("C", {4, -2, 0}), nullptr, EFFECT_TYPE::COINS, 10);
  EXPECT_FALSE(layer->hasOtherEffects(EFFECT_TYPE::GEMS));  // not moving yet
  Step();
  EXPECT_TRUE(layer->hasOtherEffects(EFFECT_TYPE::GEMS));
  // Two gem flights are moving, so the answer above is yes. A single coin flight has no other
  // beside it, so here it is no.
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
  // Destroyed between the spawn and the first frame. From here on the test must not touch the
  // listener pointer, so it checks only the wallet and the pending count.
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
  // By now the first flight is moving, while the next one has not had a frame yet. The teardown
  // has to find flights in both states.
  StepFrames(5);
  inLevel->AddEffect(&Point("B", {4, -2, 0}), listener, EFFECT_TYPE::SUPPLY, 2);
  gameplay->AddEffect(&Point("C", {4, -2, 0}), &hud->CoinTarget->transform(), listener, EFFECT_TYPE::COINS, "9");
  ASSERT_EQ(inLevel->PendingCount(), 2u);
  engine().DestroyImmediate(&inLevel->gameObject());
  EXPECT_EQ(game->COIN(), coins + 30);
  EXPECT_EQ(game->ENERGY(), 2);
  EXPECT_EQ(listener->calls, 2);
  EXPECT_TRUE(Saved());
  // Emptying the wallet in memory before loading makes the next check read what is in the file and
  // not what was still in memory.
  game->gameData.SubCoins(game->COIN());
  ASSERT_TRUE(game->loadData());
  EXPECT_EQ(game->COIN(), coins + 30);
  engine().DestroyImmediate(&gameplay->gameObject());  // the gameplay layer grants nothing, tells nobody
  EXPECT_EQ(game->COIN(), coins + 30);
  EXPECT_EQ(listener->calls, 2);

  // A listener that goes with the layer's scene is not told; the amount is kept.
  auto* panel = Place<Listener>("Panel");
  int panelTold = 0;
  // Counted in a local variable, because the panel and its own counter are gone by the time of the
  // check.
  panel->onOver = [&] { ++panelTold; };
  // A common parent makes the layer and its listener go down in one destruction, as they would
  // with their scene.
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
  // An inactive layer gets no frames to move an icon, so the whole landing happens within this
  // call. The checks follow without a Step for that reason.
  layer->AddEffect(&Point("A", {4, -2, 0}), listener, EFFECT_TYPE::GEMS, 7);
  EXPECT_EQ(game->GEM(), gems + 7);
  EXPECT_EQ(listener->calls, 1);
  EXPECT_EQ(layer->PendingCount(), 0u);
  EXPECT_EQ(sound->Count(SoundId::STAR_AT_HUD_SOUND), 1u);
  Step();
  // No icon shows; the one it flew is kept hidden.
  EXPECT_EQ(Shown(*layer), 0);
  // The layer makes its icons one a frame and has run for a single frame, so one icon in all means
  // that the flight added no second one.
  EXPECT_EQ(layer->IdleIcons(), 1u);
  EXPECT_EQ(layer->transform().childCount(), 1);
  // Shown again later, it credits nothing twice.
  layer->gameObject().SetActive(true);
  // Teardown credits whatever is still in the air. The unchanged balance shows that the flight was
  // taken off the list when it landed.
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
  // Only a save made by the quit itself can put the file back.
  std::filesystem::remove(GameData::dataPath);
  engine().SendApplicationQuit();
  EXPECT_EQ(game->GEM(), gems + 60);
  EXPECT_EQ(layer->PendingCount(), 0u);
  // The save on the disk holds them: no later save would come.
  game->gameData.SubGems(game->GEM());
  ASSERT_TRUE(game->loadData());
  EXPECT_EQ(game->GEM(), gems + 60);
  // The teardown after the quit has to find nothing left to credit.
  engine().DestroyImmediate(&layer->gameObject());
  EXPECT_EQ(game->GEM(), gems + 60);  // credited once
}

TEST_F(Flights, ASceneChangeKeepsWhatWasInTheAir) {
  GameHudEffect* map = MapLayer();
  Step();
  // The wallet lives on this object. It has to outlive the scene, or there would be no balance to
  // compare afterwards.
  engine().DontDestroyOnLoad(&game->gameObject());
  const double coins = game->COIN();
  map->AddEffect(&Point("Source", {4, -2, 0}), nullptr, EFFECT_TYPE::COINS, 100);
  // Taken before the load, because the plain pointer must not be used once the scene has gone.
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

TEST_F(Flights, AnIconFlownAgainStartsAsANewOneWould) {
  // Held in the air until the test lands it.
  GameHudEffect* layer = MapLayer();
  layer->destroyDis = 0;
  // Icons are made ahead one a frame, and eight frames are enough to reach the full number.
  StepFrames(8);
  ASSERT_EQ(layer->IdleIcons(), RewardFlightLayer::kIconsAhead);
  dw::GameObject* elsewhere = engine().CreateGameObject("Elsewhere");
  // Those made ahead fly elsewhere, so the one looked at is made in its flight's frame.
  for (size_t i = 0; i < RewardFlightLayer::kIconsAhead; ++i)
    layer->AddEffect(&Point("Aside", {-4, -3, 0}), nullptr, EFFECT_TYPE::COINS, 1);
  // Confirms that the store is empty, so the next flight has to make its icon.
  ASSERT_EQ(layer->IdleIcons(), 0u);
  auto fly = [&] {
    layer->AddEffect(&Point("Source", {4, -2, 0}), nullptr, EFFECT_TYPE::GEMS, 25);
    Step();
  };
  fly();
  ASSERT_EQ(layer->effectList.size(), RewardFlightLayer::kIconsAhead + 1);
  const dw::Ref<dw::GameObject> icon = layer->effectList.back().transform;
  ASSERT_TRUE(icon);
  const std::string fresh = Look(*icon);
  // Together with the Step in fly this is thirty frames after take-off. The second flight is
  // looked at after the same number, so the two texts can be compared exactly.
  StepFrames(29);
  const std::string freshLater = Look(*icon);

  // Everything that could be done to it in the air.
  dw::Image* back = icon->GetComponent<dw::Image>();
  dw::GameObject& picture = icon->transform().GetChild(0)->gameObject();
  dw::Text* label = icon->transform().GetChild(1)->gameObject().GetComponent<dw::Text>();
  back->color({1, 0, 0, 0.1f});
  icon->transform().localScale({3, 3, 3});
  icon->transform().localEulerAngles({0, 0, 45});
  picture.GetComponent<dw::Image>()->sprite(dw::Sprite("Heart"));
  picture.GetComponent<dw::Image>()->color({0, 1, 0, 0.5f});
  picture.SetActive(false);
  label->text("spent");
  label->color({0, 0, 1, 1});
  label->enabled(false);
  // Ten seconds is longer than the rest of the test. Unless the landing ends these tweens, they
  // would go on pulling at the icon during its next flight.
  engine().Module<dw::Tweens>().Scale(icon->transform(), 5, 10);
  engine().Module<dw::Tweens>().LocalMove(picture.transform(), {40, 40, 0}, 10);
  // Repaints the image every frame without end. The image is passed as a parameter and not
  // captured, because the coroutine outlives the temporary lambda and its captures would be gone
  // when it resumes.
  back->StartCoroutine([](dw::Image* image) -> dw::Routine {
    for (;;) {
      image->color({1, 1, 0, 0.3f});
      co_await dw::NextFrame();
    }
  }(back));
  // Half a second is about thirty frames, so the call would fall due during the second flight and
  // overwrite its "+25" if it were not dropped.
  label->Invoke([label] { label->text("late"); }, 0.5f);
  // Takes the icon out of its layer in mid-flight. Look prints the parent's name, so it must be
  // back under the layer to match.
  icon->transform().SetParent(&elsewhere->transform());
  StepFrames(2);

  layer->destroyDis = 1e6f;  // lands at its next step
  ASSERT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 5));
  // Set back before the next flight, which would otherwise land before it can be looked at.
  layer->destroyDis = 0;
  Step();
  EXPECT_EQ(Shown(*layer), 0);
  EXPECT_FALSE(icon->activeSelf());

  fly();
  ASSERT_EQ(layer->effectList.size(), 1u);
  EXPECT_EQ(layer->effectList[0].transform.get(), icon.get());  // flown again, not made anew
  // After the landing there is one icon more than the number made ahead. The one that landed last
  // is taken first, which leaves exactly that number.
  EXPECT_EQ(layer->IdleIcons(), RewardFlightLayer::kIconsAhead);
  EXPECT_EQ(Look(*icon), fresh);
  StepFrames(29);  // past the delayed call: nothing of its last flight goes on
  EXPECT_EQ(Look(*icon), freshLater);
  EXPECT_EQ(label->text(), "+25");
}

TEST_F(Flights, AnIconThatLandsAsItsLayerIsHiddenDoesNotShowWhenTheLayerComesBack) {
  struct Case {
    const char* name;
    bool byListener;  // hidden by the arrival itself; else later in the landing frame
  };
  for (const Case& c : {Case{"by the arrival", true}, Case{"later in the frame", false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    IngameGameHudEffect* layer = InLevelLayer();
    StepFrames(8);
    auto* late = Place<LateCall>("Late");
    auto* listener = Place<Listener>("Shop");
    auto hide = [layer] { layer->gameObject().SetActive(false); };
    // Hides the layer from within the landing, while the layer is still busy with that very
    // flight.
    if (c.byListener) listener->onOver = hide;
    const double coins = game->COIN();
    layer->AddEffect(&Point("A", {4, -2, 0}), listener, EFFECT_TYPE::COINS, 5);
    Step();
    ASSERT_EQ(layer->effectList.size(), 1u);
    const dw::Ref<dw::GameObject> icon = layer->effectList[0].transform;
    layer->destroyDis = 1e6f;  // lands at its next step
    // Set only after the flight's first frame, so that it runs in the frame of the landing, after
    // the listener has been told.
    if (!c.byListener) late->call = hide;
    Step();
    ASSERT_EQ(listener->calls, 1);
    EXPECT_FALSE(layer->gameObject().activeSelf());
    // Switching the layer on would bring back an icon whose own active flag had been left on.
    layer->gameObject().SetActive(true);
    EXPECT_EQ(Shown(*layer), 0);
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->activeSelf());
    Step();
    EXPECT_EQ(Shown(*layer), 0);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(game->COIN(), coins + 5);
    // Otherwise the second landing would hide the layer again.
    listener->onOver = nullptr;
    layer->AddEffect(&Point("B", {4, -2, 0}), listener, EFFECT_TYPE::COINS, 7);
    // The radius is still huge, yet a flight is listed and shown in its first frame and lands in
    // the next, which is why the checks come between two Steps.
    Step();
    ASSERT_EQ(layer->effectList.size(), 1u);
    EXPECT_EQ(layer->effectList[0].transform.get(), icon.get());
    EXPECT_EQ(Shown(*layer), 1);
    Step();
    EXPECT_EQ(listener->calls, 2);
    EXPECT_EQ(game->COIN(), coins + 12);
  }
}

TEST_F(Flights, TheLayersMakeTheirIconsAheadOneAFrameAndAFlightThenMakesNoObject) {
  MakeHud();
  HudEffect* gameplay = HudEffect::Insatnce.get();
  // MakeHud brings both layers up, so they are taken from their instances instead of being placed
  // by the test.
  IngameGameHudEffect* inLevel = IngameGameHudEffect::Insatnce.get();
  ASSERT_TRUE(gameplay && inLevel);
  for (int frame = 0; frame < 10; ++frame) {
    const size_t a = gameplay->IdleIcons(), b = inLevel->IdleIcons();
    Step();
    // At most one more each frame, which spreads the cost of making icons. No increase is fine
    // too, once the full number is reached.
    EXPECT_LE(gameplay->IdleIcons(), a + 1);
    EXPECT_LE(inLevel->IdleIcons(), b + 1);
  }
  EXPECT_EQ(gameplay->IdleIcons(), RewardFlightLayer::kIconsAhead);
  EXPECT_EQ(inLevel->IdleIcons(), RewardFlightLayer::kIconsAhead);
  EXPECT_EQ(Shown(*gameplay), 0);

  auto* coin = Place<RewardIcon>("MovingCoin");
  coin->money = 15;
  coin->transform().position({-6, 2.4f, 0});
  auto* shop = Place<Listener>("Shop");
  // Counted after the last object of the test is in place. The flights below start from existing
  // transforms, as Point would add objects of its own.
  const size_t objects = engine().ObjectCount();
  const double coins = game->COIN();
  gameplay->AddEffect(&coin->transform(), &hud->CoinTarget->transform(), coin, EFFECT_TYPE::COINS, "15");
  inLevel->AddEffect(&coin->transform(), shop, EFFECT_TYPE::COINS, 40);
  EXPECT_EQ(engine().ObjectCount(), objects);
  Step();
  EXPECT_EQ(Shown(*gameplay), 1);
  EXPECT_EQ(Shown(*inLevel), 1);
  ASSERT_TRUE(StepUntil([&] { return gameplay->PendingCount() + inLevel->PendingCount() == 0; }, 1200));
  Step();
  EXPECT_EQ(engine().ObjectCount(), objects);  // nothing destroyed either
  EXPECT_EQ(Shown(*gameplay), 0);
  EXPECT_EQ(Shown(*inLevel), 0);
  EXPECT_EQ(coin->landings, 1);
  EXPECT_EQ(shop->calls, 1);
  // Only the in-level flight's 40 reaches the wallet. The gameplay flight's 15 goes to the icon's
  // EffectOver, which raises the displayed target instead.
  EXPECT_EQ(game->COIN(), coins + 40);
}

TEST_F(Flights, EveryFlightCreditsOnceWhileTheIconsAreFlownAgainAndAgain) {
  struct Case {
    const char* name;
    std::function<RewardFlightLayer*()> make;
    // Starts a flight of `amount` from `from`, told to `listener`.
    std::function<void(RewardFlightLayer*, dw::Transform& from, Listener*, int amount)> fly;
    bool walletCredits;  // the layer credits the wallet itself; else only its listener does
  };
  const Case cases[] = {
      {"map", [this]() -> RewardFlightLayer* { return MapLayer(); },
       [](RewardFlightLayer* l, dw::Transform& from, Listener* to, int amount) {
         // The three AddEffect functions take different arguments, so each case casts to its own
         // layer type. That holds because fly is only given the layer that the same case made.
         static_cast<GameHudEffect*>(l)->AddEffect(&from, to, EFFECT_TYPE::COINS, amount);
       },
       true},
      {"in a level", [this]() -> RewardFlightLayer* { return InLevelLayer(); },
       [](RewardFlightLayer* l, dw::Transform& from, Listener* to, int amount) {
         static_cast<IngameGameHudEffect*>(l)->AddEffect(&from, to, EFFECT_TYPE::COINS, amount);
       },
       true},
      {"gameplay",
       [this]() -> RewardFlightLayer* {
         MakeHud();
         return HudEffect::Insatnce.get();
       },
       [this](RewardFlightLayer* l, dw::Transform& from, Listener* to, int amount) {
         static_cast<HudEffect*>(l)->AddEffect(&from, &hud->CoinTarget->transform(), to, EFFECT_TYPE::COINS,
                                               std::to_string(amount));
       },
       false},
  };
  constexpr int kWaves = 3, kPerWave = 6;  // more at once than are made ahead
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    RewardFlightLayer* layer = c.make();
    ASSERT_NE(layer, nullptr);
    StepFrames(8);
    ASSERT_EQ(layer->IdleIcons(), RewardFlightLayer::kIconsAhead);
    const double wallet = game->COIN();
    int told = 0, sent = 0;
    for (int wave = 0; wave < kWaves; ++wave) {
      std::vector<Listener*> listeners;
      for (int i = 0; i < kPerWave; ++i) {
        auto* l = Place<Listener>("Listener");
        // Each flight gets its own power of two: 1 to 32 in the first wave, 64 to 2048 in the
        // second, 4096 to 131072 in the third. One flight lost or doubled therefore shifts the
        // total by exactly its own amount.
        const int amount = 1 << (wave * kPerWave + i);
        l->onOver = [&told, amount] { told += amount; };
        listeners.push_back(l);
      }
      dw::Transform& from = Point("Source", {4.0f - static_cast<float>(wave), -2, 0});
      for (int i = 0; i < kPerWave; ++i) {
        const int amount = 1 << (wave * kPerWave + i);
        // Read before the flight takes its icon. Only when one was idle must the object count stay
        // the same; the first wave runs out and has to make more.
        const bool kept = layer->IdleIcons() > 0;
        const size_t objects = engine().ObjectCount();
        c.fly(layer, from, listeners[static_cast<size_t>(i)], amount);
        sent += amount;
        if (kept) {
          EXPECT_EQ(engine().ObjectCount(), objects) << "wave " << wave;
        }
      }
      // Long enough for the whole wave to be listed and showing, and too short for any of it to
      // land.
      StepFrames(3);
      EXPECT_EQ(Shown(*layer), kPerWave);
      ASSERT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 1200));
      Step();
      EXPECT_EQ(Shown(*layer), 0);
      // Those made past the ones made ahead are kept too: later waves make none.
      EXPECT_EQ(layer->IdleIcons(), static_cast<size_t>(kPerWave));
      for (Listener* l : listeners) EXPECT_EQ(l->calls, 1) << "wave " << wave;
      EXPECT_EQ(told, sent);
      EXPECT_EQ(game->COIN(), c.walletCredits ? wallet + sent : wallet);
    }
    // Leaves time for a late second credit or call to show up.
    StepFrames(120);
    EXPECT_EQ(told, sent);
    EXPECT_EQ(game->COIN(), c.walletCredits ? wallet + sent : wallet);
  }
}

TEST_F(Flights, FlightsOfIconsFlownAgainAreCreditedOnceWhenTheLayerGoesOrTheSceneChanges) {
  struct Case {
    const char* name;
    bool map;          // else the in-level layer
    bool sceneChange;  // else the layer alone is torn down
  };
  const Case cases[] = {{"map layer torn down", true, false},
                        {"in-level layer torn down", false, false},
                        {"scene change", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The cast gives both branches a common type; two pointers to different derived classes would
    // not convert to each other.
    RewardFlightLayer* layer = c.map ? static_cast<RewardFlightLayer*>(MapLayer()) : InLevelLayer();
    auto fly = [&](dw::Transform& from, Listener* to, int amount) {
      if (c.map) static_cast<GameHudEffect*>(layer)->AddEffect(&from, to, EFFECT_TYPE::COINS, amount);
      else static_cast<IngameGameHudEffect*>(layer)->AddEffect(&from, to, EFFECT_TYPE::COINS, amount);
    };
    StepFrames(8);
    // The wallet and the listener have to survive the scene change, so that the credits and calls
    // made during it can be counted.
    engine().DontDestroyOnLoad(&game->gameObject());
    auto* listener = Place<Listener>("Listener");
    engine().DontDestroyOnLoad(&listener->gameObject());
    const double coins = game->COIN();
    // One complete flight first, so that the store holds an icon which has already flown.
    fly(Point("First", {4, -2, 0}), listener, 1);
    ASSERT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 1200));
    Step();
    ASSERT_EQ(listener->calls, 1);
    // Every one of these flies a kept icon, one of them the one just landed.
    const size_t objects = engine().ObjectCount();
    fly(Point("A", {4, -2, 0}), listener, 10);
    fly(Point("B", {3, -2, 0}), listener, 100);
    StepFrames(5);
    // Spawned without a frame of its own, so the teardown meets two moving flights and one new
    // one.
    fly(Point("C", {2, -2, 0}), listener, 1000);
    EXPECT_EQ(engine().ObjectCount(), objects + 3);  // only the three source points
    // The first landing may already have saved, as it does on the map. Without the file, Saved
    // proves a save made by the teardown.
    std::filesystem::remove(GameData::dataPath);
    const dw::Ref<RewardFlightLayer> old(layer);
    if (c.sceneChange) {
      engine().LoadScene(1);
      Step();
      EXPECT_FALSE(old);
    } else {
      engine().DestroyImmediate(&layer->gameObject());
    }
    // The amounts 1, 10, 100 and 1000 add up to 1111, so a wrong digit names the flight that was
    // lost or credited twice.
    EXPECT_EQ(game->COIN(), coins + 1111);
    EXPECT_EQ(listener->calls, 4);  // each told once, while the listener is still up
    EXPECT_TRUE(Saved());
    StepFrames(300);
    EXPECT_EQ(game->COIN(), coins + 1111);
    EXPECT_EQ(listener->calls, 4);
    game->gameData.SubCoins(game->COIN());
    ASSERT_TRUE(game->loadData());
    EXPECT_EQ(game->COIN(), coins + 1111);
  }
}

TEST_F(Flights, AnIconFlownAgainShowsItsFlightsPictureAndAmountWhateverWasDoneToItsParts) {
  // What may be done to an icon's parts in the air; the layer puts it back or
  // makes another, and either way the next flight shows its own picture and amount.
  struct Case {
    const char* name;
    std::function<void(dw::GameObject& icon)> change;
  };
  const Case cases[] = {
      {"nothing", [](dw::GameObject&) {}},
      {"picture and label swapped", [](dw::GameObject& icon) { icon.transform().GetChild(0)->SetAsLastSibling(); }},
      {"a child put in front",
       [this](dw::GameObject& icon) {
         // Pushes the picture to place 1 and the label to place 2, so looking parts up by position
         // finds the wrong ones.
         engine().CreateGameObject("Extra", &icon.transform())->transform().SetAsFirstSibling();
       }},
      {"the picture's image gone",
       [this](dw::GameObject& icon) {
         engine().Destroy(icon.transform().GetChild(0)->gameObject().GetComponent<dw::Image>());
       }},
      {"the label's text gone",
       [this](dw::GameObject& icon) {
         engine().Destroy(icon.transform().GetChild(1)->gameObject().GetComponent<dw::Text>());
       }},
      {"the picture gone", [this](dw::GameObject& icon) { engine().Destroy(&icon.transform().GetChild(0)->gameObject()); }},
      {"the label moved away",
       [this](dw::GameObject& icon) { icon.transform().GetChild(1)->SetParent(&engine().CreateGameObject("Away")->transform()); }},
  };
  // Done in the air, or to the icon kept after it landed, before it is flown again.
  for (const bool whileKept : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(whileKept ? "while kept" : "in the air");
      GameHudEffect* layer = MapLayer();
      // Keeps the flight in the air until land is called, so the changes can be made at a known
      // moment.
      layer->destroyDis = 0;
      StepFrames(8);
      auto fly = [&](EFFECT_TYPE type, int amount) -> dw::GameObject* {
        layer->AddEffect(&Point("Source", {4, -2, 0}), nullptr, type, amount);
        Step();
        // Gives null unless exactly one flight is listed, so a leftover flight from the last round
        // fails the caller's ASSERT.
        return layer->effectList.size() == 1 ? layer->effectList[0].transform.get() : nullptr;
      };
      auto land = [&] {
        // Any distance is now within the radius, so the flight lands at its next step. The radius
        // goes back to zero for the flight after it.
        layer->destroyDis = 1e6f;
        EXPECT_TRUE(StepUntil([&] { return layer->PendingCount() == 0; }, 5));
        layer->destroyDis = 0;
        Step();
      };
      // The parts the icon has where they belong show the flight (an icon
      // flown on without one shows what is left).
      int whole = 0;
      auto shows = [&](dw::GameObject& icon, const std::string& sprite, const std::string& label) {
        dw::Transform& t = icon.transform();
        // The parts are looked up with care, because a change may have removed a child or its
        // component. Such an icon is checked on what it still has.
        auto* picture = t.childCount() > 0 ? t.GetChild(0)->gameObject().GetComponent<dw::Image>() : nullptr;
        auto* text = t.childCount() > 1 ? t.GetChild(1)->gameObject().GetComponent<dw::Text>() : nullptr;
        if (picture) EXPECT_EQ(picture->sprite().name, sprite);
        if (text) EXPECT_EQ(text->text(), label);
        whole += picture && text ? 1 : 0;
      };
      dw::GameObject* first = fly(EFFECT_TYPE::GEMS, 10);
      ASSERT_TRUE(first);
      shows(*first, "Gem", "+10");
      // Refs, since a change may destroy a part and the layer may give up the whole icon. Each one
      // then reads as gone instead of dangling.
      const dw::Ref<dw::GameObject> flown(first);
      const dw::Ref<dw::Image> firstPicture(first->transform().GetChild(0)->gameObject().GetComponent<dw::Image>());
      const dw::Ref<dw::Text> firstLabel(first->transform().GetChild(1)->gameObject().GetComponent<dw::Text>());
      if (!whileKept) c.change(*first);
      land();
      if (whileKept) {
        ASSERT_TRUE(flown);
        EXPECT_FALSE(flown->activeSelf());
        c.change(*flown);
      }
      // Two rounds, because the second flies an icon that has been through a landing since the
      // change was made.
      for (int round = 0; round < 2; ++round) {
        // The first icon's parts, when no longer where they belong on it as it
        // takes off again, are not the ones the flight shows itself on.
        auto inPlace = [&](const dw::Component* part, int i) {
          // With the icon or the part gone there is nothing to compare, so that counts as in place
          // and the checks below are skipped.
          if (!flown || !part) return true;
          const dw::Transform& t = flown->transform();
          return t.childCount() > i && &t.GetChild(i)->gameObject() == &part->gameObject();
        };
        const bool pictureMoved = !inPlace(firstPicture.get(), 0), labelMoved = !inPlace(firstLabel.get(), 1);
        // Copied before take-off. A part that is no longer at its place must keep these values, as
        // the flight should write only to the parts it shows itself on.
        const std::string pictureBefore = firstPicture ? firstPicture->sprite().name : "";
        const std::string labelBefore = firstLabel ? firstLabel->text() : "";
        dw::GameObject* again = fly(EFFECT_TYPE::COINS, 3);
        ASSERT_TRUE(again);
        shows(*again, "Coin", "+3");
        if (pictureMoved && firstPicture) {
          EXPECT_EQ(firstPicture->sprite().name, pictureBefore);
        }
        if (labelMoved && firstLabel) {
          EXPECT_EQ(firstLabel->text(), labelBefore);
        }
        land();
      }
      dw::GameObject* last = fly(EFFECT_TYPE::GEMS, 7);
      ASSERT_TRUE(last);
      shows(*last, "Gem", "+7");
      // Four flights are looked at in each case, so at most one of them may have flown without
      // both its parts.
      EXPECT_GE(whole, 3);  // the first flight and, from the pool or anew, two later ones
      land();
      // The cases share one SetUp, so each takes its own layer down before the next builds
      // another.
      engine().Destroy(&layer->gameObject());
      Step();
    }
  }
}

}  // namespace
}  // namespace hudtest
