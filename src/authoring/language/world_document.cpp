#include "language/world_document.h"

#include <algorithm>

#include "language/open_texts.h"

namespace tessaly::language {
namespace {

namespace fs = std::filesystem;

// The number of the board a file holds: a board file's own, 0 for a world's fields or a
// one-file source.
int BoardNumberIn(const fs::path& path, const std::optional<WorldPlace>& world) {
  if (!world || !world->folder || path.parent_path() != world->root / "boards") return 0;
  return BoardNumberOfFile(path.filename().string());
}

}  // namespace

WorldDocument ReadWorldDocument(const fs::path& path, const authoring::SourceFiles& files) {
  WorldDocument document{NormalPath(path), {}, {}, {}};
  document.text = TextOfFile(document.path, files);
  document.world = WorldOfFile(document.path, files);
  // A file of a source folder that is no TOML is a program file.
  const bool programFile =
      document.world && document.world->folder && document.path.extension() != ".toml";
  document.outline = programFile
                         ? ProgramFileOutlineOf(document.text)
                         : OutlineOf(document.text, BoardNumberIn(document.path, document.world));
  return document;
}

std::optional<ProgramPlace> ProgramAt(const SourceOutline& outline, TextPlace place) {
  for (const BoardOutline& board : outline.boards)
    for (const CreatureOutline& creature : board.creatures) {
      if (!creature.program) continue;
      const ProgramLineText* line = creature.program->LineAt(place.line);
      if (!line || place.byte < line->docBytes.front() || place.byte > line->docBytes.back())
        continue;
      return ProgramPlace{&board, &creature, line, line->CharacterAt(place.byte)};
    }
  return std::nullopt;
}

std::optional<ValuePlace> ValueAt(const SourceOutline& outline, TextPlace place) {
  for (const ValueText& entry : outline.legend)
    if (Within(entry.range, place)) return ValuePlace{nullptr, &entry, ValueKind::kLegend};
  for (const BoardOutline& board : outline.boards) {
    for (const ValueText& entry : board.legend)
      if (Within(entry.range, place)) return ValuePlace{&board, &entry, ValueKind::kLegend};
    for (const ValueText& exit : board.exits)
      if (Within(exit.range, place)) return ValuePlace{&board, &exit, ValueKind::kExit};
    for (const CreatureOutline& creature : board.creatures)
      if (creature.destination && Within(creature.destination->range, place))
        return ValuePlace{&board, &*creature.destination, ValueKind::kDestination};
      else if (creature.programFile && Within(creature.programFile->range, place))
        return ValuePlace{&board, &*creature.programFile, ValueKind::kProgramFile};
  }
  return std::nullopt;
}

std::vector<WorldBoard> BoardsOfWorld(const WorldPlace& world,
                                      const authoring::SourceFiles& files) {
  std::vector<WorldBoard> boards;
  auto add = [&](const BoardOutline& board, const fs::path& file) {
    boards.push_back({board.number, board.name ? board.name->text : "", file, board.line});
  };
  if (!world.folder) {
    for (const BoardOutline& board : OutlineOf(TextOfFile(world.root, files), 0).boards)
      add(board, world.root);
    return boards;
  }
  for (const fs::path& file : files.List(world.root / "boards")) {
    const int number = BoardNumberOfFile(file.filename().string());
    if (file.extension() != ".toml" || number == 0) continue;
    for (const BoardOutline& board : OutlineOf(TextOfFile(file, files), number).boards)
      add(board, NormalPath(file));
  }
  std::sort(boards.begin(), boards.end(),
            [](const WorldBoard& a, const WorldBoard& b) { return a.number < b.number; });
  return boards;
}

}  // namespace tessaly::language
