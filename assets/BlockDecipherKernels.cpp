/*
 * Deciphers runs of whole blocks for eight ciphers, sixteen blocks at a time with AVX2.
 * DecipherWithKernel tries each width in turn and adds up what they did; at the AVX2 width a
 * kernel is picked by cipher number, loads its blocks so that each lane holds one block's word,
 * runs the rounds on all lanes at once and stores them back in block order. A kernel returns the
 * number of blocks done, a multiple of 16, and leaves the rest to the caller. Round keys and S-box
 * tables come ready in DecipherKernelKeys; IdeaDecipherSubkeys derives the ones IDEA needs.
 */
#include "assets/BlockDecipherKernels.h"

#include <cstring>

#include <immintrin.h>

#include "assets/BlockDecipherKernelsAvx512.h"
#include "assets/DataFileCipher.h"

namespace qx::assets {

// The kernels' helpers under a name of their own, apart from the other
// sources built in the same batch.
namespace block_decipher_kernels {
namespace {

// Eight 32-bit lanes, or sixteen 16-bit lanes, one block's word in each.
typedef uint32_t Lanes32 __attribute__((vector_size(32)));
typedef uint16_t Lanes16 __attribute__((vector_size(32)));

// Turns AVX2 on for the marked function rather than for the whole file, so such a function may run
// only after the CPU check in DecipherKernelAvailable.
#define KERNEL_AVX2 __attribute__((target("avx2")))
#define KERNEL_INLINE __attribute__((target("avx2"), always_inline)) inline
// The loops over the two sets of lanes and over table parts run unrolled, so
// their values stay in registers.
#define KERNEL_UNROLLED _Pragma("GCC unroll 8")

constexpr uint32_t kKernelTeaDelta = 0x9E3779B9u;

KERNEL_INLINE __m256i Raw(Lanes32 v) { return reinterpret_cast<__m256i>(v); }
KERNEL_INLINE Lanes32 Words(__m256i v) { return reinterpret_cast<Lanes32>(v); }
KERNEL_INLINE Lanes32 Wide(uint32_t v) { return Words(_mm256_set1_epi32(static_cast<int>(v))); }
KERNEL_INLINE __m256i LoadBytes(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
KERNEL_INLINE void StoreBytes(uint8_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Reverses the bytes of every 32-bit lane (big-endian words).
KERNEL_INLINE Lanes32 SwapBytes(Lanes32 v) {
  const __m256i order = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3, 2, 1, 0, 7, 6, 5, 4,
                                         11, 10, 9, 8, 15, 14, 13, 12);
  return Words(_mm256_shuffle_epi8(Raw(v), order));
}

template <int N>
KERNEL_INLINE Lanes32 RotateLeft(Lanes32 v) {
  return (v << N) | (v >> (32 - N));
}

// Rotates every lane right by the low five bits of its count.
KERNEL_INLINE Lanes32 RotateRightBy(Lanes32 v, Lanes32 count) {
  const Lanes32 n = count & 31u;
  // A count of 0 makes the left shift 32; the variable-shift instruction answers that with 0, so
  // the value comes through unchanged, where a plain shift by 32 would be undefined.
  return Words(_mm256_srlv_epi32(Raw(v), Raw(n))) | Words(_mm256_sllv_epi32(Raw(v), Raw(32u - n)));
}

// Eight 8-byte blocks: their first words to a, their second to b, in a lane
// order JoinPairs undoes.
KERNEL_INLINE void SplitPairs(const uint8_t* p, Lanes32& a, Lanes32& b) {
  const __m256 x = _mm256_castsi256_ps(LoadBytes(p));
  const __m256 y = _mm256_castsi256_ps(LoadBytes(p + 32));
  // 0x88 takes words 0 and 2 of each 128-bit half, 0xDD words 1 and 3. The halves stay separate,
  // so the lanes hold blocks 0, 1, 4, 5, 2, 3, 6, 7. That order does no harm, because the rounds
  // never mix lanes.
  a = Words(_mm256_castps_si256(_mm256_shuffle_ps(x, y, 0x88)));
  b = Words(_mm256_castps_si256(_mm256_shuffle_ps(x, y, 0xDD)));
}

// Interleaving the low pairs of each half gives blocks 0 to 3 again and the high pairs blocks 4 to
// 7, which restores the order SplitPairs changed.
KERNEL_INLINE void JoinPairs(uint8_t* p, Lanes32 a, Lanes32 b) {
  StoreBytes(p, _mm256_unpacklo_epi32(Raw(a), Raw(b)));
  StoreBytes(p + 32, _mm256_unpackhi_epi32(Raw(a), Raw(b)));
}

// Sixteen 8-byte blocks as two sets of SplitPairs, big-endian words turned
// to the CPU's order.
template <bool BigEndian>
KERNEL_INLINE void LoadPairSets(const uint8_t* p, Lanes32 a[2], Lanes32 b[2]) {
  KERNEL_UNROLLED
  for (int j = 0; j < 2; ++j) {
    SplitPairs(p + 64 * j, a[j], b[j]);
    if (BigEndian) {
      a[j] = SwapBytes(a[j]);
      b[j] = SwapBytes(b[j]);
    }
  }
}

template <bool BigEndian>
KERNEL_INLINE void StorePairSets(uint8_t* p, const Lanes32 a[2], const Lanes32 b[2]) {
  KERNEL_UNROLLED
  for (int j = 0; j < 2; ++j) {
    if (BigEndian) {
      JoinPairs(p + 64 * j, SwapBytes(a[j]), SwapBytes(b[j]));
    } else {
      JoinPairs(p + 64 * j, a[j], b[j]);
    }
  }
}

// Eight 16-byte blocks: word i of every block to w[i], in a lane order
// JoinQuads undoes.
KERNEL_INLINE void SplitQuads(const uint8_t* p, Lanes32 w[4]) {
  const __m256i r0 = LoadBytes(p), r1 = LoadBytes(p + 32), r2 = LoadBytes(p + 64), r3 = LoadBytes(p + 96);
  // A 4 x 4 transpose in each 128-bit half: the 32-bit step pairs equal words, the 64-bit step
  // gathers four of them. The lanes end up as blocks 0, 2, 4, 6, 1, 3, 5, 7.
  const __m256i t0 = _mm256_unpacklo_epi32(r0, r1), t1 = _mm256_unpackhi_epi32(r0, r1);
  const __m256i t2 = _mm256_unpacklo_epi32(r2, r3), t3 = _mm256_unpackhi_epi32(r2, r3);
  w[0] = Words(_mm256_unpacklo_epi64(t0, t2));
  w[1] = Words(_mm256_unpackhi_epi64(t0, t2));
  w[2] = Words(_mm256_unpacklo_epi64(t1, t3));
  w[3] = Words(_mm256_unpackhi_epi64(t1, t3));
}

KERNEL_INLINE void JoinQuads(uint8_t* p, const Lanes32 w[4]) {
  const __m256i ab0 = _mm256_unpacklo_epi32(Raw(w[0]), Raw(w[1])), cd0 = _mm256_unpacklo_epi32(Raw(w[2]), Raw(w[3]));
  const __m256i ab1 = _mm256_unpackhi_epi32(Raw(w[0]), Raw(w[1])), cd1 = _mm256_unpackhi_epi32(Raw(w[2]), Raw(w[3]));
  StoreBytes(p, _mm256_unpacklo_epi64(ab0, cd0));
  StoreBytes(p + 32, _mm256_unpackhi_epi64(ab0, cd0));
  StoreBytes(p + 64, _mm256_unpacklo_epi64(ab1, cd1));
  StoreBytes(p + 96, _mm256_unpackhi_epi64(ab1, cd1));
}

// Sixteen 16-byte blocks as two sets of SplitQuads.
KERNEL_INLINE void LoadQuadSets(const uint8_t* p, Lanes32 w[2][4]) {
  KERNEL_UNROLLED
  for (int j = 0; j < 2; ++j) SplitQuads(p + 128 * j, w[j]);
}

KERNEL_INLINE void StoreQuadSets(uint8_t* p, const Lanes32 w[2][4]) {
  KERNEL_UNROLLED
  for (int j = 0; j < 2; ++j) JoinQuads(p + 128 * j, w[j]);
}

// ---------------------------------------------------------------------------
// TEA: big-endian words y, z; 16 blocks a step.

KERNEL_AVX2 size_t DecipherTea(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks) {
  const Lanes32 k0 = Wide(keys.words[0]), k1 = Wide(keys.words[1]), k2 = Wide(keys.words[2]), k3 = Wide(keys.words[3]);
  // The sum has to start where enciphering ended, at rounds times the delta modulo 2^32; 32 rounds
  // give 0xC6EF3720. The loop then steps it back until the last round uses the delta itself.
  const uint32_t start = keys.words[4];
  size_t done = 0;
  // Fewer than 16 leftover blocks are not touched: of 35 blocks the kernel does 32 and returns 32.
  // Both sets are loaded before either is stored, so output may be the same buffer as input.
  for (; done + 16 <= blocks; done += 16) {
    Lanes32 y[2], z[2];
    LoadPairSets<true>(input + done * 8, y, z);
    uint32_t sum = start;
    for (int round = 0; round < keys.rounds; ++round, sum -= kKernelTeaDelta) {
      const Lanes32 s = Wide(sum);
      // z goes first and y follows with the restored z, the reverse of enciphering. Each
      // subtraction works because its mask depends on the other word, which that half of the round
      // left alone.
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) z[j] -= ((y[j] << 4) + k2) ^ (y[j] + s) ^ ((y[j] >> 5) + k3);
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) y[j] -= ((z[j] << 4) + k0) ^ (z[j] + s) ^ ((z[j] >> 5) + k1);
    }
    StorePairSets<true>(output + done * 8, y, z);
  }
  return done;
}

// ---------------------------------------------------------------------------
// RC5: little-endian words a, b; 16 blocks a step.

KERNEL_AVX2 size_t DecipherRc5(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks) {
  const uint32_t* table = keys.words;
  size_t done = 0;
  for (; done + 16 <= blocks; done += 16) {
    Lanes32 a[2], b[2];
    LoadPairSets<false>(input + done * 8, a, b);
    for (int i = keys.rounds; i >= 1; --i) {
      const uint32_t sb = table[2 * i + 1], sa = table[2 * i];
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) {
        // b is undone while a is still as the round left it; a then needs the restored b for its
        // rotation and its xor. Swapping the lines would give wrong rotation counts.
        b[j] = RotateRightBy(b[j] - sb, a[j]) ^ a[j];
        a[j] = RotateRightBy(a[j] - sa, b[j]) ^ b[j];
      }
    }
    KERNEL_UNROLLED
    for (int j = 0; j < 2; ++j) {
      a[j] -= table[0];
      b[j] -= table[1];
    }
    StorePairSets<false>(output + done * 8, a, b);
  }
  return done;
}

// ---------------------------------------------------------------------------
// RC6: little-endian words a, b, c, d; 16 blocks a step.

KERNEL_AVX2 size_t DecipherRc6(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks) {
  const uint32_t* table = keys.words;
  const int rounds = keys.rounds;
  size_t done = 0;
  for (; done + 16 <= blocks; done += 16) {
    Lanes32 w[2][4];
    LoadQuadSets(input + done * 16, w);
    KERNEL_UNROLLED
    for (int j = 0; j < 2; ++j) {
      // Undoes the last additions of enciphering, which use the two words after the round keys:
      // with 20 rounds these are table[42] and table[43], of 44 in all.
      w[j][2] -= table[2 * rounds + 3];
      w[j][0] -= table[2 * rounds + 2];
    }
    for (int i = rounds; i >= 1; --i) {
      const uint32_t sc = table[2 * i + 1], sa = table[2 * i];
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) {
        Lanes32& a = w[j][0];
        Lanes32& b = w[j][1];
        Lanes32& c = w[j][2];
        Lanes32& d = w[j][3];
        // The words a, b, c, d become the former d, a, b, c. This undoes the turn that closed the
        // enciphering round, so it must come before the round's arithmetic.
        Lanes32 t = a;
        a = d;
        d = c;
        c = b;
        b = t;
        // A round leaves b and d unchanged, so u and t can be computed anew from them. Each serves
        // twice, as the rotation count for one word and the xor mask for the other.
        const Lanes32 u = RotateLeft<5>(d * (d + d + 1u));
        t = RotateLeft<5>(b * (b + b + 1u));
        c = RotateRightBy(c - sc, t) ^ u;
        a = RotateRightBy(a - sa, u) ^ t;
      }
    }
    KERNEL_UNROLLED
    for (int j = 0; j < 2; ++j) {
      w[j][3] -= table[1];
      w[j][1] -= table[0];
    }
    StoreQuadSets(output + done * 16, w);
  }
  return done;
}

