/*
 * Turns marked-up UTF-8 text into runs placed in box space, and measures the extent of a whole
 * text. Parse splits the text into spans of one style, LayoutText cuts the spans into tokens,
 * fills lines with them, works out each line's height and baseline, and then emits runs.
 * MeasureText goes through the same layout with alignment and truncation neutralised, and shares
 * its results through the extents held by the font library. Tokens point into the span vector, so
 * it must not change while tokens or lines are in use.
 */
#include "engine/render/TextLayout.hpp"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "engine/render/FontLibrary.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace dw {

namespace {
struct NamedColor {
  const char* name;
  uint32_t rgb;
};
// Names are in lower case because ParseColor lowers its input before comparing. Values are packed
// as red, green, blue from the high byte down, and a named colour gets alpha 1.
const NamedColor kColors[] = {{"black", 0x000000},  {"white", 0xffffff}, {"red", 0xff0000},     {"green", 0x008000},
                              {"blue", 0x0000ff},   {"yellow", 0xffff00}, {"cyan", 0x00ffff},   {"magenta", 0xff00ff},
                              {"orange", 0xffa500}, {"grey", 0x808080},   {"gray", 0x808080},   {"purple", 0x800080},
                              {"brown", 0xa52a2a},  {"lime", 0x00ff00},   {"navy", 0x000080},   {"maroon", 0x800000},
                              {"olive", 0x808000},  {"teal", 0x008080},   {"silver", 0xc0c0c0}, {"aqua", 0x00ffff}};

// Holds either text or one picture, told apart by isSprite. The flag colored is set while a colour
// tag is open, even if that tag names the base colour.
struct Span {
  std::u32string text;
  std::string sprite;
  int size = 30;
  int style = 0;
  Color color;
  bool colored = false;
  bool isSprite = false;
};

// Trims outer spaces first, then takes off one matching pair of quotes. Spaces inside the quotes
// stay, and a lone or mismatched quote is kept as part of the value.
std::string Unquote(std::string v) {
  while (!v.empty() && (v.front() == ' ')) v.erase(v.begin());
  while (!v.empty() && (v.back() == ' ')) v.pop_back();
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    v = v.substr(1, v.size() - 2);
  return v;
}

// Reads rich text into spans of one style each.
std::vector<Span> Parse(const std::string& text, const TextSettings& s) {
  std::vector<Span> spans;
  // The bottom entry of both stacks is the setting itself and is not popped, so back() is valid
  // even after stray closing tags.
  std::vector<int> sizes{s.size};
  std::vector<Color> colors{s.color};
  // Counts rather than flags, so that in <b>a<b>b</b>c</b> the c is still bold.
  int bold = 0, italic = 0;
  auto current = [&]() {
    Span sp;
    sp.size = sizes.back();
    sp.style = s.style | (bold > 0 ? kFontBold : 0) | (italic > 0 ? kFontItalic : 0);
    sp.color = colors.back();
    sp.colored = colors.size() > 1;
    return sp;
  };
  Span cur = current();
  // Restarts cur in the style still in force. A tag that changes the style must therefore call
  // current() again after its change, or the following text would keep the old style.
  auto flush = [&]() {
    if (!cur.text.empty()) spans.push_back(cur);
    cur = current();
  };
  std::u32string u = DecodeUtf8(text);
  for (size_t i = 0; i < u.size(); ++i) {
    if (s.richText && u[i] == U'<') {
      size_t close = u.find(U'>', i + 1);
      // The distance limit leaves at most 94 characters between the brackets. A longer or unclosed
      // tag is shown as plain text.
      if (close != std::u32string::npos && close - i < 96) {
        std::string tag = EncodeUtf8(u.substr(i + 1, close - i - 1));
        // Only the lowered copy is used to recognise the tag. Values are cut from the original, at
        // the same offsets, so that sprite names keep their case.
        std::string lower = tag;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        bool handled = true;
        if (lower == "b") {
          flush();
          ++bold;
          cur = current();
        } else if (lower == "/b") {
          flush();
          // A stray closing tag is swallowed without taking the count below zero, which would
          // cancel the next opening tag.
          bold = std::max(0, bold - 1);
          cur = current();
        } else if (lower == "i") {
          flush();
          ++italic;
          cur = current();
        } else if (lower == "/i") {
          flush();
          italic = std::max(0, italic - 1);
          cur = current();
        } else if (lower.rfind("color=", 0) == 0) {
          Color c;
          if (ParseColor(Unquote(tag.substr(6)), c)) {
            flush();
            colors.push_back(c);
            cur = current();
          } else {
            handled = false;
          }
        } else if (lower == "/color") {
          flush();
          if (colors.size() > 1) colors.pop_back();
          cur = current();
        } else if (lower.rfind("size=", 0) == 0) {
          // atoi reads leading digits, so "40px" counts as 40, while text without a number gives 0
          // and leaves the tag visible.
          int n = std::atoi(Unquote(tag.substr(5)).c_str());
          if (n > 0 && n <= 512) {
            flush();
            sizes.push_back(n);
            cur = current();
          } else {
            handled = false;
          }
        } else if (lower == "/size") {
          flush();
          if (sizes.size() > 1) sizes.pop_back();
          cur = current();
        } else if (lower.rfind("sprite=", 0) == 0 || lower.rfind("sprite name=", 0) == 0) {
          std::string name = Unquote(tag.substr(lower.find('=') + 1));
          if (!name.empty()) {
            flush();
            // The picture takes the size and colour in force here. Its span is pushed directly,
            // and cur, already restarted by flush, collects the text after it.
            Span sp = current();
            sp.isSprite = true;
            sp.sprite = name;
            spans.push_back(sp);
          } else {
            handled = false;
          }
        } else {
          handled = false;
        }
        if (handled) {
          i = close;
          continue;
        }
      }
    }
    // Also reached for the '<' of an unhandled tag. Only that character is consumed, so the rest
    // of the tag follows as ordinary text.
    cur.text.push_back(u[i]);
  }
  flush();
  return spans;
}

// A piece that line filling moves as a whole, except for words wider than the box. x counts from
// the start of its line, before alignment.
struct Token {
  enum Kind { Word, Space, Newline, Picture } kind;
  const Span* span;
  std::u32string text;
  float width = 0;
  float x = 0;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// Scripts written without blanks between words (kana, kanji) may break
// after any character. Korean is written with blanks and wraps at them.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}
// Closing marks, small kana and the like never begin a line: they stay with
// the character before them.
bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"、。，．：；？！）」』】〉》〕］｝〙〗ー・…‥ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
      U"),.!?:;]}%";
  return kMarks.find(c) != std::u32string_view::npos;
}
// Opening marks never end a line: they stay with the character after them.
bool NoBreakAfter(char32_t c) {
  static constexpr std::u32string_view kMarks = U"（「『【〈《〔［｛〘〖“‘";
  return kMarks.find(c) != std::u32string_view::npos;
}
}  // namespace

