// One change to a document as the editing functions make it: it opens an undo step,
// keeps what it is about to change, and can be refused, putting all of it back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/edit_history.h"
#include "editing/tile_editing.h"

namespace tessaly::editing {

class DocumentChange {
 public:
  DocumentChange(WorldDocument& document, const std::string& label);
  ~DocumentChange();
  DocumentChange(const DocumentChange&) = delete;
  DocumentChange& operator=(const DocumentChange&) = delete;

  // Call before changing board b, the header or the board count.
  void Keep(int b);
  void KeepHeader();
  // The boards an undo and a redo of this change show, where it is not the first board it
  // changes (a change of the boards' order).
  void Shows(int onUndo, int onRedo);
  // Puts back what this change kept and fails with `reason`.
  Status Refuse(const std::string& reason);
  // Refuses the change when board b is past a limit of the format.
  Status CheckLimits(int b);

  WorldDocument& document;
  Game& game;

 private:
  std::vector<BoardSnapshot> kept_;
  std::optional<WorldHeader> header_;
  int boardCount_;
};

// "Board 3 is not a board of this world", or nothing for a board of it.
Status CheckBoard(const WorldDocument& document, int board);
// The same for a tile of the play area.
Status CheckTile(const WorldDocument& document, int board, int x, int y);

}  // namespace tessaly::editing