// ---------------------------------------------------------------------------
// GOST: little-endian words n1, n2, written back as n2, n1; the S-boxes by
// nibble through byte shuffles; 16 blocks a step.

struct GostTables {
  // low[i] and high[i] serve the two nibbles of byte i, with the same 16 entries in both halves
  // because the byte shuffle looks up within a half. The results are joined by or, so the entries
  // of high must already sit in the upper four bits.
  __m256i low[4];
  __m256i high[4];
};

KERNEL_INLINE Lanes32 GostRound(const GostTables& tables, Lanes32 x) {
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  // Byte 1 and byte 3 of every word.
  const __m256i oddBytes = _mm256_set1_epi16(static_cast<short>(0xFF00));
  // Both index vectors are masked to 0..15: the shift by 4 drags in bits of the next byte, and an
  // index with its top bit set would make the shuffle return 0.
  const __m256i lo = _mm256_and_si256(Raw(x), nibble);
  const __m256i hi = _mm256_and_si256(_mm256_srli_epi32(Raw(x), 4), nibble);
  // Each part looks up all bytes of the word with the tables meant for byte i, so just byte i of
  // part i is right; the blends below pick those out.
  __m256i part[4];
  KERNEL_UNROLLED
  for (int i = 0; i < 4; ++i)
    part[i] = _mm256_or_si256(_mm256_shuffle_epi8(tables.low[i], lo), _mm256_shuffle_epi8(tables.high[i], hi));
  // Byte i of every word from part i.
  const __m256i lower = _mm256_blendv_epi8(part[0], part[1], oddBytes);
  const __m256i upper = _mm256_blendv_epi8(part[2], part[3], oddBytes);
  return RotateLeft<11>(Words(_mm256_blend_epi16(lower, upper, 0xAA)));
}

