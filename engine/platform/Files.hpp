#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// The steps of an atomic file replacement, in order.
enum class WriteStep : int { CreateTemp = 0, Write, SyncFile, Close, Rename, SyncFolder, Count };
const char* WriteStepName(WriteStep step);

// What a test makes of a step: carry on, fail it as an I/O error would (the
// writer cleans up), or stop dead as a power cut would (nothing cleaned up).
enum class WriteFaultAction : int { Continue = 0, Fail, Crash };
using WriteFault = std::function<WriteFaultAction(WriteStep)>;

struct WriteOptions {
  bool ownerOnly = false;  // readable and writable by the owner only (0600)
  WriteFault fault;        // tests only
};

// Replaces a whole file so that a reader, or the disk after a crash, holds
// either the old or the new content, never a mix: a temporary file in the same
// folder is written, flushed to disk and renamed over the target, then the
// folder itself is flushed. False with `error` set when any step failed; the
// old file is then untouched, except after a failed folder flush, when the new
// content is in place but may not have reached the disk yet.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr,
                     const WriteOptions& options = {});

// Opens a file with open(2) `flags` only when it is a regular file: a FIFO, a
// device or a socket in its place is refused (and logged), since opening or
// reading one can block for ever. With O_CREAT a missing file is created.
// Returns the descriptor, or -1 with `error` set.
int OpenRegularFile(const std::filesystem::path& file, int flags, std::string* error = nullptr);

// The whole content of a file; nothing (and `error`) when it is missing,
// not a regular file, unreadable or larger than maxBytes.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file, std::string* error = nullptr,
                                         uint64_t maxBytes = uint64_t{1} << 30);

// Deletes a folder and everything in it. Symbolic links are removed, never
// followed; folders without write permission are opened up first.
bool RemoveTree(const std::filesystem::path& path, std::string* error = nullptr);

// The per-user data folder SDL gives this application (created when missing);
// empty when there is none.
std::filesystem::path DefaultDataFolder();

// Files and folders. Relative paths are taken inside the data folder.
class Files {
 public:
  virtual ~Files() = default;

  virtual bool Exists(const std::filesystem::path& path) const = 0;
  virtual bool IsFolder(const std::filesystem::path& path) const = 0;
  // Creates a folder and its missing parents; true when it exists afterwards.
  virtual bool CreateFolder(const std::filesystem::path& path) = 0;
  // The whole content; nothing when missing or unreadable.
  virtual std::optional<std::string> Read(const std::filesystem::path& path) const = 0;
  // Replaces the whole content atomically (see WriteFileAtomic).
  virtual bool Replace(const std::filesystem::path& path, std::string_view bytes) = 0;
  virtual bool Append(const std::filesystem::path& path, std::string_view bytes) = 0;
  // True when the file is gone afterwards (also when there was none).
  virtual bool DeleteFile(const std::filesystem::path& path) = 0;
  // Deletes a folder with everything in it; true when it is gone afterwards.
  virtual bool DeleteFolder(const std::filesystem::path& path) = 0;
  // Files directly in a folder (sub-folders not counted); 0 when it is missing.
  virtual int CountFiles(const std::filesystem::path& folder) const = 0;
  // Names of the files directly in a folder, sorted.
  virtual std::vector<std::string> ListFiles(const std::filesystem::path& folder) const = 0;

  const std::filesystem::path& dataDir() const { return dataDir_; }
  // A path inside the data folder (an absolute path stays as it is).
  std::filesystem::path Resolve(const std::filesystem::path& path) const;

 protected:
  explicit Files(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

 private:
  std::filesystem::path dataDir_;
};

// The desktop file system.
class DesktopFiles : public Files {
 public:
  explicit DesktopFiles(std::filesystem::path dataDir) : Files(std::move(dataDir)) {}

  bool Exists(const std::filesystem::path& path) const override;
  bool IsFolder(const std::filesystem::path& path) const override;
  bool CreateFolder(const std::filesystem::path& path) override;
  std::optional<std::string> Read(const std::filesystem::path& path) const override;
  bool Replace(const std::filesystem::path& path, std::string_view bytes) override;
  bool Append(const std::filesystem::path& path, std::string_view bytes) override;
  bool DeleteFile(const std::filesystem::path& path) override;
  bool DeleteFolder(const std::filesystem::path& path) override;
  int CountFiles(const std::filesystem::path& folder) const override;
  std::vector<std::string> ListFiles(const std::filesystem::path& folder) const override;

  // Tests: interrupt the atomic replacement at a step.
  void SetWriteFault(WriteFault fault) { fault_ = std::move(fault); }

 private:
  WriteFault fault_;
};

}  // namespace dw
