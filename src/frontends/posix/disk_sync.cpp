#include "posix/disk_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessaly {

Status SyncPathToDisk(const std::string& path) {
  // Reading is enough to sync, and it is all a folder can be opened for; a file that a
  // strict umask left unreadable was just written, so it can be opened for writing.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return Failure{std::strerror(errno)};
  Status synced;
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    synced = Failure{std::strerror(errno)};
    break;
  }
  ::close(fd);
  return synced;
}

}  // namespace tessaly
