#include "source_commands.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "source/world_decompile.h"
#include "source/world_source.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

bool WriteFile(const fs::path& path, const char* data, std::size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(data, static_cast<std::streamsize>(size));
  file.close();
  return static_cast<bool>(file);
}

// Where the source goes: nothing may be there yet but an empty folder.
bool Unused(const fs::path& out) {
  std::error_code error;
  if (!fs::exists(out, error)) return true;
  return fs::is_directory(out, error) && fs::is_empty(out, error);
}

}  // namespace

int BuildCommand(const std::string& source, const std::string& out) {
  const authoring::BuildOutcome outcome = authoring::BuildWorldSource(source);
  for (const authoring::SourceProblem& problem : outcome.problems)
    std::cerr << problem.Text() << "\n";
  if (!outcome.world) return 1;
  const auto& bytes = outcome.world->bytes;
  if (!WriteFile(out, reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
    std::cerr << "tessaly-world: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

int DecompileCommand(const std::string& world, const std::string& out) {
  const fs::path target(out);
  const bool oneFile = target.extension() == ".toml";
  if (!Unused(target)) {
    std::cerr << "tessaly-world: " << out << " already exists; the source goes to a new "
              << (oneFile ? "file" : "folder or an empty one") << "\n";
    return 1;
  }
  std::string error;
  const auto files = authoring::DecompileWorld(
      world, oneFile ? authoring::SourceForm::OneFile : authoring::SourceForm::Folder, error);
  if (!files) {
    std::cerr << "tessaly-world: " << world << ": " << error << "\n";
    return 1;
  }
  std::error_code ignored;
  for (const authoring::SourceFile& file : *files) {
    const fs::path path = oneFile ? target : target / file.name;
    fs::create_directories(path.parent_path(), ignored);
    if (!WriteFile(path, file.text.data(), file.text.size())) {
      std::cerr << "tessaly-world: cannot write " << path.string() << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace tessaly
