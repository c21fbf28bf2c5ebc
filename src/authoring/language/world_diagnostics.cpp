#include "language/world_diagnostics.h"

#include <cassert>

#include "checker/check_world.h"
#include "language/finding_codes.h"
#include "language/open_texts.h"
#include "source/loaded_world.h"
#include "source/world_source.h"

namespace tessaly::language {
namespace {

void AddProblems(const std::vector<authoring::SourceProblem>& problems, WorldDiagnostics& out) {
  for (const authoring::SourceProblem& problem : problems)
    out[NormalPath(problem.place.file)].push_back(
        {problem.place.line - 1, -1, Severity::kError, CodeOf(problem), "build", problem.what});
}

// Where the source wrote what a finding is about: its program line, else its creature,
// else its board.
std::optional<authoring::SourcePlace> PlaceOf(const authoring::SourceMap& map, const Finding& f) {
  std::optional<authoring::SourcePlace> place;
  if (f.board > 0 && f.slot > 0 && f.line >= 0) place = map.ProgramLine(f.board, f.slot, f.line);
  if (!place && f.board > 0 && f.slot > 0) place = map.Creature(f.board, f.slot);
  if (!place && f.board > 0) place = map.Board(f.board);
  return place;
}

void AddFindings(const authoring::BuiltWorld& built, const WorldPlace& world,
                 WorldDiagnostics& out) {
  auto loaded = authoring::LoadWorldBytes(built.bytes, world.root.string());
  // What the source reader built, the game's reader reads: anything else is our fault.
  assert(loaded);
  if (!loaded) return;
  for (const Finding& finding : CheckWorld(*(*loaded)->game)) {
    const auto place = PlaceOf(built.places, finding);
    // A finding about the world as a whole belongs to the file holding its fields.
    const std::filesystem::path file =
        place ? NormalPath(place->file) : (world.folder ? world.root / "world.toml" : world.root);
    const int line = place ? place->line - 1 : 0;
    out[file].push_back({line, -1, finding.severity, CodeOf(finding), "check", finding.what});
  }
}

}  // namespace

WorldDiagnostics DiagnoseWorld(const WorldPlace& world, const authoring::SourceFiles& files) {
  WorldDiagnostics out;
  const authoring::BuildOutcome outcome = authoring::BuildWorldSource(world.root, files);
  AddProblems(outcome.problems, out);
  if (outcome.world) AddFindings(*outcome.world, world, out);
  return out;
}

}  // namespace tessaly::language
