/*
 * Reads area archives from disk and turns them into checked structures in memory. ReadSceneArchive
 * and ReadContentArchive both start with ParseFile, which takes the text from ReadCapped, parses
 * it and compares the format name. They then check and copy one entry at a time into a local
 * result, and the first bad entry sets the error and returns nothing, so a caller never gets a
 * half-filled archive. FirstScene and Find look things up in the finished result.
 */
#include "online/AreaArchive.hpp"

#include <fstream>
#include <system_error>

#include "core/ZipUtil.hpp"
#include "engine/JsonRead.hpp"
#include "engine/anim/AnimatorController.hpp"

namespace fs = std::filesystem;

namespace areaarchive {

namespace {

// A relative name of plain parts: no folder climbing, no absolute or drive
// name, no backslash; it names things, never a place on the disk.
bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > 256 || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find(':') != std::string::npos)
    return false;
  size_t start = 0;
  // The test is <= so that a trailing slash is caught. For "a/" (size 2) the first part is "a" and
  // start becomes 2; one more round finds an empty part and refuses the name.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (unsigned char c : part)
      if (c < 0x20 || c == 0x7f) return false;
    start = end + 1;
  }
  return true;
}

std::optional<dw::Json> ParseFile(const fs::path& file, const char* format, std::string& error) {
  auto text = ReadCapped(file, kMaxArchiveBytes, error);
  if (!text) return std::nullopt;
  dw::Json doc;
  if (!dw::json::TryParse(*text, doc, error)) return std::nullopt;
  // The root must be an object before its keys are asked for, and the two readers rely on that
  // when they index the document.
  if (!doc.is_object() || !doc.contains("format") || doc["format"] != format) {
    error = "not a " + std::string(format);
    return std::nullopt;
  }
  return doc;
}

}  // namespace

std::optional<std::string> ReadCapped(const fs::path& file, uintmax_t maxBytes, std::string& error) {
  std::error_code ec;
  // symlink_status looks at the name itself and does not follow it, so a link is refused even when
  // it leads to a regular file.
  const auto status = fs::symlink_status(file, ec);
  if (ec || !fs::is_regular_file(status)) {
    error = file.filename().string() + " is missing or not a plain file";
    return std::nullopt;
  }
  const uintmax_t size = fs::file_size(file, ec);
  // The size is compared with the cap before the buffer is allocated, so a huge file costs no
  // memory. An empty file passes and gives an empty text.
  if (ec || size > maxBytes) {
    error = file.filename().string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
    error = file.filename().string() + " cannot be read";
    return std::nullopt;
  }
  return text;
}

std::shared_ptr<const dw::Json> SceneArchive::FirstScene(std::string* name) const {
  if (scenePaths.empty()) return nullptr;
  const std::string stem = fs::path(scenePaths.front()).stem().string();
  if (name) *name = stem;
  // Only the stems are compared, so a scene path and its file key may differ in folder and
  // extension: "x/Area2.unity" finds "y/Area2.json". If several keys share the stem, the first in
  // key order wins.
  for (const auto& [path, doc] : files)
    if (fs::path(path).stem().string() == stem) return doc;
  return nullptr;
}

const Asset* ContentArchive::Find(const std::string& name) const {
  auto it = assets.find(name);
  return it == assets.end() ? nullptr : &it->second;
}

std::optional<SceneArchive> ReadSceneArchive(const fs::path& file, std::string& error) {
  auto doc = ParseFile(file, "dishwold-scene-archive", error);
  if (!doc) return std::nullopt;
  SceneArchive out;
  const dw::Json& scenes = (*doc)["scenes"];
  const dw::Json& files = (*doc)["files"];
  if (!scenes.is_array() || !files.is_object()) {
    error = "a scene archive holds \"scenes\" (a list) and \"files\" (an object)";
    return std::nullopt;
  }
  for (const auto& s : scenes) {
    if (!s.is_string() || !PlainName(s.get<std::string>())) {
      error = "a scene path is not a plain relative name";
      return std::nullopt;
    }
    out.scenePaths.push_back(s.get<std::string>());
  }
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (!PlainName(it.key()) || !it.value().is_object()) {
      error = "the file \"" + it.key().substr(0, 64) + "\" is not a plain name with a scene";
      return std::nullopt;
    }
    out.files[it.key()] = std::make_shared<const dw::Json>(it.value());
  }
  // This refuses an empty scene list as well as a first path without a matching file, so
  // FirstScene finds a scene in an archive returned from here.
  if (!out.FirstScene()) {
    error = "the archive does not hold the scene its first path names";
    return std::nullopt;
  }
  return out;
}

