#include "check_command.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "checker/check_world.h"
#include "checker/finding_text.h"
#include "opened_world.h"
#include "source/terminal_text.h"
#include "source/world_source.h"

namespace tessaly {
namespace {

// A folder or a .toml file is a world source: it is built first, and its findings point at
// its lines.
bool IsSource(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored) ||
         std::filesystem::path(path).extension() == ".toml";
}

std::optional<SourceLine> PlaceInSource(const authoring::SourceMap& map, const Finding& f) {
  std::optional<authoring::SourcePlace> place;
  if (f.board > 0 && f.slot > 0 && f.line >= 0) place = map.ProgramLine(f.board, f.slot, f.line);
  if (!place && f.board > 0 && f.slot > 0) place = map.Creature(f.board, f.slot);
  if (!place && f.board > 0) place = map.Board(f.board);
  if (!place) return std::nullopt;
  return SourceLine{place->file, place->line};
}

int Report(Game& game, const std::string& path, const SourceLineOf& sourceLineOf) {
  const std::vector<Finding> findings = CheckWorld(game);
  // A finding quotes the world's own bytes, which must not drive the terminal.
  for (const Finding& finding : findings)
    std::cout << authoring::TerminalSafe(FindingText(finding, game, path, sourceLineOf)) << "\n";
  const bool errors = std::any_of(findings.begin(), findings.end(),
                                  [](const Finding& f) { return f.severity == Severity::kError; });
  return errors ? 1 : 0;
}

int CheckSource(const std::string& path) {
  const authoring::BuildOutcome outcome = authoring::BuildWorldSource(path);
  for (const authoring::SourceProblem& problem : outcome.problems)
    std::cout << problem.Text() << "\n";
  if (!outcome.world) return 1;
  const auto world = OpenWorldBytes(outcome.world->bytes, path);
  if (!world) return 1;
  const authoring::SourceMap& map = outcome.world->places;
  return Report(*world->game, path, [&map](const Finding& f) { return PlaceInSource(map, f); });
}

}  // namespace

int CheckCommand(const std::string& path) {
  if (IsSource(path)) return CheckSource(path);
  const auto world = OpenWorld(path);
  if (!world) return 1;
  return Report(*world->game, path, nullptr);
}

}  // namespace tessaly