KERNEL_AVX2 size_t DecipherGost(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks) {
  GostTables tables;
  KERNEL_UNROLLED
  for (int i = 0; i < 4; ++i) {
    tables.low[i] = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(keys.nibbles[2 * i])));
    tables.high[i] =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(keys.nibbles[2 * i + 1])));
  }
  // Once forward through the key, then three times backward.
  static constexpr int kOrder[32] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0,
                                     7, 6, 5, 4, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1, 0};
  size_t done = 0;
  for (; done + 16 <= blocks; done += 16) {
    Lanes32 n1[2], n2[2];
    LoadPairSets<false>(input + done * 8, n1, n2);
    for (int step = 0; step < 32; step += 2) {
      // Two rounds a pass with n1 and n2 alternating as target, so no swap is needed in between;
      // the store as n2, n1 makes up for the exchange left over at the end.
      const uint32_t ka = keys.words[kOrder[step]], kb = keys.words[kOrder[step + 1]];
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) n2[j] ^= GostRound(tables, n1[j] + ka);
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) n1[j] ^= GostRound(tables, n2[j] + kb);
    }
    StorePairSets<false>(output + done * 8, n2, n1);
  }
  return done;
}

// ---------------------------------------------------------------------------
// IDEA: four big-endian 16-bit words; 16 blocks a step, one in each 16-bit lane.

