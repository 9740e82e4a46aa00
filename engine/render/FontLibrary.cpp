/*
 * Finds font files by name, opens them with SDL_ttf, and measures or draws UTF-8 text. Measure and
 * Render both cut their text through Pieces, which takes its faces from Open; Open in turn gets
 * file paths from Resolve and FindFile. Paths, faces, fallback answers and widths are cached in
 * maps, failures among them, and AddSearchDir and SetFallbacks drop the ones their change can make
 * stale and raise version_. Without a usable face the metrics are estimated from the size and
 * Render returns nullptr.
 */
#include "engine/render/FontLibrary.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Content.hpp"
#include "engine/Log.hpp"
#include "engine/Utf8.hpp"

namespace dw {

namespace fs = std::filesystem;

namespace {
// Pairs a name with a whole path, because a file such as NotoSansDevanagari-Regular.ttf would not
// be found by adding an extension to the name.
struct SystemFont {
  const char* name;
  const char* path;
};
// Where Debian puts the fonts the game names (fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk).
const SystemFont kSystemFonts[] = {
    {"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"DejaVuSans-Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"NotoSansDevanagari", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"},
    {"NotoSansDevanagari-Bold", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"},
    {"NotoSansCJK", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
    {"NotoSansCJK-Bold", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
};
const char* const kSystemDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto",
                                   "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype",
                                   "/usr/local/share/fonts"};
// Tried in this order inside one folder before the next folder is looked at, so an earlier folder
// wins over a preferred extension.
const char* const kExtensions[] = {".ttf", ".otf", ".ttc"};

// Marks, joiners and selectors belong to the character before them: they
// are drawn by the same face, so the shaper sees the whole cluster.
bool JoinsPrevious(char32_t c) {
  // In order: combining accents, Devanagari signs and vowel marks, the zero-width non-joiner and
  // joiner, marks around symbols, the kana voicing marks, and variation selectors.
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
         (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963 || c == 0x200C || c == 0x200D ||
         (c >= 0x20D0 && c <= 0x20FF) || c == 0x3099 || c == 0x309A || (c >= 0xFE00 && c <= 0xFE0F);
}
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0; }

// The error_code overload does not throw for a missing or unreadable path; it simply counts as no
// file.
bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}
}  // namespace

std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0xFFFD;
    size_t len = 1;
    // The lead byte gives the length and the top bits, and each later byte adds six. E2 82 AC
    // starts at 2, becomes 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
    if (c < 0x80) cp = c;
    else if ((c >> 5) == 0x6) len = 2, cp = c & 0x1F;
    else if ((c >> 4) == 0xE) len = 3, cp = c & 0x0F;
    else if ((c >> 3) == 0x1E) len = 4, cp = c & 0x07;
    else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A sequence that would run past the end becomes one U+FFFD and ends the text, so the loop
    // below cannot read beyond the string.
    if (i + len > s.size()) {
      out.push_back(0xFFFD);
      break;
    }
    bool ok = true;
    for (size_t k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Only the lead byte is skipped, so a good character after it survives: C3 41 gives U+FFFD and
    // then "A".
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) AppendUtf8(out, cp);
  return out;
}

FontLibrary::FontLibrary(Content& content) : content_(content) {
  // Decides the whole library's mode: while ttf_ is false, Open returns nullptr and every caller
  // takes its path without a face.
  ttf_ = TTF_Init() == 0;
  if (!ttf_) Log::Error(std::string("Text drawing is unavailable: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Faces have to be closed before TTF_Quit. Null entries are files that failed to open.
  for (auto& [k, f] : open_)
    if (f) TTF_CloseFont(f);
  open_.clear();
  if (ttf_) TTF_Quit();
}

void FontLibrary::AddSearchDir(fs::path dir) {
  if (std::find(dirs_.begin(), dirs_.end(), dir) == dirs_.end()) dirs_.push_back(std::move(dir));
  // A new folder may hold a name that was missing or found elsewhere before, so everything derived
  // from a look-up goes. Opened faces stay, as they are keyed by path and other callers may find
  // the same path again.
  resolved_.clear();
  boldFiles_.clear();
  fallbackFiles_.clear();
  widths_.clear();
  extents_.Clear();
  ++version_;
}

void FontLibrary::SetFallbacks(std::vector<std::string> names) {
  fallbacks_ = std::move(names);
  // Only what depends on the fallback list is dropped; resolved_ and boldFiles_ hold for any list.
  fallbackFiles_.clear();
  widths_.clear();
  extents_.Clear();
  ++version_;
}

// Remembers both answers, so a missing font costs one search until the caches are next cleared.
bool FontLibrary::FallbackAvailable(const std::string& name) {
  auto it = fallbackFiles_.find(name);
  if (it != fallbackFiles_.end()) return it->second;
  bool found = !FindFile(name).empty();
  if (!found)
    Log::Once(LogLevel::Warning, "font-fallback:" + name,
              "Fallback font '" + name + "' not found; texts needing it show boxes (install fonts-noto-cjk)");
  fallbackFiles_[name] = found;
  return found;
}

std::string FontLibrary::FindFile(const std::string& name) const {
  // An empty result means not found. Names containing ".." are refused, so a name cannot climb to
  // a parent folder.
  if (name.empty() || name.find("..") != std::string::npos) return {};
  for (const char* ext : kExtensions)
    if (auto p = content_.Locate("fonts/" + name + ext)) return p->string();
  for (const auto& d : dirs_)
    for (const char* ext : kExtensions)
      if (IsFile(d / (name + ext))) return (d / (name + ext)).string();
  for (const auto& f : kSystemFonts)
    if (name == f.name && IsFile(f.path)) return f.path;
  for (const char* d : kSystemDirs)
    for (const char* ext : kExtensions)
      if (IsFile(fs::path(d) / (name + ext))) return (fs::path(d) / (name + ext)).string();
  return {};
}

bool FontLibrary::Known(const std::string& name) { return !FindFile(name).empty(); }

std::string FontLibrary::Resolve(const std::string& name) {
  // An empty name shares the default font's cache entry.
  std::string key = name.empty() ? kDefaultFont : name;
  if (auto it = resolved_.find(key); it != resolved_.end()) return it->second;
  std::string path = FindFile(key);
  if (path.empty() && key != kDefaultFont) {
    Log::Once(LogLevel::Warning, "font:" + key, "Unknown font '" + key + "'; drawn in " + kDefaultFont);
    path = FindFile(kDefaultFont);
  }
  if (path.empty())
    Log::Once(LogLevel::Error, "font:none",
              std::string("No font file found for ") + kDefaultFont + " (install fonts-dejavu-core)");
  // An empty path is stored too, so a failed search is not repeated until AddSearchDir clears the
  // map.
  resolved_[key] = path;
  return path;
}

// The library owns the returned face, so callers must not close it. Its style is valid only until
// the next Open of the same file and size.
_TTF_Font* FontLibrary::Open(const std::string& font, int size, int style) {
  if (!ttf_) return nullptr;
  // Clamped before the key is built, so a size of 0 and a size of 1 share one face.
  size = std::clamp(size, 1, 512);
  std::string path = Resolve(font);
  // A bold face of its own where the family has one; else the synthetic style.
  if ((style & kFontBold) && !font.empty()) {
    // Looked for once a family: every bold label asks, and looking is file-system work.
    auto known = boldFiles_.find(font);
    if (known == boldFiles_.end()) known = boldFiles_.emplace(font, FindFile(font + "-Bold")).first;
    const std::string& bold = known->second;
    if (!bold.empty()) {
      path = bold;
      // The face is already bold; leaving the bit set would thicken it a second time.
      style &= ~kFontBold;
    }
  }
  if (path.empty()) return nullptr;
  // The style is left out of the key, so one face serves all styles of a file at a size.
  std::string key = path + "#" + std::to_string(size);
  TTF_Font* f = nullptr;
  if (auto it = open_.find(key); it != open_.end()) {
    f = it->second;
  } else {
    f = TTF_OpenFont(path.c_str(), size);
    // The script name tells the shaper to apply Devanagari rules, which order and join its
    // letters.
    if (!f) Log::Once(LogLevel::Error, "font-open:" + path, "Cannot open font " + path + ": " + TTF_GetError());
    else if (path.find("Devanagari") != std::string::npos) TTF_SetFontScriptName(f, "Deva");
    // A failed open is stored as null and not tried again.
    open_[key] = f;
  }
  if (f) {
    int s = TTF_STYLE_NORMAL;
    if (style & kFontBold) s |= TTF_STYLE_BOLD;
    if (style & kFontItalic) s |= TTF_STYLE_ITALIC;
    // Set on every Open because the face is shared, but only when it differs, since a change makes
    // SDL_ttf drop the glyphs it has cached.
    if (TTF_GetFontStyle(f) != s) TTF_SetFontStyle(f, s);
  }
  return f;
}

float FontLibrary::Measure(const std::string& font, int size, int style, const std::string& utf8) {
  if (utf8.empty()) return 0;
  // Shaping a run costs far more than a look-up, and the same words are
  // measured again whenever a label is laid out: widths are kept, a bounded
  // number of them (all dropped when full; the fonts do not change meanwhile).
  std::string key;
  key.reserve(font.size() + utf8.size() + 12);
  // The zero byte ends the font name, so "Sans1" at size 2 and "Sans" at size 12 get different
  // keys.
  key.append(font).push_back('\0');
  key.append(std::to_string(size)).push_back(static_cast<char>('0' + (style & 7)));
  key.append(utf8);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  float width;
  std::vector<Piece> pieces = Pieces(font, size, style, utf8);
  if (pieces.empty()) {
    // A guess of 0.55 of the size per code point: ten characters at size 20 give 110 pixels.
    width = 0.55f * static_cast<float>(size) * static_cast<float>(DecodeUtf8(utf8).size());
  } else {
    int total = 0;
    for (const Piece& p : pieces) {
      int w = 0, h = 0;
      // Runs are measured one by one and added, as Render lays them side by side. A run that
      // cannot be measured adds nothing.
      if (TTF_SizeUTF8(p.face, p.utf8.c_str(), &w, &h) == 0) total += w;
    }
    width = static_cast<float>(total);
  }
  if (widths_.size() >= kMaxWidths) widths_.clear();
  widths_.emplace(std::move(key), width);
  return width;
}

// The distance from one line to the next; without a face, 1.2 times the size, so 24 for size 20.
float FontLibrary::LineHeight(const std::string& font, int size) {
  TTF_Font* f = Open(font, size, kFontNormal);
  if (!f) return 1.2f * static_cast<float>(size);
  return static_cast<float>(TTF_FontLineSkip(f));
}

float FontLibrary::Ascent(const std::string& font, int size) {
  TTF_Font* f = Open(font, size, kFontNormal);
  if (!f) return 0.9f * static_cast<float>(size);
  return static_cast<float>(TTF_FontAscent(f));
}

float FontLibrary::Height(const std::string& font, int size) {
  TTF_Font* f = Open(font, size, kFontNormal);
  if (!f) return 1.15f * static_cast<float>(size);
  return static_cast<float>(TTF_FontHeight(f));
}

bool FontLibrary::HasGlyph(const std::string& font, char32_t codepoint) {
  // Whether a glyph exists does not depend on the size, so one fixed size keeps this to a single
  // face per file. An unknown font is answered for by the default one, as Open resolves it.
  TTF_Font* f = Open(font, 16, kFontNormal);
  return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codepoint));
}

bool FontLibrary::Drawable(const std::string& font, char32_t codepoint) {
  if (codepoint < 0x20 || codepoint == 0x7F) return true;
  if (HasGlyph(font, codepoint)) return true;
  // Availability is asked first because Open would quietly put the default font in place of a
  // missing fallback, and the answer would be about the wrong font.
  for (const std::string& name : fallbacks_)
    if (FallbackAvailable(name) && HasGlyph(name, codepoint)) return true;
  return false;
}

std::vector<FontLibrary::Piece> FontLibrary::Pieces(const std::string& font, int size, int style,
                                                    const std::string& utf8) {
  std::vector<Piece> pieces;
  TTF_Font* primary = Open(font, size, style);
  if (!primary) return pieces;
  // The common case: the font draws every character itself.
  std::u32string text = DecodeUtf8(utf8);
  // Controls below 0x20 are not held against the font, so a line break alone does not force the
  // slower split.
  bool whole = true;
  for (char32_t c : text)
    if (c >= 0x20 && !TTF_GlyphIsProvided32(primary, static_cast<Uint32>(c))) {
      whole = false;
      break;
    }
  if (whole) {
    pieces.push_back({primary, utf8});
    return pieces;
  }
  // Fallback faces at this size, opened when first needed.
  std::vector<TTF_Font*> faces(fallbacks_.size(), nullptr);
  // Kept apart from faces, where null can also mean that opening was tried and failed.
  std::vector<bool> tried(fallbacks_.size(), false);
  auto faceFor = [&](char32_t c) -> TTF_Font* {
    if (c < 0x20 || TTF_GlyphIsProvided32(primary, static_cast<Uint32>(c))) return primary;
    for (size_t i = 0; i < fallbacks_.size(); ++i) {
      if (!tried[i]) {
        tried[i] = true;
        if (FallbackAvailable(fallbacks_[i])) faces[i] = Open(fallbacks_[i], size, style);
      }
      // A fallback that is the primary face itself is passed over, since it has already been
      // asked.
      if (faces[i] && faces[i] != primary && TTF_GlyphIsProvided32(faces[i], static_cast<Uint32>(c))) return faces[i];
    }
    return primary;  // nobody has it: the font's own missing-glyph box
  };
  for (char32_t c : text) {
    // Marks and blanks stay in the current run even if another face has them; at the start of the
    // text they are looked up like any character. With a Latin font, "Hi 日本 go" becomes "Hi ", "日本
    // " and "go", so spaces cause no extra cuts.
    TTF_Font* face = !pieces.empty() && (JoinsPrevious(c) || IsBlank(c)) ? pieces.back().face : faceFor(c);
    if (pieces.empty() || pieces.back().face != face) pieces.push_back({face, {}});
    pieces.back().utf8 += EncodeUtf8(std::u32string(1, c));
  }
  return pieces;
}

SDL_Surface* FontLibrary::Render(const std::string& font, int size, int style, const std::string& utf8) {
  if (utf8.empty()) return nullptr;
  std::vector<Piece> pieces = Pieces(font, size, style, utf8);
  if (pieces.empty()) return nullptr;
  // Gives every surface the same ARGB8888 format, freeing the original after conversion. The
  // result is null if drawing or converting fails.
  auto draw = [](TTF_Font* f, const std::string& text) -> SDL_Surface* {
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      s = c;
    }
    return s;
  };
  if (pieces.size() == 1) return draw(pieces[0].face, pieces[0].utf8);
  // Several faces: each run on the font's baseline, inside the font's line box.
  TTF_Font* primary = Open(font, size, style);
  std::vector<SDL_Surface*> parts;
  int width = 0;
  for (const Piece& p : pieces) {
    SDL_Surface* s = draw(p.face, p.utf8);
    // Failed runs keep their null place, so parts[i] still belongs to pieces[i] when the baselines
    // are worked out below.
    parts.push_back(s);
    if (s) width += s->w;
  }
  SDL_Surface* out = nullptr;
  int height = TTF_FontHeight(primary);
  if (width > 0 && height > 0) out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) {
    // Clear white, so blended edges keep the glyphs' white.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    int x = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
      SDL_Surface* s = parts[i];
      if (!s) continue;
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
      // Moves each run down by the difference in ascent so the baselines meet: with 28 for the
      // font and 24 for the fallback, the run starts 4 pixels lower. What reaches outside the
      // font's height is clipped by the blit.
      SDL_Rect at{x, TTF_FontAscent(primary) - TTF_FontAscent(pieces[i].face), s->w, s->h};
      SDL_BlitSurface(s, nullptr, out, &at);
      x += s->w;
    }
  }
  // Outside the block above, so the runs are freed even when no surface could be created.
  for (SDL_Surface* s : parts)
    if (s) SDL_FreeSurface(s);
  return out;
}

}  // namespace dw
