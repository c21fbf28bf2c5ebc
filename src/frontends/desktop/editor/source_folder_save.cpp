/*
 * Turns a world's bytes into source files and fits them to a folder, matching files to boards by
 * the number their names begin with. PlanSourceFolder reads the folder and the bytes but changes
 * nothing on disk; WriteSourceFolder carries the plan out as check, write, rename. Leftover board
 * files are renamed last, so a failed write leaves them where they were.
 */
#include "desktop/editor/source_folder_save.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "play/safe_files.h"
#include "source/world_decompile.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

// The board number a board file's name starts with, 0 for none.
int NumberOf(const std::string& name) {
  std::size_t digits = 0;
  while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
  // At most four digits keep std::stoi within int; "10000-x.toml" gives 0, the same as a name with
  // no number.
  if (digits == 0 || digits > 4) return 0;
  return std::stoi(name.substr(0, digits));
}

struct BoardFiles {
  std::map<int, fs::path> byNumber;
  std::size_t digits = 0;  // how wide the folder writes its numbers (0: as the writer does)
};

BoardFiles BoardFilesOf(const fs::path& folder) {
  BoardFiles files;
  std::error_code error;
  // With an error code passed, a missing boards folder yields no entries instead of throwing.
  for (const auto& entry : fs::directory_iterator(folder / "boards", error)) {
    const std::string name = entry.path().filename().string();
    const int number = NumberOf(name);
    // Files set aside end in ".removed" or ".removed-2", so the extension test passes over them on
    // the next save.
    if (entry.path().extension() != ".toml" || number == 0) continue;
    files.byNumber.emplace(number, entry.path());
    std::size_t digits = 0;
    while (std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
    files.digits = std::max(files.digits, digits);
  }
  return files;
}

// "boards/02-hall.toml" as the folder numbers its files.
std::string InFolderStyle(const std::string& written, std::size_t digits) {
  const std::string name = fs::path(written).filename().string();
  const std::size_t dash = name.find('-');
  // Going through the number drops the written zeros before padding: "02-hall.toml" becomes
  // "002-hall.toml" at width 3 and "2-hall.toml" at width 1.
  std::string number = std::to_string(NumberOf(name));
  if (number.size() < digits) number.insert(0, digits - number.size(), '0');
  return number + (dash == std::string::npos ? ".toml" : name.substr(dash));
}

fs::path WorldFileOf(const fs::path& folder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    // Compared in lower case, so an existing "World.toml" is written over rather than joined by a
    // second file.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "world.toml") return entry.path();
  }
  return folder / "world.toml";
}

std::string AsideName(const fs::path& file) {
  std::error_code error;
  fs::path aside = file;
  aside += ".removed";
  // With "05-cave.toml.removed" taken, the next name tried is "05-cave.toml.removed-2", so a file
  // set aside earlier keeps its name.
  for (int n = 2; fs::exists(aside, error); ++n) {
    aside = file;
    aside += ".removed-" + std::to_string(n);
  }
  return aside.string();
}

Status CheckWritable(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // A file that does not exist yet passes, as a new board has none; a status that cannot be read
  // passes too and is left to the write.
  if (error || !fs::exists(status)) return {};
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
    return Failure{"\"" + path + "\": " + kReadOnly};
  return {};
}

}  // namespace

Result<FolderPlan> PlanSourceFolder(const std::string& folder,
                                    const std::vector<std::uint8_t>& bytes) {
  auto files = authoring::DecompileWorldBytes(bytes, "the world", authoring::SourceForm::Folder);
  if (!files) return files.failure();
  const fs::path root(folder);
  BoardFiles existing = BoardFilesOf(root);
  FolderPlan plan;
  int boards = 0;
  for (authoring::SourceFile& file : *files) {
    if (file.name == "world.toml") {
      plan.writes.emplace_back(WorldFileOf(root).string(), std::move(file.text));
      continue;
    }
    const int number = NumberOf(fs::path(file.name).filename().string());
    boards = std::max(boards, number);
    const auto kept = existing.byNumber.find(number);
    const fs::path path = kept != existing.byNumber.end()
                              ? kept->second
                              : root / "boards" / InFolderStyle(file.name, existing.digits);
    plan.writes.emplace_back(path.string(), std::move(file.text));
  }
  // A world of 3 boards in a folder with files numbered 1 to 5 sets aside 4 and 5.
  for (const auto& [number, path] : existing.byNumber)
    if (number > boards) plan.setAside.emplace_back(path.string(), AsideName(path));
  return plan;
}

Status WriteSourceFolder(const std::string& folder, const std::vector<std::uint8_t>& bytes,
                         Folders& folders) {
  auto plan = PlanSourceFolder(folder, bytes);
  if (!plan) return plan.failure();
  for (const auto& [path, text] : plan->writes)
    if (Status writable = CheckWritable(path); !writable) return writable;
  std::error_code error;
  fs::create_directories(fs::path(folder) / "boards", error);
  for (const auto& [path, text] : plan->writes)
    if (Status written = WriteTextSafely(path, text, folders); !written)
      return Failure{"\"" + path + "\": " + written.reason()};
  for (const auto& [from, to] : plan->setAside) {
    // rename clears the error on success, so a value left by create_directories is not taken for a
    // failure here.
    fs::rename(from, to, error);
    if (error) return Failure{"\"" + from + "\" cannot be set aside: " + error.message()};
  }
  return {};
}

}  // namespace tessaly
