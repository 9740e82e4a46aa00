/*
 * Runs the drink machines that refill themselves: two kinds of pot machine sharing one state
 * machine, and a juicer whose single jug serves up to three cups. Init puts a pot or cup in IDLE
 * and starts a routine for it; the routine's steps go through UpdateMachine, and it ends once
 * nothing is left to time. StartWorking hands a finished drink to the chef, sets the place back to
 * IDLE and starts a new routine. Pots fill side by side with their own times, while juicer cups
 * take turns, since the pouring time and MachineWorkingId are shared and the animation callbacks
 * drive part of the cycle.
 */
#include "kitchen/SelfRefillingPots.hpp"

#include <string>

#include "core/CircularProgressBar.hpp"
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/HelpGenerator.hpp"
#include "kitchen/FrameEndSteps.hpp"
#include "level/Chef.hpp"

namespace {

using I = INGREDIENTS_IDS;
using R = RECEIPE_ID;

// PotMachine keeps a reference to its kind, not a copy, so these must outlive the machines; a
// temporary passed to the constructor would leave kind_ dangling.
const PotMachineKind kCoconut{
    R::COCONUT_WATER,     2, I::Coconut, HELP_ID::HELP_COCONUT_WATER_ID, true, "CoconutMachineUpgradeLevel",
    "CoconutUpgradeLevel"};
const PotMachineKind kChoco{R::Hot_chocolate,
                            3,
                            I::Hot_chocolate,
                            HELP_ID::HELP_Hot_chocolate_ID,
                            false,
                            "ChocoJuicerUpgradeLevel",
                            "ChocoJuiceUpgradeLevel"};

// Without a help generator this is false, so the pots fill at normal speed.
bool HelpShowing(HELP_ID id) {
  HelpGenerator* help = HelpGenerator::Instance();
  return help && help->IsShowingHelp() && help->helpId == static_cast<int>(id);
}

void Show(const dw::Ref<dw::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Gives nullptr for an unset entry as well as for an index outside the list, so a list configured
// shorter than the pot count is tolerated. Callers rely on that and test the pointer instead of
// the index; Jug(-1), for example, is simply nullptr.
template <class T>
T* At(const std::vector<dw::Ref<T>>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

// The bounce of a tap, and the softer one of a filled cup.
void TapBounce(dw::GameObject* object) {
  if (object) dw::Tweens::Get().PunchScale(object->transform(), {0.2f, 0.2f, 0}, 0.3f, 10, 1);
}
void FullBounce(dw::GameObject* object, float elasticity = 0.1f) {
  if (object) dw::Tweens::Get().PunchScale(object->transform(), {0.2f, 0.2f, 0}, 0.3f, 10, elasticity);
}

// Called on every filling step, so the sound is started only when it is not already playing.
void PlayPouringSound() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound->IsPlaying(SoundId::TEA_FEELING_SOUND)) sound->PlaySound(SoundId::TEA_FEELING_SOUND);
}
// The sound is shared: when one of two filling pots finishes, it goes silent here, and the other
// pot's next step starts it again.
void StopPouringSound() {
  SoundManager* sound = SoundManager::Instance();
  if (sound->IsPlaying(SoundId::TEA_FEELING_SOUND)) sound->StopSound(SoundId::TEA_FEELING_SOUND);
}

// The drink into an empty hand, left first, at quality 100.
bool HandOver(Chef& chef, RECEIPE_ID drink) {
  // With no free hand nothing changes and the caller must keep its drink. Past this check a taken
  // left hand means the right one is used without testing it.
  if (!chef.IsChefFree()) return false;
  if (chef.getLeftHandObject().IsEmpty())
    chef.SetLeftHandValues(drink, 100);
  else
    chef.SetRightHandValues(drink, 100);
  return true;
}

// The Quantity of the machine's upgrade row; a level the table lacks counts as 0.
int QuantityOf(MACHINE_IDS kind, int level) {
  // The 0 makes ShowPots answer -1, so a pot machine without an upgrade row starts no pot.
  const UPGRADE_DATA* row = UpgradeDeseigner::Instance()->GetUpgradeRow(kind, level);
  return row ? row->Quantity : 0;
}

}  // namespace

// ---------------------------------------------------------------- pot machines

