/*
 * Enciphers plain blocks of 8 bytes into blocks of 11 and back, with four 16-bit words per block,
 * each multiplied under its own modulus and chained to its neighbours. Loading or setting keys
 * also refreshes the reciprocals that replace division, so keys must not change by another path.
 * Encrypt and Decrypt split a buffer into blocks; deciphering takes a batch route when the moduli
 * and the machine allow it. The key mask, check seed and length mask are shared by all ciphers.
 * ShiftBits and PackBits are separate helpers that move runs of bits.
 */
#include "net/PacketCipher.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace qx::network {

namespace {

// Needed for the high half of a 64 by 64 bit product; the prefix keeps pedantic builds quiet about
// the non-standard type.
__extension__ typedef unsigned __int128 Uint128;

KeyGroup g_keyMask{};
uint8_t g_checkSeed = 0;
uint8_t g_lengthMask = 0;

uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Returns the position behind the 16 bytes read, so that consecutive groups can be loaded one
// after another.
const uint8_t* LoadGroup(const uint8_t* data, KeyGroup& group) {
  for (int i = 0; i < 4; ++i) group[i] = ReadLe32(data + 4 * i) ^ g_keyMask[i];
  return data + 16;
}

// The eight bytes as one word, first byte highest.
uint64_t ReadBe64(const uint8_t* p) {
  uint64_t value = 0;
  std::memcpy(&value, p, 8);
  if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(value);
  return value;
}

void WriteBe64(uint8_t* p, uint64_t value) {
  if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
  std::memcpy(p, &value, 8);
}

// The eight bytes as one word, first byte lowest.
uint64_t ReadLe64(const uint8_t* p) {
  uint64_t value = 0;
  std::memcpy(&value, p, 8);
  if constexpr (std::endian::native == std::endian::big) return __builtin_bswap64(value);
  return value;
}

void WriteLe64(uint8_t* p, uint64_t value) {
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  std::memcpy(p, &value, 8);
}

// The XOR of the eight bytes of a word.
uint8_t FoldBytes(uint64_t value) {
  // Each fold XORs the upper half onto the lower, so the lowest byte ends up holding all eight.
  value ^= value >> 32;
  value ^= value >> 16;
  value ^= value >> 8;
  return static_cast<uint8_t>(value);
}

// A cipher value travels as 18 bits: its bits 7..0, then 15..8, then 17 and 16.
uint32_t FieldOfValue(uint32_t v) { return (v & 0xFFu) << 10 | ((v >> 8) & 0xFFu) << 2 | ((v >> 16) & 3u); }
// Undoes FieldOfValue: the value 0x2ABCD travels as 0x336AE, and here 0xCD, 0xAB and 2 go back to
// their places.
uint32_t ValueOfField(uint32_t f) { return ((f >> 10) & 0xFFu) | ((f >> 2) & 0xFFu) << 8 | (f & 3u) << 16; }


}  // namespace

PacketCipher g_PacketCipherSend;
PacketCipher g_PacketCipherRecv;

// The mask is applied while keys are loaded, so it must be set first; keys already loaded do not
// change.
void SetPacketKeyMask(const KeyGroup& mask) { g_keyMask = mask; }
const KeyGroup& GetPacketKeyMask() { return g_keyMask; }

// Both constants are read when blocks are processed, so a change takes effect at once, and both
// ends must use the same pair.
void SetPacketCipherConstants(uint8_t checkSeed, uint8_t lengthMask) {
  g_checkSeed = checkSeed;
  g_lengthMask = lengthMask;
}
uint8_t PacketCipherCheckSeed() { return g_checkSeed; }
uint8_t PacketCipherLengthMask() { return g_lengthMask; }

// A group whose flag is off takes no room in the data and keeps its old words. With M, D and X
// set, the data is 48 bytes long and D starts at byte 16. The caller must supply 16 bytes for each
// flag set; no length is checked.
int PacketCipher::LoadKeysFromMemory(const uint8_t* data, bool withM, bool withE, bool withD, bool withX) {
  if (withM) data = LoadGroup(data, m_);
  if (withE) data = LoadGroup(data, e_);
  if (withD) data = LoadGroup(data, d_);
  if (withX) LoadGroup(data, x_);
  RefreshReciprocals();
  return 0;
}

