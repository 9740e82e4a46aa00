/*
 * Opens and closes the item unlock panels, keeping the UI-active flag and the previewed variation
 * in step with them. setData closes what is open, fills the item's panel and previews its free
 * variation; disableAll hides the panels and, on cancel, restores the earlier selection. The item
 * stays remembered after closing, so a later cancel can still reach it.
 */
#include "progression/DecorUnlockUiManager.hpp"

#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/UnlockSteps.hpp"

void DecorUnlockUiManager::Awake() { current_ = this; }

void DecorUnlockUiManager::OnDestroy() {
  // Another manager may have registered since; its entry must stay.
  if (current_.get() == this) current_.reset();
}

DecorUnlockHandler* DecorUnlockUiManager::getDecorUnlockUI(const Decoration& d) const {
  return unlock_steps::PanelAt(unlockHandlers, d.decorUnlockPostion);
}

void DecorUnlockUiManager::setData(Decoration& d) {
  decoration = &d;
  // Must come before IsUIActive(true), because disableAll clears that flag.
  disableAll(false);
  if (d.postionForUI) transform().position(d.postionForUI->transform().position());
  if (DecorUnlockHandler* panel = getDecorUnlockUI(d)) {
    panel->setData(d);
    DecorUIHandler::IsUIActive(true);
    StartCoroutine(doScale(dw::Ref<dw::GameObject>(&panel->gameObject())));
  } else {
    DecorUIHandler::IsUIActive(true);
  }
  // Runs after the flag is set, since Decoration::handleDecorInput reads it to keep items
  // untappable under a panel.
  if (DecorManager* room = DecorManager::Current()) room->handleDecorInput();
  d.selectThisVariation(d.getFreeVariationID());
}

void DecorUnlockUiManager::disableAll(bool cancel) {
  for (const auto& h : unlockHandlers)
    if (h && h->gameObject().activeSelf()) h->disable();
  DecorUIHandler::IsUIActive(false);
  if (DecorManager* room = DecorManager::Current()) room->handleDecorInput();
  Decoration* d = decoration.get();
  if (cancel && d) {
    if (Variation* free = d->getSelectedVariation(d->getFreeVariationID())) free->startSelectedCorutine(false);
    d->revertSelected();
  }
}

dw::Routine DecorUnlockUiManager::doScale(dw::Ref<dw::GameObject> panel) { return unlock_steps::PopIn(std::move(panel)); }

DISHWOLD_COMPONENT(DecorUnlockUiManager).field("unlockHandlers", &DecorUnlockUiManager::unlockHandlers);
