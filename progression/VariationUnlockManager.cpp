/*
 * Runs the picker in which a player chooses a variation of a room item and unlocks it. setData
 * stores the item and fills its panel; the tick then enters unlockThisVariation, which leads to
 * actualUnlock directly, after a flight, or through videoCompleted. The stored decoration links
 * these steps, so they act on the item given to the latest setData. Opening and closing both pass
 * through disableAll, which clears the open flags.
 */
#include "progression/VariationUnlockManager.hpp"

#include "core/SoundManager.hpp"
#include "engine/Registry.hpp"
#include "help/RoomHelpGenerator.hpp"
#include "progression/DecorHudManager.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/FlyObjectController.hpp"
#include "progression/UnlockSteps.hpp"

void VariationUnlockManager::Awake() { current_ = this; }

void VariationUnlockManager::OnDestroy() {
  // A newer manager may already have registered itself in Awake, so the pointer is cleared only
  // while it still names this one.
  if (current_.get() == this) current_.reset();
}

VariationUnlockHandler* VariationUnlockManager::getDecorUnlockUI(const Decoration& d) const {
  return unlock_steps::PanelAt(unlockHandlers, d.decorUnlockPostion);
}

void VariationUnlockManager::setData(Decoration& d, bool cancelOutside) {
  cancelOnOutside = cancelOutside;
  decoration = &d;
  // Closes whatever was open before the new panel is filled. It must come before the two flags are
  // raised below, because it clears both. Passing false for show-next also keeps the
  // cancelOnOutside value just stored.
  disableAll(false, false);
  isActive = true;
  if (d.postionForUI) transform().position(d.postionForUI->transform().position());
  VariationUnlockHandler* panel = getDecorUnlockUI(d);
  if (panel) panel->setData(d);
  DecorUIHandler::IsUIActive(true);
  if (panel) StartCoroutine(doScale(dw::Ref<dw::GameObject>(&panel->gameObject())));
  if (DecorManager* room = DecorManager::Current()) room->handleDecorInput();
}

void VariationUnlockManager::disableAll(bool cancel, bool isShowNextDecor) {
  if (isShowNextDecor) cancelOnOutside = true;
  isActive = false;
  for (const auto& h : unlockHandlers)
    if (h) h->disable(cancel, isShowNextDecor);
  DecorUIHandler::IsUIActive(false);
  if (Decoration* d = decoration.get(); cancel && d) d->revertSelected();
  if (DecorManager* room = DecorManager::Current()) room->handleDecorInput();
}

void VariationUnlockManager::unlockThisVariation() {
  FlyObjectController* fly = FlyObjectController::Current();
  if (RoomHelpGenerator::RefusesPress(ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_TICK)) return;
  // The tutorial hides its layer until a tick is applied: a tick that is not
  // applied hands the layer back at once.
  if (fly && fly->isEffectPlaying()) {
    TickNotApplied();
    return;
  }
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Decoration* d = decoration.get();
  Variation* v = d ? d->getSelectedVariation() : nullptr;
  if (!v) {
    TickNotApplied();
    return;
  }
  DecorHudManager* hud = DecorHudManager::Current();
  VariationUnlockHandler* panel = getDecorUnlockUI(*d);
  const dw::Vector3 tile = panel ? panel->getSelectedVariationPostion() : transform().position();
  // The landing runs later, so it holds a Ref and checks it rather than relying on a raw this.
  dw::Ref<VariationUnlockManager> self(this);
  auto landed = [self] {
    if (self) self->actualUnlock();
  };
  auto flyFrom = [&](UNLOCK_TYPE kind) {
    const dw::Vector3 from = hud ? hud->getHudIconPos(kind) : tile;
    // Without a flight controller the landing runs at once, so the unlock does not depend on the
    // animation.
    if (fly) fly->startFlying(from, tile, kind, landed);
    else landed();
  };
  const UNLOCK_PRICE price = v->price;
  // An owned variation skips payment but still takes the flight path, so it too is applied through
  // actualUnlock.
  if (!v->isLocked) {
    flyFrom(UNLOCK_TYPE::FREE);
    return;
  }
  // Short of the money the item goes back to the variation it owns.
  const unlock_steps::Payment paid = unlock_steps::Pay(
      price, hud, true, DecorCurrencyLitsner::VideoWatchComplete::Bind(this, &VariationUnlockManager::videoCompleted),
      flyFrom);
  if (paid == unlock_steps::Payment::ShopOpened) TickNotApplied();
}

void VariationUnlockManager::actualUnlock() {
  if (Decoration* d = decoration.get()) d->unlockAndApplyCurrentVariation();
  // Cancel is false because revertSelected would undo the variation applied just above. Show-next
  // is true, which also sets cancelOnOutside back to true.
  disableAll(false, true);
  if (RoomHelpGenerator* help = RoomHelpGenerator::Instance.get()) help->ResetWalking();
  if (DecorManager* room = DecorManager::Current()) room->CheckForReward(1);
}

void VariationUnlockManager::TickNotApplied() {
  if (RoomHelpGenerator* help = RoomHelpGenerator::Instance.get()) help->ResetWalking();
}

void VariationUnlockManager::videoCompleted(bool completed) {
  if (completed) actualUnlock();
  else TickNotApplied();
  // The callback is removed after either answer, using the same object and method that were bound
  // for the payment.
  DecorManager::removeVideoCallback(
      DecorCurrencyLitsner::VideoWatchComplete::Bind(this, &VariationUnlockManager::videoCompleted));
}

dw::Routine VariationUnlockManager::doScale(dw::Ref<dw::GameObject> panel) { return unlock_steps::PopIn(std::move(panel)); }

DISHWOLD_COMPONENT(VariationUnlockManager)
    .field("unlockHandlers", &VariationUnlockManager::unlockHandlers)
    .method("unlockThisVariation", &VariationUnlockManager::unlockThisVariation);
