#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Constant.hpp"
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
#include "progression/DecorUnlockUiManager.hpp"
#include "progression/FlyObjectController.hpp"
#include "progression/MessegePopup.hpp"
#include "progression/NotEnoughCurrency.hpp"
#include "progression/NotEnoughTicket.hpp"
#include "progression/DecorConstants.hpp"
#include "data/GameRewardDesigner.hpp"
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

// Every room event, in order, beside the facade's own journal.
class RoomEvents : public gdtest::Analytics {
 public:
  std::vector<std::string> events;
  void RoomDecorOpened(int number, const std::string& name) override {
    events.push_back("Opened " + std::to_string(number) + " " + name);
  }
  void RoomDecorCompleted(int number, const std::string& name) override {
    events.push_back("Completed " + std::to_string(number) + " " + name);
  }
  void RoomItemDecorated(int number, const std::string& name, const std::string& item, int variation) override {
    events.push_back("Decorated " + std::to_string(number) + " " + name + " " + item + " " + std::to_string(variation));
  }
  void MainMenuButtonClick(const std::string& button) override { events.push_back("Menu " + button); }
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

// A room tutorial at a step the test chooses; it keeps the helps asked for.
class HelpAtStep : public RoomHelpGenerator {
 public:
  ROOM_HELP_POSTION_ID step = ROOM_HELP_POSTION_ID::HELP_POS_NONE;
  std::vector<ROOM_HELP_ID> created;
  ROOM_HELP_POSTION_ID GetStepID() const override { return step; }
  void CreateHelp(ROOM_HELP_ID id) override { created.push_back(id); }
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
    NotEnoughCurrency::ResetStatics();
    MessegePopup::ResetStatics();
    DecorUnlockUiManager::ResetStatics();
    DecorConstants::ResetStatics();
    GameRewardDesigner::ResetStatics();
    AdMobSdkManager::ResetStatics();
  }

  dwtest::StepFn Stepper() {
    return [this] { Step(); };
  }

  // The save facade started, with a sound log in place of the sound manager
  // and a log of the room events in place of the analytics.
  GameData* StartGameWithSounds() {
    sounds = Place<SoundLog>("SoundManager");
    events = Place<RoomEvents>("RoomEvents");
    events->journal = &journal;
    return StartGame();
  }

  // A shipped room opened as the map opens it: listener and saved node, then
  // its scene. By default a room entered before, with its curtain lifted; the
  // first visit and the curtain are tested on their own.
  dw::Ref<DecorManager> OpenRoom(int index, bool visitedBefore = true, bool liftCurtain = true) {
    if (!GameData::loadedGameData) StartGameWithSounds();
    if (visitedBefore) GameData::Instance()->gameData.SetRoomIntroduced(index, true);
    // As the map's room opener does.
    Constant::CurrentState(Constant::LIVING_DECOR_ROOM);
    DecorManager::initListner(GameData::decorCurrencyManager, GameData::Instance()->GetRoomDecorData(index));
    engine().LoadSceneNow(VexelConstant::LIVING_ROOM_1 + index);
    Step();
    room = DecorManager::Current();
    if (liftCurtain) LiftCurtain();
    return room;
  }
  // The opening curtain takes half a second to lift.
  void LiftCurtain() { StepSeconds(GameData::ClosingTime + 0.05); }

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

  // The shipped interface and room managers. A room built in code counts as
  // entered before when the save is loaded already.
  dw::Ref<DecorHudManager> MakeHud() {
    if (GameData::loadedGameData && room) GameData::Instance()->gameData.SetRoomIntroduced(room->RoomId, true);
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

  // --- playing a room

  // The shipped tutorial gate replaced by one at a step the test chooses.
  HelpAtStep* ReplaceHelp() {
    if (RoomHelpGenerator::Instance) engine().DestroyImmediate(&RoomHelpGenerator::Instance->gameObject());
    return Place<HelpAtStep>("Help");
  }
  // The wallet set to these balances.
  void Wallet(double tickets, double gems, double coins) {
    GameData& g = *GameData::Instance();
    g.SubTicket(g.TICKET());
    g.SubGems(g.GEM());
    g.SubCoins(g.COIN());
    g.AddTicket(tickets);
    g.AddGems(gems);
    g.AddCoins(coins);
    if (DecorHudManager* hud = DecorHudManager::Current()) hud->setData();
  }
  // A tap on an item's marker, and its select pop waited out.
  void TapMarker(const Decoration& d) {
    ASSERT_TRUE(d.decorInput && d.decorInput->activeInHierarchy()) << RoomDecorIdName(d.decorId);
    dwtest::Tap(engine(), d.decorInput.get(), Stepper());
    StepSeconds(0.5);
  }
  // The unlock panel and the picker that serve an item.
  DecorUnlockHandler* UnlockPanel(const Decoration& d) { return DecorUnlockUiManager::Current()->getDecorUnlockUI(d); }
  VariationUnlockHandler* Picker(const Decoration& d) { return VariationUnlockManager::Current()->getDecorUnlockUI(d); }
  // Presses a button of the interface by its object.
  void Press(dw::GameObject* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy()) << button->path();
    dwtest::Tap(engine(), button, Stepper());
  }
  void PressBuy(const Decoration& d) { Press(&UnlockPanel(d)->transform().Find("Buy")->gameObject()); }
  void PressTick(const Decoration& d) { Press(&Picker(d)->transform().Find("Tick")->gameObject()); }
  void PressTile(const Decoration& d, int v) { Press(&Picker(d)->variations[static_cast<size_t>(v)]->gameObject()); }
  // The same for an item held by handle.
  void TapMarker(const dw::Ref<Decoration>& d) { TapMarker(*d); }
  DecorUnlockHandler* UnlockPanel(const dw::Ref<Decoration>& d) { return UnlockPanel(*d); }
  VariationUnlockHandler* Picker(const dw::Ref<Decoration>& d) { return Picker(*d); }
  void PressBuy(const dw::Ref<Decoration>& d) { PressBuy(*d); }
  void PressTick(const dw::Ref<Decoration>& d) { PressTick(*d); }
  void PressTile(const dw::Ref<Decoration>& d, int v) { PressTile(*d, v); }
  bool Flying() {
    FlyObjectController* fly = FlyObjectController::Current();
    return fly && fly->isEffectPlaying();
  }
  bool Land() { return StepUntil([this] { return !Flying(); }, 600); }
  // The room's item of an id.
  Decoration& Item(ROOM_DECOR_ID id) {
    for (const auto& d : room->decorations)
      if (d->decorId == id) return *d;
    throw std::runtime_error("no item " + RoomDecorIdName(id));
  }
  // The room as the save holds it.
  dw::Json SavedRoom(int index) { return ReadSave(SavePath())["roomDecorData" + std::to_string(index)]; }
  std::string HudText(const std::string& entry) {
    return Find("RoomHud/Canvas/TopBar/" + entry + "/Value")->GetComponent<dw::Text>()->text();
  }

  dw::Ref<SoundLog> sounds;
  dw::Ref<RoomEvents> events;
  dw::Ref<DecorManager> room;
};

}  // namespace roomtest
