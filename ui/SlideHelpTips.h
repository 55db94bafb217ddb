// The tip file of the scrolling help line ("Slide.bmd" of the language
// folder): the tip timer's period, the tips' speed and five blocks of tips,
// each for the hero levels up to its maximum.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::ui {

inline constexpr std::size_t kSlideTipFileSize = 41008;
inline constexpr int kSlideTipBlocks = 5;
inline constexpr int kSlideTipsPerBlock = 128;
inline constexpr std::size_t kSlideTipField = 64;
inline constexpr std::size_t kSlideTipBlockSize = 8 + kSlideTipsPerBlock * kSlideTipField;

struct SlideTipBlock {
  int maxLevel = 0;
  int count = 0;
  std::vector<std::string> tips;
};

struct SlideTips {
  int interval = 10;
  float speed = 2.5f;
  std::array<SlideTipBlock, kSlideTipBlocks> blocks;
};

// Reads the still-scrambled bytes of the file (unscrambled here with the data
// record mask). A file shorter than the full size leaves every block empty and
// answers false with the reason in error; counts are limited to 0..128 and
// each tip to its own 64-byte field.
bool ParseSlideTips(std::vector<uint8_t> bytes, SlideTips& out, std::string& error);

}  // namespace qx::ui
