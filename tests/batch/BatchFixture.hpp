#pragma once
#include <string>

#include "engine/input/Collider2D.hpp"
#include "engine/tween/Tweens.hpp"
#include "kitchen/BatchCookers.hpp"
#include "kitchen/FlavourAssemblers.hpp"
#include "kitchen/TapForwarders.hpp"
#include "level/LevelFixture.hpp"
#include "support/Tap.hpp"

namespace batchtest {

using K = MACHINE_IDS;
using U = ALL_MACHINE_IDS;
using R = RECEIPE_ID;
using I = INGREDIENTS_IDS;
using C = CLICKED_IDS;
using S = MACHINE_STATE;

// A headless level on the shipped content with a chef at the middle of the
// kitchen and the tap-area parts placed from their templates.
class BatchFixture : public leveltest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    chef = MakeChef({0, -0.4f, 0}, 40);
    // The first sub-level of the shipped tables never burns: these tests decide.
    CurrentRow().SuperStoveOn = false;
    CurrentRow().DontBurn = false;
  }

  void ResetStatics() override {
    LevelFixture::ResetStatics();
    C5_GrileMakerScript::ResetStatics();
    C5_SushiMaker::ResetStatics();
    C8_OvenMachine::ResetStatics();
    C6_IceCreamMakerScript::ResetStatics();
    C6_PestryMakerScript::ResetStatics();
    C8_MacroonMakerScript::ResetStatics();
    C8_SweetMakerScript::ResetStatics();
    C7_TackoPackerScript::ResetStatics();
  }

  // A part from its template, placed as a kitchen loader places it: kind,
  // unit and stand position, then Init.
  template <class T>
  T* PlacePart(const std::string& templ, K kind, U unit, int upgradeLevel, dw::Vector3 at = {0, -1.6f, 0}) {
    dw::GameObject* o = engine().Instantiate(templ);
    o->transform().position(at);
    T* part = o->GetComponent<T>();
    part->MachineType(kind);
    part->MachineId(unit);
    part->ChefStandPosition({at.x, -0.4f, 0});
    part->Init(false, upgradeLevel);
    return part;
  }

  // Taps an object through the input path, as a finger does.
  dw::GameObject* TapOn(dw::GameObject* object) {
    return dwtest::Tap(engine(), object, [this] { Step(); });
  }
  dw::GameObject* TapOn(Machine& part, const std::string& child) {
    return TapOn(part.gameObject().transform().Find(child) ? &part.gameObject().transform().Find(child)->gameObject()
                                                           : nullptr);
  }
  // Steps until the chef has served every queued visit and stands still.
  bool ServeQueue() {
    return StepUntil([this] { return chef->chefQueueObjectsList.empty() && !chef->IsWalking(); });
  }
  // A tap on a sub-part and the chef's visit it queues.
  void TapAndServe(Machine& part, const std::string& child) {
    ASSERT_NE(TapOn(part, child), nullptr) << child;
    ASSERT_TRUE(ServeQueue());
  }

  // Makes a recipe served from the current level on, or not yet.
  void Unlock(R id, bool unlocked) {
    for (RECEIPE_DATA& row : ReceipeDeseigner::Instance()->receipedata)
      if (row.receipeId == id) row.UnlockedAtLevel = unlocked ? 1 : 99;
  }
  // The current sub-level's design row.
  SUB_LEVEL_DATA& CurrentRow() {
    LevelDesigner& levels = *LevelDesigner::Instance();
    return levels.areaData.at(static_cast<size_t>(levels.AreaIndex()))
        .levelData.at(static_cast<size_t>(levels.LevelIndex()))
        .subLevelData.at(static_cast<size_t>(levels.SubLevelIndex()));
  }

  // A tutorial gate the test sets.
  leveltest::HelpGate* PlaceGate() { return CoreFixture::Place<leveltest::HelpGate>("Help"); }

  dw::GameObject* Child(Machine& part, const std::string& path) {
    dw::Transform* t = part.gameObject().transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  }

  Chef* chef = nullptr;
};

}  // namespace batchtest
