/*
 * Walks a whole PlayState without changing it and stops at the first check that fails. The open
 * world and the game-wide numbers come first, then the boards in order, with their exits and
 * creature slots. The helpers only answer yes or no; CheckStateValidity words the refusal and
 * names the board at fault.
 */
#include "play/state_validity.h"

#include <string>

namespace tessaly {

namespace {

bool BoardOrNone(int b) {
  return b == 0 || IsBoardNumber(b);
}

bool SlotLinkValid(int link) {
  return link >= -1 && link <= kSlotCount;
}

bool CreatureValid(const Creature& c) {
  // A dead slot passes whatever its other numbers say.
  if (c.Dead) return true;
  // Where a program stands is its interpreter's to check, as for a saved game.
  return InGrid(c.Xloc, c.Yloc) && InGrid(c.NewXloc, c.NewYloc) && SlotLinkValid(c.Follower) &&
         SlotLinkValid(c.Leader);
}

bool BoardValid(const PlayState& state, int b) {
  const Board& board = state.board(b);
  if (board.CreatureCount < 0 || board.CreatureCount > kSlotCount) return false;
  for (int exit : {board.ExitNorth, board.ExitSouth, board.ExitWest, board.ExitEast})
    if (!BoardOrNone(exit)) return false;
  // Boards count from 1 but this array from 0; CreatureCount does not limit the loop.
  for (const Creature& c : state.creatures[b - 1])
    if (!CreatureValid(c)) return false;
  return true;
}

bool GameValid(const PlayState& state) {
  const GameState& g = state.state;
  if (g.Mode != kModeTitle && g.Mode != kModeNoWorld && g.Mode != kModePlaying) return false;
  if (!BoardOrNone(g.CurrentBoard) || !BoardOrNone(g.PendingBoard)) return false;
  // The check above lets 0 through, but only kModeNoWorld may go without a current board.
  if (g.Mode != kModeNoWorld && !IsBoardNumber(g.CurrentBoard)) return false;
  const ScrollState& s = state.scroll;
  return BoardOrNone(s.scrollOwnerBoard) && s.ScrollLineCount >= 0 &&
         s.ScrollLineCount <= kScrollChoices && s.ScrollCurrent >= 0 &&
         s.ScrollCurrent <= kScrollChoices + 1 && state.loop.Speed <= 9;
}

}  // namespace

Status CheckStateValidity(const PlayState& state) {
  if (!state.worldOpen || !GameValid(state))
    return Failure{"the state file holds a game that cannot be played"};
  for (int b = 1; b <= kBoardCount; ++b)
    if (!BoardValid(state, b))
      return Failure{"the state file holds a board that cannot be played (board " +
                     std::to_string(b) + ")"};
  return {};
}

}  // namespace tessaly
