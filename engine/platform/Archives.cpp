/*
 * Unpacks zip archives into a folder in two stages, so that the target is not touched until the
 * content is complete. Unpack and UnpackBytes open the archive with libzip and hand it to
 * UnpackOpen, where ListEntries checks names, kinds and sizes before Extract writes into a staging
 * folder beside the target. The StagedArchive that comes back owns that folder: Accept moves it
 * into place, while Reject or the destructor deletes it. Failures give a null or false result,
 * with a text in error if the caller passed one.
 */
#include "engine/platform/Archives.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "engine/Log.hpp"
#include "engine/platform/Files.hpp"

namespace dw {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxComponent = 255;
constexpr size_t kMaxPath = 1024;

struct Entry {
  zip_uint64_t index;
  std::string path;  // checked, relative, "/"-separated; empty for the root folder
  bool folder;
  zip_uint64_t size;
};

// The text belongs to the error object, so a copy is returned before the caller finishes that
// object.
std::string ZipError(zip_error_t* e) { return zip_error_strerror(e); }

// Closes an archive handle on every path.
struct ZipHandle {
  zip_t* z = nullptr;
  ~ZipHandle() {
    if (z) zip_discard(z);
  }
};

bool WriteAll(int fd, const char* data, size_t n) {
  // write may take fewer bytes than asked, so the rest is offered again; a call broken off by a
  // signal is repeated.
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Whether `unpacked` bytes from `packed` pass the ratio limit.
bool RatioPasses(uint64_t unpacked, uint64_t packed, const UnpackLimits& limits) {
  if (unpacked <= limits.ratioFreeBytes || !limits.maxRatio) return true;
  // With maxRatio 100, 1000 packed bytes may give up to 100000. When packed is 0, nothing above
  // ratioFreeBytes passes.
  return static_cast<double>(unpacked) <= *limits.maxRatio * static_cast<double>(packed);
}

std::string RatioText(const UnpackLimits& limits) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", limits.maxRatio.value_or(0));
  return text;
}

// Reads the entry list and checks every entry before anything is written.
// `archiveBytes` is the archive's own size: no entry packs into more.
bool ListEntries(zip_t* z, const UnpackLimits& limits, uint64_t archiveBytes, std::vector<Entry>& out,
                 uint64_t& total, std::string& error) {
  zip_int64_t count = zip_get_num_entries(z, 0);
  if (count < 0) {
    error = "cannot read the list of entries";
    return false;
  }
  if (static_cast<uint64_t>(count) > limits.maxEntries) {
    error = "archive has " + std::to_string(count) + " entries, more than the limit of " +
            std::to_string(limits.maxEntries);
    return false;
  }
  std::set<std::string> files, folders;
  total = 0;
  uint64_t packed = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      error = "entry " + std::to_string(i) + " cannot be read";
      return false;
    }
    std::string name = st.name;
    auto refuse = [&](const std::string& why) {
      error = "entry \"" + name + "\" is refused: " + why;
      return false;
    };
    bool folder = false;
    std::string why;
    auto path = CheckedEntryPath(name, folder, why);
    if (!path) return refuse(why);

    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    // Unix archives keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, whose type
    // bits 0xA000 mean a symbolic link. A link could point out of the staging folder, and later
    // entries would be written through it. A type of 0 means none was recorded, and the entry is
    // taken by its name.
    if (zip_file_get_external_attributes(z, i, 0, &opsys, &attr) == 0 && opsys == ZIP_OPSYS_UNIX) {
      mode_t type = static_cast<mode_t>(attr >> 16) & S_IFMT;
      if (type == S_IFLNK) return refuse("it is a symbolic link");
      if (type == S_IFDIR)
        folder = true;
      else if (type != 0 && type != S_IFREG)
        return refuse("it is a special file");
    }
    if (!folder) {
      // A name such as "a/.." comes to nothing once its parts are resolved.
      if (path->empty()) return refuse("it names no file");
      if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
        return refuse("it is encrypted");
      if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0))
        return refuse("its compression method is not supported");
      if (!(st.valid & ZIP_STAT_SIZE)) return refuse("its size is unknown");
      // The entry's size is compared alone first, so a huge declared value is refused before it
      // reaches the sum. With a limit of 100 and 60 counted so far, an entry of 50 makes 110 and
      // is refused.
      if (st.size > limits.maxTotalBytes || total + st.size > limits.maxTotalBytes)
        return refuse("the archive unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes");
      // The packed size is as declared, but never more than the archive holds.
      const uint64_t entryPacked = (st.valid & ZIP_STAT_COMP_SIZE) ? std::min<uint64_t>(st.comp_size, archiveBytes) : 0;
      if (!RatioPasses(st.size, entryPacked, limits))
        return refuse("it unpacks " + std::to_string(entryPacked) + " bytes to " + std::to_string(st.size) +
                      ", more than " + RatioText(limits) + " times as many");
      total += st.size;
      packed += entryPacked;
    }
    if (path->empty()) continue;  // the root folder itself
    // Every parent is a folder; a path may not be both a file and a folder, nor twice a file.
    for (size_t slash = path->find('/'); slash != std::string::npos; slash = path->find('/', slash + 1))
      folders.insert(path->substr(0, slash));
    // A folder may be listed again or be known already as a parent; a file path may come once.
    if (folder)
      folders.insert(*path);
    else if (!files.insert(*path).second)
      return refuse("another entry has the same path");
    out.push_back(Entry{i, *path, folder, folder ? 0 : st.size});
  }
  // Done after the loop, since the clash can come in either order: "a" as a file and then "a/b",
  // or the other way round.
  for (const auto& f : files)
    if (folders.count(f)) {
      error = "\"" + f + "\" is both a file and a folder in the archive";
      return false;
    }
  // Entries may declare the same stretch of the archive, so the sum is capped too: ten entries of
  // 900 packed bytes in an archive of 1000 count as 1000, not 9000.
  if (!RatioPasses(total, std::min(packed, archiveBytes), limits)) {
    error = "the archive unpacks " + std::to_string(std::min(packed, archiveBytes)) + " bytes to " +
            std::to_string(total) + ", more than " + RatioText(limits) + " times as many";
    return false;
  }
  return true;
}

