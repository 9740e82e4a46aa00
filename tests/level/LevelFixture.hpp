#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/CoreFixture.hpp"
#include "core/SoundManager.hpp"
#include "data/DesignTables.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "economy/AvatarDataManager.hpp"
#include "engine/render/Camera.hpp"
#include "help/HelpDeiseigner.hpp"
#include "help/HelpGenerator.hpp"
#include "level/Chef.hpp"
#include "level/Customer.hpp"
#include "level/Machine.hpp"
#include "level/RecipeHandler.hpp"
#include "online/LoadAssetBundle.hpp"

namespace leveltest {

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

// A tutorial gate the test sets.
class HelpGate : public HelpGenerator {
 public:
  bool showing = false;
  bool refuse = false;
  std::vector<std::string> asked;
  bool IsShowingHelp() override { return showing; }
  bool IsInValidMachinePress(MACHINE_IDS kind, ALL_MACHINE_IDS unit) override {
    asked.push_back(std::to_string(static_cast<int>(kind)) + "/" + std::to_string(static_cast<int>(unit)));
    return refuse;
  }
  bool IsInValidMachinePress(MACHINE_IDS kind, ALL_MACHINE_IDS unit, CLICKED_IDS click) override {
    asked.push_back(std::to_string(static_cast<int>(kind)) + "/" + std::to_string(static_cast<int>(unit)) + "/" +
                    std::to_string(static_cast<int>(click)));
    return refuse;
  }
};

// The save facade without its start-up: the eight areas of a new game.
class LevelGameData : public GameData {
 public:
  void Start() override {}
  void NewAreas() {
    for (int a = 0; a < 8; ++a) AddArea(a, 3, 3, 3);
  }
  // Puts a food at a level in its own area's record (above the table's highest
  // level too): the field is the one a first upgrade changes. False for a
  // food the table does not let upgrade.
  bool SetFoodLevel(INGREDIENTS_IDS id, int ownArea, int level) {
    AreaRecord& record = gameData.areas[static_cast<size_t>(ownArea)];
    auto known = fields_.find(id);
    if (known == fields_.end()) {
      LevelDesigner& levels = *LevelDesigner::Instance();
      const int keep = levels.AreaIndex();
      levels.AreaIndex(ownArea);
      const dw::Json before = record.getJsonObject();
      upgradeIngredientUpgradeLevel(id);
      const dw::Json after = record.getJsonObject();
      levels.AreaIndex(keep);
      for (auto it = after.begin(); it != after.end(); ++it)
        if (before.at(it.key()) != it.value()) known = fields_.emplace(id, it.key()).first;
      if (known == fields_.end()) return false;
    }
    dw::Json node = record.getJsonObject();
    node[known->second] = level;
    record.setJsonNode(node);
    return true;
  }

 private:
  std::map<INGREDIENTS_IDS, std::string> fields_;
};

// What a kitchen part was asked to do when the chef arrived, with the frame.
struct Visit {
  int64_t frame;
  int clickId;  // -1: StartWorking
};

// A kitchen part that keeps its visits and taps like any part.
class VisitedMachine : public Machine {
 public:
  std::vector<Visit> visits;
  void StartWorking(Chef& chef) override {
    Machine::StartWorking(chef);
    visits.push_back({dw::Time::frameCount(), -1});
  }
  void StartWorkingWithClickID(Chef& chef, CLICKED_IDS clickId) override {
    Machine::StartWorkingWithClickID(chef, clickId);
    visits.push_back({dw::Time::frameCount(), static_cast<int>(clickId)});
  }
  void OnMouseDown() override { ApplyTapRule(); }
  // A sub-part tap, as a part with several tap areas forwards it.
  void TapPart(CLICKED_IDS clickId) { ApplyTapRule(clickId); }
};

// A headless level on the shipped content (or the small test tables alone),
// with a camera, a recording sound manager, the game-data facade with eight
// areas, and the state GAMEPLAY.
class LevelFixture : public CoreFixture {
 protected:
  // The test tables instead of the shipped content (no templates then).
  virtual bool UseTestTables() const { return false; }

  void SetUp() override {
    if (UseTestTables())
      StartEngine(FixtureContent());
    else
      StartEngine();
    sound = Place<SoundLog>("SoundManager");
    Constant::CurrentState(Constant::GAMEPLAY);
    auto* cam = engine().CreateGameObject("Camera");
    cam->transform().position({0, 0, -10});
    cam->AddComponent<dw::Camera>()->orthographicSize(5);
    game = Place<LevelGameData>("GameData");
    if (UseTestTables()) game->maxLevels = {3, 2};  // the level counts of the test tables
    game->NewAreas();
    sound->played.clear();  // the level music the state change asked for
  }

  void ResetStatics() override {
    CoreFixture::ResetStatics();
    GameData::ResetStatics();
    DesignTables::ResetStatics();
    HelpGenerator::ResetStatics();
    HelpDeiseigner::ResetStatics();
    AvatarDataManager::ResetStatics();
    LoadAssetBundle::ResetStatics();
    DailyTaskRecipeHandler::ResetStatics();
  }

  // A chef at a place, started (its first frame has run).
  Chef* MakeChef(dw::Vector3 at = {0, 0, 0}, float walkSpeed = 10) {
    dw::GameObject* o = engine().CreateGameObject("Chef");
    o->transform().position(at);
    Chef* c = o->AddComponent<Chef>();
    Step();
    c->walkSpeed = walkSpeed;
    return c;
  }
  // An unlocked part of a kind whose chef spot is `stand`, with a hidden marker.
  VisitedMachine* MakeMachine(const std::string& name, MACHINE_IDS kind, dw::Vector3 stand, bool marker = true) {
    dw::GameObject* o = engine().CreateGameObject(name);
    o->transform().position(stand + dw::Vector3{0, 1, 0});
    auto* m = o->AddComponent<VisitedMachine>();
    if (marker) {
      dw::GameObject* tick = engine().CreateGameObject("Tick", &o->transform());
      tick->SetActive(false);
      m->TickObject = tick;
    }
    m->machineType = kind;
    m->chefStandPosition = stand;
    m->Init(false, 0);
    return m;
  }
  // A customer standing at the counter, waiting for its order, with patience
  // enough for any test.
  Customer* MakeCustomer(const std::string& name, int slot, dw::Vector3 stand, std::vector<RECEIPE_ID> order) {
    auto* c = engine().CreateGameObject(name)->AddComponent<Customer>();
    c->MaxWaitTime = c->CurrentWaitTime = 1000;
    c->positionId = slot;
    c->chefStandPosition = stand;
    c->recipeList = order;
    c->IconRecipeList = order;
    c->maxRecipeCount = static_cast<int>(order.size());
    c->isArrivedAtStandPostion = true;
    c->customerSubState = Customer::WAIT_FOR_ORDER;
    return c;
  }
  // Steps until the condition holds; false after `limit` frames.
  template <class F>
  bool StepUntil(F&& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  SoundLog* sound = nullptr;
  LevelGameData* game = nullptr;
};

}  // namespace leveltest

namespace leveltest {

// Runs a check in the LateUpdate step of every frame (after the chef's Update,
// before the end-of-frame routines).
class LateProbe : public dw::Component {
 public:
  std::function<void()> late;
  void LateUpdate() override {
    if (late) late();
  }
};

}  // namespace leveltest
