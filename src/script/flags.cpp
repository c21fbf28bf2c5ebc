#include "script/flags.h"

#include "script/text_reading.h"
#include "world/game_state.h"

namespace tessaly {

namespace {

constexpr std::size_t kFlagLength = 20;  // the width of a flag field in the world header

}  // namespace

std::string FlagText(std::string_view text) {
  text = text.substr(0, kFlagLength);
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool FlagIsSet(const GameState& st, std::string_view word) {
  const std::string wanted = FlagText(word);
  for (const std::string& slot : st.WorldFlags) {
    if (slot.size() < wanted.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < wanted.size() && same; ++i)
      same = LowerAscii(slot[i]) == LowerAscii(wanted[i]);
    if (same) return true;
  }
  return false;
}

}  // namespace tessaly
