/*
 * Converts between [[text]] tables and the text tiles of a board, in both directions. Reading
 * checks a table's place, colour and characters, then writes one tile a character; TextRuns scans
 * the grid and gathers such tiles into runs again. Both rest on the same layout: a text tile keeps
 * its colour in its element and the character's byte in ColorGrid.
 */
#include "source/board_texts.h"

#include "format/catalogue.h"
#include "source/problem_codes.h"
#include "source/text_codec.h"

namespace tessaly::authoring {
namespace {

const std::vector<std::string_view> kTextKeys = {"at", "colour", "text"};

// The text colours run blue, green, cyan, red, purple, yellow, white, as the elements do.
std::optional<int> TextElementOf(std::string_view word) {
  // The text elements lie in the order of the colour numbers, so colour 3 becomes kBlueText + 2.
  // TextColourWord undoes this sum, and the two must change together.
  for (int c = 1; c <= 7; ++c)
    if (word == ColorName(c)) return kBlueText + c - 1;
  return std::nullopt;
}

std::optional<int> ReadColour(const Fields& text) {
  const toml::node* node = text.Node("colour");
  if (!node) {
    text.Error(codes::kBadValue, "a text needs its colour: colour = \"yellow\"");
    return std::nullopt;
  }
  // Empty when the value is not a string, so colour = 3 and an unknown word end in the same
  // message.
  const auto word = node->value_exact<std::string>();
  const auto element = word ? TextElementOf(*word) : std::nullopt;
  if (!element)
    text.Error(*node, codes::kBadValue,
               "colour needs a text colour: blue, green, cyan, red, purple, yellow or white");
  return element;
}

// The stored bytes of each line of the text. A line break ends a line, and only a break:
// "♪" is the glyph of the byte 13, as in the art.
std::optional<std::vector<std::string>> ReadLines(const Fields& text) {
  const toml::node* node = text.Node("text");
  if (!node) {
    text.Error(codes::kBadValue, "a text needs its characters: text = \"HELLO\"");
    return std::nullopt;
  }
  const auto written = node->value_exact<std::string>();
  if (!written) {
    text.Error(*node, codes::kBadValue, "text needs its characters in quotes");
    return std::nullopt;
  }
  std::vector<std::string> lines;
  std::string_view rest(*written);
  // Runs once more after each break: "AB\nC" gives "AB" and then "C", and a text that ends in a
  // break has an empty last line. Without a break, find returns npos, which min turns into the end
  // of the text.
  for (bool more = true; more;) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    more = end < rest.size();
    std::string_view line = rest.substr(0, end);
    // Drops the carriage return of a Windows line break, which would otherwise be taken as part of
    // the line.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Converted only after the split, since a stored byte 13 is a glyph here and not a line end.
    // The stored size is also what DrawText counts as tiles.
    auto stored = StoredText(line);
    if (!stored) {
      text.Error(*node, codes::kNotInCodePage, stored.reason());
      return std::nullopt;
    }
    lines.push_back(*std::move(stored));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return lines;
}

void DrawText(const Fields& text, Board& out) {
  // All three are read before the test, so a table with several mistakes has each of them
  // reported.
  const auto at = text.Pair("at", 1, kPlayWidth);
  const auto element = ReadColour(text);
  const auto lines = ReadLines(text);
  if (!at || !element || !lines) return;
  const auto [x, y] = *at;
  // Pair holds x and y to one range, up to kPlayWidth, so the height needs its own check.
  if (y > kPlayHeight) {
    text.Error(*text.Node("at"), codes::kBadValue, "at y needs a whole number from 1 to 25");
    return;
  }
  for (std::size_t k = 0; k < lines->size(); ++k) {
    const std::string& line = (*lines)[k];
    const long row = y + static_cast<long>(k);
    // The last tile is x + size - 1: "HELLO" at x = 5 ends at 9. An empty line always fits the
    // width but still needs a row on the board. The check comes before the line's first write, so
    // the grid is never written outside the play area; lines above a refused one stay drawn.
    if (row > kPlayHeight || x + static_cast<long>(line.size()) - 1 > kPlayWidth) {
      text.Error(*text.Node("text"), codes::kTextOffBoard,
                 "the text runs off the board: line " + std::to_string(k + 1) + " ends past x = " +
                     std::to_string(kPlayWidth) + " or y = " + std::to_string(kPlayHeight));
      return;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
      const int tx = static_cast<int>(x) + static_cast<int>(i);
      out.ElementGrid(tx, static_cast<int>(row)) = static_cast<std::uint8_t>(*element);
      out.ColorGrid(tx, static_cast<int>(row)) = static_cast<std::uint8_t>(line[i]);
    }
  }
}

}  // namespace

void ReadBoardTexts(const Fields& board, Board& out) {
  const toml::node* node = board.Node("text");
  if (!node) return;
  const toml::array* list = node->as_array();
  // This test is what allows the loop to use as_table() without checking it.
  if (!list || !list->is_array_of_tables()) {
    board.Error(*node, codes::kBadValue, "texts are written as [[text]] tables");
    return;
  }
  // In source order, so where two texts overlap the later one wins.
  for (const toml::node& entry : *list) {
    const Fields text(*entry.as_table(), board.document(), board.problems(), kTextKeys);
    DrawText(text, out);
  }
}

std::vector<TextRun> TextRuns(const Board& board) {
  std::vector<TextRun> runs;
  for (int y = 1; y <= kPlayHeight; ++y) {
    // A run ends at another element or at the edge. With one text colour on x = 3 to 5, `end`
    // stops at 6, the run has three glyphs and the scan goes on at 6. On a tile that is no text
    // `end` stays at x, and the max below still moves on by one.
    for (int x = 1; x <= kPlayWidth;) {
      const int element = board.ElementGrid(x, y);
      int end = x;
      while (IsTextElement(element) && end <= kPlayWidth && board.ElementGrid(end, y) == element)
        ++end;
      if (end - x >= 2) {
        TextRun run{x, y, element, {}};
        for (int k = x; k < end; ++k) run.glyphs += static_cast<char>(board.ColorGrid(k, y));
        runs.push_back(std::move(run));
      }
      x = std::max(end, x + 1);
    }
  }
  return runs;
}

std::string TextColourWord(int element) {
  return std::string(ColorName(element - kBlueText + 1));
}

}  // namespace tessaly::authoring
