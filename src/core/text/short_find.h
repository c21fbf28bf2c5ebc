// Finding a byte in the short texts of program lines: a plain loop, which for the few
// bytes of a word or a line costs less than the library's call.
#pragma once

#include <cstddef>
#include <string_view>

namespace tessaly {

// As text.find(ch, from).
constexpr std::size_t FindInShort(std::string_view text, char ch, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); ++i)
    if (text[i] == ch) return i;
  return std::string_view::npos;
}

}  // namespace tessaly
