#include "progression/DecorUIHandler.hpp"

#include <exception>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "help/RoomHelpGenerator.hpp"
#include "progression/DecorManager.hpp"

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

void DecorUIHandler::IsUIActive(bool value) {
  isUiActive = value;
  handleButtons();
}

void DecorUIHandler::handleButtons() {
  if (RoomHelpGenerator::RefusesPress(ROOM_HELP_POSTION_ID::HELP_POS_NONE)) return;
  DecorUIHandler* ui = Current();
  if (ui && ui->buttons) ui->buttons->SetActive(!isUiActive);
}

void DecorUIHandler::Awake() { current_ = this; }

void DecorUIHandler::OnDestroy() {
  if (current_.get() == this) current_.reset();
}

void DecorUIHandler::Start() {
  for (const auto& page : pages)
    if (page) page->SetActive(false);
  handleButtons();
}

void DecorUIHandler::ShowPage(DECOR_UI page, DECOR_UI_SUB_ITEM sub) {
  currentPage = page;
  IsUIActive(true);
  const std::string name = DecorUiName(page);
  bool shown = false;
  for (const auto& p : pages) {
    if (!p || p->name() != name) continue;
    p->SetActive(true);
    shown = true;
  }
  if (!shown) dw::Log::Info("Room page " + name + " is not in this room (tab " + std::to_string(static_cast<int>(sub)) + ")");
}

void DecorUIHandler::HidePage(DECOR_UI page) {
  if (currentPage == DECOR_UI::None) return;
  IsUIActive(false);
  const std::string name = DecorUiName(page);
  for (const auto& p : pages)
    if (p && p->name() == name) p->SetActive(false);
  currentPage = DECOR_UI::None;
}

void DecorUIHandler::CloseAll() {
  IsUIActive(false);
  HidePage(currentPage);
  // Closing the item panels brings the markers back.
  if (DecorManager* room = DecorManager::Current()) room->handleDecorInput();
}

void DecorUIHandler::disableUI(bool) {
  // The room-complete page gives the room reward instead; it comes with the room's pages.
  if (currentPage == DECOR_UI::RoomComplete) return;
  CloseAll();
}

void DecorUIHandler::DeActivateUI(bool) {
  if (RoomHelpGenerator::RefusesPress(ROOM_HELP_POSTION_ID::HELP_POS_NONE)) return;
  CloseAll();
}

void DecorUIHandler::BackPressed() {
  try {
    if (RoomHelpGenerator::RefusesPress(ROOM_HELP_POSTION_ID::HELP_POS_NONE)) return;
    Singleton<SoundManager>::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
    if (IsUIActive()) {
      disableUI(true);
    } else if (DecorManager::checkMode) {
      DecorManager::checkMode = false;
      if (DecorManager* room = DecorManager::Current()) room->handleDecorInput();
    } else if (!closing_) {
      StartCoroutine(CloseCurtain(false));
    }
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
  }
}

dw::Routine DecorUIHandler::CloseCurtain(bool openLevel) {
  closing_ = true;
  Constant::FromLivingRoomOpenLevel = openLevel;
  co_await dw::EndOfFrame();
  if (DecorManager* room = DecorManager::Current()) room->saveData();
  co_await dw::Seconds(GameData::OpeningTime);
  if (DecorManager* room = DecorManager::Current()) room->closeDecorScene();
}

DISHWOLD_COMPONENT(DecorUIHandler)
    .field("pages", &DecorUIHandler::pages)
    .field("buttons", &DecorUIHandler::buttons)
    .field("BackButton", &DecorUIHandler::BackButton)
    .field("checkButton", &DecorUIHandler::checkButton)
    .field("checkButtonCross", &DecorUIHandler::checkButtonCross)
    .method("BackPressed", &DecorUIHandler::BackPressed);
