#include "checker/board_programs.h"

#include <algorithm>

#include "script/messaging.h"
#include "text/label_messages.h"
#include "text/label_search.h"
#include "text/text_reading.h"

namespace tessaly {

bool FlagCanBeSet(const WorldFacts& facts, std::string_view word) {
  const std::string lower = LowerAscii(word);
  for (const std::string& flag : facts.flags)
    if (flag.starts_with(lower)) return true;
  return false;
}

BoardPrograms::BoardPrograms(const Game& checked, int number) : game(checked), board(number) {
  // Messages and bind look at every slot but the player's.
  for (int slot = 2; slot <= kSlotCount; ++slot) {
    const Creature& c = game.creatures[board - 1][slot - 1];
    if (c.Dead || c.Code.empty()) continue;
    programs.push_back({slot, &c});
    if (c.Code.front() == '@')
      openings_.emplace_back(UpperAscii(std::string_view(c.Code).substr(1, c.Code.find('\r') - 1)),
                             slot);
  }
  std::sort(openings_.begin(), openings_.end());
}

const BoardPrograms::Hearers& BoardPrograms::HearersOf(std::string_view name,
                                                       std::string_view label, bool toAll) const {
  const std::string key = (toAll ? std::string() : UpperAscii(name)) + '\r' + UpperAscii(label);
  const auto [at, added] = hearers_.try_emplace(key);
  Hearers& hearers = at->second;
  if (!added) return hearers;
  auto hear = [&](int slot) {
    const Creature& c = game.creatures[board - 1][slot - 1];
    if (!toAll && !IsAddressedTo(c.Code, name)) return;
    if (hearers.named.size() < 2) hearers.named.push_back(slot);
    if (hearers.withLabel.size() < 2 && HasLabel(c.Code, label)) hearers.withLabel.push_back(slot);
  };
  if (toAll) {
    for (const Program& p : programs) hear(p.slot);
    return hearers;
  }
  const std::string folded = UpperAscii(name);
  for (auto opening = std::lower_bound(openings_.begin(), openings_.end(), std::pair(folded, 0));
       opening != openings_.end() && opening->first.starts_with(folded); ++opening)
    hear(opening->second);
  return hearers;
}

bool HasLabel(std::string_view code, std::string_view label) {
  if (FindLabelLine(code, label) != std::string_view::npos) return true;
  if (label.empty() || FindLabelLine(code, "#restore") == std::string_view::npos) return false;
  const std::string zapped = "'" + std::string(label.substr(1));
  return FindLabelLine(code, zapped) != std::string_view::npos;
}

}  // namespace tessaly
