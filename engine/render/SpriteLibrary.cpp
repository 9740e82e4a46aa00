/*
 * Maps sprite names to a picture path and rectangle, and keeps the decoded pictures as ARGB
 * surfaces. Get looks in its cache, then in sheet frames, then for a picture file; Picture loads
 * through LoadVector or Decode and caches the result. AddPicture and AddSheet put pictures from
 * memory into the same maps. Surfaces from Picture are borrowed and Clear frees them, while the
 * Make and Decode functions give the caller a surface to free. Validate runs the readers strictly
 * so that faults throw; in normal use they are logged and drawing goes on.
 */
#include "engine/render/SpriteLibrary.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/Content.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Files.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/PictureSize.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {

namespace {
// The order is the preference: a name with both a .png and an .svg file uses the .png.
const char* const kPictureTypes[] = {".png", ".svg", ".jpg", ".jpeg"};

// Limits names to paths below sprites/: "ui/button" passes, while a leading slash, a backslash or
// two dots in a row anywhere is refused.
bool SafeName(const std::string& n) {
  return !n.empty() && n.find("..") == std::string::npos && n[0] != '/' && n.find('\\') == std::string::npos;
}

[[noreturn]] void Bad(const std::string& file, const std::string& m) { throw ContentError(file + ": " + m); }

float Num(const Json& v, const std::string& file, const char* what) {
  if (!v.is_number()) Bad(file, std::string(what) + " must be a number");
  return v.get<float>();
}

// Writes into info as it reads, so when a later member is faulty the ones read before it stay set.
void ReadFrameExtras(SpriteInfo& info, const Json& obj, const std::string& file) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    const std::string& k = it.key();
    if (k == "pixelsPerUnit") {
      info.pixelsPerUnit = Num(*it, file, "pixelsPerUnit");
      if (info.pixelsPerUnit <= 0) Bad(file, "pixelsPerUnit must be above 0");
    } else if (k == "pivot") {
      if (!it->is_array() || it->size() != 2) Bad(file, "pivot is [x, y] from 0 to 1");
      info.pivot = {Num((*it)[0], file, "pivot"), Num((*it)[1], file, "pivot")};
    } else if (k == "border") {
      if (!it->is_array() || it->size() != 4) Bad(file, "border is [left, bottom, right, top] in pixels");
      for (int i = 0; i < 4; ++i) info.border[i] = Num((*it)[static_cast<size_t>(i)], file, "border");
    } else if (k != "rect" && k != "comment") {
      // "rect" passes because ReadRect handles it for sheet frames.
      Bad(file, "unknown member '" + k + "'");
    }
  }
}

// Checks only the form, sign and size of the rectangle; ReadSheet compares it with the picture's
// bounds.
void ReadRect(SpriteInfo& info, const Json& v, const std::string& file, const std::string& frame) {
  if (!v.is_array() || v.size() != 4) Bad(file, "frame '" + frame + "': rect is [x, y, width, height]");
  for (const auto& e : v)
    if (!e.is_number_integer()) Bad(file, "frame '" + frame + "': rect values are whole pixels");
  info.x = v[0].get<int>();
  info.y = v[1].get<int>();
  info.width = v[2].get<int>();
  info.height = v[3].get<int>();
  if (info.x < 0 || info.y < 0 || info.width <= 0 || info.height <= 0)
    Bad(file, "frame '" + frame + "': rect must lie inside the picture and have a size");
}
}  // namespace

SpriteLibrary::SpriteLibrary(Content& content, FontLibrary& fonts) : content_(content), fonts_(fonts) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SpriteLibrary::~SpriteLibrary() { Clear(); }

// Frees every surface, including those others still point to, so holders such as the drawer's
// textures must be dropped as well. Sprites added from memory are forgotten and must be added
// again.
void SpriteLibrary::Clear() {
  for (auto& [k, s] : pictures_)
    if (s) SDL_FreeSurface(s);
  pictures_.clear();
  for (SDL_Surface* r : retired_)
    if (r) SDL_FreeSurface(r);
  retired_.clear();
  vectorSources_.clear();
  cache_.clear();
  sheetFrames_.clear();
  // Lowering the flags makes the next lookup read the sheets and the label list again.
  indexed_ = false;
  unlabelled_.clear();
  unlabelledLoaded_ = false;
}

