// A state file: a running game's whole state at one moment, kept so that it plays on
// exactly as the game it was saved from. The world is not in it: a state names its world
// by the hash of the world file's bytes, and is read back into a game of that world only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "format/result.h"
#include "state/play_state.h"

namespace tessaly {

// The version written; a reader refuses a version it does not know.
inline constexpr int kStateFileVersion = 1;
// A state holds every board and slot: a few MB at most, even with long programs.
inline constexpr std::size_t kMostStateFileBytes = std::size_t{64} << 20;

// What a list of states shows without reading the whole state.
struct StateFileInfo {
  int version = kStateFileVersion;
  std::uint64_t worldHash = 0;
  std::int64_t savedAt = 0;  // seconds since 1970, as the frontend's clock gave them
  long ticks = 0;
  std::string boardName;
};

// The hash by which a state knows the world of `state`.
std::uint64_t WorldHashOf(const PlayState& state);

std::vector<std::uint8_t> EncodeStateFile(const PlayState& state, std::int64_t savedAt);
// The two halves of EncodeStateFile: the state's fields, and a file of such fields under a
// header (the hash of the body is made here), so a reader can be tried on any body.
std::vector<std::uint8_t> EncodeStateBody(const PlayState& state);
std::vector<std::uint8_t> SealStateFile(const StateFileInfo& info,
                                        std::span<const std::uint8_t> body);
// The header of a state file, or why it is no state file this program can read.
Result<StateFileInfo> ReadStateFileInfo(std::span<const std::uint8_t> bytes);
// The state, sharing `world`'s bytes, or why it is refused: damaged, of a newer version, or
// of another world (or of this world before it changed).
Result<std::unique_ptr<PlayState>> DecodeStateFile(std::span<const std::uint8_t> bytes,
                                                   const WorldBytes& world);

}  // namespace tessaly