PotMachine::PotMachine(const PotMachineKind& kind)
    : IsEmpty(static_cast<size_t>(kind.pots), true),
      coconutCurrentCookingTime(static_cast<size_t>(kind.pots), 0),
      coconutMaxCookingTime(static_cast<size_t>(kind.pots), 0),
      teaPotState(static_cast<size_t>(kind.pots), MACHINE_STATE::NONE),
      kind_(kind) {}

// The kind is asked before the list, so a machine without rings ignores whatever the lists hold.
CircularProgressBar* PotMachine::Ring(int index) const {
  return kind_.rings ? At(progressBar, index) : nullptr;
}

dw::GameObject* PotMachine::RingObject(int index) const {
  return kind_.rings ? At(progressBarObject, index) : nullptr;
}

// A locked machine leaves its pots in NONE, with no routine running. The order matters for an
// unlocked one: ShowPots gives the count the loop needs, and the ingredient level must be read
// before UpdateMachine, which sends it to the animators.
void PotMachine::Init(bool _isLocked, int _upgradeLevel) {
  Machine::Init(_isLocked, _upgradeLevel);
  if (isLocked) return;
  machineCount = ShowPots(QuantityOf(machineType, upgradeLevel));
  ingredientUpgradeLevel = GameData::Instance()->GetIngredientUpgradeLevel(kind_.ingredient);
  for (int i = 0; i < machineCount && i < kind_.pots; ++i) UpdateMachine(i);
}

// Meant for a pot in IDLE. On a READY pot the step does nothing, and a second routine on a filling
// pot would take its time off twice per frame.
void PotMachine::setState(int index) { StartCoroutine(PotRoutine(index)); }

// The condition keeps the routine alive only while the pot fills. The first step turns IDLE into
// START_COOKING, the later ones count down, and the step that reaches READY ends it.
dw::Routine PotMachine::PotRoutine(int index) {
  return StepAtFrameEnds(
      [this, index] { UpdateMachine(index); },
      [this, index] { return teaPotState[static_cast<size_t>(index)] == MACHINE_STATE::START_COOKING; });
}

// One step of a pot: NONE to IDLE (from Init), IDLE to START_COOKING, then the countdown to READY.
// READY has no case of its own because only StartWorking moves a pot on from there.
void PotMachine::UpdateMachine(int index) {
  if (index < 0 || index >= kind_.pots) return;
  const size_t i = static_cast<size_t>(index);
  switch (teaPotState[i]) {
    case MACHINE_STATE::NONE:
      teaPotState[i] = MACHINE_STATE::IDLE;
      setAnimator(index);
      setState(index);
      return;
    case MACHINE_STATE::IDLE:
      InitRecipe(index);
      teaPotState[i] = MACHINE_STATE::START_COOKING;
      setAnimator(index);
      return;
    case MACHINE_STATE::START_COOKING: {
      // Outside gameplay the time stands still, but the state stays START_COOKING, so the routine
      // lives on and resumes by itself.
      if (Constant::CurrentState() != Constant::GAMEPLAY) return;
      float& left = coconutCurrentCookingTime[i];
      if (left > 0) {
        PlayCookingSound();
        // Only the time is cleared here; the next step finds it at 0 and completes the pot through
        // the same path as a normal fill.
        if (KitchenPart::InstantCook()) {
          left = 0;
          return;
        }
        const float dt = dw::Time::deltaTime();
        // A frame of 0.02 takes off 0.02, or 0.08 while the speed-up help shows. The result may
        // fall below zero, which the test above treats as done on the next step.
        left -= HelpShowing(kind_.speedHelp) ? dt * kHelpSpeedUp : dt;
        if (CircularProgressBar* ring = Ring(index)) ring->setCurrentWidth(left, coconutMaxCookingTime[i]);
        return;
      }
      IsEmpty[i] = false;
      if (dw::GameObject* ring = RingObject(index)) ring->SetActive(false);
      teaPotState[i] = MACHINE_STATE::READY;
      StopCookingSound();
      FullBounce(At(cupObjectList, index));
      setAnimator(index);
      return;
    }
    default:
      return;
  }
}

// InitReciepeData writes its result to currentMaxCookingTime, which all pots of the machine share.
// It is therefore copied at once into this pot's own entries; a pot that starts later may
// overwrite the shared value without disturbing this one.
void PotMachine::InitRecipe(int index) {
  const size_t i = static_cast<size_t>(index);
  if (dw::GameObject* ring = RingObject(index)) ring->SetActive(true);
  // The drink's recipe time scaled by the machine's upgrade row.
  InitReciepeData(kind_.drink);
  coconutMaxCookingTime[i] = currentMaxCookingTime;
  coconutCurrentCookingTime[i] = currentMaxCookingTime;
  if (CircularProgressBar* ring = Ring(index)) {
    ring->Reset();
    ring->BarType(CircularProgressBar::GREEN);
    ring->setCurrentWidth(coconutCurrentCookingTime[i], coconutMaxCookingTime[i]);
  }
}

