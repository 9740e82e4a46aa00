/*
 * Wraps POSIX and std::filesystem calls into whole-file replacement, reading, appending and
 * recursive deletion. Free functions work on the path they are given and report through an
 * optional error string; the DesktopFiles methods first resolve a path against the data folder,
 * then call them or std::filesystem. Replacement goes through a temporary file in steps that must
 * keep their order, while reading and appending share one opener that accepts only regular files.
 * The data folder and the fault hook are the only state DesktopFiles keeps between calls.
 */
#include "engine/platform/Files.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/Log.hpp"

namespace dw {

namespace fs = std::filesystem;

namespace {

// Reads errno as it stands, so it must come right after the failed call; as an argument to fail()
// it is evaluated before fail() closes or unlinks anything.
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// write may take only part of the data, so the loop moves on by what was taken: of 10 bytes with 4
// written, 6 remain. A signal (EINTR) just repeats the call. On false, part of the data may
// already be in the file.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Flushing a file does not flush the folder entry that names it, so a rename is sure to survive a
// power cut only after this.
bool SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  ::close(fd);
  return ok;
}

bool RemoveTreeImpl(const fs::path& p, std::error_code& ec) {
  // Looks at a link itself, so a link to a folder is removed below as a single entry.
  auto st = fs::symlink_status(p, ec);
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory) {
      // Already gone is the wanted end; this also covers an entry that vanishes between listing
      // and deletion.
      ec.clear();
      return true;
    }
    return false;
  }
  if (st.type() == fs::file_type::not_found) return true;
  if (st.type() == fs::file_type::directory) {
    // A folder without write or search permission cannot be emptied.
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
    // A failed permission change is not final: the listing below decides whether the folder can be
    // emptied.
    ec.clear();
    // Gathered first, because it is unspecified whether an open directory iterator notices entries
    // removed while it runs.
    std::vector<fs::path> children;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec))
      children.push_back(it->path());
    if (ec) return false;
    for (const auto& c : children)
      if (!RemoveTreeImpl(c, ec)) return false;
  }
  fs::remove(p, ec);
  return !ec;
}

}  // namespace

const char* WriteStepName(WriteStep step) {
  // Indexed by the value of WriteStep, so the order must match the enum: Close is 3 and gives
  // "close".
  static const char* const kNames[] = {
      "create the temporary file", "write",           "flush the file", "close",
      "rename over the old file",  "flush the folder"};
  int i = static_cast<int>(step);
  return i >= 0 && i < static_cast<int>(WriteStep::Count) ? kNames[i] : "?";
}

