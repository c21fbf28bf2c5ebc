/*
 * Builds a document's Game, either as a new two-board world or from a file's bytes, and encodes it
 * back to bytes. Both ways in fill the boards first and end with SetBoardCount, which brings the
 * document's count, the header's and the current board into line.
 */
#include "editing/world_document.h"

#include <algorithm>
#include <string_view>

#include "codec/board_decoder.h"
#include "codec/world_encoder.h"
#include "editing/board_creatures.h"
#include "format/catalogue.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "state/quiet_seams.h"

namespace tessaly::editing {

// The document's game shows nothing: a refusal comes back as the reason it gives.
struct DocumentPlatform : QuietSeams {};

WorldDocument::WorldDocument()
    : platform_(std::make_unique<DocumentPlatform>()),
      game_(MakeGame(Seams{nullptr, platform_.get()})) {}

// Defined here, where DocumentPlatform is complete, because the unique_ptr needs the whole type to
// delete it.
WorldDocument::~WorldDocument() = default;

std::unique_ptr<WorldDocument> WorldDocument::NewWorld() {
  std::unique_ptr<WorldDocument> document(new WorldDocument());
  Game& game = *document->game_;
  game.header.MagicMark = {255, 255};
  // StartBoard counts from 0, so 1 is board 2, "First board"; CurrentBoard below counts from 1 and
  // means the title board.
  game.header.StartBoard = 1;
  game.header.health = 100;
  MakeEmptyBoard(game, 1, "Title");
  MakeEmptyBoard(game, 2, "First board");
  game.state.CurrentBoard = 1;
  document->SetBoardCount(2);
  return document;
}

Result<std::unique_ptr<WorldDocument>> WorldDocument::FromWorldBytes(
    std::vector<std::uint8_t> bytes, const std::string& name) {
  std::unique_ptr<WorldDocument> document(new WorldDocument());
  Game& game = *document->game_;
  if (const Status loaded = LoadWorld(game, std::move(bytes), name); !loaded)
    return loaded.failure();
  const int boards = BoardsInFile(game);
  if (boards < 1) return Failure{name + " holds no board"};
  for (int b = 1; b <= boards; ++b) {
    // Boards that loading has already decoded are left alone; each board then gets its slots
    // closed up to 1..n.
    if (!game.board(b).Loaded) DecodeBoard(game, b);
    CloseSlotGaps(game, b);
  }
  document->SetBoardCount(boards);
  return document;
}

Result<std::vector<std::uint8_t>> WorldDocument::WorldBytes() const {
  return EncodeWorld(*game_, boards_);
}

void WorldDocument::SetBoardCount(int boards) {
  boards_ = boards;
  // As the reader counts them: one more than the records, at most the most boards.
  game_->header.BoardCount = static_cast<std::int16_t>(std::min(boards + 1, kBoardCount));
  // After boards are removed the current one may lie past the end; it falls back to the title
  // board.
  if (!IsBoardNumber(game_->state.CurrentBoard) || game_->state.CurrentBoard > boards)
    game_->state.CurrentBoard = 1;
}

void SyncWorldFlags(Game& game) {
  for (std::size_t k = 0; k < game.state.WorldFlags.size(); ++k) {
    const std::string flag = game.header.FlagText[k].Meant();
    const auto first = flag.find_first_not_of(' ');
    // Trims spaces at both ends: "  DOOR " has its first letter at 2 and its last at 5, giving 4
    // characters. A flag of spaces alone becomes "".
    game.state.WorldFlags[k] = first == std::string::npos
                                   ? ""
                                   : flag.substr(first, flag.find_last_not_of(' ') - first + 1);
  }
}

}  // namespace tessaly::editing
