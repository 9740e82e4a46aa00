/*
 * Fills and runs the continue offer for a level that missed its target, and the short help that
 * can come before it. ResetHud picks the time or customer layout and the stock or gem-price face
 * of the main button; OnCoinPressed repeats those tests on current values, so the payment follows
 * the stock at the moment of the press. The paid and the video paths go through Resume, which
 * closes the panel in UIManager and restores the earlier screen state, before time or a customer
 * is added. OnClosePressed skips Resume and ends the level instead.
 */
#include "level_ui/SoCloseMenu.hpp"

#include <cmath>
#include <exception>
#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "level/CustomerManager.hpp"
#include "level_ui/UIManager.hpp"
#include "level_ui/UIManagerParts.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

// Ignores an index past the end and an empty entry, so a scene may configure fewer than two faces.
void Face(const std::vector<dw::Ref<dw::GameObject>>& faces, size_t index, bool shown) {
  if (index < faces.size() && faces[index]) faces[index]->SetActive(shown);
}

void Press() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

}  // namespace

// Without a CustomerManager this is false, and the menu falls back to the customer-count layout.
bool SoCloseMenu::TimeBased() {
  CustomerManager* customers = CustomerManager::Instance();
  return customers && customers->isTimeBaseLevel;
}

void SoCloseMenu::ResetHud() {
  GameData* game = GameData::Instance();
  ui_parts::SetTextInFont(Use, StringConstant::Use);
  bool stock = false;
  if (TimeBased()) {
    ui_parts::SetTextInFont(Tittle, StringConstant::Out_Of_Time);
    ui_parts::SetShown(CustomerObject, false);
    ui_parts::SetShown(TimerObject, true);
    // Whole uses of 15 seconds.
    ui_parts::SetText(TimeValueText,
                      std::to_string(static_cast<int>(std::floor(game->EXTRA_TIME() / kExtraSeconds))));
    ui_parts::SetText(GemValueText, std::to_string(game->TimePurchaseGemsValue()));
    // Stock means at least one whole use: with 40 seconds the text shows 2 (40 / 15 rounded down)
    // and this is true; with 14 it shows 0 and this is false. OnCoinPressed makes the same
    // comparison, so the face shown agrees with what a press spends.
    stock = game->EXTRA_TIME() >= kExtraSeconds;
  } else {
    ui_parts::SetTextInFont(Tittle, StringConstant::Out_Of_Customer);
    ui_parts::SetShown(CustomerObject, true);
    ui_parts::SetShown(TimerObject, false);
    ui_parts::SetText(CustomerValueText, std::to_string(game->EXTRA_CUTOMERS()));
    ui_parts::SetText(GemValueText, std::to_string(game->CutomerPurchaseGemsValue()));
    stock = game->EXTRA_CUTOMERS() != 0;
  }
  ui_parts::SetTextInFont(AddTimeText, StringConstant::Add_15_Sec_Time);
  ui_parts::SetTextInFont(AddCustomerText, StringConstant::Add_1_Customer);
  ui_parts::SetShown(UseButton, true);
  // The two faces exclude each other, and the video is offered only when the stock cannot pay.
  if (stock) {
    Face(GemButtons, 0, true);
    Face(GemButtons, 1, false);
    ui_parts::SetShown(WatchVideoButton, false);
  } else {
    Face(GemButtons, 0, false);
    Face(GemButtons, 1, true);
    ui_parts::SetShown(WatchVideoButton, IsRewardedVideoAdAvailable());
  }
}

