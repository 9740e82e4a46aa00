#pragma once
#include <set>
#include <string>
#include <vector>

#include "core/CoreFixture.hpp"
#include "core/SoundManager.hpp"
#include "data/DesignTables.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "economy/RewardManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiModule.hpp"
#include "help/MapHelpGenerator.hpp"
#include "level/MachineDeseigner.hpp"
#include "map/Toaster.hpp"
#include "online/LoadAssetBundle.hpp"
#include "progression/FoodListItemInfo.hpp"
#include "progression/FoodUpgradeManager.hpp"
#include "progression/MachineListItemInfo.hpp"
#include "progression/SuperStoveItemInfo.hpp"
#include "progression/UpgradeBar.hpp"
#include "progression/UpgradeInfo.hpp"
#include "support/Tap.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace upgradestest {

constexpr double kDt = 0.05;
using K = MACHINE_IDS;
using F = INGREDIENTS_IDS;

class Sounds : public SoundManager {
 public:
  std::vector<SoundId> played;
  void PlaySound(SoundId id) override { played.push_back(id); }
  void StopSound(SoundId) override {}
  bool IsPlaying(SoundId) override { return false; }
  size_t Count(SoundId id) const {
    size_t n = 0;
    for (SoundId p : played) n += p == id;
    return n;
  }
};

// The map help's gate: while a help shows, only the positions it expects
// pass; every question is written down.
class Gate : public MapHelpGenerator {
 public:
  std::vector<MAP_HELP_POSTION_ID> asked;
  std::set<MAP_HELP_POSTION_ID> expected;
  bool refuseAll = false;
  bool endsOnPass = false;  // a passing press ends the help, as the last step does
  bool IsInValidPress(MAP_HELP_POSTION_ID position) override {
    asked.push_back(position);
    if (refuseAll) return true;
    if (!isShowingHelp) return false;
    if (!expected.count(position)) return true;
    if (endsOnPass) isShowingHelp = false;
    return false;
  }
};

class Analytics : public CustomAnalytics {
 public:
  std::vector<std::string> events;
  void logSinkEvent(const std::string& key, int value, const std::string& where) override {
    events.push_back("Sink " + key + " " + std::to_string(value) + " " + where);
  }
  void logUpgradeEvent(const std::string& item, const std::string& area, int level, int price) override {
    events.push_back("Upgrade " + item + " | " + area + " | " + std::to_string(level) + " | " + std::to_string(price));
  }
};

class Ads : public AdMobSdkManager {
 public:
  bool trigerLoaded = false;
  std::vector<std::string> trigerShown;
  bool IsTrigerAdLoaded() override { return trigerLoaded; }
  void ShowTrigerAd(const std::string& placement) override { trigerShown.push_back(placement); }
};

class Toasts : public Toaster {
 public:
  std::vector<std::string> shown;
  void ShowToastMessage(const std::string& text) override { shown.push_back(text); }
};

// An archive whose picture sets load at once: every set asked for holds one
// picture per name given, and the live upgrades screen is told as the real
// service tells it.
class Bundles : public LoadAssetBundle {
 public:
  std::vector<std::string> requests;
  std::vector<std::string> pictures;  // names every loaded set holds
  dw::Routine LoadSpritesFromBundle(int index, std::string name, int imageId) override {
    requests.push_back(std::to_string(index) + " " + name + " " + std::to_string(imageId));
    auto set = std::make_shared<PictureSetRequest>();
    set->setName = name;
    set->isDone = true;
    for (const std::string& p : pictures) set->sprites.emplace_back(name + "/" + p);
    SpriteRequestList.at(static_cast<size_t>(index)).assetBundleRequest.at(static_cast<size_t>(imageId)) = set;
    if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) screen->LoadAreaImages(imageId);
    co_return;
  }
  void LoadSprite(int index, int imageId, const std::string& spriteName,
                  const std::function<void(const dw::Sprite&)>& onLoad) override {
    // The sets name their pictures after themselves, so look up by the plain name.
    if (const PictureSetRequest* set = LoadedSet(index, imageId))
      for (const auto& s : set->sprites)
        if (s.name == set->setName + "/" + spriteName) return onLoad(s);
    onLoad(dw::Sprite());
  }
};

// The save facade of a new game without its start-up.
class Game : public GameData {
 public:
  int saves = 0;
  void Start() override {}
  void NewAreas() {
    for (int a = 0; a < 8; ++a) AddArea(a, 24, 1, 1);
  }
  // The first `count` levels of an area open.
  void Open(int area, int count) { gameData.areas.at(static_cast<size_t>(area)).base().unlockedLevel = count; }
  void SetCoins(double value) {
    gameData.SubCoins(1e12);
    gameData.AddCoins(value);
  }
  void RaiseMachine(K id, int times) {
    for (int i = 0; i < times; ++i) UpgradeMachineUpgradeLevel(id);
  }
  void RaiseFood(F id, int times) {
    for (int i = 0; i < times; ++i) upgradeIngredientUpgradeLevel(id);
  }
};

