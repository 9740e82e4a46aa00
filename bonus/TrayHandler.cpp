/*
 * Collects dishes and offers the whole tray to waiting customers. Adding or taking off dishes goes
 * through setTray, which updates the slots and restarts a short timer; when that fires,
 * EnableServing lets Update start Offer, which tries the customers in list order. An accepted tray
 * sets WaitServing, which blocks new dishes and offers until CancelWaitServing. A tray that fits
 * nobody starts ErrorShake, which passes on to IconShake until shakeIcon is cleared.
 */
#include "bonus/TrayHandler.hpp"

#include <algorithm>

#include "bonus/BonusCustomer.hpp"
#include "bonus/BonusCustomerManager.hpp"
#include "bonus/BonusGameLoader.hpp"
#include "bonus/ReceipeButtonHandler.hpp"
#include "core/SoundManager.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/BonusHelpGenerator.hpp"

void TrayHandler::Start() {
  if (TrayObject) TrayPosition = TrayObject->transform().localPosition();
  if (DeleteTrayObject) DeleteTrayPosition = DeleteTrayObject->transform().localEulerAngles();
  setTray();
}

void TrayHandler::addtolist(RECEIPE_ID RecID) {
  if (WaitServing) return;
  // Holds offers back until the timer restarted by setTray fires, so dishes tapped in quick
  // succession are offered together.
  EnableServing = false;
  // A fourth dish is not added; the rest of the method still runs on the three already there.
  if (RecipeList.size() < kMaxDishes) RecipeList.push_back(RecID);
  setTray();
  if (RecipeList.empty() || UsefulForSomeone())
    SoundManager::Instance()->PlaySound(SoundId::ReceipeAdd_SOUND);
  else
    StartCoroutine(ErrorShake());
}

// Tests the whole tray, not just the dish last added, so a dish fits only if some waiting
// customer's CheckFood accepts it together with the others.
bool TrayHandler::UsefulForSomeone() const {
  BonusCustomerManager* customers = BonusCustomerManager::Instance();
  if (!customers) return false;
  for (const auto& c : customers->ActiveCustomerList)
    if (c && c->IsWaitingForOrder() && c->CheckFood(RecipeList)) return true;
  return false;
}

void TrayHandler::setTray() {
  for (size_t i = 0; i < RecipeObjects.size() && i < kMaxDishes; ++i) {
    ReceipeButtonHandler* slot = RecipeObjects[i].get();
    if (!slot) continue;
    if (i >= RecipeList.size())
      slot->setRecipeID(RECEIPE_ID::NONE);
    else if (slot->getRecipeID() == RECEIPE_ID::NONE)
      slot->setRecipeID(RecipeList[i]);
  }
  // Cancelling first leaves a single pending call: dishes added at 0 and 0.15 seconds lead to one
  // StartServing, at 0.35 seconds.
  CancelInvoke("StartServing");
  Invoke("StartServing", 0.2f);
}

void TrayHandler::RemoveFromlist(RECEIPE_ID RecID) {
  if (RecipeList.empty()) return;
  if (auto it = std::find(RecipeList.begin(), RecipeList.end(), RecID); it != RecipeList.end()) RecipeList.erase(it);
  setTray();
}

// Each entry takes off one equal dish at most: delivering A, A from a tray of A, B, A leaves B.
// Entries not on the tray are skipped.
void TrayHandler::Removelist(const std::vector<RECEIPE_ID>& deliverList) {
  for (RECEIPE_ID r : deliverList)
    if (auto it = std::find(RecipeList.begin(), RecipeList.end(), r); it != RecipeList.end()) RecipeList.erase(it);
  setTray();
}

void TrayHandler::DeleteAll() {
  if (BonusHelpGenerator* help = BonusHelpGenerator::Instance();
      help && help->IsInValidPress(BONUS_HELP_POSTION_ID::HELP_POS_TRASH))
    return;
  // A timer started earlier may still fire after this and set EnableServing again; Offer then
  // finds an empty list and does nothing with it.
  RecipeList.clear();
  for (const auto& slot : RecipeObjects)
    if (slot) slot->setRecipeID(RECEIPE_ID::NONE);
  shakeIcon = false;
  EnableServing = false;
  SoundManager::Instance()->PlaySound(SoundId::GARBAGE_SOUND);
}

