/*
 * Converts Unicode Hindi text in UTF-8 into the character codes of the Krutidev font, which
 * expects glyphs in the order they are drawn. The text is decoded to UTF-32, its quotes are
 * paired, letters with a nukta are merged, and the short i and the reph are moved; then the rule
 * table is applied from top to bottom and the result encoded as UTF-8. The moves must come before
 * the table, because they search for Devanagari code points that the rules replace. The output
 * reads correctly only in that font.
 */
#include "core/UnicodeToKrutidev.hpp"

#include <stdexcept>

#include "engine/Utf8.hpp"

namespace {

struct GlyphRule {
  // Both sides are sequences whose lengths may differ. A conjunct has to stand above its parts:
  // once 0x0915 0x094D has been replaced, a rule for 0x0915 0x094D 0x0937 finds nothing.
  std::u32string from, to;
};

// Order matters: each rule works on the text the rules before it left.
const GlyphRule kRules[UnicodeToKrutidev::kRuleCount] = {
    {{0x2B}, {0x24}},
    {{0x2F}, {0x40}},
    {{0x2018}, {0x5E}},
    {{0x2019}, {0x2A}},
    {{0x201C}, {0xDE}},
    {{0x201D}, {0xDF}},
    {{0x28}, {0xBC}},
    {{0x29}, {0xBD}},
    {{0x7B}, {0xBF}},
    {{0x7D}, {0xC0}},
    {{0x3D}, {0xBE}},
    {{0x964}, {0x41}},
    {{0x3F}, {0x5C}},
    {{0x2D}, {0x26}},
    {{0xB5}, {0x26}},
    {{0x970}, {0x152}},
    {{0x2C}, {0x5D}},
    {{0x2E}, {0x2D}},
    {{0x94D, 0x20}, {0x7E, 0x20}},
    {{0x966}, {0xE5}},
    {{0x967}, {0x192}},
    {{0x968}, {0x201E}},
    {{0x969}, {0x2026}},
    {{0x96A}, {0x2020}},
    {{0x96B}, {0x2021}},
    {{0x96C}, {0x2C6}},
    {{0x96D}, {0x2030}},
    {{0x96E}, {0x160}},
    {{0x96F}, {0x2039}},
    {{0x78}, {0xDB}},
    {{0x92B, 0x93C, 0x94D}, {0xB6}},
    {{0x915, 0x93C}, {0x64}},
    {{0x916, 0x93C}, {0x5B, 0x6B}},
    {{0x917, 0x93C}, {0x78}},
    {{0x91C, 0x93C, 0x94D}, {0x54}},
    {{0x91C, 0x93C}, {0x74}},
    {{0x921, 0x93C}, {0x4D, 0x2B}},
    {{0x922, 0x93C}, {0x3C, 0x2B}},
    {{0x92B, 0x93C}, {0x51}},
    {{0x92F, 0x93C}, {0x3B}},
    {{0x931}, {0x6A}},
    {{0x929}, {0x75}},
    {{0x924, 0x94D, 0x924, 0x94D}, {0xD9}},
    {{0x924, 0x94D, 0x924}, {0xD9, 0x6B}},
    {{0x915, 0x94D, 0x924}, {0x44, 0x72}},
    {{0x926, 0x943}, {0x2013}},
    {{0x915, 0x943}, {0x2014}},
    {{0x939, 0x94D, 0x928}, {0xE0}},
    {{0x939, 0x94D, 0x92F}, {0xE1}},
    {{0x939, 0x943}, {0xE2}},
    {{0x939, 0x94D, 0x92E}, {0xE3}},
    {{0x939, 0x94D, 0x930}, {0xBA, 0x7A}},
    {{0x939, 0x94D}, {0xBA}},
    {{0x926, 0x94D, 0x926}, {0xED}},
    {{0x915, 0x94D, 0x937, 0x94D}, {0x7B}},
    {{0x915, 0x94D, 0x937}, {0x7B, 0x6B}},
    {{0x924, 0x94D, 0x930, 0x94D}, {0xAB}},
    {{0x924, 0x94D, 0x930}, {0x3D}},
    {{0x91C, 0x94D, 0x91E}, {0x4B}},
    {{0x91B, 0x94D, 0x92F}, {0x4E, 0xEE}},
    {{0x91F, 0x94D, 0x92F}, {0x56, 0xEE}},
    {{0x920, 0x94D, 0x92F}, {0x42, 0xEE}},
    {{0x921, 0x94D, 0x92F}, {0x4D, 0xEE}},
    {{0x922, 0x94D, 0x92F}, {0x3C, 0xEE}},
    {{0x926, 0x94D, 0x92F}, {0x7C}},
    {{0x926, 0x94D, 0x935}, {0x7D}},
    {{0x936, 0x94D, 0x930}, {0x4A}},
    {{0x91F, 0x94D, 0x930}, {0x56, 0xAA}},
    {{0x921, 0x94D, 0x930}, {0x4D, 0xAA}},
    {{0x922, 0x94D, 0x930}, {0x3C, 0xAA, 0xAA}},
    {{0x91B, 0x94D, 0x930}, {0x4E, 0xAA}},
    {{0x915, 0x94D, 0x930}, {0xD8}},
    {{0x92B, 0x94D, 0x930}, {0xDD}},
    {{0x926, 0x94D, 0x930}, {0xE6}},
    {{0x92A, 0x94D, 0x930}, {0xE7}},
    {{0x917, 0x94D, 0x930}, {0x78, 0x7A}},
    {{0x930, 0x941}, {0x23}},
    {{0x930, 0x942}, {0x3A}},
    {{0x94D, 0x930}, {0x7A}},
    {{0x913}, {0x76, 0x6B, 0x73}},
    {{0x914}, {0x76, 0x6B, 0x53}},
    {{0x906}, {0x76, 0x6B}},
    {{0x905}, {0x76}},
    {{0x908}, {0x62, 0x5A}},
    {{0x907}, {0x62}},
    {{0x909}, {0x6D}},
    {{0x90A}, {0xC5}},
    {{0x910}, {0x2C, 0x73}},
    {{0x90F}, {0x2C}},
    {{0x90B}, {0x5F}},
    {{0x915, 0x94D}, {0x44}},
    {{0x915}, {0x64}},
    {{0x915, 0x94D, 0x915}, {0xF4}},
    {{0x916, 0x94D}, {0x5B}},
    {{0x916}, {0x5B, 0x6B}},
    {{0x917, 0x94D}, {0x58}},
    {{0x917}, {0x78}},
    {{0x918, 0x94D}, {0x3F}},
    {{0x918}, {0x3F, 0x6B}},
    {{0x919}, {0xB3}},
    {{0x91A, 0x948}, {0x70, 0x6B, 0x53}},
    {{0x91A, 0x94D}, {0x50}},
    {{0x91A}, {0x70}},
    {{0x91B}, {0x4E}},
    {{0x91C, 0x94D}, {0x54}},
    {{0x91C}, {0x74}},
    {{0x91D, 0x94D}, {0xF7}},
    {{0x91D}, {0x3E}},
    {{0x91E}, {0xA5}},
    {{0x91F, 0x94D, 0x91F}, {0xEA}},
    {{0x91F, 0x94D, 0x920}, {0xEB}},
    {{0x91F}, {0x56}},
    {{0x920}, {0x42}},
    {{0x921, 0x94D, 0x921}, {0xEC}},
    {{0x921, 0x94D, 0x922}, {0xEF}},
    {{0x921}, {0x4D}},
    {{0x922}, {0x3C}},
    {{0x923, 0x94D}, {0x2E}},
    {{0x923}, {0x2E, 0x6B}},
    {{0x924, 0x94D}, {0x52}},
    {{0x924}, {0x72}},
    {{0x925, 0x94D}, {0x46}},
    {{0x925}, {0x46, 0x6B}},
    {{0x926, 0x94D, 0x927}, {0x29}},
    {{0x926}, {0x6E}},
    {{0x927, 0x94D}, {0x2F}},
    {{0x927}, {0x2F, 0x6B}},
    {{0x928, 0x94D}, {0x55}},
    {{0x928}, {0x75}},
    {{0x92A, 0x94D}, {0x49}},
    {{0x92A}, {0x69}},
    {{0x92B, 0x94D}, {0xB6}},
    {{0x92B}, {0x51}},
    {{0x92C, 0x94D}, {0x43}},
    {{0x92C}, {0x63}},
    {{0x92D, 0x94D}, {0x48}},
    {{0x92D}, {0x48, 0x6B}},
    {{0x92E, 0x94D}, {0x45}},
    {{0x92E}, {0x65}},
    {{0x92F, 0x94D}, {0xB8}},
    {{0x92F}, {0x3B}},
    {{0x930}, {0x6A}},
    {{0x932, 0x94D}, {0x59}},
    {{0x932}, {0x79}},
    {{0x933}, {0x47}},
    {{0x935, 0x94D}, {0x4F}},
    {{0x935}, {0x6F}},
    {{0x936, 0x94D}, {0x27}},
    {{0x936}, {0x27, 0x6B}},
    {{0x937, 0x94D}, {0x22}},
    {{0x937}, {0x22, 0x6B}},
    {{0x938, 0x94D}, {0x4C}},
    {{0x938}, {0x6C}},
    {{0x939}, {0x67}},
    {{0x911}, {0x76, 0x201A}},
    {{0x949}, {0x201A}},
    {{0x94B}, {0x6B, 0x73}},
    {{0x94C}, {0x6B, 0x53}},
    {{0x93E}, {0x6B}},
    {{0x940}, {0x68}},
    {{0x941}, {0x71}},
    {{0x942}, {0x77}},
    {{0x943}, {0x60}},
    {{0x947}, {0x73}},
    {{0x948}, {0x53}},
    {{0x902}, {0x61}},
    {{0x901}, {0xA1}},
    {{0x903}, {0x25}},
    {{0x945}, {0x57}},
    {{0x93D}, {0xB7}},
    {{0x94D, 0x20}, {0x7E, 0x20}},
    {{0x94D}, {0x7E}},
};

constexpr char32_t kShortI = 0x093F;  // vowel sign i, drawn before its consonant
// Virama: drops the inherent vowel of a consonant and joins it to the next.
constexpr char32_t kHalant = 0x094D;
constexpr char32_t kRa = 0x0930;
constexpr char32_t kNukta = 0x093C;

// Replaces every occurrence, left to right, without rescanning replacements.
size_t ReplaceAll(std::u32string& text, const std::u32string& from, const std::u32string& to) {
  // An empty pattern matches at each position without advancing, so the loop below would not end.
  if (from.empty()) return 0;
  size_t count = 0;
  std::u32string out;
  size_t pos = 0;
  for (size_t hit = text.find(from); hit != std::u32string::npos; hit = text.find(from, pos)) {
    out.append(text, pos, hit - pos);
    out += to;
    pos = hit + from.size();
    ++count;
  }
  if (count == 0) return 0;
  out.append(text, pos, std::u32string::npos);
  text.swap(out);
  return count;
}

bool ReplaceFirst(std::u32string& text, char32_t from, char32_t to) {
  size_t hit = text.find(from);
  if (hit == std::u32string::npos) return false;
  text[hit] = to;
  return true;
}

// Pairs become the font's opening and closing glyphs; an unpaired last one
// keeps its opening glyph.
void PairQuotes(std::u32string& text, char32_t quote, char32_t opening, char32_t closing) {
  while (ReplaceFirst(text, quote, opening)) ReplaceFirst(text, quote, closing);
}

// Signs that stay with their consonant when MoveReph looks for the end of the syllable; besides
// vowels they take in the nasal marks 0x0902 and 0x0901 and a plain colon.
bool IsVowelSign(char32_t c) {
  switch (c) {
    case 0x093E: case 0x093F: case 0x0940: case 0x0941: case 0x0942: case 0x0943: case 0x0947:
    case 0x0948: case 0x094B: case 0x094C: case 0x0902: case U':': case 0x0901: case 0x0945:
      return true;
    default:
      return false;
  }
}

// Makes a letter and its nukta one code point, since MoveShortI and MoveReph take a single
// character as the consonant. 0x0928 0x093C becomes 0x0929.
void ComposeNukta(std::u32string& text) {
  static const std::pair<char32_t, char32_t> kLetters[] = {
      {0x0915, 0x0958}, {0x0916, 0x0959}, {0x0917, 0x095A}, {0x091C, 0x095B}, {0x0921, 0x095C},
      {0x0922, 0x095D}, {0x0928, 0x0929}, {0x092B, 0x095E}, {0x092F, 0x095F}, {0x0930, 0x0931}};
  for (const auto& [base, composed] : kLetters) ReplaceAll(text, std::u32string{base, kNukta}, std::u32string(1, composed));
}

// The short i is written before its consonant, and before the whole conjunct
// when the consonant closes one.
void MoveShortI(std::u32string& text) {
  // Upper bound on the passes, so the loop ends whatever the input.
  size_t guard = text.size() * 4 + 8;
  size_t pos = text.find(kShortI);
  while (pos != std::u32string::npos && guard-- > 0) {
    if (pos == 0) {  // nothing to attach to: leave it where it stands
      pos = text.find(kShortI, 1);
      continue;
    }
    char32_t c = text[pos - 1];
    // The f is the font's code for the short i. Equal pairs elsewhere in the text are swapped too;
    // as both sides are two characters long, positions stay valid.
    ReplaceAll(text, std::u32string{c, kShortI}, std::u32string{U'f', c});
    size_t at = pos - 1;  // where the "f" now stands
    // Steps back over the conjunct, two characters at a time. 0x0938 0x094D 0x0925 0x093F first
    // becomes 0x0938 0x094D f 0x0925, then f 0x0938 0x094D 0x0925. The test at >= 2 keeps at - 2
    // inside the text.
    while (at >= 2 && text[at - 1] == kHalant) {
      char32_t d = text[at - 2];
      ReplaceAll(text, std::u32string{d, kHalant, U'f'}, std::u32string{U'f', d, kHalant});
      at -= 2;
    }
    // Goes on behind the f, so a short i left at the very start is not found again.
    pos = text.find(kShortI, at + 1);
  }
}

// The reph (ra + halant) is drawn after the syllable it sits on.
void MoveReph(std::u32string& text) {
  const std::u32string reph{kRa, kHalant};
  size_t guard = text.size() * 4 + 8;
  size_t pos = text.find(reph);
  while (pos != std::u32string::npos && pos >= 1 && guard-- > 0) {
    size_t end = pos + 2;
    if (end >= text.size()) break;
    // The syllable is taken as one character plus the signs after it. In 0x0927 0x0930 0x094D
    // 0x092E the cluster is 0x092E, giving 0x0927 0x092E Z, where Z is the font's reph.
    std::u32string cluster(1, text[end++]);
    while (end < text.size() && IsVowelSign(text[end])) cluster += text[end++];
    ReplaceAll(text, reph + cluster, cluster + U'Z');
    // Searched from the start again: each replacement drops one character, so older positions no
    // longer hold, and the shrinking text also ends the loop.
    pos = text.find(reph);
  }
}

}  // namespace

