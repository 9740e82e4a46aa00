#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {

class FontLibrary;
class SpriteLibrary;

enum class TextAnchor : int {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};

struct TextSettings {
  std::string font;
  int size = 30;
  int style = 0;           // FontStyle bits
  Color color = Color::white();
  float lineSpacing = 1;
  bool richText = true;    // <b>, <i>, <color=#rrggbb|name>, <size=N>, <sprite=name> / <sprite name="name">
  bool wrap = true;
  bool truncate = false;   // drop lines below the box (the first line always shows)
  TextAnchor alignment = TextAnchor::UpperLeft;
};

// One drawn piece of a laid-out text: a run of characters in one style, or
// an inline picture.
struct TextRun {
  std::string text;
  std::string sprite;      // set for an inline picture
  int size = 30;
  int style = 0;
  Color color = Color::white();
  bool colored = false;    // a colour tag set its colour
  // Box space: from the box's top left corner, y downwards.
  float x = 0, y = 0, width = 0, height = 0;
};

struct TextLayoutResult {
  std::vector<TextRun> runs;
  float width = 0, height = 0;  // extent of the text
  int lines = 0;
  Vector2 end;                  // after the last character (box space), for a caret
};

TextLayoutResult LayoutText(FontLibrary& fonts, SpriteLibrary* sprites, const TextSettings& settings,
                            const std::string& text, float boxWidth, float boxHeight);

// The extent of a whole text: its widest line and the height of all its lines.
struct TextExtent {
  float width = 0, height = 0;
};

// What a text's extent depends on (not its colour, alignment or box height).
// wrapWidth is 0 when the text stays on its lines.
struct TextExtentKey {
  std::string_view font, text;
  int size = 0, style = 0;
  float lineSpacing = 1, wrapWidth = 0;
  bool richText = true;
  bool operator==(const TextExtentKey&) const = default;
};

// Extents measured, shared by every text of a font library: a label showing
// a known text in known settings is a look-up, whichever label it is. A
// bounded number are kept (all dropped when full, and when the fonts change).
class TextExtents {
 public:
  static constexpr size_t kMaxKept = 4096;
  const TextExtent* Find(const TextExtentKey& key) const;
  void Keep(const TextExtentKey& key, TextExtent extent);
  void Clear() { kept_.clear(); }
  size_t size() const { return kept_.size(); }

 private:
  struct Owned {
    std::string font, text;
    TextExtentKey key;  // views into the strings above
    explicit Owned(const TextExtentKey& k);
    Owned(const Owned& o) : Owned(o.key) {}
    Owned& operator=(const Owned&) = delete;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(const TextExtentKey& k) const;
    size_t operator()(const Owned& o) const { return (*this)(o.key); }
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(const Owned& a, const Owned& b) const { return a.key == b.key; }
    bool operator()(const Owned& a, const TextExtentKey& b) const { return a.key == b; }
    bool operator()(const TextExtentKey& a, const Owned& b) const { return a == b.key; }
  };
  std::unordered_map<Owned, TextExtent, Hash, Equal> kept_;
};

// The key of a text measured as MeasureText does.
TextExtentKey ExtentKey(const TextSettings& settings, const std::string& text, float wrapWidth);
// The text's extent unbounded below: wrapped at wrapWidth when the settings
// wrap and it is above 0, else on its own lines (the preferred sizes of a
// label). Kept in the font library's extents, except texts with inline
// pictures (pictures may be added meanwhile).
TextExtent MeasureText(FontLibrary& fonts, SpriteLibrary* sprites, const TextSettings& settings,
                       const std::string& text, float wrapWidth);
// The text without its rich-text tags (inline pictures removed).
std::string StripRichText(const std::string& text);
// A colour by name ("red") or "#rgb", "#rrggbb", "#rrggbbaa"; false when not one.
bool ParseColor(const std::string& s, Color& out);

DW_NAMED_ENUM_FIELD(TextAnchor, {{"UpperLeft", 0},
                                 {"UpperCenter", 1},
                                 {"UpperRight", 2},
                                 {"MiddleLeft", 3},
                                 {"MiddleCenter", 4},
                                 {"MiddleRight", 5},
                                 {"LowerLeft", 6},
                                 {"LowerCenter", 7},
                                 {"LowerRight", 8}})

}  // namespace dw
