// Bytes as a world file: a file loads or is refused with a message; what loads has every
// board decoded and drawn, and a save of it loads again with the same records.
#include <cstddef>
#include <cstdint>

#include "codec/board_decoder.h"
#include "display/board_view.h"
#include "fuzz_game.h"
#include "play/world_reader.h"

using namespace tessaly;
using namespace tessaly::fuzz;

namespace {

void DecodeAndDrawAll(Game& game) {
  for (int b = 1; b < kBoardCount; ++b) DecodeBoard(game, b);
  for (int b = 1; b <= game.header.BoardCount; ++b)
    if (game.board(b).Loaded) RedrawBoard(game, b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ReusedGame first(Pixels::Painted);
  static ReusedGame again(Pixels::Painted);

  Game& game = first.Fresh();
  const bool loaded = OpenBytes(first, {data, size}, false);
  if (loaded != (first.platform.messageBoxes == 0))
    Finding(loaded ? "a load that succeeded showed a message box"
                   : "a refused file showed no message");
  if (!loaded) return 0;
  DecodeAndDrawAll(game);

  const auto saved = SavedBytes(game);
  if (!saved) return 0;
  again.Fresh();
  if (!OpenBytes(again, *saved, false)) Finding("the saved game does not load again");
  DecodeAndDrawAll(again.game());
  for (int b = 1; b <= game.header.BoardCount; ++b) {
    const std::string d = BoardDifference(game, again.game(), b);
    if (!d.empty()) Finding("the reloaded world differs: " + d);
  }
  return 0;
}
