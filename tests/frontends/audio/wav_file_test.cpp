// The WAV files of a run's sounds: sound longer than the format can hold is refused before
// any file is made, so no file ever claims a length it does not hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "audio/error_codes.h"
#include "audio/offline_render.h"
#include "frontends/audio/measure.h"
#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

std::uint32_t U32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

TEST(WavFile, SoundUpToTheLimitIsWrittenAndLongerSoundIsRefused) {
  const fs::path dir = testing::ScratchDir();
  audio::ModulePlayer player;
  ASSERT_EQ(player.Load(testing::EffectsModulePath().string()), audio::kOk);
  constexpr std::uint64_t kLimit = audio::kSampleRate;  // one second

  const fs::path fits = dir / "fits.wav";
  ASSERT_EQ(audio::WriteTimelineWav(fits.string(), player, {{0, 'V'}}, 1.0, kLimit),
            audio::WavWrite::Written);
  const std::string bytes = testing::ReadFile(fits);
  ASSERT_EQ(bytes.size(), 44 + 4 * kLimit);
  EXPECT_EQ(U32At(bytes, 4), 36 + 4 * kLimit) << "the RIFF size";
  EXPECT_EQ(U32At(bytes, 40), 4 * kLimit) << "the data size";

  const fs::path tooLong = dir / "too-long.wav";
  EXPECT_EQ(audio::WriteTimelineWav(tooLong.string(), player, {{0, 'V'}}, 1.001, kLimit),
            audio::WavWrite::TooLong);
  EXPECT_FALSE(fs::exists(tooLong));
  // A file already under the name is left as it was.
  EXPECT_EQ(audio::WriteTimelineWav(fits.string(), player, {}, 2.0, kLimit),
            audio::WavWrite::TooLong);
  EXPECT_EQ(testing::ReadFile(fits), bytes);
}

// 250,000 ticks at speed 5 are 25,000 seconds of sound: 4.4 GB, past what the header's
// 32-bit sizes can count. The folder is missing, so even a writer that went ahead would
// write nothing to the disk.
TEST(WavFile, ALongRunsSoundIsRefusedWithTheFormatsOwnLimit) {
  const fs::path path = testing::ScratchDir() / "missing-folder" / "long.wav";
  audio::ModulePlayer player;
  ASSERT_EQ(player.Load(testing::EffectsModulePath().string()), audio::kOk);
  EXPECT_EQ(audio::WriteTimelineWav(path.string(), player, {}, 25000.0), audio::WavWrite::TooLong);
}

}  // namespace
}  // namespace tessaly
