#include "language/world_of_file.h"

#include <algorithm>

#include "language/open_texts.h"

namespace tessaly::language {

namespace fs = std::filesystem;

namespace {

// How far above a file its source folder may lie: boards/ and a folder of program files
// are one level down, and an author may keep those in folders of their own.
constexpr int kFoldersUp = 4;

// A source folder holds world.toml (saved or only open) beside a boards folder. This runs on
// every keystroke: the listing's names are compared, without resolving each entry's path.
bool IsSourceFolder(const fs::path& folder, const authoring::SourceFiles& files) {
  std::error_code error;
  if (!fs::is_directory(folder / "boards", error)) return false;
  for (const fs::path& listed : files.List(folder))
    if (listed.filename() == "world.toml") return true;
  return false;
}

// A .toml file of its own is a world when it holds a [[board]] table, as every world has
// a title board: the other TOML files an editor opens (a project's settings) are not.
bool HoldsBoards(const fs::path& file, const authoring::SourceFiles& files) {
  const std::string text = TextOfFile(file, files);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = std::string_view(text).substr(at, end - at);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const std::size_t close = line.find("]]");
    if (line.starts_with("[[") && close != std::string_view::npos) {
      std::string_view name = line.substr(2, close - 2);
      name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
      name = name.substr(0, name.find_last_not_of(" \t") + 1);
      if (name == "board") return true;
    }
    at = end + 1;
  }
  return false;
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
  if (normal.extension() == ".toml" && HoldsBoards(normal, files)) return WorldPlace{normal, false};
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