// Must follow each change of teaPotState, since the animator only knows the state it was last
// sent. A pot without an animator still works, just unanimated.
void PotMachine::setAnimator(int index) {
  dw::Animator* animator = At(potAnimatorList, index);
  if (!animator) return;
  animator->SetInteger("MachineState", static_cast<int>(teaPotState[static_cast<size_t>(index)]));
  animator->SetInteger(kind_.machineLevelParameter, upgradeLevel);
  animator->SetInteger(kind_.ingredientLevelParameter, ingredientUpgradeLevel);
}

// Serves the lowest-numbered full pot and stops, so a visit yields one drink even with both hands
// empty. With pots 0 and 1 full, pot 0 is emptied and pot 1 waits for the next visit.
void PotMachine::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  if (!chef.IsChefFree()) return;
  for (int index = 0; index < kind_.pots; ++index) {
    const size_t i = static_cast<size_t>(index);
    if (teaPotState[i] != MACHINE_STATE::READY) continue;
    if (!PickUp(chef)) return;
    IsEmpty[i] = true;
    // IDLE has to be set before the routine starts: a step on a READY pot does nothing, and the
    // pot would never refill.
    teaPotState[i] = MACHINE_STATE::IDLE;
    setAnimator(index);
    setState(index);
    return;
  }
}

bool PotMachine::PickUp(Chef& chef) { return HandOver(chef, kind_.drink); }

void PotMachine::PlayCookingSound() { PlayPouringSound(); }
void PotMachine::StopCookingSound() { StopPouringSound(); }

void PotMachine::OnMouseDown() {
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked || HelpRefusesTap(CLICKED_IDS::NONE)) return;
  MachineClickSound();
  for (int i = 0; i < kind_.pots; ++i) {
    dw::GameObject* pot = At(MachineObjectList, i);
    // Only pots at their rest scale bounce, so quick taps do not pile one bounce on another. The
    // chef gets the target below in either case.
    if (pot && pot->activeSelf() && BouncesOnTap(i, *pot)) TapBounce(pot);
  }
  Chef::Instance()->AddTarget(*this, CLICKED_IDS::NONE);
}

CoconutMachine::CoconutMachine() : PotMachine(kCoconut) {}

void CoconutMachine::Init(bool _isLocked, int _upgradeLevel) {
  // The rings are hidden even on a locked machine.
  for (int i = 0; i < kind().pots; ++i)
    if (dw::GameObject* ring = RingObject(i)) ring->SetActive(false);
  // The rings come back one at a time, when InitRecipe starts a pot.
  PotMachine::Init(_isLocked, _upgradeLevel);
}

// Quantities above 2 still mean two pots, so 5 gives 2. With 0 or less, both objects stay as the
// scene has them and no pot is started.
int CoconutMachine::ShowPots(int quantity) {
  if (quantity >= 2) {
    Show(Ketali1, true);
    Show(Ketali2, true);
    return 2;
  }
  if (quantity == 1) {
    Show(Ketali1, true);
    Show(Ketali2, false);
    return 1;
  }
  return -1;
}

bool CoconutMachine::BouncesOnTap(int, const dw::GameObject& object) const {
  return object.transform().localScale() == dw::Vector3::one();
}

ChocoJuicerMachine::ChocoJuicerMachine() : PotMachine(kChoco) {}

// The quantity is capped at the three pots: 2 shows the first two and hides Ketali3, and 7 gives
// 3. Below 1 the objects are left untouched.
int ChocoJuicerMachine::ShowPots(int quantity) {
  if (quantity < 1) return -1;
  const int count = quantity >= 3 ? 3 : quantity;
  Show(Ketali1, true);
  Show(Ketali2, count >= 2);
  Show(Ketali3, count >= 3);
  return count;
}

// The pots rest at different scales, by default 0.9, 0.8 and 1, so each is compared with its own.
// Comparing with one, as the coconut machine does, would keep the first two from bouncing.
bool ChocoJuicerMachine::BouncesOnTap(int index, const dw::GameObject& object) const {
  const dw::Vector3 rest[3] = {machine1Vector, machine2Vector, machine3Vector};
  return index >= 0 && index < 3 && object.transform().localScale() == rest[index];
}

