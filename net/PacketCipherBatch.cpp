/*
 * Deciphers runs of 11-byte blocks with AVX2, keeping one block in each 32-bit lane so that eight
 * go through the same arithmetic together. The caller asks CanDecipherEightBlocks first, then
 * hands the whole run to DecipherBlocksInLanes. Keys are spread over vectors once per run; after
 * that each group of up to eight blocks is loaded, split into four 18-bit values, unchained,
 * multiplied and reduced, packed into plain bytes and checked. Plain bytes are written before the
 * verdict on the run is known. Other processor families get stubs that report no support.
 */
#include "net/PacketCipherBatch.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qx::network {

#if defined(__x86_64__)

namespace {

// Allows AVX2 instructions in the marked functions alone. They may run only after the processor
// check, since a processor without AVX2 stops on an illegal instruction.
#define QX_AVX2 __attribute__((target("avx2")))

QX_AVX2 inline __m256i Broadcast(uint32_t value) { return _mm256_set1_epi32(static_cast<int>(value)); }

// The low (or high) 32 bits of the eight 64-bit lanes of a and b, in order.
QX_AVX2 inline __m256i LowHalves(__m256i a, __m256i b) {
  const __m256 packed = _mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _MM_SHUFFLE(2, 0, 2, 0));
  // The shuffle works within each 128-bit half and leaves the order a0 a1 b0 b1 a2 a3 b2 b3;
  // swapping the two middle 64-bit lanes gives a0 to a3, then b0 to b3, so lane n belongs to block
  // n.
  return _mm256_permute4x64_epi64(_mm256_castps_si256(packed), _MM_SHUFFLE(3, 1, 2, 0));
}

QX_AVX2 inline __m256i HighHalves(__m256i a, __m256i b) {
  const __m256 packed = _mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _MM_SHUFFLE(3, 1, 3, 1));
  return _mm256_permute4x64_epi64(_mm256_castps_si256(packed), _MM_SHUFFLE(3, 1, 2, 0));
}

// A travelling 18-bit field (bits 7..0, 15..8, 17..16 of the value) back to the value.
QX_AVX2 inline __m256i BatchValueOfField(__m256i f) {
  // Value 0x2ABCD travels as 0x336AE: 0xCD in the top eight bits, 0xAB in the next eight and
  // binary 10 in the last two. The three lines recover 0xCD, 0xAB00 and 0x20000.
  const __m256i low = _mm256_and_si256(_mm256_srli_epi32(f, 10), Broadcast(0xFFu));
  const __m256i high = _mm256_and_si256(_mm256_slli_epi32(f, 6), Broadcast(0xFF00u));
  const __m256i top = _mm256_and_si256(_mm256_slli_epi32(f, 16), Broadcast(0x30000u));
  return _mm256_or_si256(_mm256_or_si256(low, high), top);
}

inline long long Load64(const uint8_t* p) {
  long long value = 0;
  std::memcpy(&value, p, 8);
  return value;
}

inline int Load32(const uint8_t* p) {
  int value = 0;
  std::memcpy(&value, p, 4);
  return value;
}

// The keys as vectors, made once per run of blocks.
struct LaneKeys {
  __m256i m[4];
  __m256i d[4];
  __m256i x[4];
  __m256i reciprocal[4];
  __m256i checkSeed;
  __m256i lengthMask;
};

QX_AVX2 inline LaneKeys MakeLaneKeys(const BatchDecipherKeys& k) {
  LaneKeys lanes;
  for (int i = 0; i < 4; ++i) {
    lanes.m[i] = Broadcast(k.m[i]);
    lanes.d[i] = Broadcast(k.d[i]);
    lanes.x[i] = Broadcast(k.x[i]);
    lanes.reciprocal[i] = Broadcast(k.reciprocal[i]);
  }
  lanes.checkSeed = Broadcast(k.checkSeed);
  lanes.lengthMask = Broadcast(k.lengthMask);
  return lanes;
}

