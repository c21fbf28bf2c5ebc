/*
 * Translates between tiles and the words a source uses for them. Reading splits the text at blanks
 * and takes the element first, then whatever words remain as a colour or, for a text element, as a
 * glyph number. Writing goes the other way and leaves out what reading fills in by itself: colour
 * 0 and a glyph equal to the legend character's own byte. Both directions use the same name lists,
 * and an id without a name is written as a number.
 */
#include "source/tile_words.h"

#include <array>
#include <charconv>
#include <vector>

#include "format/catalogue.h"

namespace tessaly::authoring {
namespace {

// The catalogue's names in id order; "." marks an id without one.
const std::vector<std::string>& CatalogueWords() {
  static const auto words = [] {
    std::vector<std::string> list;
    std::string word;
    for (char c : kElementNames) {
      // A name enters the list at the blank after it, so the last one needs a blank too. Several
      // blanks in a row add nothing, which is why an id without a name needs its "." to keep later
      // ids in place.
      if (c != ' ') {
        word += c;
      } else if (!word.empty()) {
        list.push_back(word);
        word.clear();
      }
    }
    return list;
  }();
  return words;
}

std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ') ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::optional<int> ByteNumber(std::string_view word) {
  int base = 10;
  // "0x1F" is read as 31. A bare "0x" stays decimal and fails below, as its x is left over.
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    word.remove_prefix(2);
    base = 16;
  }
  int value = 0;
  const auto [rest, problem] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  // The whole word has to be used up, so "12a" is refused, as are "-1" and "256".
  if (problem != std::errc() || rest != word.data() + word.size() || value < 0 || value > 255)
    return std::nullopt;
  return value;
}

// A colour name of one or two words at the front of `words`; the words it took in `used`.
std::optional<int> ColourName(const std::vector<std::string_view>& words, std::size_t at,
                              std::size_t& used) {
  for (std::size_t c = 0; c < kColourWords.size(); ++c) {
    const auto name = Split(kColourWords[c]);
    // A name of two words cannot match when only one word is left; skipping it keeps the
    // comparison inside the list.
    if (at + name.size() > words.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size(); ++i) same = same && words[at + i] == name[i];
    if (same) {
      used = name.size();
      return static_cast<int>(c);
    }
  }
  return std::nullopt;
}

// "red", "white on dark blue" or a number for the whole byte.
Result<int> ReadColour(const std::vector<std::string_view>& words, std::size_t at) {
  // Nothing after the element means colour 0, the value ColourWords writes as no words.
  if (at == words.size()) return 0;
  // A number counts only as the sole word left and sets both halves of the byte: 31 is foreground
  // 15 on background 1.
  if (words.size() == at + 1)
    if (const auto number = ByteNumber(words[at])) return *number;
  std::size_t used = 0;
  const auto fore = ColourName(words, at, used);
  if (!fore) return Failure{"\"" + std::string(words[at]) + "\" is no colour"};
  at += used;
  if (at == words.size()) return *fore;
  // After the foreground only "on" and a further word are accepted, so the message below can quote
  // that word.
  if (words[at] != "on" || at + 1 == words.size())
    return Failure{"a colour is written \"red\" or \"white on dark blue\""};
  const auto back = ColourName(words, at + 1, used);
  // The background has to use up the remaining words; one word too many is refused.
  if (!back || at + 1 + used != words.size())
    return Failure{"\"" + std::string(words[at + 1]) + "\" is no background colour"};
  // The background goes into the high four bits: foreground 15 and background 1 give 15 + 16 = 31.
  return *fore | (*back << 4);
}

// The element at the front of `words`; the words it took in `used`.
std::optional<int> ReadElement(const std::vector<std::string_view>& words, std::size_t& used) {
  if (words.empty()) return std::nullopt;
  used = 1;
  if (const auto number = ByteNumber(words[0])) return *number;
  // Tested before the catalogue, and a first word that is not one of the seven colours ends the
  // search here without trying an element name.
  if (words.size() >= 2 && words[1] == "text") {
    for (int c = 1; c <= 7; ++c)
      if (words[0] == ColorName(c)) {
        used = 2;
        // The text elements follow each other in colour order, so colour 1 gives kBlueText itself
        // and colour 7 the id six higher.
        return kBlueText + c - 1;
      }
    return std::nullopt;
  }
  const auto& names = CatalogueWords();
  for (std::size_t id = 0; id < names.size(); ++id)
    if (names[id] != "." && words[0] == names[id]) return static_cast<int>(id);
  return std::nullopt;
}

}  // namespace

std::string ElementWord(int id) {
  // The reverse of the sum in ReadElement: kBlueText gives colour 1.
  if (IsTextElement(id)) return std::string(ColorName(id - kBlueText + 1)) + " text";
  const auto& names = CatalogueWords();
  if (id >= 0 && static_cast<std::size_t>(id) < names.size() &&
      names[static_cast<std::size_t>(id)] != ".")
    return names[static_cast<std::size_t>(id)];
  return std::to_string(id);
}

std::string ColourWords(std::uint8_t colour) {
  if (colour == 0) return "";
  std::string words(kColourWords[colour & 0x0F]);
  // A background of 0 is not written, and ReadColour gives the same byte for a foreground alone.
  if (colour >> 4) words += " on " + std::string(kColourWords[colour >> 4]);
  return words;
}

std::string TileWords(Tile tile, std::optional<std::uint8_t> ownGlyph) {
  std::string words = ElementWord(tile.element);
  if (IsTextElement(tile.element)) {
    // For a text element the colour byte holds the glyph. It is left out only when it equals
    // ownGlyph; with no ownGlyph the comparison is unequal and the number is written.
    if (ownGlyph != tile.colour) words += " " + std::to_string(tile.colour);
    return words;
  }
  const std::string colour = ColourWords(tile.colour);
  return colour.empty() ? words : words + " " + colour;
}

Result<Tile> ReadTileWords(std::string_view text, std::optional<std::uint8_t> ownGlyph) {
  const auto words = Split(text);
  std::size_t used = 0;
  const auto element = ReadElement(words, used);
  if (!element)
    return Failure{words.empty() ? "a tile needs an element"
                                 : "\"" + std::string(words[0]) + "\" is no element"};
  Tile tile{static_cast<std::uint8_t>(*element), 0};
  if (IsTextElement(*element)) {
    // Without a number the glyph is the legend character's own byte, so a character without such a
    // byte needs the number spelled out.
    if (used == words.size()) {
      if (!ownGlyph)
        return Failure{"text needs its glyph as a number: this character is not in the code page"};
      tile.colour = *ownGlyph;
      return tile;
    }
    // Exactly one word may follow; with two or more the message names the first of them.
    const auto glyph = words.size() == used + 1 ? ByteNumber(words[used]) : std::nullopt;
    if (!glyph)
      return Failure{"text takes a glyph number 0..255 after its colour, not \"" +
                     std::string(words[used]) + "\""};
    tile.colour = static_cast<std::uint8_t>(*glyph);
    return tile;
  }
  const auto colour = ReadColour(words, used);
  if (!colour) return colour.failure();
  tile.colour = static_cast<std::uint8_t>(*colour);
  return tile;
}

std::optional<int> ReadElementWord(std::string_view text) {
  const auto words = Split(text);
  std::size_t used = 0;
  const auto element = ReadElement(words, used);
  // Words left after the element are refused, so a tile with a colour, such as "gem red", gives
  // nothing here.
  if (!element || used != words.size()) return std::nullopt;
  return element;
}

}  // namespace tessaly::authoring
