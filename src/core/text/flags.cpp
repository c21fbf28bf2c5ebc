/*
 * Normalises flag words and looks them up by prefix among the world's flag slots.
 */
#include "text/flags.h"

#include "state/game_state.h"
#include "text/case_fold.h"

namespace tessaly {

namespace {

constexpr std::size_t kFlagLength = 20;  // the width of a flag field in the world header

}  // namespace

std::string FlagText(std::string_view text) {
  // Cutting comes before trimming, so leading blanks use up width: three blanks and twenty letters
  // leave seventeen letters.
  text = text.substr(0, kFlagLength);
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool FlagIsSet(const GameState& st, std::string_view word) {
  const std::string wanted = FlagText(word);
  // A prefix is enough: "key" also matches a slot holding "KEY2".
  for (const std::string& slot : st.WorldFlags)
    if (StartsWithIgnoringCase(slot, wanted)) return true;
  return false;
}

}  // namespace tessaly
