/*
 * Cooks one bowl at a time on a shared timer and keeps finished bowls waiting for the chef. A bowl
 * position goes from NONE to IDLE, START_COOKING and READY in UpdateMachine, and StartWorking sets
 * it back to IDLE when the dish is taken. A coroutine started for a bowl drives these steps, and a
 * bowl that finishes starts the next idle one, so a single start goes on to fill the whole
 * machine. The machines differ mainly in a constant kind row; two of them also override how bowls
 * are found, shown or animated.
 */
#include "kitchen/BowlMachines.hpp"

#include <algorithm>

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "kitchen/FrameEndSteps.hpp"
#include "level/Chef.hpp"

namespace {

using I = INGREDIENTS_IDS;
using R = RECEIPE_ID;
using H = HELP_ID;

// Used for both lists of the refrigerator, so each of these helps speeds up the jelly and also
// counts its completion as a step.
const std::vector<HELP_ID> kCoffeeJellyHelps{H::HELP_C5_CoffeeJelly, H::HELP_C5_CoffeeJelly_with_WhippedCream,
                                             H::HELP_C5_CoffeeJelly_with_MintLeaves,
                                             H::HELP_C5_CoffeeJelly_with_WhippedCream_and_MintLeaves};

// clang-format off
// Dish, bowl positions, layout, starts by itself, ingredient, the bowl, machine-level and
// machine-ingredient parameters; then the speed-up helps and the step helps.
const BowlMachineKind kDoughnut{R::Doughnut,    2, BowlLayout::DoughnutPair, false, I::Doughnut,       "DoughnutUpgradeLevel",   "DoughnutMakerUpgradeLevel",    nullptr,
                                {H::HELP_Doughnut_ID}, {H::HELP_Doughnut_ID}};
// This row and the soda and idli rows below do not start by themselves: their first bowl waits for
// a visit of the chef. Later bowls follow without one.
const BowlMachineKind kCustard{R::Custard,      3, BowlLayout::Objects,      false, I::Custard,        "custardUpgradeLevel",    "custardMakerUpgradeLevel",     nullptr,
                               {H::HELP_Custard_ID}, {H::HELP_Custard_ID}};
// The food level is sent twice, to the bowls and to the machine, beside the freezer's own level.
const BowlMachineKind kSoda{R::Soda,            3, BowlLayout::Objects,      false, I::Soda,           "sodaUpgradeLevel",       "SodaFreezerUpgradeLevel",      "sodaUpgradeLevel",
                            {H::HELP_Soda_ID}, {H::HELP_Soda_ID}};
// No ingredient is named, so ingredientUpgradeLevel is not looked up in Init, and the null bowl
// parameter keeps it from being sent to the bowls.
const BowlMachineKind kIdli{R::R3_IDLI,         3, BowlLayout::Objects,      false, I::None,           nullptr,                  "R3_IdliMakerUpgradeLevel",     nullptr,
                            {H::HELP_R3_IDLI_CHATANI, H::HELP_R3_IDLI_SAMBHAR}, {H::HELP_R3_IDLI_CHATANI, H::HELP_R3_IDLI_SAMBHAR}};
// ListEntries means the bowls are shown through bowlObjectList and not through Bowl1 to Bowl3.
// This row has two positions, matching the two entries that layout handles.
const BowlMachineKind kCakeOven{R::Spongecake,  2, BowlLayout::ListEntries,  true,  I::C5_Spongecake,  "SpongeCakeUpgradeLevel", "OvenUpgradeLevel",             nullptr,
                                {H::HELP_C5_Spongecake}, {H::HELP_C5_Spongecake}};
const BowlMachineKind kMelonSoda{R::MelonSoda,  3, BowlLayout::Objects,      true,  I::C5_MelonSoda,   "MelonSodaUpgradeLevel",  "MelonSodaMachineUpgradeLevel", nullptr,
                                 {H::HELP_C5_MelonSoda}, {H::HELP_C5_MelonSoda}};
const BowlMachineKind kRefrigerator{R::CoffeeJelly, 2, BowlLayout::ListEntries, true, I::C5_CoffeeJelly, "CoffeeJellyUpgradeLevel", "RefrigeratorUpgradeLevel", nullptr,
                                    kCoffeeJellyHelps, kCoffeeJellyHelps};
const BowlMachineKind kBeer{R::C6_Beer,         3, BowlLayout::Objects,      true,  I::C6_Beer,        "BeerUpgradeLevel",       "BeerMachineUpgradeLevel",      "BeerUpgradeLevel",
                            {H::HELP_C6_Beer}, {H::HELP_C6_Beer}};
const BowlMachineKind kJuice{R::C7_Cocktail,    3, BowlLayout::Objects,      true,  I::C7_Coctail,     "CocktailUpgradeLevel",   "CocktailMachineUpgradeLevel",  nullptr,
                             {H::HELP_C7_Cocktail}, {H::HELP_C7_Cocktail}};
// The wine maker speeds up in both its helps but completes a step only in the sherry help.
const BowlMachineKind kWine{R::C8_Sherry,       3, BowlLayout::Objects,      true,  I::C8_Sherry,      "SherryUpgradeLevel",     nullptr,                        nullptr,
                            {H::C8_HELP_Sherry, H::C8_HELP_Ratatouille}, {H::C8_HELP_Sherry}};
// clang-format on

void Show(const dw::Ref<dw::GameObject>& object, bool shown) {
  // Tolerates an empty reference, so a machine whose art lacks one of the bowls can still run
  // through ShowBowls.
  if (object) object->SetActive(shown);
}

}  // namespace

