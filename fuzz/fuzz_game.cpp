#include "fuzz_game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <type_traits>
#include <vector>

#include "codec/board_decoder.h"
#include "codec/board_encoder.h"
#include "format/catalogue.h"
#include "play/file_commands.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "sound/sound_effects.h"
#include "source/world_source.h"
#include "state/game_reset.h"
#include "state/keyboard.h"

namespace tessaly::fuzz {
namespace {

// Command keys that keep the run going: Escape and Q on the title, and the cheat console,
// would end it or wait for a window that never closes.
int CommandKey(std::uint8_t high, const Game& game) {
  switch (high) {
    case 12:
      return 'P';
    case 13:
      return kKeyEnter;
    case 14:
      return 'B';
    case 15:
      return game.state.Mode == kModePlaying ? kKeyEscape : 0;
    default:
      return 0;
  }
}

int Arrow(std::uint8_t low) {
  static constexpr int kArrows[] = {0, kKeyUp, kKeyDown, kKeyLeft, kKeyRight, 0, 0, 0};
  return kArrows[low & 7];
}

std::string Shown(const std::string& text) {
  return "\"" + text + "\"";
}
template <typename Value>
std::string Shown(const Value& value) {
  if constexpr (std::is_integral_v<Value>) {
    return std::to_string(static_cast<long>(value));
  } else {
    return "(not shown)";
  }
}
std::string Shown(const TileGrid& grid, const TileGrid& other) {
  for (int y = 0; y < kGridHeight; ++y)
    for (int x = 0; x < kGridWidth; ++x)
      if (grid(x, y) != other(x, y))
        return "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
               std::to_string(grid(x, y)) + " became " + std::to_string(other(x, y));
  return "";
}

template <typename Value>
void Differs(std::string& out, const char* what, const Value& was, const Value& now) {
  if (!out.empty() || was == now) return;
  if constexpr (std::is_same_v<Value, TileGrid>) {
    out = std::string(what) + " " + Shown(was, now);
  } else {
    out = std::string(what) + " " + Shown(was) + " became " + Shown(now);
  }
}

// Every creature comes back as the element it was, wherever it stands: the writer marks
// each record with it.
std::string CreatureDifference(const Creature& was, const Creature& now) {
  std::string d;
  Differs(d, "ID", was.ID, now.ID);
  Differs(d, "Xloc", was.Xloc, now.Xloc);
  Differs(d, "Yloc", was.Yloc, now.Yloc);
  Differs(d, "Cycle", was.Cycle, now.Cycle);
  Differs(d, "P1", was.P1, now.P1);
  Differs(d, "P2", was.P2, now.P2);
  Differs(d, "P3", was.P3, now.P3);
  Differs(d, "Follower", was.Follower, now.Follower);
  Differs(d, "Leader", was.Leader, now.Leader);
  Differs(d, "UnderID", was.UnderID, now.UnderID);
  Differs(d, "UnderColor", was.UnderColor, now.UnderColor);
  Differs(d, "Code", was.Code, now.Code);
  Differs(d, "Pointer", was.Pointer, now.Pointer);
  // A bullet's flight is saved as its step and read back by a bullet.
  if (was.ID == kBullet) {
    Differs(d, "Walkdirection", was.Walkdirection, now.Walkdirection);
    return d;
  }
  // A walking creature's direction is saved as its step; stars and objects read it back
  // as their walking, and a standing one is saved with step (0, 0).
  const bool walking = was.Walkdirection >= kNorth && was.Walkdirection <= kWest;
  Step step{was.Xstep, was.Ystep};
  if (walking)
    step = StepOfDirection(was.Walkdirection);
  else if (StepHoldsWalking(was.ID))
    step = {};
  if (StepHoldsWalking(was.ID))
    Differs(d, "Walkdirection", static_cast<int>(walking ? was.Walkdirection : kIdle),
            static_cast<int>(now.Walkdirection));
  Differs(d, "Xstep", static_cast<int>(step.dx), static_cast<int>(now.Xstep));
  Differs(d, "Ystep", static_cast<int>(step.dy), static_cast<int>(now.Ystep));
  return d;
}

// The living creatures on a tile, lowest slot first, as "slot:ID/UnderID".
std::string StackOn(const Game& game, int b, int x, int y) {
  std::string stack;
  for (const Creature& c : game.creatures[b - 1]) {
    if (c.Dead || c.Xloc != x || c.Yloc != y) continue;
    stack += (stack.empty() ? "" : " ") + std::to_string(c.Number) + ":" + std::to_string(c.ID) +
             "/" + std::to_string(c.UnderID);
  }
  return stack;
}

std::vector<const Creature*> Living(const Game& game, int b) {
  std::vector<const Creature*> living;
  for (const Creature& c : game.creatures[b - 1])
    if (!c.Dead) living.push_back(&c);
  return living;
}

}  // namespace

ReusedGame::ReusedGame(Pixels pixels) : game_(MakeGame(platform.seams())) {
  game_->screen.paintsPixels = pixels == Pixels::Painted;
}

Game& ReusedGame::Fresh() {
  ResetGame(*game_);
  platform.answer.clear();
  platform.messageBoxes = 0;
  StartUp(*game_);
  game_->random.Seed(1);
  return *game_;
}

void GameSnapshot::Take(const Game& game) {
  boards_.clear();
  for (int b = 1; b <= kBoardCount; ++b) {
    if (!game.boards[b - 1].Loaded) continue;
    boards_.push_back({b, game.boards[b - 1], game.creatures[b - 1], game.creatureAt[b - 1]});
  }
  header_ = game.header;
  state_ = game.state;
  loop_ = game.loop;
  keyboard_ = game.keyboard;
  scroll_ = game.scroll;
  sound_ = game.sound;
  music_ = game.music;
  options_ = game.options;
  script_ = game.script;
  random_ = game.random;
}

void GameSnapshot::Put(Game& game) const {
  game.programIndex.Changed();
  // Boards decoded since the snapshot go back to undecoded.
  for (int b = 1; b <= kBoardCount; ++b) {
    if (!game.boards[b - 1].Loaded) continue;
    game.boards[b - 1] = Board{};
    for (Creature& c : game.creatures[b - 1]) c = Creature{};
    game.creatureAt[b - 1].Clear();
  }
  for (const BoardRecords& kept : boards_) {
    game.boards[kept.number - 1] = kept.board;
    game.creatures[kept.number - 1] = kept.creatures;
    game.creatureAt[kept.number - 1] = kept.creatureAt;
  }
  game.header = header_;
  game.state = state_;
  game.loop = loop_;
  game.keyboard = keyboard_;
  game.scroll = scroll_;
  game.sound = sound_;
  game.music = music_;
  game.options = options_;
  game.script = script_;
  game.random = random_;
  game.DrawnElement.Fill(255);
}

void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) Finding("cannot write the scratch file " + path);
}

