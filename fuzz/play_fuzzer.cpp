// Bytes as keys and a world: the world is played with those keys, then saved and restored
// into a fresh game, which must hold the same board, creatures and counters.
#include <cstddef>
#include <cstdint>

#include "fuzz_game.h"

using namespace tessaly;
using namespace tessaly::fuzz;

namespace {
constexpr std::size_t kMostTicks = 400;
constexpr std::uint8_t kStartKey = 0xC0;  // P on the title board
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ReusedGame played;
  static ReusedGame restored;

  const PlayInput input = SplitPlayInput(data, size, kMostTicks);
  Game& game = played.Fresh();
  if (!OpenBytes(played, input.file, false)) return 0;
  TickWithKeyByte(game, kStartKey);
  PlayKeys(game, input.keys);
  CheckSaveAndRestore(game, restored);
  return 0;
}
