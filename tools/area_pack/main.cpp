// Packs the downloaded areas' archives from content/areas/ (see
// content/areas/archives.json): for each area a zip holding "Version.json",
// the scene archive and the content archive, written to
// <out>/AssetBundles/Dishwold/<name>, the primary content server's path.
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Carries a message that names what is at fault; main catches it with the other standard
// exceptions, prints it and returns 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Binary mode keeps the bytes as they lie on disk, which the pictures need. An empty file gives an
// empty string, and ReadJson then reports it as not valid JSON.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw Failure(p.string() + ": cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The parse error gains the file's path here. A Failure from ReadFile is no JSON exception, so it
// passes through with its own message.
Json ReadJson(const fs::path& p) {
  try {
    return Json::parse(ReadFile(p));
  } catch (const Json::exception& e) {
    throw Failure(p.string() + ": not valid JSON: " + e.what());
  }
}

// Takes three bytes at a time as one 24-bit number and cuts it into four 6-bit letters: "Man"
// gives TWFu. A rest of one byte gives two letters and two '=' ("M" gives TQ==), a rest of two
// gives three letters and one '='.
std::string Base64(const std::string& bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Without the casts a byte above 127 could widen to a negative number and spill ones over its
    // neighbours' bits.
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// A pattern without a star must equal the name. With one, the name must begin and end with the
// parts around it; a second star would count as a plain character of the tail.
bool Matches(const std::string& name, const std::string& pattern) {
  const size_t star = pattern.find('*');
  if (star == std::string::npos) return name == pattern;
  const std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
  // The length test keeps head and tail from sharing characters: ab*ba does not match aba, which
  // has three characters where four are needed.
  return name.size() >= head.size() + tail.size() && name.compare(0, head.size(), head) == 0 &&
         name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

// The area's one gameplay scene: the only .json file of content/areas/<area>/.
fs::path SceneOf(const fs::path& content, int area) {
  std::vector<fs::path> scenes;
  for (const auto& e : fs::directory_iterator(content / "areas" / std::to_string(area)))
    if (e.is_regular_file() && e.path().extension() == ".json") scenes.push_back(e.path());
  if (scenes.size() != 1)
    throw Failure("content/areas/" + std::to_string(area) + " must hold exactly one scene file (.json), it holds " +
                  std::to_string(scenes.size()));
  return scenes.front();
}

Json SceneArchive(const fs::path& content, int area) {
  const fs::path scene = SceneOf(content, area);
  // The same string is the entry in "scenes" and the key in "files", so a scene can be looked up
  // by its listed path.
  const std::string path = "Assets/Scenes/" + scene.filename().string();
  Json out;
  out["format"] = "dishwold-scene-archive";
  out["formatVersion"] = 1;
  out["scenes"] = Json::array({path});
  out["files"][path] = ReadJson(scene);
  return out;
}

Json ContentArchive(const fs::path& content, const Json& entry) {
  const int area = entry.at("area").get<int>();
  const fs::path folder = content / "areas" / std::to_string(area);
  Json out;
  out["format"] = "dishwold-asset-archive";
  out["formatVersion"] = 1;
  out["assets"] = Json::object();
  out["pictures"] = Json::object();
  for (const auto& [atlas, spec] : entry.at("atlases").items()) {
    Json a;
    a["type"] = "atlas";
    if (spec.contains("picture")) {
      const std::string picture = spec.at("picture").get<std::string>();
      a["picture"] = picture;
      out["pictures"][picture] = Base64(ReadFile(folder / picture));
    }
    a["sprites"] = Json::array();
    for (const Json& s : spec.at("sprites")) {
      Json sprite;
      sprite["name"] = atlas + "/" + s.at("name").get<std::string>();
      if (s.contains("rect")) {
        if (!spec.contains("picture")) throw Failure(atlas + ": a sprite with \"rect\" needs the set's \"picture\"");
        sprite["rect"] = s.at("rect");
      }
      a["sprites"].push_back(sprite);
    }
    out["assets"][atlas] = a;
  }
  // The set sorts the names, since a directory lists them in no fixed order; the archive then has
  // the same order on each run.
  std::set<std::string> names;
  for (const auto& f : fs::directory_iterator(content / "anim"))
    if (f.is_regular_file() && f.path().extension() == ".json") names.insert(f.path().stem().string());
  for (const Json& pattern : entry.at("controllers")) {
    bool any = false;
    for (const std::string& name : names) {
      if (!Matches(name, pattern.get<std::string>())) continue;
      any = true;
      Json c;
      c["type"] = "controller";
      c["controller"] = ReadJson(content / "anim" / (name + ".json"));
      out["assets"][name] = c;
    }
    // An unmatched pattern stops the run instead of leaving the controllers out unnoticed.
    if (!any) throw Failure("no controller in content/anim matches \"" + pattern.get<std::string>() + "\"");
  }
  return out;
}

// Builds the archive under a .part name and renames it once it is complete, so a failed run leaves
// the earlier archive in place.
void WriteZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  fs::create_directories(file.parent_path());
  const fs::path temp = file.string() + ".part";
  int err = 0;
  zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) throw Failure(temp.string() + ": cannot be written");
  for (const auto& [name, data] : entries) {
    // The last argument 0 leaves the bytes with the caller: libzip reads them at zip_close, so
    // entries must stay alive and unchanged until then.
    zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
    zip_int64_t idx = src ? zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (idx < 0) {
      // The archive takes over a source when the add succeeds; after a failed add it still belongs
      // to this code.
      if (src) zip_source_free(src);
      zip_discard(z);
      throw Failure(file.string() + ": cannot add " + name);
    }
    // A fixed time: the same content always gives the same archive.
    zip_file_set_mtime(z, static_cast<zip_uint64_t>(idx), 1540000000, 0);
  }
  // The data is written here, so a full disk shows up at this point. A failed close leaves the
  // archive open, hence the discard.
  if (zip_close(z) != 0) {
    zip_discard(z);
    throw Failure(temp.string() + ": cannot be written");
  }
  fs::rename(temp, file);
}

int Usage() {
  std::cerr << "usage: dishwold_area_pack --content DIR --out DIR [--version N] [--area 5|6|7]\n"
               "  writes DIR/AssetBundles/Dishwold/DishwoldLoc6_Oct18 (and 7, 8) with {\"Version\": N} (0 by default)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path content, out;
  int version = 0;
  std::optional<int> onlyArea;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    try {
      if (a == "--content") content = v;
      else if (a == "--out") out = v;
      else if (a == "--version") version = std::stoi(v);
      else if (a == "--area") onlyArea = std::stoi(v);
      else return Usage();
    } catch (const std::exception&) {
      return Usage();
    }
  }
  if (content.empty() || out.empty()) return Usage();
  try {
    const Json manifest = ReadJson(content / "areas" / "archives.json");
    for (const Json& entry : manifest.at("archives")) {
      const int area = entry.at("area").get<int>();
      if (onlyArea && *onlyArea != area) continue;
      Json versionFile;
      versionFile["Version"] = version;
      // The dumped strings are temporaries that live until WriteZip returns, which covers its
      // zip_close.
      WriteZip(out / "AssetBundles" / "Dishwold" / entry.at("name").get<std::string>(),
               {{"Version.json", versionFile.dump()},
                {entry.at("sceneArchive").get<std::string>(), SceneArchive(content, area).dump()},
                {entry.at("assetArchive").get<std::string>(), ContentArchive(content, entry).dump()}});
    }
  } catch (const std::exception& e) {
    std::cerr << "dishwold_area_pack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