bool MakeFolder(const fs::path& p, std::string& error) {
  if (::mkdir(p.c_str(), 0755) == 0) return true;
  struct stat st {};
  // An existing folder is fine, as entries share parents. lstat does not follow links, so a link
  // to a folder is not taken for one.
  if (errno == EEXIST && ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  error = "cannot create " + p.string() + ": " + std::strerror(errno);
  return false;
}

bool MakeParents(const fs::path& root, const std::string& rel, std::string& error) {
  fs::path p = root;
  size_t start = 0;
  // Makes the folders before each slash and leaves the last part to the caller: "a/b/c.txt" makes
  // "a" and "a/b".
  for (size_t slash = rel.find('/'); slash != std::string::npos; slash = rel.find('/', start)) {
    p /= rel.substr(start, slash - start);
    if (!MakeFolder(p, error)) return false;
    start = slash + 1;
  }
  return true;
}

bool Extract(zip_t* z, const std::vector<Entry>& entries, const fs::path& root, uint64_t limit, size_t& files,
             uint64_t& written, std::string& error) {
  std::vector<char> buf(1 << 16);
  for (const Entry& e : entries) {
    if (!MakeParents(root, e.path, error)) return false;
    fs::path dest = root / e.path;
    if (e.folder) {
      if (!MakeFolder(dest, error)) return false;
      continue;
    }
    zip_file_t* zf = zip_fopen_index(z, e.index, 0);
    if (!zf) {
      error = "cannot open entry \"" + e.path + "\": " + zip_strerror(z);
      return false;
    }
    // O_EXCL makes an existing file an error instead of overwriting it, for instance where the
    // file system takes "A" and "a" for one name; O_NOFOLLOW refuses a link in that place.
    int fd = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      error = "cannot create " + dest.string() + ": " + std::strerror(errno);
      zip_fclose(zf);
      return false;
    }
    uint64_t entryBytes = 0;
    bool ok = true;
    for (;;) {
      zip_int64_t n = zip_fread(zf, buf.data(), buf.size());
      if (n < 0) {
        error = "entry \"" + e.path + "\" is damaged: " + zip_file_strerror(zf);
        ok = false;
        break;
      }
      if (n == 0) break;
      entryBytes += static_cast<uint64_t>(n);
      written += static_cast<uint64_t>(n);
      // The declared sizes were checked; the data may still claim otherwise.
      if (entryBytes > e.size || written > limit) {
        error = "entry \"" + e.path + "\" unpacks to more than it declares";
        ok = false;
        break;
      }
      if (!WriteAll(fd, buf.data(), static_cast<size_t>(n))) {
        error = "cannot write " + dest.string() + ": " + std::strerror(errno);
        ok = false;
        break;
      }
    }
    // close can report a write that failed late, so its result counts. ok is tested so that the
    // first error text is kept.
    if (::close(fd) != 0 && ok) {
      error = "cannot write " + dest.string() + ": " + std::strerror(errno);
      ok = false;
    }
    if (zip_fclose(zf) != 0 && ok) {
      error = "entry \"" + e.path + "\" is damaged";
      ok = false;
    }
    if (!ok) return false;
    if (entryBytes != e.size) {
      error = "entry \"" + e.path + "\" is shorter than it declares";
      return false;
    }
    ++files;
  }
  return true;
}

