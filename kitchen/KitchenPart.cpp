/*
 * Carries a dish through a kitchen machine: StartCooking loads its times, Update runs the cooking
 * clock to READY and then the burning clock to BURNED, and StartWorking hands the dish to the chef
 * and clears the machine. machineState selects the clock that runs, and setAnimator follows its
 * changes here so the picture keeps up. Virtual hooks supply the recipe, sound and tutorial lists,
 * which lets different machines share this flow. A tap goes through TapPart and asks for a chef
 * visit; the hand-over itself waits for StartWorking.
 */
#include "kitchen/KitchenPart.hpp"

#include <algorithm>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/HelpGenerator.hpp"
#include "level/Chef.hpp"
#include "level/GameLoader.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"

// Walks the numeric enum values, so the result depends on the declared order of HELP_ID: a help
// inserted between the two ends joins the range. If from lies after to, the list is empty.
std::vector<HELP_ID> KitchenHelps::Range(HELP_ID from, HELP_ID to) {
  std::vector<HELP_ID> helps;
  for (int id = static_cast<int>(from); id <= static_cast<int>(to); ++id) helps.push_back(static_cast<HELP_ID>(id));
  return helps;
}

// The numbers are cast without a check, so the caller must pass values that HELP_ID defines.
std::vector<HELP_ID> KitchenHelps::List(std::initializer_list<int> ids) {
  std::vector<HELP_ID> helps;
  for (int id : ids) helps.push_back(static_cast<HELP_ID>(id));
  return helps;
}

// Parts without tutorials share this one empty set: its empty lists match no help, so both clocks
// run at normal speed.
const KitchenHelps& KitchenPart::Helps() const {
  static const KitchenHelps none;
  return none;
}

// An empty list, a missing HelpGenerator or no help on screen all give false. A true result
// therefore also tells the caller that HelpGenerator::Instance() is not null.
bool KitchenPart::ShowingOneOf(const std::vector<HELP_ID>& helps) {
  HelpGenerator* help = HelpGenerator::Instance();
  if (!help || helps.empty() || !help->IsShowingHelp()) return false;
  return std::find(helps.begin(), helps.end(), static_cast<HELP_ID>(help->helpId)) != helps.end();
}

void KitchenPart::CompleteCookingStep(const std::vector<HELP_ID>& helps) {
  if (!ShowingOneOf(helps)) return;
  HelpGenerator* help = HelpGenerator::Instance();
  if (help->GetStep().Step_Id == HELP_POSTION_ID::HELP_POS_COOKING) help->IncrementStep();
}

// The negative test must precede the cast to size_t, which would turn -1 into a huge index.
// Callers may pass -1 to mean "no mark".
dw::GameObject* KitchenPart::LockMark(int index) {
  GameLoader* loader = GameLoader::instance.get();
  if (!loader || index < 0 || static_cast<size_t>(index) >= loader->OvenLocks.size()) return nullptr;
  return loader->OvenLocks[static_cast<size_t>(index)].get();
}

void KitchenPart::ShowObject(const dw::Ref<dw::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void KitchenPart::HideTimer() {
  if (progressBar) progressBar->Reset();
  ShowObject(BurnFlameObject, false);
  ShowObject(progressBarObject, false);
}

void KitchenPart::reset() {
  Machine::reset();
  setAnimator();
}

// The enum numbers themselves go to the animator, so renumbering MACHINE_STATE or
// MACHINE_RECEIPE_TYPE would also change what its transitions compare against.
void KitchenPart::setAnimator() {
  if (!machineAnimator) return;
  machineAnimator->SetInteger("MachineState", static_cast<int>(machineState));
  machineAnimator->SetInteger("RecipeType", static_cast<int>(recipeType));
}

void KitchenPart::SetProgressBarType(int barType, float currentTime, float currentMaxTime) {
  if (progressBar) {
    progressBar->Reset();
    progressBar->BarType(barType);
  }
  // Red leaves the flame as it is; BurnCountdown lights it later, once the quality is low enough.
  if (barType != RED_BAR) ShowObject(BurnFlameObject, false);
  if (progressBar) progressBar->setCurrentWidth(currentTime, currentMaxTime);
}

void KitchenPart::PlayCookingSound() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound->IsPlaying(CookingSound())) sound->PlaySound(CookingSound());
}

// This silences the shared source even if another part is still cooking; that part's countdown
// asks for the sound again on its next running frame.
void KitchenPart::StopCookingSound() {
  SoundManager* sound = SoundManager::Instance();
  if (sound->IsPlaying(CookingSound())) sound->StopSound(CookingSound());
}

