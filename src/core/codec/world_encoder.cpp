#include "codec/world_encoder.h"

#include <algorithm>

#include "codec/board_encoder.h"
#include "format/world_header_io.h"

namespace tessaly {
namespace {

constexpr std::size_t kHeadSize = 53;  // size field, name length, name
constexpr std::size_t kEntryOffset = 66;
constexpr std::size_t kInformationSize = 88;
constexpr std::size_t kCreatureRecordSize = 33;
constexpr std::size_t kCodeLengthOffset = 23;

void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

int Get16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The writer lays out a saved game: it puts the player's tile where the re-entry tile
// goes, and keeps a walk in a star's or object's step. A world file keeps both as its
// records hold them.
void KeepEntryAndSteps(std::vector<std::uint8_t>& bytes, std::size_t record, const Game& game,
                       int b) {
  const Board& board = game.boards[static_cast<std::size_t>(b - 1)];
  const std::size_t information = record + kHeadSize + EncodeTileRuns(game, b).size();
  bytes[information + kEntryOffset] = board.EnterX;
  bytes[information + kEntryOffset + 1] = board.EnterY;
  std::size_t at = information + kInformationSize;
  for (const Creature& c : game.creatures[static_cast<std::size_t>(b - 1)]) {
    if (c.Dead) continue;
    Put16(bytes, at + 2, c.Xstep);
    Put16(bytes, at + 4, c.Ystep);
    // A program shared with an earlier record has no bytes here.
    const int length = Get16(bytes, at + kCodeLengthOffset);
    at += kCreatureRecordSize + static_cast<std::size_t>(std::max(length, 0));
  }
}

}  // namespace

Result<std::vector<std::uint8_t>> EncodeWorld(const Game& game, int boards) {
  std::vector<std::uint8_t> bytes;
  ByteWriter out(bytes);
  WriteWorldHeader(out, game.header);
  for (int b = 1; b <= boards; ++b) {
    const std::size_t record = bytes.size();
    if (!AppendBoardRecord(out, game, b)) return TooLargeForRecord(b);
    KeepEntryAndSteps(bytes, record, game, b);
  }
  return bytes;
}

int FirstTooLargeBoard(const Game& game, int boards) {
  for (int b = 1; b <= boards; ++b)
    if (BoardRecordSize(game, b) > kLargestBoardRecord) return b;
  return 0;
}

}  // namespace tessaly