// a * b modulo 65537 with 0 standing for 65536.
KERNEL_INLINE __m256i IdeaMultiply(__m256i a, __m256i b) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i one = _mm256_set1_epi16(1);
  // 2^16 is -1 modulo 65537, so the product is its low half minus its high half: 300 * 300 = 90000
  // has halves 24464 and 1, giving 24463. For 256 * 256 the halves are 0 and 1, the difference
  // borrows, and the added one makes 0, which stands for 65536.
  const __m256i lo = _mm256_mullo_epi16(a, b);
  const __m256i hi = _mm256_mulhi_epu16(a, b);
  // lo - hi, plus one where that borrows (hi > lo).
  const __m256i noBorrow = _mm256_cmpeq_epi16(_mm256_subs_epu16(hi, lo), zero);
  const __m256i product = _mm256_add_epi16(_mm256_add_epi16(_mm256_sub_epi16(lo, hi), one), noBorrow);
  // With a zero operand the product is 1 - a - b.
  const __m256i anyZero = _mm256_or_si256(_mm256_cmpeq_epi16(a, zero), _mm256_cmpeq_epi16(b, zero));
  // Zero stands for 65536, that is -1, so the product is minus the other operand: 0 * 5 gives 1 -
  // 0 - 5 = 65532, which is 65537 - 5.
  const __m256i zeroCase = _mm256_sub_epi16(_mm256_sub_epi16(one, a), b);
  return _mm256_blendv_epi8(product, zeroCase, anyZero);
}

KERNEL_AVX2 size_t DecipherIdea(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks) {
  __m256i k[52];
  // The subkeys must be in deciphering form, as IdeaDecipherSubkeys lays them out; the rounds
  // themselves are those of enciphering.
  for (int i = 0; i < 52; ++i) k[i] = _mm256_set1_epi16(static_cast<short>(keys.words[i]));
  const Lanes32 low16 = Wide(0xFFFFu);
  size_t done = 0;
  for (; done + 16 <= blocks; done += 16) {
    Lanes32 y[2], z[2];
    LoadPairSets<true>(input + done * 8, y, z);
    // The shift and the mask keep values at 65535 or less, so the saturating pack changes none. It
    // interleaves the halves of the two sets, which the unpacking at the end reverses.
    __m256i x0 = _mm256_packus_epi32(Raw(y[0] >> 16), Raw(y[1] >> 16));
    __m256i x1 = _mm256_packus_epi32(Raw(y[0] & low16), Raw(y[1] & low16));
    __m256i x2 = _mm256_packus_epi32(Raw(z[0] >> 16), Raw(z[1] >> 16));
    __m256i x3 = _mm256_packus_epi32(Raw(z[0] & low16), Raw(z[1] & low16));
    for (int round = 0; round < 8; ++round) {
      const __m256i* rk = k + 6 * round;
      x0 = IdeaMultiply(x0, rk[0]);
      x1 = _mm256_add_epi16(x1, rk[1]);
      x2 = _mm256_add_epi16(x2, rk[2]);
      x3 = IdeaMultiply(x3, rk[3]);
      __m256i t0 = IdeaMultiply(_mm256_xor_si256(x0, x2), rk[4]);
      const __m256i t1 = IdeaMultiply(_mm256_add_epi16(t0, _mm256_xor_si256(x1, x3)), rk[5]);
      t0 = _mm256_add_epi16(t0, t1);
      x0 = _mm256_xor_si256(x0, t1);
      x3 = _mm256_xor_si256(x3, t0);
      t0 = _mm256_xor_si256(t0, x1);
      x1 = _mm256_xor_si256(x2, t1);
      x2 = t0;
    }
    x0 = IdeaMultiply(x0, k[48]);
    // The last round's swap of the middle words is not wanted in the result, so x2 goes out second
    // and x1 third.
    const __m256i outSecond = _mm256_add_epi16(x2, k[49]);
    const __m256i outThird = _mm256_add_epi16(x1, k[50]);
    x3 = IdeaMultiply(x3, k[51]);
    // The words go out as x0, x2 + k49, x1 + k50, x3.
    y[0] = Words(_mm256_unpacklo_epi16(outSecond, x0));
    y[1] = Words(_mm256_unpackhi_epi16(outSecond, x0));
    z[0] = Words(_mm256_unpacklo_epi16(x3, outThird));
    z[1] = Words(_mm256_unpackhi_epi16(x3, outThird));
    StorePairSets<true>(output + done * 8, y, z);
  }
  return done;
}

