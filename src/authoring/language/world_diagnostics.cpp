#include "language/world_diagnostics.h"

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

void AddFindings(const authoring::BuiltWorld& built, const WorldPlace& world,
                 WorldDiagnostics& out) {
  auto loaded = authoring::LoadWorldBytes(built.bytes, world.root.string());
  // What the source reader built, the game's reader reads: anything else is our fault.
  if (!loaded) return;
  for (const Finding& finding : CheckWorld(*(*loaded)->game)) {
    const auto place = built.places.Nearest(finding.board, finding.slot, finding.line);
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
