/*
 * Controls what lies over a decoration room: the curtains, the popup pages, the check-mode switch
 * and the back key. Opening a page raises a shared UI flag that hides the buttons and makes the
 * room controller keep presses from the items; closing lowers it. The curtain routines frame a
 * visit, with the first-visit introduction and the reward check on the way in, and landing, saving
 * and closing on the way out. Tickets and rewards are credited before their effects are shown, so
 * the animations only display what is already owned.
 */
#include "progression/DecorUIHandler.hpp"

#include <exception>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "economy/ShopManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/anim/Animator.hpp"
#include "help/RoomHelpGenerator.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorHudManager.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUnlockUiManager.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "progression/FlyObjectController.hpp"
#include "progression/IntroDuction.hpp"
#include "progression/VariationUnlockManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

// ShowPage and HidePage find a page by comparing this text with its object's name, so renaming a
// page object in the scene means changing it here too.
std::string DecorUiName(DECOR_UI page) {
  switch (page) {
    case DECOR_UI::NotEnoughCurrency: return "NotEnoughCurrency";
    case DECOR_UI::MessegePopup: return "MessegePopup";
    case DECOR_UI::NotEnoughTickets: return "NotEnoughTickets";
    case DECOR_UI::IntroDuction: return "IntroDuction";
    case DECOR_UI::RoomShopPopup: return "RoomShopPopup";
    case DECOR_UI::RoomComplete: return "RoomComplete";
    default: return "";
  }
}

namespace {
bool Refused() { return RoomHelpGenerator::RefusesPress(ROOM_HELP_POSTION_ID::HELP_POS_NONE); }
void PlayRoomSound(SoundId id) { Singleton<SoundManager>::Instance()->PlaySound(id); }
}  // namespace

void DecorUIHandler::IsUIActive(bool value) {
  isUiActive = value;
  handleButtons();
}

void DecorUIHandler::handleButtons() {
  // While help refuses presses the buttons keep their present state, even if the UI flag has just
  // changed.
  if (Refused()) return;
  DecorUIHandler* ui = Current();
  if (ui && ui->buttons) ui->buttons->SetActive(!isUiActive);
}

void DecorUIHandler::Awake() { current_ = this; }

void DecorUIHandler::OnDestroy() {
  if (current_.get() == this) current_.reset();
}

int DecorUIHandler::RoomId() const {
  const DecorManager* room = DecorManager::Current();
  return room ? room->RoomId : 0;
}

void DecorUIHandler::Start() {
  // Pages are hidden before the curtain routine starts, because that routine may open the
  // introduction and a later hide would close it again.
  for (const auto& page : pages)
    if (page) page->SetActive(false);
  handleCheckButton();
  handleButtons();
  StartCoroutine(OpenCurtain());
}

void DecorUIHandler::handleCheckButton() {
  if (checkButton) checkButton->SetActive(true);
  if (checkButtonCross) checkButtonCross->SetActive(DecorManager::checkMode);
  if (BackButton) BackButton->SetActive(!DecorManager::checkMode);
}

void DecorUIHandler::toogleCheckMOde() {
  if (Refused()) return;
  PlayRoomSound(SoundId::BUTTON_PRESS_SOUND);
  DecorManager::checkMode = !DecorManager::checkMode;
  if (DecorManager* room = DecorManager::Current()) room->handleDecorInput();
  handleCheckButton();
}

void DecorUIHandler::ShowPage(DECOR_UI page, DECOR_UI_SUB_ITEM sub) {
  currentPage = page;
  IsUIActive(true);
  const std::string name = DecorUiName(page);
  bool shown = false;
  for (const auto& p : pages) {
    if (!p || p->name() != name) continue;
    // Shown afresh, so a page asked for again shows what it was asked with.
    if (p->activeSelf()) p->SetActive(false);
    p->SetActive(true);
    shown = true;
  }
  // The room shop fills its page and opens the tab asked for.
  if (shown && page == DECOR_UI::RoomShopPopup) OpenShopTab(sub);
  if (!shown) dw::Log::Info("Room page " + name + " is not in this room (tab " + std::to_string(static_cast<int>(sub)) + ")");
}

void DecorUIHandler::OpenShopTab(DECOR_UI_SUB_ITEM sub) {
  // The first shop found on a matching page is used. Tabs other than COIN and BOOSTER, GEM among
  // them, open the diamond panel.
  ShopManager* shop = nullptr;
  for (const auto& p : pages)
    if (p && p->name() == DecorUiName(DECOR_UI::RoomShopPopup) && !shop) shop = p->GetComponentInChildren<ShopManager>(true);
  if (!shop) return;
  switch (sub) {
    case DECOR_UI_SUB_ITEM::COIN: shop->OpenCoinPanelWithoutSound(); break;
    case DECOR_UI_SUB_ITEM::BOOSTER: shop->OpenBoosterPanelWithoutSound(); break;
    default: shop->OpenDiamondPanelWithoutSound(); break;
  }
}

