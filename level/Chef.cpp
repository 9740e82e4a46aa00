/*
 * Moves the chef through a queue of visits to machines and customers and keeps track of the dish
 * in each hand. AddTarget appends a visit, and SelectTarget takes the front one when the chef is
 * not already under way. Update then steps towards it, and on arrival the target's own
 * StartWorking fills or empties the hands before the next visit is chosen. The move flag ties this
 * together: while it is set, new taps only lengthen the queue. Changes to pose or hands are shown
 * by SetHeroAnim, a coroutine that reads state and both hand records.
 */
#include "level/Chef.hpp"

#include <exception>
#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/AvatarDataManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "level/RecipeHandler.hpp"

namespace {
void LogCaught(const char* what) { dw::Log::Error(std::string("Caught Exception :") + what); }
}  // namespace

// ------------------------------------------------------------------ queue entries

dw::Vector3 ChefQueueObject::TargetPosition() const {
  // The target must still exist here; SelectTarget and Update test Exists() before the position is
  // asked for.
  if (IsCustomer()) return customerQuedObject->ChefStandPosition();
  return machineQuedObject->ChefStandPosition();
}

dw::Component* ChefQueueObject::QuedObject() const {
  if (IsCustomer()) return customerQuedObject.get();
  return machineQuedObject.get();
}

// ------------------------------------------------------------------ queue

void Chef::AddTarget(Machine& quedObject, CLICKED_IDS clickId) {
  if (Constant::CurrentState() != Constant::GAMEPLAY) return;
  // The click id lives on the part: all its pending visits use the latest tap's.
  quedObject.clickedId = clickId;
  // Nothing filters repeats, so two taps on one machine make two visits.
  chefQueueObjectsList.emplace_back(quedObject);
  quedObject.ShowTick();
  // A chef under way picks this entry up from the queue after finishing the current visit.
  if (!move) SelectTarget();
}

void Chef::AddTarget(Customer& quedObject) {
  if (Constant::CurrentState() != Constant::GAMEPLAY) return;
  chefQueueObjectsList.emplace_back(quedObject);
  quedObject.ShowTick();
  if (!move) SelectTarget();
}

void Chef::SelectTarget() {
  // Customers leave and are destroyed in normal play: a queued visit to one
  // that is gone is dropped, and the next present one is taken at once.
  while (!chefQueueObjectsList.empty() && !chefQueueObjectsList.front().Exists())
    chefQueueObjectsList.erase(chefQueueObjectsList.begin());
  if (chefQueueObjectsList.empty()) return;
  // A copy, because the entry is erased from the queue below.
  ChefQueueObject next = chefQueueObjectsList.front();
  // Compared before currentSelectedTarget is overwritten, since it still names the previous visit.
  bool samePlace = IsAtSamePosition(next);
  currentSelectedTarget = next;
  MoveToTarget(next, samePlace);
  chefQueueObjectsList.erase(chefQueueObjectsList.begin());
}

// Customers match by position id and machines by machineType; a customer and a machine never
// match. If the previous target is gone the answer is false, so the chef turns and takes the
// walking pose.
bool Chef::IsAtSamePosition(const ChefQueueObject& next) const {
  const ChefQueueObject& current = currentSelectedTarget;
  if (!current.Exists() || !next.Exists()) return false;
  if (current.IsCustomer() && next.IsCustomer())
    return current.customerQuedObject->PositionId() == next.customerQuedObject->PositionId();
  if (!current.IsCustomer() && !next.IsCustomer())
    return current.machineQuedObject->machineType == next.machineQuedObject->machineType;
  return false;
}

