/*
 * Turns a build's outcome into one list of findings with places. Build problems are copied as
 * errors; if there is a world, its bytes are loaded into a game, the checker runs over it, and
 * each finding is either silenced or placed through the source map. The path and text entry points
 * differ only in which build they call.
 */
#include "source/source_check.h"

#include <cassert>

#include "checker/check_world.h"
#include "checker/finding_codes.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "state/game.h"

namespace tessaly::authoring {
namespace {

// The keys a kind of finding is about, the first the source wrote standing for it.
std::vector<std::string> KeysOf(const std::string& code) {
  using namespace tessaly::codes;
  if (code == kExitToNowhere) return {"exits"};
  // Both keys can give a passage its destination, so the one the map holds is used.
  if (code == kPassageToNowhere || code == kPassageToTitle || code == kPassageUnmatched)
    return {"destination", "p3"};
  if (code == kInvisibleObject) return {"p1"};
  if (code == kLongWorldName) return {"name"};
  if (code == kStartBoardMissing) return {"start_board"};
  return {};
}

SourceCheck Checked(const BuildOutcome& outcome, const std::string& source) {
  SourceCheck check;
  for (const SourceProblem& problem : outcome.problems)
    check.findings.push_back({problem.place, Severity::kError, problem.code, problem.what});
  // Without a world there is nothing to check, and `built` stays false.
  if (!outcome.world) return check;
  check.built = true;
  auto game = MakeGame();
  // The build's own bytes: a refusal here is a fault of the build, not of the source.
  [[maybe_unused]] const Status loaded = LoadWorld(*game, outcome.world->bytes, source);
  assert(loaded);
  const SourceMap& map = outcome.world->places;
  for (Finding& finding : CheckWorld(*game)) {
    if (map.allowed.Silences(finding)) {
      ++check.silenced;
      continue;
    }
    const SourcePlace place = PlaceOfFinding(map, finding).value_or(SourcePlace{source, 0});
    check.findings.push_back(
        {place, finding.severity, std::move(finding.code), std::move(finding.what)});
  }
  return check;
}

}  // namespace

std::optional<SourcePlace> PlaceOfFinding(const SourceMap& map, const Finding& f) {
  std::optional<SourcePlace> place;
  // From here the search goes from the narrowest place to the widest, and the first hit stands.
  for (const std::string& key : KeysOf(f.code))
    if (!place) place = map.Key(f.board, f.slot, key);
  if (!place && f.board > 0 && f.slot > 0 && f.line >= 0)
    place = map.ProgramLine(f.board, f.slot, f.line);
  if (!place && f.board > 0 && f.x > 0) place = map.Tile(f.board, f.x, f.y);
  if (!place && f.board > 0 && f.slot > 0) place = map.Creature(f.board, f.slot);
  if (!place && f.board > 0) place = map.Board(f.board);
  // Board 0 is the world as a whole.
  if (!place && f.board == 0) place = map.World();
  return place;
}

SourceCheck CheckWorldSource(const std::filesystem::path& source, const SourceFiles& files) {
  return Checked(BuildWorldSource(source, files), source.string());
}

SourceCheck CheckWorldText(const std::string& text, const std::string& file) {
  return Checked(BuildWorldText(text, file), file);
}

}  // namespace tessaly::authoring
