// The desktop's module-music library on SDL's dummy device (and on no device at all).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "audio/error_codes.h"
#include "audio/layer_version.h"
#include "audio/sdl_module_music.h"
#include "frontends/audio/measure.h"
#include "headless/headless.h"
#include "module_writer/it_writer.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// SDL reads the driver name when the audio subsystem starts, so each test picks its own.
void UseDriver(const char* name) {
  setenv("SDL_AUDIODRIVER", name, 1);
}

fs::path WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A well-formed module that holds only a few positions.
fs::path WriteShortModule(const fs::path& dir) {
  it::Module m;
  m.name = "short";
  m.samples.push_back({.name = "blip", .data = std::vector<std::int16_t>(100, 8000)});
  it::Pattern p(32, 1);
  p.at(0, 0) = {.note = 60, .sample = 1};
  m.patterns.push_back(p);
  m.orders.assign(10, 0);
  return WriteBytes(dir / "short.it", it::Write(m));
}

TEST(SdlModuleMusic, PlaysTheEffectsModuleOnADevice) {
  UseDriver("dummy");
  auto music = MakeSdlModuleMusic();
  ASSERT_TRUE(music->Init()) << music->ErrorCode();
  ASSERT_TRUE(music->LoadModule(testing::EffectsModulePath().string())) << music->ErrorCode();
  EXPECT_TRUE(music->PlayPosition(25));
  EXPECT_EQ(music->ErrorCode(), audio::kOk);
  EXPECT_TRUE(music->PlayPosition(112));
  music->Free();
  // Free ends it all; the library can be started again.
  EXPECT_FALSE(music->PlayPosition(25));
  EXPECT_EQ(music->ErrorCode(), audio::kNotInitialised);
  EXPECT_TRUE(music->Init());
  music->Free();
}