// y mod m for every lane: q from the reciprocal is at most two short.
QX_AVX2 inline __m256i Remainder(__m256i y, __m256i m, __m256i r) {
  // The multiply takes only even lanes and yields 64-bit products, so the odd lanes are shifted
  // down and multiplied apart. The high half of an odd product already lies in its odd lane; only
  // the even one needs the shift.
  const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(y, r), 32);
  const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(y, 32), r);
  const __m256i q = _mm256_blend_epi32(even, odd, 0xAA);
  __m256i rest = _mm256_sub_epi32(y, _mm256_mullo_epi32(q, m));
  // Where rest is below m the subtraction wraps to a huge number and the unsigned minimum keeps
  // rest. For m = 10 and y = 30 the reciprocal 429496729 gives q = 2 and rest 10; the first step
  // makes it 0 and the second leaves it. This needs 3m to fit in 32 bits, which moduli up to 2^30
  // ensure.
  rest = _mm256_min_epu32(rest, _mm256_sub_epi32(rest, m));
  return _mm256_min_epu32(rest, _mm256_sub_epi32(rest, m));
}

// Bytes 0..7 of block b, or nothing for a block beyond the last.
inline long long BlockHead(const uint8_t* in, int b, int lanes) { return b < lanes ? Load64(in + 11 * b) : 0; }
// Bytes 7..10 of block b: the last value bits, the length byte and the check byte.
inline int BlockTail(const uint8_t* in, int b, int lanes) { return b < lanes ? Load32(in + 11 * b + 7) : 0; }

