#include "audio/offline_render.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace tessaly::audio {

namespace {

constexpr std::size_t kBlockFrames = 4096;

std::size_t FrameAt(double seconds) {
  return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

// A 16-bit PCM stereo WAV file whose length is known before the samples come.
class WavFile {
 public:
  explicit WavFile(std::size_t frames) {
    assert(frames <= kWavFrameLimit);
    const auto dataBytes = static_cast<std::uint32_t>(frames * 4);
    bytes_.reserve(44 + std::size_t{dataBytes});
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(2);  // channels
    u32(kSampleRate);
    u32(kSampleRate * 4);  // bytes a second
    u16(4);                // bytes a frame
    u16(16);               // bits a sample
    tag("data");
    u32(dataBytes);
  }
  void Append(const float* stereo, std::size_t frames) {
    for (std::size_t i = 0; i < 2 * frames; ++i) {
      const long v = std::lround(std::clamp(stereo[i], -1.0f, 1.0f) * 32767.0f);
      u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  void u16(std::uint16_t v) { bytes(v, 2); }
  void u32(std::uint32_t v) { bytes(v, 4); }
  void tag(const char* four) { bytes_.insert(bytes_.end(), four, four + 4); }
  void bytes(std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
  }
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

void RenderTimeline(ModulePlayer& player, const std::vector<TimedPosition>& played, double seconds,
                    const FrameSink& sink) {
  const std::size_t total = FrameAt(seconds);
  std::vector<float> block(2 * kBlockFrames);
  std::size_t done = 0;
  auto renderTo = [&](std::size_t frame) {
    frame = std::min(frame, total);
    while (done < frame) {
      const std::size_t n = std::min(kBlockFrames, frame - done);
      player.Render(block.data(), n);
      sink(block.data(), n);
      done += n;
    }
  };
  for (const TimedPosition& p : played) {
    assert(FrameAt(p.seconds) >= done);
    renderTo(FrameAt(p.seconds));
    player.Play(p.order);
  }
  renderTo(total);
}

std::vector<float> RenderTimeline(ModulePlayer& player, const std::vector<TimedPosition>& played,
                                  double seconds) {
  std::vector<float> stereo;
  stereo.reserve(2 * FrameAt(seconds));
  RenderTimeline(player, played, seconds, [&](const float* block, std::size_t frames) {
    stereo.insert(stereo.end(), block, block + 2 * frames);
  });
  return stereo;
}

std::optional<std::vector<std::uint8_t>> TimelineWav(ModulePlayer& player,
                                                     const std::vector<TimedPosition>& played,
                                                     double seconds, std::uint64_t frameLimit) {
  const std::size_t frames = FrameAt(seconds);
  if (frames > std::min(frameLimit, kWavFrameLimit)) return std::nullopt;
  WavFile wav(frames);
  RenderTimeline(player, played, seconds,
                 [&](const float* block, std::size_t n) { wav.Append(block, n); });
  return wav.Take();
}

}  // namespace tessaly::audio
