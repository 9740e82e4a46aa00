#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/TextLayout.hpp"

struct _TTF_Font;
struct SDL_Surface;

namespace dw {

class Content;

enum FontStyle : int { kFontNormal = 0, kFontBold = 1, kFontItalic = 2 };

// Fonts by name. A name is looked up as content/fonts/<name>.ttf (or .otf,
// .ttc: the first face of a collection), then in the folders the program adds
// (the build copies the Debian fonts beside the program), then in the
// system's font folders. "DejaVuSans" (Latin, Cyrillic) and
// "NotoSansDevanagari" (Hindi) are the two the game names; an unknown name is
// reported once and drawn in DejaVuSans.
//
// A character the font lacks is drawn in the first fallback font that has
// it (DejaVuSans, NotoSansDevanagari, then NotoSansCJK for kana, kanji and
// Hangul), on the font's own baseline and line box, so no text shows boxes.
// Fallback fonts are opened only when a text needs them.
class FontLibrary {
 public:
  explicit FontLibrary(Content& content);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static constexpr const char* kDefaultFont = "DejaVuSans";

  void AddSearchDir(std::filesystem::path dir);
  // The file of a font, after the fallback; empty when no font file exists at all.
  std::string Resolve(const std::string& name);
  bool Known(const std::string& name);

  // Metrics in pixels at a pixel size (a text of size 30 is 30 pixels high).
  float Measure(const std::string& font, int size, int style, const std::string& utf8);
  float LineHeight(const std::string& font, int size);
  float Ascent(const std::string& font, int size);
  float Height(const std::string& font, int size);  // height of a drawn run
  // Whether the font itself has a glyph for a code point (Cyrillic must render).
  bool HasGlyph(const std::string& font, char32_t codepoint);
  // Whether the font or one of its fallbacks draws the code point (line
  // breaks and other controls draw nothing and count as drawable).
  bool Drawable(const std::string& font, char32_t codepoint);
  // The fallback fonts, by name, in the order they are asked.
  void SetFallbacks(std::vector<std::string> names);
  const std::vector<std::string>& Fallbacks() const { return fallbacks_; }
  // Extents of whole texts measured in these fonts (see MeasureText).
  TextExtents& extents() { return extents_; }
  // Grows whenever the fonts a text is measured in may have changed (a
  // search folder or the fallbacks), so sizes kept elsewhere know to go.
  uint64_t version() const { return version_; }
  // White text on a clear background (colour comes from the vertices);
  // the caller owns the surface. nullptr when nothing can be drawn.
  SDL_Surface* Render(const std::string& font, int size, int style, const std::string& utf8);

 private:
  struct Piece {
    _TTF_Font* face;
    std::string utf8;
  };
  _TTF_Font* Open(const std::string& font, int size, int style);
  // The text cut into runs that one face draws each: the font where it has
  // the glyphs, a fallback where it does not. Empty when nothing can open.
  std::vector<Piece> Pieces(const std::string& font, int size, int style, const std::string& utf8);
  std::string FindFile(const std::string& name) const;
  bool FallbackAvailable(const std::string& name);

  Content& content_;
  std::vector<std::filesystem::path> dirs_;
  std::map<std::string, std::string> resolved_;
  std::map<std::string, std::string> boldFiles_;  // by family: its bold face's file, or empty
  std::map<std::string, _TTF_Font*> open_;
  std::map<std::string, bool> fallbackFiles_;
  // Widths measured, by font, size, style and text (see Measure).
  static constexpr size_t kMaxWidths = 8192;
  std::unordered_map<std::string, float> widths_;
  TextExtents extents_;
  std::vector<std::string> fallbacks_{"DejaVuSans", "NotoSansDevanagari", "NotoSansCJK"};
  bool ttf_ = false;
  uint64_t version_ = 0;
};

// Code points of a UTF-8 text (invalid bytes read as U+FFFD).
std::u32string DecodeUtf8(const std::string& s);
std::string EncodeUtf8(const std::u32string& s);

}  // namespace dw