bool KitchenPart::CheckHandConditions(Chef& chef) {
  if (chef.getLeftHandObject().IsEmpty())
    chef.SetLeftHandValues(currentRecipeId, currentRecipeQuality);
  else if (chef.getRightHandObject().IsEmpty())
    chef.SetRightHandValues(currentRecipeId, currentRecipeQuality);
  else
    return false;
  // The hand receives the recipe and quality first, because ResetMachine is virtual and may clear
  // more in a derived part.
  ResetMachine();
  return true;
}

void KitchenPart::ResetMachine() {
  StopReadyEffect();
  StopCookingSound();
  // The state changes before setAnimator, which would otherwise show the old one. recipeType is
  // left alone here.
  machineState = MACHINE_STATE::IDLE;
  setAnimator();
  HideTimer();
}

bool KitchenPart::DecideSuperStove() {
  const MACHINE_IDS mega = MegaStoveKind();
  // Tested from left to right, stopping at the first yes. The NONE check keeps a part without a
  // mega stove from asking about a purchase.
  isSuperStove = (mega != MACHINE_IDS::NONE && GameData::Instance()->IsMachinePurChased(mega)) ||
                 (ReadsSuperStoveFlag() && LevelDesigner::Instance()->IsSuperStoveOn()) ||
                 DecorativeAndPowerUpManager::Instance()->IsPowerUpEnabled(POWERUP_ID::NO_BURN);
  return isSuperStove;
}

void KitchenPart::StartWorking(Chef& chef) {
  Machine::StartWorking(chef);
  // A burned dish is handed over too, with the quality 0 that BurnDish gave it. With both hands
  // full the dish stays where it is and a later visit can try again.
  if (chef.IsChefFree() && (machineState == MACHINE_STATE::READY || machineState == MACHINE_STATE::BURNED))
    CheckHandConditions(chef);
}

void KitchenPart::StartCooking(MACHINE_STATE _machineState, MACHINE_RECEIPE_TYPE _recipeType) {
  Machine::StartCooking(_machineState, _recipeType);
  if (_machineState == MACHINE_STATE::IDLE) {
    ShowObject(BurnFlameObject, false);
    ShowObject(progressBarObject, false);
    setAnimator();
    return;
  }
  PlayCookingSound();
  ShowObject(progressBarObject, true);
  // A new dish is fresh: taken in the frame it becomes ready it must not
  // carry the quality its burned predecessor left.
  currentRecipeQuality = 100;
  // A type the part does not cook keeps the times it had.
  const RECEIPE_ID recipe = RecipeFor(_recipeType);
  if (recipe != RECEIPE_ID::NONE) InitReciepeData(recipe);
  // Filled after the recipe data is loaded, so that the bar starts from this dish's times and not
  // those of the previous one.
  SetProgressBarType(GREEN_BAR, currentCookingTime, currentMaxCookingTime);
  machineState = _machineState;
  recipeType = _recipeType;
  setAnimator();
}

void KitchenPart::Update() {
  // Outside GAMEPLAY (a pause, a panel) every clock stands still.
  if (Constant::CurrentState() != Constant::GAMEPLAY) return;
  // IDLE and BURNED match neither branch, so an empty part and a burned dish have no running
  // clock. A ready dish on a super stove waits indefinitely.
  if (machineState == MACHINE_STATE::START_COOKING)
    CookingCountdown();
  else if (machineState == MACHINE_STATE::READY && !isSuperStove)
    BurnCountdown();
}

void KitchenPart::CookingCountdown() {
  // The time may end slightly below zero: with 0.01 left and a frame of 0.02 it becomes -0.01, and
  // the next frame takes the BecomeReady path. Instant cook also sets the time to 0 first and
  // becomes ready one frame later.
  if (currentCookingTime > 0) {
    PlayCookingSound();
    if (InstantCook()) {
      currentCookingTime = 0;
    } else {
      // A part with a timer takes its frame amount from the bar, one without from the engine
      // clock; CookingFrame then applies the tutorial speed to either.
      const float frame = progressBar ? progressBar->GetProgressBarReducer(currentMaxCookingTime) : dw::Time::deltaTime();
      currentCookingTime -= CookingFrame(frame);
    }
    if (progressBar) progressBar->setCurrentWidth(currentCookingTime, currentMaxCookingTime);
    return;
  }
  BecomeReady();
}

void KitchenPart::BecomeReady() {
  // The scale test keeps a new punch from starting on top of one still running, for instance from
  // a tap.
  if (PunchesWhenReady() && StandsAtScaleOne())
    dw::Tweens::Get().PunchScale(transform(), dw::Vector3{0.2f, 0.2f, 0}, 0.3f, 10, 0.1f);
  CompleteCookingStep(Helps().ready);
  PlayReadyEffect();
  DishReadySound();
  machineState = MACHINE_STATE::READY;
  setAnimator();
  // Without a burning clock a red bar would stand still, so a super stove hides the timer instead.
  if (isSuperStove)
    HideTimer();
  else
    SetProgressBarType(RED_BAR, currentBurningTime, currentMaxBurningTime);
}

