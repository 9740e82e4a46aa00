/*
 * Fills one item's unlock panel, passes its price on for payment and buys the item. setData ties
 * the panel to a Decoration; unlock gives unlock_steps::Pay two ways to finish, a currency flight
 * whose landing calls actualUnlock and a video callback that reaches videoCompleted. Both end in
 * Decoration::unlockThisDecor and then close the panels without cancel, so the new look stays.
 */
#include "progression/DecorUnlockHandler.hpp"

#include "help/RoomHelpGenerator.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorHudManager.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUnlockUiManager.hpp"
#include "progression/DecorUtils.hpp"
#include "progression/FlyObjectController.hpp"
#include "progression/UnlockSteps.hpp"
#include "progression/VariationUnlockManager.hpp"

namespace {
// Just the chair and the plant have a help step of their own; other items give HELP_POS_NONE.
ROOM_HELP_POSTION_ID UnlockPosition(ROOM_DECOR_ID id) {
  switch (id) {
    case ROOM_DECOR_ID::R1_Chair: return ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_UNLOCK;
    case ROOM_DECOR_ID::R1_Decor_Plant: return ROOM_HELP_POSTION_ID::HELP_POS_POT_UNLOCK;
    default: return ROOM_HELP_POSTION_ID::HELP_POS_NONE;
  }
}

bool FlightUnderWay() {
  FlyObjectController* fly = FlyObjectController::Current();
  return fly && fly->isEffectPlaying();
}
}  // namespace

void DecorUnlockHandler::setData(Decoration& d) {
  // The panel refers to the item itself, so unlock() reads the price and id the item has at the
  // press.
  decoration = &d;
  const std::string font = DecorConstants::getFont();
  DecorUtils::SetText(titleText, d.name, font);
  DecorUtils::SetText(priceText, std::to_string(d.price.Price), font);
  if (decorIcon) decorIcon->sprite(d.decorIcon);
  gameObject().SetActive(true);
  if (currencyIcon) {
    DecorManager* room = DecorManager::Current();
    dw::Sprite sprite = room ? room->getImageForCurrency(d.price.type) : dw::Sprite();
    currencyIcon->sprite(sprite);
    // No picture for a kind without an icon.
    currencyIcon->enabled(static_cast<bool>(sprite));
  }
}

void DecorUnlockHandler::unlock() {
  Decoration* d = decoration.get();
  if (!d) return;
  // A press during a flight is dropped, so a double press cannot pay again before the first
  // purchase lands.
  if (RoomHelpGenerator::RefusesPress(UnlockPosition(d->decorId)) || FlightUnderWay()) return;
  FlyObjectController* fly = FlyObjectController::Current();
  DecorHudManager* hud = DecorHudManager::Current();
  const UNLOCK_PRICE price = d->price;
  // The landing comes later than this call, so the callback holds a Ref and does nothing if the
  // panel has gone by then.
  dw::Ref<DecorUnlockHandler> self(this);
  auto landed = [self] {
    if (self) self->actualUnlock();
  };
  // This lambda captures locals by reference and must run before unlock() returns; landed holds
  // its own copy and may run later. Without a fly object the purchase completes at once.
  auto flyFrom = [&](UNLOCK_TYPE kind) {
    const dw::Vector3 from = hud ? hud->getHudIconPos(kind) : transform().position();
    if (fly) fly->startFlying(from, transform().position(), kind, landed);
    else landed();
  };
  // Short of the money the preview stays: the player may come back with it.
  unlock_steps::Pay(price, hud, false,
                    DecorCurrencyLitsner::VideoWatchComplete::Bind(this, &DecorUnlockHandler::videoCompleted), flyFrom);
}

void DecorUnlockHandler::actualUnlock() {
  Decoration* d = decoration.get();
  if (!d) return;
  d->unlockThisDecor();
  // Passing true here would call revertSelected on the item just bought.
  if (DecorUnlockUiManager* panels = DecorUnlockUiManager::Current()) panels->disableAll(false);
  if (d->MaxVariations() > 1)
    if (VariationUnlockManager* picker = VariationUnlockManager::Current()) picker->setData(*d, false);
  // The help moves on only while the intro stands at its chair step, so a purchase at another
  // point leaves it where it is.
  RoomHelpGenerator* help = RoomHelpGenerator::Instance.get();
  if (help && help->isShowingHelp && help->helpId == ROOM_HELP_ID::HELP_INTRO &&
      help->GetStepID() == ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_UNLOCK)
    help->IncrementStep();
}

void DecorUnlockHandler::videoCompleted(bool completed) {
  if (completed) {
    if (Decoration* d = decoration.get()) d->unlockThisDecor();
    if (DecorUnlockUiManager* panels = DecorUnlockUiManager::Current()) panels->disableAll(false);
  }
  // Removed on success and failure alike, with the same object and method that unlock() bound.
  DecorManager::removeVideoCallback(
      DecorCurrencyLitsner::VideoWatchComplete::Bind(this, &DecorUnlockHandler::videoCompleted));
}

void DecorUnlockHandler::disable() { gameObject().SetActive(false); }

DISHWOLD_COMPONENT(DecorUnlockHandler)
    .field("postion", &DecorUnlockHandler::postion)
    .field("priceText", &DecorUnlockHandler::priceText)
    .field("titleText", &DecorUnlockHandler::titleText)
    .field("decorIcon", &DecorUnlockHandler::decorIcon)
    .field("currencyIcon", &DecorUnlockHandler::currencyIcon)
    .method("unlock", &DecorUnlockHandler::unlock);
