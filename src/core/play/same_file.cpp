#include "play/same_file.h"

#include <filesystem>
#include <system_error>

namespace tessaly {

namespace {

namespace fs = std::filesystem;

// Where a name leads once its links are followed, though the file need not exist: a link
// that leads nowhere yet leads where a write through it would make the file.
fs::path PlaceOf(const std::string& name) {
  std::error_code error;
  fs::path path = fs::absolute(name, error);
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  const fs::path place = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : place;
}

}  // namespace

bool IsSameFile(const std::string& one, const std::string& other) {
  std::error_code error;
  if (fs::equivalent(one, other, error)) return true;
  return PlaceOf(one) == PlaceOf(other);
}

}  // namespace tessaly