// '*' matches any run of letters, even none; the whole name must match. For "aab" and "*ab" the
// star first takes nothing, "a" matches, "a" against "b" fails, then the star takes one letter and
// "ab" fits.
bool SpriteLibrary::NameMatches(std::string_view name, std::string_view pattern) {
  // Left to right; after a mismatch, the last star takes one more letter.
  size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // Going back to the last star is enough: the part before it already matched, and an earlier
      // star taking more could not help.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Only stars may be left over in the pattern, as they match nothing.
  return p == pattern.size();
}

void SpriteLibrary::LoadUnlabelled(bool strict) {
  // Set before reading, so a faulty file is not read again for each placeholder.
  unlabelledLoaded_ = true;
  unlabelled_.clear();
  const std::string file = kPlaceholderList;
  if (!content_.Exists(file)) return;
  try {
    auto doc = content_.ReadJson(file);
    if (!doc->is_object()) Bad(file, "expected {\"unlabelled\": [sprite names]}");
    // Names are gathered aside, so a fault half way leaves the list empty, not partly filled.
    std::vector<std::string> names;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
      if (it.key() == "comment") continue;
      if (it.key() != "unlabelled") Bad(file, "unknown member '" + it.key() + "'");
      if (!it->is_array()) Bad(file, "\"unlabelled\" is a list of sprite names");
      for (const auto& n : *it) {
        if (!n.is_string() || n.get<std::string>().empty()) Bad(file, "\"unlabelled\" holds sprite names (text)");
        names.push_back(n.get<std::string>());
      }
    }
    unlabelled_ = std::move(names);
  } catch (const ContentError& e) {
    if (strict) throw;
    Log::Once(LogLevel::Error, std::string("sprite-list:") + file,
              std::string(e.what()) + "; every placeholder shows its name");
  }
}

// Reads the list on first use; a name that matches any pattern gets no label.
bool SpriteLibrary::Labelled(const std::string& name) {
  if (!unlabelledLoaded_) LoadUnlabelled(false);
  for (const auto& pattern : unlabelled_)
    if (NameMatches(name, pattern)) return false;
  return true;
}

// Needs '<' as the first non-blank character and "<svg" within the first 4096 bytes, which leaves
// room for an XML declaration or a comment before it.
bool SpriteLibrary::LooksLikeVector(std::string_view bytes) {
  std::string_view head = bytes.substr(0, 4096);
  size_t at = 0;
  while (at < head.size() && std::isspace(static_cast<unsigned char>(head[at]))) ++at;
  return head.substr(at, 1) == "<" && head.find("<svg") != std::string_view::npos;
}

// Goes by the last four letters in any case, so it also works for the made-up paths of sheets held
// in memory.
bool SpriteLibrary::IsVector(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".svg";
}

float SpriteLibrary::VectorScale(float needed, int width, int height) {
  static constexpr float kSteps[] = {1, 1.5f, 2, 3, 4};
  float best = 1;
  for (float step : kSteps) {
    if (static_cast<float>(std::max(width, height)) * step > static_cast<float>(kMaxVectorSide)) break;
    best = step;
    if (step >= needed) break;
  }
  return best;
}