// Positions must begin as NONE: the first UpdateMachine in Init turns NONE into IDLE. Had they
// begun as IDLE, that same call would start cooking at once, even in a machine that should wait
// for the chef. The kind is kept by reference, so its row has to outlive the machine.
BowlMachine::BowlMachine(const BowlMachineKind& kind)
    : teaPotState(static_cast<size_t>(kind.positions), MACHINE_STATE::NONE), kind_(kind) {
  helps_.speedUp = kind.speedHelps;
  helps_.speedUpFactor = kHelpSpeedUp;
  helps_.ready = kind.stepHelps;
}

void BowlMachine::Init(bool _isLocked, int _upgradeLevel) {
  Machine::Init(_isLocked, _upgradeLevel);
  if (isLocked) return;
  // A level the table lacks has no row; it counts as a Quantity of 0.
  const UPGRADE_DATA* row = UpgradeDeseigner::Instance()->GetUpgradeRow(machineType, upgradeLevel);
  // Has to be set before the positions are updated below, because the doughnut maker picks its
  // animators by machineCount.
  machineCount = ShowBowls(row ? row->Quantity : 0);
  if (kind_.ingredient != INGREDIENTS_IDS::None)
    ingredientUpgradeLevel = GameData::Instance()->GetIngredientUpgradeLevel(kind_.ingredient);
  SetStateToIdol();
  // Runs over all positions, also those beyond machineCount. Each becomes IDLE, and a
  // self-starting machine launches a routine for each; the test in the IDLE case lets one of them
  // cook and leaves the others idle.
  for (int i = 0; i < static_cast<int>(teaPotState.size()); ++i) UpdateMachine(i);
}

// Returns the number of bowls in use, cut to what the layout holds: a quantity of 5 gives 3 with
// separate objects and 2 with list entries. A quantity of 0 gives -1 and leaves the objects as the
// scene has them.
int BowlMachine::ShowBowls(int quantity) {
  if (kind_.layout == BowlLayout::ListEntries) {
    // Gives an empty reference past the end of a short list, which Show then ignores.
    auto entry = [&](size_t i) {
      return i < bowlObjectList.size() ? bowlObjectList[i] : dw::Ref<dw::GameObject>();
    };
    if (quantity >= 2) {
      Show(entry(0), true);
      Show(entry(1), true);
      return 2;
    }
    if (quantity == 1) {
      Show(entry(0), true);
      Show(entry(1), false);
      return 1;
    }
    return -1;
  }
  if (quantity >= 3) {
    Show(Bowl1, true);
    Show(Bowl2, true);
    Show(Bowl3, true);
    return 3;
  }
  if (quantity == 2) {
    Show(Bowl1, true);
    Show(Bowl2, true);
    Show(Bowl3, false);
    return 2;
  }
  if (quantity == 1) {
    Show(Bowl1, true);
    Show(Bowl2, false);
    Show(Bowl3, false);
    return 1;
  }
  return -1;
}