void KitchenPart::BurnCountdown() {
  if (currentBurningTime > 0) {
    // The dish keeps sizzling.
    PlayCookingSound();
    currentBurningTime -= BurningFrame(dw::Time::deltaTime());
    if (progressBar) progressBar->setCurrentWidth(currentBurningTime, currentMaxBurningTime);
    // Recomputed from the remaining time on each running frame, so a dish taken early keeps a
    // higher quality.
    currentRecipeQuality = BurnQuality(currentBurningTime, currentMaxBurningTime);
    const bool redBar = progressBar && progressBar->barType == RED_BAR;
    // With a maximum of 10, the flame appears once less than 5.6 is left: 5.5 gives quality 55. It
    // needs a red bar, so a part without a progress bar does not light it here.
    if (currentRecipeQuality <= 55 && redBar && BurnFlameObject && !BurnFlameObject->activeSelf())
      BurnFlameObject->SetActive(true);
    return;
  }
  BurnDish();
}

float KitchenPart::CookingFrame(float frame) const {
  const KitchenHelps& helps = Helps();
  return ShowingOneOf(helps.speedUp) ? frame * helps.speedUpFactor : frame;
}

float KitchenPart::BurningFrame(float frame) const {
  const KitchenHelps& helps = Helps();
  // Freezing is tested first, so it wins if a help stands in both lists.
  if (ShowingOneOf(helps.burnFreeze)) return 0;
  return ShowingOneOf(helps.burnFaster) ? frame * helps.burnFasterFactor : frame;
}

// With 1 left of 3 the quotient is 33.3 and the quality 33.
int KitchenPart::BurnQuality(float burningTime, float maxBurningTime) {
  // Truncated toward zero; a quotient with no integer (a zero maximum) gives the lowest int.
  return ToIntOrLowest(static_cast<double>(burningTime * 100 / maxBurningTime));
}

bool KitchenPart::InstantCook() {
  return DecorativeAndPowerUpManager::Instance()->IsPowerUpEnabled(POWERUP_ID::INSTANT_COOK);
}

void KitchenPart::BurnDish() {
  currentRecipeQuality = 0;
  // Leaving READY ends the burn countdown, so Update calls this once per dish.
  machineState = MACHINE_STATE::BURNED;
  setAnimator();
  HideTimer();
  CompleteCookingStep(Helps().burned);
  // The sizzle goes on until the burned dish is taken.
  if (LevelDesigner::Instance()->IsDontBurn()) Constant::DishBurned = true;
}

void KitchenPart::OnMouseDown() { TapPart(); }

bool KitchenPart::TapPart(CLICKED_IDS clickId) {
  // The gate stands before any effect: a refused tap makes no sound, gives no feedback and sends
  // no chef.
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked || HelpRefusesTap(clickId)) return false;
  MachineClickSound();
  GiveTapFeedback(clickId);
  Chef::Instance()->AddTarget(*this, clickId);
  return true;
}

void KitchenPart::GiveTapFeedback(CLICKED_IDS clickId) {
  // A punch in progress leaves the scale off one: the tap counts without a second punch.
  switch (TapFeedback()) {
    case TAP_FEEDBACK::PUNCH_PART:
      if (StandsAtScaleOne()) PunchOnTap();
      break;
    case TAP_FEEDBACK::PUNCH_SUB_OBJECTS:
      // Each object is tested on its own, so one still in a punch, inactive or null is skipped
      // while the others react.
      for (dw::Transform* part : PunchedSubObjects())
        if (part && part->gameObject().activeInHierarchy() && part->localScale() == dw::Vector3::one())
          dw::Tweens::Get().PunchScale(*part, dw::Vector3{0.2f, 0.2f, 0}, 0.3f, 10, 1);
      break;
    case TAP_FEEDBACK::CLICK_TRIGGER:
      if (dw::Animator* animator = ClickAnimator()) animator->SetTrigger("Clicked");
      break;
    case TAP_FEEDBACK::INGREDIENT_CLICK:
      IngredientClicked(clickId);
      break;
    case TAP_FEEDBACK::NONE:
      break;
  }
}

// The registered names are plain strings, so renaming a member does not rename its field. The
// clocks and the quality are not registered here.
DISHWOLD_COMPONENT(KitchenPart)
    .base<Machine>()
    .field("BurnFlameObject", &KitchenPart::BurnFlameObject)
    .field("progressBarObject", &KitchenPart::progressBarObject)
    .field("progressBar", &KitchenPart::progressBar)
    .field("machineAnimator", &KitchenPart::machineAnimator)
    .field("isSuperStove", &KitchenPart::isSuperStove);