// Leaves out untouched when it returns false. Hex digits may be in either case.
bool ParseColor(const std::string& in, Color& out) {
  std::string s = in;
  if (!s.empty() && s[0] == '#') {
    std::string hex = s.substr(1);
    for (char ch : hex)
      if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    // Short forms are widened step by step to eight digits: "#f80" becomes ff8800, then ff8800ff,
    // which is red 1, green 136/255, blue 0 and alpha 1.
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() == 6) hex += "ff";
    if (hex.size() != 8) return false;
    unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
    out = {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f};
    return true;
  }
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& c : kColors)
    if (s == c.name) {
      out = {((c.rgb >> 16) & 0xff) / 255.0f, ((c.rgb >> 8) & 0xff) / 255.0f, (c.rgb & 0xff) / 255.0f, 1};
      return true;
    }
  return false;
}

// The default settings have rich text on, which is what makes Parse take the tags out. Tags it
// does not handle remain in the result.
std::string StripRichText(const std::string& text) {
  TextSettings s;
  std::string out;
  for (const auto& sp : Parse(text, s))
    if (!sp.isSprite) out += EncodeUtf8(sp.text);
  return out;
}

// Placement waits until the lines are measured, since the top of the first line depends on the
// total height of the lines shown. A boxWidth of 0 or less turns wrapping off.
TextLayoutResult LayoutText(FontLibrary& fonts, SpriteLibrary* sprites, const TextSettings& settings,
                            const std::string& text, float boxWidth, float boxHeight) {
  TextLayoutResult result;
  std::vector<Span> spans = Parse(text, settings);
  const std::string& font = settings.font;
  auto measure = [&](const Span& sp, const std::u32string& t) {
    return fonts.Measure(font, sp.size, sp.style, EncodeUtf8(t));
  };
  auto pictureWidth = [&](const Span& sp) {
    // Stays square without a sprite library or a usable height. Otherwise a 64 by 32 picture at
    // size 30 is 60 wide.
    float aspect = 1;
    if (sprites) {
      const SpriteInfo& info = sprites->Get(sp.sprite);
      if (info.height > 0) aspect = static_cast<float>(info.width) / static_cast<float>(info.height);
    }
    return sp.size * aspect;
  };

  // Tokens.
  std::vector<Token> tokens;
  // Taken by reference because each token stores the span's address.
  for (const Span& sp : spans) {
    if (sp.isSprite) {
      tokens.push_back({Token::Picture, &sp, {}, pictureWidth(sp)});
      continue;
    }
    size_t i = 0;
    while (i < sp.text.size()) {
      char32_t c = sp.text[i];
      // Dropped, so that "\r\n" makes one line break.
      if (c == U'\r') {
        ++i;
        continue;
      }
      if (c == U'\n') {
        tokens.push_back({Token::Newline, &sp, {}, 0});
        ++i;
        continue;
      }
      size_t j = i;
      bool space = IsSpace(c);
      // A word is any opening marks, then one kana or kanji or a run of other characters, then any
      // closing marks. So 「東」京 gives 「東」 and 京, and a line may break between them. Words end with
      // their span, so a style change inside a word is also a place to wrap.
      if (!space) {
        while (j < sp.text.size() && NoBreakAfter(sp.text[j])) ++j;
        if (j == sp.text.size() || sp.text[j] == U'\n' || sp.text[j] == U'\r' || IsSpace(sp.text[j])) {
          // only opening marks: a word of their own
        } else if (BreaksAnywhere(sp.text[j])) {
          ++j;
        } else {
          while (j < sp.text.size() && sp.text[j] != U'\n' && sp.text[j] != U'\r' && !IsSpace(sp.text[j]) &&
                 !BreaksAnywhere(sp.text[j]))
            ++j;
        }
        while (j < sp.text.size() && NoBreakBefore(sp.text[j])) ++j;
        if (j == i) j = i + 1;
      } else {
        while (j < sp.text.size() && IsSpace(sp.text[j])) ++j;
      }
      std::u32string t = sp.text.substr(i, j - i);
      tokens.push_back({space ? Token::Space : Token::Word, &sp, t, measure(sp, t)});
      i = j;
    }
  }

  // Lines.
  std::vector<std::vector<Token>> lines(1);
  float x = 0;
  bool wrapped = false;
  bool wrap = settings.wrap && boxWidth > 0;
  // Blanks before a wrap are removed, while those before a typed line break stay.
  auto newLine = [&](bool byWrap) {
    if (byWrap)
      while (!lines.back().empty() && lines.back().back().kind == Token::Space) lines.back().pop_back();
    lines.emplace_back();
    x = 0;
    wrapped = byWrap;
  };
  auto place = [&](Token t) {
    t.x = x;
    x += t.width;
    lines.back().push_back(std::move(t));
  };
  for (Token& t : tokens) {
    if (t.kind == Token::Newline) {
      lines.back().push_back({Token::Newline, t.span, {}, 0, x});
      newLine(false);
      continue;
    }
    if (t.kind == Token::Space) {
      // Blanks carried over by a wrap would indent the new line. After a typed line break they are
      // kept as indentation.
      if (wrapped && lines.back().empty()) continue;
      place(t);
      continue;
    }
    // The test on x keeps a token wider than the box from leaving an empty line before it. The
    // small margin absorbs float rounding in the summed widths.
    if (wrap && x > 0 && x + t.width > boxWidth + 0.01f) newLine(true);
    if (wrap && t.width > boxWidth + 0.01f && t.kind == Token::Word) {
      // A word longer than the line breaks between characters.
      std::u32string piece;
      for (char32_t ch : t.text) {
        std::u32string next = piece + ch;
        float w = measure(*t.span, next);
        // Each line takes at least one character, even one wider than the box, so the loop moves
        // on. With 20-wide characters and a box of 50, "abcde" becomes "ab", "cd" and "e".
        if (!piece.empty() && x + w > boxWidth + 0.01f) {
          place({Token::Word, t.span, piece, measure(*t.span, piece)});
          newLine(true);
          piece.clear();
          next = std::u32string(1, ch);
        }
        piece = next;
      }
      // The remainder leaves its line open, and later tokens continue beside it.
      if (!piece.empty()) place({Token::Word, t.span, piece, measure(*t.span, piece)});
      continue;
    }
    place(t);
  }

  // Vertical metrics and runs.
  struct LineInfo {
    float height = 0, ascent = 0, width = 0;
  };
  std::vector<LineInfo> info(lines.size());
  float total = 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    LineInfo& l = info[li];
    int baseSize = settings.size;
    // These base metrics serve lines without content. The first real token replaces them, so a
    // line wholly in a smaller size is lower than a base line.
    float h = fonts.LineHeight(font, baseSize), a = fonts.Ascent(font, baseSize);
    bool any = false;
    for (const Token& t : lines[li]) {
      if (t.kind == Token::Newline) continue;
      float th = t.kind == Token::Picture ? t.span->size * 1.2f : fonts.LineHeight(font, t.span->size);
      float ta = t.kind == Token::Picture ? t.span->size : fonts.Ascent(font, t.span->size);
      if (!any) h = th, a = ta, any = true;
      h = std::max(h, th);
      a = std::max(a, ta);
    }
    // Spacing scales the line's height but not its ascent, so the extra room falls below the text.
    // Values of 0 or less count as 1.
    l.height = h * (settings.lineSpacing > 0 ? settings.lineSpacing : 1);
    l.ascent = a;
    float w = 0;
    // Trailing blanks are left out so that they don't shift centred or right-aligned text. Inner
    // blanks still count through the x of the word after them.
    for (const Token& t : lines[li])
      if (t.kind != Token::Space && t.kind != Token::Newline) w = std::max(w, t.x + t.width);
    l.width = w;
    total += l.height;
  }
  size_t shown = lines.size();
  if (settings.truncate && boxHeight > 0) {
    float y = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
      // With three lines of height 36 in a box of 80, the third would end at 108, so two are shown
      // and the total becomes 72 for the vertical alignment.
      if (li > 0 && y + info[li].height > boxHeight + 0.5f) {
        shown = li;
        break;
      }
      y += info[li].height;
    }
    total = 0;
    for (size_t li = 0; li < shown; ++li) total += info[li].height;
  }
  // Anchors are numbered row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
  int column = static_cast<int>(settings.alignment) % 3, row = static_cast<int>(settings.alignment) / 3;
  // Text taller than the box gets a negative start when centred or at the bottom: a total of 140
  // in a box of 100 starts at -20 when centred.
  float y = row == 0 ? 0 : row == 1 ? (boxHeight - total) * 0.5f : boxHeight - total;
  float maxWidth = 0;
  result.end = {0, y};
  for (size_t li = 0; li < shown; ++li) {
    const LineInfo& l = info[li];
    float ox = column == 0 ? 0 : column == 1 ? (boxWidth - l.width) * 0.5f : boxWidth - l.width;
    maxWidth = std::max(maxWidth, l.width);
    // The run that the next token may join, or -1 for none. It is an index because push_back can
    // move the runs. Starting afresh on each line and after each picture keeps a run in one
    // unbroken stretch.
    long open = -1;
    for (const Token& t : lines[li]) {
      if (t.kind == Token::Newline) continue;
      const Span& sp = *t.span;
      if (t.kind == Token::Picture) {
        TextRun r;
        r.sprite = sp.sprite;
        r.size = sp.size;
        r.color = sp.color;
        r.colored = sp.colored;
        r.x = ox + t.x;
        r.width = t.width;
        r.height = static_cast<float>(sp.size);
        // Puts 85 percent of the picture above the baseline and the rest below: 25.5 and 4.5 at
        // size 30.
        r.y = y + l.ascent - sp.size * 0.85f;
        result.runs.push_back(r);
        open = -1;
        continue;
      }
      TextRun* o = open >= 0 ? &result.runs[static_cast<size_t>(open)] : nullptr;
      if (o && o->size == sp.size && o->style == sp.style && o->color == sp.color && o->colored == sp.colored) {
        o->text += EncodeUtf8(t.text);
      } else {
        TextRun r;
        r.text = EncodeUtf8(t.text);
        r.size = sp.size;
        r.style = sp.style;
        r.color = sp.color;
        r.colored = sp.colored;
        r.x = ox + t.x;
        r.height = fonts.Height(font, sp.size);
        // Subtracting the run's own ascent from the line's puts mixed sizes on one baseline.
        r.y = y + l.ascent - fonts.Ascent(font, sp.size);
        result.runs.push_back(r);
        open = static_cast<long>(result.runs.size()) - 1;
      }
    }
    float endX = ox;
    // Unlike the line's width, this includes trailing blanks, so a caret moves on after a typed
    // space. The last line shown sets the final value.
    for (const Token& t : lines[li]) endX = std::max(endX, ox + t.x + t.width);
    result.end = {endX, y};
    y += l.height;
  }
  // Measured only now because runs grow as tokens join them. Pictures already have their width.
  for (TextRun& r : result.runs)
    if (r.sprite.empty()) r.width = fonts.Measure(font, r.size, r.style, r.text);
  // Drop runs of blanks only.
  result.runs.erase(std::remove_if(result.runs.begin(), result.runs.end(),
                                   [](const TextRun& r) {
                                     return r.sprite.empty() &&
                                            std::all_of(r.text.begin(), r.text.end(), [](char c) { return c == ' ' || c == '\t'; });
                                   }),
                    result.runs.end());
  result.width = maxWidth;
  result.height = total;
  result.lines = static_cast<int>(shown);
  return result;
}