// ---------------------------------------------------------------------------
// 3-Way: three little-endian words; 16 blocks a step.

// Reverses the bits within every byte.
KERNEL_INLINE Lanes32 ReverseByteBits(Lanes32 v) {
  // Entry n is the 4-bit mirror of n, and the mirrored nibbles then trade places: 0x12 splits into
  // 2 and 1, these become 4 and 8, and the byte is 0x48.
  const __m256i reversed = _mm256_setr_epi8(0x0, 0x8, 0x4, 0xC, 0x2, 0xA, 0x6, 0xE, 0x1, 0x9, 0x5, 0xD, 0x3, 0xB, 0x7,
                                            0xF, 0x0, 0x8, 0x4, 0xC, 0x2, 0xA, 0x6, 0xE, 0x1, 0x9, 0x5, 0xD, 0x3, 0xB,
                                            0x7, 0xF);
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i lo = _mm256_shuffle_epi8(reversed, _mm256_and_si256(Raw(v), nibble));
  const __m256i hi = _mm256_shuffle_epi8(reversed, _mm256_and_si256(_mm256_srli_epi32(Raw(v), 4), nibble));
  return Words(_mm256_or_si256(_mm256_slli_epi32(lo, 4), hi));
}

// Reverses the order of the words and the bits inside every byte. The little-endian load and store
// account for the byte order, so together they mirror the whole 96-bit block.
KERNEL_INLINE void ThreeWayMu(Lanes32& a0, Lanes32& a1, Lanes32& a2) {
  a1 = ReverseByteBits(a1);
  const Lanes32 t = ReverseByteBits(a0);
  a0 = ReverseByteBits(a2);
  a2 = t;
}

KERNEL_INLINE void ThreeWayTheta(Lanes32& a0, Lanes32& a1, Lanes32& a2) {
  Lanes32 c = a0 ^ a1 ^ a2;
  c = RotateLeft<16>(c) ^ RotateLeft<8>(c);
  // b0 and b1 must be taken before the words change, because both read all three old values.
  const Lanes32 b0 = (a0 << 24) ^ (a2 >> 8) ^ (a1 << 8) ^ (a0 >> 24);
  const Lanes32 b1 = (a1 << 24) ^ (a0 >> 8) ^ (a2 << 8) ^ (a1 >> 24);
  a0 ^= c ^ b0;
  a1 ^= c ^ b1;
  a2 ^= c ^ (b0 >> 16) ^ (b1 << 16);
}

KERNEL_INLINE void ThreeWayPiGammaPi(Lanes32& a0, Lanes32& a1, Lanes32& a2) {
  const Lanes32 b2 = RotateLeft<1>(a2);
  const Lanes32 b0 = RotateLeft<22>(a0);
  // This line and the next read the old a1, so its own update comes last.
  a0 = RotateLeft<1>(b0 ^ (a1 | ~b2));
  a2 = RotateLeft<22>(b2 ^ (b0 | ~a1));
  a1 ^= b2 | ~b0;
}

KERNEL_AVX2 size_t DecipherThreeWay(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output,
                                    size_t blocks) {
  const Lanes32 k0 = Wide(keys.words[0]), k1 = Wide(keys.words[1]), k2 = Wide(keys.words[2]);
  // Blocks are 12 bytes, so word i of eight blocks is gathered at steps of three words. Lane n
  // then holds block n, and the reads stay within the 96 bytes of the set.
  const __m256i stride = _mm256_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21);
  size_t done = 0;
  for (; done + 16 <= blocks; done += 16) {
    Lanes32 w[2][3];
    KERNEL_UNROLLED
    for (int j = 0; j < 2; ++j)
      KERNEL_UNROLLED
      for (int i = 0; i < 3; ++i)
        w[j][i] = Words(_mm256_i32gather_epi32(reinterpret_cast<const int*>(input + done * 12 + 96 * j + 4 * i),
                                               stride, 4));
    uint32_t rc = 0xB1B1;
    KERNEL_UNROLLED
    for (int j = 0; j < 2; ++j) ThreeWayMu(w[j][0], w[j][1], w[j][2]);
    // One pass more than the number of rounds: the last adds the key and mixes but leaves out the
    // nonlinear step.
    for (int round = 0; round <= keys.rounds; ++round) {
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) {
        w[j][0] ^= k0 ^ (rc << 16);
        w[j][1] ^= k1;
        w[j][2] ^= k2 ^ rc;
        ThreeWayTheta(w[j][0], w[j][1], w[j][2]);
        if (round < keys.rounds) ThreeWayPiGammaPi(w[j][0], w[j][1], w[j][2]);
      }
      // The constant moves through a 16-bit shift register with feedback: 0xB1B1 doubles to
      // 0x16362, bit 16 is set, and the xor leaves 0x7373. All blocks share it, so it advances
      // outside the lane loop.
      rc <<= 1;
      if ((rc & 0x10000) != 0) rc ^= 0x11011;
    }
    KERNEL_UNROLLED
    for (int j = 0; j < 2; ++j) {
      ThreeWayMu(w[j][0], w[j][1], w[j][2]);
      alignas(32) uint32_t words[3][8];
      KERNEL_UNROLLED
      for (int i = 0; i < 3; ++i) _mm256_store_si256(reinterpret_cast<__m256i*>(words[i]), Raw(w[j][i]));
      uint8_t* out = output + done * 12 + 96 * j;
      KERNEL_UNROLLED
      for (int b = 0; b < 8; ++b)
        KERNEL_UNROLLED
        for (int i = 0; i < 3; ++i) std::memcpy(out + 12 * b + 4 * i, &words[i][b], 4);
    }
  }
  return done;
}

