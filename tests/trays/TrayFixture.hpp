#pragma once
#include <string>

#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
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

}  // namespace traytest
