// The one random source of a game: every random draw comes from here, so a seed
// reproduces a run exactly on any machine.
#pragma once

#include <cstdint>

namespace tessaly {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed) { state_ = seed; }
  // A uniform number in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // Int(U * n) for n > 0.
  int Below(int n) { return static_cast<int>(Uniform() * n); }
  // Where the source stands: a state file keeps it, and Seed puts it back.
  std::uint64_t Position() const { return state_; }
  bool operator==(const Random&) const = default;

 private:
  // splitmix64: small, fast and the same everywhere.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_ = 1;
};

}  // namespace tessaly
