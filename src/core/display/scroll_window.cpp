// The scroll window over the middle of the board.
#include "display/scroll_window.h"

#include <algorithm>
#include <cmath>

#include "display/board_view.h"
#include "format/catalogue.h"
#include "pixels/screen.h"
#include "state/game.h"
#include "text/labels.h"

namespace tessaly {

namespace {

// Screen cells, counted from 0 at the top left.
constexpr int kFrameLeft = 6;
constexpr int kFrameRight = 53;
constexpr int kTextLeft = 8;    // first cell of the blue inside
constexpr int kTextRight = 51;  // last cell of the blue inside
constexpr int kTopRow = 3;
constexpr int kTitleRow = 4;
// Rows 6 to 20 hold text; row 5, between title and text, carries a rule that the fill and the
// frame's sides must skip.
constexpr int kFirstTextRow = 6;
constexpr int kLastTextRow = 20;
constexpr int kBottomRow = 21;
// The selected row: text line ScrollCurrent, counted from 0, lands here, and CloseTextWindow acts
// on the choice of that line.
constexpr int kMiddleRow = 12;
constexpr int kChoiceTextColumn = 12;

constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kBlue = 1;
constexpr std::uint8_t kLightRed = 12;
constexpr std::uint8_t kPurple = 13;
constexpr std::uint8_t kYellow = 14;
constexpr std::uint8_t kWhite = 15;

constexpr std::uint8_t kChoiceMarker = 16;
constexpr std::uint8_t kRightPointer = 174;
constexpr std::uint8_t kLeftPointer = 175;
constexpr std::uint8_t kDot = 249;

void Cell(Game& game, std::uint8_t glyph, int column, int row, std::uint8_t fg, std::uint8_t bg) {
  DrawCell(game.screen, glyph, column, row, fg, bg, false);
}

// Inside the blue area only: nothing of a long line spills over the frame.
void TextCell(Game& game, char ch, int column, int row, std::uint8_t fg) {
  if (column < kTextLeft || column > kTextRight) return;
  // A clipped character still advances the reader, so a line scrolled out above the window keeps
  // its number and its choice.
  if (row < kFirstTextRow || row > kLastTextRow) return;
  Cell(game, static_cast<std::uint8_t>(ch), column, row, fg, kBlue);
}

void DrawFrame(Game& game) {
  // With ends 0 the outer cells get glyph 0. A joins of 198 is mirrored to 181 on the right, while
  // 209 and 207 serve both sides.
  auto rule = [&](int row, std::uint8_t ends, std::uint8_t joins, std::uint8_t middle) {
    Cell(game, ends == 0 ? 0 : 198, kFrameLeft, row, kWhite, kBlack);
    Cell(game, joins, kFrameLeft + 1, row, kWhite, kBlack);
    for (int c = kTextLeft; c <= kTextRight; ++c) Cell(game, middle, c, row, kWhite, kBlack);
    Cell(game, joins == 198 ? 181 : joins, kFrameRight - 1, row, kWhite, kBlack);
    Cell(game, ends == 0 ? 0 : 181, kFrameRight, row, kWhite, kBlack);
  };
  rule(kTopRow, 1, 209, 205);
  rule(kTitleRow + 1, 0, 198, 205);
  rule(kBottomRow, 1, 207, 205);
  for (int row = kTitleRow; row <= kLastTextRow; ++row) {
    if (row == kTitleRow + 1) continue;
    Cell(game, 0, kFrameLeft, row, kWhite, kBlack);
    Cell(game, 179, kFrameLeft + 1, row, kWhite, kBlack);
    Cell(game, 179, kFrameRight - 1, row, kWhite, kBlack);
    Cell(game, 0, kFrameRight, row, kWhite, kBlack);
  }
}

// Runs at each drawing, title row included; without it characters of the previous position would
// remain beside shorter lines.
void FillInside(Game& game) {
  for (int row = kTitleRow; row <= kLastTextRow; ++row) {
    if (row == kTitleRow + 1) continue;
    for (int c = kTextLeft; c <= kTextRight; ++c) Cell(game, 0, c, row, kBlue, kBlue);
  }
}

// Dots stand at columns 10, 15 and so on to 50; a row outside the text rows draws nothing.
void DottedLine(Game& game, int row) {
  if (row < kFirstTextRow || row > kLastTextRow) return;
  for (int c = 10; c <= 50; c += 5) Cell(game, kDot, c, row, kYellow, kBlue);
}

// Rounds to the nearest whole number, halves to the even neighbour.
int RoundEven(double value) {
  // A half goes to the even side: 26.5 gives 26, while 27.5 gives 28.
  return static_cast<int>(RoundHalfEven(value));
}

// Reads a window text line by line, drawing it and registering its choices.
class TextReader {
 public:
  TextReader(Game& game, int row) : game_(game), scroll_(game.scroll), row_(row) {}

