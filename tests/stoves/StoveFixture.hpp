#pragma once
#include <set>
#include <vector>

#include "data/LevelDesigner.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/tween/Tweens.hpp"
#include "kitchen/FlavourAssemblers.hpp"
#include "kitchen/KitchenPart.hpp"
#include "level/GameLoader.hpp"
#include "level/LevelFixture.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"

namespace stovetest {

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

// A part with settable values, cooking potato chips for recipe types 0 and 1.
class TestPart : public KitchenPart {
 public:
  KitchenHelps helps;
  MACHINE_IDS mega = MACHINE_IDS::NONE;
  bool readsFlag = true;
  TAP_FEEDBACK feedback = TAP_FEEDBACK::PUNCH_PART;
  int readyEffects = 0;
  int stoppedEffects = 0;

 protected:
  RECEIPE_ID RecipeFor(MACHINE_RECEIPE_TYPE type) const override {
    const int t = static_cast<int>(type);
    return t == 0 || t == 1 ? RECEIPE_ID::POTATO_CHIPS : RECEIPE_ID::NONE;
  }
  MACHINE_IDS MegaStoveKind() const override { return mega; }
  bool ReadsSuperStoveFlag() const override { return readsFlag; }
  const KitchenHelps& Helps() const override { return helps; }
  TAP_FEEDBACK TapFeedback() const override { return feedback; }
  void PlayReadyEffect() override { ++readyEffects; }
  void StopReadyEffect() override { ++stoppedEffects; }
};

// A headless level on the test tables with a shared-source sound manager,
// a help driver and a chef.
class StoveFixture : public leveltest::LevelFixture {
 protected:
  bool UseTestTables() const override { return true; }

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
    GameLoader::ResetStatics();
    C7_TackoPackerScript::ResetStatics();
  }

  // Gives a recipe its base times in the recipe table.
  void RecipeTimes(RECEIPE_ID id, float cooking, float burning) {
    auto& rows = ReceipeDeseigner::Instance()->receipedata;
    for (auto& r : rows)
      if (r.receipeId == id) {
        r.receipeCookingTime = cooking;
        r.receipeBurningTime = burning;
        return;
      }
    RECEIPE_DATA row;
    row.receipeId = id;
    row.receipeCookingTime = cooking;
    row.receipeBurningTime = burning;
    rows.push_back(row);
  }

  // The current sub-level's design row.
  SUB_LEVEL_DATA& Row() {
    LevelDesigner& levels = *LevelDesigner::Instance();
    return levels.areaData.at(static_cast<size_t>(levels.AreaIndex()))
        .levelData.at(static_cast<size_t>(levels.LevelIndex()))
        .subLevelData.at(static_cast<size_t>(levels.SubLevelIndex()));
  }

  void Booster(POWERUP_ID id, bool on) {
    GAME_DATA& save = game->gameData;
    if (id == POWERUP_ID::NO_BURN) save.IsDontBurnActive(on);
    if (id == POWERUP_ID::INSTANT_COOK) save.IsInstantCookActive(on);
  }

  // Shows a help (the given step current) as the tutorial driver does.
  void ShowHelp(HELP_ID id, HELP_POSTION_ID step = HELP_POSTION_ID::HELP_POS_COOKING) {
    help->helpId = static_cast<int>(id);
    help->currentHelpSteps = {HELP_STEPS{step}, HELP_STEPS{HELP_POSTION_ID::HELP_POS_CUSTOMER}};
    help->isShowingHelp = true;
    help->MaxCount = 2;
    help->stepCount = 0;
  }
  void EndHelp() {
    help->helpId = -1;
    help->isShowingHelp = false;
    help->currentHelpSteps.clear();
  }

  // A timer, flame and animator as a cooking part's scene has them.
  template <class T>
  T* Dress(T* part) {
    dw::GameObject& o = part->gameObject();
    dw::GameObject* flame = engine().CreateGameObject("Flame", &o.transform());
    flame->SetActive(false);
    dw::GameObject* timer = engine().CreateGameObject("Timer", &o.transform());
    timer->SetActive(false);
    auto* bar = timer->AddComponent<CircularProgressBar>();
    bar->progressBarBgColors = {dw::Color{0, 1, 0, 1}, dw::Color{1, 0, 0, 1}, dw::Color{1, 1, 0, 1}};
    part->BurnFlameObject = flame;
    part->progressBarObject = timer;
    part->progressBar = bar;
    part->machineAnimator = o.AddComponent<dw::Animator>();
    dw::GameObject* tick = engine().CreateGameObject("Tick", &o.transform());
    tick->SetActive(false);
    part->TickObject = tick;
    return part;
  }

  // An unlocked test part at x with its scene objects.
  TestPart* MakePart(const std::string& name = "Part", float x = 0) {
    dw::GameObject* o = engine().CreateGameObject(name);
    o->transform().position({x, -1.6f, 0});
    auto* part = Dress(o->AddComponent<TestPart>());
    part->chefStandPosition = {x, -0.4f, 0};
    part->Init(false, 0);
    return part;
  }

  // Starts a dish and runs the part's first frame.
  void Cook(KitchenPart* part, MACHINE_RECEIPE_TYPE type = MACHINE_RECEIPE_TYPE::POTATO_CHIPS) {
    part->StartCooking(MACHINE_STATE::START_COOKING, type);
  }

  // Frames until the part is in the state; false after `limit` frames.
  bool StepUntilState(Machine* part, MACHINE_STATE state, int limit = 2000, double dt = 1.0 / 60.0) {
    for (int i = 0; i < limit && part->machineState != state; ++i) Step(dt);
    return part->machineState == state;
  }

  bool Punching(dw::Component* part) { return dw::Tweens::Get().IsTweening(part->transform()); }

  SharedSound* shared = nullptr;
  HelpGenerator* help = nullptr;
  Chef* chef = nullptr;
};

}  // namespace stovetest
