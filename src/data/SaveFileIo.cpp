/*
 * Reads and replaces whole files with POSIX calls and turns each failure into a message with the
 * path and the system's error text. A write goes through a temporary file in the order write,
 * flush, close, rename, and only the rename touches the real path.
 */
#include "data/SaveFileIo.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace Vantor::SaveFileIo {

namespace {

std::string Why(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

// The rename itself is made durable by flushing the folder that holds it; best effort.
void FlushFolderOf(const std::string& path) {
  // A bare file name has an empty parent path, so the current folder is flushed instead.
  std::string folder = std::filesystem::path(path).parent_path().string();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

engine::Result<void> WriteReplacing(const std::string& path, const std::string& temporaryPath,
                                    std::span<const std::uint8_t> bytes) {
  if (::unlink(temporaryPath.c_str()) != 0 && errno != ENOENT) {
    return engine::Fail(Why("cannot remove", temporaryPath, errno));
  }
  // O_EXCL makes this fail if something took the name again after the unlink.
  int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return engine::Fail(Why("cannot create", temporaryPath, errno));
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked: if 4 of 10 are taken, the next round starts at byte 4
    // with 6 left. EINTR only means a signal came first, so the same range is tried again.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // The flush has to come before the rename, or a power loss could leave the real name on content
  // that never reached the device.
  if (!error && ::fsync(fd) != 0) error = errno;
  // The descriptor is closed after a failure too, and the first error is the one kept.
  if (::close(fd) != 0 && !error) error = errno;
  if (error) {
    ::unlink(temporaryPath.c_str());
    return engine::Fail(Why("cannot write", temporaryPath, error));
  }
  // rename replaces the target in one step only within one file system, so both paths must be on
  // the same one.
  if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
    error = errno;
    ::unlink(temporaryPath.c_str());
    return engine::Fail(Why("cannot replace", path, error));
  }
  FlushFolderOf(path);
  return {};
}

engine::Result<void> CreatePrivateFolder(const std::string& path) {
  std::filesystem::path partial;
  for (const auto& part : std::filesystem::path(path)) {
    partial /= part;
    // For "a/b/c" this makes a, a/b and a/b/c in turn.
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return engine::Fail(Why("cannot create", partial, errno));
  }
  struct stat st;
  // EEXIST also comes back when a plain file has the name, so the end result is checked to be a
  // folder.
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return engine::Fail(Why("cannot create", path, ENOTDIR));
  return {};
}

engine::Result<std::optional<std::vector<std::uint8_t>>> ReadWhole(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::optional<std::vector<std::uint8_t>>();
    return engine::Fail(Why("cannot open", path, errno));
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    int error = errno ? errno : EINVAL;
    ::close(fd);
    return engine::Fail(Why("cannot read", path, error));
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A read of 0 here means the file ended before the size taken above, which is reported as EIO
    // rather than returned as short data.
    if (n <= 0) {
      int error = n < 0 ? errno : EIO;
      ::close(fd);
      return engine::Fail(Why("cannot read", path, error));
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return std::optional<std::vector<std::uint8_t>>(std::move(bytes));
}

}  // namespace Vantor::SaveFileIo