  void Read(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      Take(text, i);
      // Set after Take, so that Take sees whether the previous character ended a line; '$' and '!'
      // are markers only there.
      atLineStart_ = text[i] == '\r';
      // Lines below the window are neither counted nor registered: with ScrollCurrent 0 a long
      // text fills rows 12 to 20 and ScrollLineCount stops at 9.
      if (row_ >= kBottomRow) break;
    }
  }
  int row() const { return row_; }

 private:
  // The choice entry being read, or nullptr past the hundredth.
  ScrollChoice* Entry() {
    if (scroll_.ScrollChoice < 1 || scroll_.ScrollChoice > kScrollChoices) return nullptr;
    return &scroll_.ScrollText[static_cast<std::size_t>(scroll_.ScrollChoice)];
  }

  void EndLine() {
    // Must run before row_ moves on and choice_ is cleared. It replaces the owner's name, which
    // DrawTitle would otherwise show.
    if (choice_ && row_ == kMiddleRow)
      scroll_.ScrollTitle =
          "\xAE"
          "Press ENTER to select this"
          "\xAF";
    // Only a line whose ';' was read uses up an entry; after any other line the next choice takes
    // the same one.
    if (choice_) ++scroll_.ScrollChoice;
    ++lineNumber_;
    ++row_;
    ++scroll_.ScrollLineCount;
    column_ = kTextLeft;
    centred_ = readingLabel_ = choice_ = false;
    // Long texts appear line by line.
    PresentScreen(game_, game_.loop.BlinkPhase);
  }

  void StartCentred(const std::string& text, std::size_t at) {
    centred_ = true;
    std::size_t end = text.find('\r', at + 1);
    if (end == std::string::npos) end = text.size();
    const double length = static_cast<double>(end - at - 1);
    // A line too wide for the window starts at its left edge.
    column_ = std::max(RoundEven(29 - length / 2), kTextLeft - 1);
  }

  void StartChoice() {
    // Only the upper edge needs a test, as Read stops once row_ reaches the bottom rule.
    if (row_ >= kFirstTextRow) Cell(game_, kChoiceMarker, 10, row_, kPurple, kBlue);
    readingLabel_ = true;
    if (ScrollChoice* entry = Entry()) {
      *entry = ScrollChoice{};  // a "!" line without ";" leaves nothing behind
      scroll_.ScrollLineNo[static_cast<std::size_t>(scroll_.ScrollChoice)] =
          static_cast<std::int16_t>(lineNumber_);
    }
  }

