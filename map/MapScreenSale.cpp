// MapScreen: the timed sale offers. One offer runs at a time and the hub's
// sale button shows its time left. The starter offer is decided once, when
// area 0's unlocked level reaches 9; after every end (expiry or purchase) a
// 4-hour wait runs, then the next offer of the rotation opens for 24 hours.
// The state lives in Constant's sale flags and the preference store, every
// duration is a countdown of TimerRewardsEngine, and nothing runs while the
// sale is switched off (or the backend is not there).
#include <array>
#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "telemetry/AnalyticsData.hpp"
#include "telemetry/CustomAnalytics.hpp"

using dw::PlayerPrefs;
using T = TimerRewardsEngine;

namespace {

// The ids are the values of Constant::SalePackID and also index Offers() and the rows of kNext in
// WaitTimeCompleted, so a new or moved id must change all three together. OpenNewStarterPack takes
// a SalePackID of -1 to mean that no offer was chosen yet.
constexpr int kStarter = 0, kAvatar = 1, kLimited = 2, kMega = 3;
constexpr int kStarterLevel = 9;

GameManager* Map() { return GameManager::Instance.get(); }
bool Enabled() { return VexelConstant::IS_SALE_ENABLE(); }
int Status(int countdown) { return T::getStatus(countdown); }
bool Running(int countdown) { return Status(countdown) == T::STATUS_PROGRESS; }
bool Completed(int countdown) { return Status(countdown) == T::STATUS_AVAIABLE_TO_CLAIM; }

// Writes the flag as the text "True" or "False" but does not save; the callers set their keys
// first and then call PlayerPrefs::Save().
void Store(const char* key, bool value) { PlayerPrefs::SetString(key, value ? "True" : "False"); }
void StoreSalePackID() { PlayerPrefs::SetString("SalePackID", std::to_string(Constant::SalePackID)); }

// One rotation offer: its id, open flag, countdown, preference key and panel.
struct Offer {
  int id;
  // Gives a reference to the flag in Constant, so the shared opening and ending code can assign to
  // it as well as test it.
  bool& (*open)();
  int countdown;
  const char* key;
  void (GameManager::*openPanel)();
  void (GameManager::*closePanel)();
  bool GameManager::*panelOpen;
};

// The entries must stay in the order of their ids, because OfferOf uses the id as the index.
const std::array<Offer, 4>& Offers() {
  static const std::array<Offer, 4> offers = {{
      {kStarter, [] () -> bool& { return Constant::IS_STARTER_PACK_OPENED; }, T::STARTER_PACK, "IS_STARTER_PACK_OPENED",
       &GameManager::OpenStarterPackPanel, &GameManager::CloseStarterPackPanel, &GameManager::StarterPackOpen},
      {kAvatar, [] () -> bool& { return Constant::IS_AVATAR_PACK_OPENED; }, T::AVATAR_OFFER_TIME, "IS_AVATAR_PACK_OPENED",
       &GameManager::OpenMinisPackPanel, &GameManager::CloseMinisPackPanel, &GameManager::AvatarPackOpen},
      {kLimited, [] () -> bool& { return Constant::IS_LIMITED_OFFER_PACK_OPENED; }, T::LIMITED_OFFER_TIME,
       "IS_LIMITED_OFFER_PACK_OPENED", &GameManager::OpenGrandPackPanel, &GameManager::CloseGrandPackPanel,
       &GameManager::GrandPackOpen},
      {kMega, [] () -> bool& { return Constant::IS_MEGA_OFFER_PACK_OPENED; }, T::MEGA_OFFER_TIME,
       "IS_MEGA_OFFER_PACK_OPENED", &GameManager::OpenMegaPackPanel, &GameManager::CloseMegaPackPanel,
       &GameManager::MegaPackOpen},
  }};
  return offers;
}
// There is no range check: a SalePackID has to be tested against kStarter and kMega before it
// comes here.
const Offer& OfferOf(int id) { return Offers()[static_cast<size_t>(id)]; }

bool AnyOfferOpen() {
  for (const Offer& o : Offers())
    if (o.open()) return true;
  return false;
}

// An open offer whose countdown runs (the limited and mega ones only while not marked bought).
bool RunningOffer(int id) {
  const Offer& o = OfferOf(id);
  switch (id) {
    case kStarter:
      return !Constant::IS_SHOWN_ALL_STARTER_PACK && o.open() && Running(o.countdown);
    case kLimited:
      return !Constant::IS_LIMITED_OFFER_PACK_PURCHASED && o.open() && Running(o.countdown);
    case kMega:
      return !Constant::IS_MEGA_OFFER_PACK_PURCHASED && o.open() && Running(o.countdown);
    // The avatar offer has no purchased flag to test. Whether one of its dresses is owned matters
    // in Applies, when the next offer is picked.
    default:
      return o.open() && Running(o.countdown);
  }
}

void OpenPanel(int id) {
  if (GameManager* map = Map()) (map->*OfferOf(id).openPanel)();
}
// The controller's own open flag is asked first, so ending an offer whose panel is not up closes
// nothing.
void ClosePanelIfOpen(int id) {
  GameManager* map = Map();
  if (map && map->*OfferOf(id).panelOpen) (map->*OfferOf(id).closePanel)();
}
// While the outfit shop is open an offer still starts, with its countdown and sale button, but its
// panel does not pop up over the shop.
bool OutfitShopOpen() { return Map() && Map()->CharcterShopPopOpen; }

// Whether a rotation candidate may be offered.
bool Applies(int id) {
  switch (id) {
    case kAvatar:
      return !MapScreen::IsAvatarPackDressOwned();
    case kLimited:
      return !Constant::IS_LIMITED_OFFER_PACK_PURCHASED;
    case kMega:
      return !Constant::IS_MEGA_OFFER_PACK_PURCHASED;
    // The starter offer ends up here, so it can never be a candidate of the rotation.
    default:
      return false;
  }
}

struct Period {
  bool& (*flag)();
  int countdown;
  const char* key;
};
// Periods are numbered from 1 but stored from 0: period 3 is entry 2. Unlike an offer, a period
// has no panel and no wait after it.
const std::array<Period, 4>& Periods() {
  static const std::array<Period, 4> periods = {{
      {[] () -> bool& { return Constant::IS_UNLIMITED_SUPPLY_1H_OPEN; }, T::UNLIMITED_SUPPLY_1H, "IS_UNLIMITED_SUPPLY_1H_OPEN"},
      {[] () -> bool& { return Constant::IS_UNLIMITED_SUPPLY_2H_OPEN; }, T::UNLIMITED_SUPPLY_2H, "IS_UNLIMITED_SUPPLY_2H_OPEN"},
      {[] () -> bool& { return Constant::IS_UNLIMITED_SUPPLY_3H_OPEN; }, T::UNLIMITED_SUPPLY_3H, "IS_UNLIMITED_SUPPLY_3H_OPEN"},
      {[] () -> bool& { return Constant::IS_UNLIMITED_SUPPLY_4H_OPEN; }, T::UNLIMITED_SUPPLY_4H, "IS_UNLIMITED_SUPPLY_4H_OPEN"},
  }};
  return periods;
}

}  // namespace