// Deciphers the first lanes (1..8) of eight blocks at in into 8 bytes each
// at out, reading and writing nothing beyond them. Returns the blocks' plain
// lengths (unused lanes: anything); matched gets the lanes whose check byte held.
QX_AVX2 __attribute__((always_inline)) inline __m256i DecipherEight(const LaneKeys& k, uint8_t* out,
                                                                     const uint8_t* in, int lanes, __m256i& matched) {
  // Bytes 0..7 of each block, first byte highest.
  const __m256i swap = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15,
                                        14, 13, 12, 11, 10, 9, 8);
  // The intrinsic lists its highest lane first, so block 0 comes last and lands in the lowest
  // lane. All loads of a group come before its first store, so out may equal in: plain bytes
  // advance by 8 a block, cipher bytes by 11.
  const __m256i first = _mm256_shuffle_epi8(
      _mm256_set_epi64x(BlockHead(in, 3, lanes), BlockHead(in, 2, lanes), BlockHead(in, 1, lanes), BlockHead(in, 0, lanes)),
      swap);
  const __m256i second = _mm256_shuffle_epi8(
      _mm256_set_epi64x(BlockHead(in, 7, lanes), BlockHead(in, 6, lanes), BlockHead(in, 5, lanes), BlockHead(in, 4, lanes)),
      swap);
  const __m256i tail = _mm256_setr_epi32(BlockTail(in, 0, lanes), BlockTail(in, 1, lanes), BlockTail(in, 2, lanes),
                                         BlockTail(in, 3, lanes), BlockTail(in, 4, lanes), BlockTail(in, 5, lanes),
                                         BlockTail(in, 6, lanes), BlockTail(in, 7, lanes));

  const __m256i low = LowHalves(first, second);
  const __m256i high = HighHalves(first, second);
  const __m256i middle = LowHalves(_mm256_srli_epi64(first, 28), _mm256_srli_epi64(second, 28));
  const __m256i fieldMask = Broadcast(0x3FFFFu);
  const __m256i byteMask = Broadcast(0xFFu);
  // Counted from the top bit of the first byte, the values occupy bits 0-17, 18-35, 36-53 and
  // 54-71. The second straddles both 32-bit halves, so it was cut from the 64-bit lanes with a
  // shift of 28.
  const __m256i v0 = BatchValueOfField(_mm256_srli_epi32(high, 14));
  const __m256i v1 = BatchValueOfField(_mm256_and_si256(middle, fieldMask));
  const __m256i v2 = BatchValueOfField(_mm256_and_si256(_mm256_srli_epi32(low, 10), fieldMask));
  const __m256i b8 = _mm256_and_si256(_mm256_srli_epi32(tail, 8), byteMask);
  // The fourth value has its first ten bits at the end of the low half and its last eight in byte
  // 8, which only the tail holds.
  const __m256i v3 = BatchValueOfField(_mm256_or_si256(_mm256_slli_epi32(_mm256_and_si256(low, Broadcast(0x3FFu)), 8), b8));

  const __m256i low16 = Broadcast(0xFFFFu);
  const __m256i c3 = v3;
  // Each value is chained to the low 16 bits of the one after it, so the chain is undone from the
  // last value back: c2 must be complete before c1, and c1 before c0.
  const __m256i c2 = _mm256_xor_si256(_mm256_xor_si256(v2, k.x[2]), _mm256_and_si256(c3, low16));
  const __m256i c1 = _mm256_xor_si256(_mm256_xor_si256(v1, k.x[1]), _mm256_and_si256(c2, low16));
  const __m256i c0 = _mm256_xor_si256(_mm256_xor_si256(v0, k.x[0]), _mm256_and_si256(c1, low16));

  const __m256i r0 = Remainder(_mm256_mullo_epi32(c0, k.d[0]), k.m[0], k.reciprocal[0]);
  const __m256i r1 = Remainder(_mm256_mullo_epi32(c1, k.d[1]), k.m[1], k.reciprocal[1]);
  const __m256i r2 = Remainder(_mm256_mullo_epi32(c2, k.d[2]), k.m[2], k.reciprocal[2]);
  const __m256i r3 = Remainder(_mm256_mullo_epi32(c3, k.d[3]), k.m[3], k.reciprocal[3]);
  const __m256i w0 = _mm256_xor_si256(r0, k.x[0]);
  // Words 1 to 3 are also mixed with the unchained cipher value before them. Bits above the low 16
  // drop out when the words are packed.
  const __m256i w1 = _mm256_xor_si256(_mm256_xor_si256(r1, k.x[1]), c0);
  const __m256i w2 = _mm256_xor_si256(_mm256_xor_si256(r2, k.x[2]), c1);
  const __m256i w3 = _mm256_xor_si256(_mm256_xor_si256(r3, k.x[3]), c2);

  // Words 0-1 and 2-3 of each block as two 32-bit halves, then the blocks in order.
  const __m256i front = _mm256_or_si256(_mm256_and_si256(w0, low16), _mm256_slli_epi32(w1, 16));
  const __m256i back = _mm256_or_si256(_mm256_and_si256(w2, low16), _mm256_slli_epi32(w3, 16));
  // Unpacking also stays within 128-bit halves, so blocks 0, 1, 4, 5 and blocks 2, 3, 6, 7 come
  // out together; the two permutes put them in order.
  const __m256i blocks0145 = _mm256_unpacklo_epi32(front, back);
  const __m256i blocks2367 = _mm256_unpackhi_epi32(front, back);
  const __m256i blocks0123 = _mm256_permute2x128_si256(blocks0145, blocks2367, 0x20);
  const __m256i blocks4567 = _mm256_permute2x128_si256(blocks0145, blocks2367, 0x31);
  if (lanes >= 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), blocks0123);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), blocks4567);
  } else {
    // Two 32-bit words per block; only those of the blocks that count are written.
    const __m256i index = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i words = _mm256_set1_epi32(2 * lanes);
    // Three blocks make six words: this store writes words 0 to 5 and the next one none, so byte
    // 24 onwards keeps its content.
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out), _mm256_cmpgt_epi32(words, index), blocks0123);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out + 32),
                           _mm256_cmpgt_epi32(words, _mm256_add_epi32(index, Broadcast(8u))), blocks4567);
  }

  // XORs the eight plain bytes of a block down to one, which combined with the seed must equal the
  // block's last byte.
  __m256i fold = _mm256_xor_si256(front, back);
  fold = _mm256_xor_si256(fold, _mm256_srli_epi32(fold, 16));
  fold = _mm256_xor_si256(fold, _mm256_srli_epi32(fold, 8));
  const __m256i check = _mm256_and_si256(_mm256_xor_si256(fold, k.checkSeed), byteMask);
  const __m256i sent = _mm256_srli_epi32(tail, 24);
  matched = _mm256_cmpeq_epi32(check, sent);
  const __m256i lengthByte = _mm256_and_si256(_mm256_srli_epi32(tail, 16), byteMask);
  // The check byte takes part in hiding the length. With a length mask of 0x10, length byte 0x47
  // and check byte 0x52 give 0x47 ^ 0x52 ^ 0x10 = 5. The minimum caps a corrupt value such as 200
  // at 8.
  return _mm256_min_epu32(_mm256_xor_si256(_mm256_xor_si256(lengthByte, sent), k.lengthMask), Broadcast(8u));
}