// The words come out without the key mask, in the order m, e, d, x: word 9 is d_[1]. SetKeyWords
// expects the same form.
std::array<uint32_t, 16> PacketCipher::KeyWords() const {
  std::array<uint32_t, 16> words{};
  const KeyGroup* groups[] = {&m_, &e_, &d_, &x_};
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < 4; ++i) words[g * 4 + i] = (*groups[g])[i];
  return words;
}

void PacketCipher::SetKeyWords(const std::array<uint32_t, 16>& words) {
  KeyGroup* groups[] = {&m_, &e_, &d_, &x_};
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < 4; ++i) (*groups[g])[i] = words[g * 4 + i];
  RefreshReciprocals();
}

// Remainder by multiplication (Lemire's method): with r = floor((2^64 - 1) / M) + 1,
// x mod M = ((r * x mod 2^64) * M) >> 64 for every 32-bit x and M.
void PacketCipher::RefreshReciprocals() {
  keyed_ = true;
  batchable_ = true;
  for (int i = 0; i < 4; ++i) {
    // For modulus 10 and x = 27, the wrapped product is about 0.7 of 2^64, and multiplying by 10
    // leaves 7 above bit 64. Modulus 1 wraps the reciprocal to 0, which still gives the right
    // remainder 0.
    reciprocal_[i] = m_[i] == 0 ? 0 : UINT64_MAX / m_[i] + 1;
    if (m_[i] == 0) keyed_ = false;
    // One zero or too large modulus bars the batch route for the whole cipher.
    if (m_[i] == 0 || m_[i] > kBatchLargestModulus) batchable_ = false;
    batch_.m[i] = m_[i];
    batch_.d[i] = d_[i];
    batch_.x[i] = x_[i];
    // The batch keys take a 32-bit reciprocal, rounded down without the added 1, so it cannot be
    // exchanged with the 64-bit one.
    batch_.reciprocal[i] = m_[i] == 0 ? 0 : UINT32_MAX / m_[i];
  }
}

inline uint32_t PacketCipher::Reduce(uint32_t x, int i) const {
  // An unkeyed cipher (modulus 0) leaves the value as it is.
  if (m_[i] == 0) return x;
  // The wrap at 64 bits is wanted: it drops the quotient and keeps the fraction.
  const uint64_t low = reciprocal_[i] * x;
  return static_cast<uint32_t>((static_cast<Uint128>(low) * m_[i]) >> 64);
}

// Always reads 8 bytes and writes 11, whatever the length; the length is only recorded in the
// block, so the input must be readable for a full 8 bytes.
void PacketCipher::EncryptBlock(uint8_t* out, const uint8_t* in, int length) const {
  const uint64_t plain = ReadLe64(in);
  const uint32_t w0 = static_cast<uint32_t>(plain & 0xFFFFu);
  const uint32_t w1 = static_cast<uint32_t>((plain >> 16) & 0xFFFFu);
  const uint32_t w2 = static_cast<uint32_t>((plain >> 32) & 0xFFFFu);
  const uint32_t w3 = static_cast<uint32_t>(plain >> 48);
  // Each word is keyed by the low half of the value before it.
  const uint32_t c0 = Reduce((x_[0] ^ w0) * e_[0], 0);
  const uint32_t c1 = Reduce((x_[1] ^ w1 ^ (c0 & 0xFFFFu)) * e_[1], 1);
  const uint32_t c2 = Reduce((x_[2] ^ w2 ^ (c1 & 0xFFFFu)) * e_[2], 2);
  const uint32_t c3 = Reduce((x_[3] ^ w3 ^ (c2 & 0xFFFFu)) * e_[3], 3);
  // Then chained backwards, each value taking the one after it as it was before chaining.
  const uint32_t f0 = FieldOfValue(c0 ^ x_[0] ^ (c1 & 0xFFFFu));
  const uint32_t f1 = FieldOfValue(c1 ^ x_[1] ^ (c2 & 0xFFFFu));
  const uint32_t f2 = FieldOfValue(c2 ^ x_[2] ^ (c3 & 0xFFFFu));
  // The last value has no successor and goes out unchained, which gives deciphering its starting
  // point.
  const uint32_t f3 = FieldOfValue(c3);
  // Four fields of 18 bits make 72 bits: 64 go into this word, with the top ten bits of f3 at its
  // end, and the low eight bits of f3 become byte 8. Bits of a value above the 18th would be lost.
  const uint64_t high = static_cast<uint64_t>(f0) << 46 | static_cast<uint64_t>(f1) << 28 |
                        static_cast<uint64_t>(f2) << 10 | f3 >> 8;
  WriteBe64(out, high);
  out[8] = static_cast<uint8_t>(f3);
  // The check byte covers all 8 plain bytes, including those behind a short block's length.
  const uint8_t k = static_cast<uint8_t>(g_checkSeed ^ FoldBytes(plain));
  out[9] = static_cast<uint8_t>(static_cast<uint8_t>(length) ^ g_lengthMask ^ k);
  out[10] = k;
}

