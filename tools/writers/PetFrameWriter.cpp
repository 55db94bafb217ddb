/*
 * Lays the pet's status into ten data bytes, which MakeC1Frame puts behind its three header bytes.
 */
#include "tools/writers/PetFrameWriter.h"

#include "tools/writers/PeerFrames.h"

namespace qx::test {

Bytes MakePetStatusAnswer(const PetStatusFields& fields) {
  Bytes data(10, 0);  // bytes 3..12
  data[0] = fields.kind;
  data[1] = fields.source;
  data[2] = fields.position;
  data[3] = fields.level;
  // Fills frame bytes 8 to 11; data[4], frame byte 7, stays zero.
  for (int i = 0; i < 4; ++i) data[5 + static_cast<size_t>(i)] = static_cast<uint8_t>(fields.experience >> (8 * i));
  data[9] = fields.life;
  return MakeC1Frame(0xA9, data);
}

}  // namespace qx::test
