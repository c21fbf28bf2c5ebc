// Bytes as keys and edits of a state file of the demo world: each edit (three bytes of
// place, one of value) changes one byte of a true state's body, which is then sealed under
// a true header, so that the reader's checks past the hash are what is tried (a state is
// megabytes: mutating whole files would rarely get past its length). A state that is read
// is played with the keys, saved as a game and restored, and written as a state again,
// which must read back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_game.h"
#include "play/state_file.h"

using namespace tessaly;
using namespace tessaly::fuzz;

namespace {

constexpr std::size_t kMostTicks = 300;

// The demo world's state a minute into play: the body every input edits.
std::vector<std::uint8_t> BaseBody(ReusedGame& reused, const std::vector<std::uint8_t>& world) {
  Game& game = reused.Fresh();
  if (!OpenBytes(reused, world, false)) fuzz::Finding("the demo world does not load");
  TickWithKeyByte(game, 0xC0);
  for (int tick = 0; tick < 60; ++tick) TickWithKeyByte(game, static_cast<std::uint8_t>(tick % 5));
  return EncodeStateBody(game);
}

std::vector<std::uint8_t> Edited(std::vector<std::uint8_t> body,
                                 std::span<const std::uint8_t> edits) {
  for (std::size_t i = 0; i + 4 <= edits.size(); i += 4) {
    const std::size_t at =
        (std::size_t{edits[i]} | std::size_t{edits[i + 1]} << 8 | std::size_t{edits[i + 2]} << 16) %
        body.size();
    body[at] = edits[i + 3];
  }
  return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ReusedGame played;
  static ReusedGame restored;
  static const std::vector<std::uint8_t> demo = BundledWorldBytes("demo");
  static const std::vector<std::uint8_t> base = BaseBody(played, demo);

  const PlayInput input = SplitPlayInput(data, size, kMostTicks);
  Game& game = played.Fresh();
  if (!OpenBytes(played, demo, false)) fuzz::Finding("the demo world does not load");
  StateFileInfo info;
  info.worldHash = WorldHashOf(game);
  const std::vector<std::uint8_t> file = SealStateFile(info, Edited(base, input.file));
  auto state = DecodeStateFile(file, game.worldFile);
  if (!state) return 0;
  game.TakeState(**state);
  PlayKeys(game, input.keys);
  CheckSaveAndRestore(game, restored);
  const auto again = DecodeStateFile(EncodeStateFile(game, 0), game.worldFile);
  if (!again) fuzz::Finding("a state written does not read back: " + again.reason());
  return 0;
}
