/*
 * Shows the room's currency balances and gift point bar, and animates what is gained. Amounts are
 * credited first and the flying icons follow, so the animation only decides when the display
 * catches up. Gift points go into the open room's total at once, and CountTo then runs for a
 * second and reports a full bar to the room. Callbacks that outlast a call hold a Ref to this
 * object and do nothing once it is gone.
 */
#include "progression/DecorHudManager.hpp"

#include <algorithm>

#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "help/RoomHelpGenerator.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/DecorUtils.hpp"
#include "progression/FlyObjectController.hpp"

void DecorHudManager::Awake() { current_ = this; }

void DecorHudManager::OnDestroy() {
  // Only the registered object clears the slot, so one destroyed after its successor has awoken
  // leaves the successor registered.
  if (current_.get() == this) current_.reset();
}

DecorHudObject* DecorHudManager::Entry(UNLOCK_TYPE type) const {
  // Empty slots are skipped and the first entry of the type wins; null tells the callers that the
  // HUD does not show this currency.
  for (const auto& e : hudObjects)
    if (e && e->type == type) return e.get();
  return nullptr;
}

void DecorHudManager::ShowBalance(DecorHudObject& entry) {
  DecorManager* room = DecorManager::Current();
  dw::Sprite icon = room ? room->getImageForCurrency(entry.type) : dw::Sprite();
  entry.setData(icon, DecorUtils::BalanceText(DecorManager::getCurrencyValue(entry.type)));
}

void DecorHudManager::setData() {
  for (const auto& e : hudObjects)
    if (e) ShowBalance(*e);
}

void DecorHudManager::updateHud(UNLOCK_TYPE type) {
  if (DecorHudObject* e = Entry(type)) ShowBalance(*e);
}

dw::Vector3 DecorHudManager::getHudIconPos(UNLOCK_TYPE type) const {
  // Falls back from the entry's icon to the configured start position, then to the HUD's own
  // position, so a flight has an end point in each case.
  if (DecorHudObject* e = Entry(type); e && e->icon) return e->icon->transform().position();
  return effectStartPostion ? effectStartPostion->transform().position() : transform().position();
}

void DecorHudManager::SetBar(float x) {
  if (giftBar) giftBar->transform().localScale({x, 1, 1});
}

void DecorHudManager::setPointsData() {
  DecorManager* room = DecorManager::Current();
  const int total = room ? room->totalGiftPoints : 0;
  const int max = room ? room->maxGiftPoints : 0;
  // A bar of no size shows no fill.
  SetBar(max > 0 ? static_cast<float>(total) / static_cast<float>(max) : 0.0f);
  // The text is the plain pair: 40 points of 200 read "40/200" beside a bar scaled to 0.2.
  if (giftBarText) giftBarText->text(std::to_string(total) + "/" + std::to_string(max));
}

void DecorHudManager::AddGiftPoints(int points, dw::Vector3 start) {
  DecorManager* room = DecorManager::Current();
  if (!room) return;
  room->totalGiftPoints += points;
  // Zero or negative points still refresh the text and bar below, but without sound or flight.
  if (points >= 1) {
    Singleton<SoundManager>::Instance()->PlaySound(SoundId::LOVE_BAR_SOUND);
    if (FlyObjectController* fly = FlyObjectController::Current()) {
      dw::Vector3 end = giftBar ? giftBar->transform().position() : getHudIconPos(UNLOCK_TYPE::GIFT);
      dw::Ref<DecorHudManager> self(this);
      fly->startflyPoints(start, end, UNLOCK_TYPE::GIFT, [self] {
        if (self) self->OnGiftRewarded();
      });
    }
  }
  const int total = room->totalGiftPoints;
  const int max = room->maxGiftPoints;
  if (giftBarText) giftBarText->text(std::to_string(total) + "/" + std::to_string(max));
  // Limited to a full bar: 120 of 100 points give 1, not 1.2. A maximum of 0 gives 0, which avoids
  // the division and sets an empty bar without a count.
  const float f = max > 0 ? static_cast<float>(std::min(total, max)) / static_cast<float>(max) : 0.0f;
  if (f <= 0) {
    SetBar(0);
    return;
  }
  // One count at a time may drive the bar. A stopped count never reaches its reward step, but the
  // new one reads the totals again and makes that check itself.
  if (countRoutine_) StopCoroutine(countRoutine_);
  countRoutine_ = StartCoroutine(CountTo({f, 1, 1}));
}

