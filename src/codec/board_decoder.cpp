// DecodeBoard: one board record of the open world file into the board's records.
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "codec/board_decoder.h"
#include "format/byte_reader.h"
#include "format/catalogue.h"
#include "format/element_mark.h"
#include "format/world_header_io.h"
#include "state/game.h"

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

// Fills the play area row by row, each run a row piece at a time; a file that ends leaves
// the remaining tiles empty.
void ReadTileRuns(ByteReader& in, Board& board) {
  constexpr int kTiles = kPlayWidth * kPlayHeight;
  int filled = 0;
  while (filled < kTiles) {
    const int count = in.U8();
    const std::uint8_t element = in.U8();
    const std::uint8_t colour = in.U8();
    if (in.Short()) return;
    const int end = std::min(filled + count, kTiles);
    while (filled < end) {
      const int x = filled % kPlayWidth + 1;
      const int y = filled / kPlayWidth + 1;
      const int n = std::min(end - filled, kPlayWidth + 1 - x);
      std::fill_n(&board.ElementGrid(x, y), n, element);
      std::fill_n(&board.ColorGrid(x, y), n, colour);
      filled += n;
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

std::int16_t Word(const std::uint8_t* at) {
  return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}

// A whole record from its bytes at once: the loading of a large world is mostly this.
// Returns the element the record is marked with, if it is.
std::optional<std::uint8_t> DecodeCreatureRecord(const std::uint8_t* r, Creature& c) {
  c.Xloc = c.NewXloc = r[0];
  c.Yloc = c.NewYloc = r[1];
  c.Xstep = Word(r + 2);
  c.Ystep = Word(r + 4);
  c.Cycle = c.Cyclesleft = Word(r + 6);
  c.P1 = r[8];
  c.P2 = r[9];
  c.P3 = r[10];
  c.Follower = Word(r + 11);
  c.Leader = Word(r + 13);
  c.UnderID = r[15];
  c.UnderColor = r[16];
  // As stored: StartingInstruction settles negative values.
  c.Currentinst = Word(r + 21);
  c.Pointer = c.Currentinst;
  c.Length = Word(r + 23);
  return MarkedElement(r + kElementMarkOffset);
}

// A record cut short by the end of the file: the missing bytes read as zero.
std::optional<std::uint8_t> ReadCreatureRecord(ByteReader& in, Creature& c) {
  if (const std::uint8_t* whole = in.Peek(kCreatureRecordSize)) {
    const auto marked = DecodeCreatureRecord(whole, c);
    in.Skip(kCreatureRecordSize);
    return marked;
  }
  std::array<std::uint8_t, kCreatureRecordSize> bytes{};
  for (std::uint8_t& byte : bytes) byte = in.U8();
  return DecodeCreatureRecord(bytes.data(), c);
}

// A slot made free again. Copying an empty string keeps the buffer for the program read
// into it next, where a fresh record would free it and allocate again.
void ResetKeepingBuffers(Creature& c) {
  static const Creature kFreeSlot{};
  c = kFreeSlot;
}

// A record marked with its element is that element. Otherwise, where several creatures
// share a tile (the player on the passage it arrived by), the lowest slot stands on top and
// owns the tile's element; each one below is what the one above it holds underneath. Slots
// are placed in order, so the tile map still names the one placed last on the tile: the
// one just above this creature.
std::int16_t ElementOfCreature(Game& game, int b, const Creature& c,
                               std::optional<std::uint8_t> marked) {
  if (marked) return *marked;
  const int above = game.CreatureAt(b).Get(c.Xloc, c.Yloc);
  if (above != 0) return game.creature(b, above).UnderID;
  return game.board(b).ElementGrid(c.Xloc, c.Yloc);
}

// The name a program has given itself by the time it reached its position: that of the
// last "@" line starting at or before it, else that of its first line. So messages to it
// by name and its window title work before it has run, and go on working after a restore.
void NameFromProgram(Creature& c) {
  const std::string& code = c.Code;
  constexpr std::size_t kNone = std::string::npos;
  std::size_t named = !code.empty() && code.front() == '@' ? 0 : kNone;
  for (std::size_t end = code.find('\r'); end != kNone; end = code.find('\r', end + 1)) {
    const std::size_t start = end + 1;
    if (c.Pointer < 0 || start > static_cast<std::size_t>(c.Pointer)) break;
    if (start < code.size() && code[start] == '@') named = start;
  }
  if (named == kNone) return;
  const std::size_t end = std::min(code.find('\r', named), code.size());
  c.Name.assign(code, named + 1, end - named - 1);
}

void PlaceCreature(Game& game, int b, int slot, std::optional<std::uint8_t> marked) {
  Creature& c = game.creature(b, slot);
  c.ID = ElementOfCreature(game, b, c, marked);
  c.Number = static_cast<std::uint8_t>(slot);
  c.Dead = false;
  c.Harmful = IsHarmfulOnDecode(c.ID);
  NameFromProgram(c);
  if (c.ID == kBullet) {
    c.Walkdirection = DirectionOfStep(c.Xstep, c.Ystep);
    c.Harmful = true;
  }
  // A world file's steps mean nothing to stars and objects; a saved game's say how they
  // were walking, so that they walk on after a restore.
  if (StepHoldsWalking(c.ID) && game.header.SavedGameMark == kSavedGameMark)
    c.Walkdirection = DirectionOfStep(c.Xstep, c.Ystep);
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

// A negative instruction position starts at 0. Only a saved game keeps -1: a jump to a
// label on the program's first line leaves an object there, its next pass reading that
// line first, and the restored object must read what the saved one would have.
void StartingInstruction(const Game& game, Creature& c) {
  if (c.Currentinst >= 0) return;
  if (c.Currentinst == -1 && game.header.SavedGameMark == kSavedGameMark) return;
  c.Currentinst = 0;
  c.Pointer = 0;
}

// Returns the number of slots filled from the file; the rest are still to be freed.
int ReadCreatures(Game& game, int b, ByteReader& in, int records) {
  for (int slot = 1; slot <= records; ++slot) {
    Creature& c = game.creature(b, slot);
    ResetKeepingBuffers(c);
    const auto marked = ReadCreatureRecord(in, c);
    StartingInstruction(game, c);
    if (in.Short()) return slot - 1;
    if (!InPlayArea(c.Xloc, c.Yloc)) {
      if (c.Length > 0) in.Skip(static_cast<std::size_t>(c.Length));
      continue;
    }
    if (c.Length > 0) {
      in.TextInto(c.Code, static_cast<std::size_t>(c.Length));
      if (in.Short()) return slot - 1;
    } else {
      ShareProgram(game, b, slot);
    }
    PlaceCreature(game, b, slot, marked);
  }
  return records;
}

}  // namespace

void DecodeBoard(Game& game, int b) {
  if (!IsBoardNumber(b) || b > game.header.BoardCount || game.BoardOffsets[b] == 0) return;
  game.state.ScrollOpen = false;
  Board& board = game.board(b);
  board = Board{};
  game.CreatureAt(b).Clear();

  const std::span<const std::uint8_t> file(game.worldFile);
  ByteReader in(file, static_cast<std::size_t>(game.BoardOffsets[b]));
  ReadHead(in, board);
  ReadTileRuns(in, board);
  const int records = ReadBoardInformation(in, board);
  const int filled = ReadCreatures(game, b, in, records);
  for (int slot = filled + 1; slot <= kSlotCount; ++slot) game.creature(b, slot) = Creature{};
  game.programIndex.Changed();
  LayRing(board);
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

bool BoardExists(const Game& game, int b) {
  return IsBoardNumber(b) && game.BoardOffsets[b] != 0;
}

int BoardsInFile(const Game& game) {
  int boards = 0;
  for (int b = 1; b <= game.header.BoardCount && b <= kBoardCount; ++b) {
    const std::int32_t offset = game.BoardOffsets[b];
    if (offset > 0 && static_cast<std::size_t>(offset) < game.worldFile.size()) boards = b;
  }
  return boards;
}

void TakeOverSavedCounters(Game& game) {
  const WorldHeader& h = game.header;
  // A world file's header holds the author's values, not a game in progress.
  if (h.SavedGameMark != kSavedGameMark) return;
  GameState& st = game.state;
  st.health = h.health;
  st.ammo = h.ammo;
  st.gems = h.gems;
  st.torches = h.torches;
  st.score = h.score;
  for (std::size_t k = 0; k < h.keys.size(); ++k) st.Keys[k + 1] = h.keys[k] != 0;
}

}  // namespace tessaly
