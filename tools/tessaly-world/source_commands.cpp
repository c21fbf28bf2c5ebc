#include "source_commands.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <filesystem>
#include <iostream>

#include "command_line/command_line.h"
#include "headless/headless.h"
#include "opened_world.h"
#include "output_files.h"
#include "play/safe_files.h"
#include "play/same_file.h"
#include "play/world_reader.h"
#include "source/world_decompile.h"
#include "source/world_source.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Whether `out` is a file the build reads: the one-file source, or the folder's world.toml
// or one of its board files.
bool IsSourceOf(const std::string& source, const std::string& out) {
  if (IsSameFile(source, out)) return true;
  std::error_code error;
  if (!fs::is_directory(source, error)) return false;
  if (IsSameFile((fs::path(source) / "world.toml").string(), out)) return true;
  for (const auto& entry : fs::directory_iterator(fs::path(source) / "boards", error))
    if (IsSameFile(entry.path().string(), out)) return true;
  return false;
}

bool EndsInToml(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".toml";
}

// Whether the world may go to `out`; refused where it would replace the source, or a file
// that is not a world.
Status MayWriteWorld(const std::string& source, const std::string& out) {
  if (IsSourceOf(source, out)) return Failure{"it is a source of this world"};
  if (EndsInToml(out))
    return Failure{"a name ending in .toml is a source's; a world file ends in .qor"};
  const auto existing = StartOfExisting(out, "world file", 2);
  if (existing && !*existing) return existing->failure();
  if (existing && !HasWorldMark(**existing)) return Failure{"it is not a world file"};
  return {};
}

// Nothing may be there yet, not even a link, but an empty folder.
bool Unused(const fs::path& out) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(out, error);
  if (!fs::exists(status)) return true;
  return fs::is_directory(status) && fs::is_empty(out, error);
}

// Writes every file of the source into `folder`, made for them.
Status WriteFiles(const fs::path& folder, const std::vector<authoring::SourceFile>& files,
                  Folders& disk) {
  std::error_code error;
  fs::create_directory(folder, error);
  if (error) return Failure{error.message()};
  for (const authoring::SourceFile& file : files) {
    const fs::path path = folder / file.name;
    fs::create_directories(path.parent_path(), error);
    if (error) return Failure{error.message()};
    if (Status written = WriteTextSafely(path.string(), file.text, disk); !written) return written;
  }
  return disk.SyncToDisk(folder.string());
}

// The source folder is put together under a scratch name beside `target` and takes its
// name at the end, so that a failure leaves no half-written folder to block a retry.
Status WriteSourceFolder(const fs::path& target, const std::vector<authoring::SourceFile>& files) {
  HeadlessPlatform disk;  // its folders sync what is written to the disk
  const fs::path scratch = ScratchNameBeside(target.string());
  Status written = WriteFiles(scratch, files, disk);
  std::error_code error;
  // An empty folder at the target is replaced; one that gained files meanwhile is not.
  if (written) fs::rename(scratch, target, error);
  if (written && error) written = Failure{error.message()};
  if (!written) {
    fs::remove_all(scratch, error);
    return written;
  }
  const fs::path parent = target.parent_path();
  static_cast<void>(disk.SyncToDisk(parent.empty() ? "." : parent.string()));
  return {};
}

}  // namespace

int BuildCommand(const std::string& source, const std::string& out, FindingFormat format) {
  if (const Status may = MayWriteWorld(source, out); !may)
    return RefuseOutput("the world", out, may.reason());
  const authoring::BuildOutcome outcome = authoring::BuildWorldSource(source);
  if (format == FindingFormat::kJson) {
    std::vector<PrintedFinding> printed;
    for (const authoring::SourceProblem& p : outcome.problems)
      printed.push_back(AtSourcePlace(p.place, Severity::kError, p.code, p.what));
    PrintFindings(printed, 0, format);
  }
  for (const authoring::SourceProblem& problem : outcome.problems)
    if (format == FindingFormat::kText) std::cerr << problem.Text() << "\n";
  if (!outcome.world) return 1;
  return WriteOutput(out, outcome.world->bytes) ? 0 : 1;
}

int DecompileCommand(const std::string& world, const std::string& out) {
  fs::path target(out);
  if (!target.has_filename()) target = target.parent_path();  // "source/" names "source"
  const bool oneFile = target.extension() == ".toml";
  if (!Unused(target)) {
    std::cerr << "tessaly-world: " << out << " already exists; the source goes to a new "
              << (oneFile ? "file" : "folder or an empty one") << "\n";
    return 1;
  }
  if (tools::NamesWorldSource(world)) {
    std::cerr << "tessaly-world: " << world
              << " is a world source already; decompile writes the source of a world file\n";
    return 1;
  }
  const auto files = authoring::DecompileWorld(
      world, oneFile ? authoring::SourceForm::OneFile : authoring::SourceForm::Folder);
  if (!files) {
    std::cerr << "tessaly-world: " << world << ": " << files.reason() << "\n";
    return 1;
  }
  // Missing folders on the way are made, as for any new file.
  std::error_code made;
  fs::create_directories(target.parent_path(), made);
  if (oneFile) {
    assert(files->size() == 1);
    return WriteOutput(target.string(), files->front().text) ? 0 : 1;
  }
  if (const Status written = WriteSourceFolder(target, *files); !written) {
    std::cerr << "tessaly-world: cannot write the source into " << out << ": " << written.reason()
              << "\n";
    return 1;
  }
  return 0;
}

}  // namespace tessaly
