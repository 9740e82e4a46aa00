/*
 * Follows a language choice from the request to its effects: the current language, the stored
 * preference, the analytics report, the font and the texts in StringConstant. Tests that need
 * their own sheets call UseOwnContent and write them before placing the Localise component.
 * CustomAwake then applies the stored language, while selectLanguage makes a new choice, reports
 * it and stores it. Some tests start the engine again on the same folder to show what outlasts a
 * process.
 */
#include <gtest/gtest.h>

#include "TextFixture.hpp"
#include "engine/platform/Preferences.hpp"
#include "telemetry/CustomAnalytics.hpp"

// Records each reported language with what the store held at that moment.
class RecordingAnalytics : public CustomAnalytics {
 public:
  std::vector<std::string> reports;
  // The preference is read during the call, so each entry records whether the report came before
  // or after the store.
  void logGameLanguageSelectedEvent(const std::string& lang) override {
    reports.push_back(lang + " (stored: " + dw::PlayerPrefs::GetString("lang", "none") + ")");
  }
};

namespace {

class LocaliseTest : public TextFixture {
 protected:
  // English and Russian texts for every key; "ru " before the key in Russian.
  void WriteEnglishAndRussian() {
    WriteFullSheet("Texts.csv", {"English", "Russian"}, [](const std::string& language, const std::string& key) {
      return language == "Russian" ? "ru " + key : "en " + key;
    });
  }
};

TEST_F(LocaliseTest, SelectLanguageTakesOnlyTheOfferedNames) {
  UseOwnContent();
  WriteEnglishAndRussian();
  Localise* localise = PlaceLocalise();
  struct Case {
    const char* asked;
    const char* chosen;
  };
  // Names must match exactly, including case and spaces, and anything else falls back to English.
  // "German" falls back because the offered name is "Germany".
  const Case cases[] = {
      {"Russian", "Russian"}, {"German", "English"},   {"Germany", "Germany"}, {"", "English"},
      {"russian", "English"}, {"Bhasha", "Bhasha"},     {"Hindi ", "English"},  {"Hindi", "Hindi"},
  };
  for (const Case& c : cases) {
    // Several cases end in English, so without clearing, a line logged by an earlier case could
    // satisfy the log check.
    log().Clear();
    localise->selectLanguage(c.asked);
    EXPECT_EQ(LocalizationManager::Language(), c.chosen) << c.asked;
    // The fallback is what gets stored, not the name that was asked for.
    EXPECT_EQ(dw::PlayerPrefs::GetString("lang"), c.chosen) << c.asked;
    EXPECT_TRUE(log().Contains(std::string("Selected  Language ------ ") + c.chosen)) << c.asked;
  }
}

TEST_F(LocaliseTest, TheChoiceIsReportedBeforeItIsStored) {
  UseOwnContent();
  auto* analytics = engine().CreateGameObject("Analytics")->AddComponent<RecordingAnalytics>();
  Localise* localise = PlaceLocalise();
  localise->selectLanguage("Russian");
  localise->selectLanguage("German");
  // The second report still sees Russian, which proves both that the first choice was stored and
  // that the second was not stored yet.
  EXPECT_EQ(analytics->reports, (std::vector<std::string>{"Russian (stored: none)", "English (stored: Russian)"}));
  // Neither applying a language directly nor loading the stored one counts as a choice by the
  // player, so the number of reports stays at two.
  localise->SetLocalization("Hindi");
  localise->CustomAwake();
  EXPECT_EQ(analytics->reports.size(), 2u);
}

TEST_F(LocaliseTest, FontsFollowTheLanguage) {
  UseOwnContent();
  Localise* localise = PlaceLocalise();
  struct Case {
    const char* language;
    const char* font;
  };
  // Hindi and Russian have fonts of their own; the others share the English one. SetLocalization
  // also accepts a name that is not offered, and Klingon gets the English font.
  const Case cases[] = {{"English", "E"},  {"Hindi", "H"},      {"Russian", "R"}, {"French", "E"},
                        {"Germany", "E"},  {"Japanese", "E"},   {"Korean", "E"},  {"Portuguese", "E"},
                        {"Spanish", "E"},  {"Bhasha", "E"},     {"Klingon", "E"}};
  for (const Case& c : cases) {
    localise->SetLocalization(c.language);
    EXPECT_EQ(Localise::getFont(), c.font) << c.language;
    EXPECT_EQ(StringConstant::getFont(), c.font) << c.language;
    EXPECT_EQ(StringConstant::getDecorFont(DecorativeId::C8_DEC1), c.font) << c.language;
  }
  EXPECT_EQ(Localise::getEnglishFont(), "E");
  EXPECT_EQ(StringConstant::getEnglishFont(), "E");
  EXPECT_EQ(Localise::getHindiFont(), "H");
  // SetLocalization stores nothing.
  EXPECT_FALSE(dw::PlayerPrefs::HasKey("lang"));
}

TEST_F(LocaliseTest, TheShippedFontNames) {
  // No own content is set up here, so the real font names apply. Russian and English share one
  // font in it, a difference that the single-letter names of the other tests make visible.
  EXPECT_EQ(Localise::getEnglishFont(), "DejaVuSans");
  EXPECT_EQ(Localise::getHindiFont(), "NotoSansDevanagari");
  LocalizationManager::Language("Russian");
  EXPECT_EQ(Localise::getFont(), "DejaVuSans");
}

TEST_F(LocaliseTest, FirstStartShowsEnglishAndAChosenLanguageHoldsOnTheNextStart) {
  // The content handle is kept because the restart below needs the same folder, with its sheets
  // and stored preference.
  auto content = UseOwnContent();
  WriteEnglishAndRussian();
  Localise* localise = PlaceLocalise();
  localise->CustomAwake();
  EXPECT_EQ(LocalizationManager::Language(), "English");
  EXPECT_EQ(StringConstant::Touch_To_Continue, "en Touch_To_Continue");
  EXPECT_TRUE(log().Contains("Loaded  Language ------ English"));

  localise->selectLanguage("Russian");
  EXPECT_EQ(StringConstant::Touch_To_Continue, "ru Touch_To_Continue");
  EXPECT_EQ(Localise::getFont(), "R");

  StartEngine(content);  // a new process on the same data folder
  // A restart puts the built-in texts back. Russian returns only once CustomAwake has read the
  // preference.
  EXPECT_EQ(StringConstant::Touch_To_Continue, "Touch To Continue");
  PlaceLocalise()->CustomAwake();
  EXPECT_EQ(LocalizationManager::Language(), "Russian");
  EXPECT_EQ(StringConstant::Touch_To_Continue, "ru Touch_To_Continue");
  // This text stays English although Russian is loaded, so it is not among those refilled from the
  // sheets.
  EXPECT_EQ(StringConstant::About_us, "About Us");
  EXPECT_TRUE(log().Contains("Loaded  Language ------ Russian"));
}

TEST_F(LocaliseTest, AStoredLanguageWithoutSheetsKeepsTheEnglishTexts) {
  UseOwnContent();
  WriteEnglishAndRussian();
  // Writing the preference directly goes around the name check in selectLanguage. CustomAwake
  // takes the stored name as it is, so the language changes while the texts stay as they were.
  dw::PlayerPrefs::SetString("lang", "Klingon");
  PlaceLocalise()->CustomAwake();
  EXPECT_EQ(LocalizationManager::Language(), "Klingon");
  EXPECT_TRUE(log().Contains("Language not found: Klingon"));
  EXPECT_EQ(StringConstant::Touch_To_Continue, "Touch To Continue");
  EXPECT_FALSE(StringConstant::LangChanged);
  EXPECT_EQ(Localise::getFont(), "E");
}

TEST_F(LocaliseTest, CustomAwakeTwiceReadsNothingNew) {
  UseOwnContent();
  WriteEnglishAndRussian();
  Localise* localise = PlaceLocalise();
  localise->CustomAwake();
  // The new file changes one key and lacks all others. The old text and the surviving "Skip" key
  // show that the table of the first read is still in use.
  WriteFile("Localization/Texts.csv", "Key,English\nTouch_To_Continue,changed\n");
  localise->CustomAwake();
  EXPECT_EQ(StringConstant::Touch_To_Continue, "en Touch_To_Continue");
  EXPECT_EQ(LocalizationManager::localised().at("English").count("Skip"), 1u);
}

TEST_F(LocaliseTest, HindiWithALegacyGlyphFontGoesThroughTheConverter) {
  UseOwnContent();
  // Unicode stores the consonant before its vowel sign, but the sign is drawn to the left. The
  // legacy font needs drawing order, so the converted text has the sign's "f" before the
  // consonant's "d".
  WriteFullSheet("Texts.csv", {"Hindi"}, [](const std::string&, const std::string&) { return "\u0915\u093F"; });
  Localise* localise = PlaceLocalise(R"({"hindiFontLegacyGlyphs": true})");
  localise->selectLanguage("Hindi");
  EXPECT_EQ(StringConstant::Touch_To_Continue, "fd");
  // This message joins two sheet texts with a line break, and both halves have been converted.
  EXPECT_EQ(StringConstant::DailyTaskMsg, "fd\nfd");

  StartEngine(ownContent_->path());
  PlaceLocalise()->CustomAwake();  // a Unicode Hindi font, as shipped
  EXPECT_EQ(StringConstant::Touch_To_Continue, "\u0915\u093F");
}

TEST_F(LocaliseTest, TheServiceIsASingletonComponent) {
  UseOwnContent();
  Localise* placed = PlaceLocalise();
  // Looking up the singleton must find the component already placed and not create a second one.
  EXPECT_EQ(Singleton<Localise>::Instance(), placed);
  EXPECT_EQ(placed->gameObject().name(), "Localise");
}

}  // namespace
