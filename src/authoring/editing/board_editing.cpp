/*
 * Adds, copies, deletes and reorders the boards of a document, and reads and sets one board's
 * information. An edit makes its checks first, then opens a DocumentChange and has it keep the
 * boards, and the header where that changes too, before writing to them. Deleting and moving share
 * one path, driven by a function from old board numbers to new ones: Renumber rewrites the
 * references while the boards are still in their old places, then Reorder moves the boards.
 * Queries about a board that does not exist answer with zero or an empty value.
 */
#include "editing/board_editing.h"

#include <algorithm>
#include <functional>

#include "codec/board_decoder.h"
#include "codec/board_encoder.h"
#include "editing/board_creatures.h"
#include "editing/document_change.h"
#include "format/catalogue.h"

namespace tessaly::editing {
namespace {

// Caps the message both when read and when written, so a stored length byte of 60 still yields at
// most 42 characters.
constexpr std::size_t kMessageKept = 42;

// Board numbers before and after a change of order: 0 where a board is gone.
using Renumbering = std::function<int(int)>;

// Every board's exits and passages, and the start board, follow the boards they named. An
// exit to a board that is gone leads nowhere; a passage to one leads to the title board.
void Renumber(DocumentChange& change, const Renumbering& newNumber) {
  // Must run before Reorder, which changes the board count that bounds the old numbers here and
  // takes the snapshots that have to carry the new references.
  Game& game = change.game;
  const int boards = change.document.BoardCount();
  for (int b = 1; b <= boards; ++b) {
    change.Keep(b);
    // Exits count boards from 1, with 1 for no exit; values outside 2..boards are left alone. With
    // board 3 of 5 deleted, an exit to 4 becomes 3 and an exit to 3 becomes 1.
    Board& board = game.board(b);
    for (std::int16_t* exit :
         {&board.ExitNorth, &board.ExitSouth, &board.ExitWest, &board.ExitEast})
      if (*exit > 1 && *exit <= boards)
        *exit = static_cast<std::int16_t>(std::max(newNumber(*exit), 1));
    for (Creature& c : game.creatures[b - 1]) {
      // P3 of a passage counts boards from 0, hence the + 1 and - 1. With board 3 deleted, P3 = 4
      // becomes 3, and P3 = 2, the deleted board itself, becomes 0.
      if (c.Dead || c.ID != kPassage || c.P3 + 1 > boards) continue;
      c.P3 = static_cast<std::uint8_t>(std::max(newNumber(c.P3 + 1), 1) - 1);
    }
  }
  change.KeepHeader();
  // StartBoard counts from 0 as well, while newNumber works from 1.
  const int start = game.header.StartBoard + 1;
  if (start >= 1 && start <= boards) {
    const int moved = newNumber(start);
    // When the start board is gone, play starts on board 2 of the new order, stored as 1. `boards`
    // is still the old count, so boards - 1 is the number left after a deletion.
    game.header.StartBoard =
        static_cast<std::int16_t>((moved == 0 ? std::min(2, boards - 1) : moved) - 1);
  }
}

// Puts the boards in their new places: board b of the old order becomes newNumber(b).
void Reorder(DocumentChange& change, const Renumbering& newNumber, int boardsAfter) {
  Game& game = change.game;
  const int boards = change.document.BoardCount();
  // Every board is copied before any is written back, because a board's new place may still hold
  // one that has not been moved.
  std::vector<BoardSnapshot> old;
  for (int b = 1; b <= boards; ++b) {
    change.Keep(b);
    old.push_back(SnapshotOf(game, b));
  }
  // A new number of 0 marks a deleted board, whose snapshot is not put back anywhere.
  for (const BoardSnapshot& snapshot : old)
    if (const int to = newNumber(snapshot.board)) RestoreSnapshot(game, snapshot, to);
  // After a deletion the last old place still holds a board that now also stands one place lower,
  // so it is blanked.
  for (int b = boardsAfter + 1; b <= boards; ++b) ResetBoard(game, b);
  change.KeepHeader();
  change.document.SetBoardCount(boardsAfter);
}

Status CheckRoom(const WorldDocument& document) {
  if (document.BoardCount() < kBoardCount) return {};
  return Failure{"a world holds at most " + std::to_string(kBoardCount) + " boards"};
}

// Callers give 0 for no exit, unlike the records, which use 1. That leaves 1 free to be refused as
// the title board.
Status CheckExit(const WorldDocument& document, int exit) {
  if (exit == 0 || (exit >= 2 && exit <= document.BoardCount())) return {};
  if (exit == 1) return Failure{"no exit can lead to the title board"};
  return Failure{"board " + std::to_string(exit) + " is not a board of this world"};
}

// The reverse of the std::max(exit, 1) in SetBoardInfo: a stored 1 or less reads as 0, no exit.
int ExitOf(std::int16_t stored) {
  return stored <= 1 ? 0 : stored;
}

}  // namespace

int MostBoards() {
  return kBoardCount;
}

Status AddBoard(WorldDocument& document, const std::string& name) {
  if (Status checked = CheckRoom(document); !checked) return checked;
  DocumentChange change(document, "Add board");
  // The place just past the last board. It is kept before it is filled, and counted as a board
  // only once it is complete.
  const int b = document.BoardCount() + 1;
  change.Keep(b);
  change.KeepHeader();
  MakeEmptyBoard(change.game, b, name);
  document.SetBoardCount(b);
  return {};
}

Status CopyBoard(WorldDocument& document, int board) {
  if (Status checked = CheckBoard(document, board); !checked) return checked;
  if (Status checked = CheckRoom(document); !checked) return checked;
  DocumentChange change(document, "Copy board");
  const int b = document.BoardCount() + 1;
  change.Keep(b);
  change.KeepHeader();
  // Existing boards keep their numbers because the copy goes to the end, so no references need
  // renumbering.
  RestoreSnapshot(change.game, SnapshotOf(change.game, board), b);
  document.SetBoardCount(b);
  return {};
}

// Split from DeleteBoard so that a caller can ask whether a deletion would be refused without
// changing the document.
Status CheckDeletion(const WorldDocument& document, int board) {
  if (Status checked = CheckBoard(document, board); !checked) return checked;
  if (board == 1) return Failure{"the title board cannot be deleted"};
  // The count includes the title board, so 2 means a single board to play.
  if (document.BoardCount() <= 2)
    return Failure{"a world keeps one board to play besides its title"};
  return {};
}

Status DeleteBoard(WorldDocument& document, int board) {
  if (Status checked = CheckDeletion(document, board); !checked) return checked;
  DocumentChange change(document, "Delete board");
  // Undone, the board is back in its place; done again, the next board takes it.
  change.Shows(board, board);
  // Deleting board 3 maps 2 to 2, 3 to 0 and 4 to 3.
  const Renumbering newNumber = [board](int b) { return b < board ? b : b == board ? 0 : b - 1; };
  Renumber(change, newNumber);
  Reorder(change, newNumber, document.BoardCount() - 1);
  return {};
}

Status MoveBoard(WorldDocument& document, int from, int to) {
  if (Status checked = CheckBoard(document, from); !checked) return checked;
  if (Status checked = CheckBoard(document, to); !checked) return checked;
  if (from == 1 || to == 1) return Failure{"the title board stays first"};
  // Returns before a DocumentChange is opened, as there is nothing to move.
  if (from == to) return {};
  DocumentChange change(document, "Move board");
  change.Shows(from, to);
  // The boards between the two places shift by one towards the gap. Moving 2 to 4 maps 2 to 4, 3
  // to 2 and 4 to 3; moving 4 to 2 maps 4 to 2, 2 to 3 and 3 to 4.
  const Renumbering newNumber = [from, to](int b) {
    if (b == from) return to;
    if (from < to && b > from && b <= to) return b - 1;
    if (from > to && b >= to && b < from) return b + 1;
    return b;
  };
  Renumber(change, newNumber);
  Reorder(change, newNumber, document.BoardCount());
  return {};
}

BoardInfo InfoOf(const WorldDocument& document, int board) {
  if (!document.IsBoard(board)) return {};
  const Board& b = document.game().boards[board - 1];
  // The message field is fixed-width in the file; its length byte says how much is meant.
  const std::string message =
      b.Message.substr(0, std::min<std::size_t>(b.MessageLength, kMessageKept));
  return BoardInfo{b.BoardName,
                   ExitOf(b.ExitNorth),
                   ExitOf(b.ExitSouth),
                   ExitOf(b.ExitWest),
                   ExitOf(b.ExitEast),
                   b.Dark,
                   message};
}

Status SetBoardInfo(WorldDocument& document, int board, const BoardInfo& info) {
  if (Status checked = CheckBoard(document, board); !checked) return checked;
  // All four exits are checked before the change is opened, so a bad one leaves the board as it
  // was.
  for (int exit : {info.exitNorth, info.exitSouth, info.exitWest, info.exitEast})
    if (Status checked = CheckExit(document, exit); !checked) return checked;
  DocumentChange change(document, "Board information");
  change.Keep(board);
  Board& b = change.game.board(board);
  b.BoardName = info.name.substr(0, kBoardNameKept);
  // Taken from the shortened name, not from info.name: 40 characters are stored as 33 with a
  // length of 33, which fits the byte.
  b.BoardNameLength = static_cast<std::uint8_t>(b.BoardName.size());
  b.ExitNorth = static_cast<std::int16_t>(std::max(info.exitNorth, 1));
  b.ExitSouth = static_cast<std::int16_t>(std::max(info.exitSouth, 1));
  b.ExitWest = static_cast<std::int16_t>(std::max(info.exitWest, 1));
  b.ExitEast = static_cast<std::int16_t>(std::max(info.exitEast, 1));
  b.Dark = info.dark;
  b.Message = info.message.substr(0, kMessageKept);
  b.MessageLength = static_cast<std::uint8_t>(b.Message.size());
  // Checked last, when the new name and message are already in the board.
  return change.CheckLimits(board);
}

int CreatureCount(const WorldDocument& document, int board) {
  return document.IsBoard(board) ? LiveCreatures(document.game(), board) : 0;
}

int MostCreatures() {
  return kSlotCount;
}

long EncodedSize(const WorldDocument& document, int board) {
  // Measured on the board as it stands now, so it follows each edit; SizeLimit gives the figure to
  // hold it against.
  return document.IsBoard(board) ? BoardRecordSize(document.game(), board) : 0;
}

long SizeLimit() {
  return kLargestBoardRecord;
}

}  // namespace tessaly::editing
