#include "demo_world/demo_boards.h"

#include <string>

#include "format/catalogue.h"

namespace tessaly {
namespace {

constexpr int kTitle = 1;
constexpr int kStart = 2;
constexpr int kCellar = 3;

void SetTile(Game& game, int b, int x, int y, int element, int colour) {
  game.board(b).ElementGrid(x, y) = static_cast<std::uint8_t>(element);
  game.board(b).ColorGrid(x, y) = static_cast<std::uint8_t>(colour);
}

// A decoded board with its ring; exits are memory values (1 = none).
Board& StartBoard(Game& game, int b, const std::string& name) {
  Board& board = game.board(b);
  board = Board{};
  board.BoardName = name;
  board.BoardNameLength = static_cast<std::uint8_t>(name.size());
  board.ExitNorth = board.ExitSouth = board.ExitWest = board.ExitEast = 1;
  board.Loaded = true;
  for (int y = 0; y < kGridHeight; ++y)
    for (int x = 0; x < kGridWidth; ++x)
      if (!InPlayArea(x, y)) board.ElementGrid(x, y) = kLine;
  return board;
}

Creature& AddCreature(Game& game, int b, int element, int colour, int x, int y, int cycle) {
  int slot = 1;
  while (!game.creature(b, slot).Dead) ++slot;
  Creature& c = game.creature(b, slot);
  c = Creature{};
  c.Xloc = c.NewXloc = static_cast<std::uint8_t>(x);
  c.Yloc = c.NewYloc = static_cast<std::uint8_t>(y);
  c.Cycle = c.Cyclesleft = static_cast<std::int16_t>(cycle);
  c.ID = static_cast<std::int16_t>(element);
  c.Number = static_cast<std::uint8_t>(slot);
  c.Dead = false;
  c.Follower = c.Leader = -1;
  SetTile(game, b, x, y, element, colour);
  game.board(b).CreatureCount = static_cast<std::int16_t>(slot);
  return c;
}

void AddPlayer(Game& game, int b, int x, int y) {
  AddCreature(game, b, kPlayer, 0x1F, x, y, 1);
  game.board(b).EnterX = static_cast<std::uint8_t>(x);
  game.board(b).EnterY = static_cast<std::uint8_t>(y);
}

void WriteText(Game& game, int b, int x, int y, const std::string& text, int element) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != ' ') SetTile(game, b, x + static_cast<int>(i), y, element, text[i]);
}

void Frame(Game& game, int b, int element, int colour) {
  for (int x = 1; x <= kPlayWidth; ++x) {
    SetTile(game, b, x, 1, element, colour);
    SetTile(game, b, x, kPlayHeight, element, colour);
  }
  for (int y = 1; y <= kPlayHeight; ++y) {
    SetTile(game, b, 1, y, element, colour);
    SetTile(game, b, kPlayWidth, y, element, colour);
  }
}

void BuildTitle(Game& game) {
  StartBoard(game, kTitle, "Title");
  Frame(game, kTitle, kNormal, 0x01);
  WriteText(game, kTitle, 24, 9, "TESSALY DEMO", 52);  // yellow text
  WriteText(game, kTitle, 18, 12, "Press P to play this world", kWhiteText);
  WriteText(game, kTitle, 19, 14, "Arrows move, shift shoots", 49);  // cyan text
  AddPlayer(game, kTitle, 30, 20);
}