namespace {
// The size an SVG's root element gives (width and height, or else its
// viewBox), in pixels; false when the text holds no such element.
bool VectorSize(const std::string& text, float& w, float& h, std::string& error) {
  size_t at = text.find("<svg");
  if (at == std::string::npos) {
    error = "no <svg> element";
    return false;
  }
  size_t end = text.find('>', at);
  if (end == std::string::npos) {
    error = "the <svg> element is not closed";
    return false;
  }
  // Only the opening tag is searched, so attributes of inner shapes do not count.
  const std::string head = text.substr(at, end - at);
  auto attribute = [&](const char* name) -> std::optional<std::string> {
    const std::string key = std::string(name) + "=";
    for (size_t p = head.find(key); p != std::string::npos; p = head.find(key, p + 1)) {
      // A whole attribute name (" width=", not "stroke-width="), after any blank.
      if (p == 0 || !std::isspace(static_cast<unsigned char>(head[p - 1]))) continue;
      size_t q = p + key.size();
      // The value must follow the '=' directly in single or double quotes; otherwise the search
      // goes on.
      if (q >= head.size() || (head[q] != '"' && head[q] != '\'')) continue;
      size_t close = head.find(head[q], q + 1);
      if (close == std::string::npos) return std::nullopt;
      return head.substr(q + 1, close - q - 1);
    }
    return std::nullopt;
  };
  // Takes "24" and "24px" but refuses "100%" and "2em", which have no fixed pixel size here.
  auto number = [](const std::string& v, float& out) {
    char* stop = nullptr;
    out = std::strtof(v.c_str(), &stop);
    std::string unit = stop ? std::string(stop) : std::string();
    return stop != v.c_str() && (unit.empty() || unit == "px") && std::isfinite(out);
  };
  auto width = attribute("width"), height = attribute("height");
  // Both are required; with only one of them the viewBox decides.
  if (width && height) {
    if (!number(*width, w) || !number(*height, h)) {
      error = "width and height must be plain pixel numbers";
      return false;
    }
    return true;
  }
  if (auto box = attribute("viewBox")) {
    float v[4];
    std::string rest = *box;
    // The four numbers may be parted by commas or blanks, and strtof skips only blanks.
    std::replace(rest.begin(), rest.end(), ',', ' ');
    const char* c = rest.c_str();
    for (float& f : v) {
      char* stop = nullptr;
      f = std::strtof(c, &stop);
      if (stop == c) {
        error = "the viewBox must be four numbers";
        return false;
      }
      c = stop;
    }
    // The box is x, y, width, height; its origin does not affect the size.
    w = v[2];
    h = v[3];
    return true;
  }
  error = "the <svg> element gives no width and height (nor a viewBox)";
  return false;
}
}  // namespace

SDL_Surface* SpriteLibrary::DrawVector(const std::string& text, float scale, int maxSide, std::string& error) {
  float w = 0, h = 0;
  if (!VectorSize(text, w, h, error)) return nullptr;
  // Checked on the declared size, before scaling. The negated form also refuses NaN.
  if (!(w >= 1 && h >= 1 && w <= static_cast<float>(maxSide) && h <= static_cast<float>(maxSide))) {
    error = "its size must be 1 to " + std::to_string(maxSide) + " pixels a side";
    return nullptr;
  }
  // A 24 pixel side at scale 1.5 is drawn at 36.
  const int pw = std::max(1, static_cast<int>(std::lround(w * scale)));
  const int ph = std::max(1, static_cast<int>(std::lround(h * scale)));
  // SDL reads the text in place, so it must stay alive until the drawing is done.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
  // The SVG loader leaves the stream open, unlike IMG_Load_RW with 1 as its second argument.
  if (rw) SDL_RWclose(rw);
  if (!s) {
    error = std::string("the SVG cannot be drawn: ") + IMG_GetError();
    return nullptr;
  }
  return s;
}

SDL_Surface* SpriteLibrary::LoadVector(const std::string& path, float scale, std::string& error) {
  // A sheet added from memory has no file behind its path; its text was stored by AddSheet.
  if (auto it = vectorSources_.find(path); it != vectorSources_.end())
    return DrawVector(it->second, scale, kMaxVectorSide, error);
  std::optional<std::string> text = ReadFileBytes(path, &error, kMaxPictureFileBytes);
  if (!text) return nullptr;
  return DrawVector(*text, scale, kMaxVectorSide, error);
}

// Returns a picture owned by the library, or null. Each scale of a vector picture has its own
// entry.
SDL_Surface* SpriteLibrary::Picture(const std::string& path, float scale) {
  const bool vector = IsVector(path);
  // Only vector pictures can be redrawn, so others ignore the scale; zero, negative and NaN also
  // become 1.
  if (!vector || !(scale > 0)) scale = 1;
  // Scale 1 uses the bare path, under which AddPicture and AddSheet store their surfaces; scale 2
  // adds "@2.000000". AddSheet relies on that '@' to find the larger drawings.
  const std::string key = scale == 1 ? path : path + "@" + std::to_string(scale);
  // Failures are found here too, so an unreadable picture is not tried again until Clear.
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  SDL_Surface* s = nullptr;
  std::string error;
  if (vector) {
    s = LoadVector(path, scale, error);
  } else {
    // Decode logs its own refusal.
    s = Decode(path);
    if (!s) error = "refused";
  }
  if (!s) {
    // Kept so Validate can give the reason in its own message.
    lastPictureError_ = error;
    if (vector) Log::Once(LogLevel::Error, "picture:" + path, "Cannot read picture " + path + ": " + error);
  } else if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    // Gray copies and the drawer read pixels as ARGB words, so other formats are converted once,
    // here.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = c;
  }
  pictures_[key] = s;
  return s;
}

