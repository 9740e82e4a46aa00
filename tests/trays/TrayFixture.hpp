#pragma once
#include <set>
#include <string>
#include <vector>

#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/HelpGenerator.hpp"
#include "level/GameLoader.hpp"
#include "level/LevelFixture.hpp"
#include "level/MachineDeseigner.hpp"

namespace traytest {

using R = RECEIPE_ID;
using I = INGREDIENTS_IDS;
using K = MACHINE_IDS;
using U = ALL_MACHINE_IDS;
using T = MACHINE_RECEIPE_TYPE;
using S = MACHINE_STATE;

// A stove as the trays see it: it records what it was started with.
class FakeStove : public Machine {
 public:
  std::vector<MACHINE_RECEIPE_TYPE> started;
  void StartCooking(MACHINE_STATE state, MACHINE_RECEIPE_TYPE type) override {
    Machine::StartCooking(state, type);
    started.push_back(type);
    machineState = state;
    recipeType = type;
  }
};

// A level on the shipped content with the kitchen loaders' statics reset,
// every recipe open at level 1 unless a test locks it.
class TrayFixture : public leveltest::LevelFixture {
 protected:
  void SetUp() override {
    leveltest::LevelFixture::SetUp();
    LevelDesigner::Instance()->LevelIndex(0);
    for (RECEIPE_DATA& row : ReceipeDeseigner::Instance()->receipedata) row.UnlockedAtLevel = 1;
  }

  void ResetStatics() override {
    leveltest::LevelFixture::ResetStatics();
    MachineDeseigner1::ResetStatics();
    MachineDeseigner2::ResetStatics();
    MachineDeseigner3::ResetStatics();
    MachineDeseigner4::ResetStatics();
    MachineDeseigner5::ResetStatics();
    MachineDeseigner7::ResetStatics();
    GameLoader::ResetStatics();
  }

  // Locks (or opens again) a recipe at the current level.
  void Lock(R id, bool locked = true) {
    for (RECEIPE_DATA& row : ReceipeDeseigner::Instance()->receipedata)
      if (row.receipeId == id) row.UnlockedAtLevel = locked ? 99 : 1;
  }

  // A part made from its shipped template and set up as the kitchen loader does.
  template <class P>
  P* MakePart(const std::string& templ, K kind, U unit, bool locked = false, int level = 1,
              dw::Vector3 at = {0, -3.4f, 0}) {
    dw::GameObject* o = engine().Instantiate(dw::Template{templ}, at);
    EXPECT_NE(o, nullptr) << templ;
    if (!o) return nullptr;
    P* part = o->GetComponent<P>();
    EXPECT_NE(part, nullptr) << templ;
    part->MachineType(kind);
    part->MachineId(unit);
    part->ChefStandPosition(at + dw::Vector3{0, 3.0f, 0});
    part->Init(locked, level);
    return part;
  }

  FakeStove* MakeStove(const std::string& name, bool locked = false, S state = S::IDLE) {
    auto* s = engine().CreateGameObject(name)->AddComponent<FakeStove>();
    s->Init(locked, 0);
    s->machineState = state;
    return s;
  }

  static void Hands(Chef& chef, HandObject left, HandObject right, int leftPriority, int rightPriority) {
    chef.leftHandObject = left;
    chef.rightHandObject = right;
    chef.leftHandPriority = leftPriority;
    chef.rightHandPriority = rightPriority;
  }
};

// One audio source per sound, as the game's sound manager has: a stop
// silences it for every user.
class SharedSound : public SoundManager {
 public:
  std::set<SoundId> playing;
  std::vector<SoundId> played;
  std::vector<SoundId> stopped;
  void PlaySound(SoundId id) override {
    played.push_back(id);
    playing.insert(id);
  }
  void StopSound(SoundId id) override {
    stopped.push_back(id);
    playing.erase(id);
  }
  bool IsPlaying(SoundId id) override { return playing.count(id) > 0; }
  size_t Plays(SoundId id) const {
    size_t n = 0;
    for (SoundId s : played) n += s == id;
    return n;
  }
};

// A help driver whose gate the test sees and sets.
class Gate : public HelpGenerator {
 public:
  bool refuse = false;
  int asked = 0;
  bool IsInValidMachinePress(MACHINE_IDS, ALL_MACHINE_IDS) override {
    ++asked;
    return refuse;
  }
};

// Cooking parts on the shipped content: a shared-source sound manager, a
// help driver, the boosters and the recipe times under the test's hand.
class CookingFixture : public TrayFixture {
 protected:
  void SetUp() override {
    TrayFixture::SetUp();
    engine().DestroyImmediate(&sound->gameObject());
    sound = nullptr;
    shared = Place<SharedSound>("SharedSound");
    SoundManager::Instance(shared);
    help = Place<Gate>("HelpGenerator");
  }

  // A recipe's base times.
  void RecipeTimes(R id, float cooking, float burning) {
    for (RECEIPE_DATA& r : ReceipeDeseigner::Instance()->receipedata)
      if (r.receipeId == id) {
        r.receipeCookingTime = cooking;
        r.receipeBurningTime = burning;
      }
  }

  void Booster(POWERUP_ID id, bool on) {
    if (id == POWERUP_ID::INSTANT_COOK) game->gameData.IsInstantCookActive(on);
    if (id == POWERUP_ID::NO_BURN) game->gameData.IsDontBurnActive(on);
  }

  // A help showing at a step, as the tutorial driver shows it.
  void ShowHelp(int id, HELP_POSTION_ID step = HELP_POSTION_ID::HELP_POS_COOKING, int stepCount = 0) {
    help->helpId = id;
    help->currentHelpSteps = {HELP_STEPS{step}, HELP_STEPS{HELP_POSTION_ID::HELP_POS_CUSTOMER}};
    help->isShowingHelp = true;
    help->MaxCount = stepCount + 2;
    help->stepCount = stepCount;
  }
  void EndHelp() {
    help->helpId = -1;
    help->isShowingHelp = false;
    help->currentHelpSteps.clear();
  }

  // Frames until the part is in the state; false after `limit` frames.
  bool StepUntilState(Machine* part, S state, int limit = 3000, double dt = 1.0 / 60.0) {
    for (int i = 0; i < limit && part->machineState != state; ++i) Step(dt);
    return part->machineState == state;
  }
  bool Punching(dw::Component* part) { return dw::Tweens::Get().IsTweening(part->transform()); }

  SharedSound* shared = nullptr;
  Gate* help = nullptr;
};

}  // namespace traytest
