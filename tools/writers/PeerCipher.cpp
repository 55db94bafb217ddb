/*
 * Turns plain bytes into enciphered blocks and back with one shared key set. Enciphering
 * multiplies each 16-bit word under its own modulus, chains the four results forwards and then
 * backwards, and packs them bit by bit; deciphering undoes these steps in reverse order.
 * PeerEncipher splits and pads the input and leaves each block to PeerEncipherBlock, while
 * PeerDecipher accepts a block only when its check byte matches the recovered bytes.
 */
#include "tools/writers/PeerCipher.h"

#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

namespace {

// The order in which a value's bits travel: 7..0, 15..8, 17, 16.
constexpr int kValueBitOrder[18] = {7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 17, 16};

// Position 0 is the top bit of byte 0, so position 10 is mask 0x20 of byte 1. It only sets bits,
// so the buffer must start zeroed.
void PutBit(std::vector<uint8_t>& bytes, int position, bool set) {
  if (set) bytes[static_cast<size_t>(position / 8)] |= static_cast<uint8_t>(0x80 >> (position % 8));
}

bool GetBit(const uint8_t* bytes, int position) { return (bytes[position / 8] & (0x80 >> (position % 8))) != 0; }

// The product is cut to its low 32 bits before the remainder is taken: 0x10000 times 0x10000 gives
// 0 for any modulus. The modulus must not be zero.
uint32_t MulMod(uint32_t a, uint32_t b, uint32_t modulus) {
  const uint64_t product = (static_cast<uint64_t>(a) * b) & 0xFFFFFFFFull;
  return static_cast<uint32_t>(product % modulus);
}

// Covers all eight bytes, padding included, so a changed pad byte changes the check too.
uint8_t Check(const PeerCipherKeys& keys, const uint8_t* plain) {
  uint8_t k = keys.checkSeed;
  for (int i = 0; i < 8; ++i) k = static_cast<uint8_t>(k ^ plain[i]);
  return k;
}

}  // namespace

const PeerCipherKeys& TestPeerCipherKeys() {
  static const PeerCipherKeys keys{TestPacketKeys(), TestCipherCheckSeed(), TestCipherLengthMask()};
  return keys;
}

// The recorded length is not checked here: a test can record 9, which PeerDecipher then refuses.
std::vector<uint8_t> PeerEncipherBlock(const PeerCipherKeys& keys, const uint8_t plain[8], int recordedLength) {
  const PacketKeySet& k = keys.keys;
  uint32_t value[4];
  uint32_t previous = 0;
  for (int i = 0; i < 4; ++i) {
    const uint32_t word = static_cast<uint32_t>(plain[2 * i] | plain[2 * i + 1] << 8);
    value[i] = MulMod(k.xorKeys[i] ^ word ^ previous, k.encrypt[i], k.moduli[i]);
    // The low 16 bits feed the next word, so the words must be enciphered in ascending order.
    previous = value[i] & 0xFFFF;
  }
  uint32_t chained[4] = {value[0], value[1], value[2], value[3]};
  // Mixes in the neighbour from value, not from chained; the last value travels without this step.
  for (int i = 2; i >= 0; --i) chained[i] = value[i] ^ k.xorKeys[i] ^ (value[i + 1] & 0xFFFF);

  std::vector<uint8_t> block(11, 0);
  for (int i = 0; i < 4; ++i)
    for (int b = 0; b < 18; ++b) PutBit(block, i * 18 + b, ((chained[i] >> kValueBitOrder[b]) & 1) != 0);
  const uint8_t check = Check(keys, plain);
  block[9] = static_cast<uint8_t>(recordedLength ^ keys.lengthMask ^ check);
  block[10] = check;
  return block;
}

// 13 bytes become two blocks, 22 bytes in all, the second recording 5 real bytes and holding 3 pad
// bytes. Empty input gives empty output.
std::vector<uint8_t> PeerEncipher(const PeerCipherKeys& keys, const std::vector<uint8_t>& plain, uint8_t padByte) {
  std::vector<uint8_t> out;
  for (size_t start = 0; start < plain.size(); start += 8) {
    uint8_t block[8];
    int real = 0;
    for (size_t i = 0; i < 8; ++i) {
      const bool inside = start + i < plain.size();
      block[i] = inside ? plain[start + i] : padByte;
      if (inside) ++real;
    }
    const std::vector<uint8_t> cipher = PeerEncipherBlock(keys, block, real);
    out.insert(out.end(), cipher.begin(), cipher.end());
  }
  return out;
}

// On false, plain may still hold the bytes of blocks that passed before the failing one. A length
// of zero succeeds with plain empty.
bool PeerDecipher(const PeerCipherKeys& keys, const uint8_t* cipher, size_t length, std::vector<uint8_t>& plain) {
  plain.clear();
  if (length % 11 != 0) return false;
  const PacketKeySet& k = keys.keys;
  for (size_t start = 0; start < length; start += 11) {
    const uint8_t* block = cipher + start;
    uint32_t value[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
      for (int b = 0; b < 18; ++b)
        if (GetBit(block, i * 18 + b)) value[i] |= 1u << kValueBitOrder[b];
    // Must run downwards: value[i + 1] has to be back in its unchained form before value[i] can
    // use it.
    for (int i = 2; i >= 0; --i) value[i] = value[i] ^ k.xorKeys[i] ^ (value[i + 1] & 0xFFFF);
    uint8_t bytes[8];
    uint32_t previous = 0;
    for (int i = 0; i < 4; ++i) {
      const uint32_t word = MulMod(k.decrypt[i], value[i], k.moduli[i]) ^ k.xorKeys[i] ^ previous;
      bytes[2 * i] = static_cast<uint8_t>(word & 0xFF);
      bytes[2 * i + 1] = static_cast<uint8_t>((word >> 8) & 0xFF);
      previous = value[i] & 0xFFFF;
    }
    if (Check(keys, bytes) != block[10]) return false;
    // The check byte was mixed into the length byte, so it is taken out again along with the mask.
    const int real = block[9] ^ block[10] ^ keys.lengthMask;
    if (real > 8) return false;
    plain.insert(plain.end(), bytes, bytes + real);
  }
  return true;
}

}  // namespace qx::test