// Goes through the virtual lookup, so the doughnut maker supplies the objects it really uses.
// Positions without an object are left out, and the pointers returned are not owned.
std::vector<dw::Transform*> BowlMachine::PunchedSubObjects() {
  std::vector<dw::Transform*> bowls;
  for (int i = 0; i < static_cast<int>(teaPotState.size()); ++i)
    if (dw::GameObject* bowl = getBowlObject(i)) bowls.push_back(&bowl->transform());
  return bowls;
}

void BowlMachine::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  if (machineCount == -1) return;
  int selected = -1;
  // A machine that is cooking or holds a finished bowl can only be collected from. If nothing is
  // READY, or the chef's hands are full, selected stays -1 and the visit changes nothing.
  if (IsMachineWorking()) {
    for (int i = 0; i < machineCount && i < static_cast<int>(teaPotState.size()); ++i) {
      if (teaPotState[static_cast<size_t>(i)] != MACHINE_STATE::READY) continue;
      if (PickUp(chef)) {
        selected = i;
        break;
      }
    }
    if (selected == -1) return;
    // While another bowl cooks, the machine must keep its cooking state, or the sound and
    // animation would stop in the middle of that bowl.
    if (!IsCookingSauce()) SetStateToIdol();
  } else {
    // Nothing in use cooks or waits: the first start of a machine of areas 1 to 3.
    selected = getIndexIdleMachine();
    if (selected == -1) return;
    SetStateToIdol();
  }
  // The emptied bowl asks to cook again at once. Take bowls READY, cooking, IDLE: bowl 0 is handed
  // over and becomes IDLE, but its start is refused because bowl 1 is cooking. When bowl 1
  // finishes, the search from the front picks bowl 0 before bowl 2.
  teaPotState[static_cast<size_t>(selected)] = MACHINE_STATE::IDLE;
  setAnimator(selected);
  setState(selected);
}

// The left hand is used first. Quality is a fixed 100, since a bowl that is ready does not burn
// while it waits.
bool BowlMachine::PickUp(Chef& chef) {
  if (!chef.IsChefFree()) return false;
  if (chef.getLeftHandObject().IsEmpty())
    chef.SetLeftHandValues(kind_.dish, 100);
  else
    chef.SetRightHandValues(kind_.dish, 100);
  return true;
}

void BowlMachine::setState(int machineIndex) { StartCoroutine(BowlRoutine(machineIndex)); }

// The step both starts an idle bowl and counts its time down; the second function keeps the
// routine going while the bowl cooks. It ends when the bowl is READY, or when the bowl stayed IDLE
// because another one was cooking.
dw::Routine BowlMachine::BowlRoutine(int index) {
  return StepAtFrameEnds(
      [this, index] { UpdateMachine(index); },
      [this, index] { return teaPotState[static_cast<size_t>(index)] == MACHINE_STATE::START_COOKING; });
}

