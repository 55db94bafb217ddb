/*
 * Fills a zeroed 20-byte frame directly, header and size included; the id keeps only its low 8
 * bits.
 */
#include "tools/writers/HeroBuffFrameWriter.h"

namespace qx::test {

Bytes MakeHeroBuffFrame(int id, uint32_t seconds, bool ends) {
  Bytes frame(20, 0);
  frame[0] = 0xC1;
  frame[1] = 20;
  frame[2] = 0x2D;
  frame[8] = ends ? 1 : 0;
  for (int i = 0; i < 4; ++i) frame[static_cast<size_t>(12 + i)] = static_cast<uint8_t>(seconds >> (8 * i));
  frame[16] = static_cast<uint8_t>(id);
  return frame;
}

}  // namespace qx::test