void Chef::MoveToTarget(const ChefQueueObject& selectedTarget, bool _IsAtSamePosition) {
  // For the same place only the turn and the walking pose are skipped; move is still set below,
  // and Update finishes the visit through the usual arrival test.
  if (!_IsAtSamePosition) {
    state = WALK;
    const float c = CheflocalScale;
    // A target to the right, or straight ahead, gives a negative x scale. With c = 1, a chef at x
    // = 2 going to x = 5 gets (-1, 1, 1); going to x = 0 he gets (1, 1, 1).
    dw::Vector3 wanted = selectedTarget.TargetPosition().x >= transform().position().x ? dw::Vector3{-c, c, c}
                                                                                        : dw::Vector3{c, c, c};
    // The mirrored figure keeps each dish on its side of the screen.
    if (transform().localScale().x != wanted.x) FlipHand();
    transform().localScale(wanted);
  }
  // The pose starts and the walk begins at once: a routine of its own to do
  // that (and then wait a frame) is made only where one cannot start, for its warning.
  if (!alive() || !gameObject().activeInHierarchy()) {
    StartCoroutine(SetStateToWalk());
    return;
  }
  // Comes after state is set, because SetHeroAnim sends state to the animator.
  StartCoroutine(SetHeroAnim());
  move = true;
}

// Swaps the two hand records through handObject, and the priorities with them, so a dish keeps its
// priority when it changes hands.
void Chef::FlipHand() {
  handObject.copy(leftHandObject);
  leftHandObject.copy(rightHandObject);
  rightHandObject.copy(handObject);
  tempPriority = leftHandPriority;
  leftHandPriority = rightHandPriority;
  rightHandPriority = tempPriority;
  flipped = true;
}

dw::Routine Chef::SetStateToWalk() {
  StartCoroutine(SetHeroAnim());
  move = true;
  co_await dw::NextFrame();
}

// ------------------------------------------------------------------ frame

void Chef::Update() {
  try {
    if (move) {
      if (!currentSelectedTarget.Exists()) {
        StopAtVanishedTarget();
      } else {
        // The arrival is measured from where the chef stood before this step.
        dw::Vector3 p0 = transform().position();
        dw::Vector3 target = currentSelectedTarget.TargetPosition();
        transform().position(dw::Vector3::MoveTowards(p0, target, walkSpeed * dw::Time::deltaTime()));
        // With a step of 0.1, a chef 0.25 away moves to 0.15 but has not arrived, as 0.25 is
        // tested; on the next frame 0.15 is below 0.2 and the work starts.
        if (dw::Vector3::Distance(p0, target) < 0.2f) PerformChefWorkAtTargetLocation();
      }
    }
    // Runs on standing frames too, so the priorities follow whatever the last visit did to the
    // hands.
    setPrority();
  } catch (const std::exception& e) {
    LogCaught(e.what());
  }
}

void Chef::StopAtVanishedTarget() {
  // The target went while the chef walked to it: stop and serve the next.
  state = IDOL;
  StartCoroutine(SetHeroAnim());
  // Cleared before SelectTarget, which may set it again for the next walk.
  move = false;
  if (!chefQueueObjectsList.empty()) SelectTarget();
}

void Chef::PerformChefWorkAtTargetLocation() {
  // A failing target must not keep the chef from finishing the visit.
  try {
    CheckForHandOperations();
  } catch (const std::exception& e) {
    LogCaught(e.what());
  }
  state = IDOL;
  StartCoroutine(SetHeroAnim());
  // Must come before SelectTarget: clearing move afterwards would halt the walk that it has just
  // begun.
  move = false;
  if (!chefQueueObjectsList.empty()) SelectTarget();
}

void Chef::CheckForHandOperations() {
  if (currentSelectedTarget.IsCustomer()) {
    // An emptied hand draws nothing until the end of the frame, and only the
    // last of the pose's values counts: the redraw that ends the visit does it all.
    struct Serving {
      bool& flag;
      explicit Serving(bool& f) : flag(f) { flag = true; }
      // Also runs when StartWorking throws, so the flag cannot stay set and hold back later
      // redraws.
      ~Serving() { flag = false; }
    } serving{servingCustomer_};
    currentSelectedTarget.customerQuedObject->StartWorking(*this);
    return;
  }
  Machine* machine = currentSelectedTarget.machineQuedObject.get();
  if (!machine) return;
  // The id is read on arrival, not when the visit was queued.
  if (machine->clickedId == CLICKED_IDS::NONE)
    machine->StartWorking(*this);
  else
    machine->StartWorkingWithClickID(*this, machine->clickedId);
}

