/*
 * Runs the settings panel: sound and music switches, Facebook login and logout, links to other
 * panels, and debug shortcuts that win levels. Most button handlers first call Press, which asks
 * the map help whether the press is allowed and plays the click. The labels are rebuilt by Reset
 * and setFbDetails when the panel is enabled or the language changes, and Update fills in the
 * profile picture once the game data has it. A logout is finished later, through the logoutCalled
 * flag that FacebookConnect sets and setFbDetails clears.
 */
#include "online/SettingManager.hpp"

#include <exception>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "map/MapTexts.hpp"
#include "map/Toaster.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/HttpRequestHandler.hpp"
#include "online/PlayerProfile.hpp"
#include "progression/BgDecorationManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
// Seconds between asking Facebook to log out and writing the labels anew.
constexpr float kRelabelAfterLogout = 0.2f;
constexpr int kDebugExtraWins = 6;

void SetSprite(const dw::Ref<dw::Image>& image, const dw::Sprite& sprite) {
  if (image) image->sprite(sprite);
}
// May be null, so callers test the result before using it.
GameManager* Map() { return GameManager::Instance.get(); }
}  // namespace

// Handlers must stop when this answers false: the help has then refused the press and no click was
// played.
bool SettingManager::Press() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return false;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  return true;
}

// Both parts matter to the callers: Login uses the instance without a test of its own, and a
// present instance may still be uninitialised.
bool SettingManager::FacebookReady() const {
  FacebookLoginScript* facebook = FacebookLoginScript::instance.get();
  return facebook && facebook->Inited;
}

// Clearing ResetFaceBook lets Update set the picture again each time the panel opens, so a login
// or logout made meanwhile is shown.
void SettingManager::OnEnable() {
  ResetFaceBook = false;
  Reset();
  if (debugButton) debugButton->SetActive(GameData::isDebugOn);
  if (InfoText) InfoText->gameObject().SetActive(true);
}

void SettingManager::Start() { SetSwitchIcons(); }

void SettingManager::SetSwitchIcons() {
  SoundManager* sound = SoundManager::Instance();
  // Index 0 is the off icon and index 1 the on icon. A list too short for the index gives an empty
  // sprite instead of a read past its end.
  auto pick = [](const std::vector<dw::Sprite>& icons, bool on) {
    const size_t index = on ? 1 : 0;
    return index < icons.size() ? icons[index] : dw::Sprite();
  };
  SetSprite(soundImage, pick(SoundImages, sound->SoundOn()));
  SetSprite(musicImage, pick(MusicImages, sound->MusicOn()));
}

void SettingManager::Update() {
  // Runs until the data is loaded and a picture is known, then once per opening. While the picture
  // is empty the flag stays clear and the next frame tries again.
  if (!ResetFaceBook && GameData::loadedGameData) {
    const std::string& picture = GameData::Instance()->FacebookProfileSprite();
    if (!picture.empty()) {
      ResetFaceBook = true;
      SetSprite(FbImage, FacebookLoginScript::IsFBLogin() ? dw::Sprite(picture) : FbSprite);
      setFbDetails();
    }
  }
  MapScreen* map = MapScreen::Instance();
  // The flag is cleared only after the texts are rebuilt, so one language change leads to one
  // Reset here.
  if (map && map->LanguageChanged) {
    Reset();
    map->LanguageChanged = false;
  }
}

// Opening the panel also serves as a retry of the Facebook start when the earlier one has not
// finished.
void SettingManager::Reset() {
  FacebookLoginScript* facebook = FacebookLoginScript::instance.get();
  if (facebook && !facebook->Inited) {
    dw::Log::Info("Facebook Init Called Again At Setting Menu");
    facebook->StartFacebookInit();
  }
  setFbDetails();
  const std::string font = StringConstant::getFont();
  SetMapText(TittleText, StringConstant::Settings, font);
  SetMapText(LanguageText, StringConstant::Language, font);
  SetMapText(RateusText, StringConstant::About_us, StringConstant::getEnglishFont());
  // The language button shows for area indexes 0 to 5 and is hidden from 6 on.
  if (LangButton) LangButton->SetActive(LevelDesigner::Instance()->AreaIndex() < 6);
}