SDL_Surface* SpriteLibrary::Decode(const std::string& path) {
  auto refuse = [&](const std::string& why) -> SDL_Surface* {
    Log::Once(LogLevel::Error, "picture:" + path, "Cannot read picture " + path + ": " + why);
    return nullptr;
  };
  std::string error;
  std::optional<std::string> bytes = ReadFileBytes(path, &error, kMaxPictureFileBytes);
  if (!bytes) return refuse(error);
  // The size is checked before the decoder allocates the pixels.
  std::optional<PictureSize> size = ReadPictureSize(*bytes);
  if (!size) return refuse("not a PNG, JPEG or SVG picture with a size");
  if (size->width <= 0 || size->height <= 0 || size->width > dw::kMaxPictureSide || size->height > dw::kMaxPictureSide ||
      size->width * size->height > kMaxPicturePixels)
    return refuse("it is " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                  " pixels, more than a picture may have (" + std::to_string(dw::kMaxPictureSide) + " on a side, " +
                  std::to_string(kMaxPicturePixels) + " in all)");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (!rw) return refuse(SDL_GetError());
  SDL_Surface* s = nullptr;
  // Reached by SVG text in a file without the .svg ending, since Picture sends paths with that
  // ending to LoadVector.
  if (size->format == PictureSize::Format::Svg) {
    // Drawn at the size it declares, whatever its shapes would make of it.
    s = IMG_LoadSizedSVG_RW(rw, static_cast<int>(size->width), static_cast<int>(size->height));
    SDL_RWclose(rw);
  } else {
    // The 1 makes SDL_image close the stream, also on failure.
    s = IMG_Load_RW(rw, 1);
  }
  if (!s) return refuse(IMG_GetError());
  // The first check trusted the header; this one measures what was really decoded.
  if (static_cast<int64_t>(s->w) * s->h > kMaxPicturePixels) {
    SDL_FreeSurface(s);
    return refuse("it decodes larger than its header says");
  }
  return s;
}

