/*
 * Pins down the text helpers: pattern formatting, parsing and printing of numbers and booleans,
 * half-to-even rounding, and case and blank handling. Parsers return an optional, so failure is
 * distinct from a parsed zero or false, while a bad format pattern throws FormatError. Printing
 * and parsing are tested as a pair, since a number turned into text has to come back as the same
 * value. The functions are called directly and no state passes between the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Text.hpp"

namespace text = dw::text;

TEST(Text, CompositeFormatting) {
  EXPECT_EQ(text::Format("{0} coins rewarded", 25), "25 coins rewarded");
  EXPECT_EQ(text::Format("{1} then {0}", "a", "b"), "b then a");
  EXPECT_EQ(text::Format("{0}{0}", 7), "77");
  EXPECT_EQ(text::Format("{0:D2}d:{1:D2}h", 1, 1), "01d:01h");
  EXPECT_EQ(text::Format("{0:D2}m:{1:D2}s", 1, 5), "01m:05s");
  // The number after D is a minimum width, so longer values are not cut.
  EXPECT_EQ(text::Format("{0:D2}", 123), "123");
  // The sign does not count towards the width: three digits are made first and the minus goes in
  // front.
  EXPECT_EQ(text::Format("{0:D3}", -5), "-005");
  EXPECT_EQ(text::Format("{0:d2}", 7), "07");
  // The lowest 64-bit value is written as a subtraction because its magnitude does not fit the
  // signed type. For the same reason a formatter cannot simply negate it to get the digits.
  EXPECT_EQ(text::Format("{0:D}", int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
  EXPECT_EQ(text::Format("{0:X}", 255), "FF");
  // The letter's case selects the case of the hex digits, and 4 pads with zeros to four digits.
  EXPECT_EQ(text::Format("{0:x4}", 255), "00ff");
  EXPECT_EQ(text::Format("{0:F2}", 2.5), "2.50");
  EXPECT_EQ(text::Format("{0:F0}", 7), "7");
  EXPECT_EQ(text::Format("{0:N0}", 1234567), "1,234,567");
  EXPECT_EQ(text::Format("{0:N2}", -1234.5), "-1,234.50");
  EXPECT_EQ(text::Format("{0}", 0.1), "0.1");
  EXPECT_EQ(text::Format("{0}", 7.5f), "7.5");
  EXPECT_EQ(text::Format("{0}", 15.0), "15");
  EXPECT_EQ(text::Format("{0}", true), "True");
  EXPECT_EQ(text::Format("{0} {1}", false, std::string("x")), "False x");
  // A positive width aligns right and a negative one aligns left: 42 in five columns gets three
  // leading blanks.
  EXPECT_EQ(text::Format("{0,5}|{1,-4}|", 42, "ab"), "   42|ab  |");
  // A doubled brace is a literal brace, so the first {{0}} is not a placeholder and uses no
  // argument.
  EXPECT_EQ(text::Format("{{0}} is {0}", 3), "{0} is 3");
  EXPECT_EQ(text::Format("a}}b{{c"), "a}b{c");
  EXPECT_EQ(text::Format("no placeholders"), "no placeholders");
  EXPECT_EQ(text::Format("{0}", 'x'), "x");
  // This is the largest unsigned 64-bit value; passing it through a signed type would print -1.
  EXPECT_EQ(text::Format("{0}", uint64_t{18446744073709551615ull}), "18446744073709551615");
}

TEST(Text, BadPatternsThrowFormatError) {
  // One argument is passed to each pattern, so {1} is already out of range. The others cover
  // unbalanced braces, an unknown format letter, a missing width, a misplaced blank or sign, and
  // oversized numbers.
  const char* patterns[] = {"{",    "}",         "{0",   "{a}",       "{1}",       "{0:Q}", "{0:D}x{",
                            "{0,}", "{0:D1000}", "{-1}", "{0,99999}", "{1234567}", "{ 0}"};
  for (const char* p : patterns) EXPECT_THROW(text::Format(p, 1), text::FormatError) << p;
  EXPECT_THROW(text::Format("{0:D2}", 1.5), text::FormatError);  // D takes integers only
  EXPECT_THROW(text::Format("{0}"), text::FormatError);
  EXPECT_EQ(text::Format("{0:D2}", "text"), "text");  // a text ignores its format
}

TEST(Text, BooleanTexts) {
  EXPECT_STREQ(text::BoolText(true), "True");
  EXPECT_STREQ(text::BoolText(false), "False");
  EXPECT_EQ(text::ParseBool("True"), true);
  // Comparing the optional with false needs a parsed value: an empty optional is not equal to
  // false, so a failed parse would not pass here.
  EXPECT_EQ(text::ParseBool("false"), false);
  EXPECT_EQ(text::ParseBool(" TRUE \n"), true);
  EXPECT_EQ(text::ParseBool("FaLsE"), false);
  EXPECT_FALSE(text::ParseBool("1").has_value());
  EXPECT_FALSE(text::ParseBool("").has_value());
  EXPECT_FALSE(text::ParseBool("yes").has_value());
  EXPECT_FALSE(text::ParseBool("Truee").has_value());
}

TEST(Text, DecimalNumbers) {
  EXPECT_EQ(text::ParseInt("42"), 42);
  EXPECT_EQ(text::ParseInt(" -7 "), -7);
  EXPECT_EQ(text::ParseInt("+3"), 3);
  // One more than the largest 32-bit integer: overflow is a failure, not a wrapped or clamped
  // value.
  EXPECT_FALSE(text::ParseInt("2147483648"));
  EXPECT_FALSE(text::ParseInt("12x"));
  EXPECT_FALSE(text::ParseInt("1.5"));
  EXPECT_FALSE(text::ParseInt(""));
  EXPECT_FALSE(text::ParseInt("+"));
  EXPECT_FALSE(text::ParseInt("+-1"));
  EXPECT_EQ(text::ParseInt64("1767225600000"), 1767225600000);
  EXPECT_FALSE(text::ParseInt64("9223372036854775808"));
  EXPECT_EQ(text::ParseDouble("0.2"), 0.2);
  EXPECT_EQ(text::ParseDouble("-1"), -1.0);
  EXPECT_EQ(text::ParseDouble("1e3"), 1000.0);
  // A decimal comma makes the whole text fail; the leading 1 is not returned as a partial result.
  EXPECT_FALSE(text::ParseDouble("1,5"));
  EXPECT_FALSE(text::ParseDouble("abc"));
  EXPECT_EQ(text::ParseFloat("0.2"), 0.2f);

  // Values without a short exact decimal form, such as one third, need enough printed digits to be
  // read back to the identical double.
  for (double v : {0.1, 1.0 / 3.0, 1767225600000.0, -2.5e-300, 6.02214076e23}) {
    EXPECT_EQ(text::ParseDouble(text::ToText(v)), v) << text::ToText(v);
  }
  // 16777217 is one above 2^24, where floats stop holding every integer, so the literal is already
  // 16777216 before it is printed.
  for (float v : {0.1f, 1.0f / 3.0f, 16777217.0f, -7.5f}) EXPECT_EQ(text::ParseFloat(text::ToText(v)), v);
  EXPECT_EQ(text::ToText(15.0), "15");
  EXPECT_EQ(text::ToText(7.5f), "7.5");
  EXPECT_EQ(text::ToText(0.1f), "0.1");
  EXPECT_EQ(text::ToText(1767225600000.0), "1767225600000");
  EXPECT_EQ(text::ToText(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(text::ToText(-std::numeric_limits<double>::infinity()), "-Infinity");
  EXPECT_EQ(text::ToText(int64_t{-12}), "-12");
}

TEST(Text, RoundingHalvesToEven) {
  struct Case {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Near 1e17 doubles are 16 apart,
    // so 1e17 + 1 equals 1e17 and has to come back unchanged.
    double in, out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2},   {3.5, 4},   {-0.5, -0}, {-1.5, -2}, {-2.5, -2},
               {2.4, 2}, {2.6, 3}, {-2.6, -3}, {10.0, 10}, {59.5, 60}, {60.5, 60}, {1e17 + 1, 1e17 + 1}};
  for (const auto& c : cases) EXPECT_EQ(text::RoundHalfEven(c.in), c.out) << c.in;
  // 1.125 is exact in binary, so this is a true tie: 112.5 hundredths go to the even 112. In the
  // same way 137.5 goes to 138 and 162.5 to 162.
  EXPECT_EQ(text::RoundHalfEven(1.125, 2), 1.12);
  EXPECT_EQ(text::RoundHalfEven(1.375, 2), 1.38);
  EXPECT_EQ(text::RoundHalfEven(1.625, 2), 1.62);
  EXPECT_EQ(text::RoundHalfEven(1.7777, 2), 1.78);
  EXPECT_EQ(text::RoundHalfEven(0.5625, 3), 0.562);
  // NaN is unequal to itself, so it is checked with isnan instead of a comparison.
  EXPECT_TRUE(std::isnan(text::RoundHalfEven(std::nan(""))));
}

TEST(Text, CaseAndTrim) {
  EXPECT_EQ(text::ToLower("HeLLo 1"), "hello 1");
  EXPECT_EQ(text::ToUpper("HeLLo 1"), "HELLO 1");
  EXPECT_EQ(text::Trim("  a b \t\r\n"), "a b");
  EXPECT_EQ(text::Trim("   "), "");
}