dw::Routine DecorHudManager::CountTo(dw::Vector3 scale) {
  if (adderEffect) adderEffect->SetActive(true);
  const double start = scale.x;
  const float duration = 1;
  DecorManager* room = DecorManager::Current();
  // Not limited here, so it can pass 1, as with 120 of 100 points; each step below is capped
  // instead.
  const double target = room && room->maxGiftPoints > 0
                            ? static_cast<double>(room->totalGiftPoints) / static_cast<double>(room->maxGiftPoints)
                            : 0.0;
  float elapsed = 0;
  while (elapsed < duration) {
    SetBar(static_cast<float>(std::min(DecorUtils::Lerp(start, target, elapsed / duration), 1.0)));
    co_await dw::NextFrame();
    elapsed += dw::Time::deltaTime();
  }
  float x = static_cast<float>(target);
  if (target >= 1) {
    x = 1;
    // The room is looked up again because it may have closed during the frames waited above.
    if (DecorManager* live = DecorManager::Current()) live->DecorRewardComplete();
  }
  SetBar(x);
  if (adderEffect) adderEffect->SetActive(false);
  // Forgets the finished routine, so the next AddGiftPoints does not try to stop it.
  countRoutine_ = {};
}

void DecorHudManager::OpenEndAnim(float delay) {
  Invoke([this] { PlayEndAnim(); }, delay, "PlayEndAnim");
}

void DecorHudManager::PlayEndAnim() {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::CHEER_UP_SOUND);
  if (endAnimObject) endAnimObject->SetActive(true);
}

void DecorHudManager::OpenShop(UNLOCK_TYPE type) {
  // The room help can refuse the press, in which case the room's UI stays enabled and no shop
  // opens.
  if (RoomHelpGenerator::RefusesPress(ROOM_HELP_POSTION_ID::HELP_POS_NONE)) return;
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->disableUI(true);
  DecorManager::openShopFor(type);
}

void DecorHudManager::OpenGemShop() { OpenShop(UNLOCK_TYPE::GEMS); }
void DecorHudManager::OpenCoinShop() { OpenShop(UNLOCK_TYPE::COINS); }
void DecorHudManager::OnGiftRewarded() {}

void DecorHudManager::grantCurrency(UNLOCK_TYPE type, int64_t amount, dw::Vector3 start) {
  // Credited and saved before the flight, so the amount does not depend on the animation reaching
  // its end.
  DecorManager::addCurrencyValue(type, amount);
  if (DecorManager* room = DecorManager::Current()) room->saveData();
  flyCreditedCurrency(type, start);
}

void DecorHudManager::flyCreditedCurrency(UNLOCK_TYPE type, dw::Vector3 start) {
  FlyObjectController* fly = FlyObjectController::Current();
  // With no flight there is no arrival to wait for, so the new balance is shown at once.
  if (!fly) {
    updateHud(type);
    return;
  }
  dw::Ref<DecorHudManager> self(this);
  // The shown balance changes only when the icons arrive, through this callback.
  fly->startFlying(start, getHudIconPos(type), type, [self, type] {
    if (self) self->updateHud(type);
  });
}

DISHWOLD_COMPONENT(DecorHudManager)
    .field("hudObjects", &DecorHudManager::hudObjects)
    .field("effectStartPostion", &DecorHudManager::effectStartPostion)
    .field("adderEffect", &DecorHudManager::adderEffect)
    .field("giftBar", &DecorHudManager::giftBar)
    .field("giftBarText", &DecorHudManager::giftBarText)
    .field("endAnimObject", &DecorHudManager::endAnimObject)
    .method("OpenGemShop", &DecorHudManager::OpenGemShop)
    .method("OpenCoinShop", &DecorHudManager::OpenCoinShop)
    .method("PlayEndAnim", &DecorHudManager::PlayEndAnim);
