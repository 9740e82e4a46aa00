/*
 * Runs a decoration room from loading to saving. initListner must leave the listener and the
 * stored JSON in static state before Start, which applies them, adds up the points the room can
 * give and shows the items. Each frame Update passes touches or the mouse to the press handlers,
 * which find the topmost tap target and tell it of the press and the release. Balances, videos,
 * saving and closing go through the listener, and without one those calls change nothing.
 */
#include "progression/DecorManager.hpp"

#include <limits>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/input/Collider2D.hpp"
#include "engine/ui/UiModule.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorHudManager.hpp"
#include "progression/DecorInputControl.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/DecorUtils.hpp"
#include "progression/FlyObjectController.hpp"
#include "progression/NotEnoughTicket.hpp"
#include "progression/VariationUnlockManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
// A press that ends further than this from where it began is a drag, not a tap.
constexpr float kTapDistance = 20;

// Without a variation picker in the room an outside press may close the UI; otherwise the picker
// decides.
bool CancelOnOutside() {
  VariationUnlockManager* variations = VariationUnlockManager::Current();
  return !variations || variations->CancelOnOutside();
}
}  // namespace

void DecorManager::Awake() { current_ = this; }

void DecorManager::OnDestroy() {
  if (current_.get() == this) current_.reset();
}

// Stored values go in before the display is told of the points, so the loaded total and the new
// maximum are both settled by then. Null data means there is no stored room and passes without a
// warning.
void DecorManager::Start() {
  if (!decorData.is_null()) {
    if (decorData.is_object()) {
      setDecorData(decorData);
    } else {
      dw::Log::Warning("The stored data of room " + std::to_string(RoomId) +
                       " is not a JSON object; the room starts from its scene values");
    }
  }
  // Replaces the starting value of 100 with the sum over all variations: two items with three
  // variations of 10 points each give 60.
  maxGiftPoints = 0;
  for (const auto& d : decorations) {
    if (!d) continue;
    for (const auto& v : d->variations)
      if (v) maxGiftPoints += v->pointsToAdd;
  }
  DecorHudManager* hud = DecorHudManager::Current();
  if (hud) hud->setPointsData();
  if (listner && hud) hud->setData();
  showCurrentDecor();
}

void DecorManager::Update() {
  FlyObjectController* fly = FlyObjectController::Current();
  // Input is skipped while a fly effect plays, so no item can be tapped in the middle of it.
  if (fly && fly->isEffectPlaying()) return;
  auto& input = engine().Module<dw::InputModule>();
  if (input.touchSupported()) {
    std::vector<dw::Touch> touches;
    for (int i = 0; i < input.touchCount(); ++i) touches.push_back(input.GetTouch(i));
    HandleTouches(touches);
  } else {
    HandleMouse(input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), input.mousePosition());
  }
}

// ------------------------------------------------------------ presses

void DecorManager::HandleTouches(const std::vector<dw::Touch>& touches) {
  // With UI open no touch reaches the items. A touch that begins outside the UI closes it, as a
  // cancel, if CancelOnOutside allows; that is asked last, so touches on the UI never get as far
  // as the picker.
  if (DecorUIHandler::IsUIActive()) {
    if (!touches.empty() && touches.front().phase == dw::TouchPhase::Began &&
        !DecorUtils::IsPointerOverUIObject(touches.front().position) && CancelOnOutside()) {
      if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->DeActivateUI(true);
    }
    return;
  }
  // Two or more fingers are no tap, so only a single touch is followed. Its moving phases need no
  // handling because only the start and end points are compared.
  if (touches.size() != 1) return;
  const dw::Touch& touch = touches.front();
  if (DecorUtils::IsPointerOverUIObject(touch.position)) return;
  if (touch.phase == dw::TouchPhase::Began) PressBegan(touch.position);
  else if (touch.phase == dw::TouchPhase::Ended) PressEnded(touch.position, true);
}