bool WriteFileAtomic(const fs::path& file, std::string_view bytes, std::string* error,
                     const WriteOptions& options) {
  fs::path dir = file.parent_path();
  // A bare "save.dat" has no parent path, and SyncFolder needs a folder it can open.
  if (dir.empty()) dir = ".";
  // "save.dat" is written as ".save.dat.tmp" beside it, since rename cannot cross file systems.
  // The name is fixed for each target, so two writes to one file must not overlap.
  fs::path tmp = dir / ("." + file.filename().string() + ".tmp");
  int fd = -1;
  // True only while the temporary file is this call's to remove: set after open succeeds, cleared
  // after the rename.
  bool created = false;

  auto fault = [&](WriteStep s) { return options.fault ? options.fault(s) : WriteFaultAction::Continue; };
  auto fail = [&](WriteStep s, const std::string& why) {
    if (fd >= 0) ::close(fd);
    if (created) ::unlink(tmp.c_str());
    if (error) *error = "cannot " + std::string(WriteStepName(s)) + " for " + file.string() + ": " + why;
    return false;
  };
  // A simulated power cut: everything stays as it is on disk.
  auto crash = [&](WriteStep s) {
    if (fd >= 0) ::close(fd);
    if (error) *error = std::string("interrupted at: ") + WriteStepName(s);
    return false;
  };
  // An empty result means carry on; a value is what WriteFileAtomic must return at once.
  auto check = [&](WriteStep s) -> std::optional<bool> {
    switch (fault(s)) {
      case WriteFaultAction::Fail:
        return fail(s, "simulated failure");
      case WriteFaultAction::Crash:
        return crash(s);
      default:
        return std::nullopt;
    }
  };

  if (auto r = check(WriteStep::CreateTemp)) return *r;
  ::unlink(tmp.c_str());  // a leftover of an interrupted write
  mode_t mode = options.ownerOnly ? 0600 : 0644;
  fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
  if (fd < 0) return fail(WriteStep::CreateTemp, Errno("open"));
  created = true;
  // The umask can take bits away from the mode given to open; this sets exactly 0600.
  if (options.ownerOnly && ::fchmod(fd, 0600) != 0) return fail(WriteStep::CreateTemp, Errno("fchmod"));

  // Both simulated faults write half the data first, 5 of 10 bytes for example. Fail then removes
  // the temporary file; Crash leaves it for the unlink of the next write.
  switch (fault(WriteStep::Write)) {
    case WriteFaultAction::Fail:
      WriteAll(fd, bytes.data(), bytes.size() / 2);
      return fail(WriteStep::Write, "simulated failure");
    case WriteFaultAction::Crash:
      WriteAll(fd, bytes.data(), bytes.size() / 2);
      return crash(WriteStep::Write);
    default:
      break;
  }
  if (!WriteAll(fd, bytes.data(), bytes.size())) return fail(WriteStep::Write, Errno("write"));

  if (auto r = check(WriteStep::SyncFile)) return *r;
  // The data must be on disk before the rename, or a power cut could leave the new name pointing
  // at missing or partial content.
  if (::fsync(fd) != 0) return fail(WriteStep::SyncFile, Errno("fsync"));

  if (auto r = check(WriteStep::Close)) return *r;
  int closed = ::close(fd);
  // Cleared even when close failed, so that fail() does not close a number another thread may have
  // been given since.
  fd = -1;
  if (closed != 0) return fail(WriteStep::Close, Errno("close"));

  if (auto r = check(WriteStep::Rename)) return *r;
  if (::rename(tmp.c_str(), file.c_str()) != 0) return fail(WriteStep::Rename, Errno("rename"));
  created = false;

  if (auto r = check(WriteStep::SyncFolder)) return *r;
  // Here fd is -1 and created is false, so fail() only sets the error and leaves the new file in
  // place.
  if (!SyncFolder(dir)) return fail(WriteStep::SyncFolder, Errno("fsync"));
  return true;
}

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

int RefuseSpecial(const fs::path& file, mode_t mode, std::string* error) {
  const std::string kind = std::string(KindOf(mode)) + ", not a regular file";
  Log::Once(LogLevel::Warning, "special file " + file.string(), "Not opening " + file.string() + ": it is " + kind);
  const std::string why = file.string() + " is " + kind;
  if (error) *error = why;
  return -1;
}

}  // namespace