// One block; Keyed: every modulus is non-zero, so every remainder is taken.
template <bool Keyed>
inline int PacketCipher::DecipherOne(uint8_t* out, const uint8_t* in) const {
  const uint64_t high = ReadBe64(in);
  // The fields are undone from last to first, since each needs the low half of the finished value
  // after it.
  const uint32_t c3 = ValueOfField(static_cast<uint32_t>(high & 0x3FFu) << 8 | in[8]);
  const uint32_t c2 = ValueOfField(static_cast<uint32_t>(high >> 10) & 0x3FFFFu) ^ x_[2] ^ (c3 & 0xFFFFu);
  const uint32_t c1 = ValueOfField(static_cast<uint32_t>(high >> 28) & 0x3FFFFu) ^ x_[1] ^ (c2 & 0xFFFFu);
  const uint32_t c0 = ValueOfField(static_cast<uint32_t>(high >> 46)) ^ x_[0] ^ (c1 & 0xFFFFu);
  // The four words do not depend on each other, so they are worked out side by side.
  const auto reduce = [this](uint32_t value, int i) {
    if constexpr (Keyed) {
      const uint64_t low = reciprocal_[i] * value;
      return static_cast<uint32_t>((static_cast<Uint128>(low) * m_[i]) >> 64);
    } else {
      return Reduce(value, i);
    }
  };
  const uint32_t w0 = reduce(d_[0] * c0, 0) ^ x_[0];
  // The whole of c0 may be XORed in here, as only the low 16 bits of each word are kept below.
  const uint32_t w1 = reduce(d_[1] * c1, 1) ^ x_[1] ^ c0;
  const uint32_t w2 = reduce(d_[2] * c2, 2) ^ x_[2] ^ c1;
  const uint32_t w3 = reduce(d_[3] * c3, 3) ^ x_[3] ^ c2;
  const uint64_t plain = (w0 & 0xFFFFu) | static_cast<uint64_t>(w1 & 0xFFFFu) << 16 |
                         static_cast<uint64_t>(w2 & 0xFFFFu) << 32 | static_cast<uint64_t>(w3 & 0xFFFFu) << 48;
  WriteLe64(out, plain);
  // The output has already been written at this point, so after -1 its contents must not be used.
  if (in[10] != static_cast<uint8_t>(g_checkSeed ^ FoldBytes(plain))) return -1;
  // A block holds 8 bytes; a larger length byte cannot be true.
  const int length = in[9] ^ in[10] ^ g_lengthMask;
  return std::min(length, kPlainBlockSize);
}

int PacketCipher::DecryptBlock(uint8_t* out, const uint8_t* in) const {
  return keyed_ ? DecipherOne<true>(out, in) : DecipherOne<false>(out, in);
}

// Returns the sum of the blocks' lengths, or a negative value as soon as one fails. Output
// advances by 8 bytes per block whatever its length, so the plain text is contiguous only if no
// block but the last is short: lengths 8 and 3 give 11 bytes in a row.
template <bool Keyed>
int PacketCipher::DecipherBlocks(uint8_t* out, const uint8_t* in, int length) const {
  int total = 0;
  int consumed = 0;
  if (Keyed && batchable_ && CanDecipherEightBlocks()) {
    // The constants are copied in per call because they may have been set after the keys were
    // loaded.
    BatchDecipherKeys keys = batch_;
    keys.checkSeed = g_checkSeed;
    keys.lengthMask = g_lengthMask;
    // Bytes behind the cipher text are not the sender's: a cut block fails.
    if (length % kCipherBlockSize != 0) return -1;
    return DecipherBlocksInLanes(keys, out, in, length / kCipherBlockSize);
  }
  // Unlike the batch route, this loop finds a cut block only on reaching it, when the blocks
  // before it are already written.
  for (; consumed < length; consumed += kCipherBlockSize) {
    // Bytes behind the cipher text are not the sender's: a cut block fails.
    if (length - consumed < kCipherBlockSize) return -1;
    const int plain = DecipherOne<Keyed>(out, in + consumed);
    if (plain < 0) return plain;
    total += plain;
    out += kPlainBlockSize;
  }
  return total;
}

