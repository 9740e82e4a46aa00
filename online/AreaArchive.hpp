#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.hpp"

// The two archives an area's download unpacks (both JSON documents, data
// only, made by tools/area_pack):
//  - the scene archive: {"format": "dishwold-scene-archive", "scenes":
//    [paths], "files": {path: scene}}; the first path is the scene to enter;
//  - the content archive: {"format": "dishwold-asset-archive", "assets":
//    {name: {"type": "atlas", "picture"?, "sprites": [{"name", "rect"?}]} or
//    {"type": "controller", "controller": {...}}}, "pictures": {file: Base64}}.
// Both are read whole and checked before anything in them is used: a file
// past its size cap, bad JSON, a wrong format, a name that is not a plain
// relative name, or a rectangle that is no rectangle refuses the archive.
namespace areaarchive {

// Caps for what comes from a download.
inline constexpr uintmax_t kMaxArchiveBytes = uintmax_t{64} << 20;
inline constexpr size_t kMaxVersionFileBytes = 4096;
inline constexpr int kMaxPictureSide = 4096;

struct SceneArchive {
  std::vector<std::string> scenePaths;
  std::map<std::string, std::shared_ptr<const dw::Json>> files;
  // The scene named by the first path (folder and extension stripped), or none.
  std::shared_ptr<const dw::Json> FirstScene(std::string* name = nullptr) const;
};

struct AtlasSprite {
  std::string name;
  std::optional<std::array<int, 4>> rect;  // x, y, width, height in the set's picture
};

struct Asset {
  enum class Kind { Atlas, Controller } kind = Kind::Atlas;
  std::string picture;  // atlases: the picture file of the rectangles, or empty
  std::vector<AtlasSprite> sprites;
  std::shared_ptr<const dw::Json> controller;  // controllers: the content/anim form
};

struct ContentArchive {
  std::map<std::string, Asset> assets;
  std::map<std::string, std::string> pictures;  // decoded bytes by file name
  const Asset* Find(const std::string& name) const;
};

// Whole text of a regular file (not a link) no larger than `maxBytes`.
std::optional<std::string> ReadCapped(const std::filesystem::path& file, uintmax_t maxBytes, std::string& error);

// Nothing, with `error` set, when the file is refused.
std::optional<SceneArchive> ReadSceneArchive(const std::filesystem::path& file, std::string& error);
std::optional<ContentArchive> ReadContentArchive(const std::filesystem::path& file, std::string& error);
// The "Version" of a Version.json text; absent or not a number reads as 0.
// Nothing when the text is not a JSON object.
std::optional<int> ReadVersion(const std::string& text);

}  // namespace areaarchive
