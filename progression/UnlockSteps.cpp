/*
 * Settles the price of an unlock and gives the panel its pop. Pay picks one outcome and reports
 * it; only Payment::Flown means that the flight has already started when it returns.
 */
#include "progression/UnlockSteps.hpp"

#include "engine/tween/Tweens.hpp"
#include "progression/DecorHudManager.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"

namespace unlock_steps {

dw::Routine PopIn(dw::Ref<dw::GameObject> panel) {
  auto& tweens = dw::Tweens::Get();
  if (!panel) co_return;
  tweens.Scale(panel->transform(), 1.1f, 0.1f);
  co_await dw::Seconds(0.1f);
  // The panel can go away during the wait, so it is tested again before the second tween.
  if (!panel) co_return;
  tweens.Scale(panel->transform(), 1.0f, 0.1f);
  co_await dw::Seconds(0.1f);
}

Payment Pay(const UNLOCK_PRICE& price, DecorHudManager* hud, bool cancelOnShortage,
            const DecorCurrencyLitsner::VideoWatchComplete& onVideo, const std::function<void(UNLOCK_TYPE)>& flyFrom) {
  // In debug nothing is subtracted, and a VIDEO price flies without a video.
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
  // A balance equal to the price is enough: 5 pays 5, while 4 opens the shop.
  if (DecorManager::getCurrencyValue(price.type) < price.Price) {
    if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->disableUI(cancelOnShortage);
    DecorManager::openShopFor(price.type);
    return Payment::ShopOpened;
  }
  flyFrom(price.type);
  DecorManager::subCurrencyValue(price.type, price.Price);
  // The hud is refreshed after the subtraction so that it can show the reduced balance.
  if (hud) hud->updateHud(price.type);
  return Payment::Flown;
}

}  // namespace unlock_steps
