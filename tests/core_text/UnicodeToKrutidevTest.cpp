/*
 * Tests the conversion of Unicode Hindi text into the glyph codes of a Krutidev font. The
 * conversion combines a table of ordered replacement rules with steps that move signs, because the
 * font stores short i before its consonant and the reph after it. The tests pin the table, convert
 * known syllables and malformed input, feed in random text, and check the UTF-8 helpers the rest
 * is built on.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/UnicodeToKrutidev.hpp"

namespace {

std::string U8(std::u32string s) { return UnicodeToKrutidev::ToUtf8(s); }
// Cases are written as UTF-32, one element per code point, and pass through UTF-8 because
// changeHindiGlyph takes and returns that.
std::string Convert(std::u32string s) { return UnicodeToKrutidev::changeHindiGlyph(U8(std::move(s))); }

TEST(UnicodeToKrutidevTest, TheTableHas172RulesInItsOrder) {
  const auto& one = UnicodeToKrutidev::array_one();
  const auto& two = UnicodeToKrutidev::array_two();
  ASSERT_EQ(one.size(), 172u);
  ASSERT_EQ(two.size(), 172u);
  struct Row {
    int index;
    std::u32string from, to;
  };
  // Samples that fix the order of the rules. A longer sequence has to stand before its parts: rule
  // 170 takes a halant with a blank, and rule 171 would otherwise have consumed the halant alone.
  const Row rows[] = {
      {0, U"+", U"$"},
      {3, U"\u2019", U"*"},
      {11, U"\u0964", U"A"},
      {15, U"\u0970", U"\u0152"},
      {18, U"\u094D ", U"~ "},
      {19, U"\u0966", U"\u00E5"},
      {29, U"x", U"\u00DB"},
      {30, U"\u092B\u093C\u094D", U"\u00B6"},
      {42, U"\u0924\u094D\u0924\u094D", U"\u00D9"},
      {77, U"\u0930\u0942", U":"},
      {78, U"\u094D\u0930", U"z"},
      {79, U"\u0913", U"vks"},
      {155, U"\u0949", U"\u201A"},
      {158, U"\u093E", U"k"},
      {169, U"\u093D", U"\u00B7"},
      {170, U"\u094D ", U"~ "},
      {171, U"\u094D", U"~"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(one[r.index], r.from) << r.index;
    EXPECT_EQ(two[r.index], r.to) << r.index;
  }
  // A rule that produced its own text would never finish.
  for (int i = 0; i < 172; ++i) EXPECT_EQ(two[i].find(one[i]), std::u32string::npos) << i;
}

TEST(UnicodeToKrutidevTest, Syllables) {
  struct Case {
    std::u32string in;
    std::u32string out;
    const char* what;
  };
  // In the first case ka becomes "d" and short i becomes "f", and the result is "fd" because the
  // sign moves in front. In "deZ" the ra with its halant turns into the reph "Z" and lands behind
  // "e", the glyph of ma.
  const Case cases[] = {
      {U"\u0915\u093F", U"fd", "ka with short i: the i glyph comes first"},
      {U"\u0938\u094D\u0924\u093F", U"fLr", "short i travels before the whole conjunct"},
      {U"\u0915\u093F\u0915\u093F", U"fdfd", "every occurrence at once"},
      {U"\u0915\u0930\u094D\u092E", U"deZ", "reph goes after its consonant"},
      {U"\u0915\u0930\u094D\u092E\u093E", U"dekZ", "and after the vowel signs that follow it"},
      {U"\u0930\u094D\u092E", U"j~e", "a reph at the start stays"},
      {U"\u0930\u093C", U"j", "nukta letters are composed first"},
      {U"\u0915\u093C", U"\u0958", "a composed letter without a rule stays"},
      {U"\u0967\u0968", U"\u0192\u201E", "digits"},
      {U"\u0928\u092E\u0938\u094D\u0924\u0947", U"ueLrs", "a word"},
      {U"'\u0915'", U"^d*", "apostrophes pair up"},
      {U"\"\u0915\"", U"\u00DFd\u00DE", "double quotes pair up"},
      {U"(x)", U"\u00BC\u00DB\u00BD", "punctuation of the table"},
      {U"ab", U"ab", "other letters stay"},
      {U"", U"", "empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(Convert(c.in), U8(c.out)) << c.what;
}

// Signs and quotes without the partner they need still have a defined result; the walk must stop
// at the edge of the text.
TEST(UnicodeToKrutidevTest, OddTextsNeverThrow) {
  struct Case {
    std::u32string in;
    std::u32string out;
    const char* what;
  };
  const Case cases[] = {
      {U"\u0915'", U"d^", "an unpaired apostrophe keeps its opening glyph"},
      {U"'a' 'b", U"^a* ^b", "the last of an odd number"},
      {U"\"", U"\u00DF", "an unpaired double quote"},
      {U"\u093F\u0915", U"\u093Fd", "a leading short i stays in place"},
      {U"\u093F\u0915\u093F", U"\u093Ffd", "and the next one is still moved"},
      {U"\u094D\u093F", U"f~", "a halant at the start ends the conjunct walk"},
      {U"\u0930\u094D", U"j~", "a lone reph"},
      {U"\u0915\u0930\u094D", U"d ", "a reph with nothing after it"},
  };
  for (const Case& c : cases) {
    // Declared outside the check so the result can be compared afterwards; after a throw it stays
    // empty and the comparison fails too.
    std::string out;
    EXPECT_NO_THROW(out = Convert(c.in)) << c.what;
    EXPECT_EQ(out, U8(c.out)) << c.what;
  }
}

// Mixes letters, halant, vowel signs, nukta and quotes into orders no real word has. Just the
// absence of an exception is checked, since there is no expected text.
TEST(UnicodeToKrutidevTest, RandomDevanagariAlwaysConverts) {
  // A fixed seed, so a failing text comes up again on the next run.
  std::mt19937 rng(7);
  const std::u32string alphabet = U"\u0915\u0930\u094D\u093F\u093E\u0940\u092E\u0924\u093C\u0902 '\"\u0964";
  // Both bounds are inclusive, hence the minus one; a length of zero also tries the empty text.
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1), length(0, 24);
  for (int i = 0; i < 3000; ++i) {
    std::u32string s;
    for (size_t n = length(rng); n > 0; --n) s += alphabet[pick(rng)];
    EXPECT_NO_THROW(Convert(s)) << UnicodeToKrutidev::ToUtf8(s);
  }
}

TEST(UnicodeToKrutidevTest, ReplaceFirstOccurrence) {
  EXPECT_EQ(UnicodeToKrutidev::ReplaceFirstOccurrence("a'b'c", "'", "^"), "a^b'c");
  // A missing search text is an error and does not return the input unchanged, so a caller has to
  // know that it occurs.
  EXPECT_THROW(UnicodeToKrutidev::ReplaceFirstOccurrence("abc", "'", "^"), std::invalid_argument);
}

TEST(UnicodeToKrutidevTest, Utf8RoundTripAndBadBytes) {
  const std::string text = "a\u00DF\u0915\U0001F600";
  EXPECT_EQ(UnicodeToKrutidev::ToUtf8(UnicodeToKrutidev::ToUtf32(text)), text);
  // The literal is split because "b" is a hex digit and would be read as part of the \xFF escape.
  // Each bad byte gives its own U+FFFD: E0 cannot be followed by 80, so the pair yields two.
  EXPECT_EQ(UnicodeToKrutidev::ToUtf32("a\xFF" "b\xE0\x80"), U"a\uFFFDb\uFFFD\uFFFD");
  EXPECT_EQ(UnicodeToKrutidev::ToUtf32("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong
}

}  // namespace
