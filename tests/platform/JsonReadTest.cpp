/*
 * Pins down how the JSON helpers turn text into values. Most tests build a document from a
 * literal, then read members through lenient getters, which fall back on a missing, null or unfit
 * member, or through Require getters, which throw JsonError. Others cover the parser itself:
 * errors, depth and size caps, duplicate members, exact doubles, and agreement with the library's
 * own parser. The tests share no state, but the last one also walks the built content folder, so
 * that folder has to be filled first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/BuildPaths.hpp"
#include "engine/JsonRead.hpp"

using dw::Json;
namespace json = dw::json;

namespace {

Json Doc(const char* text) { return json::Parse(text); }

// Doubles are compared by their bits because == takes 0.0 and -0.0 as equal. For the same reason a
// lost sign would go unnoticed in a plain comparison. Copying with memcpy avoids the undefined
// behaviour of reading a double through an integer pointer.
uint64_t Bits(double d) {
  uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

}  // namespace

TEST(JsonRead, AbsentAndNullMembersReadAsEmptyValues) {
  Json d = Doc(R"({"n": null})");
  // Both keys run through the same checks, since a null member has to be indistinguishable from
  // one that is not there.
  for (const char* key : {"missing", "n"}) {
    EXPECT_FALSE(json::Present(d, key)) << key;
    EXPECT_EQ(json::Int(d, key), 0);
    EXPECT_EQ(json::Int64(d, key), 0);
    EXPECT_EQ(json::Double(d, key), 0.0);
    EXPECT_EQ(json::Float(d, key), 0.0f);
    EXPECT_FALSE(json::Bool(d, key));
    EXPECT_EQ(json::String(d, key), "");
    // An absent array must still be of array kind, so that a caller can loop over the result
    // without checking it first.
    EXPECT_TRUE(json::Array(d, key).is_array());
    EXPECT_TRUE(json::Array(d, key).empty());
    EXPECT_TRUE(json::Object(d, key).empty());
    EXPECT_EQ(json::ValueText(d, key), "");
  }
  // Not an object at all.
  EXPECT_FALSE(json::Present(Json::array(), "a"));
  // The fallback 7 differs from both the document's own value 5 and the default 0, so only the
  // fallback path can produce it.
  EXPECT_EQ(json::Int(Json(5), "a", 7), 7);
}

TEST(JsonRead, MembersOfTheWrongKindReadAsTheFallback) {
  Json d = Doc(R"({"s": "12", "b": true, "a": [1], "o": {"x": 1}, "i": 3, "f": 2.75})");
  // The fallback -1 occurs nowhere in the document, so getting it back proves the member was
  // refused rather than converted to 12 or 1.
  EXPECT_EQ(json::Int(d, "s", -1), -1);  // a quoted number is not a number
  EXPECT_EQ(json::Int(d, "b", -1), -1);
  // A number is not taken as a truth value: 3 reads as false, the default, and not as true.
  EXPECT_EQ(json::Bool(d, "i"), false);
  EXPECT_EQ(json::String(d, "i", "x"), "x");
  EXPECT_TRUE(json::Array(d, "o").empty());
  EXPECT_TRUE(json::Object(d, "a").empty());
  EXPECT_EQ(json::Int(d, "f"), 2);  // fractions are cut towards zero
  EXPECT_EQ(json::Double(d, "i"), 3.0);
  // ValueText renders scalars of several kinds as text, with strings unquoted, while the array
  // further down gives an empty text.
  EXPECT_EQ(json::ValueText(d, "i"), "3");
  EXPECT_EQ(json::ValueText(d, "s"), "12");
  EXPECT_EQ(json::ValueText(d, "b"), "true");
  EXPECT_EQ(json::ValueText(d, "a"), "");
}

TEST(JsonRead, NumbersThatDoNotFitReadAsTheFallback) {
  Json d = Doc(R"({"big": 3000000000, "huge": 1e300, "neg": -3000000000, "u": 18446744073709551615,
                  "f": 1e39, "i64": 9223372036854775807, "min64": -9223372036854775808})");
  // The range check belongs to the type asked for. 3000000000 is above the int maximum of
  // 2147483647 and gives -1 here, yet Int64 reads the same member in full below.
  EXPECT_EQ(json::Int(d, "big", -1), -1);
  EXPECT_EQ(json::Int(d, "huge", -1), -1);
  EXPECT_EQ(json::Int(d, "neg", -1), -1);
  // This is the largest unsigned 64-bit value. A plain cast to int64_t would turn it into -1, the
  // fallback used here as well.
  EXPECT_EQ(json::Int64(d, "u", -1), -1);
  EXPECT_EQ(json::Int64(d, "huge", -1), -1);
  // 1e39 is an ordinary double but lies past the float maximum of about 3.4e38.
  EXPECT_EQ(json::Float(d, "f", -1), -1);
  EXPECT_EQ(json::Int64(d, "big"), 3000000000);
  EXPECT_EQ(json::Int64(d, "i64"), std::numeric_limits<int64_t>::max());
  // The magnitude of the minimum is one more than the int64_t maximum, so a reader that parses the
  // digits as a positive number first and negates afterwards would overflow.
  EXPECT_EQ(json::Int64(d, "min64"), std::numeric_limits<int64_t>::min());
}

TEST(JsonRead, TimesMayBeNumbersOrDigitStrings) {
  // Int64 also takes a string, but only an optional minus sign followed by digits that fit.
  // Spaces, a plus sign, a fraction or trailing letters lead to the fallback -1. A number written
  // as 1.7e12 is accepted and gives 1700000000000.
  struct Case {
    const char* text;
    int64_t expected;
  } cases[] = {
      {R"({"t": 1767225600000})", 1767225600000},
      {R"({"t": "1767225600000"})", 1767225600000},
      {R"({"t": "-42"})", -42},
      {R"({"t": 1.7e12})", 1700000000000},
      {R"({"t": "9223372036854775807"})", std::numeric_limits<int64_t>::max()},
      {R"({"t": "-9223372036854775808"})", std::numeric_limits<int64_t>::min()},
      {R"({"t": "9223372036854775808"})", -1},  // one past the top
      {R"({"t": "99999999999999999999"})", -1},
      {R"({"t": ""})", -1},
      {R"({"t": "-"})", -1},
      {R"({"t": "12a"})", -1},
      {R"({"t": " 12"})", -1},
      {R"({"t": "+12"})", -1},
      {R"({"t": "1.5"})", -1},
      {R"({"t": true})", -1},
      {R"({"t": [1]})", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(json::Int64(Doc(c.text), "t", -1), c.expected) << c.text;
}

TEST(JsonRead, RequiredNumbersThrowNamingTheMember) {
  Json d = Doc(R"({"Code": 208, "quoted": "208", "frac": 2.5, "big": 1e20, "User Id Found": 77})");
  EXPECT_EQ(json::RequireInt(d, "Code"), 208);
  EXPECT_EQ(json::RequireInt(d, "User Id Found"), 77);
  EXPECT_EQ(json::RequireDouble(d, "frac"), 2.5);
  EXPECT_TRUE(json::IsNumber(d, "Code"));
  EXPECT_FALSE(json::IsNumber(d, "quoted"));
  try {
    json::RequireInt(d, "quoted");
    // Reached only if RequireInt returns. Without it the test would pass silently when no
    // exception is thrown.
    FAIL() << "a quoted number was taken";
  } catch (const json::JsonError& e) {
    // The message has to contain the member's name, so that whoever reads the error can find the
    // bad field.
    EXPECT_NE(std::string(e.what()).find("quoted"), std::string::npos);
  }
  EXPECT_THROW(json::RequireInt(d, "missing"), json::JsonError);
  // 1e20 exceeds even the int64_t maximum of about 9.22e18, so both integer widths have to refuse
  // it.
  EXPECT_THROW(json::RequireInt(d, "big"), json::JsonError);
  EXPECT_THROW(json::RequireInt64(d, "big"), json::JsonError);
  EXPECT_THROW(json::RequireDouble(Json::array(), "Code"), json::JsonError);
}

TEST(JsonRead, MemberOrderIsKeptAndDuplicatesTakeTheLastValue) {
  Json d = Doc(R"({"z": 1, "a": 2, "m": 3, "a": 4})");
  std::vector<std::string> keys;
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  // The second "a" does not move the member to the end: it stays in second place and only its
  // value changes from 2 to 4.
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
  EXPECT_EQ(d["a"], 4);
  EXPECT_EQ(d.dump(), R"({"z":1,"a":4,"m":3})");

  // Duplicates in a large object (found through the index) behave the same.
  std::string text = "{";
  // Every member ends with a comma, which lets the repeated k7 be appended directly. That makes 51
  // written members but 50 distinct names.
  for (int i = 0; i < 50; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += "\"k7\":700}";
  Json big = json::Parse(text);
  EXPECT_EQ(big.size(), 50u);
  EXPECT_EQ(big["k7"], 700);
  EXPECT_EQ(big.begin().key(), "k0");
}

TEST(JsonRead, DoublesRoundTripBitForBit) {
  // These are values where a printer or parser easily loses a bit: the smallest subnormal, the
  // ends of the normal range, negative zero and the neighbour of 1.0. The literal
  // 9007199254740993.0 is 2^53 + 1, which a double cannot hold, so the compiler has already
  // rounded it.
  const double values[] = {0.1,
                           1.0 / 3.0,
                           2.0 / 3.0,
                           123456.789e-300,
                           5e-324,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           -0.0,
                           9007199254740993.0,
                           ((1234.5 * 7.0) + 13.0) * 3.0 + 0.30000000000000004,
                           1767225600000.0,
                           std::nextafter(1.0, 2.0)};
  for (double v : values) {
    Json d = {{"v", v}};
    Json back = json::Parse(d.dump());
    EXPECT_EQ(Bits(back["v"].get<double>()), Bits(v)) << d.dump();
  }
  EXPECT_EQ(Json(0.1).dump(), "0.1");  // shortest form, not 17 digits
  float f = 0.1f;
  Json df = {{"f", f}};
  // Widening a float to double is exact, so narrowing the parsed double again must give the very
  // same float.
  EXPECT_EQ(json::Float(json::Parse(df.dump()), "f"), f);
}

TEST(JsonRead, BadTextIsAClearError) {
  const char* cases[] = {
      "",
      "{",
      R"({"a": 1)",
      R"({"a": "unterminated)",
      R"({"a": 1,})",
      "[1, 2",
      "nul",
      "{'a': 1}",
      "\xff\xfe{}",
      "{\"a\": \"\xc3\x28\"}",  // bad UTF-8
      "{} trailing",
  };
  for (const char* text : cases) {
    // A known value is placed in the output first, so that the check below can show that a failed
    // parse leaves it alone.
    Json out = "untouched";
    std::string error;
    EXPECT_FALSE(json::TryParse(text, out, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(out, "untouched");
    // Parse has to refuse the same texts as TryParse, by throwing instead of returning false.
    EXPECT_THROW(json::Parse(text), json::JsonError) << text;
  }
}

TEST(JsonRead, TruncatedDocumentsAreRefusedAtEveryLength) {
  // The root is an object, so no proper prefix can be complete: the last closing brace is always
  // missing. A bare number would not do, because "12" cut to "1" is still valid.
  std::string text = R"({"name":"Beach","areas":[{"id":0,"levels":[1,2,3]},{"id":1,"x":-1.5e3}],"ok":true})";
  // If the whole text were invalid, the loop would pass without proving anything about truncation.
  ASSERT_NO_THROW(json::Parse(text));
  for (size_t n = 0; n < text.size(); ++n) {
    Json out;
    std::string error;
    EXPECT_FALSE(json::TryParse(text.substr(0, n), out, error)) << n;
  }
}

TEST(JsonRead, NestingAndSizeAreCapped) {
  json::ParseLimits limits;
  limits.maxDepth = 10;
  // The limit is inclusive: ten open brackets pass with maxDepth 10, and eleven are refused.
  std::string ok(10, '[');
  ok += std::string(10, ']');
  Json out;
  std::string error;
  EXPECT_TRUE(json::TryParse(ok, out, error, limits)) << error;
  std::string deep(11, '[');
  deep += std::string(11, ']');
  EXPECT_FALSE(json::TryParse(deep, out, error, limits));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;

  // The default cap stops a hostile nesting long before the stack would.
  std::string hostile(1000000, '[');
  EXPECT_FALSE(json::TryParse(hostile, out, error));
  // Objects count towards the depth as arrays do, so 200000 nested members must also end in a
  // plain false.
  std::string objects;
  for (int i = 0; i < 200000; ++i) objects += "{\"a\":";
  EXPECT_FALSE(json::TryParse(objects, out, error));

  // The limits are reset so that only the byte cap is in play. The text below is valid JSON, which
  // leaves its size as the one reason to refuse it.
  limits = json::ParseLimits{};
  limits.maxBytes = 16;
  EXPECT_FALSE(json::TryParse(R"({"aaaaaaaaaaaaaaaaaaaa":1})", out, error, limits));
  EXPECT_NE(error.find("larger than the limit"), std::string::npos) << error;
}

TEST(JsonRead, AnObjectWithVeryManyMembersParses) {
  // An index finds duplicates, so this takes linear time, not quadratic.
  std::string text = "{";
  const int n = 200000;
  // The comma goes before each member except the first, giving "0":0,"1":0 and so on. All names
  // differ, so the size below must equal n.
  for (int i = 0; i < n; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
  text += "}";
  Json d = json::Parse(text);
  EXPECT_EQ(d.size(), static_cast<size_t>(n));
}

TEST(JsonRead, RedactedCopiesHideSecretsAtAnyDepth) {
  Json body = Doc(R"({"appId":15,"secretKey":"s3cr3t","data":[{"accessToken":"tok","name":"Ann"}],
                      "nested":{"secretKeyDataDeletion":"k","keep":1}})");
  // The names are matched at the root, inside an object held by an array and inside a nested
  // object. Neighbouring members and the member order stay as they were.
  Json shown = json::Redacted(body, {"secretKey", "accessToken", "secretKeyDataDeletion"});
  EXPECT_EQ(shown.dump(), R"({"appId":15,"secretKey":"***","data":[{"accessToken":"***","name":"Ann"}],)"
                          R"("nested":{"secretKeyDataDeletion":"***","keep":1}})");
  EXPECT_EQ(body["secretKey"], "s3cr3t");  // the original is untouched
}

TEST(JsonRead, ReadsWhatTheLibraryReads) {
  // The order of this list matters: the entry at index 8, the long object, is used again by
  // position further down. New entries belong at the end.
  const char* cases[] = {
      R"({"a": 1, "b": -1, "c": 0, "d": -0, "e": 1.5, "f": -0.0, "g": 1e3, "h": 2E-3, "i": 1.25e+2})",
      R"([18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809, 1e-320])",
      R"([0.1, 3.141592653589793, 123456789012345678901234567890, 5e-324, 1.7976931348623157e308])",
      R"(["plain", "", "tab\tquote\"slash\/back\\", "\b\f\n\r", "\u0041\u00e9\u20ac\ud83d\ude00", "\u0000x"])",
      "[\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xe4\xb8\xad\", \"\x7f\"]",
      "\xef\xbb\xbf {\"bom\": true}",
      " \r\n\t[ true , false , null , { } , [ ] , {\"x\" : [ {} ] } ] \n",
      R"({"dup": 1, "other": 2, "dup": {"x": 3}})",
      R"({"m0":0,"m1":1,"m2":2,"m3":3,"m4":4,"m5":5,"m6":6,"m7":7,"m8":8,"m9":9,"m10":10,"m11":11,"m12":12,"m13":13,"m14":14,"m15":15,"m16":16,"m17":17,"m3":"again","m18":18,"m0":[0]})",
      "42",
      "\"alone\"",
  };
  for (const char* text : cases) {
    Json ours;
    std::string error;
    // The assertion ends the test with our error text before the library gets to parse the same
    // input.
    ASSERT_TRUE(json::TryParse(text, ours, error)) << text << ": " << error;
    Json library = Json::parse(text);
    EXPECT_TRUE(json::SameDocument(ours, library)) << text << "\n" << ours.dump() << "\n" << library.dump();
  }
  // A repeated member keeps its first place and takes the last value.
  Json dup = Doc(R"({"dup": 1, "other": 2, "dup": {"x": 3}})");
  EXPECT_EQ(dup.dump(), R"({"dup":{"x":3},"other":2})");
  Json many = Doc(cases[8]);
  // 21 members are written, but m3 and m0 each occur twice, which leaves 19.
  EXPECT_EQ(many.size(), 19u);
  EXPECT_EQ(many.begin().key(), "m0");
  EXPECT_EQ(many["m0"], Json::array({0}));
  EXPECT_EQ(many["m3"], "again");

  // And every content file reads as the library reads it.
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dw::BuiltContentDir())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Binary mode keeps the bytes as they are on disk, so both parsers see exactly the stored
    // text.
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Json ours;
    std::string error;
    ASSERT_TRUE(json::TryParse(text, ours, error)) << entry.path() << ": " << error;
    EXPECT_TRUE(json::SameDocument(ours, Json::parse(text))) << entry.path();
    ++files;
  }
  // Guards against an empty or wrong folder, where the loop would compare nothing and still pass.
  EXPECT_GT(files, 100u);
}