bool OpenBytes(ReusedGame& reused, std::span<const std::uint8_t> bytes, bool restore) {
  Game& game = reused.game();
  std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
  if (restore) return RestoreGame(game, std::move(file), "FUZZ.SAV").ok();
  // What Load World does before it asks for the file.
  PlaySFX(game, kSoundSilence);
  game.loop.Speed = 5;
  return LoadWorld(game, std::move(file), "FUZZ.QOR").ok();
}

std::optional<std::vector<std::uint8_t>> SavedBytes(const Game& game) {
  auto bytes = EncodeSavedGame(game);
  if (bytes) return *std::move(bytes);
  if (bytes.reason().find("more than a board record") == std::string::npos)
    Finding("the save failed: " + bytes.reason());
  return std::nullopt;
}

void TickWithKeyByte(Game& game, std::uint8_t keys) {
  int down[3] = {Arrow(keys), (keys & 8) ? kKeyLeftShift : 0, CommandKey(keys >> 4, game)};
  for (int code : down)
    if (code) KeyDown(game, code);
  const long target = game.loop.ticks + 1;
  for (int pass = 0; pass < 2 && game.loop.ticks < target; ++pass) {
    if (!game.loop.entered || game.loop.quitRequested) break;
    RunPass(game);
  }
  for (int code : down)
    if (code) KeyUp(game, code);
}

void PlayKeys(Game& game, std::span<const std::uint8_t> keys) {
  for (const std::uint8_t k : keys) {
    if (!game.loop.entered || game.loop.quitRequested) return;
    TickWithKeyByte(game, k);
    CheckRing(game);
  }
}

namespace {

[[noreturn]] void RingFinding(const Game& game, int b, int x, int y) {
  const Board& board = game.boards[b - 1];
  const Creature& player = game.creatures[b - 1][0];
  Finding("tick " + std::to_string(game.loop.ticks) + ": the ring tile (" + std::to_string(x) +
          ", " + std::to_string(y) + ") of board " + std::to_string(b) + " holds element " +
          std::to_string(board.ElementGrid(x, y)) + " colour " +
          std::to_string(board.ColorGrid(x, y)) + "; slot 1 " +
          (player.Dead ? "is dead" : "lives") + " at (" + std::to_string(player.Xloc) + ", " +
          std::to_string(player.Yloc) + ")");
}

}  // namespace

// Row by row through the grids' own rows: this runs after every tick.
void CheckRing(const Game& game) {
  const int b = game.state.CurrentBoard;
  if (!IsBoardNumber(b) || !game.boards[b - 1].Loaded) return;
  const Board& board = game.boards[b - 1];
  for (int y = 0; y < kGridHeight; ++y) {
    const std::uint8_t* elements = board.ElementGrid.Row(y);
    const std::uint8_t* colours = board.ColorGrid.Row(y);
    const bool whole = y == 0 || y == kGridHeight - 1;
    const int step = whole ? 1 : kGridWidth - 1;
    for (int x = 0; x < kGridWidth; x += step)
      if (elements[x] != kLine || colours[x] != 0) RingFinding(game, b, x, y);
  }
}