void DecorManager::HandleMouse(bool downThisFrame, bool upThisFrame, dw::Vector2 position) {
  if (DecorUIHandler::IsUIActive()) {
    if (downThisFrame && !DecorUtils::IsPointerOverUIObject(position) && CancelOnOutside()) {
      if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->DeActivateUI(true);
    }
    return;
  }
  if (downThisFrame && !DecorUtils::IsPointerOverUIObject(position)) PressBegan(position);
  if (upThisFrame) PressEnded(position, false);
}

void DecorManager::PressBegan(dw::Vector2 screen) {
  lastPanPosition = screen;
  if (DecorInputControl* top = getTopMostContrller(CastAt(screen))) top->CustomOnMouseDown();
}

void DecorManager::PressEnded(dw::Vector2 screen, bool logDistance) {
  newPanPosition = screen;
  const auto hits = CastAt(screen);
  if (hits.empty()) return;
  const float distance = dw::Vector2::Distance(lastPanPosition, newPanPosition);
  if (logDistance) dw::Log::Info("Distance " + std::to_string(distance));
  // Distance is in screen units and the limit itself still counts as a tap: a release 12 across
  // and 16 down from the start is exactly 20 away and does not count as moved, while anything
  // further does.
  if (DecorInputControl* top = getTopMostContrller(hits)) top->CustomOnMouseUp(distance > kTapDistance);
}

std::vector<dw::Collider2D*> DecorManager::CastAt(dw::Vector2 screen) const {
  dw::Vector2 world;
  // The room's own camera comes first, then the main camera; with neither, the UI module converts
  // the point.
  if (dw::Camera* camera = mainCamera ? mainCamera.get() : dw::Camera::main()) {
    dw::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    world = {w.x, w.y};
  } else {
    world = engine().Module<dw::UiModule>().ScreenToWorld(screen);
  }
  return dw::Physics2D::RaycastAll(world);
}

DecorInputControl* DecorManager::getTopMostContrller(const std::vector<dw::Collider2D*>& hits) {
  DecorInputControl* best = nullptr;
  // Starting at the lowest int lets items with a negative sorting index win too. Targets without a
  // parent item are passed over, since they have no index to compare.
  int bestIndex = std::numeric_limits<int>::min();
  for (dw::Collider2D* hit : hits) {
    if (!hit) continue;
    auto* control = hit->gameObject().GetComponent<DecorInputControl>();
    if (!control || !control->parentDecor) continue;
    const int index = control->parentDecor->getMaxDecorSortingIndex();
    if (index > bestIndex) {
      bestIndex = index;
      best = control;
    }
  }
  return best;
}

// ------------------------------------------------------------ the listener

void DecorManager::initListner(std::shared_ptr<DecorCurrencyLitsner> listener, dw::Json node) {
  // Both values are static, so they can be set before the room's controller exists. Start reads
  // decorData once, so data handed over after that is not applied to the room.
  listner = std::move(listener);
  decorData = std::move(node);
}

double DecorManager::getCurrencyValue(UNLOCK_TYPE type) { return listner ? listner->GetCurrencyValue(type) : 0; }

double DecorManager::subCurrencyValue(UNLOCK_TYPE type, int64_t amount) {
  return listner ? listner->subCurrencyValue(type, amount) : 0;
}

double DecorManager::addCurrencyValue(UNLOCK_TYPE type, int64_t amount) {
  return listner ? listner->addCurrencyValue(type, amount) : 0;
}

void DecorManager::addVideoCallbackAndWatchVideo(DecorCurrencyLitsner::VideoWatchComplete callback) {
  if (!listner) return;
  listner->watchVideo();
  listner->addVideoWatchCompleteCallbackDelegate(std::move(callback));
}

void DecorManager::removeVideoCallback(const DecorCurrencyLitsner::VideoWatchComplete& callback) {
  if (listner) listner->removeListner(callback);
}

void DecorManager::closeDecorScene() {
  dw::Log::Info("closeDecorScene");
  if (listner) listner->OnDecorSceneClose();
}

void DecorManager::saveData() {
  if (listner) listner->saveDecorData(RoomId, getJson());
}