// Gives priority 1 to the dish held longer. If the right hand is filled first it gets 1, and a
// dish then put in the left stays at 0; once the right is emptied, the left moves up to 1. When
// both hands are filled between two frames, the left wins.
void Chef::setPrority() {
  if (leftHandObject.IsEmpty()) leftHandPriority = 0;
  if (rightHandObject.IsEmpty()) rightHandPriority = 0;
  bool holding = !leftHandObject.IsEmpty() || !rightHandObject.IsEmpty();
  if (holding && leftHandPriority != 1 && rightHandPriority != 1) {
    if (!leftHandObject.IsEmpty())
      leftHandPriority = 1;
    else
      rightHandPriority = 1;
  }
}

// ------------------------------------------------------------------ hands

void Chef::SetLeftHandValues(RECEIPE_ID id, int quality) {
  leftHandObject = HandObject(id, quality);
  Redraw();
}

void Chef::SetRightHandValues(RECEIPE_ID id, int quality) {
  rightHandObject = HandObject(id, quality);
  Redraw();
}

void Chef::ResetLeftHandValues() {
  leftHandObject.reset();
  // While a customer is being served the redraw is left to PerformChefWorkAtTargetLocation, which
  // starts one when the visit ends.
  if (!servingCustomer_) Redraw();
}

void Chef::ResetRightHandValues() {
  rightHandObject.reset();
  if (!servingCustomer_) Redraw();
}

void Chef::ResetHandValues() {
  leftHandObject.reset();
  rightHandObject.reset();
  Redraw();
}

// Leaves the queue alone: visits still waiting are taken up when the next AddTarget calls
// SelectTarget.
void Chef::SetStateToIdol() {
  state = IDOL;
  Redraw();
  move = false;
}

void Chef::Redraw() { StartCoroutine(SetHeroAnim()); }

dw::Animator* Chef::FrontAnimator() const {
  return chefFrontAnimator.empty() ? nullptr : chefFrontAnimator.front().get();
}

RecipeHandler* Chef::FirstView(const std::vector<dw::Ref<RecipeHandler>>& views) const {
  return views.empty() ? nullptr : views.front().get();
}

dw::Routine Chef::SetHeroAnim() {
  bool drawnBoth = false;
  {
    RecipeHandler* left = FirstView(leftHandRecipeHandler);
    RecipeHandler* right = FirstView(rightHandRecipeHandler);
    // When both hand objects are active and both hands are full, the dishes are recorded at once;
    // otherwise that waits for the end of the frame.
    if (leftHand && rightHand && leftHand->activeSelf() && rightHand->activeSelf() && !leftHandObject.IsEmpty() &&
        !rightHandObject.IsEmpty() && left && right) {
      left->RecObject(leftHandObject);
      right->RecObject(rightHandObject);
      drawnBoth = true;
    }
  }
  if (dw::Animator* animator = FrontAnimator()) {
    animator->SetInteger("ChefState", state);
    animator->SetInteger("LeftHandId", static_cast<int>(leftHandObject.id));
    animator->SetInteger("RightHandId", static_cast<int>(rightHandObject.id));
  }
  // The hands are read again after this wait, so several redraws begun in one frame all record the
  // final contents.
  co_await dw::EndOfFrame();
  if (!drawnBoth) {
    // An empty hand only stores the empty record; the animator hides the dish.
    if (RecipeHandler* left = FirstView(leftHandRecipeHandler)) left->RecObject(leftHandObject);
    if (RecipeHandler* right = FirstView(rightHandRecipeHandler)) right->RecObject(rightHandObject);
  }
  co_await dw::NextFrame();
}

// ------------------------------------------------------------------ poses and looks

void Chef::EndAnimation(int chefState) {
  leftHandObject.reset();
  rightHandObject.reset();
  if (RecipeHandler* left = FirstView(leftHandRecipeHandler)) left->Reset();
  if (RecipeHandler* right = FirstView(rightHandRecipeHandler)) right->Reset();
  // Goes straight to the animator and leaves state as it was, so a later SetHeroAnim would replace
  // this pose.
  if (dw::Animator* animator = FrontAnimator()) animator->SetInteger("ChefState", chefState);
}

void Chef::SetWinAnim() {
  SoundManager::Instance()->PlaySound(SoundId::CHEER_UP_SOUND);
  EndAnimation(HAPPY);
}

void Chef::SetLooseAnim() { EndAnimation(ANGRY); }

