#include "engine/render/FontLibrary.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Content.hpp"
#include "engine/Log.hpp"

namespace dw {

namespace fs = std::filesystem;

namespace {
struct SystemFont {
  const char* name;
  const char* path;
};
// Where Debian puts the fonts the game names (fonts-dejavu-core, fonts-noto-core).
const SystemFont kSystemFonts[] = {
    {"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"DejaVuSans-Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"NotoSansDevanagari", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"},
    {"NotoSansDevanagari-Bold", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"},
};
const char* const kSystemDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto",
                                   "/usr/share/fonts/truetype", "/usr/local/share/fonts"};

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
    if (c < 0x80) cp = c;
    else if ((c >> 5) == 0x6) len = 2, cp = c & 0x1F;
    else if ((c >> 4) == 0xE) len = 3, cp = c & 0x0F;
    else if ((c >> 3) == 0x1E) len = 4, cp = c & 0x07;
    else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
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
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

FontLibrary::FontLibrary(Content& content) : content_(content) {
  ttf_ = TTF_Init() == 0;
  if (!ttf_) Log::Error(std::string("Text drawing is unavailable: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [k, f] : open_)
    if (f) TTF_CloseFont(f);
  open_.clear();
  if (ttf_) TTF_Quit();
}

void FontLibrary::AddSearchDir(fs::path dir) {
  if (std::find(dirs_.begin(), dirs_.end(), dir) == dirs_.end()) dirs_.push_back(std::move(dir));
  resolved_.clear();
}

std::string FontLibrary::FindFile(const std::string& name) const {
  if (name.empty() || name.find("..") != std::string::npos) return {};
  for (const char* ext : {".ttf", ".otf"})
    if (auto p = content_.Locate("fonts/" + name + ext)) return p->string();
  for (const auto& d : dirs_)
    for (const char* ext : {".ttf", ".otf"})
      if (IsFile(d / (name + ext))) return (d / (name + ext)).string();
  for (const auto& f : kSystemFonts)
    if (name == f.name && IsFile(f.path)) return f.path;
  for (const char* d : kSystemDirs)
    for (const char* ext : {".ttf", ".otf"})
      if (IsFile(fs::path(d) / (name + ext))) return (fs::path(d) / (name + ext)).string();
  return {};
}

bool FontLibrary::Known(const std::string& name) { return !FindFile(name).empty(); }

std::string FontLibrary::Resolve(const std::string& name) {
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
  resolved_[key] = path;
  return path;
}

_TTF_Font* FontLibrary::Open(const std::string& font, int size, int style) {
  if (!ttf_) return nullptr;
  size = std::clamp(size, 1, 512);
  std::string path = Resolve(font);
  // A bold face of its own where the family has one; else the synthetic style.
  if ((style & kFontBold) && !font.empty()) {
    std::string bold = FindFile(font + "-Bold");
    if (!bold.empty()) {
      path = bold;
      style &= ~kFontBold;
    }
  }
  if (path.empty()) return nullptr;
  std::string key = path + "#" + std::to_string(size);
  TTF_Font* f = nullptr;
  if (auto it = open_.find(key); it != open_.end()) {
    f = it->second;
  } else {
    f = TTF_OpenFont(path.c_str(), size);
    if (!f) Log::Once(LogLevel::Error, "font-open:" + path, "Cannot open font " + path + ": " + TTF_GetError());
    else if (path.find("Devanagari") != std::string::npos) TTF_SetFontScriptName(f, "Deva");
    open_[key] = f;
  }
  if (f) {
    int s = TTF_STYLE_NORMAL;
    if (style & kFontBold) s |= TTF_STYLE_BOLD;
    if (style & kFontItalic) s |= TTF_STYLE_ITALIC;
    if (TTF_GetFontStyle(f) != s) TTF_SetFontStyle(f, s);
  }
  return f;
}

float FontLibrary::Measure(const std::string& font, int size, int style, const std::string& utf8) {
  if (utf8.empty()) return 0;
  TTF_Font* f = Open(font, size, style);
  if (!f) return 0.55f * static_cast<float>(size) * static_cast<float>(DecodeUtf8(utf8).size());
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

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
  TTF_Font* f = Open(font, 16, kFontNormal);
  return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codepoint));
}

SDL_Surface* FontLibrary::Render(const std::string& font, int size, int style, const std::string& utf8) {
  if (utf8.empty()) return nullptr;
  TTF_Font* f = Open(font, size, style);
  if (!f) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = c;
  }
  return s;
}

}  // namespace dw
