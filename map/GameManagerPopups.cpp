// GameManager: the openers and closers of the map's popups. Each popup's own
// work fills its operations; until a popup is in the game its operations do
// nothing, so a press or the back key that reaches one leaves the map as it is.
#include "engine/Log.hpp"
#include "map/GameManager.hpp"

void GameManager::OpenShopPanel(int) {}
void GameManager::CloseShopPanel() {}
void GameManager::OpenFoodUpgradePanel() {}
void GameManager::CloseFoodUpgradePanel() {}
void GameManager::OpenGetEnergyPanel() {}
void GameManager::CloseGetEnergyPanel() {}
void GameManager::OpenDailyBounsPanel() {}
void GameManager::CloseDailyBounsPanel() {}
void GameManager::OpenExtraRewardPanel() {}
void GameManager::CloseExtraRewardPanel() {}
void GameManager::OpenCongratiuationPanel(bool) {}
void GameManager::CloseCongratiuationPanel() {}
void GameManager::OpenDownloadPanel(int) {}

// Until the alert popup is in the game its message goes to the log, so it is not lost.
void GameManager::OpenAlertPanel(const std::string& title, const std::string& message, const std::string&, bool) {
  dw::Log::Info("Alert: " + title + " | " + message);
}
void GameManager::CloseAlertPanel() {}
void GameManager::OpenAvatarAlertPanel(const std::string& title, const std::string& message1,
                                       const std::string& message2, const std::string&, bool) {
  dw::Log::Info("Alert: " + title + " | " + message1 + (message2.empty() ? "" : " | " + message2));
}
void GameManager::CloseAvatarAlertPanel() {}
void GameManager::CloseFacebookPopUpPanel() {}
void GameManager::OpenHintPanel(int) {}
void GameManager::OpenQuitPanel() {}
void GameManager::CloseQuitPanel() {}
void GameManager::CloseGpsPanel() {}
void GameManager::CloseBonusPanel() {}
void GameManager::CloseRoomUnlockPanel() {}
void GameManager::CloseRoomCardPanel() {}
void GameManager::CloseStarterPackPanel() {}
void GameManager::CloseMinisPackPanel() {}
void GameManager::CloseGrandPackPanel() {}
void GameManager::CloseMegaPackPanel() {}
void GameManager::CloseGrillmoorAdsPopUpPanel() {}
void GameManager::CloseDailyTaskPanel() {}
void GameManager::CloseGemsWatchVideoPopUpPanel() {}
void GameManager::CloseDecorativePanel() {}
void GameManager::CloseAvatarConfirmationPanel() {}
void GameManager::CloseLanguagePanel() {}
void GameManager::CloseSettingPanel() {}
void GameManager::CloseCardPanel() {}
void GameManager::CloseWatchVideoPopUpPanel() {}
void GameManager::CloseCharcterShopPanel() {}
