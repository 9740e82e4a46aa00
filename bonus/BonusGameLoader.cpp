/*
 * Starts a bonus run and restarts it in place behind a curtain. Start reads the stored tutorial
 * flags and goes through loadGame, while Restart goes through the Restarting coroutine; both paths
 * clear the run flags and meet in SetUpRun. That step prepares recipes, customers and display,
 * then starts Opening, which ends by switching this object off.
 */
#include "bonus/BonusGameLoader.hpp"

#include <cctype>

#include "bonus/BonusCustomerManager.hpp"
#include "bonus/BonusLevelDeseigner.hpp"
#include "bonus/BonusUIManager.hpp"
#include "bonus/TrayHandler.hpp"
#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "level_ui/HudMenu.hpp"

namespace {

// "True" (any case) reads as true, anything else as false.
void ReadFlag(const char* key, bool& out) {
  // A key that was not stored leaves the flag at the value it already had.
  if (!dw::PlayerPrefs::HasKey(key)) return;
  std::string v = dw::PlayerPrefs::GetString(key);
  // tolower is undefined for negative values, hence the cast to unsigned char first.
  for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  out = v == "true";
}

}  // namespace

void BonusGameLoader::Awake() { instance = this; }

void BonusGameLoader::Start() {
  instance = this;
  ReadFlag("IsGamePlayIntroductionOver", IsGamePlayIntroductionOver);
  ReadFlag("IsTrashIntroductionOver", IsTrashIntroductionOver);
  loadGame();
}

void BonusGameLoader::loadGame() {
  BonusGameplayStarted = false;
  BonusGameplayOver = false;
  if (loadingMapPanel) loadingMapPanel->SetActive(false);
  if (loadingGamePanel) loadingGamePanel->SetActive(true);
  if (loadingGameAnimator) loadingGameAnimator->SetTrigger("OpenGame");
  SetUpRun(true);
}

void BonusGameLoader::SetUpRun(bool firstLoad) {
  BonusLevelDeseigner& design = *BonusLevelDeseigner::Instance();
  // Draws a fresh set of recipes, so a restart can offer other dishes than the run before it.
  design.loadRecipes();
  if (BonusCustomerManager* customers = BonusCustomerManager::Instance())
    customers->loadCustomers();
  else
    dw::Log::Error("No bonus customer manager in the bonus scene");
  // A restart keeps the switch the premium grant set.
  if (firstLoad) design.IspremiumLevel(VexelConstant::IS_GOLDEN_SERVE);
  HudMenu::Instance()->ResetBonusHud(firstLoad);
  BonusUIManager::Instance()->OnGameStart();
  StartCoroutine(Opening());
  Constant::OnPauseReplayPressed = false;
  // Found by its name, so the string must match the method registered at the end. It waits the
  // same ClosingTime as Opening and so comes as the curtain is taken away.
  Invoke("ShowObjective", GameData::ClosingTime);
}

dw::Routine BonusGameLoader::Opening() {
  co_await dw::Seconds(GameData::ClosingTime);
  if (loadingGamePanel) loadingGamePanel->SetActive(false);
  // Switches off the loader's own object, which is why Restart activates it again before starting
  // its coroutine.
  gameObject().SetActive(false);
  co_await dw::EndOfFrame();
}

void BonusGameLoader::ShowObjective() {
  HudMenu::Instance()->AvoidObjetiveScreen(BonusLevelDeseigner::Instance()->IspremiumLevel());
}

void BonusGameLoader::ShowMap() {
  if (loadingMapPanel) loadingMapPanel->SetActive(true);
  if (loadingMapAnimator) loadingMapAnimator->SetTrigger("OpenGame");
}

void BonusGameLoader::Restart() {
  gameObject().SetActive(true);
  BonusUIManager& panels = *BonusUIManager::Instance();
  if (panels.HudCanvasBlackLayer) panels.HudCanvasBlackLayer->SetActive(false);
  if (Tray) Tray->DeleteAll();
  StartCoroutine(Restarting());
}

dw::Routine BonusGameLoader::Restarting() {
  BonusGameplayStarted = false;
  BonusGameplayOver = false;
  // Stops arrivals before the wait, so the old run brings in nobody new behind the curtain.
  // loadCustomers, reached through SetUpRun, then resets the clock and the list.
  if (BonusCustomerManager* customers = BonusCustomerManager::Instance()) customers->StartSpwaning(false);
  if (loadingGamePanel) loadingGamePanel->SetActive(false);
  if (loadingMapPanel) loadingMapPanel->SetActive(true);
  if (loadingMapAnimator) loadingMapAnimator->SetTrigger("OpenGame");
  co_await dw::Seconds(GameData::OpeningTime);
  if (loadingMapPanel) loadingMapPanel->SetActive(false);
  if (loadingGamePanel) loadingGamePanel->SetActive(true);
  if (loadingGameAnimator) loadingGameAnimator->SetTrigger("OpenGame");
  // The premium switch keeps what the grant set.
  SetUpRun(false);
}

DISHWOLD_COMPONENT(BonusGameLoader)
    .field("loadingGamePanel", &BonusGameLoader::loadingGamePanel)
    .field("loadingGameAnimator", &BonusGameLoader::loadingGameAnimator)
    .field("loadingMapPanel", &BonusGameLoader::loadingMapPanel)
    .field("loadingMapAnimator", &BonusGameLoader::loadingMapAnimator)
    .field("Tray", &BonusGameLoader::Tray)
    .method("ShowObjective", &BonusGameLoader::ShowObjective);
