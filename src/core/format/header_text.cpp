/*
 * Turns a 20-byte header text field into a string and back, capping the length at 20 both ways.
 */
#include <algorithm>

#include "format/records.h"

namespace tessaly {

std::string HeaderText::Meant() const {
  const std::size_t n = std::min<std::size_t>(length, text.size());
  return std::string(text.data(), n);
}

void HeaderText::Assign(const std::string& value) {
  const std::size_t n = std::min(value.size(), text.size());
  // Blanks go in first, so nothing of a longer old text remains.
  text.fill(' ');
  std::copy_n(value.begin(), n, text.begin());
  length = static_cast<std::uint8_t>(n);
}

}  // namespace tessaly