// ---------------------------------------------------------------- juicer

R3_JuicerMachine::R3_JuicerMachine() {
  // Given to the base part through Helps().
  helps_.speedUp = {HELP_ID::HELP_R3_JUICE};
  helps_.speedUpFactor = kHelpSpeedUp;
}

void R3_JuicerMachine::Awake() {
  KitchenPart::Awake();
  // A later juicer does not take over; one whose juicer is gone does.
  if (!Instance) Instance = this;
}

void R3_JuicerMachine::Init(bool _isLocked, int _upgradeLevel) {
  Machine::Init(_isLocked, _upgradeLevel);
  if (isLocked) return;
  const int quantity = QuantityOf(machineType, upgradeLevel);
  if (quantity >= 1) {
    machineCount = quantity >= 3 ? 3 : quantity;
    Show(Ketali1, true);
    Show(Ketali2, machineCount >= 2);
    Show(Ketali3, machineCount >= 3);
  }
  R3_JuiceUpgradeLevel = GameData::Instance()->GetIngredientUpgradeLevel(INGREDIENTS_IDS::R3_Juice);
  // Every cup gets a routine whatever the count; cup 0's, the first to run, takes the jug.
  for (int i = 0; i < kCups; ++i) UpdateMachine(i);
}

// STOP_FEELING counts as busy, so the jug is not given to another cup before the stop clip is
// over. A READY cup does not hold it.
bool R3_JuicerMachine::IsBusy() const {
  for (TEAPOT_STATE s : teaPotState)
    if (s == TEAPOT_STATE::START_FEELING || s == TEAPOT_STATE::FEELING || s == TEAPOT_STATE::STOP_FEELING)
      return true;
  return false;
}

void R3_JuicerMachine::setState(int index) { StartCoroutine(CupRoutine(index)); }

// Steps go on while the cup holds the jug, even through the clips, where a step does nothing. A
// cup that finds the jug taken stays IDLE, so its routine ends after one step and StartNextCup has
// to start it again later.
dw::Routine R3_JuicerMachine::CupRoutine(int index) {
  return StepAtFrameEnds([this, index] { UpdateMachine(index); },
                         [this, index] {
                           const TEAPOT_STATE s = teaPotState[static_cast<size_t>(index)];
                           return s == TEAPOT_STATE::START_FEELING || s == TEAPOT_STATE::FEELING ||
                                  s == TEAPOT_STATE::STOP_FEELING;
                         });
}

void R3_JuicerMachine::UpdateMachine(int index) {
  if (index < 0 || index >= kCups) return;
  const size_t i = static_cast<size_t>(index);
  switch (teaPotState[i]) {
    case TEAPOT_STATE::NONE:
      teaPotState[i] = TEAPOT_STATE::IDLE;
      setAnimator(index);
      setState(index);
      return;
    case TEAPOT_STATE::IDLE:
      // The pouring time and MachineWorkingId exist once for all cups. Starting a second cup now
      // would overwrite both and send the animation callbacks to the wrong cup.
      if (IsBusy()) return;
      InitReciepeData(RECEIPE_ID::R3_JUICE);
      teaPotState[i] = TEAPOT_STATE::START_FEELING;
      MachineWorkingId = index;
      setAnimator(index);
      return;
    case TEAPOT_STATE::FEELING:
      if (Constant::CurrentState() != Constant::GAMEPLAY) return;
      if (currentCookingTime > 0) {
        const float dt = dw::Time::deltaTime();
        if (InstantCook())
          currentCookingTime = 0;
        else
          currentCookingTime -= CookingFrame(dt);
        PlayCookingSound();
        return;
      }
      // From here the chef can take the drink, though the jug stays with this cup until the stop
      // clip ends.
      IsEmpty[i] = false;
      ShowFullCup(index, true);
      teaPotState[i] = TEAPOT_STATE::STOP_FEELING;
      StopCookingSound();
      FullBounce(At(cupObjectList, index));
      FullBounce(At(fullCupList, index), 1);
      setAnimator(index);
      return;
    default:
      // The animation callbacks move a cup on from the other states.
      return;
  }
}

dw::GameObject* R3_JuicerMachine::Jug(int index) const { return At(TeaPot, index); }

void R3_JuicerMachine::ShowFullCup(int index, bool shown) {
  if (dw::GameObject* full = At(fullCupList, index)) full->SetActive(shown);
}

