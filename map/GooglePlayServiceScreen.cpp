/*
 * Passes the presses on the games-service panel to GooglePlayGamesServices. Each button goes
 * through the same helper first, which asks the map help whether the press counts and plays the
 * sound. Signing out also closes the panel, but only when the service then reports that nobody is
 * signed in.
 */
#include "map/GooglePlayServiceScreen.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "online/GooglePlayGamesServices.hpp"

namespace {
// The map help's gate, then the button sound; false when the press is ignored.
bool Press() {
  // The gate comes before the sound, so an ignored press is silent as well as without effect.
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return false;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  return true;
}
}  // namespace

void GooglePlayServiceScreen::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::Google_Play_Services, font);
  SetMapText(AchievementsText, StringConstant::Achievements, font);
  SetMapText(LeaderBoardText, StringConstant::LeaderBoard, font);
  SetMapText(SignOutText, StringConstant::SignOut, font);
  // Switched on at each opening, whatever state it was left in.
  if (SignOutButton) SignOutButton->SetActive(true);
}

void GooglePlayServiceScreen::OnAchievementsPressed() {
  if (Press()) GooglePlayGamesServices::Instance()->ShowAchievements();
}

void GooglePlayServiceScreen::OnLeaderBoardPressed() {
  if (Press()) GooglePlayGamesServices::Instance()->ShowLeaderBoard();
}

void GooglePlayServiceScreen::OnSignOutPressed() {
  if (!Press()) return;
  GooglePlayGamesServices* service = GooglePlayGamesServices::Instance();
  service->SignOut();
  // The state is asked for after the sign-out call. If the service still reports a signed-in
  // player, the panel stays open and the button can be pressed again.
  if (service->IsSignIn()) return;
  if (GameManager* map = GameManager::Instance.get()) map->CloseGpsPanel();
}

DISHWOLD_COMPONENT(GooglePlayServiceScreen)
    .field("Tittle", &GooglePlayServiceScreen::Tittle)
    .field("AchievementsText", &GooglePlayServiceScreen::AchievementsText)
    .field("LeaderBoardText", &GooglePlayServiceScreen::LeaderBoardText)
    .field("SignOutText", &GooglePlayServiceScreen::SignOutText)
    .field("SignOutButton", &GooglePlayServiceScreen::SignOutButton)
    .method("OnAchievementsPressed", &GooglePlayServiceScreen::OnAchievementsPressed)
    .method("OnLeaderBoardPressed", &GooglePlayServiceScreen::OnLeaderBoardPressed)
    .method("OnSignOutPressed", &GooglePlayServiceScreen::OnSignOutPressed);
