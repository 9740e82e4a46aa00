#pragma once
#include <memory>
#include <string>

#include "PopupFixture.hpp"
#include "engine/ui/Graphic.hpp"
#include "support/PlatformDoubles.hpp"
#include "support/StartPopup.hpp"

namespace maptest {

// The advertising manager with videos and the trigger advertisement at the test's command.
class VideoAds : public AdMobSdkManager {
 public:
  Journal* journal = nullptr;
  bool video = false, trigger = false;
  bool IsRewardedAdAvailable() override { return video; }
  bool IsTrigerAdLoaded() override { return trigger; }
  void setReward(RewardType type, int amount, dw::Transform* source) override {
    journal->push_back("reward " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount) +
                       (source ? " from " + source->gameObject().name() : ""));
  }
  void ShowRewardedAd(const std::string& placement) override { journal->push_back("video " + placement); }
  void ShowTrigerAd(const std::string& placement) override { journal->push_back("trigger ad " + placement); }
  void ShowInterstitialAd(const std::string&) override {}
};

// The daily tasks with an open task at the test's command.
class Tasks : public TaskDesigner {
 public:
  Journal* journal = nullptr;
  bool available = false;
  bool IsTaskAvailable() override { return available; }
  void Init() override { journal->push_back("tasks init"); }
};

// The shipped map scene over doubles of the save, the gate, the sounds, the
// advertisements and the analytics, which survive the scene's load.
class ShippedHub : public MapFixtureBase {
 protected:
  Journal journal;
  dw::Ref<Sounds> sounds;
  dw::Ref<MapGame> game;
  dw::Ref<Gate> gate;
  dw::Ref<VideoAds> ads;
  dw::Ref<Events> events;
  dw::Ref<Tasks> tasks;
  std::unique_ptr<dwtest::PlatformDoubles> platform;

  static constexpr const char* kHub = "Canvas/MapHub/ButtonLayout/";

  void ResetStatics() override {
    MapFixtureBase::ResetStatics();
    MapScreen::ResetStatics();
    AlertMenu::ResetStatics();
    AvatarAlertMenu::ResetStatics();
    AreaSelectionScreen::ResetStatics();
    HintMenu::ResetStatics();
    GlovesHelpPopUp::ResetStatics();
    DownloadMenu::ResetStatics();
  }

  void SetUp() override {
    StartEngine();
    StartModules();
    platform = std::make_unique<dwtest::PlatformDoubles>(engine());
    sounds = Keep<Sounds>("Sounds");
    game = Keep<MapGame>("GameData");
    game->NewAreas();
    GameData::loadedGameData = true;
    gate = Keep<Gate>("Gate");
    gate->journal = &journal;
    ads = Keep<VideoAds>("Ads");
    ads->journal = &journal;
    events = Keep<Events>("Analytics");
    events->journal = &journal;
    tasks = Keep<Tasks>("Tasks");
    tasks->journal = &journal;
    Keep<Bundles>("Bundles")->journal = &journal;
    Keep<Rewards>("Rewards")->journal = &journal;
    Keep<Powers>("Powers")->journal = &journal;
    Keep<Outfits>("Outfits")->journal = &journal;
    Keep<Timers>("Timers")->journal = &journal;
  }
  void TearDown() override {
    platform.reset();
    MapFixtureBase::TearDown();
  }

  template <class T>
  T* Keep(const std::string& name) {
    T* t = Place<T>(name);
    engine().DontDestroyOnLoad(&t->gameObject());
    return t;
  }

  // Loads the map (in place of what is loaded) and lets its entry route.
  void OpenMap(double seconds = 1) {
    engine().LoadScene(1);
    Step(kDt);
    Run(seconds);
    // Its close turns the hub's wheel: the turn is over before a test begins.
    if (dwtest::CloseStartPopup()) Run(3);
    journal.clear();
    sounds->played.clear();
  }
  // Area 1 open with that many levels (two area cards).
  void SecondArea(int levels) {
    game->cards = 2;
    game->gameData.areas.at(1).base().unlockedLevel = levels;
  }
  GameManager* Map() { return GameManager::Instance.get(); }
  MapScreen* Hub() { return MapScreen::Instance(); }
  bool HubShown(const std::string& name) { return Active(kHub + name); }
  std::string TextOf(const std::string& path) {
    auto* t = Get<dw::Text>(path);
    return t ? t->text() : "<no text at " + path + ">";
  }
  std::string FontOf(const std::string& path) {
    auto* t = Get<dw::Text>(path);
    return t ? t->font().name : "<no text at " + path + ">";
  }
  // The journal without the gate's questions.
  Journal Actions() const {
    Journal out;
    for (const std::string& n : journal)
      if (n.rfind("gate ", 0) != 0) out.push_back(n);
    return out;
  }
};

}  // namespace maptest