// Decodes picture bytes into an ARGB surface the caller must free. On failure it returns null and
// puts the reason in *error when given; nothing is logged.
SDL_Surface* SpriteLibrary::DecodePicture(std::string_view bytes, int maxSide, std::string* error, bool vector) {
  auto fail = [&](std::string why) -> SDL_Surface* {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (vector) {
    std::string why;
    SDL_Surface* v = DrawVector(std::string(bytes), 1, maxSide, why);
    if (!v) return fail("the SVG picture is refused: " + why);
    if (v->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* c = SDL_ConvertSurfaceFormat(v, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(v);
      if (!c) return fail(std::string("the picture cannot be converted: ") + SDL_GetError());
      v = c;
    }
    return v;
  }
  // Sent pictures are PNG or JPEG; the size is checked before anything is decoded.
  std::optional<PictureSize> size = ReadPictureSize(bytes);
  if (!size || size->format == PictureSize::Format::Svg) return fail("not a PNG or JPEG picture");
  const char* kind = size->format == PictureSize::Format::Png ? "PNG" : "JPEG";
  const int64_t w = size->width, h = size->height;
  if (w <= 0 || h <= 0) return fail(std::string("the ") + kind + " picture has no size");
  // The tighter of the caller's limit and the general one applies.
  const int64_t side = std::min<int64_t>(maxSide, dw::kMaxPictureSide);
  if (w > side || h > side || w * h > kMaxPicturePixels)
    return fail(std::string("the ") + kind + " picture is " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels, more than " + std::to_string(side));
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) return fail(std::string("the ") + kind + " picture cannot be decoded: " + IMG_GetError());
  // A mismatch is refused because the limits were checked against the header's size.
  if (s->w != w || s->h != h) {
    SDL_FreeSurface(s);
    return fail(std::string("the ") + kind + " picture decodes to another size than its header gives");
  }
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return fail(std::string("the picture cannot be converted: ") + SDL_GetError());
    s = c;
  }
  return s;
}

// Decodes before touching the maps, so a refused picture leaves an earlier one of that name in
// place.
bool SpriteLibrary::AddPicture(const std::string& name, std::string_view bytes, int maxSide, std::string* error) {
  SDL_Surface* s = DecodePicture(bytes, maxSide, error);
  if (!s) return false;
  // The prefix keeps these entries apart from pictures read from files.
  const std::string path = "memory:" + name;
  if (auto it = pictures_.find(path); it != pictures_.end() && it->second) SDL_FreeSurface(it->second);
  pictures_[path] = s;
  SpriteInfo info;
  info.name = name;
  info.found = true;
  info.imagePath = path;
  info.width = s->w;
  info.height = s->h;
  info.pivot = {0.5f, 0.5f};
  // Get looks in this cache first, so an added picture wins over a sheet frame or file of the same
  // name.
  cache_[name] = info;
  return true;
}

// Stores one picture and points each frame name at its rectangle. All frames are checked before
// anything is stored, so a refused sheet changes nothing.
bool SpriteLibrary::AddSheet(const std::string& sheetName, std::string_view bytes, int maxSide,
                             const std::vector<SheetFrame>& frames, std::string* error) {
  const bool vector = LooksLikeVector(bytes);
  SDL_Surface* s = DecodePicture(bytes, maxSide, error, vector);
  if (!s) return false;
  for (const SheetFrame& f : frames) {
    const auto& r = f.rect;
    // Subtracting avoids overflow from a huge x + width. In a picture 100 wide, a frame at 90 with
    // width 20 fails because 90 > 80.
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] > s->w - r[2] || r[1] > s->h - r[3]) {
      if (error)
        *error = "the frame \"" + f.name + "\" does not lie inside the " + std::to_string(s->w) + " x " +
                 std::to_string(s->h) + " picture";
      SDL_FreeSurface(s);
      return false;
    }
  }
  // A vector sheet keeps its source, to be drawn again larger (IsVector knows it by the name's end).
  const std::string path = "memory-sheet:" + sheetName + (vector ? ".svg" : "");
  if (auto it = pictures_.find(path); it != pictures_.end() && it->second) SDL_FreeSurface(it->second);
  // Larger drawings of a replaced sheet may still back a texture: kept until Clear.
  for (auto it = pictures_.lower_bound(path + "@"); it != pictures_.end() && it->first.rfind(path + "@", 0) == 0;) {
    // Keys are sorted, so the drawings that start with this path and '@' lie side by side and the
    // loop can stop at the first other key.
    retired_.push_back(it->second);
    it = pictures_.erase(it);
  }
  // Picture comes back for this text through LoadVector when a larger scale is asked for.
  if (vector) vectorSources_[path] = std::string(bytes);
  pictures_[path] = s;
  for (const SheetFrame& f : frames) {
    SpriteInfo info;
    info.name = f.name;
    info.found = true;
    info.imagePath = path;
    info.x = f.rect[0];
    info.y = f.rect[1];
    info.width = f.rect[2];
    info.height = f.rect[3];
    cache_[f.name] = info;
  }
  return true;
}

// Reads one sheet file into sheetFrames_. Frames stored before a fault is met stay there when the
// caller only logs it.
void SpriteLibrary::ReadSheet(const std::string& file, bool strict) {
  auto doc = content_.ReadJson(file);
  if (!doc->is_object()) Bad(file, "a sheet is {\"image\", \"frames\"}");
  std::string image;
  // Holds the values shared by the whole sheet; each frame starts as a copy and may replace
  // pixelsPerUnit with its own.
  SpriteInfo base;
  for (auto it = doc->begin(); it != doc->end(); ++it) {
    const std::string& k = it.key();
    if (k == "image") {
      if (!it->is_string()) Bad(file, "image must be a file name");
      image = it->get<std::string>();
    } else if (k == "pixelsPerUnit") {
      base.pixelsPerUnit = Num(*it, file, "pixelsPerUnit");
      if (base.pixelsPerUnit <= 0) Bad(file, "pixelsPerUnit must be above 0");
    } else if (k != "frames" && k != "comment") {
      Bad(file, "unknown member '" + k + "'");
    }
  }
  // A sheet without "image" also ends here, as the name is then empty.
  if (!SafeName(image)) Bad(file, "image must name a picture beside the sheet");
  auto path = content_.Locate("sprites/" + image);
  if (!path) Bad(file, "picture '" + image + "' not found");
  if (!doc->contains("frames") || !(*doc)["frames"].is_object()) Bad(file, "frames must be an object of named frames");
  // May be null for an unreadable picture; the bounds check below is then skipped, and the frames
  // are still recorded.
  SDL_Surface* pic = Picture(path->string());
  for (auto it = (*doc)["frames"].begin(); it != (*doc)["frames"].end(); ++it) {
    SpriteInfo info = base;
    info.name = it.key();
    info.found = true;
    info.imagePath = path->string();
    if (it->is_array()) {
      ReadRect(info, *it, file, info.name);
    } else if (it->is_object() && it->contains("rect")) {
      ReadRect(info, (*it)["rect"], file, info.name);
      ReadFrameExtras(info, *it, file);
    } else {
      Bad(file, "frame '" + info.name + "' is [x, y, w, h] or {\"rect\": [...]}");
    }
    if (pic && (info.x + info.width > pic->w || info.y + info.height > pic->h))
      Bad(file, "frame '" + info.name + "' lies outside the picture");
    // In normal use the frame read first keeps the name; strict reading refuses the double.
    if (sheetFrames_.count(info.name)) {
      if (strict) Bad(file, "frame '" + info.name + "' is also named in another sheet");
      continue;
    }
    sheetFrames_[info.name] = info;
  }
}

