#pragma once
#include <array>
#include <string>

// Rewrites Unicode Devanagari into the glyph codes of a legacy (Kruti Dev
// layout) Hindi font. Texts are UTF-8 in and out; the glyph codes come out as
// the characters a legacy font file maps them to.
class UnicodeToKrutidev {
 public:
  static constexpr int kRuleCount = 172;

  // Entry i of array_one is rewritten to entry i of array_two, in index order.
  static const std::array<std::u32string, kRuleCount>& array_one();
  static const std::array<std::u32string, kRuleCount>& array_two();

  static std::string changeHindiGlyph(const std::string& text);
  // Never throws: an unpaired quote keeps its opening glyph and a text that
  // begins with the vowel sign U+093F keeps it, so one odd text cannot stop
  // a whole reload.
  static std::string UnicodeToKrutiDev(const std::string& text);
  // The source with the first occurrence of `find` replaced; throws
  // std::invalid_argument when `find` does not occur.
  static std::string ReplaceFirstOccurrence(const std::string& source, const std::string& find,
                                            const std::string& replacement);

  // UTF-8 helpers shared by the text code; invalid bytes read as U+FFFD.
  static std::u32string ToUtf32(const std::string& text);
  static std::string ToUtf8(const std::u32string& text);
};
