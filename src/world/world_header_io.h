// The 512-byte world header as it lies in a world file.
#pragma once

#include <cstddef>

#include "world/byte_reader.h"
#include "world/byte_writer.h"
#include "world/records.h"

namespace tessaly {

inline constexpr std::size_t kHeaderSize = 512;

WorldHeader ReadWorldHeader(ByteReader& in);
void WriteWorldHeader(ByteWriter& out, const WorldHeader& header);

}  // namespace tessaly