void DecorUIHandler::HidePage(DECOR_UI page) {
  // With no page open nothing changes, not even the UI flag, which panels outside the page list
  // may be using. Closing the introduction is what grants the first visit's tickets, and
  // currentPage is cleared before that.
  if (currentPage == DECOR_UI::None) return;
  IsUIActive(false);
  const std::string name = DecorUiName(page);
  for (const auto& p : pages)
    if (p && p->name() == name) p->SetActive(false);
  currentPage = DECOR_UI::None;
  if (page == DECOR_UI::IntroDuction) GrantFirstVisit();
}

void DecorUIHandler::GrantFirstVisit() {
  GameData& game = *Singleton<GameData>::Instance();
  const int room = RoomId();
  // Nothing is granted without a loaded save or for a room already introduced, so closing the
  // introduction twice pays once.
  if (!GameData::loadedGameData || game.IsRoomIntroduced(room)) return;
  // Credited and saved with the flag, so a visit cut short neither loses nor repeats them.
  DecorManager::addCurrencyValue(UNLOCK_TYPE::TICKETS, kFirstVisitTickets);
  game.SetRoomIntroduced(room, true);
  FlyObjectController* fly = FlyObjectController::Current();
  DecorHudManager* hud = DecorHudManager::Current();
  if (!fly || !hud) {
    AddFreeTickets();
    return;
  }
  // The flight may land after this handler is gone, so the callback holds a reference it can test.
  dw::Ref<DecorUIHandler> self(this);
  fly->startFlying(transform().position(), hud->getHudIconPos(UNLOCK_TYPE::TICKETS), UNLOCK_TYPE::TICKETS, [self] {
    if (self) self->AddFreeTickets();
  });
}

// Adds nothing to the balance, which GrantFirstVisit has already credited: it plays the sound,
// refreshes the entry and asks for the introductory help, unless the room is closing.
void DecorUIHandler::AddFreeTickets() {
  PlayRoomSound(SoundId::COIN_COLLECT_SOUND);
  if (DecorHudManager* hud = DecorHudManager::Current()) hud->updateHud(UNLOCK_TYPE::TICKETS);
  if (closing_) return;
  if (RoomHelpGenerator* help = RoomHelpGenerator::Instance.get()) help->CreateHelp(ROOM_HELP_ID::HELP_INTRO);
}

void DecorUIHandler::CloseAll(bool cancel) {
  // Cleared here as well because HidePage returns early when no page is open, as with only an item
  // panel showing.
  IsUIActive(false);
  HidePage(currentPage);
  if (DecorUnlockUiManager* panels = DecorUnlockUiManager::Current()) panels->disableAll(cancel);
  if (VariationUnlockManager* picker = VariationUnlockManager::Current()) picker->disableAll(true, true);
  // Without the item panels in the room the markers still come back.
  if (DecorManager* room = DecorManager::Current()) room->handleDecorInput();
}

void DecorUIHandler::disableUI(bool cancel) {
  // The completion page is not simply closed; dismissing it pays the reward and then leaves the
  // room.
  if (currentPage == DECOR_UI::RoomComplete) {
    GiveRoomReward();
    return;
  }
  CloseAll(cancel);
}

void DecorUIHandler::DeActivateUI(bool cancel) {
  if (Refused()) return;
  CloseAll(cancel);
}

void DecorUIHandler::BackPressed() {
  try {
    if (Refused()) return;
    // A purchase in the air completes first (a cancel must not undo what is
    // paid for); the key then closes what was open when it was pressed.
    const bool uiWasActive = IsUIActive();
    FlyObjectController::LandAll();
    PlayRoomSound(SoundId::BUTTON_PRESS_SOUND);
    // If the landing has closed the UI that was open, the press is used up: it neither ends check
    // mode nor leaves the room.
    if (uiWasActive || IsUIActive()) {
      if (IsUIActive()) disableUI(true);
    } else if (DecorManager::checkMode) {
      DecorManager::checkMode = false;
      if (DecorManager* room = DecorManager::Current()) room->handleDecorInput();
      handleCheckButton();
    } else {
      LeaveRoom(false);
    }
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
  }
}

// The remainder of a negative number is negative or zero in C++, so 3 is added and the remainder
// taken again: a draw of 7 gives 1 and a draw of -1 gives 2.
POWERUP_ID DecorUIHandler::RewardBooster(int draw) { return static_cast<POWERUP_ID>(((draw % 3) + 3) % 3); }