void BuildStart(Game& game) {
  Board& board = StartBoard(game, kStart, "The Courtyard");
  board.ExitEast = kCellar;
  Frame(game, kStart, kSolid, 0x0E);
  for (int y = 2; y <= 24; ++y)
    if (y != 12) SetTile(game, kStart, 40, y, kNormal, 0x0E);
  SetTile(game, kStart, 40, 12, kDoor, 0x1F);  // the blue door
  SetTile(game, kStart, kPlayWidth, 12, kEmpty, 0);
  for (int x = 8; x <= 14; x += 2) SetTile(game, kStart, x, 5, kGem, 0x0B);
  for (int x = 8; x <= 12; x += 2) SetTile(game, kStart, x, 8, kAmmo, 0x03);
  SetTile(game, kStart, 16, 8, kTorch, 0x06);
  SetTile(game, kStart, 18, 8, kTorch, 0x06);
  SetTile(game, kStart, 6, 20, kKey, 0x09);  // blue key
  for (int x = 20; x <= 30; ++x) SetTile(game, kStart, x, 17, kBreakable, 0x02);
  for (int y = 3; y <= 6; ++y) SetTile(game, kStart, 28, y, kWater, 0x1F);
  AddPlayer(game, kStart, 4, 12);
  Creature& guide = AddCreature(game, kStart, kObject, 0x0F, 10, 14, 3);
  guide.P1 = 1;  // a smiling face
  guide.Code =
      "@Guide\r#end\r:touch\r$Welcome to the demo!\r\rTake the gems, ammo and torches.\r"
      "The blue key opens the door to the east;\rbeyond it a passage leads down.\r\r"
      "!hints;Any more hints?\r!bye;Thank you, goodbye\r#end\r"
      ":hints\rThe lion hunts you down; the bear is slow.\r"
      "Hold Shift with an arrow key to shoot.\r#end\r:bye\rGood luck!\r#end";
  guide.Length = static_cast<std::int16_t>(guide.Code.size());
  AddCreature(game, kStart, kLion, 0x0C, 48, 6, 2).P1 = 3;
  AddCreature(game, kStart, kRuffian, 0x0D, 52, 18, 1).P1 = 4;
  AddCreature(game, kStart, kBear, 0x06, 46, 20, 3).P1 = 5;
  AddCreature(game, kStart, kPassage, 0x3F, 56, 3, 0).P3 = kCellar - 1;
}

void BuildCellar(Game& game) {
  Board& board = StartBoard(game, kCellar, "The Cellar");
  board.ExitWest = kStart;
  board.Dark = true;
  Frame(game, kCellar, kSolid, 0x08);
  SetTile(game, kCellar, 1, 12, kEmpty, 0);
  for (int x = 10; x <= 50; x += 8) SetTile(game, kCellar, x, 10, kGem, 0x0D);
  for (int y = 4; y <= 20; ++y) SetTile(game, kCellar, 30, y, kBreakable, 0x06);
  AddPlayer(game, kCellar, 2, 12);
  AddCreature(game, kCellar, kPassage, 0x3F, 56, 22, 0).P3 = kStart - 1;
  AddCreature(game, kCellar, kTiger, 0x0B, 44, 8, 2).P1 = 3;
  AddCreature(game, kCellar, kShark, 0x07, 20, 18, 3);
}

// Every slot in use: rows of tigers and spinning guns that shoot on every turn, lions,
// ruffians, bears and objects between them, in a walled yard with room to move. The first
// object is a music box that plays its tune in a loop.
void BuildCrowd(Game& game) {
  StartBoard(game, kStart, "The Crowd");
  Frame(game, kStart, kSolid, 0x0E);
  AddPlayer(game, kStart, 30, 24);
  static constexpr int kKinds[] = {kTiger, kSpinningGun, kLion, kRuffian, kBear, kObject};
  int placed = 1;
  for (int y = 3; y <= 22 && placed < kSlotCount; y += 1)
    for (int x = 3 + y % 2; x <= 57 && placed < kSlotCount; x += 4) {
      const int kind = kKinds[placed % 6];
      Creature& c = AddCreature(game, kStart, kind, 0x0C + placed % 4, x, y, 1 + placed % 3);
      c.P1 = static_cast<std::uint8_t>(placed % 9);
      if (kind == kTiger) c.P2 = 9;  // fires on every turn
      if (kind == kObject)
        c.Code = placed == 5 ? "#cycle 1\r:l\r#play q cdefgab\r#l"
                             : "#cycle 1\r:loop\r/rndp\r#shoot seek\r#send loop";
      c.Length = static_cast<std::int16_t>(c.Code.size());
      ++placed;
    }
}

// A world header of `boards` boards that starts play on the start board.
void StartHeader(Game& game, int boards, const char* name) {
  game.header = WorldHeader{};
  game.header.MagicMark = {255, 255};
  game.header.BoardCount = static_cast<std::int16_t>(boards + 1);
  game.header.StartBoard = kStart - 1;
  game.header.health = 100;
  game.header.WorldName.Assign(name);
}

}  // namespace

void BuildStressWorld(Game& game) {
  StartHeader(game, kStressBoards, "STRESS");
  game.header.ammo = 100;
  BuildTitle(game);
  BuildCrowd(game);
}

void BuildDemoWorld(Game& game) {
  StartHeader(game, kDemoBoards, "DEMO");
  BuildTitle(game);
  BuildStart(game);
  BuildCellar(game);
}

}  // namespace tessaly
