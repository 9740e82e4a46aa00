/*
 * Runs the two map popups around a Facebook login. The first starts the login through
 * FacebookLoginScript and then watches the login state in Update; once logged in, it has the map
 * open the second popup and close the first. Continuing from the second leads to the social popup.
 * Button presses pass through Allowed first.
 */
#include "online/FaceBookLoginPopUpScript.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "online/FacebookLoginScript.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
// The map's gate with no help position; then the button sound.
bool Allowed() {
  // The gate comes before the sound, so a press that the map help refuses stays silent.
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return false;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  return true;
}
GameManager* Map() { return GameManager::Instance.get(); }
}  // namespace

void FaceBookLoginPopUpScript::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::Connect_to_Facebook, font);
  SetMapText(Msg, StringConstant::Save_your_progress_and_play_with_your_friends, font);
  SetMapText(Button, StringConstant::Connect, font);
}

void FaceBookLoginPopUpScript::Update() {
  // The login ends in a callback elsewhere, so its state is polled each frame. Nothing is swapped
  // until the game data is loaded.
  if (!GameData::loadedGameData || !FacebookLoginScript::IsFBLogin()) return;
  if (GameManager* map = Map()) {
    map->OpenFacebookContinuePopUpPanel();
    map->CloseFacebookLoginPopUpPanel();
  }
}

void FaceBookLoginPopUpScript::FaceBookLogin() {
  // Allowed runs first, so a player who is already logged in hears the click but starts no second
  // login; Update swaps the popups.
  if (!Allowed() || FacebookLoginScript::IsFBLogin()) return;
  CustomAnalytics::Instance()->FacebookLoginAttempt("MapScreen");
  // The attempt is recorded even when there is no login object to carry it out. The true ends up
  // in GameData::FacebookAutoGameStartEnable.
  if (FacebookLoginScript* facebook = FacebookLoginScript::instance.get()) facebook->FBLogin(true);
}

void FaceBookLoginPopUpScript::Close() {
  if (!Allowed()) return;
  if (GameManager* map = Map()) map->CloseFacebookLoginPopUpPanel();
}

void FaceBookContinuePopUpScript::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(tittle, StringConstant::Facebook_Connected, font);
  SetMapText(button, StringConstant::Continue, font);
}

void FaceBookContinuePopUpScript::FaceBookContinue() {
  if (!Allowed()) return;
  if (GameManager* map = Map()) {
    map->OpenSocialPopUpPanel();
    map->CloseFacebookContinuePopUpPanel();
  }
}

void FaceBookContinuePopUpScript::Close() {
  if (!Allowed()) return;
  if (GameManager* map = Map()) map->CloseFacebookContinuePopUpPanel();
}

DISHWOLD_COMPONENT(FaceBookLoginPopUpScript)
    .field("Tittle", &FaceBookLoginPopUpScript::Tittle)
    .field("Msg", &FaceBookLoginPopUpScript::Msg)
    .field("Button", &FaceBookLoginPopUpScript::Button)
    .method("FaceBookLogin", &FaceBookLoginPopUpScript::FaceBookLogin)
    .method("Close", &FaceBookLoginPopUpScript::Close);

DISHWOLD_COMPONENT(FaceBookContinuePopUpScript)
    .field("tittle", &FaceBookContinuePopUpScript::tittle)
    .field("button", &FaceBookContinuePopUpScript::button)
    .method("FaceBookContinue", &FaceBookContinuePopUpScript::FaceBookContinue)
    .method("Close", &FaceBookContinuePopUpScript::Close);