// The shipped upgrades screen on a canvas of its own, over a new game whose
// services are doubles. The screen wakes (and builds its lists) when Show runs.
class UpgradesFixture : public CoreFixture {
 protected:
  Sounds* sounds = nullptr;
  Gate* gate = nullptr;
  Analytics* analytics = nullptr;
  Ads* ads = nullptr;
  Toasts* toasts = nullptr;
  Bundles* bundles = nullptr;
  Game* game = nullptr;
  dw::GameObject* canvas = nullptr;
  dw::GameObject* root = nullptr;

  void SetUp() override {
    StartEngine();
    engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
    engine().Module<dw::UiModule>();
    sounds = Place<Sounds>("Sounds");
    SoundManager::Instance(sounds);
    game = Place<Game>("GameData");
    game->NewAreas();
    GameData::loadedGameData = true;
    gate = Place<Gate>("Gate");
    MapHelpGenerator::Instance(gate);
    analytics = Place<Analytics>("Analytics");
    CustomAnalytics::Instance(analytics);
    ads = Place<Ads>("Ads");
    AdMobSdkManager::Instance(ads);
    toasts = Place<Toasts>("Toasts");
    Toaster::Instance(toasts);
    bundles = Place<Bundles>("Bundles");
    LoadAssetBundle::Instance(bundles);
    canvas = engine().CreateGameObject("Canvas");
    auto* c = canvas->AddComponent<dw::Canvas>();
    c->referenceResolution_ = {1280, 720};
    c->matchWidthOrHeight_ = 1;
    // Presses of the screen count as the in-level screen's: a shortage toasts.
    Constant::CurrentState(Constant::INGAME_UPGRADE_SCREEN);
  }

  void ResetStatics() override {
    CoreFixture::ResetStatics();
    GameData::ResetStatics();
    DesignTables::ResetStatics();
    LoadAssetBundle::ResetStatics();
    // The game loads the downloaded areas' pictures; these tests switch it on where they look at that.
    LoadAssetBundle::LoadAssetBundleEnable = false;
    AdMobSdkManager::ResetStatics();
    FoodUpgradeManager::ResetStatics();
  }

  void Area(int area) { LevelDesigner::Instance()->AreaIndex(area); }

  // The shipped screen, shown and refreshed for the current area as an opener does.
  FoodUpgradeManager* Show(UpGradeScreenId kind = UpGradeScreenId::MachineScreen) {
    if (!root) root = engine().Instantiate("UpgradeScreen", &canvas->transform());
    root->SetActive(true);
    Find("Canvas/UpgradeScreen/Frame")->transform().localScale({1, 1, 1});  // grown in, as the openers leave it
    Screen()->Reset();
    Screen()->SetUpgradeScreen(kind);
    Step(kDt);
    return Screen();
  }
  FoodUpgradeManager* Screen() { return FoodUpgradeManager::instance.get(); }

  static std::string P(const std::string& rest) { return "Canvas/UpgradeScreen/Frame/" + rest; }
  bool Shown(const std::string& path) {
    dw::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    auto* t = Get<dw::Text>(path);
    return t ? t->text() : "<no text at " + path + ">";
  }
  dw::GameObject* Tap(const std::string& path) { return dwtest::TapPath(engine(), path, [this] { Step(kDt); }); }

  // The tile of an item in the current area's list.
  dw::GameObject* TileOf(const std::string& name) {
    const int area = LevelDesigner::Instance()->AreaIndex();
    return Find(P("Lists/Area" + std::to_string(area) + "/View/Viewport/Content/") + RowOf(name) + "/" + name);
  }
  std::string RowOf(const std::string& name) {
    const int area = LevelDesigner::Instance()->AreaIndex();
    dw::GameObject* content = Find(P("Lists/Area" + std::to_string(area) + "/View/Viewport/Content"));
    if (!content) return "?";
    for (dw::Transform* row : content->transform().children())
      for (dw::Transform* tile : row->children())
        if (tile->gameObject().name() == name) return row->gameObject().name();
    return "?";
  }
  // The preview object of an item in the current area.
  dw::GameObject* PreviewOf(const std::string& kindFolder, const std::string& name) {
    const int area = LevelDesigner::Instance()->AreaIndex();
    return Find(P("Detail/" + kindFolder + "/Area" + std::to_string(area) + "/Preview/" + name));
  }
  // Which direct children of an object are shown, as "0 1" and so on.
  static std::string ShownChildren(dw::GameObject* o) {
    if (!o) return "<none>";
    std::string out;
    for (int i = 0; i < o->transform().childCount(); ++i)
      if (o->transform().GetChild(i)->gameObject().activeSelf()) out += (out.empty() ? "" : " ") + std::to_string(i);
    return out;
  }
};

}  // namespace upgradestest
