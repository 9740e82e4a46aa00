/*
 * Runs the map's start popup from the per-frame Update: the bar grows by a fixed step, and once it
 * is full and the game data is loaded, the buttons replace it. A press on the Facebook button goes
 * to FacebookLoginScript, and its outcome is noticed later, when Update finds the login state and
 * the profile picture in GameData. Play and login lock each other out through PlayPressed and the
 * static FacebookLoginPressed. The local wipe of an account deleted on the server also starts
 * here, at the end of loading.
 */
#include "online/FbLoginPopUp.hpp"

#include <exception>

#include "core/HorizontalProgressBar.hpp"
#include "core/LocalizationManager.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "map/Toaster.hpp"
#include "online/AboutUs.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/HttpRequest.hpp"
#include "online/LocalDataBackup.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
bool Shown(const dw::Ref<dw::GameObject>& o) { return o && o->activeSelf(); }
void Show(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void ButtonSound() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }
bool Refused() { return MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE); }
}  // namespace

bool FbLoginPopUp::IsNetWorkAvailable() {
  return dw::Engine::Current().Module<dw::PlatformModule>().device().IsNetworkReachable();
}

void FbLoginPopUp::SetTexts() {
  const std::string font = StringConstant::getFont();
  SetMapText(FacebookText, StringConstant::LogIn, font);
  SetMapText(FreeText, StringConstant::FREE, font);
  SetMapText(PlayText, StringConstant::Play, font);
  // In Hindi the word stands bare; in other languages three spaces go in front and three dots
  // behind.
  const std::string loading = LocalizationManager::Language() == "Hindi"
                                  ? StringConstant::Loading
                                  : "   " + StringConstant::Loading + "...";
  SetMapText(LoadingText, loading, font);
}

// Each opening starts from the loading view, even when the data is already there. currentWidth is
// kept, so a bar that was full before is full again on the next Update, and the buttons come back
// then if the data is loaded.
void FbLoginPopUp::OnEnable() {
  Show(FbCard, false);
  Show(ButtonPannel, false);
  Show(loadingBar, true);
  Show(FaceBookbutton, true);
  SetTexts();
}

void FbLoginPopUp::Reset() { SetTexts(); }

void FbLoginPopUp::Update() {
  const bool loaded = GameData::loadedGameData;
  GameData* game = GameData::Instance();
  const bool hasPicture = !game->facebookProfileSprite.empty();
  // 1. The Facebook button goes once there is no network, or once the login is complete.
  if (Shown(ButtonPannel) && Shown(FaceBookbutton) && !GameData::FacebookAutoGameStartEnable &&
      ((!IsNetWorkAvailable() && loaded) ||
       (!PlayPressed && FacebookLoginScript::IsFBLogin() && loaded && hasPicture && isloadedImage))) {
    // In the login case this comes a frame or more after the card, because isloadedImage is set
    // further down, in step 2. Clearing FacebookLoginPressed lets Play and a later login press
    // through again.
    Show(FaceBookbutton, false);
    FacebookLoginPressed = false;
    if (game->IsFacebookRewardGiven()) VexelConstant::CheckFbReward = false;
  }
  // 2. The card.
  if (!isloadedImage && FacebookLoginScript::IsFBLogin() && loaded && hasPicture) {
    Show(FbCard, true);
    if (FbImage) FbImage->sprite(dw::Sprite(game->facebookProfileSprite));
    SetMapText(FbName, game->facebookProfileName, StringConstant::getEnglishFont());
    isloadedImage = true;
  }
  // 3. The loading bar: a fixed step a frame.
  if (!Shown(loadingBar)) return;
  // On the first run the bar goes from 30 in steps of 4 to 350 after 80 frames; the 81st would
  // give 354 and is cut to 352. It then stays full until the data is loaded.
  currentWidth += kBarStep;
  if (currentWidth >= kBarWidth) currentWidth = kBarWidth;
  if (bar) bar->setCurrentWidth(currentWidth, kBarWidth, kBarWidth);
  if (currentWidth >= kBarWidth && loaded) LoadingEnded();
}

