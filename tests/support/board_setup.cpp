#include "support/board_setup.h"

#include "format/catalogue.h"
#include "play/game_tick.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "state/keyboard.h"

namespace tessaly::testing {

void TickWith(Game& game, std::initializer_list<int> keys) {
  for (int code : keys) KeyDown(game, code);
  GameTick(game);
  for (int code : keys) KeyUp(game, code);
}

Board& LoadBlankBoard(Game& game, int b) {
  Board& board = game.board(b);
  board = Board{};
  board.Loaded = true;
  board.EnterX = 30;
  board.EnterY = 12;
  for (int x = 0; x < kGridWidth; ++x) board.ElementGrid(x, 0) = board.ElementGrid(x, 26) = kLine;
  for (int y = 0; y < kGridHeight; ++y) board.ElementGrid(0, y) = board.ElementGrid(61, y) = kLine;
  for (auto& c : game.creatures[b - 1]) c = Creature{};
  game.CreatureAt(b).Clear();
  game.BoardOffsets[b] = 512 + b;
  if (game.header.BoardCount < b + 1) game.header.BoardCount = static_cast<std::int16_t>(b + 1);
  return board;
}

Creature& PutCreature(Game& game, int b, int slot, int id, int x, int y, int cycle) {
  Creature& c = game.creature(b, slot);
  c = Creature{};
  // The caller goes on to write the program.
  game.programIndex.Changed();
  c.Dead = false;
  c.ID = static_cast<std::int16_t>(id);
  c.Xloc = c.NewXloc = static_cast<std::uint8_t>(x);
  c.Yloc = c.NewYloc = static_cast<std::uint8_t>(y);
  c.Cycle = c.Cyclesleft = static_cast<std::int16_t>(cycle);
  c.Number = static_cast<std::uint8_t>(slot);
  game.board(b).ElementGrid(x, y) = static_cast<std::uint8_t>(id);
  game.CreatureAt(b).Set(x, y, static_cast<std::uint8_t>(slot));
  return c;
}

void PutTile(Game& game, int b, int x, int y, int element, std::uint8_t colour) {
  game.board(b).ElementGrid(x, y) = static_cast<std::uint8_t>(element);
  game.board(b).ColorGrid(x, y) = colour;
}

TestGame::TestGame() : game(MakeGame(platform.seams())) {
  platform.clock = &game->loop.ticks;
  StartUp(*game);
  LoadBlankBoard(*game, 1);
  PutCreature(*game, 1, 1, kPlayer, 30, 12).Color = 31;
  game->board(1).ColorGrid(30, 12) = 31;
  game->state.CurrentBoard = 1;
  game->state.Mode = kModeTitle;
  game->state.health = 100;
  game->state.GameActive = true;
  EnterMainLoop(*game);
}

void TestGame::Play() {
  game->state.Mode = kModePlaying;
  game->state.Running = true;
}

std::vector<int> TestGame::Sounds() const {
  std::vector<int> codes;
  for (const auto& [tick, code] : platform.positionsPlayed) codes.push_back(code);
  return codes;
}

}  // namespace tessaly::testing