// The logged-in branch returns before the logout clean-up. If Facebook still reports a login when
// the delayed call comes, logoutCalled stays set and the next call that finds the player logged
// out restores the default picture and calls OnFBLogOut, once.
void SettingManager::setFbDetails() {
  const std::string font = StringConstant::getFont();
  const std::string english = StringConstant::getEnglishFont();
  if (FacebookLoginScript::IsFBLogin()) {
    SetMapText(FacebookText, StringConstant::LogOut, font);
    SetMapText(InfoText, kUserIdPrefix + PlayerProfile::getInstance()->userid, english);
    SetMapText(UserName, GameData::Instance()->FacebookProfileName(), english);
    SetMapText(FbTip, " ", font);
    return;
  }
  SetMapText(FacebookText, StringConstant::LogIn, font);
  SetMapText(InfoText, " ", english);
  SetMapText(UserName, StringConstant::User_Name, english);
  SetMapText(FbTip, StringConstant::SaveYourProgress, font);
  if (logoutCalled) {
    SetSprite(FbImage, FbSprite);
    if (FacebookLoginScript* facebook = FacebookLoginScript::instance.get()) facebook->OnFBLogOut();
    logoutCalled = false;
  }
}

// Shows the user id without asking for a Facebook login, unlike setFbDetails.
void SettingManager::setAppleId() {
  SetMapText(InfoText, kUserIdPrefix + PlayerProfile::getInstance()->userid, StringConstant::getEnglishFont());
}

// The map's own closer and opener ask the help's gate and play the click.
void SettingManager::CloseSettingPanel() {
  if (GameManager* map = Map()) map->CloseSettingPanel();
}

// With debug on, each press also grants 100 coins and one ticket. The icons are set after the
// switch because they are read from the sound manager's new state.
void SettingManager::SoundButtonPressed() {
  if (!Press()) return;
  if (GameData::isDebugOn) {
    GameData::Instance()->AddCoins(100);
    GameData::Instance()->AddTicket(1);
  }
  SoundManager::Instance()->SwitchSound();
  SetSwitchIcons();
}

// Take care with debug on: the press also turns Facebook off and queues a request to delete the
// user's data, besides switching the music.
void SettingManager::MusicButtonPressed() {
  if (!Press()) return;
  if (GameData::isDebugOn) {
    GameData::FacebookEnable = false;
    HttpRequestHandler::Instance()->addHttpRequest(VEXEL_HTTP_STATE::DELETE_USER_DATA);
  }
  SoundManager::Instance()->SwitchMusic();
  SetSwitchIcons();
}

void SettingManager::LanguagePressed() {
  if (GameManager* map = Map()) map->OpenLanguagePanel();
}

void SettingManager::RateUsPressed() {
  if (!Press()) return;
  VexelConstant::RateUsPressed();
}

void SettingManager::AboutUs() {
  if (!Press()) return;
  if (GameManager* map = Map()) map->OpenAboutPoup();
}

void SettingManager::PrivacyPolicyPressed() {
  if (!Press()) return;
  dw::PlatformModule& platform = engine().Module<dw::PlatformModule>();
  const std::string address = platform.settings().GetString("app.privacyUrl");
  try {
    // An empty address ends the test before OpenUrl is called, and both cases log the same
    // warning. The catch keeps a failing platform call from leaving the button handler.
    if (address.empty() || !platform.device().OpenUrl(address))
      dw::Log::Warning("The privacy policy page could not be opened");
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("The privacy policy page could not be opened: ") + e.what());
  }
}

// Call only after FacebookReady has answered true, as the instance is used here without a null
// test. The attempt is reported to analytics before the login starts, so failed logins are counted
// too.
void SettingManager::Login() {
  CustomAnalytics::Instance()->FacebookLoginAttempt("SettingScreen");
  FacebookLoginScript::instance->FBLogin(true);
}

// The same button logs in and out, depending on the present state. After a logout the labels are
// not written at once but 0.2 seconds later, by when the login state may have changed.
void SettingManager::FacebookConnect() {
  if (!Press()) return;
  if (!FacebookReady()) {
    Toaster::Instance()->ShowToastMessage(StringConstant::Please_check_network_restart);
    return;
  }
  if (FacebookLoginScript::IsFBLogin()) {
    FacebookLoginScript::instance->CallFBLogout();
    logoutCalled = true;
    Invoke([this] { setFbDetails(); }, kRelabelAfterLogout, "setFbDetails");
    return;
  }
  Login();
}