bool MapScreen::IsAvatarPackDressOwned() {
  GAME_DATA& save = GameData::Instance()->gameData;
  // One purchased dress of the three is enough; a dress without a card in the save counts as not
  // owned.
  for (DressIdType dress : {DressIdType::Dress_Id2, DressIdType::Dress_Id4, DressIdType::Dress_Id5})
    if (GAME_DATA::DressData* card = save.avatardata.getCard(dress); card && card->Purchased()) return true;
  return false;
}

// ------------------------------------------------------------------ checks

void MapScreen::CheckSaleUpdate() {
  if (!Enabled()) return;
  T* timers = T::Instance();
  if (!timers->SaleInited) {
    timers->InitSale();
    CheckSaleOnGameStart();
  }
  // The supply periods come before the sale button's branch because that branch returns early;
  // they have to be ended whether or not an offer is showing.
  for (int period = 1; period <= 4; ++period) {
    const Period& p = Periods()[static_cast<size_t>(period - 1)];
    // Asking for the text notices a countdown that ran out while the map was away.
    if (p.flag()) timers->getCurrentTimeText(p.countdown);
    if (p.flag() && Completed(p.countdown)) UnlimitrdSupplyTimeCompleted(period);
  }
  // The button's visibility picks the mode. While it is shown, the frame follows the open offer's
  // countdown and ends it; while it is hidden, the frame looks for a running offer to show the
  // button for, or for the end of the wait.
  if (SaleButton && SaleButton->activeSelf()) {
    // The text first: asking for it notices a countdown that has just run out.
    const int id = Constant::SalePackID;
    if (id >= kStarter && id <= kMega) {
      const std::string text = timers->getCurrentTimeText(OfferOf(id).countdown);
      if (SaleText) SaleText->text(text);
    }
    // If this ends the offer, EndOffer hides the button, so the wait is first looked at in the
    // next frame.
    Check_Pack_completion();
    return;
  }
  for (int id = kStarter; id <= kMega; ++id)
    if (RunningOffer(id) && SaleButton) SaleButton->SetActive(true);
  if (Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START) {
    timers->getCurrentTimeText(T::NEXT_OFFER_WAIT_TIME);
    if (Completed(T::NEXT_OFFER_WAIT_TIME)) WaitTimeCompleted();
  }
}