void R3_JuicerMachine::setAnimator(int index) {
  // The jug is shown at one cup at a time: a starting cup hides all entries and shows its own. For
  // other states it returns to rest only if no cup is busy, so emptying cup 0 while cup 2 pours
  // leaves the jug at cup 2.
  if (teaPotState[static_cast<size_t>(index)] == TEAPOT_STATE::START_FEELING) {
    for (const auto& jug : TeaPot) Show(jug, false);
    if (dw::GameObject* jug = Jug(index)) jug->SetActive(true);
  } else if (!IsBusy()) {
    if (dw::GameObject* rest = Jug(0)) rest->SetActive(true);
  }
  dw::Animator* animator = At(ketaliAnimator, index);
  if (!animator) return;
  animator->SetInteger("MachineState", static_cast<int>(teaPotState[static_cast<size_t>(index)]));
  animator->SetInteger("R3_JuiceMakerUpgradeLevel", upgradeLevel);
  animator->SetInteger("R3_JuiceUpgradeLevel", R3_JuiceUpgradeLevel);
}

// Moves the working cup on without calling setAnimator, so its animator keeps MachineState at 1
// during the pour and at 3 after the stop clip, until the next setAnimator call.
void R3_JuicerMachine::WorkingState(TEAPOT_STATE state) {
  // Before any cup has started there is no working cup to move on.
  if (MachineWorkingId < 0 || MachineWorkingId >= kCups) return;
  const size_t w = static_cast<size_t>(MachineWorkingId);
  if (state == TEAPOT_STATE::FEELING) {
    teaPotState[w] = TEAPOT_STATE::FEELING;
    PlayCookingSound();
  } else if (state == TEAPOT_STATE::READY) {
    // A drink taken during the stop clip leaves the cup empty at its end.
    if (IsEmpty[w]) {
      teaPotState[w] = TEAPOT_STATE::IDLE;
      ShowFullCup(MachineWorkingId, false);
    } else {
      teaPotState[w] = TEAPOT_STATE::READY;
      ShowFullCup(MachineWorkingId, true);
    }
    // The cup has left STOP_FEELING by now, so IsBusy no longer counts it and the jug can go to
    // the next one.
    StartCoroutine(StartNextCup());
  }
}

// Picks the lowest-numbered idle cup: with cup 0 full and cups 1 and 2 idle, cup 1 is next. If all
// are full nothing starts, and the chain resumes when StartWorking empties one.
dw::Routine R3_JuicerMachine::StartNextCup() {
  co_await dw::NextFrame();
  for (int i = 0; i < machineCount && i < kCups; ++i)
    if (teaPotState[static_cast<size_t>(i)] == TEAPOT_STATE::IDLE) {
      setState(i);
      break;
    }
  if (!IsBusy()) {
    // Hide first, then show: when the working cup is 0 both entries are the same object, and the
    // reverse order would leave no jug visible. If a cup was chosen above, its start moves the jug
    // there.
    if (dw::GameObject* jug = Jug(MachineWorkingId)) jug->SetActive(false);
    if (dw::GameObject* rest = Jug(0)) rest->SetActive(true);
  }
}

// Cups are visited in order and a READY one ends the visit. With cup 0 in its stop clip and cup 1
// full, a chef with two empty hands takes both; with cup 0 full and cup 1 in its stop clip, only
// cup 0's drink is taken.
void R3_JuicerMachine::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  if (!chef.IsChefFree()) return;
  for (int index = 0; index < machineCount && index < kCups; ++index) {
    const size_t i = static_cast<size_t>(index);
    if (teaPotState[i] == TEAPOT_STATE::STOP_FEELING && !IsEmpty[i]) {
      // Taken during the stop clip: the cup stays until the clip is over, and the visit goes on.
      if (PickUp(chef)) {
        IsEmpty[i] = true;
        ShowFullCup(index, false);
      }
    } else if (teaPotState[i] == TEAPOT_STATE::READY) {
      if (PickUp(chef)) {
        IsEmpty[i] = true;
        ShowFullCup(index, false);
        teaPotState[i] = TEAPOT_STATE::IDLE;
        setAnimator(index);
        // If another cup is pouring, this routine ends at once and the cup waits, idle, for
        // StartNextCup.
        setState(index);
        return;
      }
    }
  }
}

bool R3_JuicerMachine::PickUp(Chef& chef) { return HandOver(chef, RECEIPE_ID::R3_JUICE); }

