#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.hpp"

namespace dw {

// The read-only content folder (scenes, templates, tables, texts), plus any
// folders added at run time (unpacked area archives), searched last-added first.
class Content {
 public:
  explicit Content(std::filesystem::path root);

  const std::filesystem::path& root() const { return roots_.front(); }
  void AddRoot(std::filesystem::path extraRoot);
  void RemoveRoot(const std::filesystem::path& extraRoot);

  // The full path of a relative content path, or nothing when no root has it.
  std::optional<std::filesystem::path> Locate(const std::string& relative) const;
  bool Exists(const std::string& relative) const { return Locate(relative).has_value(); }
  // Whole text of a file; nothing when it is missing or unreadable.
  std::optional<std::string> ReadText(const std::string& relative) const;
  // A parsed JSON file, cached; throws ContentError naming the file on a fault.
  std::shared_ptr<const Json> ReadJson(const std::string& relative);
  // The same for a file named by the program itself (a scene of an unpacked archive).
  std::shared_ptr<const Json> ReadJsonFile(const std::filesystem::path& file);
  // A relative name that stays inside the roots: no absolute path, drive, "..", or backslash.
  static bool IsInsideName(const std::string& relative);
  // Files directly in a folder (relative paths), sorted by name, merged over roots.
  std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension = {}) const;
  void ClearCache() { cache_.clear(); }

 private:
  std::vector<std::filesystem::path> roots_;
  std::map<std::string, std::shared_ptr<const Json>> cache_;
};

}  // namespace dw