void DecorUIHandler::GiveRoomReward() {
  GameData& game = *Singleton<GameData>::Instance();
  const int room = RoomId();
  if (game.IsRoomDataRewarded(room)) {
    // Given already (a second press while the room closes): only the way home.
    LeaveRoom(false);
    return;
  }
  const POWERUP_ID booster = RewardBooster(dw::Random::Range(0, 100));
  // Credited here and saved with the rewarded flag: the map's popup only shows it.
  game.AddCoins(kRewardCoins);
  game.AddGems(kRewardGems);
  Singleton<DecorativeAndPowerUpManager>::Instance()->AddPowerUpCount(booster, 1);
  // From here on the test at the top holds, so a second press cannot credit again.
  game.SetRoomDataRewarded(room, true);
  Singleton<CustomAnalytics>::Instance()->RoomDecorCompleted(room + 1, StringConstant::getRoomEnglishName(room));
  GameRewardDesigner& rewards = *Singleton<GameRewardDesigner>::Instance();
  // A new announcement replaces whatever was pending.
  rewards.GenericRewardsList = {GAME_REWARD_TYPE::COINS, GAME_REWARD_TYPE::GEMS, GAME_REWARD_TYPE::BOOSTER};
  rewards.SetGenericCoins(kRewardCoins);
  rewards.SetGenericGems(kRewardGems);
  rewards.SetGenericBoostersId(booster, 1);
  rewards.CreatePaidGenericPopUp(1.0f, DecorConstants::RoomRewardText);
  LeaveRoom(false);
}

dw::Routine DecorUIHandler::OpenCurtain() {
  GameData& game = *Singleton<GameData>::Instance();
  const int room = RoomId();
  // Without the loaded save there is no first visit to mark (a save now would write defaults).
  if (GameData::loadedGameData && !game.IsRoomIntroduced(room)) {
    // Room 0 is not marked here: closing its introduction does that when it grants the tickets.
    // Other rooms are marked at once and receive none.
    if (room == 0) {
      IntroDuction::openIntroDuction();
    } else {
      Singleton<CustomAnalytics>::Instance()->RoomDecorOpened(room + 1, StringConstant::getRoomEnglishName(room));
      game.SetRoomIntroduced(room, true);
    }
  }
  if (openingCurtain) openingCurtain->SetActive(true);
  co_await dw::EndOfFrame();
  if (loadingMap) loadingMap->SetTrigger("OpenGame");
  co_await dw::Seconds(GameData::ClosingTime);
  if (openingCurtain) openingCurtain->SetActive(false);
  // The room is looked up again after the waits. This check catches a room whose points were
  // completed earlier but whose reward was not collected.
  if (DecorManager* live = DecorManager::Current()) live->CheckForReward(0.5f);
}

void DecorUIHandler::LeaveRoom(bool openLevel) {
  // The flag goes up before the routine starts, so a repeated press cannot begin a second close.
  if (closing_) return;
  closing_ = true;
  StartCoroutine(CloseCurtain(openLevel));
}

dw::Routine DecorUIHandler::CloseCurtain(bool OpenLevel) {
  closing_ = true;
  Constant::FromLivingRoomOpenLevel = OpenLevel;
  if (closingCurtain) closingCurtain->SetActive(true);
  co_await dw::EndOfFrame();
  if (loadingGame) loadingGame->SetTrigger("OpenGame");
  // What is in the air lands first, so the save holds every unlock already paid for.
  FlyObjectController::LandAll();
  if (DecorManager* room = DecorManager::Current()) room->saveData();
  co_await dw::Seconds(GameData::OpeningTime);
  // Closing comes only after the curtain time has passed, and the room is fetched again because it
  // may have gone during the wait.
  if (DecorManager* room = DecorManager::Current()) room->closeDecorScene();
}

DISHWOLD_COMPONENT(DecorUIHandler)
    .field("closingCurtain", &DecorUIHandler::closingCurtain)
    .field("openingCurtain", &DecorUIHandler::openingCurtain)
    .field("loadingGame", &DecorUIHandler::loadingGame)
    .field("loadingMap", &DecorUIHandler::loadingMap)
    .field("pages", &DecorUIHandler::pages)
    .field("buttons", &DecorUIHandler::buttons)
    .field("BackButton", &DecorUIHandler::BackButton)
    .field("checkButton", &DecorUIHandler::checkButton)
    .field("checkButtonCross", &DecorUIHandler::checkButtonCross)
    .method("BackPressed", &DecorUIHandler::BackPressed)
    .method("toogleCheckMOde", &DecorUIHandler::toogleCheckMOde)
    .method("HidePage", &DecorUIHandler::HidePage);