// ------------------------------------------------------------ the room JSON

dw::Json DecorManager::getJson() const {
  dw::Json j = dw::Json::object();
  j[DecorConstants::TotalGiftPointsKey] = totalGiftPoints;
  dw::Json list = dw::Json::array();
  for (const auto& d : decorations)
    if (d) list.push_back(d->getJson());
  j[DecorConstants::DecorsKey] = std::move(list);
  return j;
}

void DecorManager::setDecorData(const dw::Json& node) {
  // Items are matched to stored entries by position. With five items and three entries the last
  // two keep their scene values, and surplus entries are ignored. Reordering decorations would
  // therefore hand stored progress to the wrong items.
  const dw::Json& stored = DecorUtils::ReadArray(node, DecorConstants::DecorsKey);
  for (size_t i = 0; i < decorations.size() && i < stored.size(); ++i) {
    if (!decorations[i]) continue;
    if (!stored[i].is_object()) {
      dw::Log::Once(dw::LogLevel::Warning, "room item not an object",
                    "A stored item of room " + std::to_string(RoomId) + " is not an object; it keeps its scene values");
      continue;
    }
    decorations[i]->setJson(stored[i]);
  }
  totalGiftPoints = DecorUtils::GetTotalGiftPoints(node);
}

// ------------------------------------------------------------ the room

void DecorManager::showCurrentDecor() {
  for (const auto& d : decorations)
    if (d) d->showDecor();
}

void DecorManager::handleDecorInput() {
  for (const auto& d : decorations)
    if (d) d->handleDecorInput();
}

void DecorManager::unlockNextDecor() {
  // At most one item is offered per call, and none once maxUnlockAtTime are open: with a limit of
  // 3 and two offered, the first item in list order that may become available is chosen.
  // isAvailable is set before showDecor so that the redraw can see the new state.
  int offered = 0;
  for (const auto& d : decorations)
    if (d && d->IsOffered()) ++offered;
  if (offered >= maxUnlockAtTime || decorations.empty()) return;
  for (const auto& d : decorations) {
    if (!d || d->isAvailable || !d->canBeAvailableToUnlock()) continue;
    Singleton<SoundManager>::Instance()->PlaySound(SoundId::ROOM_DECOR_UNLOCK_SOUND);
    d->isAvailable = true;
    d->showDecor();
    return;
  }
}

int DecorManager::GetRequiredTicketCount() const {
  int sum = 0;
  for (const auto& d : decorations)
    if (d && d->IsOffered()) sum += d->price.Price;
  return sum;
}

void DecorManager::CheckForReward(float delay) {
  // Does nothing for a room already rewarded. Otherwise reaching the maximum exactly is enough,
  // for example 60 of 60 points, and the display is asked to open the end animation with the given
  // delay.
  if (Singleton<GameData>::Instance()->IsRoomDataRewarded(RoomId) || totalGiftPoints < maxGiftPoints) return;
  if (DecorHudManager* hud = DecorHudManager::Current()) hud->OpenEndAnim(delay);
}

void DecorManager::DecorRewardComplete() { dw::Log::Info("Decor reward complete"); }

// Tickets go to NotEnoughTicket instead of a shop tab; gems and coins share the room shop and
// differ only in the tab. Other types, such as VIDEO, are only logged.
void DecorManager::openShopFor(UNLOCK_TYPE type) {
  switch (type) {
    case UNLOCK_TYPE::TICKETS:
      NotEnoughTicket::openNotEnoughTicket(UNLOCK_TYPE::TICKETS);
      return;
    case UNLOCK_TYPE::GEMS:
    case UNLOCK_TYPE::COINS: {
      Singleton<SoundManager>::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
      const DECOR_UI_SUB_ITEM tab = type == UNLOCK_TYPE::GEMS ? DECOR_UI_SUB_ITEM::GEM : DECOR_UI_SUB_ITEM::COIN;
      if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->ShowPage(DECOR_UI::RoomShopPopup, tab);
      return;
    }
    default:
      dw::Log::Info("Open shop for " + UnlockTypeName(type));
      return;
  }
}