void SpriteLibrary::IndexSheets(bool strict) {
  // Set first, so faulty sheets are not read again on each lookup.
  indexed_ = true;
  for (const auto& file : content_.ListFiles("sprites", ".json")) {
    // 11 is the length of ".sheet.json"; other JSON files belong to single sprites or the label
    // list.
    if (file.size() < 11 || file.compare(file.size() - 11, 11, ".sheet.json") != 0) continue;
    try {
      ReadSheet(file, strict);
    } catch (const ContentError& e) {
      if (strict) throw;
      // One faulty sheet is reported and the remaining ones are still read.
      Log::Once(LogLevel::Error, "sheet:" + file, e.what());
    }
  }
}

// Checks all the sprite content and throws at the first fault. It starts with Clear, so sprites
// added from memory are lost and borrowed surfaces end.
void SpriteLibrary::Validate() {
  Clear();
  IndexSheets(true);
  LoadUnlabelled(true);
  for (const auto& file : content_.ListFiles("sprites", ".json")) {
    if (file == kPlaceholderList) continue;
    if (file.size() > 12 && file.compare(file.size() - 12, 12, ".sprite.json") == 0) {
      SpriteInfo info;
      auto doc = content_.ReadJson(file);
      if (!doc->is_object()) Bad(file, "expected {\"pixelsPerUnit\", \"pivot\", \"border\"}");
      ReadFrameExtras(info, *doc, file);
      // Cuts off "sprites/" (8) and ".sprite.json" (12): "sprites/ui/ok.sprite.json" has 25
      // letters, and the middle 5 are "ui/ok".
      std::string name = file.substr(8, file.size() - 8 - 12);
      bool picture = false;
      for (const char* ext : kPictureTypes) picture = picture || content_.Exists("sprites/" + name + ext);
      if (!picture) Bad(file, "no picture named '" + name + "' beside it");
    } else if (file.size() < 11 || file.compare(file.size() - 11, 11, ".sheet.json") != 0) {
      Bad(file, "a JSON file under sprites/ is a <name>.sheet.json, a <name>.sprite.json or placeholders.json");
    }
  }
  // Decodes every listed picture, even those no sheet names; the surfaces stay cached for later
  // use.
  for (const auto& file : content_.ListFiles("sprites")) {
    for (const char* ext : kPictureTypes) {
      std::string e = ext;
      if (file.size() > e.size() && file.compare(file.size() - e.size(), e.size(), e) == 0) {
        auto p = content_.Locate(file);
        if (p && !Picture(p->string())) Bad(file, "not a readable picture (" + lastPictureError_ + ")");
      }
    }
  }
}

