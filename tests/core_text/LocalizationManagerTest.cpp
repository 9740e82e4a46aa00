/*
 * Tests the text lookup below the Localise component: reading a folder of sheets into one table,
 * finding a key in the current language, converting Hindi and filling in placeholders. The sheets
 * are read once, either by an explicit Read or by the first lookup, and later files are ignored.
 * Language, table, callbacks and the legacy glyph switch are shared static state, so the order of
 * calls within a test matters. A failed lookup throws TranslationMissing.
 */
#include <gtest/gtest.h>

#include "TextFixture.hpp"

namespace {

class LocalizationManagerTest : public TextFixture {};

TEST_F(LocalizationManagerTest, SheetsAreReadInNameOrderAndOnlyOnce) {
  UseOwnContent();
  // The file that sorts second is written first, so the result cannot come from creation order.
  // The base sheet wins for English, while the Russian text of the same key is new and is
  // accepted.
  WriteFile("Localization/20_more.csv", "Key,English,Russian\nShared,from more,ru more\nMore,more,\n");
  WriteFile("Localization/10_base.csv", "Key,English\nShared,from base\nBase,base\n");
  WriteFile("Localization/notes.md", "Key,English\nNotes,not a sheet\n");
  LocalizationManager::Read("Localization");
  // This is a reference to the live table, so the last check of the test sees whatever the second
  // Read did.
  const auto& table = LocalizationManager::localised();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("English").at("Shared"), "from base");
  EXPECT_EQ(table.at("Russian").at("Shared"), "ru more");
  EXPECT_EQ(table.at("English").count("Notes"), 0u);
  EXPECT_TRUE(log().Contains("Localization/20_more.csv: key 'Shared' is given twice for English"));

  WriteFile("Localization/30_late.csv", "Key,English\nLate,late\n");
  LocalizationManager::Read("Localization");
  EXPECT_EQ(table.at("English").count("Late"), 0u);
}

TEST_F(LocalizationManagerTest, LocalizeFailsForAMissingLanguageOrKey) {
  UseOwnContent();
  WriteFile("Localization/Texts.csv", "Key,English,Russian\nHello,Hello,Privet\nOnly,Only english,\n");
  EXPECT_EQ(LocalizationManager::Localize("Hello", true), "Hello");  // reads the sheets on first use
  LocalizationManager::Language("Russian");
  EXPECT_EQ(LocalizationManager::Localize("Hello", true), "Privet");
  struct Case {
    const char* language;
    const char* key;
    const char* message;
  };
  // The Russian cell for "Only" is empty, which counts as no translation at all. The language is
  // looked up before the key, so an unknown language gives its own message.
  const Case cases[] = {
      {"Russian", "Only", "Translation not found: Only"},  // no fallback to English
      {"English", "Nope", "Translation not found: Nope"},
      {"Klingon", "Hello", "Language not found: Klingon"},
      {"", "Hello", "Language not found: "},
  };
  for (const Case& c : cases) {
    LocalizationManager::Language(c.language);
    try {
      LocalizationManager::Localize(c.key, true);
      // Reached only if the lookup returned normally, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const TranslationMissing& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(LocalizationManagerTest, HindiTextsAreConvertedOnlyForALegacyGlyphFont) {
  UseOwnContent();
  WriteFile("Localization/Texts.csv", "Key,Hindi\nKi,\u0915\u093F\n");
  LocalizationManager::Language("Hindi");
  EXPECT_EQ(LocalizationManager::Localize("Ki", true), "\u0915\u093F");
  EXPECT_EQ(LocalizationManager::getKritidevString("\u0915\u093F"), "\u0915\u093F");
  LocalizationManager::LegacyHindiGlyphs(true);
  EXPECT_EQ(LocalizationManager::Localize("Ki", true), "fd");
  // With false as the second argument the text comes out unconverted even while the legacy switch
  // is on.
  EXPECT_EQ(LocalizationManager::Localize("Ki", false), "\u0915\u093F");
  EXPECT_EQ(LocalizationManager::getKritidevString("\u0915\u093F"), "fd");
  // The switch is still on here, so the current language alone turns the conversion off.
  LocalizationManager::Language("English");
  EXPECT_EQ(LocalizationManager::getKritidevString("\u0915\u093F"), "\u0915\u093F");
}

TEST_F(LocalizationManagerTest, FormattedTexts) {
  UseOwnContent();
  WriteFile("Localization/Texts.csv", "Key,English\nGot,Got {0} of {1}\n");
  EXPECT_EQ(LocalizationManager::Localize("Got", std::vector<std::string>{"3", "5"}), "Got 3 of 5");
  struct Case {
    const char* pattern;
    const char* out;
  };
  // A positive width pads on the left and a negative one on the right: "a" in width 3 gets two
  // spaces. A format such as D2 has no effect on text. Doubled braces give literal ones, and an
  // index without an argument or an unfinished brace stays as written instead of failing.
  const Case cases[] = {
      {"{1}{0}{1}", "bab"},       {"{{0}} is {0}", "{0} is a"}, {"[{0,3}]", "[  a]"},
      {"[{0,-3}]", "[a  ]"},      {"{0:D2}", "a"},              {"{2} stays", "{2} stays"},
      {"{x} and {", "{x} and {"}, {"}", "}"},                   {"{0", "{0"},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalizationManager::Format(c.pattern, {"a", "b"}), c.out) << c.pattern;
}

TEST_F(LocalizationManagerTest, SettingTheLanguageRunsTheCallbacks) {
  int runs = 0;
  EXPECT_EQ(LocalizationManager::LocalizationChanged().size(), 1u);  // the do-nothing one
  // The callback is added beside the existing entry, and the counter is captured by reference so
  // the test can read it afterwards.
  LocalizationManager::LocalizationChanged().push_back([&] { ++runs; });
  LocalizationManager::Language("Hindi");
  EXPECT_EQ(LocalizationManager::Language(), "Hindi");
  LocalizationManager::AutoLanguage();
  EXPECT_EQ(LocalizationManager::Language(), "English");
  // One run for each of the two changes, as AutoLanguage also goes through the callbacks. Reading
  // the current language triggers none.
  EXPECT_EQ(runs, 2);
}

TEST_F(LocalizationManagerTest, MarkersAndAFolderWithoutSheets) {
  EXPECT_EQ(LocalizationManager::ReplaceMarkers("a[Newline]b[Newline]"), "a\nb\n");
  UseOwnContent();
  EXPECT_THROW(LocalizationManager::Localize("Any", true), TranslationMissing);
  // The repeated lookup must fail like the first, yet the missing sheets are logged just once for
  // both.
  EXPECT_THROW(LocalizationManager::Localize("Any", true), TranslationMissing);
  EXPECT_EQ(log().Count("No language sheets in the content folder Localization"), 1u);
}

}  // namespace
