/*
 * Unmasks the tip file's bytes and reads them as a 4-byte interval, a 4-byte speed and five blocks
 * of 8200 bytes, 8 + 5 * 8200 = 41008 in all.
 */
#include "ui/SlideHelpTips.h"

#include <algorithm>
#include <cstring>

#include "app/DataFileHelpers.h"

namespace qx::ui {

namespace {

int32_t ReadInt(const uint8_t* at) {
  uint32_t value = 0;
  // Lowest byte first on any host: 0A 00 00 00 gives 10.
  for (int i = 3; i >= 0; --i) value = value << 8 | at[i];
  return static_cast<int32_t>(value);
}

float ReadFloat(const uint8_t* at) {
  const uint32_t bits = static_cast<uint32_t>(ReadInt(at));
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

}  // namespace

bool ParseSlideTips(std::vector<uint8_t> bytes, SlideTips& out, std::string& error) {
  out = SlideTips{};
  if (bytes.size() < kSlideTipFileSize) {
    error = "holds " + std::to_string(bytes.size()) + " of " + std::to_string(kSlideTipFileSize) +
            " bytes, no tips are shown";
    return false;
  }
  qx::client::ApplyXorMask3(bytes.data(), kSlideTipFileSize);
  const uint8_t* data = bytes.data();
  out.interval = ReadInt(data);
  out.speed = ReadFloat(data + 4);
  for (int b = 0; b < kSlideTipBlocks; ++b) {
    const uint8_t* block = data + 8 + kSlideTipBlockSize * static_cast<std::size_t>(b);
    SlideTipBlock& tips = out.blocks[static_cast<std::size_t>(b)];
    tips.maxLevel = ReadInt(block);
    // The clamp keeps the loop inside the block, since 8 + 128 * 64 bytes fill it exactly.
    tips.count = std::clamp(ReadInt(block + 4), 0, kSlideTipsPerBlock);
    for (int i = 0; i < tips.count; ++i) {
      const char* field = reinterpret_cast<const char*>(block + 8 + kSlideTipField * static_cast<std::size_t>(i));
      // A tip that fills all 64 bytes has no terminator, so the field bounds the length.
      tips.tips.emplace_back(field, strnlen(field, kSlideTipField));
    }
  }
  return true;
}

}  // namespace qx::ui
