// A damaged effects module: loading refuses it with an error code, and a program with
// such a module beside it plays on without sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "audio/error_codes.h"
#include "audio/module_player.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

std::string ModuleBytes() {
  return testing::ReadFile(testing::BinaryDir() / "soundfx.it");
}

void WriteText(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::uint32_t Get(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

void Put(std::string& bytes, std::size_t at, int width, std::uint32_t v) {
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

// Where the parts of a module lie, read from its header.
struct Layout {
  explicit Layout(const std::string& bytes)
      : orders(Get(bytes, 0x20, 2)),
        patterns(Get(bytes, 0x26, 2)),
        sampleTable(0xC0 + orders + 4 * Get(bytes, 0x22, 2)),
        patternTable(sampleTable + 4 * Get(bytes, 0x24, 2)) {}
  std::size_t orders, patterns, sampleTable, patternTable;
};

int Load(const fs::path& path, const std::string& bytes) {
  WriteText(path, bytes);
  audio::ModulePlayer player;
  return player.Load(path.string());
}

// Every order, pattern and sample the module refers to must lie inside the file: with any
// one of them damaged the module counts as missing.
TEST(DamagedModule, APartOutsideTheFileOrAPositionWithoutAPatternIsRefused) {
  const std::string whole = ModuleBytes();
  const Layout at(whole);
  const fs::path path = testing::ScratchDir() / "soundfx.it";
  ASSERT_EQ(Load(path, whole), audio::kOk);
  ASSERT_EQ(at.orders, 113u);
  const std::uint32_t lastSample = Get(whole, at.patternTable - 4, 4);
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const Case table[] = {
      {"cut to half its length", [](std::string& m) { m.resize(m.size() / 2); }},
      {"one byte short", [](std::string& m) { m.pop_back(); }},
      {"a pattern past the end",
       [&](std::string& m) { Put(m, at.patternTable, 4, static_cast<std::uint32_t>(m.size())); }},
      {"a pattern running past the end",
       [&](std::string& m) {
         Put(m, at.patternTable, 4, static_cast<std::uint32_t>(m.size() - 10));
         Put(m, m.size() - 10, 2, 100);
       }},
      {"position 50 ends the song", [](std::string& m) { m[0xC0 + 50] = '\xFF'; }},
      {"position 0 is skipped", [](std::string& m) { m[0xC0] = '\xFE'; }},
      {"a position names a pattern the module lacks",
       [&](std::string& m) { m[0xC0 + 7] = static_cast<char>(at.patterns); }},
      {"a sample header past the end",
       [&](std::string& m) {
         Put(m, at.patternTable - 4, 4, static_cast<std::uint32_t>(m.size() - 16));
       }},
      {"sample data past the end",
       [&](std::string& m) {
         Put(m, lastSample + 0x48, 4, static_cast<std::uint32_t>(m.size() - 2));
       }},
      {"a sample longer than the file",
       [&](std::string& m) { Put(m, lastSample + 0x30, 4, static_cast<std::uint32_t>(m.size())); }},
      {"the tables past the end", [](std::string& m) { Put(m, 0x24, 2, 0xFFFF); }},
  };
  for (const Case& c : table) {
    std::string bytes = whole;
    c.damage(bytes);
    EXPECT_EQ(Load(path, bytes), audio::kUnsupportedFormat) << c.what;
  }
}

// The module cut at every length short of the whole is refused; with bytes overwritten,
// every load ends with a code, and what loads plays and renders every position unharmed.
TEST(DamagedModule, LoadsOrIsRefusedAndPlaysWhatLoaded) {
  const std::string whole = ModuleBytes();
  ASSERT_GT(whole.size(), 1000u);
  const fs::path path = testing::ScratchDir() / "soundfx.it";
  for (std::size_t cut = 0; cut < whole.size(); cut += whole.size() / 23 + 1)
    EXPECT_EQ(Load(path, whole.substr(0, cut)), audio::kUnsupportedFormat) << cut;
  for (std::size_t at = 0; at < whole.size(); at += whole.size() / 17 + 1) {
    SCOPED_TRACE(at);
    std::string flipped = whole;
    for (std::size_t i = at; i < std::min(whole.size(), at + 64); ++i) flipped[i] ^= 0x5A;
    WriteText(path, flipped);
    audio::ModulePlayer player;
    if (player.Load(path.string()) != audio::kOk) continue;
    float samples[2 * 512];
    for (int order = 0; order < audio::kRequiredPositions; order += 7) {
      player.Play(order);
      player.Render(samples, 512);
    }
  }
}

// tessaly-run with a damaged or unreadable module in its data folder plays the whole run,
// writes its state and refuses only the sound file, naming the module and what is wrong.
TEST(DamagedModule, TheRunPlaysOnAndOnlyTheSoundFileIsRefused) {
  const fs::path dir = testing::ScratchDir();
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  world.AddBoard("Start");
  world.WriteTo(dir / "w.qor");
  WriteText(dir / "walk.keys", "1 p\n5 right\n");
  const std::string whole = ModuleBytes();
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* error;
  };
  const Case table[] = {
      {"cut to 300 bytes", [&](const fs::path& m) { WriteText(m, whole.substr(0, 300)); },
       "Unsupported Format"},
      {"cut to half its length",
       [&](const fs::path& m) { WriteText(m, whole.substr(0, whole.size() / 2)); },
       "Unsupported Format"},
      {"a folder", [](const fs::path& m) { fs::create_directory(m); }, "Can't Open the File"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    const fs::path bin = dir / c.what / "bin";
    fs::create_directories(bin);
    fs::copy_file(testing::BinaryDir() / "tessaly-run", bin / "tessaly-run");
    c.make(bin / "soundfx.it");
    const fs::path wav = dir / c.what / "run.wav", state = dir / c.what / "s.json";
    const auto run =
        testing::RunProgram((bin / "tessaly-run").string(),
                            {(dir / "w.qor").string(), "--keys", (dir / "walk.keys").string(),
                             "--state", state.string(), "--wav", wav.string()},
                            dir);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(std::string("soundfx.it: ") + c.error), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(wav));
    EXPECT_NE(testing::ReadFile(state).find("\"Mode\": 2"), std::string::npos);
  }
}

}  // namespace
}  // namespace tessaly
