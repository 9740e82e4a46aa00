/*
 * Drives the pause menu and the leave-level and recipe book buttons, keeping the game state, the
 * time scale and the menu in step. A pause moves GAMEPLAY to PAUSE_SCREEN at once, and Opening
 * stops the clock when the clip's time is over. Resume, replay and home then pass one gate,
 * NavigationAllowed, and restart the clock before anything else is waited for. Resume and home end
 * in Closing, which clears the three press flags for the next pause; replay ends in a scene load
 * instead.
 */
#include "level_ui/PlayAnimationManager.hpp"

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "help/HelpGenerator.hpp"
#include "level/GameLoader.hpp"
#include "level_ui/HudMenu.hpp"
#include "level_ui/UIManager.hpp"

namespace {
void Play(SoundId id) { SoundManager::Instance()->PlaySound(id); }
// Without a HelpGenerator no help counts as showing, so pausing is not blocked.
bool ShowingHelp() {
  HelpGenerator* help = HelpGenerator::Instance();
  return help && help->IsShowingHelp();
}
}  // namespace

void PlayAnimationManager::Start() {
  instance = this;
  // Makes the pictures match the settings before the menu is first opened.
  ShowSwitches();
}

dw::GameObject* PlayAnimationManager::Menu() const { return ObjectAnim ? &ObjectAnim->gameObject() : nullptr; }

// Zero without an animator: the routines then skip that wait but still do the rest of their work.
float PlayAnimationManager::ClipLength() const { return ObjectAnim ? ObjectAnim->GetClipLength(animClip) : 0.0f; }

void PlayAnimationManager::ShowSwitches() {
  SoundManager* sound = SoundManager::Instance();
  // Picture 0 is off and picture 1 is on, so a list with fewer than two is left unused.
  if (soundImage && SoundImages.size() > 1) soundImage->sprite(SoundImages[sound->soundOn ? 1 : 0]);
  if (musicImage && MusicImages.size() > 1) musicImage->sprite(MusicImages[sound->musicOn ? 1 : 0]);
}

void PlayAnimationManager::PauseButtonPressed(bool) {
  // After a resume the state is GAMEPLAY again while the menu is still closing; pausebuttonPress
  // is what turns a new press away until Closing has finished.
  if (ShowingHelp() || pausebuttonPress || Constant::CurrentState() != Constant::GAMEPLAY) return;
  pausebuttonPress = true;
  if (BlackLayer) BlackLayer->SetActive(true);
  if (dw::GameObject* menu = Menu()) {
    menu->SetActive(true);
    // The menu opens with its controller's first state each time it is shown.
    if (const dw::AnimatorController* c = ObjectAnim->controller(); c && !c->states().empty())
      ObjectAnim->Play(c->states()[static_cast<size_t>(c->entry())].name);
  }
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  Play(SoundId::BUTTON_PRESS_SOUND);
  HudMenu::Instance()->HideButtons();
  StopCoroutine(closing_);
  opening_ = StartCoroutine(Opening());
}

dw::Routine PlayAnimationManager::Opening() {
  // The level runs on while the menu opens. Only afterwards does the clock stop and
  // AllowPlaybuttonPress let the menu's choices through.
  co_await dw::Seconds(ClipLength());
  SoundManager::Instance()->StopAllMachineSounds();
  dw::Time::timeScale(0);
  AllowPlaybuttonPress = true;
}

// Resume, replay and home all wait for the menu to have opened, and only the
// first of them counts.
bool PlayAnimationManager::NavigationAllowed() const {
  return !playbuttonPress && AllowPlaybuttonPress && Constant::CurrentState() == Constant::PAUSE_SCREEN;
}

void PlayAnimationManager::PlayButtonPressed() {
  if (!NavigationAllowed()) return;
  playbuttonPress = true;
  // The clock restarts before the closing clip and its wait begin, so neither starts at time scale
  // zero.
  dw::Time::timeScale(1);
  Constant::CurrentState(Constant::GAMEPLAY);
  Play(SoundId::BUTTON_PRESS_SOUND);
  DisbleObject();
}

void PlayAnimationManager::DisbleObject() {
  if (ObjectAnim) ObjectAnim->Play(animClip);
  StopCoroutine(closing_);
  closing_ = StartCoroutine(Closing());
}

dw::Routine PlayAnimationManager::Closing() {
  co_await dw::Seconds(ClipLength());
  if (dw::GameObject* menu = Menu()) menu->SetActive(false);
  if (BlackLayer) BlackLayer->SetActive(false);
  HudMenu::Instance()->ShowButtons();
  // Cleared last, when the menu is hidden and the display's buttons are back, so a new pause
  // starts from a closed menu.
  pausebuttonPress = false;
  playbuttonPress = false;
  AllowPlaybuttonPress = false;
}

void PlayAnimationManager::ReplayButtonPressed() {
  if (!NavigationAllowed()) return;
  // Closing does not run on this path, so the flag stays set and no second choice gets in before
  // the scene changes.
  playbuttonPress = true;
  dw::Time::timeScale(1);
  Play(SoundId::BUTTON_PRESS_SOUND);
  StopCoroutine(closing_);
  closing_ = StartCoroutine(Replaying());
}

