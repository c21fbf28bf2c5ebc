#include "play/safe_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "state/platform_seams.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The permissions of the file a save replaces, which the new file takes over; nothing
// when there is none, and a new file then gets the usual ones.
std::optional<fs::perms> ReplacedPermissions(const fs::file_status& target) {
  if (!fs::is_regular_file(target)) return std::nullopt;
  return target.permissions();
}

// Writes and flushes the bytes; a failure gives the system's reason. A file given
// `permissions` takes them before its first byte, so a private saved game is never readable
// by others while it is replaced; its owner can still write and sync it meanwhile.
Status WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes,
                 std::optional<fs::perms> permissions = std::nullopt) {
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return Failure{errno ? std::strerror(errno) : "the file cannot be created"};
  if (permissions) {
    std::error_code ignored;
    fs::permissions(path, *permissions | fs::perms::owner_read | fs::perms::owner_write, ignored);
  }
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.flush();
  file.close();
  if (!file) return Failure{errno ? std::strerror(errno) : "the file cannot be written"};
  return {};
}

// The file a chain of symbolic links ends at, so that the save replaces that file and the
// links keep pointing to it; nothing for a chain that loops.
std::optional<fs::path> FollowLinks(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return std::nullopt;
}

// A device or a pipe chosen as the target cannot be replaced by a file without destroying
// it; it is written as it stands (onto /dev/full that fails as on a full disk).
bool IsSpecialFile(const fs::file_status& target) {
  return fs::exists(target) && !fs::is_regular_file(target) && !fs::is_directory(target);
}

// A file its owner may not write was made read-only on purpose: a rename would replace it
// all the same, so the save refuses. The mode bits are read rather than the system asked,
// which lets the superuser write anything.
bool IsReadOnly(const fs::file_status& target) {
  return fs::exists(target) && !fs::is_directory(target) &&
         (target.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// The folder a file lies in, for syncing the name a rename gave it.
fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// A pipe the program was handed open, as `<(generator)` hands /dev/fd/63: its links end at
// the system's name for a pipe with no name, "pipe:[N]", and its writer is there already.
// A FIFO with a name in a folder is no such pipe: opening it waits for a writer that may
// never come.
bool IsHandedPipe(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return false;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return false;
    if (target.native().rfind("pipe:[", 0) == 0) return true;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return false;
}

// Standard input, or a pipe handed to the program by the path, where the kind allows it.
bool IsStream(const std::string& path, const fs::file_status& status) {
  return path == "-" || (fs::is_fifo(status) && IsHandedPipe(path));
}

// Why a path cannot be read as the kind, before it is opened: opening a FIFO waits for a
// writer, and a device never ends.
Status ReadableKind(const std::string& path, const ReadRule& rule) {
  if (rule.streams && path == "-") return {};
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error) return Failure{error.message()};
  if (fs::is_directory(status)) return Failure{"is a folder, not a " + rule.kind};
  if (rule.streams && IsStream(path, status)) return {};
  if (rule.streams && fs::is_fifo(status))
    return Failure{"is a named pipe, which would wait for a writer; give it as standard input (-)"};
  if (!fs::is_regular_file(status)) return Failure{"is not a regular file"};
  return {};
}

std::string TooLarge(const ReadRule& rule) {
  return "is larger than " + std::to_string(rule.limit) + " bytes, the most a " + rule.kind +
         " may hold";
}

// Reads up to one byte past the limit, so that a larger file is told apart from one of
// exactly the limit.
Result<std::vector<std::uint8_t>> ReadOpened(std::FILE* file, const ReadRule& rule) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  std::size_t got = 0;
  while (bytes.size() <= rule.limit &&
         (got = std::fread(chunk, 1, std::min(sizeof chunk, rule.limit + 1 - bytes.size()), file)) >
             0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  if (std::ferror(file)) return Failure{std::strerror(errno)};
  if (bytes.size() > rule.limit) {
    if (!rule.keepPrefix) return Failure{TooLarge(rule)};
    bytes.resize(rule.limit);
  }
  return bytes;
}

}  // namespace

std::string ScratchNameBeside(const std::string& path) {
  for (int attempt = 1;; ++attempt) {
    const std::string candidate = path + ".tmp" + std::to_string(attempt);
    // A link counts as taken even when it leads nowhere: a write through it would create
    // the file it names.
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(candidate, ignored))) return candidate;
  }
}

Result<std::vector<std::uint8_t>> ReadFileSafely(const std::string& path, const ReadRule& rule) {
  if (Status readable = ReadableKind(path, rule); !readable) return readable.failure();
  if (rule.streams && path == "-") return ReadOpened(stdin, rule);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return Failure{errno ? std::strerror(errno) : "cannot be opened"};
  auto read = ReadOpened(file, rule);
  std::fclose(file);
  return read;
}

Result<std::string> ReadTextSafely(const std::string& path, const ReadRule& rule) {
  auto bytes = ReadFileSafely(path, rule);
  if (!bytes) return bytes.failure();
  return std::string(bytes->begin(), bytes->end());
}

Status WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes,
                       Folders& folders) {
  const auto followed = FollowLinks(fs::path(path));
  if (!followed) return Failure{std::strerror(ELOOP)};
  const fs::path& target = *followed;
  std::error_code unknown;  // a target that cannot be looked at counts as none
  const fs::file_status status = fs::status(target, unknown);
  if (IsReadOnly(status)) return Failure{kReadOnly};
  if (IsSpecialFile(status)) return WriteFile(target, bytes);
  const fs::path temporary = ScratchNameBeside(target.string());
  const std::optional<fs::perms> permissions = ReplacedPermissions(status);
  // Without the sync, a power cut soon after the rename can leave the name pointing at a
  // file whose bytes never reached the disk.
  Status written = WriteFile(temporary, bytes, permissions);
  if (written) written = folders.SyncToDisk(temporary.string());
  if (!written) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return written;
  }
  // Exactly the replaced file's permissions now that it is complete; where files cannot
  // have permissions (a FAT memory stick) the save goes on without them.
  if (permissions) {
    std::error_code ignored;
    fs::permissions(temporary, *permissions, ignored);
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return Failure{error.message()};
  }
  // The new file is complete on the disk; a folder that fails to sync can at worst lose
  // the rename, which leaves the previous file in place.
  static_cast<void>(folders.SyncToDisk(FolderOf(target).string()));
  return {};
}

Status WriteTextSafely(const std::string& path, const std::string& text, Folders& folders) {
  return WriteFileSafely(path, std::vector<std::uint8_t>(text.begin(), text.end()), folders);
}

}  // namespace tessaly