// ---------------------------------------------------------------------------
// CAST-128: big-endian words r, l (as enciphering left them), written back
// as l, r; the S-boxes through gathers; 16 blocks a step.

template <int Type>
KERNEL_INLINE Lanes32 CastRound(const int* s, Lanes32 x, uint32_t mask, uint32_t turn) {
  const Lanes32 m = Wide(mask);
  Lanes32 t = Type == 0 ? m + x : Type == 1 ? (m ^ x) : m - x;
  const int n = static_cast<int>(turn & 31);
  // With a turn of 0 the right shift is by 32, which this instruction answers with 0, so t stays
  // as it was.
  t = Words(_mm256_or_si256(_mm256_sll_epi32(Raw(t), _mm_cvtsi32_si128(n)),
                            _mm256_srl_epi32(Raw(t), _mm_cvtsi32_si128(32 - n))));
  const Lanes32 byteMask = Wide(0xFFu);
  // The four S-boxes lie one after the other, 256 words each, so tables must hold 1024; the top
  // byte indexes the first.
  const Lanes32 a = Words(_mm256_i32gather_epi32(s, Raw(t >> 24), 4));
  const Lanes32 b = Words(_mm256_i32gather_epi32(s + 256, Raw((t >> 16) & byteMask), 4));
  const Lanes32 c = Words(_mm256_i32gather_epi32(s + 512, Raw((t >> 8) & byteMask), 4));
  const Lanes32 d = Words(_mm256_i32gather_epi32(s + 768, Raw(t & byteMask), 4));
  if (Type == 0) return ((a ^ b) - c) + d;
  if (Type == 1) return ((a - b) + c) ^ d;
  return ((a + b) ^ c) - d;
}

KERNEL_AVX2 size_t DecipherCast(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks) {
  const int* s = reinterpret_cast<const int*>(keys.tables);
  size_t done = 0;
  for (; done + 16 <= blocks; done += 16) {
    Lanes32 l[2], r[2];
    LoadPairSets<true>(input + done * 8, r, l);
    // The last round first; odd rounds change r, even ones l.
    for (int i = keys.rounds - 1; i >= 0; --i) {
      // Masks lie at 0..15 and rotation counts from 16 on, even when there are fewer rounds; the
      // layout allows 16 rounds at most.
      const uint32_t mask = keys.words[i], turn = keys.words[16 + i];
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) {
        Lanes32& target = (i & 1) != 0 ? r[j] : l[j];
        const Lanes32 source = (i & 1) != 0 ? l[j] : r[j];
        switch (i % 3) {
          case 0: target ^= CastRound<0>(s, source, mask, turn); break;
          case 1: target ^= CastRound<1>(s, source, mask, turn); break;
          default: target ^= CastRound<2>(s, source, mask, turn); break;
        }
      }
    }
    StorePairSets<true>(output + done * 8, l, r);
  }
  return done;
}

// ---------------------------------------------------------------------------
// MARS: four little-endian words; the S-box through gathers; 16 blocks a step.

KERNEL_INLINE Lanes32 RotateLeftBy(Lanes32 v, Lanes32 count) {
  const Lanes32 n = count & 31u;
  return Words(_mm256_sllv_epi32(Raw(v), Raw(n))) | Words(_mm256_srlv_epi32(Raw(v), Raw(32u - n)));
}

KERNEL_INLINE Lanes32 Gather(const int* table, Lanes32 index) {
  return Words(_mm256_i32gather_epi32(table, Raw(index), 4));
}

// The words turn one place back: (d0, d1, d2, d3) becomes (d3, d0, d1, d2).
KERNEL_INLINE void MarsTurnBack(Lanes32 d[4]) {
  const Lanes32 t = d[3];
  d[3] = d[2];
  d[2] = d[1];
  d[1] = d[0];
  d[0] = t;
}