  // The order of the branches decides the meaning: a '$' or '!' inside a label belongs to the
  // label, and a second ';' is part of the choice's text. For "!go on;Go on" the entry holds label
  // "goon" and text "Goon", while the window shows "Go on" from column 12.
  void Take(const std::string& text, std::size_t i) {
    const char c = text[i];
    if (c == '\r') {
      EndLine();
    } else if (c == '$' && atLineStart_) {
      StartCentred(text, i);
    } else if (readingLabel_ && c != ';') {
      if (ScrollChoice* entry = Entry(); entry && c != ' ') entry->label += c;
    } else if (choice_) {
      if (ScrollChoice* entry = Entry(); entry && c != ' ') entry->text += c;
      TextCell(game_, c, column_, row_, kWhite);
      ++column_;
    } else if (c == '!' && atLineStart_) {
      StartChoice();
    } else if (c == ';' && readingLabel_) {
      readingLabel_ = false;
      choice_ = true;
      column_ = kChoiceTextColumn;
    } else {
      // Advancing first puts a plain line's first character at column 9, which leaves column 8
      // free for the pointer on the middle row.
      ++column_;
      TextCell(game_, c, column_, row_, centred_ ? kWhite : kYellow);
    }
  }

  Game& game_;
  ScrollState& scroll_;
  int row_;
  int column_ = kTextLeft;
  int lineNumber_ = 0;
  bool atLineStart_ = true;
  bool centred_ = false;
  bool readingLabel_ = false;
  bool choice_ = false;
};

void DrawTitle(Game& game) {
  const std::string& title = game.scroll.ScrollTitle;
  const double length = static_cast<double>(title.size());
  // Here halves round up: a title of 5 characters gives 27.5 and starts at column 28. A title too
  // wide starts at column 8 and is cut at 51.
  int column = static_cast<int>(std::floor(30 - length / 2 + 0.5));
  column = std::max(column, kTextLeft);
  for (std::size_t i = 0; i < title.size() && column <= kTextRight; ++i, ++column)
    Cell(game, static_cast<std::uint8_t>(title[i]), column, kTitleRow, kYellow, kBlue);
}

std::string OwnerName(Game& game) {
  const ScrollState& scroll = game.scroll;
  // Falls back to the current board when no valid owner board is set; without a valid slot the
  // title stays empty.
  int board = scroll.scrollOwnerBoard;
  if (!IsBoardNumber(board)) board = game.state.CurrentBoard;
  if (!IsBoardNumber(board) || !IsSlotNumber(scroll.ScrollOwner)) return {};
  return game.creature(board, scroll.ScrollOwner).Name;
}

}  // namespace

void ShowTextWindow(Game& game, std::string_view text, int firstLine) {
  ScrollState& scroll = game.scroll;
  // The limit is the line count of the previous drawing, so this must run before the count is
  // reset below.
  scroll.ScrollCurrent = static_cast<std::int16_t>(
      std::clamp<int>(firstLine, 0, std::max<int>(scroll.ScrollLineCount, 0)));
  if (!text.empty()) scroll.ScrollStoredText = std::string(text);
  const std::string body = scroll.ScrollStoredText;
  scroll.ScrollLineCount = 0;
  scroll.ScrollChoice = 1;
  // The next board redraw repaints everything under the window.
  for (int x = 6; x <= 54; ++x)
    for (int y = 3; y <= 22; ++y) game.DrawnElement(x, y) = 255;
  // An open window keeps its frame while the text scrolls; RedrawTextWindow draws it itself.
  if (!game.state.ScrollOpen) DrawFrame(game);
  FillInside(game);

  // Position 0 puts the first line at row 12 and position 6 at row 6; from 7 on, the first lines
  // lie above the window and are read but clipped.
  const int firstRow = kMiddleRow - scroll.ScrollCurrent;
  if (firstRow > kFirstTextRow) DottedLine(game, firstRow - 1);
  // Set before the text is read, because a choice on the middle row overwrites it, and drawn only
  // afterwards.
  scroll.ScrollTitle = OwnerName(game);
  for (std::size_t i = 1; i < scroll.ScrollText.size(); ++i) {
    scroll.ScrollText[i] = ScrollChoice{};
    scroll.ScrollLineNo[i] = 0;
  }
  TextReader reader(game, firstRow);
  reader.Read(body);
  if (reader.row() < kLastTextRow) DottedLine(game, reader.row() + 1);
  DrawTitle(game);
  // The pointers come after the text, so they stay on top of a wide line that reaches columns 8 or
  // 51.
  Cell(game, kLeftPointer, kTextLeft, kMiddleRow, kLightRed, kBlue);
  Cell(game, kRightPointer, kTextRight, kMiddleRow, kLightRed, kBlue);
  game.state.ScrollOpen = true;
  PresentScreen(game, game.loop.BlinkPhase);
}