void BowlMachine::UpdateMachine(int index) {
  if (index < 0 || index >= static_cast<int>(teaPotState.size())) return;
  MACHINE_STATE& state = teaPotState[static_cast<size_t>(index)];
  switch (state) {
    case MACHINE_STATE::NONE:
      state = MACHINE_STATE::IDLE;
      setAnimator(index);
      // Only the first change out of NONE starts a bowl this way. Later starts come from a visit
      // or from the bowl that finished before.
      if (kind_.startsByItself) setState(index);
      return;
    case MACHINE_STATE::IDLE:
      // The one test that keeps a second bowl from cooking; it ignores the screen
      // state, so a self-starting machine's first bowl starts before play.
      if (IsCookingSauce()) return;
      ShowObject(progressBarObject, true);
      // Comes before the bar is set up, which takes its current and maximum times from the recipe
      // data.
      InitReciepeData(kind_.dish);
      SetProgressBarType(GREEN_BAR, currentCookingTime, currentMaxCookingTime);
      SetStateToCooking();
      // From here on IsCookingSauce is true, which bars the other positions until this bowl is
      // READY.
      state = MACHINE_STATE::START_COOKING;
      setAnimator(index);
      return;
    case MACHINE_STATE::START_COOKING:
      // Outside gameplay the bowl stays in START_COOKING, so its routine lives on and the
      // countdown resumes where it stopped.
      if (Constant::CurrentState() != Constant::GAMEPLAY) return;
      if (currentCookingTime > 0) {
        PlayCookingSound();
        if (InstantCook())
          currentCookingTime = 0;
        else
          currentCookingTime -=
              CookingFrame(progressBar ? progressBar->GetProgressBarReducer(currentMaxCookingTime)
                                       : dw::Time::deltaTime());
        // Returns even when the time has just reached zero, as with instant cooking; the bowl is
        // finished by the following step.
        if (progressBar) progressBar->setCurrentWidth(currentCookingTime, currentMaxCookingTime);
        return;
      }
      // Finished: no sound and no punch here; the art's event brings them.
      CompleteCookingStep(helps_.ready);
      // Must change before startNextMachine is called: as long as this bowl counts as cooking, the
      // next one would be refused and the machine would stand still.
      state = MACHINE_STATE::READY;
      SetStateToIdol();
      // Remembers the bowl for PlayDishReadyAnimation, which takes no index. It is set before the
      // animator learns of the READY state that leads to that call.
      PlayIndex = index;
      setAnimator(index);
      if (progressBar) progressBar->Reset();
      ShowObject(progressBarObject, false);
      // Last, so that the next bowl shows the timer after this one has reset and hidden it.
      startNextMachine();
      return;
    default:
      return;
  }
}

void BowlMachine::startNextMachine() {
  int next = getIndexIdleMachine();
  if (next != -1) setState(next);
}

// Takes the lowest idle position and looks only at those in use. With machineCount at -1 the loop
// does not run and the result is -1, so nothing starts.
int BowlMachine::getIndexIdleMachine() const {
  for (int i = 0; i < machineCount && i < static_cast<int>(teaPotState.size()); ++i)
    if (teaPotState[static_cast<size_t>(i)] == MACHINE_STATE::IDLE) return i;
  return -1;
}

bool BowlMachine::IsCookingSauce() const {
  return std::find(teaPotState.begin(), teaPotState.end(), MACHINE_STATE::START_COOKING) != teaPotState.end();
}

// The machine's own state is not enough: it returns to IDLE when a bowl finishes, while that bowl
// still waits. The loop therefore also counts a READY bowl as work, which sends the chef's visit
// to the collecting branch.
bool BowlMachine::IsMachineWorking() const {
  if (machineState != MACHINE_STATE::IDLE) return true;
  for (int i = 0; i < machineCount && i < static_cast<int>(teaPotState.size()); ++i) {
    MACHINE_STATE s = teaPotState[static_cast<size_t>(i)];
    if (s != MACHINE_STATE::NONE && s != MACHINE_STATE::IDLE) return true;
  }
  return false;
}

void BowlMachine::SetStateToCooking() {
  machineState = MACHINE_STATE::START_COOKING;
  PlayCookingSound();
  SetMachineAnim();
}

// State, sound and animation change together here and in SetStateToCooking, so callers should not
// set machineState alone.
void BowlMachine::SetStateToIdol() {
  machineState = MACHINE_STATE::IDLE;
  StopCookingSound();
  SetMachineAnim();
}

// A position without an animator is skipped, so its state still advances but nothing is shown for
// it.
void BowlMachine::setAnimator(int index) {
  dw::Animator* animator = getBowlAnimator(index);
  if (!animator) return;
  animator->SetInteger("MachineState", static_cast<int>(teaPotState[static_cast<size_t>(index)]));
  if (kind_.bowlLevelParameter) animator->SetInteger(kind_.bowlLevelParameter, ingredientUpgradeLevel);
}

