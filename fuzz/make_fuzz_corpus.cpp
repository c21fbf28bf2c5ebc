// make_fuzz_corpus OUT_DIR: writes the seed corpora of the fuzz targets, one folder each,
// from the generated fixture worlds, the bundled worlds (the demo adventure and the crowded
// stress world) and, for the load target, the shared-program world.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "codec/board_encoder.h"
#include "format/world_header_io.h"
#include "fuzz_game.h"
#include "play/make_game.h"
#include "source/world_decompile.h"
#include "support/generated_worlds.h"

using namespace tessaly;
using namespace tessaly::fuzz;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Walks about and shoots: arrows with now and then a shot, from a fixed seed.
Bytes Keys(int count, std::uint32_t seed) {
  Bytes keys;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    const std::uint8_t arrow = 1 + (seed >> 16) % 4;
    const bool shoot = (seed >> 20) % 5 == 0;
    for (int held = 0; held < 3 && static_cast<int>(keys.size()) < count; ++held)
      keys.push_back(static_cast<std::uint8_t>(arrow | (shoot && held == 0 ? 8 : 0)));
  }
  return keys;
}

Bytes PlayInputOf(const Bytes& keys, const Bytes& file) {
  Bytes input{static_cast<std::uint8_t>(keys.size() & 0xFF),
              static_cast<std::uint8_t>(keys.size() >> 8)};
  input.insert(input.end(), keys.begin(), keys.end());
  input.insert(input.end(), file.begin(), file.end());
  return input;
}

void Write(const fs::path& folder, const std::string& name, const Bytes& bytes) {
  fs::create_directories(folder);
  WriteBytes((folder / name).string(), bytes);
}

// The world played for a while with the keys, then saved.
Bytes SavedAfterPlay(const Bytes& world, const Bytes& keys) {
  ReusedGame reused;
  Game& game = reused.Fresh();
  if (!OpenBytes(reused, world, false)) return {};
  TickWithKeyByte(game, 0xC0);
  PlayKeys(game, keys);
  auto bytes = EncodeSavedGame(game);
  return bytes ? *std::move(bytes) : Bytes{};
}

const char* const kPrograms[] = {
    "@guard\r#end\r:touch\rHello there!\r#end",
    "#cycle 1\r:loop\r/rndp\r#shoot seek\r#send loop",
    "@walker\r#walk e\r:thud\r#walk cw\r#send thud",
    "Line one\rLine two\r!yes;Say yes\r!no;Say no\r#end\r:yes\r#give gems 5\r#end",
    ":no\r#take health 10\r#end\r:yes\rYes!\r#end",
    "#set key\r#if key #put n gem\r#clear key\r#become red lion",
    "#change gem boulder\r#char 65\r?n?s/e/w\r#zap touch\r#restore touch\r#lock\r#unlock",
    "#give score 32767\r#give score 1\r#take ammo 40000\r#cycle -5\r#char 300",
    "#throwstar seek\r#if blocked n #go s\r#try e #die\r#endgame",
    "#send all:touch\r:touch\r#play cdefgab\r#idle\r#restart",
    "#if any red gem #put opp rndne boulder\r#if alligned #shoot opp seek\r#bind guard",
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_corpus OUT_DIR\n";
    return 2;
  }
  const fs::path out(argv[1]);
  std::vector<std::pair<std::string, Bytes>> worlds = {
      {"demo", BundledWorldBytes("demo")},
      {"stress", BundledWorldBytes("stress")},
  };
  for (std::uint32_t seed = 1; seed <= 6; ++seed)
    worlds.emplace_back("generated" + std::to_string(seed), testing::GeneratedWorld(seed).Bytes());

  std::uint32_t seed = 1;
  for (const auto& [name, world] : worlds) {
    Write(out / "load", name + ".qor", world);
    const Bytes keys = Keys(240, seed++);
    Write(out / "play", name + ".keys-and-world", PlayInputOf(keys, world));
    const Bytes saved = SavedAfterPlay(world, Keys(120, seed++));
    if (!saved.empty()) {
      Write(out / "load", name + ".sav", saved);
      Write(out / "restore", name + ".keys-and-save", PlayInputOf(Keys(200, seed++), saved));
    }
  }
  // A board whose copies of one program would not fit its record: saved, it shares them. For
  // the load target only: its 254 objects make a run of play take seconds.
  const Bytes shared = testing::SharedProgramWorld().Bytes();
  Write(out / "load", "shared-program.qor", shared);
  Write(out / "load", "shared-program.sav", SavedAfterPlay(shared, Keys(120, seed++)));
  // Edits of the demo world's state for the state target: none, then a few bytes changed.
  Write(out / "state", "no-edit", PlayInputOf(Keys(120, seed++), {}));
  Write(out / "state", "four-edits",
        PlayInputOf(Keys(120, seed++), Bytes{0x10, 0, 0, 0xff, 0x00, 0x10, 0, 7, 0x40, 0x20, 0,
                                             0x80, 0x33, 0x33, 0x01, 0x02}));
  // The demo world's source, for the source reader.
  if (const auto source = authoring::DecompileWorldBytes(worlds.front().second, "demo.qor",
                                                         authoring::SourceForm::OneFile)) {
    const std::string& text = source->front().text;
    Write(out / "source", "demo.toml", Bytes(text.begin(), text.end()));
  }
  for (std::size_t i = 0; i < std::size(kPrograms); ++i) {
    // Four programs, then keys that step through and answer the scroll windows.
    std::string input;
    for (int part = 0; part < 4; ++part) {
      input += kPrograms[(i + static_cast<std::size_t>(part) * 3) % std::size(kPrograms)];
      input += '\0';
    }
    input += std::string("\x02\x02\x01\xd0\x03\x03\x0b\x04\x04\x00\x00\xd0", 12);
    Write(out / "script", "programs" + std::to_string(i + 1), Bytes(input.begin(), input.end()));
  }
  return 0;
}