KERNEL_AVX2 size_t DecipherMars(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks) {
  // The S-box has 512 words. The mixing rounds use its two halves through 8-bit indexes, the core
  // the whole of it through a 9-bit index from s0.
  const int* s0 = reinterpret_cast<const int*>(keys.tables);
  const int* s1 = s0 + 256;
  // Uses 40 key words: 36 to 39 come off first, then 35 down to 4 in pairs for the sixteen core
  // rounds, and 0 to 3 last.
  const uint32_t* k = keys.words;
  const Lanes32 low8 = Wide(0xFFu), low9 = Wide(0x1FFu);
  size_t done = 0;
  for (; done + 16 <= blocks; done += 16) {
    Lanes32 w[2][4];
    LoadQuadSets(input + done * 16, w);
    KERNEL_UNROLLED
    for (int j = 0; j < 2; ++j)
      KERNEL_UNROLLED
      for (int i = 0; i < 4; ++i) w[j][i] += k[36 + i];
    // Undoes the backward mixing.
    for (int i = 7; i >= 0; --i) {
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) {
        Lanes32* d = w[j];
        MarsTurnBack(d);
        d[0] = RotateLeft<8>(d[0]);
        // The xor on d[3] has to come off before the addition, as enciphering did them the other
        // way round. The indexes need d[0] already turned back by 8 bits.
        d[3] ^= Gather(s0, (d[0] >> 8) & low8);
        d[3] += Gather(s1, (d[0] >> 16) & low8);
        d[2] += Gather(s0, d[0] >> 24);
        d[1] ^= Gather(s1, d[0] & low8);
        // In these rounds enciphering subtracted a neighbour from d[0] first, so it is added back
        // last, when d[1] and d[3] have their earlier values.
        if (i == 3 || i == 7) d[0] += d[1];
        if (i == 2 || i == 6) d[0] += d[3];
      }
    }
    // Undoes the keyed core.
    for (int i = 15; i >= 0; --i) {
      const uint32_t k1 = k[2 * i + 4], k2 = k[2 * i + 5];
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) {
        Lanes32* d = w[j];
        MarsTurnBack(d);
        // 19 undoes a turn by 13, as the two make 32. m, r and l depend on d[0] and the keys
        // alone, so they come out as in enciphering and can be taken off the other three words.
        d[0] = RotateLeft<19>(d[0]);
        Lanes32 m = d[0] + k1;
        Lanes32 r = RotateLeft<5>(RotateLeft<13>(d[0]) * k2);
        Lanes32 l = Gather(s0, m & low9) ^ r;
        m = RotateLeftBy(m, r);
        r = RotateLeft<5>(r);
        l = RotateLeftBy(l ^ r, r);
        d[2] -= m;
        if (i < 8) {
          d[1] -= l;
          d[3] ^= r;
        } else {
          d[3] -= l;
          d[1] ^= r;
        }
      }
    }
    // Undoes the forward mixing.
    for (int i = 7; i >= 0; --i) {
      KERNEL_UNROLLED
      for (int j = 0; j < 2; ++j) {
        Lanes32* d = w[j];
        MarsTurnBack(d);
        // Here the neighbour was added at the end of the round, so it leaves first, before d[1]
        // and d[3] change.
        if (i == 1 || i == 5) d[0] -= d[1];
        if (i == 0 || i == 4) d[0] -= d[3];
        d[0] = RotateLeft<24>(d[0]);
        d[3] ^= Gather(s1, d[0] >> 24);
        d[2] -= Gather(s0, (d[0] >> 16) & low8);
        d[1] -= Gather(s1, (d[0] >> 8) & low8);
        d[1] ^= Gather(s0, d[0] & low8);
      }
    }
    KERNEL_UNROLLED
    for (int j = 0; j < 2; ++j) {
      KERNEL_UNROLLED
      for (int i = 0; i < 4; ++i) w[j][i] -= k[i];
    }
    StoreQuadSets(output + done * 16, w);
  }
  return done;
}

#undef KERNEL_UNROLLED
#undef KERNEL_INLINE
#undef KERNEL_AVX2

// Raising to 65535 inverts because 65537 is prime. For example 2 gives 32769, as 2 * 32769 = 65538
// leaves 1. Products stay far below 2^64, so nothing overflows.
uint32_t IdeaInverse(uint32_t x) {
  // x^(65537 - 2) modulo 65537, 0 standing for 65536 (its own inverse).
  if (x <= 1) return x;
  uint64_t result = 1, base = x;
  for (uint32_t e = 65535; e != 0; e >>= 1) {
    if ((e & 1) != 0) result = result * base % 65537;
    base = base * base % 65537;
  }
  return static_cast<uint32_t>(result & 0xFFFF);
}

}  // namespace
}  // namespace block_decipher_kernels