std::string BoardDifference(const Game& was, const Game& now, int b) {
  const Board& a = was.boards[b - 1];
  const Board& r = now.boards[b - 1];
  std::string d;
  Differs(d, "ElementGrid", a.ElementGrid, r.ElementGrid);
  Differs(d, "ColorGrid", a.ColorGrid, r.ColorGrid);
  Differs(d, "BoardName", a.BoardName, r.BoardName);
  Differs(d, "Dark", a.Dark, r.Dark);
  Differs(d, "ExitNorth", a.ExitNorth, r.ExitNorth);
  Differs(d, "ExitSouth", a.ExitSouth, r.ExitSouth);
  Differs(d, "ExitWest", a.ExitWest, r.ExitWest);
  Differs(d, "ExitEast", a.ExitEast, r.ExitEast);
  if (!d.empty()) return "board " + std::to_string(b) + ": " + d;
  const auto before = Living(was, b);
  const auto after = Living(now, b);
  if (before.size() != after.size())
    return "board " + std::to_string(b) + ": " + std::to_string(before.size()) +
           " living creatures became " + std::to_string(after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::string c = CreatureDifference(*before[i], *after[i]);
    if (!c.empty())
      return "board " + std::to_string(b) + ", living creature " + std::to_string(i + 1) +
             " (slot " + std::to_string(before[i]->Number) + ", on a tile of element " +
             std::to_string(a.ElementGrid(before[i]->Xloc, before[i]->Yloc)) + "): " + c +
             "; standing there: " + StackOn(was, b, before[i]->Xloc, before[i]->Yloc) +
             ", restored: " + StackOn(now, b, after[i]->Xloc, after[i]->Yloc);
  }
  return "";
}

std::string CounterDifference(const Game& was, const Game& now) {
  const GameState& a = was.state;
  const GameState& r = now.state;
  std::string d;
  Differs(d, "CurrentBoard", a.CurrentBoard, r.CurrentBoard);
  Differs(d, "health", a.health, r.health);
  Differs(d, "ammo", a.ammo, r.ammo);
  Differs(d, "gems", a.gems, r.gems);
  Differs(d, "torches", a.torches, r.torches);
  Differs(d, "score", a.score, r.score);
  for (int k = 1; k <= 7; ++k) Differs(d, "Keys", a.Keys[k], r.Keys[k]);
  Differs(d, "WorldFlags", a.WorldFlags, r.WorldFlags);
  Differs(d, "EnergizerTime", was.header.EnergizerTime, now.header.EnergizerTime);
  return d;
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "\nFINDING: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

void CheckSaveAndRestore(Game& game, ReusedGame& fresh) {
  if (game.state.Mode != kModePlaying || game.state.ScrollOpen) return;
  const auto saved = SavedBytes(game);
  // A board grown past what its record can carry is refused, with the previous file kept.
  if (!saved) return;
  fresh.Fresh();
  if (!OpenBytes(fresh, *saved, true)) Finding("the saved game does not restore");
  Game& restored = fresh.game();
  std::string d = CounterDifference(game, restored);
  if (d.empty()) d = BoardDifference(game, restored, game.state.CurrentBoard);
  // The boards play left behind come back too: the player may return to them. A restore
  // leaves the world's last board undecoded, as a load does, until it is entered.
  for (int b = 1; d.empty() && b <= kBoardCount; ++b) {
    if (b == game.state.CurrentBoard || !game.boards[b - 1].Loaded) continue;
    if (!restored.boards[b - 1].Loaded) DecodeBoard(restored, b);
    d = BoardDifference(game, restored, b);
  }
  if (!d.empty()) Finding("the restored game differs: " + d);
}

PlayInput SplitPlayInput(const std::uint8_t* data, std::size_t size, std::size_t maxKeys) {
  if (size < 2) return {};
  std::size_t count = data[0] | (std::size_t{data[1]} << 8);
  count = std::min(std::min(count, maxKeys), size - 2);
  return {std::span<const std::uint8_t>(data + 2, count),
          std::span<const std::uint8_t>(data + 2 + count, size - 2 - count)};
}

std::vector<std::uint8_t> BundledWorldBytes(const std::string& name) {
  authoring::BuildOutcome built =
      authoring::BuildWorldSource(std::filesystem::path(TESSALY_WORLDS_DIR) / name);
  if (!built.world) Finding("the bundled world " + name + " does not build");
  return std::move(built.world->bytes);
}

}  // namespace tessaly::fuzz