// SDL's disk driver writes what the device is given to a file, paced like a sound card:
// the held tone reaches the device through the audio thread.
TEST(SdlModuleMusic, TheDeviceReceivesTheSoundThatPlays) {
  const fs::path output = testing::ScratchDir() / "device.raw";
  UseDriver("disk");
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  auto music = MakeSdlModuleMusic();
  ASSERT_TRUE(music->Init()) << music->ErrorCode();
  ASSERT_TRUE(music->LoadModule(testing::EffectsModulePath().string()));
  // The device has been taking silence since Init; the tone starts after what it has so far.
  std::error_code error;
  const auto silenceBytes = fs::file_size(output, error);
  ASSERT_TRUE(music->PlayPosition(25));
  // Until the device has taken 0.3 seconds of the tone, however slowly the machine runs.
  const std::uintmax_t enough = silenceBytes + 44100 * 4 / 10 * 2 * sizeof(float);
  for (int wait = 0; wait < 1000 && fs::file_size(output, error) < enough; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  music->Free();
  std::ifstream file(output, std::ios::binary);
  std::vector<float> stereo(fs::file_size(output, error) / sizeof(float));
  file.read(reinterpret_cast<char*>(stereo.data()),
            static_cast<std::streamsize>(stereo.size() * sizeof(float)));
  const std::vector<float> mono = testing::LeftChannel(stereo);
  const double toneFrom = static_cast<double>(silenceBytes) / (2 * sizeof(float)) / 44100 + 0.1;
  const double seconds = static_cast<double>(mono.size()) / 44100;
  ASSERT_GE(seconds, toneFrom + 0.2);
  EXPECT_NEAR(testing::MeasuredFrequency(mono, toneFrom, seconds), 261.63, 2.6);
}

TEST(SdlModuleMusic, ReportsTheErrorCodesItsCallersKnow) {
  UseDriver("dummy");
  const fs::path dir = testing::ScratchDir();
  std::ofstream(dir / "notes.txt") << "This is not a module, only a text file.\n";
  const fs::path shortModule = WriteShortModule(dir);
  fs::create_directory(dir / "folder.it");
  fs::create_symlink("/proc/self/mem", dir / "failing.it");
  struct Case {
    const char* what;
    std::string module;
    int position;
    int load;
    int play;
  };
  const Case table[] = {
      {"missing file", (dir / "missing.it").string(), 0, audio::kCannotOpenFile, -1},
      {"text file", (dir / "notes.txt").string(), 0, audio::kUnsupportedFormat, -1},
      {"a folder", (dir / "folder.it").string(), 0, audio::kCannotOpenFile, -1},
      {"a file whose reading fails", (dir / "failing.it").string(), 0, audio::kCannotOpenFile, -1},
      {"too few orders", shortModule.string(), 0, audio::kUnsupportedFormat, -1},
      {"position 200", testing::EffectsModulePath().string(), 200, audio::kOk,
       audio::kInvalidPosition},
      {"position -1", testing::EffectsModulePath().string(), -1, audio::kOk,
       audio::kInvalidPosition},
      {"last position", testing::EffectsModulePath().string(), 112, audio::kOk, audio::kOk},
  };
  for (const Case& c : table) {
    auto music = MakeSdlModuleMusic();
    ASSERT_TRUE(music->Init()) << c.what;
    EXPECT_EQ(music->LoadModule(c.module), c.load == audio::kOk) << c.what;
    EXPECT_EQ(music->ErrorCode(), c.load) << c.what;
    if (c.play >= 0) {
      EXPECT_EQ(music->PlayPosition(c.position), c.play == audio::kOk) << c.what;
      EXPECT_EQ(music->ErrorCode(), c.play) << c.what;
    }
  }
}

TEST(SdlModuleMusic, CallsOutOfTurnAreRefused) {
  UseDriver("dummy");
  auto music = MakeSdlModuleMusic();
  EXPECT_FALSE(music->PlayPosition(25));
  EXPECT_EQ(music->ErrorCode(), audio::kNotInitialised);
  EXPECT_FALSE(music->LoadModule(testing::EffectsModulePath().string()));
  EXPECT_EQ(music->ErrorCode(), audio::kNotInitialised);
  ASSERT_TRUE(music->Init());
  EXPECT_FALSE(music->PlayPosition(25)) << "nothing loaded yet";
  EXPECT_EQ(music->ErrorCode(), audio::kInvalidHandle);
  EXPECT_FALSE(music->Init());
  EXPECT_EQ(music->ErrorCode(), audio::kAlreadyInitialised);
}

TEST(SdlModuleMusic, WithoutASoundDeviceInitFails) {
  UseDriver("no-such-driver");
  auto music = MakeSdlModuleMusic();
  EXPECT_FALSE(music->Init());
  EXPECT_EQ(music->ErrorCode(), audio::kNoSoundDriver);
  EXPECT_FALSE(music->LoadModule(testing::EffectsModulePath().string()));
  music->Free();
}

// A game over the real library on SDL's `driver`, started with its data in `dataFolder`.
struct StartedGame {
  StartedGame(const char* driver, const std::filesystem::path& dataFolder) {
    UseDriver(driver);
    Seams seams = platform.seams();
    seams.music = music.get();
    platform.dataFolder = dataFolder.string();
    game = MakeGame(seams);
    StartUp(*game);
  }
  HeadlessPlatform platform;
  std::unique_ptr<ModuleMusic> music = MakeSdlModuleMusic();
  std::unique_ptr<Game> game;
};

// The game's start-up on the real library: one box without a device, and the game plays on.
TEST(SdlModuleMusic, StartUpWithoutADeviceShowsOneBoxAndRunsSilently) {
  StartedGame started("no-such-driver", testing::BinaryDir());
  auto& [platform, music, game] = started;
  EXPECT_FALSE(game->sound.SoundAvailable);
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  EXPECT_EQ(platform.messageBoxes[0].title, "Bass error");
  EXPECT_EQ(platform.messageBoxes[0].text, "Init: Can't Find a Free Sound Driver");
  PlaySFX(*game, 'V');
  PlaySFX(*game, 112);
  PlayEnergizerWarning(*game);
  EXPECT_EQ(platform.messageBoxes.size(), 1u);
  StopSound(*game);
}

TEST(SdlModuleMusic, StartUpWithADeviceAndTheModuleMakesSoundAvailable) {
  StartedGame started("dummy", testing::BinaryDir());
  auto& [platform, music, game] = started;
  EXPECT_TRUE(game->sound.SoundAvailable);
  EXPECT_TRUE(platform.messageBoxes.empty());
  PlaySFX(*game, 'V');
  EXPECT_TRUE(platform.messageBoxes.empty());
  StopSound(*game);
}

// Missing, a folder in its place, or a file whose reading fails: silent, without a box.
TEST(SdlModuleMusic, StartUpWithoutAReadableModuleIsSilentWithoutABox) {
  const fs::path dir = testing::ScratchDir();
  const auto folderOnly = [](const fs::path& module) { fs::create_directory(module); };
  // Reading a process's memory from address 0 fails with an input/output error.
  const auto failing = [](const fs::path& module) { fs::create_symlink("/proc/self/mem", module); };
  const std::pair<const char*, std::function<void(const fs::path&)>> table[] = {
      {"missing", [](const fs::path&) {}}, {"a folder", folderOnly}, {"failing", failing}};
  for (const auto& [what, make] : table) {
    SCOPED_TRACE(what);
    const fs::path dataFolder = dir / what;
    fs::create_directory(dataFolder);
    make(dataFolder / "soundfx.it");
    StartedGame started("dummy", dataFolder);
    auto& [platform, music, game] = started;
    EXPECT_FALSE(game->sound.SoundAvailable);
    EXPECT_TRUE(platform.messageBoxes.empty());
    PlaySFX(*game, 'V');
    EXPECT_TRUE(platform.messageBoxes.empty());
    StopSound(*game);
  }
}

TEST(LayerVersion, IsOnePointSixForUsableLibraries) {
  struct Case {
    std::uint32_t openmpt;
    int sdl;
    std::uint32_t version;
  };
  const Case table[] = {
      {0x00060009, 2, 1 | 6u << 16},
      {0x01000000, 2, 1 | 6u << 16},
      {0x00050C00, 2, 0 | 5u << 16},  // reported as 0.5, which start-up refuses
      {0x00060009, 3, 0 | 6u << 16},
  };
  for (const Case& c : table) EXPECT_EQ(audio::LayerVersionFor(c.openmpt, c.sdl), c.version);
  EXPECT_EQ(audio::LayerVersion(), 1 | 6u << 16) << "the libraries this was built with";
}

}  // namespace
}  // namespace tessaly
