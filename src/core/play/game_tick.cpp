#include "play/game_tick.h"

#include "display/board_view.h"
#include "display/scroll_window.h"
#include "display/status_line.h"
#include "format/catalogue.h"
#include "pixels/screen.h"
#include "play/command_keys.h"
#include "play/creature_loop.h"
#include "rules/creature_removal.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

namespace {

void StepBlink(Game& game) {
  LoopState& loop = game.loop;
  if (loop.BlinkCountdown > 0) {
    --loop.BlinkCountdown;
    return;
  }
  loop.BlinkPhase = !loop.BlinkPhase;
  game.state.PlayerBlink = !game.state.PlayerBlink;
  loop.BlinkCountdown = 2;
}

bool TickMayRun(const Game& game) {
  const GameState& st = game.state;
  return st.Mode >= 0 && st.Mode <= 2 && st.GameActive && IsBoardNumber(st.CurrentBoard);
}

// Serves an open scroll window; returns false when the rest of the tick must not run.
bool ServeScrollWindow(Game& game) {
  ScrollState& scroll = game.scroll;
  if (KeyIsDown(game, kKeyEnter) || KeyIsDown(game, kKeyEscape)) {
    // The key that closes the window does nothing else: Escape would also quit the game.
    UseUpKey(game, kKeyEnter);
    UseUpKey(game, kKeyEscape);
    CloseTextWindow(game);
    return true;
  }
  if (KeyIsDown(game, kKeyDown)) {
    if (scroll.ScrollLineCount > 0) {
      ++scroll.ScrollCurrent;
      ShowTextWindow(game, "", scroll.ScrollCurrent);
    }
  } else if (KeyIsDown(game, kKeyUp)) {
    --scroll.ScrollCurrent;
    ShowTextWindow(game, "", scroll.ScrollCurrent);
  }
  return false;
}

void RenewGameOverMessage(Game& game) {
  const GameState& st = game.state;
  if (st.GameOver && st.health == 0 && game.current().MessageTime <= 1 && st.Mode == kModePlaying)
    ShowMessage(game, " Game Over - Press ESCAPE", 15);
}

void CountDownEnergizer(Game& game) {
  std::int16_t& time = game.header.EnergizerTime;
  if (time > 0) {
    --time;
    if (time == 12) PlayEnergizerWarning(game);
  }
  if (time <= 0) {
    Creature& player = game.player();
    player.Color = 31;
    // A board without a living player keeps slot 1 at (0, 0), on the ring: no tile there.
    if (InPlayArea(player.Xloc, player.Yloc))
      game.current().ColorGrid(player.Xloc, player.Yloc) = 31;
  }
}

// Slot 1 of the board being entered takes the player's part whatever a damaged file made
// of it, so that the arriving player can move.
void MakePlayer(Creature& p) {
  p.ID = kPlayer;
  p.Number = 1;
  p.Harmful = false;
  if (InPlayArea(p.Xloc, p.Yloc)) p.Dead = false;
}

// Moves the player's record of the destination board onto its arrival tile and shows it.
void EnterBoard(Game& game, int nb) {
  ClearPlayArea(game);
  Board& board = game.board(nb);
  Creature& p = game.creature(nb, 1);
  MakePlayer(p);
  CreatureMap& at = game.CreatureAt(nb);
  // The tile it stood on; a slot that stood nowhere must not open the ring.
  if (InPlayArea(p.NewXloc, p.NewYloc)) {
    board.ElementGrid(p.NewXloc, p.NewYloc) = p.UnderID;
    board.ColorGrid(p.NewXloc, p.NewYloc) = p.UnderColor;
  }
  if (InGrid(p.Xloc, p.Yloc)) {
    p.UnderID = board.ElementGrid(p.Xloc, p.Yloc);
    p.UnderColor = board.ColorGrid(p.Xloc, p.Yloc);
  }
  at.Set(p.NewXloc, p.NewYloc, 0);
  p.NewXloc = p.Xloc;
  p.NewYloc = p.Yloc;
  if (InGrid(p.Xloc, p.Yloc)) {
    board.ElementGrid(p.Xloc, p.Yloc) = kPlayer;
    board.ColorGrid(p.Xloc, p.Yloc) = 31;
  }
  at.Set(p.Xloc, p.Yloc, 1);
  RedrawBoard(game, nb);
}

void Redraw(Game& game) {
  RedrawBoard(game, game.state.CurrentBoard);
  StepMessageLine(game);
}

void HintDarkRoom(Game& game) {
  HintFlags& hints = game.state.hints;
  if (!game.current().Dark || hints.darkRoom) return;
  hints.darkRoom = true;
  ShowMessage(game, "Room is dark - you need to light a torch!", 10);
}

void RunTick(Game& game) {
  ++game.loop.ticks;
  StepBlink(game);
  if (!TickMayRun(game)) return;
  GameState& st = game.state;
  if (!st.Running) {
    const Creature& player = game.player();
    if (InGrid(player.Xloc, player.Yloc)) MarkTile(game, st.CurrentBoard, player.Xloc, player.Yloc);
    RedrawBoard(game, st.CurrentBoard);
  }
  game.sound.SoundThisTick = false;
  PollKeys(game);
  if (st.ScrollOpen && !ServeScrollWindow(game)) return;
  if (!HandleCommandKeys(game)) return;
  RenewGameOverMessage(game);
  RunCreatures(game);
  RebuildCreatureMap(game);
  if (st.Running) CountDownEnergizer(game);
  ChangeBoard(game);
  if (st.Running) Redraw(game);
  PresentScreen(game, game.loop.BlinkPhase);
  HintDarkRoom(game);
}

}  // namespace

void ChangeBoard(Game& game) {
  GameState& st = game.state;
  const int nb = st.PendingBoard;
  // A board number from outside the world's range leads nowhere.
  if (nb != 0 && nb != st.CurrentBoard && IsBoardNumber(nb)) {
    // A window opened in this tick stays open over the new board (decoding a board for
    // the first time would close it).
    const bool windowOpen = st.ScrollOpen;
    EnterBoard(game, nb);
    if (windowOpen) {
      st.ScrollOpen = true;
      RedrawTextWindow(game);
    }
  }
  st.PendingBoard = 0;
}

void GameTick(Game& game) {
  RunTick(game);
  // A tick that ended before its frame was shown still leaves its status line painted.
  PaintPendingStatusLine(game);
}

}  // namespace tessaly
