// The warnings a source silences by their codes, for the whole world or one creature. A
// world file cannot hold them: they live in the source only.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "checker/finding.h"

namespace tessaly::authoring {

class Allowances {
 public:
  void AllowInWorld(std::vector<std::string> codes);
  void AllowForCreature(int b, int slot, std::vector<std::string> codes);
  // Only warnings are silenced: an error stays whatever a source says.
  [[nodiscard]] bool Silences(const Finding& finding) const;

 private:
  std::vector<std::string> world_;
  std::map<std::pair<int, int>, std::vector<std::string>> creatures_;
};

}  // namespace tessaly::authoring