std::unique_ptr<StagedArchive> UnpackOpen(zip_t* z, uint64_t archiveBytes, const fs::path& target,
                                          std::string* error, const UnpackLimits& limits) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<StagedArchive> {
    if (error) *error = why;
    return nullptr;
  };
  std::vector<Entry> entries;
  uint64_t total = 0;
  std::string why;
  if (!ListEntries(z, limits, archiveBytes, entries, total, why)) return fail(why);

  fs::path parent = target.parent_path();
  if (parent.empty()) parent = ".";
  std::error_code ec;
  fs::create_directories(parent, ec);
  // Beside the target, so that Accept can rename within one file system. For "/x/pack" the pattern
  // is "/x/.pack.unpack-XXXXXX"; mkdtemp replaces the X's in the buffer, which must be writable
  // and end in a NUL.
  std::string pattern = (parent / ("." + target.filename().string() + ".unpack-XXXXXX")).string();
  std::vector<char> tmpl(pattern.begin(), pattern.end());
  tmpl.push_back('\0');
  if (!::mkdtemp(tmpl.data())) return fail("cannot create a temporary folder beside " + target.string());
  // mkdtemp gives the folder mode 0700; the chmod opens it to 0755, since this folder itself
  // becomes the target.
  fs::path staging(tmpl.data());
  ::chmod(staging.c_str(), 0755);

  size_t files = 0;
  uint64_t written = 0;
  if (!Extract(z, entries, staging, limits.maxTotalBytes, files, written, why)) {
    // No StagedArchive owns the folder yet, so it is removed here.
    RemoveTree(staging);
    return fail(why);
  }
  return std::make_unique<StagedArchive>(staging, target, files, written);
}

}  // namespace

// Resolves a name into a relative path, part by part: "a/./b//../c.txt" drops "." and the empty
// part, takes "b" back and gives "a/c.txt". The result is empty for the folder itself, as with
// "./". On refusal it is nullopt and why holds the reason; isFolder is set in both cases.
std::optional<std::string> CheckedEntryPath(std::string_view name, bool& isFolder, std::string& why) {
  isFolder = !name.empty() && name.back() == '/';
  if (name.empty()) {
    why = "the name is empty";
    return std::nullopt;
  }
  if (name.size() > kMaxPath) {
    why = "the name is too long";
    return std::nullopt;
  }
  if (name.find('\\') != std::string_view::npos) {
    why = "the name holds a backslash";
    return std::nullopt;
  }
  if (name.front() == '/') {
    why = "the name is absolute";
    return std::nullopt;
  }
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    why = "the name starts with a drive letter";
    return std::nullopt;
  }
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The bound takes in name.size(), so a closing slash gives one last empty part, which is
  // skipped, and the loop then ends.
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    if (slash == std::string_view::npos) slash = name.size();
    std::string_view part = name.substr(start, slash - start);
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Refused as soon as the path steps above its start, even if later parts would lead back in.
      if (parts.empty()) {
        why = "the name leads out of the folder";
        return std::nullopt;
      }
      parts.pop_back();
      continue;
    }
    if (part.size() > kMaxComponent) {
      why = "a part of the name is too long";
      return std::nullopt;
    }
    // A string_view can hold a NUL, but the system calls stop at it and would use a shorter path.
    if (part.find('\0') != std::string_view::npos) {
      why = "the name holds a NUL character";
      return std::nullopt;
    }
    parts.push_back(part);
  }
  std::string out;
  for (auto p : parts) {
    if (!out.empty()) out += '/';
    out += p;
  }
  return out;
}

StagedArchive::StagedArchive(fs::path staging, fs::path target, size_t files, uint64_t bytes)
    : staging_(std::move(staging)), target_(std::move(target)), files_(files), bytes_(bytes) {}

StagedArchive::~StagedArchive() {
  // Undecided means the caller let it go, on an early return for example; the staging folder does
  // not stay behind.
  if (!decided_) Reject();
}

void StagedArchive::Reject() {
  decided_ = true;
  RemoveTree(staging_);
}

