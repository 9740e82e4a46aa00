/*
 * Checks the language sheet delivered with the game instead of sheets written by a test, so an
 * edit to that sheet can make these tests fail. Keys are compared in both directions with the text
 * table in the code, and the English column with the built-in texts. One test damages a copy in
 * memory to measure how far a single quote reaches. The others load languages through Localise and
 * inspect the filled StringConstant fields and the log.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "TextFixture.hpp"
#include "core/CsvSheet.hpp"

namespace {

// The content the game ships.
class ShippedSheetTest : public TextFixture {};

TEST_F(ShippedSheetTest, EveryKeyHasAnEnglishText) {
  LocalizationManager::Read(LocalizationManager::kFolder);
  // The reader logs short rows, repeated keys and open quotes, so an empty log means the sheet has
  // none of them.
  EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
  const auto& table = LocalizationManager::localised();
  for (const auto& language : Localise::LanguageNames()) EXPECT_EQ(table.count(language), 1u) << language;
  const auto& english = table.at("English");
  for (const std::string& key : TextTableKeys()) {
    auto it = english.find(key);
    // This must stop the test, because the next line dereferences the iterator.
    ASSERT_NE(it, english.end()) << key;
    EXPECT_FALSE(it->second.empty()) << key;
  }
  // Nothing stale: every row is read by the text table.
  const auto keys = TextTableKeys();
  for (const auto& [key, text] : english) EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
}

TEST_F(ShippedSheetTest, OneStrayQuoteCostsOnlyItsOwnRow) {
  auto text = engine().content().ReadText("Localization/GameTexts.csv");
  ASSERT_TRUE(text);
  LanguageTable whole;
  ASSERT_EQ(CsvSheet::Read(*text, "GameTexts.csv", whole), 0);
  // A quote opened in the English cell of the tenth row and never closed.
  size_t row = 0;
  for (int n = 0; n < 10; ++n) row = text->find('\n', row) + 1;
  const size_t cell = text->find(',', row) + 1;
  // The key runs from the row start to just before the comma. With the row at 100 and the comma at
  // 107, cell is 108 and the length is 108 - 1 - 100 = 7.
  const std::string key = text->substr(row, cell - 1 - row);
  std::string broken = *text;
  broken.insert(cell, "\"");

  LanguageTable table;
  EXPECT_GE(CsvSheet::Read(broken, "GameTexts.csv", table), 1);
  EXPECT_TRUE(log().Contains("GameTexts.csv: line 11: a quote is not closed within its row")) << log().Dump();
  for (const auto& [language, texts] : whole) {
    size_t kept = 0;
    for (const auto& [k, t] : texts) {
      auto it = table.at(language).find(k);
      kept += it != table.at(language).end() && it->second == t;
    }
    // Each language may lose or change one text, the one in the damaged row.
    EXPECT_GE(kept + 1, texts.size()) << language;
  }
  // The English count is unchanged because the damaged row keeps its key; its English cell now
  // holds the rest of the line as well, so the text differs.
  EXPECT_EQ(table.at("English").size(), whole.at("English").size());
  EXPECT_NE(table.at("English").at(key), whole.at("English").at(key));
}

TEST_F(ShippedSheetTest, TheHeadingNamesTheTenLanguagesInOrder) {
  auto text = engine().content().ReadText("Localization/GameTexts.csv");
  ASSERT_TRUE(text);
  // The comparison is exact up to the first newline, so it also fails for a byte order mark or a
  // carriage return in the heading.
  EXPECT_EQ(text->substr(0, text->find('\n')),
            "Key,English,Hindi,French,Germany,Japanese,Korean,Portuguese,Russian,Spanish,Bhasha");
}

TEST_F(ShippedSheetTest, LoadingEnglishKeepsTheProgramStartTexts) {
  // Mended in the sheet: a doubled space, a typo and a stray leading space.
  const std::map<std::string, std::string> mended = {
      {"Privacy_Policy", "Privacy Policy"},
      {"C4_DEC6", "Name Plate"},
      {"C5_CoffeeJelly_with_WhippedCream", "Coffee Jelly With Whipped Cream"},
  };
  Singleton<Localise>::Instance()->CustomAwake();
  // The phrase occurs in the messages for a missing language and for a missing key, so one count
  // covers both.
  EXPECT_EQ(log().Count("not found"), 0u) << log().Dump();
  EXPECT_TRUE(StringConstant::LangChanged);
  for (const auto& e : StringConstant::Entries()) {
    // Entries without a field have no variable that a reload could fill.
    if (!e.field) continue;
    auto m = mended.find(e.name);
    if (m != mended.end()) {
      EXPECT_EQ(*e.field, m->second) << e.name;
      continue;
    }
    // Sheet cells are trimmed, so edge spaces of the program-start texts go.
    std::string english = CsvSheet::Trim(e.english);
    // For this entry the sheet's text is expected, not the built-in one.
    if (std::strcmp(e.name, "Hours") == 0) english = "2.5 Hours";
    EXPECT_EQ(*e.field, english) << e.name;
  }
  EXPECT_EQ(StringConstant::getDecorativeTittle(DecorativeId::C4_DEC6), "Name Plate");
  // The tips are matched by index, so their order in the list counts as well as their wording.
  for (size_t i = 0; i < StringConstant::TipTable().size(); ++i)
    EXPECT_EQ(StringConstant::TipsMsg[i], StringConstant::TipTable()[i].english);
}

TEST_F(ShippedSheetTest, EveryLanguageFillsTheWholeTable) {
  Localise* localise = Singleton<Localise>::Instance();
  localise->CustomAwake();
  for (const std::string& language : Localise::LanguageNames()) {
    log().Clear();
    localise->selectLanguage(language);
    EXPECT_EQ(LocalizationManager::Language(), language);
    EXPECT_EQ(log().Count("not found"), 0u) << language << "\n" << log().Dump();
    EXPECT_TRUE(StringConstant::LangChanged) << language;
    // The checks below expect texts that differ from English, which English itself cannot meet.
    if (language == "English") continue;
    // A reload that stopped early would leave these in English.
    EXPECT_NE(StringConstant::Touch_To_Continue, "Touch To Continue") << language;
    EXPECT_NE(StringConstant::Retry, "Retry") << language;
    // The last element is compared, so a list filled only in part would be noticed.
    EXPECT_NE(StringConstant::FailedTipsMsg.back(), StringConstant::FailedTipTable().back().english) << language;
  }
}

}  // namespace
