// The 512-byte world header as it lies in a world file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "format/byte_reader.h"
#include "format/byte_writer.h"
#include "format/records.h"

namespace tessaly {

inline constexpr std::size_t kHeaderSize = 512;
// The header's saved-game mark in a file the Save Game command wrote.
inline constexpr std::uint8_t kSavedGameMark = 7;

WorldHeader ReadWorldHeader(ByteReader& in);
void WriteWorldHeader(ByteWriter& out, const WorldHeader& header);

}  // namespace tessaly