QX_AVX2 int DecipherBlocksAvx2(const BatchDecipherKeys& keys, uint8_t* out, const uint8_t* in, int blocks) {
  const LaneKeys k = MakeLaneKeys(keys);
  __m256i lengths = _mm256_setzero_si256();
  __m256i allMatched = _mm256_set1_epi32(-1);
  int done = 0;
  for (; blocks - done >= 8; done += 8) {
    __m256i matched;
    lengths = _mm256_add_epi32(lengths, DecipherEight(k, out + 8 * done, in + 11 * done, 8, matched));
    allMatched = _mm256_and_si256(allMatched, matched);
  }
  if (done < blocks) {
    // The last few blocks; the unused lanes count for nothing.
    const int rest = blocks - done;
    __m256i matched;
    const __m256i restLengths = DecipherEight(k, out + 8 * done, in + 11 * done, rest, matched);
    const __m256i used = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    lengths = _mm256_add_epi32(lengths, _mm256_and_si256(restLengths, used));
    // With three blocks left, only lanes 0 to 2 are used. The other lanes had their lengths
    // cleared above and count as matched here, as their zero-filled blocks could otherwise fail
    // the whole run.
    allMatched = _mm256_and_si256(allMatched, _mm256_or_si256(matched, _mm256_xor_si256(used, _mm256_set1_epi32(-1))));
  }
  if (_mm256_movemask_epi8(allMatched) != -1) return -1;
  // Adds the lane sums pairwise: eight to four, to two, to one.
  const __m128i sum4 = _mm_add_epi32(_mm256_castsi256_si128(lengths), _mm256_extracti128_si256(lengths, 1));
  const __m128i sum2 = _mm_add_epi32(sum4, _mm_shuffle_epi32(sum4, _MM_SHUFFLE(1, 0, 3, 2)));
  const __m128i sum1 = _mm_add_epi32(sum2, _mm_shuffle_epi32(sum2, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(sum1);
}

}  // namespace

bool CanDecipherEightBlocks() {
  static const bool supported = __builtin_cpu_supports("avx2") != 0;
  return supported;
}

int DecipherBlocksInLanes(const BatchDecipherKeys& keys, uint8_t* out, const uint8_t* in, int blocks) {
  // An empty run succeeds before keys or buffers are read. Processor support is not tested here.
  if (blocks <= 0) return 0;
  return DecipherBlocksAvx2(keys, out, in, blocks);
}

#else

bool CanDecipherEightBlocks() { return false; }
// To a caller that did not ask for support first, -1 reads as a failed check.
int DecipherBlocksInLanes(const BatchDecipherKeys&, uint8_t*, const uint8_t*, int) { return -1; }

#endif

}  // namespace qx::network
