/*
 * Finds and reads files below a list of root folders and keeps parsed JSON for reuse. A relative
 * name passes through IsInsideName and then Locate, which tries the roots from the last added back
 * to the first; ReadText and ReadJson build on that, while ReadJsonFile takes a path as given.
 * Both JSON readers share one cache of immutable documents, so a change of roots empties it.
 * Missing text comes back as an empty optional, but missing or malformed JSON throws ContentError.
 */
#include "engine/Content.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/JsonRead.hpp"
#include "engine/Registry.hpp"

namespace dw {

namespace fs = std::filesystem;

Content::Content(fs::path root) { roots_.push_back(std::move(root)); }

void Content::AddRoot(fs::path extraRoot) {
  roots_.push_back(std::move(extraRoot));
  // A new root can shadow names already parsed from an older one, so cached documents may no
  // longer be what Locate would find.
  cache_.clear();
}

void Content::RemoveRoot(const fs::path& extraRoot) {
  // The constructor's folder stays in front even when the same path is passed here: the erase
  // below starts after it, and root() relies on it being there.
  if (roots_.size() <= 1) return;
  roots_.erase(std::remove(roots_.begin() + 1, roots_.end(), extraRoot), roots_.end());
  cache_.clear();
}

bool Content::IsInsideName(const std::string& relative) {
  if (relative.empty() || relative.find('\\') != std::string::npos || relative.find('\0') != std::string::npos)
    return false;
  fs::path rel(relative);
  if (rel.is_absolute() || rel.has_root_name()) return false;
  for (const auto& part : rel)
    if (part == "..") return false;
  return true;
}

std::optional<fs::path> Content::Locate(const std::string& relative) const {
  // Names come from content, and content may come from downloaded archives:
  // nothing outside the content roots is reachable through them.
  if (!IsInsideName(relative)) return std::nullopt;
  fs::path rel(relative);
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
    fs::path p = *it / rel;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

namespace {
std::optional<std::string> ReadWhole(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  // One read of the known size (a stream copy grows its buffer many times over).
  std::string text;
  in.seekg(0, std::ios::end);
  const auto size = in.tellg();
  if (size > 0) {
    text.resize(static_cast<size_t>(size));
    in.seekg(0, std::ios::beg);
    in.read(text.data(), size);
    // A file that shrank after its size was taken yields fewer bytes; without this the text would
    // end in zero characters.
    text.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
  }
  in.clear();
  // Anything past the size first seen (a file still being written) is read too.
  std::ostringstream rest;
  rest << in.rdbuf();
  text += rest.str();
  return text;
}

std::shared_ptr<const Json> ParseContent(const std::string& name, const std::string& text) {
  // Content can come from downloaded archives: parse with the size and nesting caps.
  Json parsed;
  std::string error;
  if (!json::TryParse(text, parsed, error)) throw ContentError(name + ": not valid JSON: " + error);
  return std::make_shared<const Json>(std::move(parsed));
}
}  // namespace

std::optional<std::string> Content::ReadText(const std::string& relative) const {
  auto p = Locate(relative);
  if (!p) return std::nullopt;
  return ReadWhole(*p);
}

std::shared_ptr<const Json> Content::ReadJsonFile(const fs::path& file) {
  // The prefix sets these keys apart from the relative names ReadJson stores in the same map.
  std::string key = "file:" + file.string();
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto text = ReadWhole(file);
  if (!text) throw ContentError(file.string() + ": file not found");
  auto j = ParseContent(file.string(), *text);
  cache_[key] = j;
  return j;
}

std::shared_ptr<const Json> Content::ReadJson(const std::string& relative) {
  if (auto it = cache_.find(relative); it != cache_.end()) return it->second;
  auto text = ReadText(relative);
  if (!text) throw ContentError(relative + ": file not found in the content folder");
  auto j = ParseContent(relative, *text);
  // Reached only after a good parse, so a file that failed is read afresh on the next call.
  cache_[relative] = j;
  return j;
}

std::vector<std::string> Content::ListFiles(const std::string& folder, const std::string& extension) const {
  std::set<std::string> names;
  // An empty folder name means the roots themselves, which IsInsideName would refuse.
  if (!folder.empty() && !IsInsideName(folder)) return {};
  for (const auto& root : roots_) {
    std::error_code ec;
    fs::path dir = root / folder;
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (!entry.is_regular_file()) continue;
      std::string name = entry.path().filename().string();
      if (!extension.empty() && entry.path().extension() != extension) continue;
      // A name present in several roots goes in once, and the set supplies the sorted order.
      names.insert(name);
    }
  }
  std::vector<std::string> out;
  for (const auto& n : names) out.push_back(folder.empty() ? n : folder + "/" + n);
  return out;
}

}  // namespace dw