dw::Sprite DecorManager::getImageForCurrency(UNLOCK_TYPE type) const {
  switch (type) {
    case UNLOCK_TYPE::TICKETS: return ticketSprite;
    case UNLOCK_TYPE::GEMS: return gemsSprite;
    case UNLOCK_TYPE::COINS: return coinsSprite;
    case UNLOCK_TYPE::VIDEO: return VideoSprite;
    default: return {};
  }
}

void DecorManager::Play(DECOR_SOUND name) {
  if (DecorManager* room = Current()) room->PlayEntries(name);
}

void DecorManager::PlayEntries(DECOR_SOUND name) {
  SoundManager& switches = *Singleton<SoundManager>::Instance();
  for (const DECOR_Sound& entry : Sounds) {
    if (entry.name != name || !entry.source || entry.clips.empty()) continue;
    // A muted game stays silent in the rooms too.
    const bool music = entry.type == SOUND_TYPE::MUSIC;
    if (music ? !switches.MusicOn() : !switches.SoundOn()) continue;
    // The source takes its settings from the entry before each play, so one source can serve
    // several entries without keeping the loop, volume or pitch of the last one.
    dw::AudioSource& source = *entry.source;
    source.clip = entry.clips[static_cast<size_t>(dw::Random::Range(0, static_cast<int>(entry.clips.size())))];
    source.loop = entry.Loop;
    source.volume = entry.volume;
    source.pitch = entry.Pitch;
    source.music = music;
    source.Play();
  }
}

namespace dw {
void FieldTraits<::DECOR_Sound>::Read(::DECOR_Sound& out, const Json& v, FieldContext& ctx) {
  StructReader r(v, ctx);
  r("name", out.name)("source", out.source)("type", out.type)("clips", out.clips)("Loop", out.Loop)("volume",
                                                                                                   out.volume)(
      "Pitch", out.Pitch);
  r.Finish();
  // NONE is the struct's starting value, so a name that was never read is caught here too.
  if (out.name == ::DECOR_SOUND::NONE) ctx.Fail("a room sound without a name (Unlock or Bubble)");
  if (out.clips.empty()) ctx.Fail("a room sound needs at least one clip");
  // Written as a negated range so that a NaN is refused too, since comparisons with it are false;
  // the pitch test below works the same way.
  if (!(out.volume >= 0 && out.volume <= 1)) ctx.Fail("a room sound's volume must lie in 0 to 1");
  if (!(out.Pitch > 0)) ctx.Fail("a room sound's Pitch must be above 0");
}
}  // namespace dw

DISHWOLD_COMPONENT(DecorManager)
    .field("RoomId", &DecorManager::RoomId)
    .field("ticketSprite", &DecorManager::ticketSprite)
    .field("gemsSprite", &DecorManager::gemsSprite)
    .field("coinsSprite", &DecorManager::coinsSprite)
    .field("VideoSprite", &DecorManager::VideoSprite)
    .field("TickImage", &DecorManager::TickImage)
    .field("mainCamera", &DecorManager::mainCamera)
    .field("lockedImage", &DecorManager::lockedImage)
    .field("remaikeImage", &DecorManager::remaikeImage)
    .field("greenBg", &DecorManager::greenBg)
    .field("OrangeBg", &DecorManager::OrangeBg)
    .field("GreyBg", &DecorManager::GreyBg)
    .field("normalBg", &DecorManager::normalBg)
    .field("font", &DecorManager::font)
    .field("Arialfont", &DecorManager::Arialfont)
    .field("decorations", &DecorManager::decorations)
    .field("isLocked", &DecorManager::isLocked)
    .field("normalMaterial", &DecorManager::normalMaterial)
    .field("greyScaleMaterial", &DecorManager::greyScaleMaterial)
    .field("maxUnlockAtTime", &DecorManager::maxUnlockAtTime)
    .field("Sounds", &DecorManager::Sounds);