// Always returns an entry; an unknown name gives one with found false, which the drawer shows as a
// placeholder. That answer is cached too, so a file added later is not noticed until Clear.
const SpriteInfo& SpriteLibrary::Get(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  if (!indexed_) IndexSheets(false);
  SpriteInfo info;
  info.name = name;
  if (auto it = sheetFrames_.find(name); it != sheetFrames_.end()) {
    // A sheet frame wins over a picture file of the same name.
    info = it->second;
  } else if (SafeName(name)) {
    for (const char* ext : kPictureTypes) {
      auto p = content_.Locate("sprites/" + name + ext);
      if (!p) continue;
      SDL_Surface* pic = Picture(p->string());
      // An unreadable picture ends the search; the other file types are not tried in its place.
      if (!pic) break;
      info.found = true;
      info.imagePath = p->string();
      info.width = pic->w;
      info.height = pic->h;
      std::string side = "sprites/" + name + ".sprite.json";
      if (content_.Exists(side)) {
        try {
          auto doc = content_.ReadJson(side);
          if (doc->is_object()) ReadFrameExtras(info, *doc, side);
        } catch (const ContentError& e) {
          // A faulty side file does not cost the sprite: it is still found, with the members read
          // before the fault.
          Log::Once(LogLevel::Error, "sprite-side:" + side, e.what());
        }
      }
      break;
    }
  }
  return cache_[name] = info;
}

// Drops the folders and turns underscores into blanks: "ui/shop_open_button" becomes "shop open
// button".
std::string SpriteLibrary::ShortLabel(const std::string& name) {
  std::string s = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
  std::replace(s.begin(), s.end(), '_', ' ');
  std::u32string u = DecodeUtf8(s);
  // Counted in characters, not bytes, so none is cut in half. Longer labels keep 21 and end in an
  // ellipsis, 22 in all.
  if (u.size() > 22) u = u.substr(0, 21) + U"\u2026";
  return EncodeUtf8(u);
}