void RedrawTextWindow(Game& game) {
  if (!game.state.ScrollOpen) return;
  DrawFrame(game);
  ShowTextWindow(game, "", game.scroll.ScrollCurrent);
}

void CloseTextWindow(Game& game) {
  GameState& st = game.state;
  ScrollState& scroll = game.scroll;
  st.ScrollOpen = false;
  // The owner hears the choice on its own board, even when the player has left it.
  const int board =
      IsBoardNumber(scroll.scrollOwnerBoard) ? scroll.scrollOwnerBoard : st.CurrentBoard;
  for (std::size_t i = 1; i < scroll.ScrollText.size(); ++i) {
    ScrollChoice& entry = scroll.ScrollText[i];
    // The text test also rules out unused entries, whose line number 0 would match when
    // ScrollCurrent is 0.
    if (!entry.text.empty() && scroll.ScrollLineNo[i] == scroll.ScrollCurrent &&
        !entry.label.empty() && IsBoardNumber(board) && IsSlotNumber(scroll.ScrollOwner)) {
      JumpToLabel(game, board, scroll.ScrollOwner, ":" + entry.label);
      // The owner acts in this same tick.
      game.creature(board, scroll.ScrollOwner).Cyclesleft = 0;
    }
    entry = ScrollChoice{};
    scroll.ScrollLineNo[i] = 0;
  }
  // ShowTextWindow marked the cells under the window as changed, so this redraw covers the window
  // with the board again.
  RedrawBoard(game, st.CurrentBoard);
}

// Each '\r' starts another line, so "a\r" gives "a" and an empty line, and an empty text gives one
// empty line. A '!' line without ';' is shown empty.
std::vector<std::string> ShownLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\r', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.front() == '$') {
      line.remove_prefix(1);
    } else if (!line.empty() && line.front() == '!') {
      const auto semicolon = line.find(';');
      line = semicolon == std::string_view::npos ? std::string_view() : line.substr(semicolon + 1);
    }
    lines.emplace_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

std::optional<std::string> ChoiceLabelOf(std::string_view line) {
  if (line.empty() || line.front() != '!') return std::nullopt;
  const auto semicolon = line.find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  auto withoutBlanks = [](std::string_view part) {
    std::string kept;
    for (char c : part)
      if (c != ' ') kept += c;
    return kept;
  };
  // The line begins with '!', so semicolon is at least 1 and the subtraction cannot wrap.
  std::string label = withoutBlanks(line.substr(1, semicolon - 1));
  if (label.empty() || withoutBlanks(line.substr(semicolon + 1)).empty()) return std::nullopt;
  return label;
}

// Trailing blanks do not count as cut. A plain line has room for 43 characters, columns 9 to 51,
// and a choice's text for 40, columns 12 to 51.
bool LineFitsWindow(std::string_view line) {
  const auto last = line.find_last_not_of(' ');
  if (last == std::string_view::npos) return true;
  // The column the line's last visible character is drawn in, as the reader draws it.
  int column = kTextLeft + static_cast<int>(last) + 1;
  if (line.front() == '$') {
    const double length = static_cast<double>(line.size() - 1);
    // last counts the '$' as index 0, which makes up for the start column lying one cell left of
    // the text.
    column = std::max(RoundEven(29 - length / 2), kTextLeft - 1) + static_cast<int>(last);
  } else if (line.front() == '!') {
    const auto semicolon = line.find(';');
    // Nothing visible follows the ';', so nothing can be cut; the label itself is not drawn.
    if (semicolon == std::string_view::npos || semicolon >= last) return true;
    column = kChoiceTextColumn + static_cast<int>(last - semicolon - 1);
  }
  return column <= kTextRight;
}

}  // namespace tessaly