// Unlike the button, the picture only logs in; pressing it while logged in plays the click and
// does nothing more.
void SettingManager::FacebookImageConnect() {
  if (!Press()) return;
  if (!FacebookReady()) {
    Toaster::Instance()->ShowToastMessage(StringConstant::Please_check_network_restart);
    return;
  }
  if (!FacebookLoginScript::IsFBLogin()) Login();
}

// Counts one play and gives one star before moving on, so both are set while the won level is
// still the current one.
void SettingManager::DebugWinStep() {
  GameData* game = GameData::Instance();
  game->IncrementLevelPlayedCount();
  game->StarCount(1);
  game->MoveToNextLevel();
}

void SettingManager::AfterDebugWins() {
  const int area = LevelDesigner::Instance()->AreaIndex();
  // The area may lie outside the list or its entry may be empty; the decorations are then left
  // alone, but the map part below still runs.
  if (area >= 0 && area < static_cast<int>(AreaDecorativeObjects.size())) {
    if (dw::GameObject* holder = AreaDecorativeObjects[static_cast<size_t>(area)].get()) {
      for (int i = 0; i < holder->transform().childCount(); ++i)
        if (auto* decorative = holder->transform().GetChild(i)->gameObject().GetComponent<BgDecorationManager>())
          decorative->CheckStatus(false);
    }
  }
  // The panel is closed before the map's play action starts, so it does not stay open over what
  // follows.
  if (GameManager* map = Map()) {
    map->CloseSettingPanel();
    map->OnMapPlayPressedWithOutSound(area);
  }
}

// The debug test stands first, so with debug off neither the help is asked nor a click played.
void SettingManager::OnDebugLvlPressed() {
  if (!GameData::isDebugOn || !Press()) return;
  DebugWinStep();
  AfterDebugWins();
}

// Wins until the unlocked level reaches the maximum, then six times more. If each win unlocks one
// level, going from 3 to a maximum of 5 takes two wins, eight in all. The loop relies on
// DebugWinStep raising UnlockedLevel. The decorations and the map are refreshed once, at the end.
void SettingManager::OnDebugLocPressed() {
  if (!GameData::isDebugOn || !Press()) return;
  GameData* game = GameData::Instance();
  while (game->UnlockedLevel() < game->MaxLevels()) DebugWinStep();
  for (int i = 0; i < kDebugExtraWins; ++i) DebugWinStep();
  AfterDebugWins();
}

using SM = SettingManager;
// The registered names are strings of their own, so renaming a member in C++ does not change them,
// and content that uses a name needs the string kept as it is.
DISHWOLD_COMPONENT(SettingManager)
    .field("AreaDecorativeObjects", &SM::AreaDecorativeObjects)
    .field("debugButton", &SM::debugButton)
    .field("LangButton", &SM::LangButton)
    .field("soundImage", &SM::soundImage)
    .field("musicImage", &SM::musicImage)
    .field("SoundImages", &SM::SoundImages)
    .field("MusicImages", &SM::MusicImages)
    .field("TittleText", &SM::TittleText)
    .field("InfoText", &SM::InfoText)
    .field("FacebookText", &SM::FacebookText)
    .field("LanguageText", &SM::LanguageText)
    .field("RateusText", &SM::RateusText)
    .field("FbImage", &SM::FbImage)
    .field("FbSprite", &SM::FbSprite)
    .field("UserName", &SM::UserName)
    .field("FbTip", &SM::FbTip)
    .method("CloseSettingPanel", &SM::CloseSettingPanel)
    .method("SoundButtonPressed", &SM::SoundButtonPressed)
    .method("MusicButtonPressed", &SM::MusicButtonPressed)
    .method("LanguagePressed", &SM::LanguagePressed)
    .method("RateUsPressed", &SM::RateUsPressed)
    .method("AboutUs", &SM::AboutUs)
    .method("PrivacyPolicyPressed", &SM::PrivacyPolicyPressed)
    .method("FacebookConnect", &SM::FacebookConnect)
    .method("FacebookImageConnect", &SM::FacebookImageConnect)
    .method("OnDebugLvlPressed", &SM::OnDebugLvlPressed)
    .method("OnDebugLocPressed", &SM::OnDebugLocPressed)
    .method("AppleLogin", &SM::AppleLogin)
    .method("AppleLogout", &SM::AppleLogout)
    .method("setFbDetails", &SM::setFbDetails);