void IdeaDecipherSubkeys(const uint8_t* key, uint32_t subkeys[52]) {
  uint32_t e[52];
  for (int i = 0; i < 8; ++i) e[i] = (static_cast<uint32_t>(key[2 * i]) << 8) | key[2 * i + 1];
  // Each next eight subkeys are the 128-bit key turned left by 25 bits.
  for (int i = 8; i < 52; ++i) {
    const int j = (i / 8) * 8 - 8;
    // 25 bits are one word and 9 bits, so a new word joins the low 7 bits of one old word to the
    // upper 9 of the next: e[8] comes from e[1] and e[2], while e[15] wraps round to e[0] and
    // e[1].
    e[i] = ((e[j + (i + 1) % 8] << 9) | (e[j + (i + 2) % 8] >> 7)) & 0xFFFF;
  }
  const auto negate = [](uint32_t v) { return (0u - v) & 0xFFFF; };
  for (int i = 0; i < 8; ++i) {
    const int from = (8 - i) * 6;
    subkeys[i * 6 + 0] = block_decipher_kernels::IdeaInverse(e[from]);
    // The rounds swap the two middle words, so their additive keys trade places too, except in the
    // first group, which meets the cipher's output, where no swap took place.
    subkeys[i * 6 + 1] = negate(e[from + (i > 0 ? 2 : 1)]);
    subkeys[i * 6 + 2] = negate(e[from + (i > 0 ? 1 : 2)]);
    subkeys[i * 6 + 3] = block_decipher_kernels::IdeaInverse(e[from + 3]);
    // These two go in as they are, because the inner mixing is its own inverse. They belong to the
    // enciphering round being undone, so i = 0 takes e[46] and e[47].
    subkeys[i * 6 + 4] = e[(7 - i) * 6 + 4];
    subkeys[i * 6 + 5] = e[(7 - i) * 6 + 5];
  }
  subkeys[48] = block_decipher_kernels::IdeaInverse(e[0]);
  subkeys[49] = negate(e[1]);
  subkeys[50] = negate(e[2]);
  subkeys[51] = block_decipher_kernels::IdeaInverse(e[3]);
}

int DecipherKernelBatch(int cipher) {
  switch (cipher & 7) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: return 16;
    default: return 0;
  }
}

bool DecipherKernelAvailable(const DecipherKernelKeys& keys) {
  // Ciphers 2 and 5 look up their S-boxes through keys.tables, so a null there rules the kernel
  // out.
  return DecipherKernelWidthAvailable(DecipherKernelWidth::kAvx2) && keys.cipher >= 0 &&
         DecipherKernelBatch(keys.cipher) > 0 && ((keys.cipher != 2 && keys.cipher != 5) || keys.tables != nullptr);
}

bool DecipherKernelWidthAvailable(DecipherKernelWidth width) {
  static const bool avx2 = __builtin_cpu_supports("avx2") != 0;
  // The wide kernels count as usable only if AVX2 and all four extensions are present.
  static const bool avx512 = avx2 && __builtin_cpu_supports("avx512f") != 0 &&
                             __builtin_cpu_supports("avx512bw") != 0 && __builtin_cpu_supports("avx512vbmi") != 0 &&
                             __builtin_cpu_supports("gfni") != 0;
  return width == DecipherKernelWidth::kAvx512 ? avx512 : avx2;
}

size_t DecipherKernelStepBlocks(DecipherKernelWidth width) {
  return width == DecipherKernelWidth::kAvx512 ? kAvx512DecipherStepBlocks : 16;
}

size_t DecipherWithKernelWidth(DecipherKernelWidth width, const DecipherKernelKeys& keys, const uint8_t* input,
                               uint8_t* output, size_t blocks) {
  // A result of 0 means nothing was written, and the caller has to decipher the blocks another
  // way.
  if (!DecipherKernelAvailable(keys) || !DecipherKernelWidthAvailable(width) || input == nullptr ||
      output == nullptr)
    return 0;
  if (width == DecipherKernelWidth::kAvx512) return DecipherWithAvx512Kernel(keys, input, output, blocks);
  switch (keys.cipher) {
    case 0: return block_decipher_kernels::DecipherTea(keys, input, output, blocks);
    case 1: return block_decipher_kernels::DecipherThreeWay(keys, input, output, blocks);
    case 2: return block_decipher_kernels::DecipherCast(keys, input, output, blocks);
    case 3: return block_decipher_kernels::DecipherRc5(keys, input, output, blocks);
    case 4: return block_decipher_kernels::DecipherRc6(keys, input, output, blocks);
    case 5: return block_decipher_kernels::DecipherMars(keys, input, output, blocks);
    case 6: return block_decipher_kernels::DecipherIdea(keys, input, output, blocks);
    case 7: return block_decipher_kernels::DecipherGost(keys, input, output, blocks);
    default: return 0;
  }
}

// Each width reads its steps whole before writing them and starts past what
// the wider one wrote, so output before input stays safe across the handover.
size_t DecipherWithKernel(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks) {
  if (!DecipherKernelAvailable(keys) || input == nullptr || output == nullptr) return 0;
  const size_t block = static_cast<size_t>(CipherBlockSize(keys.cipher));
  size_t done = 0;
  // Each width gets what the ones before left over, and one the CPU lacks adds 0. With AVX2 alone,
  // 100 blocks give 96 here and the last 4 stay for the caller.
  for (DecipherKernelWidth width : kDecipherKernelWidths)
    done += DecipherWithKernelWidth(width, keys, input + done * block, output + done * block, blocks - done);
  return done;
}

}  // namespace qx::assets
