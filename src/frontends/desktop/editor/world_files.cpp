#include "desktop/editor/world_files.h"

#include <cctype>
#include <filesystem>

#include "desktop/editor/source_folder_save.h"
#include "play/safe_files.h"
#include "play/world_reader.h"
#include "source/world_decompile.h"
#include "source/world_source.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

Result<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
  auto bytes = ReadWorldBytes(path);
  if (!bytes) return Failure{"\"" + path + "\" cannot be read: " + bytes.reason() + "."};
  return bytes;
}

Result<std::vector<std::uint8_t>> BuildSource(const std::string& path) {
  authoring::BuildOutcome built = authoring::BuildWorldSource(path);
  if (built.world) return std::move(built.world->bytes);
  std::string why = "\"" + path + "\" does not build into a world:";
  for (const authoring::SourceProblem& problem : built.problems) why += "\n" + problem.Text();
  return Failure{why};
}

}  // namespace

bool IsWorldSourcePath(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored) || Lowered(fs::path(path).extension().string()) == ".toml";
}

bool IsSourceFolder(const std::string& path) {
  std::error_code ignored;
  if (fs::is_directory(path, ignored)) return true;
  const fs::path file(path);
  // A world.toml with no boards folder beside it counts as a one-file source.
  return Lowered(file.filename().string()) == "world.toml" &&
         fs::is_directory(file.parent_path() / "boards", ignored);
}

Result<std::vector<std::uint8_t>> ReadWorldForEditing(const std::string& path) {
  std::error_code missing;
  if (!fs::exists(path, missing)) return Failure{"\"" + path + "\" does not exist."};
  // A world.toml inside a source folder stands for the folder, so its parent is what gets built.
  if (IsSourceFolder(path) && !fs::is_directory(path, missing))
    return BuildSource(fs::path(path).parent_path().string());
  return IsWorldSourcePath(path) ? BuildSource(path) : ReadBytes(path);
}

Status WriteWorldFromEditor(const std::string& path, const std::vector<std::uint8_t>& bytes,
                            Folders& folders) {
  if (!IsWorldSourcePath(path)) return WriteFileSafely(path, bytes, folders);
  // This must come before the one-file case: a folder's world.toml also passes IsWorldSourcePath,
  // and would otherwise be overwritten with the whole world in one file.
  if (IsSourceFolder(path)) {
    std::error_code ignored;
    const fs::path folder =
        fs::is_directory(path, ignored) ? fs::path(path) : fs::path(path).parent_path();
    return WriteSourceFolder(folder.string(), bytes, folders);
  }
  const auto files = authoring::DecompileWorldBytes(bytes, fs::path(path).filename().string(),
                                                    authoring::SourceForm::OneFile);
  if (!files) return files.failure();
  // Only a single text can go to a single path, so any other count is refused before writing.
  if (files->size() != 1) return Failure{"the source cannot be written"};
  const std::string& text = files->front().text;
  return WriteTextSafely(path, text, folders);
}

}  // namespace tessaly
