/*
 * Tests the trays of raw ingredients, which start a cooker and never use the chef's hands. The
 * tray's unit chooses one stove list of a loader, the first unlocked idle stove in it is started,
 * and the tray's level chooses the standard or premium look. Most tests fill the lists with fake
 * stoves that record each start, then call StartWorking as an arriving chef would. The rest cover
 * taps, animation values and how locked trays hide. The snack trays at the end feed
 * pre-assemblers, where a second delivery turns a single portion into a double.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrayFixture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "kitchen/RawTrays.hpp"
#include "support/Tap.hpp"

namespace traytest {
namespace {

class RawTrays : public TrayFixture {
 protected:
  void SetUp() override {
    TrayFixture::SetUp();
    // Far away, so that a tap's frames end before the chef arrives.
    chef = MakeChef({-7.5f, 0, 0});
  }
  // The loader's stove list a tray searches, filled with the given stoves.
  void FillList(RAW_TRAY_COOKERS list, const std::vector<FakeStove*>& stoves) {
    // A list added to RAW_TRAY_COOKERS needs its own case here, because target starts as null.
    MachineList* target = nullptr;
    switch (list) {
      case RAW_TRAY_COOKERS::CHIP_FRYERS: target = &Loader<MachineDeseigner1>()->chipFryerMachines; break;
      case RAW_TRAY_COOKERS::OVENS: target = &Loader<MachineDeseigner2>()->ovenMachines; break;
      case RAW_TRAY_COOKERS::GRILLS: target = &Loader<MachineDeseigner3>()->grilMachines; break;
      case RAW_TRAY_COOKERS::FISH_FRYERS: target = &Loader<MachineDeseigner5>()->fishFryerMachines; break;
      case RAW_TRAY_COOKERS::NOODLE_FRYERS: target = &Loader<MachineDeseigner5>()->noodleFryerMachines; break;
      case RAW_TRAY_COOKERS::TACO_STOVES: target = &Loader<MachineDeseigner7>()->tacoMachines; break;
      case RAW_TRAY_COOKERS::CHUROS_STOVES: target = &Loader<MachineDeseigner7>()->churosMachines; break;
    }
    // The stoves replace the old contents, so tests can call this in a loop without units of an
    // earlier round being found first.
    target->clear();
    for (FakeStove* s : stoves) target->push_back(s);
  }
  // Places the loader on first use and returns the same one afterwards. A test can therefore run a
  // tray before any loader exists, as the empty kitchen test does.
  template <class L>
  L* Loader() {
    if (!L::Instance()) Place<L>("Loader");
    return L::Instance();
  }
  Chef* chef = nullptr;
};

struct TrayCase {
  const char* templ;
  // Kept as a number and cast to the machine kind. The rows with 0 still find their stoves,
  // because the search goes by the unit.
  int kind;
  U unit;
  RAW_TRAY_COOKERS list;
  T standard, premium;
};

// Nine trays share seven lists: both pizzas search the ovens, and fish and lobster both search the
// grills. In each row the premium type is the number after the standard one.
const TrayCase kTrays[] = {
    {"PotatoChipFryerIngrdientScript", 3, U::POTATO_INGREDIENT_MACHINE, RAW_TRAY_COOKERS::CHIP_FRYERS, T(0), T(1)},
    {"OvenIngrdientScript", 16, U::Veg_pizza_INGREDIENT_MACHINE, RAW_TRAY_COOKERS::OVENS, T(2), T(3)},
    {"OvenIngrdientScript", 17, U::Chicken_pizza_INGREDIENT_MACHINE, RAW_TRAY_COOKERS::OVENS, T(4), T(5)},
    {"GrillIngrdientScript", 30, U::Fish_INGREDIENT_MACHINE, RAW_TRAY_COOKERS::GRILLS, T(6), T(7)},
    {"GrillIngrdientScript", 31, U::Lobster_INGREDIENT_MACHINE, RAW_TRAY_COOKERS::GRILLS, T(8), T(9)},
    {"C5_IngrdientScript", 0, U::C5_FISH_INGREDIENT_MACHINE, RAW_TRAY_COOKERS::FISH_FRYERS, T(14), T(15)},
    {"C5_IngrdientScript", 0, U::C5_NOODLE_INGREDIENT_MACHINE, RAW_TRAY_COOKERS::NOODLE_FRYERS, T(16), T(17)},
    {"C7_TackoIngrdientScript", 0, U::C7_TACO_INGREDIENT_MACHINE, RAW_TRAY_COOKERS::TACO_STOVES, T(24), T(25)},
    {"C7_ChurosIngrdientScript", 0, U::C7_CHUROS_INGREDIENT_MACHINE, RAW_TRAY_COOKERS::CHUROS_STOVES, T(26), T(27)},
};

TEST_F(RawTrays, EveryTrayStartsTheFirstOpenIdleUnitOfItsListOnly) {
  for (const TrayCase& c : kTrays) {
    SCOPED_TRACE(c.templ + std::string(" unit ") + std::to_string(static_cast<int>(c.unit)));
    // Every other list has an idle stove that must stay idle.
    std::vector<FakeStove*> bystanders;
    // Walks the values 0 to 6, one for each list FillList knows. A new list needs a higher limit,
    // or its bystander would be left out.
    for (int l = 0; l < 7; ++l) {
      auto list = static_cast<RAW_TRAY_COOKERS>(l);
      if (list == c.list) continue;
      bystanders.push_back(MakeStove("Bystander"));
      // One idle stove in each of the six other lists, so a tray that searches the wrong list
      // leaves a trace in a started record.
      FillList(list, {bystanders.back()});
    }
    FakeStove* busy = MakeStove("Busy", false, S::START_COOKING);
    FakeStove* locked = MakeStove("Locked", true);
    FakeStove* open = MakeStove("Open");
    FakeStove* later = MakeStove("Later");
    // The order tests the whole rule: the busy and the locked stove are passed over, and of the
    // two free ones the earlier must win.
    FillList(c.list, {busy, locked, open, later});
    auto* tray = MakePart<RawIngredientTray>(c.templ, static_cast<K>(c.kind), c.unit, false, 1);
    // Full hands do not matter.
    Hands(*chef, HandObject(R::Soda, 100), HandObject(R::Fish, 100), 1, 0);
    tray->StartWorking(*chef);
    EXPECT_TRUE(busy->started.empty());
    EXPECT_TRUE(locked->started.empty());
    // Comparing the whole record also proves that one visit starts the stove just once; level 1
    // gives the standard look.
    EXPECT_EQ(open->started, (std::vector<T>{c.standard}));
    EXPECT_TRUE(later->started.empty());
    EXPECT_EQ(open->machineState, S::START_COOKING);
    // The next arrival takes the next free unit; then every unit is busy.
    tray->StartWorking(*chef);
    EXPECT_EQ(later->started, (std::vector<T>{c.standard}));
    tray->StartWorking(*chef);
    // Both free stoves are cooking now, so the third visit must add nothing and the total stays at
    // two starts.
    EXPECT_EQ(open->started.size() + later->started.size(), 2u);
    for (FakeStove* s : bystanders) EXPECT_TRUE(s->started.empty());
    // Nothing touched the hands.
    EXPECT_EQ(chef->leftHandObject, HandObject(R::Soda, 100));
    EXPECT_EQ(chef->rightHandObject, HandObject(R::Fish, 100));
  }
}

TEST_F(RawTrays, PremiumLookPastLevelOne) {
  for (const TrayCase& c : kTrays) {
    for (int level : {0, 1, 2, 3}) {
      SCOPED_TRACE(c.templ + std::string(" level ") + std::to_string(level));
      // A new stove each round, because the last one is cooking after its start and would be
      // passed over.
      FakeStove* stove = MakeStove("Stove");
      FillList(c.list, {stove});
      auto* tray = MakePart<RawIngredientTray>(c.templ, static_cast<K>(c.kind), c.unit, false, level);
      tray->StartWorking(*chef);
      // Levels 0 and 1 start the standard type, 2 and 3 the premium one.
      EXPECT_EQ(stove->started, (std::vector<T>{level > 1 ? c.premium : c.standard}));
    }
  }
}

TEST_F(RawTrays, AUnitOutsideTheTableOrAnEmptyKitchenStartsNothing) {
  // The kind is right for a potato tray but the unit has no entry, so the tray must find no list
  // to search even after the chip fryers are filled.
  auto* tray = MakePart<RawIngredientTray>("PotatoChipFryerIngrdientScript", K::POTATO_INGREDIENT_MACHINE,
                                           U::WAFFLE_INGREDIENT_MACHINE);
  tray->StartWorking(*chef);  // no loader in the scene at all
  FakeStove* stove = MakeStove("Stove");
  FillList(RAW_TRAY_COOKERS::CHIP_FRYERS, {stove});
  tray->StartWorking(*chef);
  EXPECT_TRUE(stove->started.empty());
  EXPECT_EQ(tray->GetAvailableMAchine(), nullptr);
  // A destroyed unit in the list is passed over.
  FakeStove* gone = MakeStove("Gone");
  FillList(RAW_TRAY_COOKERS::CHIP_FRYERS, {gone, stove});
  // The test leaves the entry in the list, ahead of the good stove, so the search has to notice by
  // itself that the object is gone.
  engine().DestroyImmediate(&gone->gameObject());
  // A unit with an entry makes the same tray search the chip fryers.
  tray->MachineId(U::POTATO_INGREDIENT_MACHINE);
  EXPECT_EQ(tray->GetAvailableMAchine(), stove);
}

TEST_F(RawTrays, TheFishAndNoodleTraysSearchTheirOwnFryers) {
  FakeStove* fish = MakeStove("Fish");
  FakeStove* noodle = MakeStove("Noodle");
  FillList(RAW_TRAY_COOKERS::FISH_FRYERS, {fish});
  FillList(RAW_TRAY_COOKERS::NOODLE_FRYERS, {noodle});
  // Kind and unit disagree on purpose: the general search must follow the noodle unit, while the
  // two named searches each look in their own list whatever the unit is.
  auto* tray = MakePart<C5_IngrdientScript>("C5_IngrdientScript", K::C5_FISH_INGREDIENT_MACHINE,
                                            U::C5_NOODLE_INGREDIENT_MACHINE);
  EXPECT_EQ(tray->GetAvailableFishFryerMAchine(), fish);
  EXPECT_EQ(tray->GetAvailableNoodleFryerMAchine(), noodle);
  EXPECT_EQ(tray->GetAvailableMAchine(), noodle);
}

TEST_F(RawTrays, ATapSoundsPlaysTheClickAndQueuesTheChefWithoutPunching) {
  auto* tray = MakePart<OvenIngrdientScript>("OvenIngrdientScript", K::Veg_pizza_INGREDIENT_MACHINE,
                                             U::Veg_pizza_INGREDIENT_MACHINE);
  tray->IngredientId(I::Veg_pizza);
  StepFrames(2);
  ASSERT_TRUE(tray->ClickedAnimator);
  // The sprite comes from the ingredient set above.
  EXPECT_EQ(tray->gameObject().GetComponent<dw::SpriteRenderer>()->sprite().name, "Veg pizza bases");
  dwtest::Tap(engine(), &tray->gameObject(), [&] { Step(); });
  EXPECT_EQ(std::string(tray->ClickedAnimator->currentStateInfo().name), "Clicked");
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  // The chef may have taken the request from the queue as the current target already, so both
  // places are counted; the sum must be one wherever it is now.
  EXPECT_EQ(chef->chefQueueObjectsList.size() + (chef->currentSelectedTarget.Exists() ? 1 : 0), 1u);
  EXPECT_EQ(tray->TickCount(), 1);
  // These trays answer a tap with the "Clicked" animation and not with a scale tween, unlike the
  // snack trays further down.
  EXPECT_FALSE(dw::Tweens::Get().IsTweening(tray->transform()));
  // Outside play the tap is dropped without a sound.
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  // Drops the first tap's sound, so the zero below speaks for the paused tap alone.
  sound->played.clear();
  dwtest::Tap(engine(), &tray->gameObject(), [&] { Step(); });
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 0u);
  EXPECT_EQ(tray->TickCount(), 1);
}

TEST_F(RawTrays, TheAnimationShowsTheIngredientAndLevelWhereTheTrayHasThem) {
  struct Case {
    const char* templ;
    I ingredient;
    // False where the tray leaves the animator's ingredient value at -1.
    bool showsId;
  };
  const Case cases[] = {{"OvenIngrdientScript", I::Chicken_pizza, true},
                        {"GrillIngrdientScript", I::Lobster, true},
                        {"C5_IngrdientScript", I::C5_RamenNoodles, true},
                        {"C7_ChurosIngrdientScript", I::C7_Churos, true},
                        {"C7_TackoIngrdientScript", I::C7_Taco, false},
                        {"PotatoChipFryerIngrdientScript", I::Potato, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templ);
    // No kind or unit is given, so the animation values can come only from the ingredient and the
    // level, which is 3.
    auto* tray = MakePart<RawIngredientTray>(c.templ, K::NONE, U::NONE, false, 3);
    ASSERT_TRUE(tray->ClickedAnimator);
    tray->IngredientId(c.ingredient);
    EXPECT_EQ(tray->IngredientId(), c.ingredient);
    const bool potato = c.ingredient == I::Potato;
    EXPECT_EQ(tray->ClickedAnimator->GetInteger("IngredientId"), c.showsId ? static_cast<int>(c.ingredient) : -1);
    // Ingredient and level are separate rules: the taco tray shows its level but no ingredient,
    // and the potato tray shows neither, so its level stays 0.
    EXPECT_EQ(tray->ClickedAnimator->GetInteger("IngUpgradeLevel"), potato ? 0 : 3);
  }
}

TEST_F(RawTrays, LockedTraysHideByTheirClassesRule) {
  // Potato, pizza and raw snack trays decide in Init; the others when they get their ingredient.
  for (const char* templ : {"PotatoChipFryerIngrdientScript", "OvenIngrdientScript", "R3_DeepFryerRawIngrdientScript"}) {
    SCOPED_TRACE(templ);
    auto* shown = MakePart<Machine>(templ, K::NONE, U::NONE, false);
    auto* hidden = MakePart<Machine>(templ, K::NONE, U::NONE, true);
    EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_FALSE(hidden->gameObject().activeSelf());
  }
  for (const char* templ : {"GrillIngrdientScript", "C5_IngrdientScript", "C7_TackoIngrdientScript",
                            "C7_ChurosIngrdientScript"}) {
    SCOPED_TRACE(templ);
    auto* hidden = MakePart<Machine>(templ, K::NONE, U::NONE, true);
    // A locked tray of these classes is still visible after its creation; setting the ingredient
    // is what hides it.
    EXPECT_TRUE(hidden->gameObject().activeSelf());
    hidden->IngredientId(I::Fish);
    EXPECT_FALSE(hidden->gameObject().activeSelf());
    auto* shown = MakePart<Machine>(templ, K::NONE, U::NONE, false);
    shown->IngredientId(I::Fish);
    EXPECT_TRUE(shown->gameObject().activeSelf());
  }
}

TEST_F(RawTrays, FishAndLobsterTraysShowTheirLockMarkOnlyWhileLocked) {
  auto* loader = Place<GameLoader>("GameLoader");
  for (int i = 0; i < 6; ++i) {
    dw::GameObject* mark = engine().CreateGameObject("Lock" + std::to_string(i));
    // Marks 0, 2 and 4 start on and 1, 3 and 5 off, so a mark that is wrongly touched or wrongly
    // left alone shows up.
    mark->SetActive(i % 2 == 0);
    loader->OvenLocks.push_back(mark);
  }
  struct Case {
    I ingredient;
    bool locked;
    // Index in OvenLocks: 4 for fish and 5 for lobster, after the grills' four.
    size_t mark;
  };
  for (const Case& c : {Case{I::Fish, true, 4}, Case{I::Fish, false, 4}, Case{I::Lobster, true, 5},
                        Case{I::Lobster, false, 5}}) {
    SCOPED_TRACE(static_cast<int>(c.ingredient) * 10 + c.locked);
    auto* tray = MakePart<GrillIngrdientScript>("GrillIngrdientScript", K::Fish_INGREDIENT_MACHINE,
                                                U::Fish_INGREDIENT_MACHINE, c.locked);
    tray->IngredientId(c.ingredient);
    // Mark and tray are opposites. The fish mark starts on, stays on for the locked tray and goes
    // off for the open one; the lobster mark starts off and must be switched on, then off again.
    EXPECT_EQ(loader->OvenLocks[c.mark]->activeSelf(), c.locked);
    EXPECT_EQ(tray->gameObject().activeSelf(), !c.locked);
  }
  // The grills' own marks are left alone.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(loader->OvenLocks[i]->activeSelf(), i % 2 == 0);
  // Without the scene's marks the tray still shows by its lock.
  loader->OvenLocks.resize(4);
  // With four marks left, index 5 is past the end, so the tray must check the size before it uses
  // a mark.
  auto* tray = MakePart<GrillIngrdientScript>("GrillIngrdientScript", K::Lobster_INGREDIENT_MACHINE,
                                              U::Lobster_INGREDIENT_MACHINE, true);
  tray->IngredientId(I::Lobster);
  EXPECT_FALSE(tray->gameObject().activeSelf());
}

// Adds the two snack trays and gives each pre-assembler list one fake stove. The fakes record
// every start, so a growing portion appears as a second entry after the single one.
class RawSnackTrays : public RawTrays {
 protected:
  void SetUp() override {
    RawTrays::SetUp();
    samosa = MakeStove("SamosaAssembler");
    wada = MakeStove("WadaAssembler");
    Loader<MachineDeseigner4>()->samosaAssembler = {samosa};
    Loader<MachineDeseigner4>()->wadaAssembler = {wada};
    samosaTray = MakePart<R3_DeepFryerRawIngrdientScript>("R3_DeepFryerRawIngrdientScript",
                                                         K::R3_SAMOSA_INGREDIENT_MACHINE,
                                                         U::R3_SAMOSA_INGREDIENT_MACHINE);
    wadaTray = MakePart<R3_DeepFryerRawIngrdientScript>("R3_DeepFryerRawIngrdientScript", K::R3_WADA_INGREDIENT_MACHINE,
                                                       U::R3_WADA_INGREDIENT_MACHINE, false, 1, {3, -3.4f, 0});
  }
  FakeStove *samosa = nullptr, *wada = nullptr;
  R3_DeepFryerRawIngrdientScript *samosaTray = nullptr, *wadaTray = nullptr;
};

TEST_F(RawSnackTrays, ASecondDeliveryMakesASinglePortionDoubleOnce) {
  Hands(*chef, HandObject(R::Soda, 100), HandObject(R::Soda, 100), 1, 0);
  samosaTray->StartWorking(*chef);
  EXPECT_EQ(samosa->started, (std::vector<T>{T::R3_SINGLE_SAMOSA}));
  samosaTray->StartWorking(*chef);
  // The stove is already cooking the single portion. For a snack tray that is no reason to pass it
  // over: the same unit is started again with the double type.
  EXPECT_EQ(samosa->started, (std::vector<T>{T::R3_SINGLE_SAMOSA, T::R3_DOUBLE_SAMOSA}));
  samosaTray->StartWorking(*chef);  // a double cannot grow
  EXPECT_EQ(samosa->started.size(), 2u);
  EXPECT_TRUE(wada->started.empty());
  // A ready single portion grows too.
  wadaTray->StartWorking(*chef);
  // Set by hand, to reach the ready state without waiting for any cooking.
  wada->machineState = S::READY;
  wadaTray->StartWorking(*chef);
  EXPECT_EQ(wada->started, (std::vector<T>{T::R3_SINGLE_WADA, T::R3_DOUBLE_WADA}));
}

TEST_F(RawSnackTrays, ALockedDoubleRecipeLeavesTheSinglePortion) {
  // Locks the wada's double recipe only, so the second wada delivery must add no start while the
  // samosa may still grow.
  Lock(R::R3_DOUBLE_WADA);
  wadaTray->StartWorking(*chef);
  wadaTray->StartWorking(*chef);
  EXPECT_EQ(wada->started, (std::vector<T>{T::R3_SINGLE_WADA}));
  // The samosa's double is its own recipe.
  samosaTray->StartWorking(*chef);
  samosaTray->StartWorking(*chef);
  EXPECT_EQ(samosa->started.size(), 2u);
}

TEST_F(RawSnackTrays, WithoutAPreAssemblerTheTrayDoesNothing) {
  Loader<MachineDeseigner4>()->samosaAssembler.clear();
  samosaTray->StartWorking(*chef);
  // The kind says samosa but the unit belongs to neither snack. The wada list still has a unit,
  // which must not be used as a fallback.
  auto* stray = MakePart<R3_DeepFryerRawIngrdientScript>("R3_DeepFryerRawIngrdientScript",
                                                        K::R3_SAMOSA_INGREDIENT_MACHINE, U::R3_PAV_INGREDIENT_MACHINE);
  stray->StartWorking(*chef);
  EXPECT_TRUE(samosa->started.empty());
  EXPECT_TRUE(wada->started.empty());
}

TEST_F(RawSnackTrays, ATapPunchesFromTheRestScaleOnlyAndQueues) {
  Step();
  dwtest::Tap(engine(), &samosaTray->gameObject(), [&] { Step(); });
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_EQ(samosaTray->TickCount(), 1);
  EXPECT_TRUE(dw::Tweens::Get().IsTweening(samosaTray->transform()));
  // A second tap during the punch still counts, without a second punch.
  dwtest::Tap(engine(), &samosaTray->gameObject(), [&] { Step(); });
  // The tap is counted although the tray is still in its punch; only the animation is held back.
  EXPECT_EQ(samosaTray->TickCount(), 2);
  StepSeconds(0.5);
  // The tray must come back to exactly its rest scale. A second punch begun from a scale in
  // mid-movement could leave it at another size.
  EXPECT_EQ(samosaTray->transform().localScale(), samosaTray->vec);
}

}  // namespace
}  // namespace traytest
