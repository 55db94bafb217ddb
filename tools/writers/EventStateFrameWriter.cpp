/*
 * Lays out each event state as the bytes that follow the head code and leaves the frame's header
 * to MakeC1Frame.
 */
#include "tools/writers/EventStateFrameWriter.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

Bytes MakeFortTimerFrame(uint8_t stage, uint32_t remainingMs, uint8_t weather) {
  Bytes data{0x04, stage, 0, 0, 0};
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(remainingMs >> (8 * i)));
  data.push_back(weather);
  return MakeC1Frame(0xF7, data);
}

Bytes MakeTempleMatchFrame(uint8_t state) { return MakeC1Frame(0xBF, {0x09, 0, state}); }

}  // namespace qx::test
