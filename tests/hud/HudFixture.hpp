#pragma once
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/CoreFixture.hpp"
#include "data/DesignTables.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "help/HelpDeiseigner.hpp"
#include "help/HelpGenerator.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "level_ui/HudEffect.hpp"
#include "level_ui/HudMenu.hpp"
#include "level_ui/IHudLevelSource.hpp"
#include "level_ui/IngameGameHudEffect.hpp"
#include "level_ui/PlayAnimationManager.hpp"
#include "level_ui/ResultScreen.hpp"
#include "level_ui/UIManager.hpp"

namespace dw {
// Readable values in failure messages.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Color& c, std::ostream* os) { *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace dw

namespace hudtest {

// The sounds asked for, in order.
class SoundLog : public SoundManager {
 public:
  std::vector<SoundId> played;
  void PlaySound(SoundId soundId) override { played.push_back(soundId); }
  void StopSound(SoundId) override {}
  bool IsPlaying(SoundId) override { return false; }
  size_t Count(SoundId id) const {
    size_t n = 0;
    for (SoundId s : played) n += s == id;
    return n;
  }
};

// A running level the test steers; it keeps what the display asked of it.
class FakeLevel : public dw::Component, public IHudLevelSource {
 public:
  HudLevelState state;
  bool canTake = true;
  int letCome = 0, gave = 0, startScreens = 0, bonusStarted = 0;
  LEVEL_TARGET_TYPE bonusType = LEVEL_TARGET_TYPE::NONE;
  int bonusMax = 0;
  bool premium = false;

  HudLevelState HudState() const override {
    HudLevelState s = state;
    s.timeOver = s.currentTime <= 0;
    return s;
  }
  void LetCustomersCome() override { ++letCome; }
  bool CanTakeLollipop() override { return canTake; }
  void GiveLollipops() override { ++gave; }
  LEVEL_TARGET_TYPE BonusTargetType() const override { return bonusType; }
  int BonusMaxTarget() const override { return bonusMax; }
  bool BonusIsPremium() const override { return premium; }
  void OpenBonusStartScreen() override { ++startScreens; }
  void MarkBonusGameplayStarted() override { ++bonusStarted; }
};

// The save facade without its start-up.
class HudGameData : public GameData {
 public:
  void Start() override {}
};

// The level table with rows the test writes.
class TestLevels : public LevelDesigner {
 public:
  void Awake() override {}
  void Start() override {}
};

// A tutorial gate the test sets.
class HelpGate : public HelpGenerator {
 public:
  bool showing = false;
  int recipeHelpChecks = 0;
  bool IsShowingHelp() override { return showing; }
  void CheckForReciepeHelp() override { ++recipeHelpChecks; }
};

// The in-level panel manager, as far as the display reaches it.
class PanelLog : public UIManager {
 public:
  std::vector<int> shopPages;
  void OpenShopPanel(int shopNumber) override { shopPages.push_back(shopNumber); }
};

// A listener that keeps the calls it had and what the wallet held then.
class Listener : public dw::Component, public IEffectListner {
 public:
  int calls = 0;
  double coinsSeen = -1, energySeen = -1;
  bool savedBefore = false;
  std::function<void()> onOver;
  void EffectOver() override {
    ++calls;
    coinsSeen = GameData::Instance()->COIN();
    energySeen = GameData::Instance()->ENERGY();
    savedBefore = std::filesystem::exists(GameData::dataPath);
    if (onOver) onOver();
  }
};

// A headless gameplay scene: camera of size 5 on a phone-shaped screen, the
// save facade with eight areas of ten levels, a level table of plain rows
// (coin target 100, count-based), a steerable level and the shipped HUD.
class HudFixture : public CoreFixture {
 protected:
  void SetUp() override {
    StartEngine();
    engine().Module<dw::RenderModule>().SetWindowSize(2340, 1080);
    sound = Place<SoundLog>("SoundManager");
    auto* cam = engine().CreateGameObject("Main Camera");
    cam->transform().position({0, 0, -10});
    cam->AddComponent<dw::Camera>()->orthographicSize(5);
    game = Place<HudGameData>("GameData");
    for (int a = 0; a < 8; ++a) game->AddArea(a, 10, 10, 3);
    levels = Place<TestLevels>("LevelDesigner");
    levels->areaData.assign(8, AREA_DATA{});
    for (AREA_DATA& area : levels->areaData) {
      area.levelData.assign(10, LEVEL_DATA{});
      for (LEVEL_DATA& l : area.levelData) {
        l.subLevelData.assign(3, SUB_LEVEL_DATA{});
        for (SUB_LEVEL_DATA& s : l.subLevelData) s.MaxLevelTarget = 100;
      }
    }
    level = Place<FakeLevel>("CustomerManager");
    level->state.maxCustomer = 12;
    level->state.coinTarget = 100;
  }

  void ResetStatics() override {
    CoreFixture::ResetStatics();
    GameData::ResetStatics();
    DesignTables::ResetStatics();
    HelpGenerator::ResetStatics();
    HelpDeiseigner::ResetStatics();
    HudEffect::ResetStatics();
    GameHudEffect::ResetStatics();
    IngameGameHudEffect::ResetStatics();
    PlayAnimationManager::ResetStatics();
    ResultScreen::ResetStatics();
  }

  // The current sub-level's row.
  SUB_LEVEL_DATA& Row() {
    return levels->areaData[static_cast<size_t>(levels->AreaIndex())]
        .levelData[static_cast<size_t>(levels->LevelIndex())]
        .subLevelData[static_cast<size_t>(levels->SubLevelIndex())];
  }
  void SetLevel(int area, int levelIndex) {
    levels->AreaIndex(area);
    game->UserCurrentLevel(levelIndex);
  }

  // The shipped display, started.
  HudMenu* MakeHud() {
    dw::GameObject* o = engine().Instantiate("GameplayHud");
    hud = o ? o->GetComponent<HudMenu>() : nullptr;
    Step();
    return hud;
  }
  bool Active(const dw::Ref<dw::GameObject>& o) const { return o && o->activeInHierarchy(); }
  template <class T>
  bool Active(const dw::Ref<T>& c) const {
    return c && c->gameObject().activeInHierarchy();
  }
  float Width(const dw::Ref<dw::RectTransform>& r) const { return r ? r->rect().width : -1; }
  std::string TextOf(const dw::Ref<dw::Text>& t) const { return t ? t->text() : "<none>"; }

  // Steps until the condition holds; false after `limit` frames.
  template <class F>
  bool StepUntil(F&& done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  double Seconds() { return engine().time().time; }

  SoundLog* sound = nullptr;
  HudGameData* game = nullptr;
  TestLevels* levels = nullptr;
  FakeLevel* level = nullptr;
  HudMenu* hud = nullptr;
};

}  // namespace hudtest
