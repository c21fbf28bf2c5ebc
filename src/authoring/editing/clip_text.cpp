/*
 * Writes a clip as lines of plain words and reads it back. The first line holds a mark, the width
 * and the height; then comes one line per tile with its element and colour and, when it has a
 * creature, the letter c and the creature's fields. Reader and writer must keep the fields in the
 * same order.
 */
#include "editing/clip_text.h"

#include <limits>
#include <sstream>

#include "format/records.h"

namespace tessaly::editing {

namespace {

constexpr const char* kMark = "clip";
constexpr int kLargestSide = 60;

// Two digits a byte, so spaces and line breaks in a program cannot split the word: the bytes "A\r"
// become "x410d".
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "x";  // never empty, so an empty program still reads as one word
  for (unsigned char c : bytes) {
    text.push_back(kDigits[c >> 4]);
    text.push_back(kDigits[c & 15]);
  }
  return text;
}

bool FromHex(const std::string& text, std::string& bytes) {
  // With the leading x, whole pairs of digits make an odd length; an even one means half a byte is
  // missing.
  if (text.empty() || text[0] != 'x' || text.size() % 2 == 0) return false;
  const auto digit = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  for (std::size_t i = 1; i < text.size(); i += 2) {
    const int high = digit(text[i]), low = digit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return true;
}

void WriteCreature(std::ostream& out, const Creature& c) {
  out << " c " << c.Xstep << ' ' << c.Ystep << ' ' << c.Cycle << ' ' << int{c.P1} << ' '
      << int{c.P2} << ' ' << int{c.P3} << ' ' << c.Follower << ' ' << c.Leader << ' '
      << int{c.UnderID} << ' ' << int{c.UnderColor} << ' ' << Hex(c.Code);
}

template <typename T>
bool ReadNumber(std::istream& in, T& field) {
  // Read as a long first, because >> into a byte field would take a single character. A value
  // outside the field's range is refused rather than wrapped: 256 fails for a byte.
  long value = 0;
  if (!(in >> value) || value < std::numeric_limits<T>::min() ||
      value > std::numeric_limits<T>::max())
    return false;
  field = static_cast<T>(value);
  return true;
}

bool ReadCreature(std::istream& in, Creature& c) {
  std::string code;
  const bool read = ReadNumber(in, c.Xstep) && ReadNumber(in, c.Ystep) && ReadNumber(in, c.Cycle) &&
                    ReadNumber(in, c.P1) && ReadNumber(in, c.P2) && ReadNumber(in, c.P3) &&
                    ReadNumber(in, c.Follower) && ReadNumber(in, c.Leader) &&
                    ReadNumber(in, c.UnderID) && ReadNumber(in, c.UnderColor) &&
                    static_cast<bool>(in >> code);
  return read && FromHex(code, c.Code);
}

bool ReadTile(std::istream& line, TileContent& tile) {
  if (!ReadNumber(line, tile.element) || !ReadNumber(line, tile.color)) return false;
  std::string more;
  if (!(line >> more)) return true;
  Creature c;
  c.Dead = false;
  c.ID = tile.element;  // a paste keeps a creature only of the tile's element
  if (more != "c" || !ReadCreature(line, c)) return false;
  tile.creature = std::move(c);
  // Anything left on the line after the creature makes the tile damaged.
  return !(line >> more);
}

}  // namespace

std::string ClipText(const Clip& clip) {
  std::ostringstream out;
  out << kMark << ' ' << clip.width << ' ' << clip.height << '\n';
  for (const TileContent& tile : clip.tiles) {
    out << int{tile.element} << ' ' << int{tile.color};
    if (tile.creature) WriteCreature(out, *tile.creature);
    out << '\n';
  }
  return out.str();
}

Result<Clip> ClipFromText(const std::string& text) {
  std::istringstream in(text);
  std::string mark;
  Clip clip;
  if (!(in >> mark >> clip.width >> clip.height) || mark != kMark || clip.width < 1 ||
      clip.height < 1 || clip.width > kLargestSide || clip.height > kLargestSide)
    return Failure{"it does not start as a stamp does"};
  std::string line;
  // Takes the rest of the first line, so that the loop starts on the first tile's own line.
  std::getline(in, line);
  for (int i = 0; i < clip.width * clip.height; ++i) {
    TileContent tile;
    // A missing line is read as an empty one, which ReadTile refuses, so a text cut short fails at
    // its first absent tile.
    std::istringstream tileLine(std::getline(in, line) ? line : std::string());
    if (!ReadTile(tileLine, tile)) return Failure{"tile " + std::to_string(i + 1) + " is damaged"};
    clip.tiles.push_back(std::move(tile));
  }
  return clip;
}

}  // namespace tessaly::editing
