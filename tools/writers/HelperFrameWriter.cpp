/*
 * Packs helper settings into a 256-byte block and wraps such a block, or a start answer, in a peer
 * frame. MakeHelperBlock's result can go straight into MakeHelperSettingsFrame, which puts the
 * status byte ahead of it.
 */
#include "tools/writers/HelperFrameWriter.h"

#include <algorithm>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

Bytes MakeHelperSettingsFrame(uint8_t status, const HelperBlock& block) {
  Bytes data(1 + block.size());
  data[0] = status;
  std::copy(block.begin(), block.end(), data.begin() + 1);
  return MakeC2Frame(0xAE, data);
}

Bytes MakeHelperStartAnswer(int16_t selector, uint32_t amount, uint8_t result) {
  // The selector goes low byte first, so -2 is sent as FE FF.
  Bytes data{0x51, static_cast<uint8_t>(selector & 0xFF), static_cast<uint8_t>(selector >> 8 & 0xFF), 0, 0};
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(amount >> (8 * i)));
  data.push_back(result);
  return MakeC1Frame(0xBF, data);
}

HelperBlock MakeHelperBlock(const HelperBlockFields& fields) {
  HelperBlock block{};
  block[0] = 1;
  // Two ranges share a byte, each cut to 0..15: hunting 6 and pickup 8 give 0x86.
  block[1] = static_cast<uint8_t>((fields.huntingRange & 15) | (fields.pickupRange & 15) << 4);
  block[2] = static_cast<uint8_t>(fields.returnDelay & 0xFF);
  block[3] = static_cast<uint8_t>(fields.returnDelay >> 8 & 0xFF);
  block[4] = static_cast<uint8_t>(fields.basicSkill & 0xFF);
  block[5] = static_cast<uint8_t>(fields.basicSkill >> 8 & 0xFF);
  // The four thresholds, a tenth each.
  block[22] = static_cast<uint8_t>((fields.potionTenths & 15) | 5 << 4);
  // Only the low half of byte 22 follows potionTenths; the other three thresholds stay at 5.
  block[23] = 0x55;
  block[24] = static_cast<uint8_t>((fields.autoPotion ? 1 : 0) | (fields.returnToStart ? 1 << 4 : 0));
  // Exactly one of the two bits is set: bit 6 for picking everything, bit 7 otherwise.
  block[26] = static_cast<uint8_t>(fields.pickAllItems ? 1 << 6 : 1 << 7);
  return block;
}

}  // namespace qx::test
