// Bytes as the programs of four objects on the demo world's start board, separated by NUL
// bytes; a fifth part, when there is one, holds the keys (one byte a tick), which also
// answer the scroll windows the programs open. The board then plays for a few hundred
// ticks and is saved and restored as in the play target.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codec/board_encoder.h"
#include "display/board_view.h"
#include "format/catalogue.h"
#include "format/world_header_io.h"
#include "fuzz_game.h"
#include "play/make_game.h"

using namespace tessaly;
using namespace tessaly::fuzz;

namespace {

constexpr int kTicks = 300;
constexpr std::uint8_t kStartKey = 0xC0;  // P on the title board
constexpr std::uint8_t kCloseKey = 0xD0;  // Enter: closes a scroll window with no key left

struct Spot {
  int x, y;
};
// The demo warden's slot holds the first program; the others go on free tiles around it.
constexpr int kGuideSlot = 2;
constexpr Spot kSpots[] = {{20, 10}, {34, 14}, {10, 20}};

void PlaceObject(Game& game, Spot spot) {
  const int b = game.state.CurrentBoard;
  const int slot = FirstFreeSlot(game);
  if (slot == 0) return;
  Creature& c = game.creature(b, slot);
  c = Creature{};
  c.Xloc = c.NewXloc = static_cast<std::uint8_t>(spot.x);
  c.Yloc = c.NewYloc = static_cast<std::uint8_t>(spot.y);
  c.Cycle = c.Cyclesleft = 1;
  c.ID = kObject;
  c.Number = static_cast<std::uint8_t>(slot);
  c.Dead = false;
  c.Follower = c.Leader = -1;
  c.P1 = 2;
  game.board(b).ElementGrid(spot.x, spot.y) = kObject;
  game.board(b).ColorGrid(spot.x, spot.y) = 0x0F;
  game.CreatureAt(b).Set(spot.x, spot.y, static_cast<std::uint8_t>(slot));
  MarkTile(game, b, spot.x, spot.y);
}

std::vector<std::string_view> SplitAtNul(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string_view> parts;
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (parts.size() < 5) {
    const std::size_t end = all.find('\0', start);
    parts.push_back(all.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

void SetProgram(Creature& c, std::string_view text) {
  c.Code.assign(text);
  c.Length = static_cast<std::int16_t>(c.Code.size());
  c.Pointer = c.Currentinst = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ReusedGame played;
  static ReusedGame restored;
  static const std::vector<std::uint8_t> world = BundledWorldBytes("demo");

  // The demo world loaded, started and furnished once; each run starts from a copy.
  static const GameSnapshot start = [&] {
    Game& game = played.Fresh();
    if (!OpenBytes(played, world, false)) Finding("the demo world does not load");
    TickWithKeyByte(game, kStartKey);
    for (const Spot spot : kSpots) PlaceObject(game, spot);
    GameSnapshot snapshot;
    snapshot.Take(game);
    return snapshot;
  }();

  const auto parts = SplitAtNul(data, size);
  Game& game = played.game();
  start.Put(game);
  const int b = game.state.CurrentBoard;
  int program = 0;
  for (int s = kGuideSlot; s <= kSlotCount && program < 4 && program < int(parts.size()); ++s) {
    Creature& c = game.creature(b, s);
    if (!c.Dead && c.ID == kObject) SetProgram(c, parts[program++]);
  }
  const std::string_view keys = parts.size() == 5 ? parts[4] : std::string_view{};
  for (int tick = 0; tick < kTicks; ++tick) {
    if (!game.loop.entered || game.loop.quitRequested) break;
    const bool haveKey = static_cast<std::size_t>(tick) < keys.size();
    const std::uint8_t key = haveKey                 ? static_cast<std::uint8_t>(keys[tick])
                             : game.state.ScrollOpen ? kCloseKey
                                                     : 0;
    TickWithKeyByte(game, key);
    CheckRing(game);
  }
  CheckSaveAndRestore(game, restored);
  return 0;
}
