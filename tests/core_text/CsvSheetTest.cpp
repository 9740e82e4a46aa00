/*
 * Feeds small sheets as text to the CSV reader and checks the resulting table of language, key and
 * text. The heading row decides which language each column fills, and the reader returns how many
 * problems it met while keeping whatever it could read. Faulty sheets are also checked through the
 * captured log, whose messages name the file and, for quotes, the line. Much of the effort goes
 * into quotes that never close, which must not swallow the rows after them.
 */
#include <gtest/gtest.h>

#include "core/CsvSheet.hpp"
#include "support/Doubles.hpp"

namespace {

// Reads the text on construction, on top of a starting table if one is given. The accessor at()
// throws when the language or key is missing, so tests use has() where absence is the expected
// result.
struct Sheet {
  LanguageTable table;
  int problems = 0;
  explicit Sheet(const std::string& text, LanguageTable start = {}) : table(std::move(start)) {
    problems = CsvSheet::Read(text, "Localization/Test.csv", table);
  }
  const std::string& at(const std::string& language, const std::string& key) const { return table.at(language).at(key); }
  bool has(const std::string& language, const std::string& key) const {
    auto l = table.find(language);
    return l != table.end() && l->second.count(key) > 0;
  }
};

TEST(CsvSheetTest, HeadingNamesTheLanguagesAndRowsGiveTrimmedTexts) {
  // Blank lines between rows are skipped without counting as problems, and spaces around keys,
  // texts and language names are removed.
  Sheet s("Key, English ,Russian\n Hello , Hello there ,Privet\n\n\nBye,Bye,Poka\n");
  EXPECT_EQ(s.problems, 0);
  ASSERT_EQ(s.table.size(), 2u);
  EXPECT_EQ(s.at("English", "Hello"), "Hello there");
  EXPECT_EQ(s.at("Russian", "Hello"), "Privet");
  EXPECT_EQ(s.at("Russian", "Bye"), "Poka");
  EXPECT_FALSE(s.has("Key", "Hello"));
}

TEST(CsvSheetTest, CellMarkersAndQuotedCells) {
  struct Case {
    const char* cell;
    const char* text;
  };
  // A quoted cell may hold commas and line breaks, and CR LF inside it becomes a plain newline. In
  // the padded case the outer spaces go, but the newline made from the marker stays.
  const Case cases[] = {
      {"one[comma] two", "one, two"},
      {"one[newline]two", "one\ntwo"},
      {"one[Newline]two", "one\ntwo"},
      {"\"one, two\"", "one, two"},
      {"\"line one\nline two\"", "line one\nline two"},
      {"\"a, b\r\nc\"", "a, b\nc"},
      {"\"quoted [Newline] marker\"", "quoted \n marker"},
      {"say \"hi, you\" now", "say hi, you now"},
      {"  padded[newline]  ", "padded\n"},
  };
  for (const Case& c : cases) {
    // The cell after it and the row below show that the tested cell ended in the right place,
    // which its own text could not prove.
    Sheet s(std::string("Key,English,Russian\nK,") + c.cell + ",after\nNext,next,next\n");
    EXPECT_EQ(s.problems, 0) << c.cell;
    EXPECT_EQ(s.at("English", "K"), c.text) << c.cell;
    EXPECT_EQ(s.at("Russian", "K"), "after") << c.cell;
    EXPECT_EQ(s.at("English", "Next"), "next") << c.cell;
  }
}

TEST(CsvSheetTest, AQuotedKeyMayHoldACommaAndWindowsLineEndsRead) {
  // The text starts with a UTF-8 byte order mark, and its lines end in CR LF. The comma inside the
  // quoted key must not start a new cell.
  Sheet s("\xEF\xBB\xBFKey,English\r\n\"Using_boosters,_helps\",\"Using boosters, helps\"\r\nNext,Next\r\n");
  EXPECT_EQ(s.problems, 0);
  EXPECT_EQ(s.at("English", "Using_boosters,_helps"), "Using boosters, helps");
  EXPECT_EQ(s.at("English", "Next"), "Next");
}

TEST(CsvSheetTest, EmptyCellsAreNoText) {
  // The row ends in two empty cells, so it still has four cells like the heading and is not
  // reported as short.
  Sheet s("Key,English,Hindi,Russian\nK,Text,,\n");
  EXPECT_EQ(s.problems, 0);
  EXPECT_TRUE(s.has("English", "K"));
  EXPECT_FALSE(s.has("Hindi", "K"));
  // The language exists (it has a column) but holds no text for the key.
  EXPECT_EQ(s.table.count("Russian"), 1u);
  EXPECT_FALSE(s.has("Russian", "K"));
}

TEST(CsvSheetTest, FaultsOfASheetAreLoggedWithTheFileAndKept) {
  dwtest::LogCapture log;
  Sheet s("Key,English,Russian\nShort,only\nTwice,first,one\nTwice,second,two\n,orphan\n");
  // The short row counts once, the repeated key once for each of its two languages, and the orphan
  // once: 1 + 2 + 1 = 4. The orphan row is also short of a cell, but that adds no further problem.
  EXPECT_EQ(s.problems, 4);
  EXPECT_EQ(s.at("English", "Short"), "only");
  EXPECT_FALSE(s.has("Russian", "Short"));
  EXPECT_EQ(s.at("English", "Twice"), "first");
  EXPECT_EQ(s.at("Russian", "Twice"), "one");
  EXPECT_TRUE(log.Contains("Localization/Test.csv: row 'Short' has 2 cells, the heading 3"));
  EXPECT_TRUE(log.Contains("Localization/Test.csv: key 'Twice' is given twice for English; the first text is kept"));
  EXPECT_TRUE(log.Contains("Localization/Test.csv: a row without a key"));
}

TEST(CsvSheetTest, AnEmptySheetHasNoHeading) {
  dwtest::LogCapture log;
  Sheet s("\n\n");
  EXPECT_EQ(s.problems, 1);
  EXPECT_TRUE(s.table.empty());
  EXPECT_TRUE(log.Contains("Localization/Test.csv: no heading row"));
}

TEST(CsvSheetTest, ALaterSheetAddsToTheSameLanguages) {
  LanguageTable table;
  CsvSheet::Read("Key,English\nA,a\n", "one.csv", table);
  // English is the first text column in one sheet and the second in the other, so columns must be
  // matched by heading name, not by position.
  CsvSheet::Read("Key,Russian,English\nB,b-ru,b\n", "two.csv", table);
  EXPECT_EQ(table.at("English").size(), 2u);
  EXPECT_EQ(table.at("Russian").at("B"), "b-ru");
}

TEST(CsvSheetTest, AStrayQuoteIsReportedAndEndsItsCellAtItsLine) {
  dwtest::LogCapture log;
  std::string text = "Key,English,Russian\nA,a,a-ru\nB,\"b, open,b-ru\n";
  for (int i = 0; i < 30; ++i) text += "K" + std::to_string(i) + ",k,k-ru\n";
  text += "Q,\"quoted, cell\",q-ru\nZ,z,z-ru\n";
  Sheet s(text);
  EXPECT_EQ(s.problems, 2) << log.Dump();  // the quote, and the short row it leaves
  EXPECT_TRUE(log.Contains("Localization/Test.csv: line 3: a quote is not closed within its row")) << log.Dump();
  EXPECT_EQ(s.at("English", "B"), "b, open,b-ru");
  EXPECT_FALSE(s.has("Russian", "B"));
  for (int i = 0; i < 30; ++i) EXPECT_EQ(s.at("Russian", "K" + std::to_string(i)), "k-ru") << i;
  EXPECT_EQ(s.at("English", "Q"), "quoted, cell");
  EXPECT_EQ(s.at("Russian", "Q"), "q-ru");
  EXPECT_EQ(s.at("English", "Z"), "z");
  // The rows A, B, Q and Z plus the thirty K rows make 34.
  EXPECT_EQ(s.table.at("English").size(), 34u);
}

TEST(CsvSheetTest, AQuoteThatReachesTheNextRowsOwnQuoteIsBrokenToo) {
  dwtest::LogCapture log;
  // Here the stray quote finds a partner at once, the opening quote of the next row's cell. Taking
  // the two as a pair would merge rows B and Q.
  Sheet s("Key,English,Russian\nB,\"open,b-ru\nQ,\"quoted, cell\",q-ru\nZ,z,z-ru\n");
  EXPECT_TRUE(log.Contains("line 2: a quote is not closed within its row")) << log.Dump();
  EXPECT_EQ(s.at("English", "Q"), "quoted, cell");
  EXPECT_EQ(s.at("Russian", "Q"), "q-ru");
  EXPECT_EQ(s.at("Russian", "Z"), "z-ru");
}

TEST(CsvSheetTest, AQuoteNeverClosedIsReportedAndDropped) {
  dwtest::LogCapture log;
  // The stray quote stands in the last column, so ending the cell at its line loses no cell and
  // the row stays complete.
  Sheet s("Key,English,Russian\nA,a,a-ru\nB,b,\"b-ru\n");
  EXPECT_TRUE(log.Contains("line 3: a quote is not closed within its row")) << log.Dump();
  EXPECT_EQ(s.at("Russian", "B"), "b-ru");
  EXPECT_EQ(s.at("Russian", "A"), "a-ru");
}

TEST(CsvSheetTest, AQuotedCellOverSeveralLinesWithCommasIsNoRow) {
  // The middle line has a comma and could pass for a row of its own. A correctly closed cell must
  // not be mistaken for a stray quote because of that.
  Sheet s("Key,English,Russian\nK,\"one,\ntwo, three\nfour\",after\nNext,next,next\n");
  EXPECT_EQ(s.problems, 0);
  EXPECT_EQ(s.at("English", "K"), "one,\ntwo, three\nfour");
  EXPECT_EQ(s.at("Russian", "K"), "after");
}

TEST(CsvSheetTest, AnUnclosedQuoteNeverReadsOutOfTheText) {
  // The open quote meets a doubled quote right before the end of the text, so looking ahead for
  // the closing one runs up to the last characters. Which texts result is left open here; only the
  // language column must exist.
  Sheet s("Key,English\nK,\"open\nL,l\"\"\n");
  EXPECT_GE(s.table.count("English"), 1u);
}

}  // namespace
