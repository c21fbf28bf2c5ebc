#include "check_command.h"

#include <algorithm>
#include <filesystem>

#include "checker/check_world.h"
#include "checker/finding_codes.h"
#include "checker/finding_text.h"
#include "command_line/command_line.h"
#include "opened_world.h"
#include "source/loaded_world.h"
#include "source/source_check.h"

namespace tessaly {
namespace {

int StatusOf(const std::vector<PrintedFinding>& findings) {
  const bool errors = std::any_of(findings.begin(), findings.end(), [](const PrintedFinding& f) {
    return f.severity == Severity::kError;
  });
  return errors ? 1 : 0;
}

PrintedFinding InWorld(const Finding& f, const Game& game, const std::string& path) {
  return {path,   0,          0,      f.board, f.slot,
          f.line, f.severity, f.code, f.what,  FindingText(f, game, path)};
}

int CheckSource(const std::string& path, FindingFormat format) {
  const authoring::SourceCheck check = authoring::CheckWorldSource(path);
  std::vector<PrintedFinding> printed;
  for (const authoring::SourceFinding& f : check.findings)
    printed.push_back(AtSourcePlace(f.place, f.severity, f.code, f.message));
  PrintFindings(printed, check.silenced, format);
  return check.built ? StatusOf(printed) : 1;
}

}  // namespace

int CheckCommand(const std::string& path, FindingFormat format) {
  if (tools::NamesWorldSource(path)) return CheckSource(path, format);
  const auto world = OpenWorld(path, true);
  if (!world) {
    // A reader of the document gets the refusal there too.
    if (format == FindingFormat::kJson) {
      const auto loaded = authoring::LoadWorldFile(path);
      PrintFindings({{path, 0, 0, 0, 0, -1, Severity::kError, codes::kUnreadableWorld,
                      loaded ? "the file cannot be read as a world" : loaded.reason(), ""}},
                    0, format);
    }
    return 1;
  }
  std::vector<PrintedFinding> printed;
  for (const Finding& f : CheckWorld(*world->game))
    printed.push_back(InWorld(f, *world->game, path));
  PrintFindings(printed, 0, format);
  return StatusOf(printed);
}

}  // namespace tessaly
