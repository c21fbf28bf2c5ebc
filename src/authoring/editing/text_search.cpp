/*
 * Searches and replaces text in two places: the programs of creatures and the text tiles of the
 * boards. FindText lists matches by position, and ReplaceMatch takes one of them later, so it
 * first checks that the text still stands there. ReplaceAll takes no matches; it searches the
 * document as it is now, board by board. SentNamesChanged tells which object names a replacement
 * would alter while other programs on the board still send to them.
 */
#include "editing/text_search.h"

#include <algorithm>
#include <cctype>

#include "editing/creature_editing.h"
#include "editing/creature_fields.h"
#include "editing/document_change.h"
#include "editing/tile_plotting.h"
#include "format/catalogue.h"

namespace tessaly::editing {
namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, and board
// characters may be above 127.
char Folded(char c, bool matchCase) {
  return matchCase ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Where `query` starts in `text` at or after `from`; npos for nowhere.
std::size_t Find(const std::string& text, const TextQuery& query, std::size_t from) {
  // An empty query would match at every position, and loops that move on by the query's length
  // would then stand still forever.
  if (query.text.empty()) return std::string::npos;
  // The start is clamped to the end of the text, so a column left over from a longer line finds
  // nothing instead of reading past it.
  const auto found =
      std::search(text.begin() + static_cast<long>(std::min(from, text.size())), text.end(),
                  query.text.begin(), query.text.end(), [&query](char a, char b) {
                    return Folded(a, query.matchCase) == Folded(b, query.matchCase);
                  });
  return found == text.end() ? std::string::npos : static_cast<std::size_t>(found - text.begin());
}

// A carriage return separates lines rather than ending them, so "a\rb\r" gives "a", "b" and "",
// and empty code gives one empty line. Joined relies on this to give back the same text.
std::vector<std::string> Lines(const std::string& code) {
  std::vector<std::string> lines(1);
  for (char c : code) {
    if (c == '\r')
      lines.emplace_back();
    else
      lines.back().push_back(c);
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string code;
  for (std::size_t i = 0; i < lines.size(); ++i) code += (i ? "\r" : "") + lines[i];
  return code;
}

// The search goes on after the text just put in, so a replacement that contains the query is not
// replaced again: "a" to "aa" turns "aaa" into "aaaaaa", with matches at 0, 2 and 4.
std::string ReplacedIn(std::string text, const TextQuery& query, const std::string& with) {
  for (std::size_t at = Find(text, query, 0); at != std::string::npos;
       at = Find(text, query, at + with.size()))
    text.replace(at, query.text.size(), with);
  return text;
}

// The first slot of each program of the board, sharers left out.
std::vector<int> Programs(const WorldDocument& document, int board) {
  // Slots count from 1 and the array from 0, hence the -1 on each index.
  std::vector<int> slots;
  const auto& creatures = document.game().creatures[board - 1];
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& c = creatures[s - 1];
    if (c.Dead || c.Code.empty() || !HasProgram(static_cast<std::uint8_t>(c.ID))) continue;
    const auto shared = std::find_if(slots.begin(), slots.end(), [&](int earlier) {
      const Creature& e = creatures[earlier - 1];
      return e.ID == c.ID && e.Code == c.Code;
    });
    // Creatures of the same element with the same code count as one program, so its matches are
    // listed once, under the lowest slot.
    if (shared == slots.end()) slots.push_back(s);
  }
  return slots;
}

// The reason given when a match no longer fits the document.
const std::string kGone = "the text found is no longer there: search again";

// A board text: a run of text tiles on one row, its characters their colour bytes.
struct TextRun {
  // Row before column, the order in which TextRuns fills them.
  int y = 0;
  int x = 0;
  std::string text;
};

std::vector<TextRun> TextRuns(const Board& board) {
  std::vector<TextRun> runs;
  // Rows are read separately, so a run ends at the right edge even if the next row begins with
  // text. Text tiles of different colours side by side form one run. The first tile of a run adds
  // it to the list, so runs.back() exists when its character is appended.
  for (int y = 1; y <= kPlayHeight; ++y) {
    for (int x = 1; x <= kPlayWidth; ++x) {
      if (!IsTextElement(board.ElementGrid(x, y))) continue;
      if (x == 1 || !IsTextElement(board.ElementGrid(x - 1, y))) runs.push_back({y, x, ""});
      runs.back().text.push_back(static_cast<char>(board.ColorGrid(x, y)));
    }
  }
  return runs;
}

void FindInProgram(const WorldDocument& document, int board, int slot, const TextQuery& query,
                   std::vector<TextMatch>& found) {
  // Searching line by line keeps a match from spanning a line break and gives it a line and
  // column, both from 0. Matches do not overlap: "aa" is found once in "aaa".
  const std::vector<std::string> lines = Lines(document.game().creature(board, slot).Code);
  for (std::size_t line = 0; line < lines.size(); ++line)
    for (std::size_t at = Find(lines[line], query, 0); at != std::string::npos;
         at = Find(lines[line], query, at + query.text.size()))
      found.push_back({board, slot, static_cast<int>(line), static_cast<int>(at), lines[line]});
}

Status ReplaceInProgram(WorldDocument& document, const TextMatch& match, const TextQuery& query,
                        const std::string& with) {
  if (!IsSlotNumber(match.slot)) return Failure{kGone};
  std::vector<std::string> lines = Lines(document.game().creature(match.board, match.slot).Code);
  // The query must start exactly at the stored column; a match further along the line does not
  // count, since that is another one.
  if (match.line >= static_cast<int>(lines.size()) ||
      Find(lines[match.line], query, match.column) != static_cast<std::size_t>(match.column))
    return Failure{kGone};
  std::string& line = lines[match.line];
  line.replace(match.column, query.text.size(), with);
  // The whole program is set again, not just the line.
  return SetProgram(document, match.board, match.slot, Joined(lines));
}

// The run rewritten from its first tile; its element and its colour come from the tile
// the match starts on.
Status ReplaceInText(WorldDocument& document, const TextMatch& match, const TextQuery& query,
                     const std::string& with) {
  // For board text the match's column is x and its line is y. The check comes first because the
  // grids are read at that place below.
  if (!InPlayArea(match.column, match.line)) return Failure{"the board text is not there"};
  const Board& board = document.game().board(match.board);
  int start = match.column;
  while (start > 1 && IsTextElement(board.ElementGrid(start - 1, match.line))) --start;
  std::string old;
  for (int x = start; x <= kPlayWidth && IsTextElement(board.ElementGrid(x, match.line)); ++x)
    old.push_back(static_cast<char>(board.ColorGrid(x, match.line)));
  // Offsets in the run count from its first tile: with the run starting at x 5, a match at x 8 is
  // at offset 3.
  if (Find(old, query, match.column - start) != static_cast<std::size_t>(match.column - start))
    return Failure{kGone};
  std::string text = old;
  text.replace(match.column - start, query.text.size(), with);
  const std::uint8_t element = board.ElementGrid(match.column, match.line);
  // Covers the longer of the two texts. From x 10, going from 5 characters to 8 gives end 18, and
  // tiles 15 to 17 must be empty; going from 5 to 3 gives end 15, and tiles 13 and 14 are emptied.
  const int end = start + static_cast<int>(std::max(old.size(), text.size()));
  // Room is checked before the change is opened, so a text that does not fit leaves the board
  // untouched. The width is tested before the grid is read.
  for (int x = start + static_cast<int>(old.size()); x < end; ++x)
    if (x > kPlayWidth || board.ElementGrid(x, match.line) != kEmpty)
      return Failure{"the new text is longer than the board text and the tiles after it"};
  DocumentChange change(document, "Replace");
  for (int x = start; x < end; ++x) {
    const std::size_t i = static_cast<std::size_t>(x - start);
    const TileContent tile = i < text.size()
                                 ? TileContent{element, static_cast<std::uint8_t>(text[i]), {}}
                                 : TileContent{kEmpty, 0, {}};
    if (Status done = PutTile(change, match.board, x, match.line, tile); !done) return done;
  }
  // The limits are checked once, after the whole run is in place.
  return change.CheckLimits(match.board);
}

// Looks for "name:" anywhere in the code, in either case, without parsing commands; the same words
// in shown text count as well.
bool SendsTo(const std::string& code, const std::string& name) {
  return Find(code, TextQuery{name + ":", false}, 0) != std::string::npos;
}

}  // namespace

std::vector<TextMatch> FindText(const WorldDocument& document, const TextQuery& query) {
  std::vector<TextMatch> found;
  if (query.text.empty()) return found;
  for (int b = 1; b <= document.BoardCount(); ++b) {
    for (int slot : Programs(document, b)) FindInProgram(document, b, slot, query, found);
    // Creature slots start at 1, so slot 0 is free to mark a match in board text.
    for (const TextRun& run : TextRuns(document.game().board(b)))
      for (std::size_t at = Find(run.text, query, 0); at != std::string::npos;
           at = Find(run.text, query, at + query.text.size()))
        found.push_back({b, 0, run.y, run.x + static_cast<int>(at), run.text});
  }
  return found;
}

Status ReplaceMatch(WorldDocument& document, const TextMatch& match, const TextQuery& query,
                    const std::string& with) {
  // The board number comes from an earlier search and is used as an index below, so it is checked
  // before anything else.
  if (Status checked = CheckBoard(document, match.board); !checked) return checked;
  StepGroup step(document, "Replace");
  if (match.slot == 0) return ReplaceInText(document, match, query, with);
  return ReplaceInProgram(document, match, query, with);
}

Status ReplaceAll(WorldDocument& document, const TextQuery& query, const std::string& with) {
  // Nothing to look for counts as success, and no step is opened.
  if (query.text.empty()) return {};
  StepGroup step(document, "Replace all");
  for (int b = 1; b <= document.BoardCount(); ++b) {
    for (int slot : Programs(document, b)) {
      // This refers into the document, so the new text is worked out and compared before
      // SetProgram writes, and the reference is not used afterwards.
      const std::string& code = document.game().creature(b, slot).Code;
      const std::string replaced = ReplacedIn(code, query, with);
      if (replaced == code) continue;
      if (Status done = SetProgram(document, b, slot, replaced); !done)
        return Failure{"board " + std::to_string(b) + ": " + done.reason()};
    }
    // Right to left, so a replaced text does not move the matches still to come on its row.
    std::vector<TextMatch> texts;
    for (const TextRun& run : TextRuns(document.game().board(b)))
      for (std::size_t at = Find(run.text, query, 0); at != std::string::npos;
           at = Find(run.text, query, at + query.text.size()))
        texts.push_back({b, 0, run.y, run.x + static_cast<int>(at), run.text});
    // With "aba" starting at x 3 and "a" becoming "xx", the matches are at 3 and 5. Replacing the
    // one at 5 first leaves the other at 3; the other way round, the second would have moved to 6
    // and been refused as gone.
    for (auto match = texts.rbegin(); match != texts.rend(); ++match) {
      if (Status done = ReplaceInText(document, *match, query, with); !done)
        return Failure{"board " + std::to_string(b) + ": " + done.reason()};
    }
  }
  return {};
}

std::vector<std::string> SentNamesChanged(const WorldDocument& document, const TextQuery& query,
                                          const std::string& with,
                                          const std::vector<TextMatch>& changed) {
  std::vector<std::string> names;
  for (const TextMatch& match : changed) {
    // An object's name is the first line of its program when that starts with "@"; other matches
    // cannot rename anything.
    if (match.slot == 0 || match.line != 0 || match.lineText.empty() || match.lineText[0] != '@')
      continue;
    const std::string name = match.lineText.substr(1);
    std::string renamed = match.lineText;
    // The column has to lie within the stored line, as it does in matches from FindText. A
    // replacement that leaves the line the same is skipped.
    renamed.replace(match.column, query.text.size(), with);
    if (renamed == match.lineText) continue;
    const auto& creatures = document.game().creatures[match.board - 1];
    const Creature& own = creatures[match.slot - 1];
    // Just the creatures of the same board are asked. Those with the same code as the named one
    // are passed over, so an object that sends to itself is not reported.
    const bool sentTo = std::any_of(creatures.begin(), creatures.end(), [&](const Creature& c) {
      return !c.Dead && c.Code != own.Code && SendsTo(c.Code, name);
    });
    // Several matches can fall in one name, or several objects can share it; the old name is
    // listed once.
    if (sentTo && std::find(names.begin(), names.end(), "@" + name) == names.end())
      names.push_back("@" + name);
  }
  return names;
}

}  // namespace tessaly::editing
