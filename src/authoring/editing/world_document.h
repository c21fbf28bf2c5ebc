// A world being edited: every board decoded into a Game made with quiet seams, so the
// game's own records, writer, renderer and checker work on it unchanged. The document also
// keeps the undo history.
//
// Boards are numbered as the game numbers them: 1 is the title board, 2..BoardCount() the
// others; a source file and the checker's findings use the same numbers. Creature slots
// are the game's too: 1..255, slot 1 the player's record on the board. The document keeps
// every board's creatures in slots 1..n without a gap, as a world file holds them, so the
// slot numbers shown while editing are those of the saved world.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/edit_history.h"
#include "format/result.h"
#include "state/game.h"

namespace tessaly::editing {

class WorldDocument {
 public:
  // A title board and one empty board with the player in its middle; play starts on it.
  static std::unique_ptr<WorldDocument> NewWorld();
  // From a world file's bytes (a .qor, or a saved game); refused, with the reader's
  // reason, when they are not a world. `name` stands for the file in messages.
  static Result<std::unique_ptr<WorldDocument>> FromWorldBytes(std::vector<std::uint8_t> bytes,
                                                               const std::string& name);
  ~WorldDocument();
  WorldDocument(const WorldDocument&) = delete;
  WorldDocument& operator=(const WorldDocument&) = delete;

  // The world file's bytes, or why they cannot be made (a board too large for its record).
  Result<std::vector<std::uint8_t>> WorldBytes() const;

  // The records, for drawing and reading. Change nothing through it: every change goes
  // through the editing functions, so undo covers it and the limits hold.
  Game& game() { return *game_; }
  const Game& game() const { return *game_; }
  int BoardCount() const { return boards_; }
  bool IsBoard(int board) const { return board >= 1 && board <= boards_; }

  // Changed since it was opened, made or last marked saved (an undo back to the saved
  // state counts as unchanged).
  bool Modified() const { return history_.Position() != savedAt_; }
  void MarkSaved() { savedAt_ = history_.Position(); }

  // For the editing functions and their undo history.
  EditHistory& history() { return history_; }
  const EditHistory& history() const { return history_; }
  void SetBoardCount(int boards);

 private:
  WorldDocument();

  std::unique_ptr<struct DocumentPlatform> platform_;  // outlives the game it serves
  std::unique_ptr<Game> game_;
  int boards_ = 0;
  EditHistory history_;
  long savedAt_ = 0;
};

// The running game's flags from the header's, as loading a world sets them: the checker
// reads them there.
void SyncWorldFlags(Game& game);

}  // namespace tessaly::editing