// Hiding the bar makes Update return early from the next frame on, so this runs at most once for
// each opening. A wipe that was skipped or failed is not tried again until the popup is enabled
// anew.
void FbLoginPopUp::LoadingEnded() {
  FacebookLoginScript* facebook = FacebookLoginScript::instance.get();
  Show(FaceBookbutton, facebook && facebook->Inited && !FacebookLoginScript::IsFBLogin());
  Show(ButtonPannel, true);
  Show(loadingBar, false);
  GameManager* map = GameManager::Instance.get();
  if (!HttpRequest::IsDataDeletedFromServer || !map || (map->AboutPanel && map->AboutPanel->activeSelf())) return;
  // A standard exception from the wipe is logged and goes no further, so Update ends normally with
  // the buttons already shown.
  try {
    // The local files are copied aside first; without a whole copy nothing is wiped.
    if (!LocalDataBackup::BeforeServerWipe()) {
      dw::Log::Warning("The account was deleted on the server, but the local data could not be backed up: kept");
      return;
    }
    map->OpenAboutPoup();
    AboutUs* about = AboutUs::Instance.get();
    if (!about && map->AboutPanel) about = map->AboutPanel->GetComponentInChildren<AboutUs>(true);
    if (about) about->OnDeleteSucessFull();
    else dw::Log::Warning("The account was deleted on the server, but the map has no about panel to wipe it");
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
  }
}

void FbLoginPopUp::FacebookConnect() {
  if (!IsNetWorkAvailable()) {
    Toaster::Instance()->ShowToastMessage(StringConstant::Check_NetWork);
    return;
  }
  FacebookLoginScript* facebook = FacebookLoginScript::instance.get();
  // Until initialisation is done, a press can at most start it again, and only after a failed
  // connectivity check; the login itself takes another press.
  if (facebook && !facebook->Inited) {
    if (facebook->InitAgain && !FacebookLoginPressed) {
      dw::Log::Info("Facebook Init Called Again");
      facebook->StartFacebookInit();
    }
    return;
  }
  if (PlayPressed || FacebookLoginPressed || !facebook) return;
  dw::Log::Info("Facebook login Called");
  ButtonSound();
  // Set before the login starts, so that further presses on either button are ignored while it
  // runs.
  FacebookLoginPressed = true;
  CustomAnalytics::Instance()->FacebookLoginAttempt("FaceBookScreen");
  facebook->FBLogin(true);
}

void FbLoginPopUp::PlayButtonPressed() {
  if (PlayPressed || FacebookLoginPressed) return;
  ButtonSound();
  PlayPressed = true;
  if (GameManager* map = GameManager::Instance.get()) map->StartFirstLevel();
  if (!FacebookLoginScript::IsFBLogin()) CustomAnalytics::Instance()->GuestLogin();
}

void FbLoginPopUp::Close() {
  if (Refused()) return;
  ButtonSound();
  if (GameManager* map = GameManager::Instance.get()) map->CloseFacebookPopUpPanel();
}

DISHWOLD_COMPONENT(FbLoginPopUp)
    .field("FacebookText", &FbLoginPopUp::FacebookText)
    .field("FreeText", &FbLoginPopUp::FreeText)
    .field("PlayText", &FbLoginPopUp::PlayText)
    .field("LoadingText", &FbLoginPopUp::LoadingText)
    .field("bar", &FbLoginPopUp::bar)
    .field("loadingBar", &FbLoginPopUp::loadingBar)
    .field("ButtonPannel", &FbLoginPopUp::ButtonPannel)
    .field("FaceBookbutton", &FbLoginPopUp::FaceBookbutton)
    .field("FbCard", &FbLoginPopUp::FbCard)
    .field("FbImage", &FbLoginPopUp::FbImage)
    .field("FbName", &FbLoginPopUp::FbName)
    .method("Reset", &FbLoginPopUp::Reset)
    .method("FacebookConnect", &FbLoginPopUp::FacebookConnect)
    .method("PlayButtonPressed", &FbLoginPopUp::PlayButtonPressed)
    .method("Close", &FbLoginPopUp::Close);