// A null output asks for the size needed: 9 bytes take 2 blocks, so 22. When enciphering, those
// blocks record the lengths 8 and 1.
int PacketCipher::Encrypt(uint8_t* out, const uint8_t* in, int length) const {
  if (length <= 0) return 0;
  const int blocks = (length + kPlainBlockSize - 1) / kPlainBlockSize;
  if (out == nullptr) return blocks * kCipherBlockSize;
  for (int b = 0; b < blocks; ++b) {
    const int remaining = length - b * kPlainBlockSize;
    EncryptBlock(out + b * kCipherBlockSize, in + b * kPlainBlockSize, std::min(remaining, kPlainBlockSize));
  }
  return blocks * kCipherBlockSize;
}

int PacketCipher::Decrypt(uint8_t* out, const uint8_t* in, int length) const {
  // This size is an upper bound, not the plain length: 22 cipher bytes give 16, and a partial
  // block is rounded up although deciphering it would fail.
  if (out == nullptr) return length <= 0 ? 0 : (length + kCipherBlockSize - 1) / kCipherBlockSize * kPlainBlockSize;
  return keyed_ ? DecipherBlocks<true>(out, in, length) : DecipherBlocks<false>(out, in, length);
}

// Treats the array as one bit string, highest bit of byte 0 first. Positive shifts move towards
// the end: 01 00 shifted by 1 becomes 00 80. Bits pushed past either end are lost, zeros come in,
// and shifts beyond 7 either way do nothing.
void PacketCipher::ShiftBits(uint8_t* data, int length, int shift) {
  if (length <= 0 || shift == 0 || shift > 7 || shift < -7) return;
  if (shift > 0) {
    // Goes from the end so that the byte before is still unshifted when its bits are carried over;
    // the left shift below runs forwards for the same reason.
    for (int i = length - 1; i >= 0; --i) {
      const uint8_t carried = i > 0 ? static_cast<uint8_t>(data[i - 1] << (8 - shift)) : 0;
      data[i] = static_cast<uint8_t>(data[i] >> shift) | carried;
    }
  } else {
    const int s = -shift;
    for (int i = 0; i < length; ++i) {
      const uint8_t carried = i + 1 < length ? static_cast<uint8_t>(data[i + 1] >> (8 - s)) : 0;
      data[i] = static_cast<uint8_t>(data[i] << s) | carried;
    }
  }
}

// Copies a run of bits, with positions counted from the highest bit of byte 0, and returns the
// position behind it for the next call.
int PacketCipher::PackBits(uint8_t* dest, int destBit, const uint8_t* src, int srcBit, int count) {
  if (count <= 0) return destBit + std::max(count, 0);
  const int srcOffset = srcBit % 8;
  const int destOffset = destBit % 8;
  const int srcBytes = (srcOffset + count + 7) / 8;
  const int destBytes = (destOffset + count + 7) / 8;
  // Masking and shifting happen in a copy, which leaves the source untouched.
  std::vector<uint8_t> bits(static_cast<size_t>(std::max(srcBytes, destBytes)) + 1, 0);
  std::memcpy(bits.data(), src + srcBit / 8, static_cast<size_t>(srcBytes));
  // Keep only the bits of the run.
  bits[0] &= static_cast<uint8_t>(0xFFu >> srcOffset);
  // With offset 6 and count 4 the run ends 2 bits into its second byte, so the mask is 0xC0. A
  // remainder of 0 means the last byte is used in full and needs no mask.
  const int tailBits = (srcOffset + count) % 8;
  if (tailBits != 0) bits[static_cast<size_t>(srcBytes) - 1] &= static_cast<uint8_t>(0xFFu << (8 - tailBits));
  ShiftBits(bits.data(), static_cast<int>(bits.size()), destOffset - srcOffset);
  uint8_t* target = dest + destBit / 8;
  // The bits are ORed in, which preserves neighbouring bits but requires the target bits to be
  // zero beforehand.
  for (int i = 0; i < destBytes; ++i) target[i] |= bits[static_cast<size_t>(i)];
  return destBit + count;
}

}  // namespace qx::network
