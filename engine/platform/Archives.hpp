#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

struct UnpackLimits {
  size_t maxEntries = 20000;
  uint64_t maxTotalBytes = uint64_t{1} << 30;  // unpacked, all entries together
  // Unpacked bytes per packed byte, of any entry and of the whole archive;
  // unset: the limit of the archives service (a setting). An archive that
  // unpacks to less than ratioFreeBytes is not held to it.
  std::optional<double> maxRatio;
  uint64_t ratioFreeBytes = uint64_t{1} << 20;
};

// An archive unpacked into a temporary folder beside its target, waiting for
// the caller to look at it and decide. Undecided, it is rejected when dropped.
class StagedArchive {
 public:
  StagedArchive(std::filesystem::path staging, std::filesystem::path target, size_t files, uint64_t bytes);
  ~StagedArchive();
  StagedArchive(const StagedArchive&) = delete;
  StagedArchive& operator=(const StagedArchive&) = delete;

  // Where the archive's content is now, to be inspected.
  const std::filesystem::path& folder() const { return staging_; }
  const std::filesystem::path& target() const { return target_; }
  size_t fileCount() const { return files_; }
  uint64_t totalBytes() const { return bytes_; }

  // Puts the content in place of the target (an earlier target is removed).
  // On failure the earlier target is kept and the staged folder deleted.
  bool Accept(std::string* error = nullptr);
  // Deletes the staged folder; the target stays as it was.
  void Reject();
  bool decided() const { return decided_; }

 private:
  std::filesystem::path staging_;
  std::filesystem::path target_;
  size_t files_;
  uint64_t bytes_;
  bool decided_ = false;
};

// Zip archives. The whole archive is refused, and nothing written outside a
// temporary folder that is removed again, when any entry:
//  - has an empty name, an absolute name ("/x"), a drive letter ("C:x") or a
//    backslash anywhere;
//  - climbs out of the folder through ".." once "." and ".." are resolved
//    component by component ("a/../../x");
//  - is a symbolic link or any other special file, or is encrypted;
//  - repeats another entry's path, or uses a file's path as a folder;
// and when the entries, their unpacked sizes or their compression ratio pass
// the limits.
class Archives {
 public:
  virtual ~Archives() = default;
  // Unpacks into a temporary sibling of `target`; nullptr and `error` when
  // the archive is refused or cannot be read.
  virtual std::unique_ptr<StagedArchive> Unpack(const std::filesystem::path& zipFile,
                                                const std::filesystem::path& target,
                                                std::string* error = nullptr,
                                                const UnpackLimits& limits = {}) = 0;
  virtual std::unique_ptr<StagedArchive> UnpackBytes(std::string_view zipBytes,
                                                     const std::filesystem::path& target,
                                                     std::string* error = nullptr,
                                                     const UnpackLimits& limits = {}) = 0;
  // Unpacks and accepts at once.
  bool UnpackInto(const std::filesystem::path& zipFile, const std::filesystem::path& target,
                  std::string* error = nullptr, const UnpackLimits& limits = {});
};

// libzip.
class ZipArchives : public Archives {
 public:
  // Far above what packed game content reaches (its JSON packs about 7 to 1),
  // far below a zip bomb (deflate reaches about 1000 to 1).
  static constexpr double kDefaultMaxRatio = 100;
  explicit ZipArchives(double maxRatio = kDefaultMaxRatio) : maxRatio_(maxRatio) {}
  double maxRatio() const { return maxRatio_; }

  std::unique_ptr<StagedArchive> Unpack(const std::filesystem::path& zipFile,
                                        const std::filesystem::path& target, std::string* error = nullptr,
                                        const UnpackLimits& limits = {}) override;
  std::unique_ptr<StagedArchive> UnpackBytes(std::string_view zipBytes, const std::filesystem::path& target,
                                             std::string* error = nullptr,
                                             const UnpackLimits& limits = {}) override;

 private:
  UnpackLimits Effective(const UnpackLimits& limits) const;
  double maxRatio_;
};

// The checked relative path of an entry name ("a/./b/../c" -> "a/c"; the
// folder itself for "./"), or nothing with `why` set when the name is
// refused. `isFolder` tells a name ending in "/".
std::optional<std::string> CheckedEntryPath(std::string_view name, bool& isFolder, std::string& why);

}  // namespace dw
