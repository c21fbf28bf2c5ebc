#include "check_command.h"

#include <algorithm>
#include <iostream>

#include "checker/check_world.h"
#include "checker/finding_text.h"
#include "opened_world.h"

namespace tessaly {

int CheckCommand(const std::string& path) {
  const auto world = OpenWorld(path);
  if (!world) return 1;
  const std::vector<Finding> findings = CheckWorld(*world->game);
  for (const Finding& finding : findings)
    std::cout << FindingText(finding, *world->game, path) << "\n";
  const bool errors = std::any_of(findings.begin(), findings.end(),
                                  [](const Finding& f) { return f.severity == Severity::kError; });
  return errors ? 1 : 0;
}

}  // namespace tessaly