// Shows the first figure only, drops the waiting visits and empties both hands. The priorities are
// not touched here; setPrority clears them on the next Update because the hands are empty.
void Chef::ResetChef() {
  for (auto& figure : chefObjects)
    if (figure) figure->SetActive(false);
  if (!chefObjects.empty() && chefObjects.front()) chefObjects.front()->SetActive(true);
  walkSpeed = LevelDesigner::Instance()->ChefWalkSpeed;
  chefQueueObjectsList.clear();
  state = IDOL;
  leftHandObject.reset();
  rightHandObject.reset();
  Redraw();
}

void Chef::AssignCharacterImage() {
  // Without an outfit manager in the scenes the figure keeps its own pictures.
  AvatarDataManager* avatars = AvatarDataManager::Instance.get();
  if (!avatars) return;
  const SelectedCharacterSprite& s = avatars->selectedCharacterSprite;
  // A body part that is not configured is skipped, so a figure may lack some of them.
  auto wear = [](const dw::Ref<dw::SpriteRenderer>& part, const dw::Sprite& sprite) {
    if (part) part->sprite(sprite);
  };
  wear(upperBody, s.upperBody);
  wear(lowerBody, s.lowerBody);
  wear(leftHandUpper, s.leftHandUpper);
  wear(leftHandLower, s.leftHandLower);
  wear(rightHandUpper, s.rightHandUpper);
  wear(rightHandLower, s.rightHandLower);
  wear(rightLegUpper, s.rightLegUpper);
  wear(rightLegLower, s.rightLegLower);
  wear(rightLegFeet, s.rightLegFeet);
  wear(leftLegUpper, s.leftLegUpper);
  wear(leftLegLower, s.leftLegLower);
  wear(leftLegFeet, s.leftLegFeet);
  wear(leftLegFeet2, s.leftLegFeet2);
  wear(skirts, s.skirts);
  wear(frontHair, s.frontHair);
  wear(backHair, s.backHair);
  wear(hatObj, s.hatObj);
  wear(googlesObj, s.googlesObj);
}

void Chef::Start() {
  // Reads the walk speed from LevelDesigner, which therefore has to exist by the time Start runs.
  ResetChef();
  AssignCharacterImage();
}

void ChefBehaviour::OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo&) {
  // Changes the animator's parameter only; the chef's own state field is not touched.
  animator.SetInteger("ChefState", Chef::IDOL);
}

DISHWOLD_STATE_BEHAVIOUR(ChefBehaviour);

DISHWOLD_COMPONENT(Chef)
    .field("leftHand", &Chef::leftHand)
    .field("rightHand", &Chef::rightHand)
    .field("leftHandRecipeHandler", &Chef::leftHandRecipeHandler)
    .field("rightHandRecipeHandler", &Chef::rightHandRecipeHandler)
    .field("chefFrontAnimator", &Chef::chefFrontAnimator)
    .field("chefObjects", &Chef::chefObjects)
    .field("upperBody", &Chef::upperBody)
    .field("lowerBody", &Chef::lowerBody)
    .field("leftHandUpper", &Chef::leftHandUpper)
    .field("leftHandLower", &Chef::leftHandLower)
    .field("rightHandUpper", &Chef::rightHandUpper)
    .field("rightHandLower", &Chef::rightHandLower)
    .field("rightLegUpper", &Chef::rightLegUpper)
    .field("rightLegLower", &Chef::rightLegLower)
    .field("rightLegFeet", &Chef::rightLegFeet)
    .field("leftLegUpper", &Chef::leftLegUpper)
    .field("leftLegLower", &Chef::leftLegLower)
    .field("leftLegFeet", &Chef::leftLegFeet)
    .field("leftLegFeet2", &Chef::leftLegFeet2)
    .field("skirts", &Chef::skirts)
    .field("frontHair", &Chef::frontHair)
    .field("backHair", &Chef::backHair)
    .field("hatObj", &Chef::hatObj)
    .field("googlesObj", &Chef::googlesObj)
    .field("CheflocalScale", &Chef::CheflocalScale)
    .method("SetWinAnim", &Chef::SetWinAnim)
    .method("SetLooseAnim", &Chef::SetLooseAnim);
