#include "audio/offline_render.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace tessaly::audio {

namespace {

std::size_t FrameAt(double seconds) {
  return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

class LittleEndian {
 public:
  explicit LittleEndian(std::ofstream& out) : out_(out) {}
  void u16(std::uint16_t v) { bytes(v, 2); }
  void u32(std::uint32_t v) { bytes(v, 4); }
  void tag(const char* four) { out_.write(four, 4); }

 private:
  void bytes(std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out_.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  std::ofstream& out_;
};

}  // namespace

std::vector<float> RenderTimeline(ModulePlayer& player, const std::vector<TimedPosition>& played,
                                  double seconds) {
  const std::size_t total = FrameAt(seconds);
  std::vector<float> stereo(2 * total, 0.0f);
  std::size_t done = 0;
  auto renderTo = [&](std::size_t frame) {
    frame = std::min(frame, total);
    if (frame > done) player.Render(stereo.data() + 2 * done, frame - done);
    done = std::max(done, frame);
  };
  for (const TimedPosition& p : played) {
    renderTo(FrameAt(p.seconds));
    player.Play(p.order);
  }
  renderTo(total);
  return stereo;
}

bool WriteWav(const std::string& path, const std::vector<float>& stereo) {
  assert(stereo.size() % 2 == 0);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(stereo.size() * 2);
  LittleEndian le(out);
  le.tag("RIFF");
  le.u32(36 + dataBytes);
  le.tag("WAVE");
  le.tag("fmt ");
  le.u32(16);
  le.u16(1);  // PCM
  le.u16(2);  // channels
  le.u32(kSampleRate);
  le.u32(kSampleRate * 4);  // bytes a second
  le.u16(4);                // bytes a frame
  le.u16(16);               // bits a sample
  le.tag("data");
  le.u32(dataBytes);
  for (float s : stereo) {
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    le.u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  out.close();
  return static_cast<bool>(out);
}

}  // namespace tessaly::audio
