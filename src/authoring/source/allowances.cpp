#include "source/allowances.h"

#include <algorithm>

namespace tessaly::authoring {
namespace {

bool Holds(const std::vector<std::string>& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

void Allowances::AllowInWorld(std::vector<std::string> codes) {
  world_ = std::move(codes);
}

void Allowances::AllowForCreature(int b, int slot, std::vector<std::string> codes) {
  if (!codes.empty()) creatures_[{b, slot}] = std::move(codes);
}

bool Allowances::Silences(const Finding& finding) const {
  if (finding.severity != Severity::kWarning) return false;
  if (Holds(world_, finding.code)) return true;
  const auto creature = creatures_.find({finding.board, finding.slot});
  return creature != creatures_.end() && Holds(creature->second, finding.code);
}

}  // namespace tessaly::authoring
