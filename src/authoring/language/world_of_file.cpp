#include "language/world_of_file.h"

#include <algorithm>

#include "language/open_texts.h"

namespace tessaly::language {

namespace fs = std::filesystem;

namespace {

// How far above a file its source folder may lie: boards/ and a folder of program files
// are one level down, and an author may keep those in folders of their own.
constexpr int kFoldersUp = 4;

bool Listed(const authoring::SourceFiles& files, const fs::path& folder, const fs::path& file) {
  for (const fs::path& listed : files.List(folder))
    if (NormalPath(listed) == file) return true;
  return false;
}

// A source folder holds world.toml beside a boards folder.
bool IsSourceFolder(const fs::path& folder, const authoring::SourceFiles& files) {
  std::error_code error;
  return fs::is_directory(folder / "boards", error) &&
         Listed(files, folder, NormalPath(folder / "world.toml"));
}

}  // namespace

std::optional<WorldPlace> WorldOfFile(const fs::path& file, const authoring::SourceFiles& files) {
  const fs::path normal = NormalPath(file);
  fs::path folder = normal.parent_path();
  for (int up = 0; up < kFoldersUp && !folder.empty(); ++up) {
    if (IsSourceFolder(folder, files)) return WorldPlace{folder, true};
    if (folder == folder.root_path()) break;
    folder = folder.parent_path();
  }
  if (normal.extension() == ".toml") return WorldPlace{normal, false};
  return std::nullopt;
}

std::vector<fs::path> FilesOfWorld(const WorldPlace& world, const authoring::SourceFiles& files) {
  if (!world.folder) return {world.root};
  std::vector<fs::path> all{NormalPath(world.root / "world.toml")};
  for (const fs::path& board : files.List(world.root / "boards"))
    if (board.extension() == ".toml") all.push_back(NormalPath(board));
  std::sort(all.begin() + 1, all.end());
  return all;
}

}  // namespace tessaly::language