// ---------------------------------------------------------------- extents

TextExtents::Owned::Owned(const TextExtentKey& k) : font(k.font), text(k.text), key(k) {
  // The copied key still views the caller's strings, so both views are turned to this object's own
  // copies. The copy constructor comes through here too, as a memberwise copy would view the other
  // object's strings.
  key.font = font;
  key.text = text;
}

size_t TextExtents::Hash::operator()(const TextExtentKey& k) const {
  // 0 and -0 compare equal but differ in their bits, so both must hash alike.
  auto bits = [](float f) -> size_t { return f == 0 ? 0 : std::bit_cast<uint32_t>(f); };
  size_t h = std::hash<std::string_view>{}(k.text);
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::hash<std::string_view>{}(k.font));
  // Only the low three style bits enter the hash. Equality compares the whole style, so such keys
  // merely share a hash.
  mix(static_cast<size_t>(k.size) * 8 + static_cast<size_t>(k.style & 7) * 2 + (k.richText ? 1 : 0));
  mix(bits(k.lineSpacing));
  mix(bits(k.wrapWidth));
  return h;
}

// Looks up by views without building strings. The pointer holds until the entries are cleared,
// which Keep may do.
const TextExtent* TextExtents::Find(const TextExtentKey& key) const {
  auto it = kept_.find(key);
  return it == kept_.end() ? nullptr : &it->second;
}

