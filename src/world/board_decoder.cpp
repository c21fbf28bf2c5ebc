// DecodeBoard: one board record of the open world file into the board's records.
#include <algorithm>
#include <span>

#include "world/byte_reader.h"
#include "world/catalogue.h"
#include "world/game.h"
#include "world/world_reader.h"

namespace tessaly {
namespace {

constexpr std::size_t kNameWidth = 50;
constexpr std::size_t kBoardNameKept = 33;
constexpr std::size_t kMessageWidth = 58;
constexpr std::size_t kMessageKept = 42;
constexpr std::size_t kCreatureRecordSize = 33;

void ReadHead(ByteReader& in, Board& board) {
  in.Skip(2);  // the size field only serves the board scan
  board.BoardNameLength = in.U8();
  const std::string field = in.Text(kNameWidth);
  board.BoardName = field.substr(0, std::min<std::size_t>(board.BoardNameLength, kBoardNameKept));
}

// Fills the play area row by row; a file that ends leaves the remaining tiles empty.
void ReadTileRuns(ByteReader& in, Board& board) {
  int x = 0;
  int y = 1;
  while (!(x == kPlayWidth && y == kPlayHeight)) {
    const int count = in.U8();
    const std::uint8_t element = in.U8();
    const std::uint8_t colour = in.U8();
    if (in.Short()) return;
    for (int i = 0; i < count; ++i) {
      if (++x == kPlayWidth + 1) {
        ++y;
        x = 1;
      }
      if (y > kPlayHeight) return;
      board.ElementGrid(x, y) = element;
      board.ColorGrid(x, y) = colour;
    }
  }
}

// Returns the number of status element records that follow.
int ReadBoardInformation(ByteReader& in, Board& board) {
  board.SpareByte1 = in.U8();
  board.Dark = in.U8() != 0;
  board.ExitNorth = static_cast<std::int16_t>(in.U8() + 1);
  board.ExitSouth = static_cast<std::int16_t>(in.U8() + 1);
  board.ExitWest = static_cast<std::int16_t>(in.U8() + 1);
  board.ExitEast = static_cast<std::int16_t>(in.U8() + 1);
  board.SpareByte2 = in.U8();
  board.MessageLength = in.U8();
  board.Message = in.Text(kMessageWidth).substr(0, kMessageKept);
  board.EnterX = in.U8();
  board.EnterY = in.U8();
  board.SpareWord = in.I16();
  in.Skip(16);
  const int records = std::clamp(in.I16() + 1, 0, kSlotCount);
  board.CreatureCount = static_cast<std::int16_t>(records);
  board.Loaded = true;
  return records;
}

void ReadCreatureRecord(ByteReader& in, Creature& c) {
  c.Xloc = c.NewXloc = in.U8();
  c.Yloc = c.NewYloc = in.U8();
  c.Xstep = in.I16();
  c.Ystep = in.I16();
  c.Cycle = c.Cyclesleft = in.I16();
  c.P1 = in.U8();
  c.P2 = in.U8();
  c.P3 = in.U8();
  c.Follower = in.I16();
  c.Leader = in.I16();
  c.UnderID = in.U8();
  c.UnderColor = in.U8();
  in.Skip(4);
  const std::int16_t instruction = in.I16();
  c.Currentinst = instruction < 0 ? 0 : instruction;
  c.Pointer = c.Currentinst;
  c.Length = in.I16();
  in.Skip(8);
}

// Where several creatures share a tile (the player on the passage it arrived by), the
// lowest slot stands on top and owns the tile's element; each one below is what the one
// above it holds underneath. Slots are placed in order, so the tile map still names the
// one placed last on the tile: the one just above this creature.
std::int16_t ElementOfCreature(Game& game, int b, const Creature& c) {
  const int above = game.CreatureAt(b).Get(c.Xloc, c.Yloc);
  if (above != 0) return game.creature(b, above).UnderID;
  return game.board(b).ElementGrid(c.Xloc, c.Yloc);
}

void PlaceCreature(Game& game, int b, int slot) {
  Creature& c = game.creature(b, slot);
  c.ID = ElementOfCreature(game, b, c);
  c.Number = static_cast<std::uint8_t>(slot);
  c.Dead = false;
  c.Harmful = IsHarmfulOnDecode(c.ID);
  // The name a program gives itself on its first line, so that messages to it by name
  // and its window title work before it has run (after a restore, say).
  if (!c.Code.empty() && c.Code.front() == '@') c.Name = c.Code.substr(1, c.Code.find('\r') - 1);
  if (c.ID == kBullet) {
    c.Walkdirection = DirectionOfStep(c.Xstep, c.Ystep);
    c.Harmful = true;
  }
  game.CreatureAt(b).Set(c.Xloc, c.Yloc, static_cast<std::uint8_t>(slot));
}

// A code length of -k shares the program of the slot k places earlier.
void ShareProgram(Game& game, int b, int slot) {
  Creature& c = game.creature(b, slot);
  const int k = -c.Length;
  if (k < 1 || k >= slot) return;
  c.Code = game.creature(b, slot - k).Code;
  c.Length = static_cast<std::int16_t>(c.Code.size());
}

void ReadCreatures(Game& game, int b, ByteReader& in, int records) {
  for (int slot = 1; slot <= records; ++slot) {
    Creature& c = game.creature(b, slot);
    ReadCreatureRecord(in, c);
    if (in.Short()) {
      c = Creature{};
      break;
    }
    if (!InPlayArea(c.Xloc, c.Yloc)) {
      if (c.Length > 0) in.Skip(static_cast<std::size_t>(c.Length));
      continue;
    }
    if (c.Length > 0) {
      c.Code = in.Text(static_cast<std::size_t>(c.Length));
      if (in.Short()) {
        c = Creature{};
        break;
      }
    } else {
      ShareProgram(game, b, slot);
    }
    PlaceCreature(game, b, slot);
  }
}

void LayRing(Board& board) {
  for (int y = 0; y < kGridHeight; ++y) {
    board.ElementGrid(0, y) = kLine;
    board.ElementGrid(kGridWidth - 1, y) = kLine;
  }
  for (int x = 0; x < kGridWidth; ++x) {
    board.ElementGrid(x, 0) = kLine;
    board.ElementGrid(x, kGridHeight - 1) = kLine;
  }
}

}  // namespace

void DecodeBoard(Game& game, int b) {
  if (!IsBoardNumber(b) || b > game.header.BoardCount || game.BoardOffsets[b] == 0) return;
  game.state.ScrollOpen = false;
  Board& board = game.board(b);
  board = Board{};
  game.CreatureAt(b).Clear();
  for (Creature& c : game.creatures[b - 1]) c = Creature{};

  const std::span<const std::uint8_t> file(game.worldFile);
  ByteReader in(file, static_cast<std::size_t>(game.BoardOffsets[b]));
  ReadHead(in, board);
  ReadTileRuns(in, board);
  const int records = ReadBoardInformation(in, board);
  ReadCreatures(game, b, in, records);
  LayRing(board);
}

}  // namespace tessaly
