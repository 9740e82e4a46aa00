#pragma once
#include <string>
#include <vector>

#include "core/VexelConstant.hpp"
#include "engine/input/Collider2D.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UiModule.hpp"
#include "gamedata/GameDataFixture.hpp"
#include "help/RoomHelpGenerator.hpp"
#include "progression/DecorCurrencyManager.hpp"
#include "progression/DecorHudManager.hpp"
#include "progression/DecorInputControl.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/FlyObjectController.hpp"
#include "progression/NotEnoughTicket.hpp"
#include "progression/VariationUnlockManager.hpp"
#include "support/Tap.hpp"
#include "telemetry/AdMobSdkManager.hpp"

namespace roomtest {

// The sounds asked for, in order; the switches are the real ones.
class SoundLog : public SoundManager {
 public:
  std::vector<SoundId> played;
  void PlaySound(SoundId soundId) override { played.push_back(soundId); }
  size_t Count(SoundId id) const {
    size_t n = 0;
    for (SoundId s : played) n += s == id;
    return n;
  }
};

// A rewarded video the test makes available and finishes.
class Ads : public AdMobSdkManager {
 public:
  bool available = false;
  std::vector<std::string> shown;
  bool IsRewardedAdAvailable() override { return available; }
  void ShowRewardedAd(const std::string& placement) override { shown.push_back(placement); }
  RewardType type() const { return rewardType_; }
  int amount() const { return rewardAmount_; }
  // The video ends, watched to its reward or not.
  void Finish(bool earned) {
    getReward = earned;
    HandleRewardedAdClosed();
  }
};

// Analytics of leaving a room.
class RoomAnalytics : public CustomAnalytics {
 public:
  std::vector<std::string> events;
  void RoomDecorLiving(int number, const std::string& name) override {
    events.push_back("RoomDecorLiving " + std::to_string(number) + " " + name);
  }
};

// A tap target that keeps what the room did to it.
class RecordingControl : public DecorInputControl {
 public:
  std::vector<std::string> calls;
  void CustomOnMouseDown() override {
    calls.push_back("down");
    DecorInputControl::CustomOnMouseDown();
  }
  void CustomOnMouseUp(bool hasMoved) override {
    calls.push_back(hasMoved ? "up moved" : "up");
    DecorInputControl::CustomOnMouseUp(hasMoved);
  }
};

// A room tutorial at a step the test chooses.
class HelpAtStep : public RoomHelpGenerator {
 public:
  ROOM_HELP_POSTION_ID step = ROOM_HELP_POSTION_ID::HELP_POS_NONE;
  ROOM_HELP_POSTION_ID GetStepID() const override { return step; }
};

// A headless room: the save facade with its start-up, a camera of size 5 on
// a 1280 x 720 screen, and either a shipped room scene or a room built in code.
class RoomsFixture : public gdtest::GameDataFixture {
 protected:
  void SetUp() override { Fresh(); }

  // A new process on the same data folder.
  void Fresh() {
    Restart();
    engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
    engine().Module<dw::InputModule>();
    engine().Module<dw::UiModule>();
    room.reset();
    sounds = nullptr;
  }

  void ResetStatics() override {
    gdtest::GameDataFixture::ResetStatics();
    DecorManager::ResetStatics();
    DecorHudManager::ResetStatics();
    FlyObjectController::ResetStatics();
    DecorUIHandler::ResetStatics();
    VariationUnlockManager::ResetStatics();
    RoomHelpGenerator::ResetStatics();
    NotEnoughTicket::ResetStatics();
    AdMobSdkManager::ResetStatics();
  }

  dwtest::StepFn Stepper() {
    return [this] { Step(); };
  }

  // The save facade started, with a sound log in place of the sound manager.
  GameData* StartGameWithSounds() {
    sounds = Place<SoundLog>("SoundManager");
    return StartGame();
  }

  // A shipped room opened as the map opens it: listener and saved node, then its scene.
  dw::Ref<DecorManager> OpenRoom(int index) {
    if (!GameData::loadedGameData) StartGameWithSounds();
    DecorManager::initListner(GameData::decorCurrencyManager, GameData::Instance()->GetRoomDecorData(index));
    engine().LoadSceneNow(VexelConstant::LIVING_ROOM_1 + index);
    Step();
    room = DecorManager::Current();
    return room;
  }

  // --- a room built in code

  dw::GameObject* MakeCamera() {
    dw::GameObject* cam = engine().CreateGameObject("Main Camera");
    cam->transform().position({0, 0, -10});
    cam->AddComponent<dw::Camera>()->orthographicSize(5);
    return cam;
  }

  // An empty room controller (not started yet).
  dw::Ref<DecorManager> MakeRoom(int roomId = 0) {
    MakeCamera();
    dw::GameObject* o = engine().CreateGameObject("Room");
    room = o->AddComponent<DecorManager>();
    room->RoomId = roomId;
    room->normalMaterial = dw::Material::Named("Default");
    room->greyScaleMaterial = dw::Material::Named("Grayscale");
    return room;
  }

  // One item with a variation per sorting order; each variation draws one
  // sprite of `size` at `pos` with a tap target on it.
  dw::Ref<Decoration> AddItem(const std::string& name, std::vector<int> orders, dw::Vector2 pos = {0, 0},
                      dw::Vector2 size = {1, 1}, int points = 5) {
    dw::GameObject* o = engine().CreateGameObject(name, &room->gameObject().transform());
    o->transform().position({pos.x, pos.y, 0});
    auto* d = o->AddComponent<Decoration>();
    d->isLocked = true;
    d->isAvailable = false;
    for (size_t i = 0; i < orders.size(); ++i) {
      dw::GameObject* v = engine().CreateGameObject(name + "/V" + std::to_string(i + 1), &o->transform());
      auto* sprite = v->AddComponent<dw::SpriteRenderer>();
      sprite->sortingOrder(orders[i]);
      sprite->size_ = size;
      auto* box = v->AddComponent<dw::BoxCollider2D>();
      box->size(size);
      auto* control = v->AddComponent<RecordingControl>();
      control->parentDecor = d;
      auto* variation = v->AddComponent<Variation>();
      variation->isLocked = true;
      variation->pointsToAdd = points;
      variation->renderer = {dw::Ref<dw::SpriteRenderer>(sprite)};
      d->variations.push_back(variation);
    }
    room->decorations.push_back(d);
    return dw::Ref<Decoration>(d);
  }

  // The shipped heads-up display and room managers.
  dw::Ref<DecorHudManager> MakeHud() {
    dw::GameObject* o = engine().Instantiate("RoomHud");
    return dw::Ref<DecorHudManager>(o ? o->GetComponent<DecorHudManager>() : nullptr);
  }

  // The screen point of a world point, through the room's camera.
  dw::Vector2 ScreenOf(dw::Vector2 world) {
    dw::Camera* cam = dw::Camera::main();
    dw::Vector3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }

  template <class F>
  bool StepUntil(F&& done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  SoundLog* sounds = nullptr;
  dw::Ref<DecorManager> room;
};

}  // namespace roomtest
