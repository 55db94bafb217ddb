/*
 * Builds one log line from the items' packed bytes, writing a dash when the grids are empty.
 */
#include "tools/demo/DemoHeroStateLine.h"

namespace qx::demo {

namespace {

constexpr int kGridFirst = 22, kGridEnd = 214;

}  // namespace

std::string DemoHeroStateLine(const DemoItemMoves& items, uint64_t money) {
  std::string line = "hero state: bag";
  bool any = false;
  for (const auto& [position, item] : items.Items()) {
    if (position < kGridFirst || position >= kGridEnd) continue;
    // Bytes 5, 0x80 and 0x20 at indexes 0, 3 and 5 give 5 + 256 + 1024 = 1285.
    const int type = item[0] | ((item[3] & 0x80) << 1) | ((item[5] >> 4) << 9);
    line += " " + std::to_string(position) + ":" + std::to_string(type) + "+" + std::to_string((item[1] >> 3) & 15) +
            "x" + std::to_string(item[2]);
    any = true;
  }
  if (!any) line += " -";
  return line + "; zen " + std::to_string(money);
}

}  // namespace qx::demo
