// The game's pseudo-random generator: values 0..32767, the range the game's
// "rand() % n" arithmetic was written for. Worker jobs keep their own instance.
#pragma once

#include <cstdint>

namespace qx::client {

class RandomGenerator {
 public:
  static constexpr int kMax = 32767;
  explicit RandomGenerator(uint32_t seed = 1) : state_(seed) {}
  void Seed(uint32_t seed) { state_ = seed; }
  // Every draw gives value (0..32767) until Release (tests of the edges of
  // random ranges).
  void Force(int value) { forced_ = value; }
  void Release() { forced_ = -1; }
  // The next value in 0..32767.
  int Next() {
    if (forced_ >= 0) return forced_;
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

 private:
  uint32_t state_;
  int forced_ = -1;
};

// The main thread's generator.
RandomGenerator& GameRandom();
inline void SeedRandom(uint32_t seed) { GameRandom().Seed(seed); }
inline int Rand() { return GameRandom().Next(); }

}  // namespace qx::client
