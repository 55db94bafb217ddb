// Tip files of the scrolling help line: any bytes parse or are refused
// without a crash, and what is read stays inside its blocks and fields. The
// bytes are also tried laid over a well-formed file, so the counts and texts
// are reached past the size check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "ui/SlideHelpTips.h"

namespace {

void CheckTips(const std::vector<uint8_t>& bytes) {
  qx::ui::SlideTips tips;
  std::string error;
  const bool accepted = qx::ui::ParseSlideTips(bytes, tips, error);
  for (const qx::ui::SlideTipBlock& block : tips.blocks) {
    if (block.count < 0 || block.count > qx::ui::kSlideTipsPerBlock) std::abort();
    if (block.tips.size() != static_cast<size_t>(block.count)) std::abort();
    if (!accepted && block.count != 0) std::abort();
    for (const std::string& tip : block.tips) {
      if (tip.size() > qx::ui::kSlideTipField) std::abort();
    }
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzSlideHelpTips)(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  CheckTips(bytes);
  std::vector<uint8_t> laid(qx::ui::kSlideTipFileSize, 0);
  for (size_t i = 0; i < size; ++i) laid[i % laid.size()] ^= data[i];
  CheckTips(laid);
  return 0;
}