void TrayHandler::Update() {
  if (BonusHelpShowing()) return;
  // EnableServing stays set after an offer, so a tray nobody took is offered again in later frames
  // and can still reach a customer who starts waiting later.
  if (EnableServing && !WaitServing && !offering_) StartCoroutine(Offer());
  if (RecipeList.empty()) shakeIcon = false;
}

dw::Routine TrayHandler::Offer() {
  // Held until the next frame, so Update cannot start another Offer while this one is under way.
  offering_ = true;
  if (!RecipeList.empty())
    if (BonusCustomerManager* customers = BonusCustomerManager::Instance())
      // The customer who came first is served first.
      for (const auto& c : customers->ActiveCustomerList)
        if (c && c->IsWaitingForOrder() && c->DeliverFood(RecipeList, this)) {
          WaitServing = true;
          break;
        }
  co_await dw::NextFrame();
  offering_ = false;
}

// Puts both objects back to the pose recorded in Start. The shakes work on the live position and
// angles, so without this a new shake could start from a displaced pose.
void TrayHandler::Rest() {
  if (TrayObject) TrayObject->transform().localPosition(TrayPosition);
  if (DeleteTrayObject) DeleteTrayObject->transform().localEulerAngles(DeleteTrayPosition);
}

dw::Routine TrayHandler::ErrorShake() {
  co_await dw::Seconds(0.5f);
  Rest();
  co_await dw::EndOfFrame();
  SoundManager::Instance()->PlaySound(SoundId::ERROR_SOUND);
  if (TrayImage && trayColor.size() >= 2) TrayImage->color(trayColor[1]);
  dw::Tweens& tweens = dw::Tweens::Get();
  if (TrayObject) {
    dw::Transform& t = TrayObject->transform();
    tweens.Shake(dw::TweenTarget(t), [&t] { return t.localPosition(); }, [&t](dw::Vector3 v) { t.localPosition(v); },
                 1.0f, dw::Vector3{3, 3, 3}, 10, 90, false, true);
  }
  if (DeleteTrayObject) {
    dw::Transform& t = DeleteTrayObject->transform();
    tweens.Shake(dw::TweenTarget(t), [&t] { return t.localEulerAngles(); },
                 [&t](dw::Vector3 v) { t.localEulerAngles(v); }, 2.0f, dw::Vector3{25, 25, 25}, 10, 90, false, true);
  }
  if (!BonusGameLoader::IsTrashIntroductionOver && !BonusHelpShowing() && BonusGameLoader::IsRecipeClickAllowed())
    if (BonusHelpGenerator* help = BonusHelpGenerator::Instance()) help->CreateHelp(BONUS_HELP_ID::HELP_TRASH);
  // Covers the longer of the two shakes, the trash icon's 2 seconds; the tray's own takes 1. The
  // error colour stays on for the same time.
  co_await dw::Seconds(2.0f);
  Rest();
  if (TrayImage && !trayColor.empty()) TrayImage->color(trayColor[0]);
  co_await dw::EndOfFrame();
  // Two misfits in a row give two overlapping error shakes; the flag keeps the later one from
  // adding a second loop to a running one.
  if (!shakeIcon) StartCoroutine(IconShake());
}

dw::Routine TrayHandler::IconShake() {
  shakeIcon = true;
  // The flag is read once per round, so after it is cleared the current one-second shake still
  // finishes and the pose is restored.
  while (shakeIcon) {
    Rest();
    co_await dw::EndOfFrame();
    if (DeleteTrayObject) {
      dw::Transform& t = DeleteTrayObject->transform();
      dw::Tweens::Get().Shake(dw::TweenTarget(t), [&t] { return t.localEulerAngles(); },
                              [&t](dw::Vector3 v) { t.localEulerAngles(v); }, 1.0f, dw::Vector3{25, 25, 25}, 10, 90,
                              false, true);
    }
    co_await dw::Seconds(1.0f);
    Rest();
    co_await dw::EndOfFrame();
  }
}

DISHWOLD_COMPONENT(TrayHandler)
    .field("RecipeObjects", &TrayHandler::RecipeObjects)
    .field("trayColor", &TrayHandler::trayColor)
    .field("TrayImage", &TrayHandler::TrayImage)
    .field("TrayObject", &TrayHandler::TrayObject)
    .field("DeleteTrayObject", &TrayHandler::DeleteTrayObject)
    .method("DeleteAll", &TrayHandler::DeleteAll)
    .method("StartServing", &TrayHandler::StartServing);
