// Comparing program text with letter case aside, in place: a crowded board compares every
// program's opening with every message, so nothing is copied or converted first.
#pragma once

#include <cstddef>
#include <string_view>

namespace tessaly {

// ASCII letters only; bytes 128 and above are left as they are.
constexpr char FoldCase(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace tessaly
