// Board records as the saved-game writer lays them out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/byte_writer.h"
#include "format/result.h"

namespace tessaly {

struct Game;

// The largest record a size field can describe.
inline constexpr int kLargestBoardRecord = 32767;

// Tile runs of board b's play area, row by row: count, element, colour.
std::vector<std::uint8_t> EncodeTileRuns(const Game& game, int b);
// The size field the record of decoded board b would have, its limit aside. Each creature
// is written with its own copy of its program, as the game keeps them; where the copies
// would pass the limit, the programs that are the same are stored once and shared through
// the format's negative code length.
long BoardRecordSize(const Game& game, int b);
// Appends the record of decoded board b, laid out as above; returns its size field, or
// nothing (and writes nothing) when the record is too large for the size field.
[[nodiscard]] std::optional<int> AppendBoardRecord(ByteWriter& out, const Game& game, int b);
// Why board b cannot be written: "board 3 holds more than a board record can carry".
Failure TooLargeForRecord(int b);
// The whole saved game, or why it cannot be made (`TooLargeForRecord`).
Result<std::vector<std::uint8_t>> EncodeSavedGame(const Game& game);

}  // namespace tessaly
