// The WAV files of a run's sounds: sound longer than the format can hold is refused before
// any of the file is made, so no file ever claims a length it does not hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "audio/error_codes.h"
#include "audio/offline_render.h"
#include "frontends/audio/measure.h"
#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

std::uint32_t U32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

TEST(WavFile, SoundUpToTheLimitIsWrittenAndLongerSoundIsRefused) {
  audio::ModulePlayer player;
  ASSERT_EQ(player.Load(testing::EffectsModulePath().string()), audio::kOk);
  constexpr std::uint64_t kLimit = audio::kSampleRate;  // one second

  const auto fits = audio::TimelineWav(player, {{0, 'V'}}, 1.0, kLimit);
  ASSERT_TRUE(fits);
  const std::string bytes(fits->begin(), fits->end());
  ASSERT_EQ(bytes.size(), 44 + 4 * kLimit);
  EXPECT_EQ(U32At(bytes, 4), 36 + 4 * kLimit) << "the RIFF size";
  EXPECT_EQ(U32At(bytes, 40), 4 * kLimit) << "the data size";

  EXPECT_FALSE(audio::TimelineWav(player, {{0, 'V'}}, 1.001, kLimit));
}

// 250,000 ticks at speed 5 are 25,000 seconds of sound: 4.4 GB, past what the header's
// 32-bit sizes can count. It is refused before any of it is made.
TEST(WavFile, ALongRunsSoundIsRefusedWithTheFormatsOwnLimit) {
  audio::ModulePlayer player;
  ASSERT_EQ(player.Load(testing::EffectsModulePath().string()), audio::kOk);
  EXPECT_FALSE(audio::TimelineWav(player, {}, 25000.0));
}

}  // namespace
}  // namespace tessaly
