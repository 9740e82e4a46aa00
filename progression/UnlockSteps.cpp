#include "progression/UnlockSteps.hpp"

#include "progression/DecorHudManager.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"

namespace unlock_steps {

Payment Pay(const UNLOCK_PRICE& price, DecorHudManager* hud, bool cancelOnShortage,
            const DecorCurrencyLitsner::VideoWatchComplete& onVideo, const std::function<void(UNLOCK_TYPE)>& flyFrom) {
  if (DecorManager::isDebug) {
    flyFrom(price.type);
    return Payment::Flown;
  }
  switch (price.type) {
    case UNLOCK_TYPE::VIDEO:
      DecorManager::addVideoCallbackAndWatchVideo(onVideo);
      return Payment::VideoAsked;
    case UNLOCK_TYPE::FREE:
      flyFrom(UNLOCK_TYPE::FREE);
      return Payment::Flown;
    default:
      break;
  }
  if (DecorManager::getCurrencyValue(price.type) < price.Price) {
    if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->disableUI(cancelOnShortage);
    DecorManager::openShopFor(price.type);
    return Payment::ShopOpened;
  }
  flyFrom(price.type);
  DecorManager::subCurrencyValue(price.type, price.Price);
  if (hud) hud->updateHud(price.type);
  return Payment::Flown;
}

}  // namespace unlock_steps