void BowlMachine::SetMachineAnim() {
  if (!machineAnimator) return;
  machineAnimator->SetInteger("MachineState", static_cast<int>(machineState));
  // The two optional parameters are independent: the soda and beer machines send both, the wine
  // maker neither.
  if (kind_.machineLevelParameter) machineAnimator->SetInteger(kind_.machineLevelParameter, upgradeLevel);
  if (kind_.machineIngredientParameter)
    machineAnimator->SetInteger(kind_.machineIngredientParameter, ingredientUpgradeLevel);
}

void BowlMachine::PlayDishReadyAnimation() {
  // Nothing is pending at -1. Since the index is cleared at the end, a repeated event plays no
  // second sound or punch for the same bowl.
  if (PlayIndex == -1) return;
  DishReadySound();
  OnDishReadyEffect(PlayIndex);
  // The bowl's scale is not tested: a newer punch replaces a running one.
  if (dw::GameObject* bowl = getBowlObject(PlayIndex))
    dw::Tweens::Get().PunchScale(bowl->transform(), {0.3f, 0.3f, 0}, 0.3f, 10, 0.1f);
  PlayIndex = -1;
}

dw::GameObject* BowlMachine::getBowlObject(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= bowlObjectList.size()) return nullptr;
  return bowlObjectList[static_cast<size_t>(index)].get();
}

dw::Animator* BowlMachine::getBowlAnimator(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= bowlAnimatorList.size()) return nullptr;
  return bowlAnimatorList[static_cast<size_t>(index)].get();
}

// ---------------------------------------------------------------- members

DoughnutMakerMachine::DoughnutMakerMachine() : BowlMachine(kDoughnut) {}

// One bowl and two bowls use different art: Bowl1a stands alone, while Bowl1b and Bowl2 form the
// pair. All three are hidden first, so even a quantity of 0, which returns -1, leaves none of them
// visible.
int DoughnutMakerMachine::ShowBowls(int quantity) {
  Show(Bowl1a, false);
  Show(Bowl1b, false);
  Show(Bowl2, false);
  if (quantity >= 2) {
    Show(Bowl1b, true);
    Show(Bowl2, true);
    return 2;
  }
  if (quantity == 1) {
    Show(Bowl1a, true);
    Show(Bowl2, false);
    return 1;
  }
  return -1;
}

// Maps a bowl position to the three-entry lists, matching the art shown above. Position 0 is entry
// 1 when two bowls are in use and entry 0 otherwise; position 1 is entry 2. The result thus
// depends on machineCount being set already.
int DoughnutMakerMachine::EntryOf(int index) const {
  if (index == 0) return machineCount >= 2 ? 1 : 0;
  if (index == 1) return 2;
  return -1;
}

// The qualified call is needed: a plain one would come back to this override and never end.
dw::GameObject* DoughnutMakerMachine::getBowlObject(int index) const {
  return BowlMachine::getBowlObject(EntryOf(index));
}

dw::Animator* DoughnutMakerMachine::getBowlAnimator(int index) const {
  return BowlMachine::getBowlAnimator(EntryOf(index));
}

// These machines consist of little more than their kind row; behaviour that differs between them
// belongs in that row where it can be expressed there.
SodaFreezerMachine::SodaFreezerMachine() : BowlMachine(kSoda) {}
CustardMakerMachine::CustardMakerMachine() : BowlMachine(kCustard) {}
R3_IdliMakerMachine::R3_IdliMakerMachine() : BowlMachine(kIdli) {}
C5_MelonSodaMachine::C5_MelonSodaMachine() : BowlMachine(kMelonSoda) {}
C5_CakeOvenMachine::C5_CakeOvenMachine() : BowlMachine(kCakeOven) {}
C5_Refrigerator::C5_Refrigerator() : BowlMachine(kRefrigerator) {}
C6_BeerMachine::C6_BeerMachine() : BowlMachine(kBeer) {}
C7_JuiceMaker::C7_JuiceMaker() : BowlMachine(kJuice) {}
C8_WineMaker::C8_WineMaker() : BowlMachine(kWine) {}

