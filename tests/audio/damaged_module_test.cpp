// A damaged effects module: loading refuses it with an error code or keeps what it can
// read, and a program with such a module beside it plays on without sound.
#include <gtest/gtest.h>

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

// The module cut at many lengths and with bytes overwritten: every load ends with a code,
// and what loads plays and renders every position without harm.
TEST(DamagedModule, LoadsOrIsRefusedAndPlaysWhatLoaded) {
  const std::string whole = ModuleBytes();
  ASSERT_GT(whole.size(), 1000u);
  const fs::path path = testing::ScratchDir() / "soundfx.it";
  std::vector<std::string> damaged;
  for (std::size_t cut = 0; cut < whole.size(); cut += whole.size() / 23 + 1)
    damaged.push_back(whole.substr(0, cut));
  for (std::size_t at = 0; at < whole.size(); at += whole.size() / 17 + 1) {
    std::string flipped = whole;
    for (std::size_t i = at; i < std::min(whole.size(), at + 64); ++i) flipped[i] ^= 0x5A;
    damaged.push_back(flipped);
  }
  int refused = 0;
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    WriteText(path, bytes);
    audio::ModulePlayer player;
    if (player.Load(path.string()) != audio::kOk) {
      ++refused;
      continue;
    }
    float samples[2 * 512];
    for (int order = 0; order < audio::kRequiredPositions; order += 7) {
      player.Play(order);
      player.Render(samples, 512);
    }
  }
  EXPECT_GT(refused, 0) << "a module cut short is refused";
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