// Built from kRules on the first call; entry i belongs to entry i of array_two, in the order the
// rules are applied.
const std::array<std::u32string, UnicodeToKrutidev::kRuleCount>& UnicodeToKrutidev::array_one() {
  static const auto table = [] {
    std::array<std::u32string, kRuleCount> a;
    for (int i = 0; i < kRuleCount; ++i) a[i] = kRules[i].from;
    return a;
  }();
  return table;
}

const std::array<std::u32string, UnicodeToKrutidev::kRuleCount>& UnicodeToKrutidev::array_two() {
  static const auto table = [] {
    std::array<std::u32string, kRuleCount> a;
    for (int i = 0; i < kRuleCount; ++i) a[i] = kRules[i].to;
    return a;
  }();
  return table;
}

std::string UnicodeToKrutidev::changeHindiGlyph(const std::string& text) { return UnicodeToKrutiDev(text); }

std::string UnicodeToKrutidev::UnicodeToKrutiDev(const std::string& input) {
  std::u32string text = ToUtf32(input);
  // Straight quotes have no direction, so they are paired in turn: 'a' 'b' becomes ^a* ^b*.
  PairQuotes(text, U'\'', U'^', U'*');
  PairQuotes(text, U'"', 0x00DF, 0x00DE);
  ComposeNukta(text);
  MoveShortI(text);
  text += U"  ";  // lets a reph at the very end find a following character
  MoveReph(text);
  text.resize(text.size() - 2);
  // Each rule runs over the whole text before the next. A hyphen becomes 0x26 before the full stop
  // becomes 0x2D, so the new 0x2D is not converted again; swapping those two would turn full stops
  // into 0x26. No rule takes f or Z as input, so the moved signs pass through. The cap of 64
  // rounds stops a rule whose output would contain its own input.
  for (const GlyphRule& rule : kRules) {
    // A replacement can join pieces into a new occurrence; repeat until none is left.
    for (int round = 0; round < 64 && ReplaceAll(text, rule.from, rule.to) > 0; ++round) {
    }
  }
  return ToUtf8(text);
}

