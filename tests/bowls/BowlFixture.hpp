#pragma once
#include <set>
#include <string>
#include <vector>

#include "data/DesignTables.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/HELP_ID.hpp"
#include "kitchen/BowlMachines.hpp"
#include "kitchen/SelfRefillingPots.hpp"
#include "kitchen/WaffleGriddles.hpp"
#include "level/LevelFixture.hpp"
#include "level/MachineDeseigner.hpp"

namespace bowltest {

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
  size_t Stops(SoundId id) const {
    size_t n = 0;
    for (SoundId s : stopped) n += s == id;
    return n;
  }
};

// Runs a check at the end of every frame, after the routines that were
// waiting before it started (it is started first).
class FrameEndProbe : public dw::Component {
 public:
  std::function<void()> check;
  void Start() override { StartCoroutine(Watch()); }

 private:
  dw::Routine Watch() {
    for (;;) {
      co_await dw::EndOfFrame();
      if (check) check();
    }
  }
};

// A headless level on the shipped content, with a shared-source sound
// manager, a tutorial driver and a chef standing at the kitchen row.
class BowlFixture : public leveltest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    engine().DestroyImmediate(&sound->gameObject());
    sound = nullptr;
    shared = Place<SharedSound>("SharedSound");
    SoundManager::Instance(shared);
    help = Place<HelpGenerator>("HelpGenerator");
    chef = MakeChef({0, -0.4f, 0});
  }

  void ResetStatics() override {
    LevelFixture::ResetStatics();
    SingletonRegistry::ResetStatics();
    R3_JuicerMachine::ResetStatics();
    MachineDeseigner1::ResetStatics();
  }

  // Gives a recipe its base cooking time in the recipe table.
  void CookingTime(RECEIPE_ID id, float seconds) {
    for (auto& r : ReceipeDeseigner::Instance()->receipedata)
      if (r.receipeId == id) {
        r.receipeCookingTime = seconds;
        return;
      }
    RECEIPE_DATA row;
    row.receipeId = id;
    row.receipeCookingTime = seconds;
    ReceipeDeseigner::Instance()->receipedata.push_back(row);
  }

  // Changes a machine kind's upgrade row in the tables, and puts a fresh
  // upgrade table (which copies them) in place.
  void UpgradeRow(MACHINE_IDS kind, int level, int quantity, int cookingPer = 100) {
    auto& tables = const_cast<DesignTableSet&>(DesignTables::Current());
    auto& rows = tables.upgrades.plainRows.at(static_cast<size_t>(kind));
    ASSERT_LT(static_cast<size_t>(level), rows.size());
    rows[static_cast<size_t>(level)].Quantity = quantity;
    rows[static_cast<size_t>(level)].CookingPer = cookingPer;
    UpgradeDeseigner::Instance(Place<UpgradeDeseigner>("Upgrades"));
  }

  void InstantCook(bool on) { game->gameData.IsInstantCookActive(on); }

  // Shows a help (the given step current) as the tutorial driver does.
  void ShowHelp(HELP_ID id, HELP_POSTION_ID step = HELP_POSTION_ID::HELP_POS_COOKING) {
    help->helpId = static_cast<int>(id);
    help->currentHelpSteps = {HELP_STEPS{step}, HELP_STEPS{HELP_POSTION_ID::HELP_POS_CUSTOMER}};
    help->isShowingHelp = true;
    help->MaxCount = 2;
    help->stepCount = 0;
  }

  // A kitchen part from its template, set up as the kitchen loader does.
  template <class T>
  T* MakePart(const std::string& templateName, MACHINE_IDS kind, ALL_MACHINE_IDS unit, int upgradeLevel,
              float x = 0) {
    dw::GameObject* o = engine().Instantiate(templateName);
    if (!o) return nullptr;
    o->transform().position({x, -1.6f, 0});
    T* part = o->GetComponent<T>();
    part->machineType = kind;
    part->machineId = unit;
    part->chefStandPosition = {x, -0.4f, 0};
    part->Init(false, upgradeLevel);
    return part;
  }

  // The chef's hands emptied, as after serving.
  void EmptyHands() { chef->ResetHandValues(); }
  // Both hands full of something else.
  void FillHands() {
    chef->SetLeftHandValues(RECEIPE_ID::POTATO_CHIPS, 100);
    chef->SetRightHandValues(RECEIPE_ID::POTATO_CHIPS, 100);
  }

  // Frames until the condition holds; false after `limit` frames.
  template <class F>
  bool StepUntil(F&& done, int limit = 3000, double dt = 1.0 / 60.0) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step(dt);
    }
    return done();
  }

  bool Punching(dw::GameObject* o) { return o && dw::Tweens::Get().IsTweening(o->transform()); }

  SharedSound* shared = nullptr;
  HelpGenerator* help = nullptr;
  Chef* chef = nullptr;
};

}  // namespace bowltest
