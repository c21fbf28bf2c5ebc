// A document of a world source as the editor holds it, with its outline, and the places in
// it that the editor's requests start from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "language/source_outline.h"
#include "language/world_of_file.h"
#include "source/source_files.h"

namespace tessaly::language {

struct WorldDocument {
  std::filesystem::path path;
  std::string text;
  std::optional<WorldPlace> world;
  SourceOutline outline;
};

// The document's text from `files` (the editor's, else the disk's).
WorldDocument ReadWorldDocument(const std::filesystem::path& path,
                                const authoring::SourceFiles& files);

// A character of a program line.
struct ProgramPlace {
  const BoardOutline* board = nullptr;
  const CreatureOutline* creature = nullptr;
  const ProgramLineText* line = nullptr;
  std::size_t character = 0;  // of the line's bytes; its size at the end of the line
};
std::optional<ProgramPlace> ProgramAt(const SourceOutline& outline, TextPlace place);

// A one-line value of the document and the board it belongs to.
enum class ValueKind { kLegend, kDestination, kExit, kProgramFile };
struct ValuePlace {
  const BoardOutline* board = nullptr;  // none for the legend every board shares
  const ValueText* value = nullptr;
  ValueKind kind = ValueKind::kLegend;
};
// The value holding the place, its ends included.
std::optional<ValuePlace> ValueAt(const SourceOutline& outline, TextPlace place);

// A board of the world: where its table starts.
struct WorldBoard {
  int number = 0;
  std::string name;
  std::filesystem::path file;
  int line = 0;
};
std::vector<WorldBoard> BoardsOfWorld(const WorldPlace& world, const authoring::SourceFiles& files);

}  // namespace tessaly::language
