#include "unifont_glyphs.h"

#include <fstream>

namespace tessaly::glyphsheet {

namespace {

// A line "CODE:HEX" whose HEX is 32 digits describes an 8 x 16 glyph; wide ones are skipped.
std::optional<std::pair<std::uint32_t, NarrowGlyph>> ParseLine(const std::string& line) {
  const auto colon = line.find(':');
  if (colon == std::string::npos || line.size() - colon - 1 < 32) return std::nullopt;
  const std::string bits = line.substr(colon + 1, 32);
  if (line.size() - colon - 1 != 32 && line[colon + 33] != '\r') return std::nullopt;
  NarrowGlyph glyph{};
  try {
    const auto code = static_cast<std::uint32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
    for (int row = 0; row < 16; ++row)
      glyph[row] = static_cast<std::uint8_t>(std::stoul(bits.substr(row * 2, 2), nullptr, 16));
    return std::pair{code, glyph};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::map<std::uint32_t, NarrowGlyph>> ReadUnifontHex(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::map<std::uint32_t, NarrowGlyph> glyphs;
  std::string line;
  while (std::getline(file, line))
    if (auto parsed = ParseLine(line)) glyphs.insert(*parsed);
  return glyphs;
}

}  // namespace tessaly::glyphsheet
