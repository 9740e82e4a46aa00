#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

struct SDL_Surface;

namespace dw {

class Content;
class FontLibrary;

// What is known of a sprite by name.
struct SpriteInfo {
  std::string name;
  bool found = false;          // false: drawn as a placeholder
  std::string imagePath;       // the picture file (a whole sheet for a sheet frame)
  int x = 0, y = 0;            // the sprite's rectangle in the picture, pixels from the top left
  int width = 100, height = 100;
  float pixelsPerUnit = 100;   // world units = pixels / pixelsPerUnit
  Vector2 pivot{0.5f, 0.5f};   // 0..1 from the bottom left
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top in pixels (sliced images)
  Vector2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

// Sprites of content/sprites/: single pictures (<name>.png, .svg, .jpg, with
// an optional <name>.sprite.json giving "pixelsPerUnit", "pivot" and
// "border") and sheets (<sheet>.sheet.json: {"image": "file.png",
// "pixelsPerUnit": 100, "frames": {"Name": [x, y, w, h] or {"rect", "pivot",
// "border"}}}, rectangles in pixels from the top left). A name that neither
// provides is a placeholder of 100 x 100 pixels. A placeholder shows its name,
// so that kitchen parts and dishes read without art, except for the names
// that sprites/placeholders.json lists as decoration ({"unlabelled": [...]}:
// names, or patterns where * stands for any text, as "*Frame"): frames,
// panels, backgrounds and effects would only print their names across what
// the player reads.
class SpriteLibrary {
 public:
  SpriteLibrary(Content& content, FontLibrary& fonts);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  const SpriteInfo& Get(const std::string& name);
  // Checks every sheet and side file; throws ContentError naming the file.
  void Validate();
  void Clear();

  // The decoded picture of a file (cached; owned by the library). An SVG
  // picture is drawn at `scale` times the size its root element gives (a
  // sprite's rectangle then counts scale times the pixels); other pictures
  // keep their own size whatever the scale.
  SDL_Surface* Picture(const std::string& path, float scale = 1);
  static bool IsVector(const std::string& path);
  // The scale to draw a vector picture of `width` x `height` pixels at so
  // that it stays sharp drawn `needed` times its size: a few steps from 1
  // (never less: smaller copies are made when drawn), at most kMaxVectorSide
  // pixels a side.
  static float VectorScale(float needed, int width, int height);
  static constexpr int kMaxVectorSide = 4096;
  // Makes a sprite of the whole picture in `bytes` (PNG or JPEG, from
  // outside), pivot at the centre. Refused (false, `error` set) when it is
  // no such picture, or wider or taller than maxSide (checked before
  // decoding). A name given again replaces its sprite.
  bool AddPicture(const std::string& name, std::string_view bytes, int maxSide, std::string* error = nullptr);
  // Makes a sprite of each rectangle (x, y, width, height in pixels from the
  // top left) of one picture from outside (PNG, JPEG or, from the area
  // archives, SVG, drawn again larger when shown larger). Refused as a whole
  // (false, `error` set) when the picture is refused as above or a rectangle
  // leaves it.
  struct SheetFrame {
    std::string name;
    std::array<int, 4> rect{};
  };
  bool AddSheet(const std::string& sheetName, std::string_view bytes, int maxSide,
                const std::vector<SheetFrame>& frames, std::string* error = nullptr);
  // A new placeholder picture: a rounded shape in the name's colour with a
  // short label, in the middle or (for interface images, which often carry
  // their own text) small in the top left corner. The caller owns it.
  SDL_Surface* MakePlaceholder(const std::string& name, int width, int height, bool cornerLabel = false);
  // A grey copy of a picture (the caller owns it).
  static SDL_Surface* MakeGray(SDL_Surface* source);
  // The label a placeholder shows: the last part of the name, shortened.
  static std::string ShortLabel(const std::string& name);
  // Whether the placeholder of this name shows its label (see above).
  bool Labelled(const std::string& name);
  // Whether a name fits a pattern of the list (* for any text).
  static bool NameMatches(std::string_view name, std::string_view pattern);
  static constexpr const char* kPlaceholderList = "sprites/placeholders.json";

 private:
  SDL_Surface* LoadVector(const std::string& path, float scale, std::string& error);
  static SDL_Surface* DrawVector(const std::string& text, float scale, int maxSide, std::string& error);
  static bool LooksLikeVector(std::string_view bytes);
  // Reads and decodes one raster picture file; nullptr (logged) when it
  // cannot be, or is larger than a picture may be.
  SDL_Surface* Decode(const std::string& path);
  SDL_Surface* DecodePicture(std::string_view bytes, int maxSide, std::string* error, bool vector = false);
  void IndexSheets(bool strict);
  void ReadSheet(const std::string& file, bool strict);
  void LoadUnlabelled(bool strict);

  Content& content_;
  FontLibrary& fonts_;
  bool indexed_ = false;
  std::map<std::string, SpriteInfo> sheetFrames_;
  std::map<std::string, SpriteInfo> cache_;
  std::map<std::string, SDL_Surface*> pictures_;
  std::map<std::string, std::string> vectorSources_;
  std::vector<SDL_Surface*> retired_;  // SVG sheets from outside, by their memory path
  bool unlabelledLoaded_ = false;
  std::vector<std::string> unlabelled_;  // names and patterns
  std::string lastPictureError_;
};

}  // namespace dw
