/*
 * Turns a key set into the bytes of a key file: WritePacketKeyFile picks the groups and the
 * regular header values, and WritePacketKeyFileRaw masks and writes whatever it is given.
 */
#include "tools/writers/PacketKeyFileWriter.h"

#include "tools/writers/ByteWriter.h"

namespace qx::test {

const PacketKeySet& TestPacketKeys() {
  static const PacketKeySet keys{
      {0x152E7, 0x16514, 0x10EDA, 0x193BE},
      {0x07D53, 0x05751, 0x07871, 0x04EF3},
      {0x07A99, 0x00309, 0x07D27, 0x04A55},
      {0x04D3C, 0x018B8, 0x06DEC, 0x0CB19},
  };
  return keys;
}

std::vector<uint8_t> WritePacketKeyFileRaw(uint16_t format, uint32_t declaredSize, const KeyWords4& first,
                                           const KeyWords4& middle, const KeyWords4& last, const KeyWords4& mask) {
  ByteWriter out;
  out.U16(format);
  out.U32(declaredSize);
  for (const KeyWords4* group : {&first, &middle, &last})
    for (int i = 0; i < 4; ++i) out.U32((*group)[i] ^ mask[i]);
  return out.Take();
}

std::vector<uint8_t> WritePacketKeyFile(const PacketKeySet& keys, bool sending, const KeyWords4& mask) {
  // The size 54 is the 6 header bytes plus 3 groups of 4 words of 4 bytes. The sending flag
  // changes just the middle group.
  return WritePacketKeyFileRaw(0x1112, 54, keys.moduli, sending ? keys.encrypt : keys.decrypt, keys.xorKeys, mask);
}

}  // namespace qx::test