int OpenRegularFile(const fs::path& file, int flags, std::string* error) {
  // Looked at before opening: opening a named pipe waits for its other end.
  struct stat st {};
  // stat follows links, so a link to a regular file passes here; O_NOFOLLOW in flags makes the
  // open refuse it. A missing file goes on only with O_CREAT.
  if (::stat(file.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return RefuseSpecial(file, st.st_mode, error);
  } else if (errno != ENOENT || !(flags & O_CREAT)) {
    if (error) *error = Errno(("cannot open " + file.string()).c_str());
    return -1;
  }
  // Without blocking, and looked at again, should it have been swapped meanwhile.
  int fd = ::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    if (error) *error = Errno(("cannot open " + file.string()).c_str());
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return RefuseSpecial(file, st.st_mode, error);
  }
  // O_NONBLOCK was wanted for the open alone; the caller gets an ordinary blocking descriptor and
  // must close it.
  int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

std::optional<std::string> ReadFileBytes(const fs::path& file, std::string* error, uint64_t maxBytes) {
  int fd = OpenRegularFile(file, O_RDONLY, error);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    if (error) *error = file.string() + " is not a readable file";
    return std::nullopt;
  }
  // Turns away a large file before reading; a file of exactly maxBytes is accepted.
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    if (error) *error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = Errno(("cannot read " + file.string()).c_str());
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    // The size seen earlier may be out of date. With a limit of 100, a file that grew from 90 to
    // 120 bytes is refused here.
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      if (error) *error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
      ::close(fd);
      return std::nullopt;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

bool RemoveTree(const fs::path& path, std::string* error) {
  std::error_code ec;
  if (RemoveTreeImpl(path, ec)) return true;
  if (error) *error = "cannot delete " + path.string() + ": " + ec.message();
  return false;
}

fs::path DefaultDataFolder() {
  // SDL allocated this string, so it is copied and then released with SDL_free.
  char* p = SDL_GetPrefPath("", "dishwold");
  if (!p) return {};
  fs::path out(p);
  SDL_free(p);
  return out;
}

fs::path Files::Resolve(const fs::path& path) const {
  // Without a data folder, a relative path is left to the working directory.
  if (path.is_absolute() || dataDir_.empty()) return path;
  return dataDir_ / path;
}

bool DesktopFiles::Exists(const fs::path& path) const {
  std::error_code ec;
  return fs::exists(Resolve(path), ec);
}

bool DesktopFiles::IsFolder(const fs::path& path) const {
  std::error_code ec;
  return fs::is_directory(Resolve(path), ec);
}

bool DesktopFiles::CreateFolder(const fs::path& path) {
  std::error_code ec;
  fs::path p = Resolve(path);
  fs::create_directories(p, ec);
  // Judged by the folder itself, because create_directories also returns false when it was already
  // there.
  if (fs::is_directory(p)) return true;
  Log::Warning("Cannot create the folder " + p.string() + ": " + ec.message());
  return false;
}

std::optional<std::string> DesktopFiles::Read(const fs::path& path) const {
  // The reason is dropped: missing, special and over the default 1 GiB limit look alike to the
  // caller.
  return ReadFileBytes(Resolve(path));
}

bool DesktopFiles::Replace(const fs::path& path, std::string_view bytes) {
  std::string error;
  WriteOptions options;
  options.fault = fault_;
  if (WriteFileAtomic(Resolve(path), bytes, &error, options)) return true;
  Log::Warning(error);
  return false;
}

bool DesktopFiles::Append(const fs::path& path, std::string_view bytes) {
  fs::path p = Resolve(path);
  std::string error;
  // O_APPEND puts each write at the current end. Unlike Replace this is not atomic: a failure
  // midway can leave part of the bytes.
  int fd = OpenRegularFile(p, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, &error);
  if (fd < 0) {
    Log::Warning("Cannot append to " + p.string() + ": " + error);
    return false;
  }
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  // close can report a write error that was held back until now.
  if (::close(fd) != 0) ok = false;
  if (!ok) Log::Warning("Cannot append to " + p.string());
  return ok;
}

bool DesktopFiles::DeleteFile(const fs::path& path) {
  fs::path p = Resolve(path);
  std::error_code ec;
  auto st = fs::symlink_status(p, ec);
  if (st.type() == fs::file_type::not_found) return true;
  if (st.type() == fs::file_type::directory) {
    Log::Warning("Not deleting " + p.string() + ": it is a folder");
    return false;
  }
  // remove returns false without an error when the file vanished after the check above, which
  // still counts as deleted.
  if (fs::remove(p, ec) || !ec) return true;
  Log::Warning("Cannot delete " + p.string() + ": " + ec.message());
  return false;
}

bool DesktopFiles::DeleteFolder(const fs::path& path) {
  fs::path p = Resolve(path);
  // Never the data folder itself or a file-system root by a mistaken empty path.
  if (path.empty() || p == p.root_path() || p.lexically_normal() == dataDir().lexically_normal()) {
    Log::Error("Refusing to delete the folder \"" + p.string() + "\"");
    return false;
  }
  // RemoveTree stops at the first failure, so on false the folder may be partly emptied.
  std::string error;
  if (RemoveTree(p, &error)) return true;
  Log::Warning(error);
  return false;
}

// is_directory follows links, hence the extra test: a link to a folder counts as a file. An error
// midway ends the loop with the count so far.
int DesktopFiles::CountFiles(const fs::path& folder) const {
  std::error_code ec;
  int n = 0;
  for (fs::directory_iterator it(Resolve(folder), ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec) || it->is_symlink(ec)) ++n;
  return n;
}

std::vector<std::string> DesktopFiles::ListFiles(const fs::path& folder) const {
  std::error_code ec;
  std::vector<std::string> out;
  for (fs::directory_iterator it(Resolve(folder), ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec) || it->is_symlink(ec)) out.push_back(it->path().filename().string());
  // Directory order is unspecified. The sort compares characters, so "b10" comes before "b2".
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace dw
