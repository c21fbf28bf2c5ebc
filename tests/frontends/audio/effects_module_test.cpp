// The generated effects module as two independent module readers see it.
#include <gtest/gtest.h>
#include <xmp.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <libopenmpt/libopenmpt.hpp>
#include <vector>

#include "frontends/audio/measure.h"

namespace tessaly {
namespace {

constexpr int kPositions = 113;

std::vector<char> ModuleBytes() {
  std::ifstream file(testing::EffectsModulePath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(EffectsModule, LibopenmptReadsAnImpulseTrackerModuleOf113Positions) {
  const openmpt::module module(ModuleBytes());
  EXPECT_EQ(module.get_metadata("type"), "it");
  ASSERT_EQ(module.get_num_orders(), kPositions);
  for (int order = 0; order < kPositions; ++order) {
    const int pattern = module.get_order_pattern(order);
    ASSERT_GE(pattern, 0) << order;
    ASSERT_LT(pattern, module.get_num_patterns()) << order;
    EXPECT_GE(module.get_pattern_num_rows(pattern), 32) << order;
  }
}

// libxmp decodes the file with code of its own. It seeks only to the first sixteen
// independent loops of a module, and every position here is one, so each position is
// played by putting its pattern at the head of libxmp's copy of the order list.
class Xmp {
 public:
  Xmp() : context_(xmp_create_context()) {}
  ~Xmp() {
    if (loaded_) {
      xmp_end_player(context_);
      xmp_release_module(context_);
    }
    xmp_free_context(context_);
  }
  bool Load(std::vector<char>& bytes) {
    loaded_ =
        xmp_load_module_from_memory(context_, bytes.data(), static_cast<long>(bytes.size())) == 0;
    if (!loaded_ || xmp_start_player(context_, 44100, 0) != 0) return false;
    xmp_module_info info;
    xmp_get_module_info(context_, &info);
    module_ = info.mod;
    orders_.assign(module_->xxo, module_->xxo + module_->len);
    return true;
  }
  int Orders() const { return module_->len; }
  int Patterns() const { return module_->pat; }
  int PatternAt(int position) const { return orders_[position]; }
  // `seconds` of the left channel, starting from row 0 of the position's pattern.
  std::vector<float> Play(int position, double seconds) {
    module_->xxo[0] = static_cast<unsigned char>(orders_[position]);
    xmp_set_position(context_, 0);
    std::vector<float> mono;
    while (static_cast<double>(mono.size()) < seconds * 44100) {
      xmp_play_frame(context_);
      xmp_frame_info frame;
      xmp_get_frame_info(context_, &frame);
      const auto* samples = static_cast<const std::int16_t*>(frame.buffer);
      for (int i = 0; i < frame.buffer_size / 2; i += 2) mono.push_back(samples[i] / 32768.0f);
    }
    return mono;
  }

 private:
  xmp_context context_;
  bool loaded_ = false;
  xmp_module* module_ = nullptr;
  std::vector<int> orders_;
};

TEST(EffectsModule, LibxmpReadsAndPlaysEveryPosition) {
  std::vector<char> bytes = ModuleBytes();
  Xmp xmp;
  ASSERT_TRUE(xmp.Load(bytes));
  ASSERT_EQ(xmp.Orders(), kPositions);
  for (int position = 0; position < kPositions; ++position) {
    ASSERT_LT(xmp.PatternAt(position), xmp.Patterns()) << position;
    const double peak = testing::Peak(xmp.Play(position, 0.08), 0, 0.08);
    if (position == 112) {
      EXPECT_EQ(peak, 0);
    } else {
      EXPECT_GT(peak, 0.02) << "position " << position << " is silent";
    }
  }
  for (const int code : {1, 25, 72}) {
    const double expected = 261.6256 * std::pow(2.0, (code - 25) / 12.0);
    const auto mono = xmp.Play(code, 1);
    EXPECT_NEAR(testing::MeasuredFrequency(mono, 0.2, 1), expected, expected * 0.01) << code;
  }
}

}  // namespace
}  // namespace tessaly