void MapScreen::CheckSaleOnGameStart() {
  if (!Enabled()) return;
  bool shown = false;
  for (int id = kStarter; id <= kMega; ++id)
    if (RunningOffer(id)) {
      if (SaleButton) SaleButton->SetActive(true);
      shown = true;
      // The running offer shows itself again, as at its opening.
      if (!OutfitShopOpen()) OpenPanel(id);
    }
  // A running offer settles the start. Without one, either the wait is checked or, when no wait is
  // on, the starter offer gets its chance.
  if (shown) return;
  if (!Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START) {
    OpenNewStarterPack();
    return;
  }
  // The text is asked for its effect alone: a wait that ran out while the game was closed is
  // noticed here, before its status is read.
  T::Instance()->getCurrentTimeText(T::NEXT_OFFER_WAIT_TIME);
  if (Completed(T::NEXT_OFFER_WAIT_TIME)) WaitTimeCompleted();
}

void MapScreen::Check_Pack_completion() {
  if (!Enabled()) return;
  // The starter and avatar offers end here by countdown alone. The limited and mega ones also end
  // as soon as their purchased flag is set, even with time left.
  if (!Constant::IS_SHOWN_ALL_STARTER_PACK && Constant::IS_STARTER_PACK_OPENED && Completed(T::STARTER_PACK))
    starterPackTimeCompleted();
  if (Constant::IS_AVATAR_PACK_OPENED && Completed(T::AVATAR_OFFER_TIME)) AvatarPackTimeCompleted();
  if (Constant::IS_LIMITED_OFFER_PACK_OPENED &&
      (Constant::IS_LIMITED_OFFER_PACK_PURCHASED || Completed(T::LIMITED_OFFER_TIME)))
    LimitedPackTimeCompleted();
  if (Constant::IS_MEGA_OFFER_PACK_OPENED && (Constant::IS_MEGA_OFFER_PACK_PURCHASED || Completed(T::MEGA_OFFER_TIME)))
    MegaPackTimeCompleted();
}

// ------------------------------------------------------------------ opening

void MapScreen::OpenNewStarterPack() {
  if (!Enabled() || Constant::IS_SHOWN_ALL_STARTER_PACK) return;
  if (GameData::Instance()->GetUnlockedLevel(0) < kStarterLevel) return;
  // The decision is made once: after it SalePackID is no longer -1, so later calls stop here even
  // when the unlocked level is still 9 or more.
  if (Constant::IS_STARTER_PACK_OPENED || Constant::SalePackID != -1) return;
  Constant::SalePackID = kStarter;
  if (AnalyticsData::TotalPurchases == 0) {
    Constant::IS_STARTER_PACK_OPENED = true;
    T::Instance()->initRewardTimer(T::STARTER_PACK);
    if (SaleButton) SaleButton->SetActive(true);
    saveStarterPack_Available();
    if (!OutfitShopOpen()) OpenPanel(kStarter);
    return;
  }
  // A player who has paid before skips the starter offer: the rotation starts at once.
  Constant::IS_SHOWN_ALL_STARTER_PACK = true;
  // Both flags have to be settled before the openers below, since OpenRotationOffer refuses while
  // the starter offer is undecided or another offer is open.
  Constant::IS_STARTER_PACK_OPENED = false;
  saveAllStarterPackComplete();
  saveStarterPack_Available();
  ClosePanelIfOpen(kStarter);
  // The first offer that applies opens and replaces the SalePackID of 0 set above. For example, a
  // payer who already owns one of the avatar dresses but has not bought the limited pack gets the
  // limited offer, and SalePackID becomes 2.
  if (Applies(kAvatar))
    openAvatarPack();
  else if (Applies(kLimited))
    openLimitedPack();
  else if (Applies(kMega))
    openMegaPack();
}

namespace {
void OpenRotationOffer(MapScreen& hub, int id) {
  // Keeps the rule of one offer at a time: the starter offer is behind the player, no flag is open
  // and no wait is running. A call that breaks it changes nothing.
  if (!Constant::IS_SHOWN_ALL_STARTER_PACK || AnyOfferOpen() || Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START) return;
  const Offer& o = OfferOf(id);
  o.open() = true;
  T::Instance()->initRewardTimer(o.countdown);
  if (hub.SaleButton) hub.SaleButton->SetActive(true);
  Constant::SalePackID = id;
  if (!OutfitShopOpen()) OpenPanel(id);
  Store(o.key, true);
  StoreSalePackID();
  PlayerPrefs::Save();
}
}  // namespace