// Closes the menu, brings up the map view and then loads the map scene. With a clip of 0.5 s the
// map view comes after 0.7 s, and the load follows GameData::OpeningTime later.
dw::Routine PlayAnimationManager::Replaying() {
  if (ObjectAnim) ObjectAnim->Play(animClip);
  co_await dw::Seconds(ClipLength());
  if (BlackLayer) BlackLayer->SetActive(false);
  co_await dw::Seconds(0.2f);
  SoundManager::Instance()->StopAllMachineSounds();
  Constant::CurrentState(Constant::MAP_SCREEN);
  if (GameLoader* loader = GameLoader::instance.get()) loader->ShowMap();
  co_await dw::Seconds(GameData::OpeningTime);
  // Both are statics that outlive the scene, and they are set before the load so that code
  // starting in the new scene can read them.
  Constant::FromIngame = true;
  Constant::OnPauseReplayPressed = true;
  engine().LoadScene(LevelDesigner::MAP_SCENE_INDEX);
  if (dw::GameObject* menu = Menu()) menu->SetActive(false);
}

// Unlike resume, this does not set the state back to GAMEPLAY; UIManager takes over while Closing
// hides the menu in the background.
void PlayAnimationManager::HomeButtonPressed() {
  if (!NavigationAllowed()) return;
  playbuttonPress = true;
  dw::Time::timeScale(1);
  if (BlackLayer) BlackLayer->SetActive(false);
  Play(SoundId::BUTTON_PRESS_SOUND);
  DisbleObject();
  UIManager::Instance()->OnPauseHomePressed();
}

// The switches change the setting and its picture; the menu stays open.
void PlayAnimationManager::SoundButtonPressed() {
  // The click is asked for before the switch, while the old setting still holds.
  Play(SoundId::BUTTON_PRESS_SOUND);
  SoundManager::Instance()->SwitchSound();
  ShowSwitches();
}

void PlayAnimationManager::MusicButtonPressed() {
  Play(SoundId::BUTTON_PRESS_SOUND);
  SoundManager::Instance()->SwitchMusic();
  ShowSwitches();
}

// Counts only while the leave question is open, so a repeated press does nothing once the state
// has moved on. The answer true goes to UIManager, and no state is set here.
void PlayAnimationManager::LeaveLevelYesPressed() {
  if (Constant::CurrentState() != Constant::LEAVE_LEVEL_POPUP_SCREEN) return;
  dw::Time::timeScale(1);
  Play(SoundId::BUTTON_PRESS_SOUND);
  UIManager::Instance()->OncloseLeaveLevelScreen(true);
}

void PlayAnimationManager::LeaveLevelNoPressed() {
  if (Constant::CurrentState() != Constant::LEAVE_LEVEL_POPUP_SCREEN) return;
  dw::Time::timeScale(1);
  Play(SoundId::BUTTON_PRESS_SOUND);
  UIManager::Instance()->OncloseLeaveLevelScreen(false);
  // Set after the popup's own closing, so play resumes whatever state that call left behind.
  Constant::CurrentState(Constant::GAMEPLAY);
}

void PlayAnimationManager::RecipeBookPressed() {
  HelpGenerator* help = HelpGenerator::Instance();
  // Besides normal play, this needs the help not to be busy with an earlier press; a level without
  // a HelpGenerator passes that part.
  if ((help && help->IsInRecipeBookPress()) || Constant::CurrentState() != Constant::GAMEPLAY) return;
  Play(SoundId::BUTTON_PRESS_SOUND);
  SoundManager::Instance()->StopAllMachineSounds();
  UIManager::Instance()->OpenRecipeBook();
}

DISHWOLD_COMPONENT(PlayAnimationManager)
    .field("BlackLayer", &PlayAnimationManager::BlackLayer)
    .field("ObjectAnim", &PlayAnimationManager::ObjectAnim)
    .field("animClip", &PlayAnimationManager::animClip)
    .field("soundImage", &PlayAnimationManager::soundImage)
    .field("musicImage", &PlayAnimationManager::musicImage)
    .field("SoundImages", &PlayAnimationManager::SoundImages)
    .field("MusicImages", &PlayAnimationManager::MusicImages)
    .method("PauseButtonPressed", &PlayAnimationManager::PauseButtonPressed)
    .method("PlayButtonPressed", &PlayAnimationManager::PlayButtonPressed)
    .method("ReplayButtonPressed", &PlayAnimationManager::ReplayButtonPressed)
    .method("HomeButtonPressed", &PlayAnimationManager::HomeButtonPressed)
    .method("SoundButtonPressed", &PlayAnimationManager::SoundButtonPressed)
    .method("MusicButtonPressed", &PlayAnimationManager::MusicButtonPressed)
    .method("LeaveLevelYesPressed", &PlayAnimationManager::LeaveLevelYesPressed)
    .method("LeaveLevelNoPressed", &PlayAnimationManager::LeaveLevelNoPressed)
    .method("RecipeBookPressed", &PlayAnimationManager::RecipeBookPressed);