namespace {
// Splits a label into at most two lines near the middle, at a blank or a
// change to a capital letter.
std::vector<std::string> LabelLines(const std::string& label) {
  std::u32string u = DecodeUtf8(label);
  if (u.size() <= 11) return {label};
  size_t best = std::u32string::npos;
  size_t mid = u.size() / 2;
  // The bounds leave at least one character on each side of the cut.
  for (size_t i = 1; i + 1 < u.size(); ++i) {
    bool cut = u[i] == U' ' || (u[i] >= U'A' && u[i] <= U'Z' && u[i - 1] >= U'a' && u[i - 1] <= U'z') ||
               (u[i] >= U'0' && u[i] <= U'9' && !(u[i - 1] >= U'0' && u[i - 1] <= U'9'));
    // The cut nearest the middle wins, and on a tie the earlier one. "shop open button" has 16
    // characters and blanks at 4 and 9; 9 is closer to 8, giving "shop open" and "button".
    if (cut && (best == std::u32string::npos || (i > mid ? i - mid : mid - i) < (best > mid ? best - mid : mid - best)))
      best = i;
  }
  // A single long word without a fitting place is cut in the middle.
  if (best == std::u32string::npos) best = mid;
  std::u32string a = u.substr(0, best), b = u.substr(best);
  while (!b.empty() && b.front() == U' ') b.erase(b.begin());
  while (!a.empty() && a.back() == U' ') a.pop_back();
  return {EncodeUtf8(a), EncodeUtf8(b)};
}

// Puts alpha in the top byte, then red, green and blue, the word layout of ARGB8888.
uint32_t Pack(float r, float g, float b, float a) {
  auto c = [](float f) { return static_cast<uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
  return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}
}  // namespace

// Draws a rounded, outlined box in a colour taken from the name, with the name on it unless the
// list says otherwise. The caller frees the surface; null means it could not be created.
SDL_Surface* SpriteLibrary::MakePlaceholder(const std::string& name, int width, int height, bool cornerLabel) {
  width = std::clamp(width, 8, 1024);
  height = std::clamp(height, 8, 1024);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  Color fill = ColorFromName(name);
  Color edge{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, 1};
  float radius = std::min(width, height) * 0.2f;
  float line = std::max(1.5f, std::min(width, height) * 0.035f);
  SDL_LockSurface(s);
  auto* px = static_cast<uint32_t*>(s->pixels);
  int pitch = s->pitch / 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Distance from the rounded rectangle's edge (negative inside).
      float cx = x + 0.5f, cy = y + 0.5f;
      // Measures how far the pixel lies beyond the straight part of each side; only where both are
      // above 0 does the corner's curve matter.
      float qx = std::max(std::fabs(cx - width * 0.5f) - (width * 0.5f - radius), 0.0f);
      float qy = std::max(std::fabs(cy - height * 0.5f) - (height * 0.5f - radius), 0.0f);
      float inner = std::min(std::max(std::fabs(cx - width * 0.5f) - (width * 0.5f - radius),
                                      std::fabs(cy - height * 0.5f) - (height * 0.5f - radius)),
                             0.0f);
      // In a 128 square the radius is 25.6. The leftmost pixel half way down has qx = 63.5 - 38.4
      // = 25.1, so d = -0.5, just inside.
      float d = std::sqrt(qx * qx + qy * qy) + inner - radius;
      // Fades over one pixel: d of -0.5 is full, 0 is half and 0.5 is clear.
      float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cover <= 0) {
        px[y * pitch + x] = 0;
        continue;
      }
      float t = std::clamp(d + line + 0.5f, 0.0f, 1.0f);  // 1 on the outline
      Color c = Color::Lerp(fill, edge, t);
      // The colour is not multiplied by the cover, because the blending that draws it expects
      // straight alpha.
      px[y * pitch + x] = Pack(c.r, c.g, c.b, cover);
    }
  }
  // SDL requires surfaces to be unlocked for blitting, and the label is blitted next.
  SDL_UnlockSurface(s);

  std::string label = Labelled(name) ? ShortLabel(name) : std::string();
  if (label.empty()) return s;
  auto lines = cornerLabel ? std::vector<std::string>{label} : LabelLines(label);
  float lum = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  // Dark letters on a light fill and light ones on a dark fill.
  SDL_Color ink = lum > 0.55f ? SDL_Color{25, 25, 30, 255} : SDL_Color{250, 250, 250, 255};
  int longest = 1;
  for (auto& l : lines) longest = std::max(longest, static_cast<int>(DecodeUtf8(l).size()));
  float room = width - 2 * line - radius * 0.5f;
  float byHeight = cornerLabel ? height * 0.2f : std::min(height * 0.8f / (static_cast<float>(lines.size()) * 1.25f), height * 0.3f);
  // Takes 0.62 of the font size as a letter's width. In a 128 square the room is 106.24, so 9
  // letters allow 19, less than the 38.4 the height allows.
  int size = static_cast<int>(std::min(byHeight, (cornerLabel ? room * 0.6f : room) / (0.62f * static_cast<float>(longest))));
  size = std::clamp(size, 6, 64);
  float lineH = fonts_.LineHeight(FontLibrary::kDefaultFont, size);
  float top = cornerLabel ? line + radius * 0.3f : height * 0.5f - lineH * static_cast<float>(lines.size()) * 0.5f;
  for (size_t i = 0; i < lines.size(); ++i) {
    SDL_Surface* t = fonts_.Render(FontLibrary::kDefaultFont, size, kFontBold, lines[i]);
    if (!t) continue;
    // The width above is an estimate and size 6 the least, so a line that still comes out too wide
    // is shrunk when copied.
    float scale = std::min(1.0f, (width - 2 * line - 2.0f) / static_cast<float>(t->w));
    float left = cornerLabel ? line + radius * 0.45f : width * 0.5f - t->w * scale * 0.5f;
    SDL_Rect dst{static_cast<int>(left), static_cast<int>(top + lineH * i), static_cast<int>(t->w * scale),
                 static_cast<int>(t->h * scale)};
    if (cornerLabel) SDL_SetSurfaceAlphaMod(t, 170);
    SDL_SetSurfaceColorMod(t, ink.r, ink.g, ink.b);
    SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    if (scale < 1) SDL_BlitScaled(t, nullptr, s, &dst);
    else SDL_BlitSurface(t, nullptr, s, &dst);
    // Render hands over the surface, so each line is freed after copying.
    SDL_FreeSurface(t);
  }
  return s;
}

// Works on a converted copy, so the source, often a cached picture, stays as it is. The caller
// frees the result.
SDL_Surface* SpriteLibrary::MakeGray(SDL_Surface* source) {
  if (!source) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      uint32_t p = row[x];
      uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      // The weights add up to 256, so the shift keeps white at 255; pure green becomes 149.
      uint32_t l = (r * 77 + g * 150 + b * 29) >> 8;
      row[x] = (p & 0xff000000u) | (l << 16) | (l << 8) | l;
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

}  // namespace dw
