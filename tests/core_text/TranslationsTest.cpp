/*
 * Audits the shipped translation sheets and needs no content of its own. SetUp reads the sheets
 * into LocalizationManager, and the tests then compare each language with English, key by key, for
 * presence, for the markers the code fills, and for clean characters. The font test also places
 * Localise with the fonts of the splash scene, because the font depends on that configuration and
 * on the selected language.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <set>

#include "TextFixture.hpp"
#include "engine/Json.hpp"
#include "engine/render/FontLibrary.hpp"

namespace {

// The shipped sheets, checked language by language: what a player of each
// language reads must be there, keep the markers the code fills, and be
// drawable by the font the game draws that language with.
class TranslationsTest : public TextFixture {
 protected:
  // The sheets are read here explicitly, after the base has started the engine, since the tests
  // look at the tables directly and do not go through a reload.
  void SetUp() override {
    TextFixture::SetUp();
    LocalizationManager::Read(LocalizationManager::kFolder);
  }

  // Maps a language to its texts by key. The tests use at(), which throws for a language that is
  // not there.
  const LanguageTable& Sheets() const { return LocalizationManager::localised(); }

  // The Localise object as the splash scene configures it.
  void PlaceShippedLocalise() {
    auto text = engine().content().ReadText("scenes/00_splash.json");
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(text);
    dw::Json fields = dw::Json::object();
    // Searches the object tree for the Localise component, however deep it sits.
    std::function<void(const dw::Json&)> find = [&](const dw::Json& o) {
      if (o.contains("components"))
        for (const auto& c : o["components"])
          if (c.value("type", "") == "Localise" && c.contains("fields")) fields = c["fields"];
      if (o.contains("children"))
        for (const auto& child : o["children"]) find(child);
    };
    const dw::Json scene = dw::Json::parse(*text);
    for (const auto& o : scene["objects"]) find(o);
    Localise* localise = Place<Localise>("Localise");
    // A font the scene does not name keeps the default of the component.
    localise->hindiFont = fields.value("hindiFont", localise->hindiFont);
    localise->EnglishFont = fields.value("EnglishFont", localise->EnglishFont);
    localise->RussianFont = fields.value("RussianFont", localise->RussianFont);
    // Called after the fields are set, so that it works with the configured fonts.
    localise->Awake();
  }
};

// What the code fills or splits on, in order: {0}-style places, "XX" and
// "00", (RecipeName)-style names, line breaks and every number.
std::vector<std::string> Markers(const std::string& text) {
  // A place such as {0} is matched whole from its brace, so its digit is not listed a second time.
  // "00" is caught by the number pattern, and "2.5" gives 2 and 5, so a translation may write
  // "2,5" and still match.
  static const std::regex marker(R"(\{\d+[^}]*\}|XX|\([A-Za-z]+\)|\n|\d+)");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it)
    out.push_back(it->str());
  return out;
}

// Line breaks are spelled out so that a failure message stays on one line.
std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& m : v) s += (s.empty() ? "" : " ") + (m == "\n" ? std::string("[newline]") : m);
  return "[" + s + "]";
}

TEST_F(TranslationsTest, EveryKeyHasATextInEveryLanguage) {
  const auto& english = Sheets().at("English");
  ASSERT_GE(english.size(), 539u);
  for (const std::string& language : Localise::LanguageNames()) {
    ASSERT_EQ(Sheets().count(language), 1u) << language;
    const auto& texts = Sheets().at(language);
    size_t missing = 0;
    for (const auto& [key, text] : english) {
      auto it = texts.find(key);
      // A text of nothing but blanks counts as missing.
      bool empty = it == texts.end() || CsvSheet::Trim(it->second).empty();
      // The counter goes up for every empty text, but just the first five are named; the total is
      // checked after the loop.
      if (empty && ++missing <= 5) ADD_FAILURE() << language << " has no text for " << key;
    }
    EXPECT_EQ(missing, 0u) << language;
    // The opposite direction: a key that exists in a translation but not in English.
    for (const auto& [key, text] : texts) EXPECT_EQ(english.count(key), 1u) << language << " " << key << " has no English";
  }
}

TEST_F(TranslationsTest, TextsKeepTheMarkersOfTheirEnglish) {
  const auto& english = Sheets().at("English");
  for (const std::string& language : Localise::LanguageNames()) {
    for (const auto& [key, text] : Sheets().at(language)) {
      auto en = english.find(key);
      // Keys without English have nothing to compare with and are reported by the test above.
      if (en == english.end()) continue;
      // The order counts too, so a translation that swaps two different markers fails.
      EXPECT_EQ(Joined(Markers(text)), Joined(Markers(en->second))) << language << " " << key << ": " << text;
    }
  }
}

TEST_F(TranslationsTest, MarkersAreFoundInOrder) {
  EXPECT_EQ(Joined(Markers("Use (BoosterName) booster XX number of times")), "[(BoosterName) XX]");
  EXPECT_EQ(Joined(Markers("Make x3 combos XX times")), "[3 XX]");
  EXPECT_EQ(Joined(Markers("Need more 00 mittens\nnow {0}")), "[00 [newline] {0}]");
  EXPECT_EQ(Joined(Markers("6-B (image)")), "[6 (image)]");
}

TEST_F(TranslationsTest, EveryCharacterIsDrawnByTheFontOfItsLanguage) {
  PlaceShippedLocalise();
  dw::FontLibrary fonts(engine().content());
  for (const std::string& language : Localise::LanguageNames()) {
    // The language is selected first, because getFont answers for the language of the moment.
    LocalizationManager::Language(language);
    const std::string font = Localise::getFont();
    ASSERT_TRUE(fonts.Known(font)) << language << " is drawn in " << font << ", which is not installed";
    std::set<char32_t> missing;
    std::string example;
    for (const auto& [key, text] : Sheets().at(language))
      for (char32_t c : dw::DecodeUtf8(text))
        if (!fonts.Drawable(font, c) && missing.insert(c).second && example.empty()) example = key;
    std::string codes;
    for (char32_t c : missing) {
      // Large enough: three characters of prefix, at most eight hex digits and the terminator make
      // twelve.
      char code[16];
      std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
      codes += code;
    }
    EXPECT_TRUE(missing.empty()) << language << " (" << font << ") cannot draw" << codes << ", first in " << example;
  }
}

TEST_F(TranslationsTest, TextsNeverHoldAReplacementCharacterOrATab) {
  for (const std::string& language : Localise::LanguageNames())
    for (const auto& [key, text] : Sheets().at(language)) {
      EXPECT_EQ(text.find('\t'), std::string::npos) << language << " " << key;
      // Compares the decoded characters, so a U+FFFD written in the sheet itself fails as well.
      for (char32_t c : dw::DecodeUtf8(text)) EXPECT_NE(c, 0xFFFDu) << language << " " << key << " is not UTF-8";
    }
}

}  // namespace
