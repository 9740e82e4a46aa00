/*
 * Ties the stored "lang" preference to LocalizationManager and to the texts of StringConstant. At
 * start and on a switch alike, the language is set first and the texts are reloaded afterwards.
 * The fonts sit in a static shared by the process, which lets the static getters answer without an
 * instance; Awake fills it from the configured fields.
 */
#include "core/Localise.hpp"

#include <algorithm>

#include "core/LocalizationManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

struct Fonts {
  std::string hindi = "NotoSansDevanagari";
  std::string english = "DejaVuSans";
  std::string russian = "DejaVuSans";
};

Fonts& fonts() {
  static Fonts f;
  return f;
}

}  // namespace

const std::array<std::string, 10>& Localise::LanguageNames() {
  static const std::array<std::string, 10> names = {"English", "Hindi",      "French",  "Germany", "Japanese",
                                                    "Korean",  "Portuguese", "Russian", "Spanish", "Bhasha"};
  return names;
}

void Localise::Awake() {
  Fonts& f = fonts();
  // An empty field keeps the name already held, whereas the legacy glyph flag below is overwritten
  // each time.
  if (!hindiFont.empty()) f.hindi = hindiFont;
  if (!EnglishFont.empty()) f.english = EnglishFont;
  if (!RussianFont.empty()) f.russian = RussianFont;
  LocalizationManager::LegacyHindiGlyphs(hindiFontLegacyGlyphs);
}

std::string Localise::getFont() {
  const std::string& language = LocalizationManager::Language();
  if (language == "Hindi") return fonts().hindi;
  if (language == "Russian") return fonts().russian;
  // Languages without a font of their own, French for example, use the English one.
  return fonts().english;
}

std::string Localise::getEnglishFont() { return fonts().english; }

std::string Localise::getHindiFont() { return fonts().hindi; }

void Localise::CustomAwake() {
  // Taken as stored: a value that is no offered language leaves the English texts.
  const std::string language = dw::PlayerPrefs::GetString("lang", "English");
  // Runs the change callbacks before the sheets are read below; a callback that calls Localize
  // makes it load them itself.
  LocalizationManager::Language(language);
  LocalizationManager::Read(LocalizationManager::kFolder);
  StringConstant::reloadText();
  dw::Log::Info("Loaded  Language ------ " + language);
}

void Localise::selectLanguage(std::string language) {
  const auto& names = LanguageNames();
  // The match is exact, so "hindi" in lower case is not found and gives "English".
  const std::string chosen = std::find(names.begin(), names.end(), language) != names.end() ? language : "English";
  LocalizationManager::Language(chosen);
  dw::Log::Info("Selected  Language ------ " + chosen);
  Singleton<CustomAnalytics>::Instance()->logGameLanguageSelectedEvent(chosen);
  // Stored before the texts are reloaded, so the choice is kept even if reloading throws.
  dw::PlayerPrefs::SetString("lang", chosen);
  dw::PlayerPrefs::Save();
  StringConstant::reloadText();
}

// The change callbacks still run, since they belong to LocalizationManager::Language.
void Localise::SetLocalization(const std::string& language) { LocalizationManager::Language(language); }

void Localise::ResetStatics() {
  fonts() = Fonts{};
  Singleton<Localise>::ResetStatics();
}

DISHWOLD_COMPONENT(Localise)
    .field("hindiFont", &Localise::hindiFont)
    .field("EnglishFont", &Localise::EnglishFont)
    .field("RussianFont", &Localise::RussianFont)
    .field("hindiFontLegacyGlyphs", &Localise::hindiFontLegacyGlyphs)
    .method("CustomAwake", &Localise::CustomAwake)
    .method("selectLanguage", &Localise::selectLanguage);
