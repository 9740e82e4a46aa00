#pragma once
#include <string>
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
