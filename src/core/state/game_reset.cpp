/*
 * Puts a used game back to its defaults in place: first the records of boards that were loaded or
 * are current, then the state members, each replaced by a fresh value.
 */
#include "state/game_reset.h"

#include "state/game.h"

namespace tessaly {
namespace {

void ClearUsedRecords(Game& game) {
  for (int b = 1; b <= kBoardCount; ++b) ForgetBoardRecords(game, b);
  game.BoardOffsets.fill(0);
}

}  // namespace

void ForgetBoardRecords(Game& game, int b) {
  Board& board = game.board(b);
  if (!board.Loaded && b != game.state.CurrentBoard) return;
  board = Board{};
  for (Creature& c : game.creatures[b - 1]) c = Creature{};
  game.programIndex.Changed();
  game.CreatureAt(b).Clear();
}

void ResetGame(Game& game) {
  game.programIndex.Changed();
  // Must run before the state is replaced: the board check reads CurrentBoard, which a fresh
  // GameState sets to 0.
  ClearUsedRecords(game);
  game.worldFile.clear();
  game.worldOpen = false;
  game.header = WorldHeader{};
  game.state = GameState{};
  game.DrawnElement.Fill(255);
  game.DrawnColor.Fill(0);
  game.loop = LoopState{};
  game.keyboard = KeyboardState{};
  game.scroll = ScrollState{};
  game.sound = SoundState{};
  game.music = MusicState{};
  game.options = Options{};
  game.script = ScriptState{};
  game.random = Random{};
}

}  // namespace tessaly
