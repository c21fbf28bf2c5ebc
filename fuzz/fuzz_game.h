// What the fuzz targets share: one game reused by every run, the input's keys, loading and
// saving in memory, and the comparison of a game with its saved copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quiet_platform.h"
#include "state/game.h"

namespace tessaly::fuzz {

// Whether a game's screen buffers are painted: only the load target, which draws every
// board, needs the pixels; the other targets play faster without them.
enum class Pixels { Painted, Skipped };

// A bundled world (worlds/NAME in the source tree) built from its source; a source that
// does not build is a finding.
std::vector<std::uint8_t> BundledWorldBytes(const std::string& name);

// A game made once per process; Fresh() puts it back as start-up leaves it.
class ReusedGame {
 public:
  explicit ReusedGame(Pixels pixels = Pixels::Skipped);
  Game& Fresh();
  Game& game() { return *game_; }
  QuietPlatform platform;

 private:
  std::unique_ptr<Game> game_;
};

// The state of a game after a load, put back before each run of a target that always
// starts from the same world: boards, creatures and the small state, without a new load.
class GameSnapshot {
 public:
  void Take(const Game& game);
  void Put(Game& game) const;

 private:
  struct BoardRecords {
    int number = 0;
    Board board;
    std::array<Creature, kSlotCount> creatures{};
    CreatureMap creatureAt;
  };
  std::vector<BoardRecords> boards_;
  WorldHeader header_;
  GameState state_;
  LoopState loop_;
  KeyboardState keyboard_;
  ScrollState scroll_;
  SoundState sound_;
  MusicState music_;
  Options options_;
  ScriptState script_;
  Random random_;
};

void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);

// Loads the bytes as Load World (or Restore Game) does with a file of them; true when they
// loaded.
bool OpenBytes(ReusedGame& reused, std::span<const std::uint8_t> bytes, bool restore);
// The game as a saved game's bytes; nothing when a board grew past what its record can
// carry (the save is then refused, as on the disk).
std::optional<std::vector<std::uint8_t>> SavedBytes(const Game& game);

// The keys one input byte holds down for one tick: bits 0-2 an arrow (1 up, 2 down, 3
// left, 4 right), bit 3 shift, the high four bits now and then a command key.
void TickWithKeyByte(Game& game, std::uint8_t keys);
// Ticks with the given key bytes, until the run ends or the program is asked to quit.
void PlayKeys(Game& game, std::span<const std::uint8_t> keys);

// Nothing is ever written onto the ring of line tiles around the play area: a finding.
void CheckRing(const Game& game);

// What differs between the records of board `b` in the two games (living creatures in slot
// order, as a saved game keeps them), or an empty text.
std::string BoardDifference(const Game& was, const Game& now, int b);
// What differs in the counters, keys, flags and the board being played, or an empty text.
std::string CounterDifference(const Game& was, const Game& now);

// A finding: prints it and aborts, so libFuzzer keeps the input that caused it.
[[noreturn]] void Finding(const std::string& what);

// Saves the game being played, restores the save into `fresh` and checks that the counters
// and every board play decoded, with its creatures, came back.
void CheckSaveAndRestore(Game& game, ReusedGame& fresh);

// Splits a play input: two bytes of key count (little-endian, at most `maxKeys`), the keys,
// then the file.
struct PlayInput {
  std::span<const std::uint8_t> keys;
  std::span<const std::uint8_t> file;
};
PlayInput SplitPlayInput(const std::uint8_t* data, std::size_t size, std::size_t maxKeys);

}  // namespace tessaly::fuzz
