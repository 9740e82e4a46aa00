/*
 * Lets the chef put one dish aside and take it back. StartWorking chooses by StorageState: a
 * filled shelf hands its dish over at once through Give, an empty one starts Store for a hand
 * picked by priority. The stored dish lives only in the record of recipeHandler, so StorageState
 * and that record have to change together.
 */
#include "level/StorageHandler.hpp"

#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "level/Chef.hpp"
#include "level/RecipeHandler.hpp"

void StorageHandler::Init(bool _isLocked, int _upgradeLevel) {
  isLocked = _isLocked;
  upgradeLevel = _upgradeLevel;
  gameObject().SetActive(!isLocked);
  if (recipeHandler) recipeHandler->Reset();
  setAnimator();
}

void StorageHandler::reset() {
  Machine::reset();
  setAnimator();
}

void StorageHandler::setAnimator() {
  if (storageAnimator) storageAnimator->SetInteger("StorageState", StorageState);
}

void StorageHandler::OnMouseDown() { ApplyTapRule(CLICKED_IDS::NONE); }

void StorageHandler::StartWorking(Chef& chef) {
  // Comes before every return, so a visit that moves no dish is taken down too.
  DisableTick();
  if (!recipeHandler) {
    // Without its dish view the shelf could not hold a dish: it takes none.
    dw::Log::Once(dw::LogLevel::Error, "storage-view:" + gameObject().path(),
                  "Storage shelf '" + gameObject().path() + "' has no dish view (recipeHandler)");
    return;
  }
  const HandObject& left = chef.leftHandObject;
  const HandObject& right = chef.rightHandObject;
  if (StorageState == FILLED) {
    // The right hand is not checked, so IsChefFree has to mean that at least one hand is empty.
    if (chef.IsChefFree()) {
      if (left.IsEmpty())
        AddToLeftHand(chef);
      else
        AddToRightHand(chef);
    }
    return;
  }
  // A burned dish is never stored.
  auto storable = [](const HandObject& h) { return !h.IsEmpty() && !h.IsBurned(); };
  // With a hand empty there is no fallback: a dish in the left hand stays there unless
  // leftHandPriority is 1.
  if (left.IsEmpty() || right.IsEmpty()) {
    if (storable(left) && chef.leftHandPriority == 1)
      StartCoroutine(GetFromLeftHand(chef));
    else if (storable(right) && chef.rightHandPriority == 1)
      StartCoroutine(GetFromRightHand(chef));
    return;
  }
  // With both hands full the priority hand goes first and the other steps in: a burned dish in the
  // left hand with priority 1 lets the right one be stored.
  if (chef.leftHandPriority == 1) {
    if (storable(left))
      StartCoroutine(GetFromLeftHand(chef));
    else if (storable(right))
      StartCoroutine(GetFromRightHand(chef));
  } else if (chef.rightHandPriority == 1) {
    if (storable(right))
      StartCoroutine(GetFromRightHand(chef));
    else if (storable(left))
      StartCoroutine(GetFromLeftHand(chef));
  }
}

void StorageHandler::Give(Chef& chef, bool left) {
  StorageState = EMPTY;
  setAnimator();
  const HandObject stored = recipeHandler->RecObject();
  if (left)
    chef.SetLeftHandValues(stored.id, stored.objectQuality);
  else
    chef.SetRightHandValues(stored.id, stored.objectQuality);
  // Must follow the hand-over, since it empties the record that held the dish.
  recipeHandler->Reset();
}

void StorageHandler::AddToLeftHand(Chef& chef) { Give(chef, true); }

void StorageHandler::AddToRightHand(Chef& chef) { Give(chef, false); }

// The Ref lets Store notice after its wait that the chef is gone.
dw::Routine StorageHandler::GetFromLeftHand(Chef& chef) { return Store(dw::Ref<Chef>(&chef), true); }

dw::Routine StorageHandler::GetFromRightHand(Chef& chef) { return Store(dw::Ref<Chef>(&chef), false); }

dw::Routine StorageHandler::Store(dw::Ref<Chef> chef, bool left) {
  // Set before the wait, so another visit in the same frame cannot start a second Store.
  StorageState = FILLED;
  setAnimator();
  co_await dw::EndOfFrame();
  if (!chef || !recipeHandler) co_return;
  if (left) {
    // The view copies the record before the hand is cleared; the other order would store an empty
    // hand.
    recipeHandler->RecObject(chef->leftHandObject);
    chef->ResetLeftHandValues();
  } else {
    recipeHandler->RecObject(chef->rightHandObject);
    chef->ResetRightHandValues();
  }
}

DISHWOLD_COMPONENT(StorageHandler)
    .base<Machine>()
    .field("storageAnimator", &StorageHandler::storageAnimator)
    .field("recipeHandler", &StorageHandler::recipeHandler);