void SoCloseMenu::Update() {
  try {
    // Refreshed on every update, so a change of the balance shows while the panel is open. The
    // fraction is dropped: 12.7 gems read as 12.
    ui_parts::SetText(CurrentGemText,
                      std::to_string(static_cast<long long>(std::floor(GameData::Instance()->GEM()))));
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

// The offer must close first: stopping its routine keeps a pending dim from covering the resumed
// level.
void SoCloseMenu::Resume() {
  UIManager::Instance()->CloseSoCloseScreen();
  Constant::CurrentState(Constant::PrevousState());
}

void SoCloseMenu::OnCoinPressed() {
  Press();
  GameData* game = GameData::Instance();
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  auto moreTime = [] {
    if (CustomerManager* customers = CustomerManager::Instance()) customers->AddExtraTime();
  };
  auto moreCustomers = [] {
    if (CustomerManager* customers = CustomerManager::Instance()) customers->AddOneCustomers();
  };
  if (TimeBased()) {
    // The stock is tried before gems. Each branch that can pay returns, so NotEnoughGems is
    // reached only when neither the stock nor the gems cover one use.
    if (game->EXTRA_TIME() >= kExtraSeconds) {
      Resume();
      game->SubExtraTime(kExtraSeconds);
      moreTime();
      analytics->logNeedMoreTimeClickedEvent();
      return;
    }
    const int price = game->TimePurchaseGemsValue();
    if (game->GEM() >= price) {
      Resume();
      game->SubGems(price);
      moreTime();
      analytics->logNeedMoreTimeClickedEvent();
      // The sink event is logged only when gems are spent; a use from the stock logs the click
      // alone.
      analytics->logSinkEvent(CustomAnalytics::Gems_Key, price, "Time_SocloseScreen");
      return;
    }
  } else {
    if (game->EXTRA_CUTOMERS() != 0) {
      Resume();
      game->SubExtraCustomer(1);
      moreCustomers();
      analytics->logNeedMoreCustomerClickedEvent();
      return;
    }
    const int price = game->CutomerPurchaseGemsValue();
    if (game->GEM() >= price) {
      Resume();
      game->SubGems(price);
      moreCustomers();
      analytics->logNeedMoreCustomerClickedEvent();
      analytics->logSinkEvent(CustomAnalytics::Gems_Key, price, "Customer_SocloseScreen");
      return;
    }
  }
  game->NotEnoughGems();
}

bool SoCloseMenu::IsRewardedVideoAdAvailable() {
  // A country-wise count of -1 switches the videos off whatever the remaining count is. The ad
  // manager is asked last, once the cheap tests have passed.
  return VexelConstant::SoCloseCountryWiseRewardedVideoCount != -1 &&
         VexelConstant::IsReviveVideoApplicable && VexelConstant::SoCloseCurrentRewardedVideoCount > 0 &&
         AdMobSdkManager::Instance()->IsRewardedAdAvailable();
}

void SoCloseMenu::OnWatchVideoPressed() {
  Press();
  if (!IsRewardedVideoAdAvailable()) return;
  // IsRewardedVideoAdAvailable is virtual, so the count is tested again here; an override that
  // answers differently cannot push it below zero.
  if (VexelConstant::SoCloseCountryWiseRewardedVideoCount != -1 &&
      VexelConstant::SoCloseCurrentRewardedVideoCount > 0) {
    // One video is used up and stored before the ad is requested.
    --VexelConstant::SoCloseCurrentRewardedVideoCount;
    dw::PlayerPrefs::SetString("SoCloseCurrentRewardedVideoCount",
                               std::to_string(VexelConstant::SoCloseCurrentRewardedVideoCount));
    dw::PlayerPrefs::Save();
  }
  AdMobSdkManager* ads = AdMobSdkManager::Instance();
  // The same reward type serves both kinds of level; OnCustomerVideoWatch chooses between time and
  // a customer itself.
  ads->setReward(RewardType::REWARD_CUSTOMER, 0, nullptr);
  ads->ShowRewardedAd("SoCloseScreen");
}

void SoCloseMenu::OnCustomerVideoWatch() {
  // Only while the offer stands: a level already lost does not go on.
  if (Constant::CurrentState() != Constant::SO_CLOSE_SCREEN) return;
  Resume();
  CustomerManager* customers = CustomerManager::Instance();
  if (!customers) return;
  if (customers->isTimeBaseLevel)
    customers->AddExtraTime();
  else
    customers->AddOneCustomers();
}

void SoCloseMenu::OnClosePressed() {
  Press();
  UIManager* ui = UIManager::Instance();
  // CurrentState is not set back here as Resume would do, because the level does not go on.
  ui->CloseSoCloseScreen();
  ui->OnGameOver(false);
}

// ------------------------------------------------------------------ help

void SoCloseupgradeHelpScreen::OnEnable() {
  if (touchToContinue) touchToContinue->SetActive(false);
  // Dropping a call still pending from an earlier enable makes the delay start afresh. Its 0.3
  // seconds outlast the 0.2 second zoom that UIManager gives the help.
  CancelInvoke("SetOnTouchToContinue");
  Invoke("SetOnTouchToContinue", 0.3f);
}

void SoCloseupgradeHelpScreen::SetOnTouchToContinue() {
  // Recorded when the prompt appears, not when the help opens. UIManager::OnSoCloseOpen reads this
  // value to decide whether the help comes first.
  GameData::Instance()->SocloseHelpShown(true);
  if (touchToContinue) touchToContinue->SetActive(true);
}

void SoCloseupgradeHelpScreen::TouchToContinue() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  UIManager::Instance()->CloseSocloseUpgradeHelp();
}

DISHWOLD_COMPONENT(SoCloseMenu)
    .field("CustomerValueText", &SoCloseMenu::CustomerValueText)
    .field("TimeValueText", &SoCloseMenu::TimeValueText)
    .field("GemValueText", &SoCloseMenu::GemValueText)
    .field("CurrentGemText", &SoCloseMenu::CurrentGemText)
    .field("Tittle", &SoCloseMenu::Tittle)
    .field("Use", &SoCloseMenu::Use)
    .field("AddCustomerText", &SoCloseMenu::AddCustomerText)
    .field("AddTimeText", &SoCloseMenu::AddTimeText)
    .field("WatchVideoButton", &SoCloseMenu::WatchVideoButton)
    .field("UseButton", &SoCloseMenu::UseButton)
    .field("CustomerObject", &SoCloseMenu::CustomerObject)
    .field("TimerObject", &SoCloseMenu::TimerObject)
    .field("GemButtons", &SoCloseMenu::GemButtons)
    .method("OnCoinPressed", &SoCloseMenu::OnCoinPressed)
    .method("OnWatchVideoPressed", &SoCloseMenu::OnWatchVideoPressed)
    .method("OnClosePressed", &SoCloseMenu::OnClosePressed);
DISHWOLD_COMPONENT(SoCloseupgradeHelpScreen)
    .field("touchToContinue", &SoCloseupgradeHelpScreen::touchToContinue)
    .method("SetOnTouchToContinue", &SoCloseupgradeHelpScreen::SetOnTouchToContinue)
    .method("TouchToContinue", &SoCloseupgradeHelpScreen::TouchToContinue);
