/*
 * Loads program texts by the name a creature gives, confined to the source folder, and keeps each
 * result for the next creature. Text looks in the cache first and calls Load on a miss; Load
 * checks the path before it reads.
 */
#include "source/program_files.h"

namespace tessaly::authoring {
namespace {

namespace fs = std::filesystem;

// A program is at most 32,767 bytes; a file may spend more on line ends and UTF-8.
constexpr std::size_t kMostProgramFileBytes = 256 * 1024;

// Whether `path` lies inside `folder`, both without links or dots.
bool Inside(const fs::path& folder, const fs::path& path) {
  // Whole path parts are compared, not characters, so /world/a.txt is not inside /w.
  auto f = folder.begin();
  auto p = path.begin();
  for (; f != folder.end(); ++f, ++p)
    if (p == path.end() || *f != *p) return false;
  // The path must go on past the folder: the folder itself does not count as inside.
  return p != path.end();
}

}  // namespace

std::string ProgramFiles::PathOf(const std::string& name) const {
  return (folder_ / name).string();
}

Result<std::string> ProgramFiles::Text(const std::string& name) {
  if (const auto found = texts_.find(name); found != texts_.end()) return found->second;
  Result<std::string> text = Load(name);
  // A failure is kept as well, so a bad file is tried once. The key is the name as written.
  texts_.emplace(name, text);
  return text;
}

Result<std::string> ProgramFiles::Load(const std::string& name) {
  if (folder_.empty())
    return Failure{"a source read as text without its folder names no program files"};
  const fs::path given(name);
  if (given.is_absolute() || given.has_root_name())
    return Failure{"a program file is named from the source folder, not as an absolute path"};
  std::error_code error;
  // Both paths are resolved the same way, so that links and dots are gone before Inside compares
  // them.
  const fs::path folder = fs::weakly_canonical(fs::absolute(folder_, error), error);
  const fs::path path = fs::weakly_canonical(fs::absolute(folder_ / given, error), error);
  if (error || !Inside(folder, path))
    return Failure{"the program file " + name +
                   " is outside the source folder (through \"..\" or a link)"};
  // Noted before the read, so a file that fails to read is listed too.
  read_.push_back(folder_ / given);
  auto text = files_.Read(folder_ / given, "program file", kMostProgramFileBytes);
  if (!text) return Failure{"the program file " + name + ": " + text.reason()};
  return text;
}

}  // namespace tessaly::authoring
