// Writes the tip file of the scrolling help line (Data/Local/<code>/Slide.bmd):
// the tip interval, the tip speed and five blocks of a maximum level, a count
// and 128 fields of 64 bytes, all scrambled with the 3-byte record mask.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx::test {

struct SlideTipBlockSpec {
  int32_t maxLevel = 0;
  std::vector<std::string> tips;
  // When set, written as the count instead of the number of tips (damaged files).
  std::optional<int32_t> countOverride;
};

struct SlideTipFileSpec {
  int32_t interval = 10;
  float speed = 2.5f;
  std::array<SlideTipBlockSpec, 5> blocks;
};

// A text longer than its field is cut to 64 bytes, without a terminator.
std::vector<uint8_t> WriteSlideTipFile(const SlideTipFileSpec& spec, const std::array<uint8_t, 3>& mask);

// A few tips for each of the five level bands (the sample game folder's file).
SlideTipFileSpec SampleSlideTips();

}  // namespace qx::test