bool StagedArchive::Accept(std::string* error) {
  if (decided_) {
    if (error) *error = "the archive was already accepted or rejected";
    return false;
  }
  // Set before the moves: a failed Accept deletes the staging folder and so cannot be tried again.
  decided_ = true;
  auto fail = [&](const std::string& why) {
    RemoveTree(staging_);
    if (error) *error = why;
    return false;
  };
  struct stat st {};
  // lstat looks at the target itself, so a link there is replaced, not followed. An absent target
  // needs just one rename; other errors stop here.
  if (::lstat(target_.c_str(), &st) != 0) {
    if (errno != ENOENT) return fail("cannot look at " + target_.string() + ": " + std::strerror(errno));
    if (::rename(staging_.c_str(), target_.c_str()) != 0)
      return fail("cannot move the unpacked archive to " + target_.string() + ": " + std::strerror(errno));
    return true;
  }
  // Swap both in one step where the file system can; the old content then sits
  // at the staging path and is removed.
  if (::renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
    RemoveTree(staging_);
    return true;
  }
  // Otherwise move the old target aside first, and back when the second move fails.
  fs::path aside = staging_;
  // The name comes from the unique staging path, so it lies in the same folder as the target and
  // the move stays a rename.
  aside += ".old";
  if (::rename(target_.c_str(), aside.c_str()) != 0)
    return fail("cannot move " + target_.string() + " aside: " + std::strerror(errno));
  if (::rename(staging_.c_str(), target_.c_str()) != 0) {
    // Kept before the move back, which may change errno.
    std::string why = std::strerror(errno);
    ::rename(aside.c_str(), target_.c_str());
    return fail("cannot move the unpacked archive to " + target_.string() + ": " + why);
  }
  RemoveTree(aside);
  return true;
}

bool Archives::UnpackInto(const fs::path& zipFile, const fs::path& target, std::string* error,
                          const UnpackLimits& limits) {
  auto staged = Unpack(zipFile, target, error, limits);
  return staged && staged->Accept(error);
}

UnpackLimits ZipArchives::Effective(const UnpackLimits& limits) const {
  UnpackLimits out = limits;
  // A ratio set by the caller wins over maxRatio_.
  if (!out.maxRatio) out.maxRatio = maxRatio_;
  return out;
}

std::unique_ptr<StagedArchive> ZipArchives::Unpack(const fs::path& zipFile, const fs::path& target,
                                                   std::string* error, const UnpackLimits& limits) {
  // libzip takes an empty file for an empty archive; a download cut to nothing is not one.
  std::error_code ec;
  const bool regular = fs::is_regular_file(zipFile, ec);
  const uint64_t archiveBytes = regular ? fs::file_size(zipFile, ec) : 0;
  if (regular && archiveBytes == 0) {
    if (error) *error = "the archive " + zipFile.string() + " is empty";
    return nullptr;
  }
  // A missing file passes both tests and is left for zip_open to report.
  if (!regular && fs::exists(zipFile, ec)) {
    if (error) *error = "the archive " + zipFile.string() + " is not a regular file";
    return nullptr;
  }
  int code = 0;
  ZipHandle h;
  h.z = zip_open(zipFile.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!h.z) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    if (error) *error = "cannot open the archive " + zipFile.string() + ": " + ZipError(&e);
    zip_error_fini(&e);
    return nullptr;
  }
  return UnpackOpen(h.z, archiveBytes, target, error, Effective(limits));
}

std::unique_ptr<StagedArchive> ZipArchives::UnpackBytes(std::string_view zipBytes, const fs::path& target,
                                                        std::string* error, const UnpackLimits& limits) {
  if (zipBytes.empty()) {
    if (error) *error = "the archive is empty";
    return nullptr;
  }
  zip_error_t e;
  zip_error_init(&e);
  // The 0 tells libzip not to free the buffer. It is not copied either, so zipBytes must stay
  // valid while the archive is open, which ends before this returns.
  zip_source_t* src = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &e);
  if (!src) {
    if (error) *error = "cannot read the archive: " + ZipError(&e);
    zip_error_fini(&e);
    return nullptr;
  }
  ZipHandle h;
  h.z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &e);
  if (!h.z) {
    // On success the archive owns src; after a failed open it is still ours to free.
    zip_source_free(src);
    if (error) *error = "cannot open the archive: " + ZipError(&e);
    zip_error_fini(&e);
    return nullptr;
  }
  zip_error_fini(&e);
  return UnpackOpen(h.z, zipBytes.size(), target, error, Effective(limits));
}

}  // namespace dw