// Returns a changed copy: a-b-c with - replaced by + gives a+b-c. An empty search text counts as
// not found and throws too.
std::string UnicodeToKrutidev::ReplaceFirstOccurrence(const std::string& source, const std::string& find,
                                                      const std::string& replacement) {
  size_t hit = find.empty() ? std::string::npos : source.find(find);
  if (hit == std::string::npos) throw std::invalid_argument("text to replace not found: " + find);
  std::string out = source;
  out.replace(hit, find.size(), replacement);
  return out;
}

// Decodes without failing on bad input: a byte that does not begin a valid sequence yields U+FFFD
// and decoding resumes at the very next byte. 0xE0 0xA4 0x95 builds 0, 0x24 and then 0x915.
std::u32string UnicodeToKrutidev::ToUtf32(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out += b;
      ++i;
      continue;
    }
    int extra = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07;
    } else {
      out += 0xFFFD;
      ++i;
      continue;
    }
    // The last continuation byte must lie inside the text; a false ok also keeps the loop from
    // reading past the end.
    bool ok = i + extra < n;
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cb = static_cast<unsigned char>(text[i + k]);
      ok = (cb & 0xC0) == 0x80;
      c = (c << 6) | (cb & 0x3F);
    }
    // Smallest value for each number of extra bytes, to reject overlong forms: 0xC0 0x80 decodes
    // to 0, below 0x80.
    static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += 0xFFFD;
      ++i;
      continue;
    }
    out += c;
    i += extra + 1;
  }
  return out;
}

std::string UnicodeToKrutidev::ToUtf8(const std::u32string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char32_t c : text) dw::AppendUtf8(out, c > 0x10FFFF ? char32_t{0xFFFD} : c);
  return out;
}
