/*
 * Lays out one fixed-size image and then scrambles it whole. The size is the same however many
 * tips a block holds: 8 + 5 * (8 + 128 * 64) = 41008 bytes.
 */
#include "tools/writers/SlideTipWriter.h"

#include <algorithm>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"

namespace qx::test {

std::vector<uint8_t> WriteSlideTipFile(const SlideTipFileSpec& spec, const std::array<uint8_t, 3>& mask) {
  constexpr size_t kField = 64;
  constexpr size_t kTips = 128;
  ByteWriter out;
  out.U32(static_cast<uint32_t>(spec.interval)).F32(spec.speed);
  for (const SlideTipBlockSpec& block : spec.blocks) {
    out.U32(static_cast<uint32_t>(block.maxLevel));
    // An override changes the number written here and nothing else; the tips and their 128 fields
    // stay as they are.
    out.U32(static_cast<uint32_t>(block.countOverride.value_or(static_cast<int32_t>(block.tips.size()))));
    for (size_t i = 0; i < kTips; ++i) {
      const std::string text = i < block.tips.size() ? block.tips[i].substr(0, kField) : std::string();
      // Zeros fill the field up to 64 bytes, so a 20-byte tip is followed by 44.
      out.Bytes(text).Fill(0, kField - text.size());
    }
  }
  std::vector<uint8_t> bytes = out.Take();
  ScrambleXor3(bytes, 0, bytes.size(), mask);
  return bytes;
}

SlideTipFileSpec SampleSlideTips() {
  SlideTipFileSpec spec;
  spec.interval = 60;
  spec.speed = 2.0f;
  // One level for each of the five blocks; a sixth block would read past this array.
  const int levels[5] = {50, 150, 250, 350, 400};
  for (size_t b = 0; b < spec.blocks.size(); ++b) {
    spec.blocks[b].maxLevel = levels[b];
    for (int i = 1; i <= 3; ++i) {
      spec.blocks[b].tips.push_back("Dica " + std::to_string(i) + " para o nível até " + std::to_string(levels[b]) +
                                    ".");
    }
  }
  return spec;
}

}  // namespace qx::test
