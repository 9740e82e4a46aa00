#include <SDL2/SDL.h>

#include "engine/render/FontLibrary.hpp"
#include "engine/render/TextLayout.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

namespace {

class FontFallbackTest : public RenderTest {};

// Columns of a surface that hold any visible pixel.
int InkColumns(SDL_Surface* s) {
  int columns = 0;
  for (int x = 0; x < s->w; ++x)
    for (int y = 0; y < s->h; ++y)
      if ((static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] >> 24) > 0x40) {
        ++columns;
        break;
      }
  return columns;
}

TEST_F(FontFallbackTest, KanaHangulAndDevanagariAreDrawnWhereTheFontLacksThem) {
  auto& fonts = render().fonts();
  struct Case {
    const char* font;
    char32_t c;
  };
  const Case cases[] = {{"DejaVuSans", U'あ'}, {"DejaVuSans", U'語'},       {"DejaVuSans", U'한'},
                        {"DejaVuSans", U'न'},  {"NotoSansDevanagari", U'x'}, {"NotoSansDevanagari", U'カ'}};
  for (const Case& c : cases) {
    EXPECT_FALSE(fonts.HasGlyph(c.font, c.c)) << c.font << " " << static_cast<int>(c.c);
    EXPECT_TRUE(fonts.Drawable(c.font, c.c)) << c.font << " " << static_cast<int>(c.c);
  }
  EXPECT_TRUE(fonts.Drawable("DejaVuSans", U'\n'));
  EXPECT_FALSE(fonts.Drawable("DejaVuSans", static_cast<char32_t>(0x10FFFD)));  // no font has it
}

TEST_F(FontFallbackTest, AMixedTextIsMeasuredAndDrawnInOneLineBox) {
  auto& fonts = render().fonts();
  const std::string text = "レベル 12 クリア!";
  float width = fonts.Measure("DejaVuSans", 30, kFontNormal, text);
  // Each piece in its own face: the kana come from the fallback, the digits from the font.
  EXPECT_NEAR(width,
              fonts.Measure("NotoSansCJK", 30, kFontNormal, "レベル ") + fonts.Measure("DejaVuSans", 30, kFontNormal, "12 ") +
                  fonts.Measure("NotoSansCJK", 30, kFontNormal, "クリア") + fonts.Measure("DejaVuSans", 30, kFontNormal, "!"),
              1.0f);
  SDL_Surface* s = fonts.Render("DejaVuSans", 30, kFontNormal, text);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, static_cast<int>(width));
  EXPECT_EQ(s->h, static_cast<int>(fonts.Height("DejaVuSans", 30)));
  EXPECT_GT(InkColumns(s), s->w / 2);
  SDL_FreeSurface(s);
  // Bold takes the fallback's bold face too.
  s = fonts.Render("DejaVuSans", 30, kFontBold, "日本語");
  ASSERT_NE(s, nullptr);
  EXPECT_GT(InkColumns(s), 60);
  SDL_FreeSurface(s);
}

TEST_F(FontFallbackTest, AVowelSignStaysWithItsConsonant) {
  auto& fonts = render().fonts();
  // "हिन्दी" through the Latin font is shaped as a whole by the Devanagari face.
  const std::string hindi = "हिन्दी";
  EXPECT_NEAR(fonts.Measure("DejaVuSans", 30, kFontNormal, hindi), fonts.Measure("NotoSansDevanagari", 30, kFontNormal, hindi),
              0.5f);
}

TEST_F(FontFallbackTest, KanaLinesNeverBeginWithAClosingMark) {
  auto& fonts = render().fonts();
  TextSettings s;
  s.font = "DejaVuSans";
  s.size = 20;
  const std::string text = "お客さんを追加？";
  // A box one character too narrow for the whole text.
  float box = fonts.Measure(s.font, s.size, 0, "お客さんを追加");
  TextLayoutResult l = LayoutText(fonts, nullptr, s, text, box, 0);
  ASSERT_EQ(l.lines, 2);
  ASSERT_FALSE(l.runs.empty());
  EXPECT_EQ(l.runs.back().text, "加？");
  // Opening marks go with what follows.
  l = LayoutText(fonts, nullptr, s, "ハートを「集め", fonts.Measure(s.font, s.size, 0, "ハートを「"), 0);
  ASSERT_EQ(l.lines, 2);
  EXPECT_EQ(l.runs.back().text, "「集め");
}

TEST_F(FontFallbackTest, KoreanWrapsBetweenWords) {
  auto& fonts = render().fonts();
  TextSettings s;
  s.font = "DejaVuSans";
  s.size = 20;
  float box = fonts.Measure(s.font, s.size, 0, "손님을 기쁘게 하");
  TextLayoutResult l = LayoutText(fonts, nullptr, s, "손님을 기쁘게 하세요", box, 0);
  ASSERT_EQ(l.lines, 2);
  EXPECT_EQ(l.runs.back().text, "하세요");
}

}  // namespace