void TextExtents::Keep(const TextExtentKey& key, TextExtent extent) {
  if (kept_.size() >= kMaxKept) kept_.clear();
  kept_.insert_or_assign(Owned(key), extent);
}

namespace {
bool HasPicture(const std::string& text) {
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    static constexpr std::string_view kTag = "sprite";
    // Any later '<' has even fewer characters after it, so the search can end.
    if (text.size() - at - 1 < kTag.size()) return false;
    bool same = true;
    // Ignores case as Parse does. It may also match text that is no valid picture tag, which only
    // costs the caching.
    for (size_t i = 0; i < kTag.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(text[at + 1 + i])) == kTag[i];
    if (same) return true;
  }
  return false;
}
}  // namespace

// The key borrows the font name and the text, so it must not outlive either.
TextExtentKey ExtentKey(const TextSettings& settings, const std::string& text, float wrapWidth) {
  TextExtentKey k;
  k.font = settings.font;
  k.text = text;
  k.size = settings.size;
  k.style = settings.style;
  k.lineSpacing = settings.lineSpacing;
  // Widths that have no effect become 0, so with wrapping off, widths of 200 and 300 share one
  // entry.
  k.wrapWidth = settings.wrap && wrapWidth > 0 ? wrapWidth : 0;
  k.richText = settings.richText;
  return k;
}

TextExtent MeasureText(FontLibrary& fonts, SpriteLibrary* sprites, const TextSettings& settings,
                       const std::string& text, float wrapWidth) {
  const TextExtentKey key = ExtentKey(settings, text, wrapWidth);
  // With rich text off, a sprite tag is plain text and its extent can be kept.
  const bool keep = !(settings.richText && HasPicture(text));
  if (keep)
    if (const TextExtent* known = fonts.extents().Find(key)) return *known;
  // Neither the box's height nor the alignment changes the extent.
  TextSettings s = settings;
  // Taken from the key, so the layout wraps exactly when the key says so.
  s.wrap = key.wrapWidth > 0;
  s.truncate = false;
  s.alignment = TextAnchor::UpperLeft;
  const TextLayoutResult l = LayoutText(fonts, sprites, s, text, key.wrapWidth, 0);
  const TextExtent extent{l.width, l.height};
  if (keep) fonts.extents().Keep(key, extent);
  return extent;
}

}  // namespace dw
