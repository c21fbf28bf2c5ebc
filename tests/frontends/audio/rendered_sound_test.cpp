// What the positions of the effects module sound like, rendered without a sound device.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "audio/error_codes.h"
#include "frontends/audio/measure.h"

namespace tessaly {
namespace {

using testing::MeasuredFrequency;
using testing::Peak;
using testing::RenderPosition;
using testing::Rms;

constexpr double kSilent = 1e-4;

TEST(RenderedSound, PositionOf112IsSilence) {
  const auto mono = RenderPosition(112, 2);
  ASSERT_FALSE(mono.empty());
  EXPECT_EQ(Peak(mono, 0, 2), 0);
}

TEST(RenderedSound, TonesSoundAtTheirNotesPitch) {
  // Code 25 is middle C; code c is MIDI note 35 + c.
  for (const int code : {0, 1, 25, 37, 60, 72}) {
    const double expected = 261.6256 * std::pow(2.0, (code - 25) / 12.0);
    const auto mono = RenderPosition(code, 1.5);
    const double measured = MeasuredFrequency(mono, 0.5, 1.5);
    EXPECT_NEAR(measured, expected, expected * 0.01) << "code " << code;
    EXPECT_GT(Rms(mono, 0.5, 1.5), 0.05) << "code " << code;
    EXPECT_LT(Peak(mono, 0, 1.5), 0.5) << "code " << code << " is too loud";
  }
}

TEST(RenderedSound, ATonePlaysOnUntilSomethingElseIs) {
  const auto mono = RenderPosition(25, 3);
  const double start = Rms(mono, 0.1, 0.5);
  EXPECT_GT(start, 0.05);
  EXPECT_NEAR(Rms(mono, 2.0, 3.0), start, start * 0.05);
  EXPECT_NEAR(MeasuredFrequency(mono, 2.0, 3.0), 261.63, 2.6);
}

// Each drum and effect is heard at once, lasts about a second at most, and then the module
// rests on the silent position instead of running into the next one.
TEST(RenderedSound, DrumsAndEffectsEndBySelvesAndStayOnTheirPosition) {
  for (int code = 73; code <= 111; ++code) {
    audio::ModulePlayer player;
    ASSERT_EQ(player.Load(testing::EffectsModulePath().string()), audio::kOk);
    player.Play(code);
    std::vector<float> mono;
    std::set<int> orders;
    std::vector<float> block(2 * 441);
    for (int i = 0; i < 250; ++i) {  // 2.5 seconds in blocks of 10 ms
      player.Render(block.data(), 441);
      orders.insert(player.CurrentOrder());
      for (std::size_t f = 0; f < 441; ++f) mono.push_back(block[2 * f]);
    }
    EXPECT_GT(Peak(mono, 0, 0.1), 0.05) << "code " << code << " is not heard at once";
    EXPECT_LT(Peak(mono, 1.2, 2.5), kSilent) << "code " << code << " lasts too long";
    EXPECT_EQ(orders, (std::set<int>{code, 112})) << "code " << code;
    // Silent on a position that strikes no note, the player stops rendering.
    EXPECT_TRUE(player.Resting()) << "code " << code;
  }
}

// A sound whose average lies off zero moves the speaker's cone away from rest for as long
// as it plays, which thumps where it starts and ends: every drum and effect is centred.
TEST(RenderedSound, DrumsAndEffectsAverageToZero) {
  for (int code = 73; code <= 111; ++code) {
    const auto mono = RenderPosition(code, 1.5);
    std::size_t heard = 0;  // up to the last sample that is heard
    for (std::size_t i = 0; i < mono.size(); ++i)
      if (std::abs(mono[i]) > 1e-3) heard = i + 1;
    ASSERT_GT(heard, 0u) << "code " << code;
    double sum = 0;
    for (std::size_t i = 0; i < heard; ++i) sum += mono[i];
    EXPECT_LT(std::abs(sum / static_cast<double>(heard)), 0.02) << "code " << code;
  }
}

TEST(RenderedSound, TonesStayOnTheirOwnPosition) {
  for (const int code : {0, 36, 72}) {
    audio::ModulePlayer player;
    ASSERT_EQ(player.Load(testing::EffectsModulePath().string()), audio::kOk);
    player.Play(code);
    std::set<int> orders;
    std::vector<float> block(2 * 4410);
    for (int i = 0; i < 30; ++i) {
      player.Render(block.data(), 4410);
      orders.insert(player.CurrentOrder());
    }
    EXPECT_EQ(orders, std::set<int>{code});
    EXPECT_FALSE(player.Resting()) << "code " << code;
  }
}

TEST(RenderedSound, PlayingAPositionReplacesTheSoundThatPlays) {
  audio::ModulePlayer player;
  ASSERT_EQ(player.Load(testing::EffectsModulePath().string()), audio::kOk);
  // The death fall lasts a second; a tone and then silence cut in on it.
  const auto mono =
      testing::LeftChannel(audio::RenderTimeline(player, {{0, 'm'}, {0.2, 25}, {0.6, 112}}, 1.2));
  EXPECT_NEAR(MeasuredFrequency(mono, 0.25, 0.55), 261.63, 2.6);
  EXPECT_LT(Peak(mono, 0.65, 1.2), kSilent);
  // A sound played while the player rests is heard at once.
  ASSERT_TRUE(player.Resting());
  const auto again = testing::LeftChannel(audio::RenderTimeline(player, {{0, 25}}, 0.5));
  EXPECT_NEAR(MeasuredFrequency(again, 0.1, 0.5), 261.63, 2.6);
}

TEST(RenderedSound, ASoundCutShortFadesInsteadOfClicking) {
  audio::ModulePlayer player;
  ASSERT_EQ(player.Load(testing::EffectsModulePath().string()), audio::kOk);
  const auto mono = testing::LeftChannel(audio::RenderTimeline(player, {{0, 25}, {0.5, 112}}, 0.6));
  auto steepest = [&](double from, double to) {
    double most = 0;
    for (auto i = static_cast<std::size_t>(from * audio::kSampleRate);
         i < static_cast<std::size_t>(to * audio::kSampleRate); ++i)
      most = std::max(most, static_cast<double>(std::abs(mono[i] - mono[i - 1])));
    return most;
  };
  EXPECT_GT(Peak(mono, 0.49, 0.5), 0.1) << "the tone is on a plateau when it is cut";
  EXPECT_LE(steepest(0.49, 0.52), steepest(0.1, 0.45));
  EXPECT_LT(Peak(mono, 0.51, 0.6), kSilent);
}

// Two drums differ when their lengths or their zero-crossing rates (how bright or noisy
// they are) lie well apart.
TEST(RenderedSound, DrumsDifferFromOneAnother) {
  struct Look {
    double seconds;
    double crossingsPerSecond;
  };
  std::vector<Look> looks;
  for (int code = 73; code <= 81; ++code) {
    const auto mono = RenderPosition(code, 1);
    std::size_t last = 0, crossings = 0;
    for (std::size_t i = 1; i < mono.size(); ++i) {
      if (std::abs(mono[i]) > 0.01) last = i;
      if ((mono[i] < 0) != (mono[i - 1] < 0)) ++crossings;
    }
    const double seconds = static_cast<double>(last) / audio::kSampleRate;
    looks.push_back({seconds, static_cast<double>(crossings) / seconds});
  }
  for (std::size_t a = 0; a < looks.size(); ++a)
    for (std::size_t b = a + 1; b < looks.size(); ++b) {
      const bool lengths = std::abs(looks[a].seconds - looks[b].seconds) > 0.05;
      const bool colours =
          std::abs(std::log2(looks[a].crossingsPerSecond / looks[b].crossingsPerSecond)) > 0.3;
      EXPECT_TRUE(lengths || colours) << "drums " << 73 + a << " and " << 73 + b;
    }
}

}  // namespace
}  // namespace tessaly