void MapScreen::openAvatarPack() { OpenRotationOffer(*this, kAvatar); }
void MapScreen::openLimitedPack() { OpenRotationOffer(*this, kLimited); }
void MapScreen::openMegaPack() { OpenRotationOffer(*this, kMega); }

// ------------------------------------------------------------------ ending

namespace {
// The panels' grants end an offer up to three times (the mega pack at once
// and as each icon lands): only the first ending of an open offer counts.
void EndOffer(MapScreen& hub, int id) {
  const Offer& o = OfferOf(id);
  if (!o.open()) return;
  // Hiding the button also switches CheckSaleUpdate over from the offer to the wait.
  if (hub.SaleButton) hub.SaleButton->SetActive(false);
  // From here on a repeated call returns at the check above, so the wait is not started again.
  o.open() = false;
  T::Instance()->rewardClaimed(o.countdown);
  if (id == kStarter) {
    // This opens the way for the rotation, whose openers return while the flag is false.
    Constant::IS_SHOWN_ALL_STARTER_PACK = true;
    hub.saveAllStarterPackComplete();
    hub.saveStarterPack_Available();
  } else {
    Store(o.key, false);
    // SalePackID keeps the ended offer's id on purpose: WaitTimeCompleted needs it to choose the
    // row of candidates.
    StoreSalePackID();
  }
  ClosePanelIfOpen(id);
  Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START = true;
  Store("IS_WAIT_TIME_FOR_OFFER_PACK_START", true);
  PlayerPrefs::Save();
  T::Instance()->initRewardTimer(T::NEXT_OFFER_WAIT_TIME);
}
}  // namespace

void MapScreen::starterPackTimeCompleted() { EndOffer(*this, kStarter); }
void MapScreen::AvatarPackTimeCompleted() { EndOffer(*this, kAvatar); }
void MapScreen::LimitedPackTimeCompleted() { EndOffer(*this, kLimited); }
void MapScreen::MegaPackTimeCompleted() { EndOffer(*this, kMega); }

void MapScreen::WaitTimeCompleted() {
  if (SaleButton) SaleButton->SetActive(false);
  // Cleared before a candidate opens, because OpenRotationOffer returns while the wait flag is
  // set.
  Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START = false;
  T::Instance()->rewardClaimed(T::NEXT_OFFER_WAIT_TIME);
  Store("IS_WAIT_TIME_FOR_OFFER_PACK_START", false);
  PlayerPrefs::Save();
  // The candidates after each offer, first that applies.
  static const int kNext[4][3] = {
      {kAvatar, kLimited, kMega}, {kLimited, kMega, kAvatar}, {kMega, kAvatar, kLimited}, {kLimited, kAvatar, kMega}};
  const int last = Constant::SalePackID;
  // An id outside 0 to 3 has no row in the table, so the wait ends without a new offer.
  if (last < kStarter || last > kMega) return;
  // The ended offer stands last in its own row, so it returns only when the others do not apply.
  // After the limited offer (2) the row is mega, avatar, limited: with the mega pack bought and an
  // avatar dress owned, the limited offer opens again. The starter's row (0) holds just the three
  // others.
  for (int candidate : kNext[last]) {
    if (!Applies(candidate)) continue;
    if (candidate == kAvatar) openAvatarPack();
    else if (candidate == kLimited) openLimitedPack();
    else openMegaPack();
    return;
  }
}

void MapScreen::UnlimitrdSupplyTimeCompleted(int period) {
  // Keeps the index below within the table, as period 1 maps to entry 0 and period 4 to entry 3.
  if (period < 1 || period > 4) return;
  const Period& p = Periods()[static_cast<size_t>(period - 1)];
  p.flag() = false;
  T::Instance()->rewardClaimed(p.countdown);
  Store(p.key, false);
  PlayerPrefs::Save();
}

// Stores SalePackID along with the starter flag, so callers must set both before calling.
void MapScreen::saveStarterPack_Available() {
  Store("IS_STARTER_PACK_OPENED", Constant::IS_STARTER_PACK_OPENED);
  StoreSalePackID();
  PlayerPrefs::Save();
}

void MapScreen::saveAllStarterPackComplete() {
  Store("IS_SHOWN_ALL_STARTER_PACK", Constant::IS_SHOWN_ALL_STARTER_PACK);
  PlayerPrefs::Save();
}

// ------------------------------------------------------------------ the button

void MapScreen::SaleClick() {
  // A press the map help refuses ends here, before it is logged or heard.
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  CustomAnalytics::Instance()->MainMenuButtonClick("Sale");
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  const int id = Constant::SalePackID;
  // With no offer chosen yet the id is -1 and no panel opens.
  if (id >= kStarter && id <= kMega) OpenPanel(id);
}