// Runs as part of PlayDishReadyAnimation and triggers up to two more animators for the finished
// bowl. The lists are checked separately, so one may be shorter than the other or have empty
// entries.
void R3_IdliMakerMachine::OnDishReadyEffect(int index) {
  for (auto* list : {&dishReadyAnimatorList1, &dishReadyAnimatorList2})
    if (index >= 0 && static_cast<size_t>(index) < list->size())
      if (dw::Animator* a = (*list)[static_cast<size_t>(index)].get()) a->SetTrigger("DishReady");
}

// ---------------------------------------------------------------- registration

namespace {
// The fields every bowl machine reads from its template, with its bowl
// objects under the names its art uses.
template <class T>
dw::ComponentClassBuilder<T> BowlFields(const char* name, const char* b1, const char* b2, const char* b3) {
  // Each bowl name is optional; a null one leaves that member unregistered. PlayDishReadyAnimation
  // is registered by name so that an animation event can call it.
  dw::ComponentClassBuilder<T> c(name);
  c.template base<KitchenPart>()
      .field("bowlObjectList", &T::bowlObjectList)
      .field("bowlAnimatorList", &T::bowlAnimatorList)
      .method("PlayDishReadyAnimation", &T::PlayDishReadyAnimation);
  if (b1) c.field(b1, &T::Bowl1);
  if (b2) c.field(b2, &T::Bowl2);
  if (b3) c.field(b3, &T::Bowl3);
  return c;
}
}  // namespace

// Only Bowl2 is shared with the common fields; the two variants of the first bowl are added here.
// The static object exists for the registration its construction brings about and is not used
// again.
[[maybe_unused]] static auto kDoughnutClass =
    BowlFields<DoughnutMakerMachine>("DoughnutMakerMachine", nullptr, "Bowl2", nullptr)
        .field("Bowl1a", &DoughnutMakerMachine::Bowl1a)
        .field("Bowl1b", &DoughnutMakerMachine::Bowl1b);
// The art calls its objects Bottle1 to Bottle3, yet they fill the same Bowl1 to Bowl3 members, so
// ShowBowls needs no special case.
[[maybe_unused]] static auto kSodaClass =
    BowlFields<SodaFreezerMachine>("SodaFreezerMachine", "Bottle1", "Bottle2", "Bottle3");
[[maybe_unused]] static auto kCustardClass =
    BowlFields<CustardMakerMachine>("CustardMakerMachine", "Bowl1", "Bowl2", "Bowl3");
[[maybe_unused]] static auto kIdliClass =
    BowlFields<R3_IdliMakerMachine>("R3_IdliMakerMachine", "Bowl1", "Bowl2", "Bowl3")
        .field("dishReadyAnimatorList1", &R3_IdliMakerMachine::dishReadyAnimatorList1)
        .field("dishReadyAnimatorList2", &R3_IdliMakerMachine::dishReadyAnimatorList2);
[[maybe_unused]] static auto kMelonClass =
    BowlFields<C5_MelonSodaMachine>("C5_MelonSodaMachine", "Bottle1", "Bottle2", "Bottle3");
// No separate bowl names are given here or for the refrigerator, because the ListEntries layout
// finds its bowls in bowlObjectList.
[[maybe_unused]] static auto kCakeClass =
    BowlFields<C5_CakeOvenMachine>("C5_CakeOvenMachine", nullptr, nullptr, nullptr);
[[maybe_unused]] static auto kFridgeClass =
    BowlFields<C5_Refrigerator>("C5_Refrigerator", nullptr, nullptr, nullptr);
[[maybe_unused]] static auto kBeerClass =
    BowlFields<C6_BeerMachine>("C6_BeerMachine", "Bottle1", "Bottle2", "Bottle3");
[[maybe_unused]] static auto kJuiceClass =
    BowlFields<C7_JuiceMaker>("C7_JuiceMaker", "Bottle1", "Bottle2", "Bottle3");
[[maybe_unused]] static auto kWineClass =
    BowlFields<C8_WineMaker>("C8_WineMaker", "Bottle1", "Bottle2", "Bottle3");