std::optional<ContentArchive> ReadContentArchive(const fs::path& file, std::string& error) {
  auto doc = ParseFile(file, "dishwold-asset-archive", error);
  if (!doc) return std::nullopt;
  ContentArchive out;
  const dw::Json& assets = (*doc)["assets"];
  const dw::Json& pictures = (*doc)["pictures"];
  if (!assets.is_object() || !(pictures.is_null() || pictures.is_object())) {
    error = "a content archive holds \"assets\" and \"pictures\" (objects)";
    return std::nullopt;
  }
  // Pictures are decoded before the assets are read, because an atlas is checked against the names
  // already in out.pictures. With no pictures the map stays empty, and an atlas that names one is
  // refused.
  if (pictures.is_object())
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
      if (!PlainName(it.key()) || !it.value().is_string()) {
        error = "the picture \"" + it.key().substr(0, 64) + "\" is not a plain name with Base64 text";
        return std::nullopt;
      }
      try {
        auto bytes = ZipUtil::FromBase64(it.value().get<std::string>());
        out.pictures[it.key()] = std::string(bytes.begin(), bytes.end());
      } catch (const std::exception&) {
        error = "the picture \"" + it.key() + "\" is not Base64";
        return std::nullopt;
      }
    }
  for (auto it = assets.begin(); it != assets.end(); ++it) {
    const std::string& name = it.key();
    const dw::Json& a = it.value();
    const std::string where = "the asset \"" + name.substr(0, 64) + "\"";
    if (!PlainName(name) || !a.is_object() || !a.contains("type") || !a["type"].is_string()) {
      error = where + " is not a plain name with a type";
      return std::nullopt;
    }
    Asset asset;
    if (a["type"] == "controller") {
      // Controller names are content names: no folders.
      if (!dw::IsPlainContentName(name) || !a.contains("controller") || !a["controller"].is_object()) {
        error = where + " is not a controller";
        return std::nullopt;
      }
      asset.kind = Asset::Kind::Controller;
      asset.controller = std::make_shared<const dw::Json>(a["controller"]);
    } else if (a["type"] == "atlas") {
      asset.kind = Asset::Kind::Atlas;
      if (a.contains("picture")) {
        if (!a["picture"].is_string() || !out.pictures.count(a["picture"].get<std::string>())) {
          error = where + " names a picture the archive does not hold";
          return std::nullopt;
        }
        asset.picture = a["picture"].get<std::string>();
      }
      if (!a.contains("sprites") || !a["sprites"].is_array()) {
        error = where + " has no sprite list";
        return std::nullopt;
      }
      for (const dw::Json& s : a["sprites"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
            !PlainName(s["name"].get<std::string>())) {
          error = where + " has a sprite without a plain name";
          return std::nullopt;
        }
        AtlasSprite sprite{s["name"].get<std::string>(), std::nullopt};
        if (s.contains("rect")) {
          const dw::Json& r = s["rect"];
          std::array<int, 4> rect{};
          // A rectangle needs a picture to lie in, so one in an atlas without a picture is
          // refused. A sprite with no "rect" at all is accepted.
          bool ok = r.is_array() && r.size() == 4 && !asset.picture.empty();
          for (size_t i = 0; ok && i < 4; ++i) {
            auto v = dw::json::detail::AsInt(r[i]);
            // Each number must be a whole number from 0 to 4096, and width and height (i of 2 and
            // 3) must be above 0. [0, 0, 64, 32] passes, while [0, 0, 0, 32] stops at i = 2.
            ok = r[i].is_number_integer() && v && *v >= 0 && *v <= kMaxPictureSide && (i < 2 || *v > 0);
            if (ok) rect[i] = *v;
          }
          if (!ok) {
            error = where + ": the sprite \"" + sprite.name + "\" has no rectangle of its set's picture";
            return std::nullopt;
          }
          sprite.rect = rect;
        }
        asset.sprites.push_back(std::move(sprite));
      }
    } else {
      error = where + " has an unknown type";
      return std::nullopt;
    }
    out.assets[name] = std::move(asset);
  }
  return out;
}

std::optional<int> ReadVersion(const std::string& text) {
  dw::Json doc;
  std::string error;
  if (!dw::json::TryParse(text, doc, error) || !doc.is_object()) return std::nullopt;
  // Version 0 and no version are different answers: "{}" gives 0, while "[]" or broken JSON gives
  // nothing.
  if (!doc.contains("Version")) return 0;
  return dw::json::detail::AsInt(doc["Version"]).value_or(0);
}

}  // namespace areaarchive
