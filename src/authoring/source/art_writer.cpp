#include "source/art_writer.h"

#include <map>
#include <set>
#include <vector>

#include "format/catalogue.h"
#include "pixels/cp437_unicode.h"
#include "source/text_codec.h"
#include "source/tile_words.h"
#include "source/toml_text.h"

namespace tessaly::authoring {
namespace {

// Characters for tiles whose own glyph is taken: one column wide in an editor, none of
// them a quote, a blank or a combining mark.
const std::vector<char32_t>& SpareCharacters() {
  static const auto pool = [] {
    std::vector<char32_t> list;
    auto add = [&list](char32_t first, char32_t last) {
      for (char32_t c = first; c <= last; ++c) list.push_back(c);
    };
    add('A', 'Z');
    add('a', 'z');
    add('0', '9');
    for (char c : std::string_view("#%&*+-=<>?!$^~:;,./|_()[]{}`@\"\\"))
      list.push_back(static_cast<unsigned char>(c));
    // The code page's pictures, but for the blank of code 255.
    for (int b = 1; b < 255; ++b)
      if (b < 32 || b > 126) list.push_back(kCp437ToUnicode[static_cast<std::size_t>(b)]);
    add(0x0100, 0x024F);  // Latin extended
    add(0x0391, 0x03A1);  // Greek
    add(0x03A3, 0x03C9);
    add(0x0400, 0x0482);  // Cyrillic
    add(0x048A, 0x04FF);
    add(0x1E00, 0x1EFF);  // Latin extended additional
    add(0x2801, 0x28FF);  // Braille patterns
    return list;
  }();
  return pool;
}

std::optional<char32_t> GlyphCharacter(int glyph) {
  // Code 0 is no character, 32 and 255 the blank of empty tiles. A quote is its own: the
  // art is written with escapes where its quotes would end it.
  if (glyph == 0 || glyph == 32 || glyph == 255) return std::nullopt;
  return kCp437ToUnicode[static_cast<std::size_t>(glyph)];
}

std::optional<char32_t> OwnCharacter(Tile tile) {
  if (tile == Tile{}) return U' ';
  if (IsTextElement(tile.element)) return GlyphCharacter(tile.colour);
  return GlyphCharacter(GlyphOf[tile.element]);
}

class CharacterChooser {
 public:
  char32_t For(Tile tile) {
    const int key = tile.element << 8 | tile.colour;
    if (const auto found = chosen_.find(key); found != chosen_.end()) return found->second;
    char32_t c = 0;
    if (const auto own = OwnCharacter(tile); own && !taken_.count(*own)) {
      c = *own;
    } else {
      while (taken_.count(SpareCharacters()[next_])) ++next_;
      c = SpareCharacters()[next_];
    }
    taken_.insert(c);
    chosen_[key] = c;
    order_.emplace_back(c, tile);
    return c;
  }
  const std::vector<std::pair<char32_t, Tile>>& order() const { return order_; }

 private:
  std::map<int, char32_t> chosen_;
  std::set<char32_t> taken_;
  std::vector<std::pair<char32_t, Tile>> order_;
  std::size_t next_ = 0;
};

}  // namespace

WrittenArt WriteTileArt(const Board& board, const std::vector<TextRun>& runs) {
  CharacterChooser chooser;
  WrittenArt art;
  std::set<std::pair<int, int>> inRuns;
  for (const TextRun& run : runs)
    for (int k = 0; k < static_cast<int>(run.glyphs.size()); ++k) inRuns.emplace(run.x + k, run.y);
  for (int y = 1; y <= kPlayHeight; ++y) {
    std::string row;
    std::size_t kept = 0;
    for (int x = 1; x <= kPlayWidth; ++x) {
      const char32_t c = inRuns.count({x, y})
                             ? U' '
                             : chooser.For({board.ElementGrid(x, y), board.ColorGrid(x, y)});
      row += Utf8(c);
      if (c != U' ') kept = row.size();
    }
    row.resize(kept);
    art.rows += row + "\n";
  }
  // Missing rows are blank: blank rows at the end are left out.
  while (art.rows.size() >= 2 && art.rows.ends_with("\n\n")) art.rows.pop_back();
  if (art.rows == "\n") art.rows.clear();
  for (const auto& [c, tile] : chooser.order()) {
    const auto glyph = ByteOfCharacter(c);
    art.legend += Quoted(Utf8(c)) + " = " + Quoted(TileWords(tile, glyph)) + "\n";
  }
  return art;
}

}  // namespace tessaly::authoring
