#include "editing/document_checks.h"

#include "checker/check_world.h"
#include "checker/finding_codes.h"
#include "codec/board_decoder.h"
#include "editing/creature_editing.h"
#include "play/make_game.h"
#include "play/world_reader.h"

namespace tessaly::editing {
namespace {

// The document's world as the player would load it, every board decoded: what the checker
// sees is what a player will get.
Result<std::unique_ptr<Game>> LoadedCopy(const WorldDocument& document) {
  const auto bytes = document.WorldBytes();
  if (!bytes) return bytes.failure();
  auto game = MakeGame();
  if (!LoadWorld(*game, *bytes, document.game().state.WorldFileName))
    return Failure{"the world cannot be read back"};
  for (int b = 1; b <= document.BoardCount(); ++b)
    if (!game->board(b).Loaded) DecodeBoard(*game, b);
  return game;
}

}  // namespace

std::vector<Finding> CheckDocument(const WorldDocument& document) {
  const auto game = LoadedCopy(document);
  if (!game) return {Finding{Severity::kError, 0, 0, -1, game.reason(), codes::kUnreadableWorld}};
  return CheckWorld(**game);
}

std::vector<ProgramFinding> CheckProgramText(const WorldDocument& document, int board, int slot,
                                             const std::string& text) {
  std::vector<ProgramFinding> found;
  if (!document.IsBoard(board) || !IsSlotNumber(slot)) return found;
  const auto loaded = LoadedCopy(document);
  if (!loaded) return found;
  Game& game = **loaded;
  const std::string program = ProgramText(text);
  Creature& c = game.creature(board, slot);
  c.Code = program;
  c.Length = static_cast<std::int16_t>(program.size());
  // The checker names each text once, at the first creature holding it.
  for (const Finding& f : CheckWorld(game)) {
    if (f.board != board || f.slot < 1 || f.line < 0) continue;
    if (f.slot == slot || game.creature(board, f.slot).Code == program)
      found.push_back(ProgramFinding{f.line, f.severity, f.what});
  }
  return found;
}

}  // namespace tessaly::editing