void R3_JuicerMachine::OnMouseDown() {
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked || HelpRefusesTap(CLICKED_IDS::NONE)) return;
  MachineClickSound();
  for (int i = 0; i < kCups; ++i) {
    dw::GameObject* cup = At(cupObjectList, i);
    // The cup's scale decides for the full cup on it too, so the two bounce together or not at
    // all.
    if (!cup || !cup->activeSelf() || cup->transform().localScale() != dw::Vector3::one()) continue;
    TapBounce(cup);
    TapBounce(At(fullCupList, i));
  }
  Chef::Instance()->AddTarget(*this, CLICKED_IDS::NONE);
}

namespace {
void LogJuicerState(dw::Animator& animator) {
  dw::Log::Info("R3 Juicer State-------- " + std::to_string(animator.GetInteger("MachineState")));
}
}  // namespace

// The animator still holds START_FEELING when the start clip ends normally, and that lets the
// pouring time run. Left with any other value, the parameter is put back to 0, the value of IDLE,
// and the juicer is not told.
void R3_JuicerBehaviour::OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo&) {
  LogJuicerState(animator);
  if (animator.GetInteger("MachineState") == static_cast<int>(TEAPOT_STATE::START_FEELING)) {
    if (R3_JuicerMachine* juicer = R3_JuicerMachine::Instance.get())
      juicer->WorkingState(TEAPOT_STATE::FEELING);
  } else {
    animator.SetInteger("MachineState", 0);
  }
}

// Ends the cup's turn and frees the jug; without this call the cup would stay in STOP_FEELING and
// no other cup could start. Any other MachineState is ignored.
void R3_JuicerDownBehaviour::OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo&) {
  LogJuicerState(animator);
  if (animator.GetInteger("MachineState") == static_cast<int>(TEAPOT_STATE::STOP_FEELING))
    if (R3_JuicerMachine* juicer = R3_JuicerMachine::Instance.get())
      juicer->WorkingState(TEAPOT_STATE::READY);
}

// ---------------------------------------------------------------- registration

DISHWOLD_COMPONENT(CoconutMachine)
    .base<Machine>()
    .field("progressBarObject", &CoconutMachine::progressBarObject)
    .field("progressBar", &CoconutMachine::progressBar)
    .field("MachineObjectList", &CoconutMachine::MachineObjectList)
    .field("cupObjectList", &CoconutMachine::cupObjectList)
    .field("Ketali1", &CoconutMachine::Ketali1)
    .field("Ketali2", &CoconutMachine::Ketali2)
    .field("CoconutMachineAnimator", &CoconutMachine::potAnimatorList);
// No ring fields here, as this kind has none. The animator list is the same member as the coconut
// machine's but goes by another field name, so the two names are not interchangeable.
DISHWOLD_COMPONENT(ChocoJuicerMachine)
    .base<Machine>()
    .field("MachineObjectList", &ChocoJuicerMachine::MachineObjectList)
    .field("cupObjectList", &ChocoJuicerMachine::cupObjectList)
    .field("Ketali1", &ChocoJuicerMachine::Ketali1)
    .field("Ketali2", &ChocoJuicerMachine::Ketali2)
    .field("Ketali3", &ChocoJuicerMachine::Ketali3)
    .field("ketaliAnimator", &ChocoJuicerMachine::potAnimatorList)
    .field("machine1Vector", &ChocoJuicerMachine::machine1Vector)
    .field("machine2Vector", &ChocoJuicerMachine::machine2Vector)
    .field("machine3Vector", &ChocoJuicerMachine::machine3Vector);
DISHWOLD_COMPONENT(R3_JuicerMachine)
    .base<KitchenPart>()
    .field("cupObjectList", &R3_JuicerMachine::cupObjectList)
    .field("fullCupList", &R3_JuicerMachine::fullCupList)
    .field("Ketali1", &R3_JuicerMachine::Ketali1)
    .field("Ketali2", &R3_JuicerMachine::Ketali2)
    .field("Ketali3", &R3_JuicerMachine::Ketali3)
    .field("TeaPot", &R3_JuicerMachine::TeaPot)
    .field("ketaliAnimator", &R3_JuicerMachine::ketaliAnimator);
DISHWOLD_STATE_BEHAVIOUR(R3_JuicerBehaviour);
DISHWOLD_STATE_BEHAVIOUR(R3_JuicerDownBehaviour);
