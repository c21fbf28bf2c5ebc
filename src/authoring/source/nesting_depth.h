// The TOML reader recurses once for every level a document nests, its dotted keys and table
// headers included: a key of some thousands of parts overflows the stack. A world source
// nests a few levels, so a document that nests deeper than any source needs is refused at
// its line before the reader sees it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaly::authoring {

// The deepest a document may nest: a table header's parts, a key's parts and the lists
// and inline tables around a value, all together.
inline constexpr int kDeepestNesting = 32;

struct TooDeep {
  int line = 0;  // 1-based
  std::string what;
};

// The first place that nests deeper than kDeepestNesting; nothing when none does.
[[nodiscard]] std::optional<TooDeep> FindTooDeepNesting(std::string_view text);

}  // namespace tessaly::authoring
