/*
 * Leads from the splash to the map scene. StartGame is the gate: with LangSelected set it goes on
 * to StartLoading and loadMapScreen; otherwise it opens the language pop-up, whose confirm path
 * comes back to StartGame once the pop-up has closed. The pop-up and the optional wait before the
 * map run as coroutines. LangSelected is read from the preferences in Start, so Start must have
 * run before StartGame decides.
 */
#include "core/SplashLoader.hpp"

#include "core/Constant.hpp"
#include "core/Localise.hpp"
#include "core/LocalizationManager.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TemplatePrep.hpp"
#include "economy/RewardManager.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/Text.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/LanguageSelectionHandler.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
constexpr const char* kLangSelectedKey = "LangSelected";
// Child positions inside LangUi; reordering the pop-up's children in content breaks the lookups
// made with them.
constexpr int kButtons = 1;
constexpr int kFrame = 2;

SoundManager& Sounds() { return *Singleton<SoundManager>::Instance(); }
}  // namespace

void SplashLoader::Start() {
  // The wipe comes before the read below: with CLEAR_DATA set, no stored choice survives and the
  // language is asked again.
  if (Singleton<RewardManager>::Instance()->CLEAR_DATA) dw::PlayerPrefs::DeleteAll();
  if (dw::PlayerPrefs::HasKey(kLangSelectedKey)) {
    std::string text = dw::PlayerPrefs::GetString(kLangSelectedKey);
    if (auto value = dw::text::ParseBool(text)) LangSelected = *value;
    else dw::Log::Warning("Stored LangSelected could not be read ('" + text + "'); the language is asked again");
  }
}

void SplashLoader::PlaySound() {
  Sounds().PlaySound(SoundId::SPLASH_MUSIC);
  Singleton<Localise>::Instance()->CustomAwake();
}

void SplashLoader::PlayLogoSound() {
  Sounds().PlaySound(SoundId::LOGO_SOUND);
  Singleton<Localise>::Instance()->CustomAwake();
}

void SplashLoader::ShowStory() { StartGame(); }

void SplashLoader::StartGame() {
  // On the second pass, after the pop-up, the flag set below is already true, which ends the
  // circle between StartGame and CloseLanguageMenu.
  if (LangSelected) {
    StartLoading();
    return;
  }
  // Stored before the choice: leaving while the pop-up is open skips it next time.
  LangSelected = true;
  dw::PlayerPrefs::SetString(kLangSelectedKey, "True");
  dw::PlayerPrefs::Save();
  StartCoroutine(ShowLangPopUp());
}

// Null when LangUi is unset or has no such child, so callers test the result and skip that step.
dw::GameObject* SplashLoader::LangChild(int index) const {
  if (!LangUi) return nullptr;
  dw::Transform* child = LangUi->transform().GetChild(index);
  return child ? &child->gameObject() : nullptr;
}

dw::Routine SplashLoader::ShowLangPopUp() {
  if (LangUi) LangUi->SetActive(true);
  // The frame grows to full size in 0.2 s, and the buttons are switched on only after a wait of
  // the same length.
  if (dw::GameObject* frame = LangChild(kFrame)) engine().Module<dw::Tweens>().Scale(frame->transform(), 1.0f, 0.2f);
  Sounds().PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.2f);
  if (dw::GameObject* buttons = LangChild(kButtons)) buttons->SetActive(true);
}

void SplashLoader::OnLangSelection() { StartCoroutine(CloseLanguageMenu()); }

dw::Routine SplashLoader::CloseLanguageMenu() {
  auto* handler = LangUi ? LangUi->GetComponent<LanguageSelectionHandler>() : nullptr;
  // Without a handler on LangUi the current language is selected again, so confirming still goes
  // through selectLanguage.
  Singleton<Localise>::Instance()->selectLanguage(handler ? handler->language : LocalizationManager::Language());
  if (dw::GameObject* buttons = LangChild(kButtons)) buttons->SetActive(false);
  // The frame shrinks to 0 in 0.1 s; LangUi is hidden only after the same wait, as hiding it at
  // once would cut the shrinking off.
  if (dw::GameObject* frame = LangChild(kFrame)) engine().Module<dw::Tweens>().Scale(frame->transform(), 0.0f, 0.1f);
  Sounds().PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(0.1f);
  if (LangUi) LangUi->SetActive(false);
  StartGame();
}

void SplashLoader::StartLoading() {
  if (Splash) Splash->SetActive(true);
  if (LoadUi) LoadUi->SetActive(true);
  if (LoadingText) {
    const std::string& word = StringConstant::Loading;
    // Hindi shows the bare word; other languages get three leading spaces and three dots, so
    // "Loading" becomes "   Loading...".
    LoadingText->text(LocalizationManager::Language() == "Hindi" ? word : "   " + word + "...");
    LoadingText->font(dw::Font(Localise::getFont()));
  }
  loadMapScreen();
}

// A template whose file is not in the content is skipped, and a false result from Prepare is
// ignored, since opening the map does not depend on it.
void SplashLoader::PrepareLevelTemplates(dw::Engine& engine) {
  for (const char* name : {"LevelPanels", "GameplayHud"})
    if (engine.content().Exists(std::string("templates/") + name + ".json"))
      template_prep::Prepare(engine, dw::Template{name});
}

void SplashLoader::loadMapScreen() {
  Singleton<CustomAnalytics>::Instance()->GameLoadingStarted();
  // Done before the hold starts, so its time adds to MinLoadingSeconds instead of counting towards
  // it.
  PrepareLevelTemplates(engine());
  // Both flags are set ahead of either path to LoadScene, so they are in place when the map scene
  // starts.
  Constant::FromIngame = false;
  Constant::FromLogo = true;
  if (MinLoadingSeconds > 0) StartCoroutine(LoadMapAfterHold());
  else engine().LoadScene(kMapScene);
}

dw::Routine SplashLoader::LoadMapAfterHold() {
  co_await dw::RealSeconds(MinLoadingSeconds);
  engine().LoadScene(kMapScene);
}

DISHWOLD_COMPONENT(SplashLoader)
    .field("Splash", &SplashLoader::Splash)
    .field("LangUi", &SplashLoader::LangUi)
    .field("LoadUi", &SplashLoader::LoadUi)
    .field("LoadingText", &SplashLoader::LoadingText)
    .field("MinLoadingSeconds", &SplashLoader::MinLoadingSeconds)
    .method("PlaySound", &SplashLoader::PlaySound)
    .method("PlayLogoSound", &SplashLoader::PlayLogoSound)
    .method("ShowStory", &SplashLoader::ShowStory)
    .method("StartGame", &SplashLoader::StartGame)
    .method("StartLoading", &SplashLoader::StartLoading)
    .method("loadMapScreen", &SplashLoader::loadMapScreen)
    .method("OnLangSelection", &SplashLoader::OnLangSelection);
