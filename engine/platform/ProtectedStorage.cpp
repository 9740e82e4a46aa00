/*
 * Keeps a small map of text values in memory and mirrors it to one JSON file. The constructor
 * loads that file once; from then on lookups read only the map, while changes update the map first
 * and then rewrite the whole file before returning. A load that fails leaves the map empty, and
 * the object can still be used.
 */
#include "engine/platform/ProtectedStorage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/Json.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Files.hpp"

namespace dw {

namespace fs = std::filesystem;

namespace {
constexpr size_t kMaxBytes = 1u << 20;
}

FileProtectedStorage::FileProtectedStorage(fs::path file) : file_(std::move(file)) { Load(); }

void FileProtectedStorage::Load() {
  values_.clear();
  if (file_.empty()) return;
  // Never through a link: the file must be our own, here.
  struct stat st {};
  // A missing file is the normal first run, so it returns without a log line. lstat looks at the
  // link itself, so a dangling link is not mistaken for a missing file.
  if (::lstat(file_.c_str(), &st) != 0 && errno == ENOENT) return;
  int fd = OpenRegularFile(file_, O_RDONLY | O_NOFOLLOW);
  if (fd < 0) {
    Log::Error("Protected storage " + file_.string() + " cannot be opened; it starts empty");
    return;
  }
  bool usable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
  // The mask covers all group and other bits: 0644 & 077 is 044, so the mode is cut to 0600, while
  // 0600 & 077 is 0 and is left as it is.
  if (usable && (st.st_mode & 077) != 0) {
    if (::fchmod(fd, 0600) == 0)
      Log::Warning("Protected storage " + file_.string() +
                   " was readable by others; its permissions were tightened");
    else
      usable = false;
  }
  ::close(fd);
  if (!usable) {
    Log::Error("Protected storage " + file_.string() + " is not a private file of this user; it is ignored");
    return;
  }
  std::string error;
  auto bytes = ReadFileBytes(file_, &error, kMaxBytes);
  Json doc;
  json::ParseLimits limits;
  limits.maxBytes = kMaxBytes;
  limits.maxDepth = 4;
  bool ok = bytes && json::TryParse(*bytes, doc, error, limits) && doc.is_object();
  if (ok) {
    // Members that are not text are skipped, so they also vanish from the file at the next write.
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.value().is_string()) values_[it.key()] = it.value().get<std::string>();
    return;
  }
  // The content is never logged, only that it could not be read.
  fs::path aside = file_;
  aside += ".bad";
  std::error_code ec;
  fs::rename(file_, aside, ec);
  Log::Error("Protected storage " + file_.string() + " was damaged; it has been set aside and starts empty");
}

bool FileProtectedStorage::Write() {
  if (file_.empty()) return true;
  Json doc = Json::object();
  for (const auto& [k, v] : values_) doc[k] = v;
  std::string bytes;
  try {
    bytes = doc.dump();
  } catch (const Json::exception&) {
    // dump throws on text that is not valid UTF-8. This second pass puts a replacement character
    // for the bad bytes, so one such value does not stop the others from being saved.
    bytes = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  std::error_code ec;
  if (!file_.parent_path().empty()) fs::create_directories(file_.parent_path(), ec);
  std::string error;
  WriteOptions options;
  options.ownerOnly = true;
  if (WriteFileAtomic(file_, bytes, &error, options)) return true;
  Log::Error("Protected storage could not be saved: " + error);
  return false;
}

std::optional<std::string> FileProtectedStorage::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool FileProtectedStorage::Set(const std::string& key, const std::string& value) {
  // The map keeps the new value even when the write fails; false means only that the file lacks
  // it.
  values_[key] = value;
  return Write();
}

bool FileProtectedStorage::HasKey(const std::string& key) const { return values_.count(key) > 0; }

bool FileProtectedStorage::Delete(const std::string& key) {
  // Removing an absent key counts as success and leaves the file untouched.
  if (values_.erase(key) == 0) return true;
  return Write();
}

bool FileProtectedStorage::DeleteAll() {
  values_.clear();
  return Write();
}

}  // namespace dw
