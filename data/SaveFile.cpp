/*
 * Replaces, reads and renames files, reporting a failure as a false or empty result with an
 * optional text. WriteAtomic writes a neighbour file, flushes and closes it, renames it over the
 * target and then flushes the folder, in that order, so that the name moves only once the bytes
 * are on disk. Once the neighbour exists, a failing step up to the rename removes it.
 */
#include "data/SaveFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace savefile {
namespace {

void SetError(std::string* error, const std::string& what, const std::filesystem::path& path, int code) {
  if (error) *error = what + " " + path.string() + ": " + std::strerror(code);
}

// A name no other writer in this process uses at the same time.
std::filesystem::path TempBeside(const std::filesystem::path& file) {
  // The process id keeps processes apart and the atomic counter keeps threads apart: process 812
  // writing save.dat first gives save.dat.tmp812-0.
  static std::atomic<unsigned> counter{0};
  return file.parent_path() /
         (file.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked, so the rest is offered again from where it stopped.
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// The folder's entry of a rename reaches the disk only with the folder flushed.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // No failure is reported from here: the rename has already happened, so WriteAtomic still
  // returns true.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  const std::filesystem::path temp = TempBeside(file);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    SetError(error, "cannot create", temp, errno);
    return false;
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    // errno is kept first, since close and unlink may overwrite it before the text is made.
    int code = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    SetError(error, "cannot write", temp, code);
    return false;
  }
  if (::close(fd) != 0) {
    int code = errno;
    ::unlink(temp.c_str());
    SetError(error, "cannot close", temp, code);
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    int code = errno;
    ::unlink(temp.c_str());
    SetError(error, "cannot replace", file, code);
    return false;
  }
  SyncFolder(file.parent_path());
  return true;
}

std::optional<std::string> Read(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // A stream need not set errno, so a zero falls back to a plain reason.
    SetError(error, "cannot open", file, errno ? errno : ENOENT);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    SetError(error, "cannot read", file, errno ? errno : EIO);
    return std::nullopt;
  }
  return std::move(text).str();
}

bool Move(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    SetError(error, "cannot move", from, errno);
    return false;
  }
  return true;
}

}  // namespace savefile
