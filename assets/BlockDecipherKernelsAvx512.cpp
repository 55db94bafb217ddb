#include "assets/BlockDecipherKernelsAvx512.h"

#include <immintrin.h>

// GCC 12 takes the unset source operand inside its AVX-512 intrinsics for a
// read of an unset value.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace qx::assets {

// Apart from the AVX2 kernels' helpers, which share unity batches with these.
namespace block_decipher_kernels_avx512 {
namespace {

#define KERNEL_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi,gfni")))
#define KERNEL_INLINE __attribute__((target("avx512f,avx512bw,avx512vbmi,gfni"), always_inline)) inline
// The loops over the two sets of lanes and over table parts run unrolled, so
// their values stay in registers.
#define KERNEL_UNROLLED _Pragma("GCC unroll 8")

// Two sets of sixteen blocks a step: the rounds of one set run while the
// other's wait on their results.
constexpr int kSets = 2;
constexpr uint32_t kKernelTeaDelta = 0x9E3779B9u;

using Zmm = __m512i;

KERNEL_INLINE Zmm Wide(uint32_t v) { return _mm512_set1_epi32(static_cast<int>(v)); }
KERNEL_INLINE Zmm LoadBytes(const uint8_t* p) { return _mm512_loadu_si512(p); }
KERNEL_INLINE void StoreBytes(uint8_t* p, Zmm v) { _mm512_storeu_si512(p, v); }
KERNEL_INLINE Zmm Add(Zmm a, Zmm b) { return _mm512_add_epi32(a, b); }
KERNEL_INLINE Zmm Sub(Zmm a, Zmm b) { return _mm512_sub_epi32(a, b); }
KERNEL_INLINE Zmm Xor(Zmm a, Zmm b) { return _mm512_xor_si512(a, b); }
KERNEL_INLINE Zmm Xor3(Zmm a, Zmm b, Zmm c) { return _mm512_ternarylogic_epi32(a, b, c, 0x96); }
// a ^ (b | ~c)
KERNEL_INLINE Zmm XorOrNot(Zmm a, Zmm b, Zmm c) { return _mm512_ternarylogic_epi32(a, b, c, 0x2D); }
template <int N>
KERNEL_INLINE Zmm Shl(Zmm v) {
  return _mm512_slli_epi32(v, N);
}
template <int N>
KERNEL_INLINE Zmm Shr(Zmm v) {
  return _mm512_srli_epi32(v, N);
}
template <int N>
KERNEL_INLINE Zmm RotateLeft(Zmm v) {
  return _mm512_rol_epi32(v, N);
}
// Rotations by the low five bits of each lane's count.
KERNEL_INLINE Zmm RotateLeftBy(Zmm v, Zmm count) { return _mm512_rolv_epi32(v, count); }
KERNEL_INLINE Zmm RotateRightBy(Zmm v, Zmm count) { return _mm512_rorv_epi32(v, count); }
KERNEL_INLINE Zmm Gather(const int* table, Zmm index) { return _mm512_i32gather_epi32(index, table, 4); }

// Reverses the bytes of every 32-bit lane (big-endian words).
KERNEL_INLINE Zmm SwapBytes(Zmm v) {
  const Zmm order = _mm512_broadcast_i32x4(_mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12));
  return _mm512_shuffle_epi8(v, order);
}

// Sixteen 8-byte blocks: their first words to a, their second to b, in a lane
// order JoinPairs undoes.
KERNEL_INLINE void SplitPairs(const uint8_t* p, Zmm& a, Zmm& b) {
  const __m512 x = _mm512_castsi512_ps(LoadBytes(p));
  const __m512 y = _mm512_castsi512_ps(LoadBytes(p + 64));
  a = _mm512_castps_si512(_mm512_shuffle_ps(x, y, 0x88));
  b = _mm512_castps_si512(_mm512_shuffle_ps(x, y, 0xDD));
}

KERNEL_INLINE void JoinPairs(uint8_t* p, Zmm a, Zmm b) {
  StoreBytes(p, _mm512_unpacklo_epi32(a, b));
  StoreBytes(p + 64, _mm512_unpackhi_epi32(a, b));
}

// Thirty-two 8-byte blocks as two sets of SplitPairs, big-endian words turned
// to the CPU's order.
template <bool BigEndian>
KERNEL_INLINE void LoadPairSets(const uint8_t* p, Zmm a[kSets], Zmm b[kSets]) {
  KERNEL_UNROLLED
  for (int j = 0; j < kSets; ++j) {
    SplitPairs(p + 128 * j, a[j], b[j]);
    if (BigEndian) {
      a[j] = SwapBytes(a[j]);
      b[j] = SwapBytes(b[j]);
    }
  }
}

template <bool BigEndian>
KERNEL_INLINE void StorePairSets(uint8_t* p, const Zmm a[kSets], const Zmm b[kSets]) {
  KERNEL_UNROLLED
  for (int j = 0; j < kSets; ++j) {
    if (BigEndian) {
      JoinPairs(p + 128 * j, SwapBytes(a[j]), SwapBytes(b[j]));
    } else {
      JoinPairs(p + 128 * j, a[j], b[j]);
    }
  }
}

// Sixteen 16-byte blocks: word i of every block to w[i], in a lane order
// JoinQuads undoes.
KERNEL_INLINE void SplitQuads(const uint8_t* p, Zmm w[4]) {
  const Zmm r0 = LoadBytes(p), r1 = LoadBytes(p + 64), r2 = LoadBytes(p + 128), r3 = LoadBytes(p + 192);
  const Zmm t0 = _mm512_unpacklo_epi32(r0, r1), t1 = _mm512_unpackhi_epi32(r0, r1);
  const Zmm t2 = _mm512_unpacklo_epi32(r2, r3), t3 = _mm512_unpackhi_epi32(r2, r3);
  w[0] = _mm512_unpacklo_epi64(t0, t2);
  w[1] = _mm512_unpackhi_epi64(t0, t2);
  w[2] = _mm512_unpacklo_epi64(t1, t3);
  w[3] = _mm512_unpackhi_epi64(t1, t3);
}

KERNEL_INLINE void JoinQuads(uint8_t* p, const Zmm w[4]) {
  const Zmm ab0 = _mm512_unpacklo_epi32(w[0], w[1]), cd0 = _mm512_unpacklo_epi32(w[2], w[3]);
  const Zmm ab1 = _mm512_unpackhi_epi32(w[0], w[1]), cd1 = _mm512_unpackhi_epi32(w[2], w[3]);
  StoreBytes(p, _mm512_unpacklo_epi64(ab0, cd0));
  StoreBytes(p + 64, _mm512_unpackhi_epi64(ab0, cd0));
  StoreBytes(p + 128, _mm512_unpacklo_epi64(ab1, cd1));
  StoreBytes(p + 192, _mm512_unpackhi_epi64(ab1, cd1));
}

KERNEL_INLINE void LoadQuadSets(const uint8_t* p, Zmm w[kSets][4]) {
  KERNEL_UNROLLED
  for (int j = 0; j < kSets; ++j) SplitQuads(p + 256 * j, w[j]);
}

KERNEL_INLINE void StoreQuadSets(uint8_t* p, const Zmm w[kSets][4]) {
  KERNEL_UNROLLED
  for (int j = 0; j < kSets; ++j) JoinQuads(p + 256 * j, w[j]);
}

// ---------------------------------------------------------------------------
// TEA: big-endian words y, z.

KERNEL_AVX512 size_t DecipherTea(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output,
                                 size_t blocks) {
  const Zmm k0 = Wide(keys.words[0]), k1 = Wide(keys.words[1]), k2 = Wide(keys.words[2]), k3 = Wide(keys.words[3]);
  const uint32_t start = keys.words[4];
  size_t done = 0;
  for (; done + kAvx512DecipherStepBlocks <= blocks; done += kAvx512DecipherStepBlocks) {
    Zmm y[kSets], z[kSets];
    LoadPairSets<true>(input + done * 8, y, z);
    uint32_t sum = start;
    for (int round = 0; round < keys.rounds; ++round, sum -= kKernelTeaDelta) {
      const Zmm s = Wide(sum);
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j)
        z[j] = Sub(z[j], Xor3(Add(Shl<4>(y[j]), k2), Add(y[j], s), Add(Shr<5>(y[j]), k3)));
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j)
        y[j] = Sub(y[j], Xor3(Add(Shl<4>(z[j]), k0), Add(z[j], s), Add(Shr<5>(z[j]), k1)));
    }
    StorePairSets<true>(output + done * 8, y, z);
  }
  return done;
}

// ---------------------------------------------------------------------------
// RC5: little-endian words a, b.

KERNEL_AVX512 size_t DecipherRc5(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output,
                                 size_t blocks) {
  const uint32_t* table = keys.words;
  size_t done = 0;
  for (; done + kAvx512DecipherStepBlocks <= blocks; done += kAvx512DecipherStepBlocks) {
    Zmm a[kSets], b[kSets];
    LoadPairSets<false>(input + done * 8, a, b);
    for (int i = keys.rounds; i >= 1; --i) {
      const Zmm sb = Wide(table[2 * i + 1]), sa = Wide(table[2 * i]);
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j) {
        b[j] = Xor(RotateRightBy(Sub(b[j], sb), a[j]), a[j]);
        a[j] = Xor(RotateRightBy(Sub(a[j], sa), b[j]), b[j]);
      }
    }
    KERNEL_UNROLLED
    for (int j = 0; j < kSets; ++j) {
      a[j] = Sub(a[j], Wide(table[0]));
      b[j] = Sub(b[j], Wide(table[1]));
    }
    StorePairSets<false>(output + done * 8, a, b);
  }
  return done;
}

// ---------------------------------------------------------------------------
// RC6: little-endian words a, b, c, d.

KERNEL_AVX512 size_t DecipherRc6(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output,
                                 size_t blocks) {
  const uint32_t* table = keys.words;
  const int rounds = keys.rounds;
  const Zmm one = Wide(1);
  size_t done = 0;
  for (; done + kAvx512DecipherStepBlocks <= blocks; done += kAvx512DecipherStepBlocks) {
    Zmm w[kSets][4];
    LoadQuadSets(input + done * 16, w);
    KERNEL_UNROLLED
    for (int j = 0; j < kSets; ++j) {
      w[j][2] = Sub(w[j][2], Wide(table[2 * rounds + 3]));
      w[j][0] = Sub(w[j][0], Wide(table[2 * rounds + 2]));
    }
    for (int i = rounds; i >= 1; --i) {
      const Zmm sc = Wide(table[2 * i + 1]), sa = Wide(table[2 * i]);
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j) {
        Zmm& a = w[j][0];
        Zmm& b = w[j][1];
        Zmm& c = w[j][2];
        Zmm& d = w[j][3];
        Zmm t = a;
        a = d;
        d = c;
        c = b;
        b = t;
        const Zmm u = RotateLeft<5>(_mm512_mullo_epi32(d, Add(Add(d, d), one)));
        t = RotateLeft<5>(_mm512_mullo_epi32(b, Add(Add(b, b), one)));
        c = Xor(RotateRightBy(Sub(c, sc), t), u);
        a = Xor(RotateRightBy(Sub(a, sa), u), t);
      }
    }
    KERNEL_UNROLLED
    for (int j = 0; j < kSets; ++j) {
      w[j][3] = Sub(w[j][3], Wide(table[1]));
      w[j][1] = Sub(w[j][1], Wide(table[0]));
    }
    StoreQuadSets(output + done * 16, w);
  }
  return done;
}

// ---------------------------------------------------------------------------
// GOST: little-endian words n1, n2, written back as n2, n1. One byte
// permutation looks up the low nibbles of all four bytes of every word and
// one the high nibbles: the index of a nibble is 16 times its byte's place in
// the word plus its value.

struct GostTables {
  Zmm low;   // [16 i + n]: byte i's S-box output for low nibble n
  Zmm high;  // [16 i + n]: for high nibble n, already in the high nibble
};

KERNEL_INLINE Zmm GostRound(const GostTables& tables, Zmm x) {
  const Zmm nibble = _mm512_set1_epi8(0x0F);
  const Zmm place = Wide(0x30201000u);
  // (x & nibble) | place
  const Zmm lo = _mm512_ternarylogic_epi32(x, nibble, place, 0xEA);
  const Zmm hi = _mm512_ternarylogic_epi32(Shr<4>(x), nibble, place, 0xEA);
  const Zmm substituted =
      _mm512_or_si512(_mm512_permutexvar_epi8(lo, tables.low), _mm512_permutexvar_epi8(hi, tables.high));
  return RotateLeft<11>(substituted);
}

KERNEL_AVX512 size_t DecipherGost(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output,
                                  size_t blocks) {
  uint8_t low[64], high[64];
  for (int i = 0; i < 4; ++i) {
    for (int n = 0; n < 16; ++n) {
      low[16 * i + n] = keys.nibbles[2 * i][n];
      high[16 * i + n] = keys.nibbles[2 * i + 1][n];
    }
  }
  const GostTables tables{_mm512_loadu_si512(low), _mm512_loadu_si512(high)};
  // Once forward through the key, then three times backward.
  static constexpr int kOrder[32] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0,
                                     7, 6, 5, 4, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1, 0};
  size_t done = 0;
  for (; done + kAvx512DecipherStepBlocks <= blocks; done += kAvx512DecipherStepBlocks) {
    Zmm n1[kSets], n2[kSets];
    LoadPairSets<false>(input + done * 8, n1, n2);
    for (int step = 0; step < 32; step += 2) {
      const Zmm ka = Wide(keys.words[kOrder[step]]), kb = Wide(keys.words[kOrder[step + 1]]);
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j) n2[j] = Xor(n2[j], GostRound(tables, Add(n1[j], ka)));
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j) n1[j] = Xor(n1[j], GostRound(tables, Add(n2[j], kb)));
    }
    StorePairSets<false>(output + done * 8, n2, n1);
  }
  return done;
}

// ---------------------------------------------------------------------------
// IDEA: four big-endian 16-bit words; one block in each 16-bit lane.

// a * b modulo 65537 with 0 standing for 65536.
KERNEL_INLINE Zmm IdeaMultiply(Zmm a, Zmm b) {
  const Zmm one = _mm512_set1_epi16(1);
  const Zmm lo = _mm512_mullo_epi16(a, b);
  const Zmm hi = _mm512_mulhi_epu16(a, b);
  // lo - hi, plus one where that borrows (hi > lo).
  const Zmm difference = _mm512_sub_epi16(lo, hi);
  const Zmm product = _mm512_mask_add_epi16(difference, _mm512_cmpgt_epu16_mask(hi, lo), difference, one);
  // With a zero operand the product is 1 - a - b.
  const __mmask32 anyZero = _mm512_testn_epi16_mask(a, a) | _mm512_testn_epi16_mask(b, b);
  return _mm512_mask_sub_epi16(product, anyZero, _mm512_sub_epi16(one, a), b);
}

KERNEL_AVX512 size_t DecipherIdea(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output,
                                  size_t blocks) {
  Zmm k[52];
  for (int i = 0; i < 52; ++i) k[i] = _mm512_set1_epi16(static_cast<short>(keys.words[i]));
  const Zmm low16 = Wide(0xFFFFu);
  size_t done = 0;
  for (; done + kAvx512DecipherStepBlocks <= blocks; done += kAvx512DecipherStepBlocks) {
    Zmm y[kSets], z[kSets];
    LoadPairSets<true>(input + done * 8, y, z);
    Zmm x0 = _mm512_packus_epi32(Shr<16>(y[0]), Shr<16>(y[1]));
    Zmm x1 = _mm512_packus_epi32(_mm512_and_si512(y[0], low16), _mm512_and_si512(y[1], low16));
    Zmm x2 = _mm512_packus_epi32(Shr<16>(z[0]), Shr<16>(z[1]));
    Zmm x3 = _mm512_packus_epi32(_mm512_and_si512(z[0], low16), _mm512_and_si512(z[1], low16));
    for (int round = 0; round < 8; ++round) {
      const Zmm* rk = k + 6 * round;
      x0 = IdeaMultiply(x0, rk[0]);
      x1 = _mm512_add_epi16(x1, rk[1]);
      x2 = _mm512_add_epi16(x2, rk[2]);
      x3 = IdeaMultiply(x3, rk[3]);
      Zmm t0 = IdeaMultiply(Xor(x0, x2), rk[4]);
      const Zmm t1 = IdeaMultiply(_mm512_add_epi16(t0, Xor(x1, x3)), rk[5]);
      t0 = _mm512_add_epi16(t0, t1);
      x0 = Xor(x0, t1);
      x3 = Xor(x3, t0);
      t0 = Xor(t0, x1);
      x1 = Xor(x2, t1);
      x2 = t0;
    }
    x0 = IdeaMultiply(x0, k[48]);
    const Zmm outSecond = _mm512_add_epi16(x2, k[49]);
    const Zmm outThird = _mm512_add_epi16(x1, k[50]);
    x3 = IdeaMultiply(x3, k[51]);
    // The words go out as x0, x2 + k49, x1 + k50, x3.
    y[0] = _mm512_unpacklo_epi16(outSecond, x0);
    y[1] = _mm512_unpackhi_epi16(outSecond, x0);
    z[0] = _mm512_unpacklo_epi16(x3, outThird);
    z[1] = _mm512_unpackhi_epi16(x3, outThird);
    StorePairSets<true>(output + done * 8, y, z);
  }
  return done;
}

// ---------------------------------------------------------------------------
// 3-Way: three little-endian words; sixteen 12-byte blocks fill three
// registers, whose words a pair of two-register permutations sorts.

struct ThreeWayOrder {
  Zmm first[3];   // word i of the blocks held in the first two registers
  Zmm second[3];  // ... completed from the third
  Zmm back[3][2];  // register r of the blocks from words 0 and 1, then 2
};

KERNEL_INLINE ThreeWayOrder MakeThreeWayOrder() {
  alignas(64) int32_t lanes[16];
  ThreeWayOrder order;
  for (int i = 0; i < 3; ++i) {
    for (int b = 0; b < 16; ++b) lanes[b] = 3 * b + i < 32 ? 3 * b + i : 0;
    order.first[i] = _mm512_load_si512(lanes);
    for (int b = 0; b < 16; ++b) lanes[b] = 3 * b + i < 32 ? b : 16 + (3 * b + i - 32);
    order.second[i] = _mm512_load_si512(lanes);
  }
  for (int r = 0; r < 3; ++r) {
    // Word g of the registers is word g % 3 of block g / 3.
    for (int d = 0; d < 16; ++d) {
      const int g = 16 * r + d;
      lanes[d] = g % 3 == 0 ? g / 3 : g % 3 == 1 ? 16 + g / 3 : 0;
    }
    order.back[r][0] = _mm512_load_si512(lanes);
    for (int d = 0; d < 16; ++d) {
      const int g = 16 * r + d;
      lanes[d] = g % 3 == 2 ? 16 + g / 3 : d;
    }
    order.back[r][1] = _mm512_load_si512(lanes);
  }
  return order;
}

// Reverses the bits within every byte.
KERNEL_INLINE Zmm ReverseByteBits(Zmm v) {
  return _mm512_gf2p8affine_epi64_epi8(v, _mm512_set1_epi64(static_cast<long long>(0x8040201008040201ull)), 0);
}

KERNEL_INLINE void ThreeWayMu(Zmm& a0, Zmm& a1, Zmm& a2) {
  a1 = ReverseByteBits(a1);
  const Zmm t = ReverseByteBits(a0);
  a0 = ReverseByteBits(a2);
  a2 = t;
}

KERNEL_INLINE void ThreeWayTheta(Zmm& a0, Zmm& a1, Zmm& a2) {
  Zmm c = Xor3(a0, a1, a2);
  c = Xor(RotateLeft<16>(c), RotateLeft<8>(c));
  const Zmm b0 = Xor(Xor3(Shl<24>(a0), Shr<8>(a2), Shl<8>(a1)), Shr<24>(a0));
  const Zmm b1 = Xor(Xor3(Shl<24>(a1), Shr<8>(a0), Shl<8>(a2)), Shr<24>(a1));
  a0 = Xor3(a0, c, b0);
  a1 = Xor3(a1, c, b1);
  a2 = Xor(Xor3(a2, c, Shr<16>(b0)), Shl<16>(b1));
}

KERNEL_INLINE void ThreeWayPiGammaPi(Zmm& a0, Zmm& a1, Zmm& a2) {
  const Zmm b2 = RotateLeft<1>(a2);
  const Zmm b0 = RotateLeft<22>(a0);
  a0 = RotateLeft<1>(XorOrNot(b0, a1, b2));
  a2 = RotateLeft<22>(XorOrNot(b2, b0, a1));
  a1 = XorOrNot(a1, b2, b0);
}

KERNEL_AVX512 size_t DecipherThreeWay(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output,
                                      size_t blocks) {
  const ThreeWayOrder order = MakeThreeWayOrder();
  const Zmm k1 = Wide(keys.words[1]);
  size_t done = 0;
  for (; done + kAvx512DecipherStepBlocks <= blocks; done += kAvx512DecipherStepBlocks) {
    Zmm w[kSets][3];
    KERNEL_UNROLLED
    for (int j = 0; j < kSets; ++j) {
      const uint8_t* in = input + done * 12 + 192 * j;
      const Zmm r0 = LoadBytes(in), r1 = LoadBytes(in + 64), r2 = LoadBytes(in + 128);
      KERNEL_UNROLLED
      for (int i = 0; i < 3; ++i)
        w[j][i] = _mm512_permutex2var_epi32(_mm512_permutex2var_epi32(r0, order.first[i], r1), order.second[i], r2);
    }
    uint32_t rc = 0xB1B1;
    KERNEL_UNROLLED
    for (int j = 0; j < kSets; ++j) ThreeWayMu(w[j][0], w[j][1], w[j][2]);
    for (int round = 0; round <= keys.rounds; ++round) {
      const Zmm k0 = Wide(keys.words[0] ^ (rc << 16)), k2 = Wide(keys.words[2] ^ rc);
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j) {
        w[j][0] = Xor(w[j][0], k0);
        w[j][1] = Xor(w[j][1], k1);
        w[j][2] = Xor(w[j][2], k2);
        ThreeWayTheta(w[j][0], w[j][1], w[j][2]);
        if (round < keys.rounds) ThreeWayPiGammaPi(w[j][0], w[j][1], w[j][2]);
      }
      rc <<= 1;
      if ((rc & 0x10000) != 0) rc ^= 0x11011;
    }
    KERNEL_UNROLLED
    for (int j = 0; j < kSets; ++j) {
      ThreeWayMu(w[j][0], w[j][1], w[j][2]);
      uint8_t* out = output + done * 12 + 192 * j;
      KERNEL_UNROLLED
      for (int r = 0; r < 3; ++r)
        StoreBytes(out + 64 * r, _mm512_permutex2var_epi32(_mm512_permutex2var_epi32(w[j][0], order.back[r][0], w[j][1]),
                                                           order.back[r][1], w[j][2]));
    }
  }
  return done;
}

// ---------------------------------------------------------------------------
// CAST-128: big-endian words r, l (as enciphering left them), written back
// as l, r; the S-boxes through gathers.

template <int Type>
KERNEL_INLINE Zmm CastRound(const int* s, Zmm x, Zmm mask, Zmm turn) {
  Zmm t = Type == 0 ? Add(mask, x) : Type == 1 ? Xor(mask, x) : Sub(mask, x);
  t = RotateLeftBy(t, turn);
  const Zmm byteMask = Wide(0xFFu);
  const Zmm a = Gather(s, Shr<24>(t));
  const Zmm b = Gather(s + 256, _mm512_and_si512(Shr<16>(t), byteMask));
  const Zmm c = Gather(s + 512, _mm512_and_si512(Shr<8>(t), byteMask));
  const Zmm d = Gather(s + 768, _mm512_and_si512(t, byteMask));
  if (Type == 0) return Add(Sub(Xor(a, b), c), d);
  if (Type == 1) return Xor(Add(Sub(a, b), c), d);
  return Sub(Xor(Add(a, b), c), d);
}

KERNEL_AVX512 size_t DecipherCast(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output,
                                  size_t blocks) {
  const int* s = reinterpret_cast<const int*>(keys.tables);
  size_t done = 0;
  for (; done + kAvx512DecipherStepBlocks <= blocks; done += kAvx512DecipherStepBlocks) {
    Zmm l[kSets], r[kSets];
    LoadPairSets<true>(input + done * 8, r, l);
    // The last round first; odd rounds change r, even ones l.
    for (int i = keys.rounds - 1; i >= 0; --i) {
      const Zmm mask = Wide(keys.words[i]), turn = Wide(keys.words[16 + i]);
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j) {
        Zmm& target = (i & 1) != 0 ? r[j] : l[j];
        const Zmm source = (i & 1) != 0 ? l[j] : r[j];
        switch (i % 3) {
          case 0: target = Xor(target, CastRound<0>(s, source, mask, turn)); break;
          case 1: target = Xor(target, CastRound<1>(s, source, mask, turn)); break;
          default: target = Xor(target, CastRound<2>(s, source, mask, turn)); break;
        }
      }
    }
    StorePairSets<true>(output + done * 8, l, r);
  }
  return done;
}

// ---------------------------------------------------------------------------
// MARS: four little-endian words; the S-box through gathers.

// The words turn one place back: (d0, d1, d2, d3) becomes (d3, d0, d1, d2).
KERNEL_INLINE void MarsTurnBack(Zmm d[4]) {
  const Zmm t = d[3];
  d[3] = d[2];
  d[2] = d[1];
  d[1] = d[0];
  d[0] = t;
}

KERNEL_AVX512 size_t DecipherMars(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output,
                                  size_t blocks) {
  const int* s0 = reinterpret_cast<const int*>(keys.tables);
  const int* s1 = s0 + 256;
  const uint32_t* k = keys.words;
  const Zmm low8 = Wide(0xFFu), low9 = Wide(0x1FFu);
  size_t done = 0;
  for (; done + kAvx512DecipherStepBlocks <= blocks; done += kAvx512DecipherStepBlocks) {
    Zmm w[kSets][4];
    LoadQuadSets(input + done * 16, w);
    KERNEL_UNROLLED
    for (int j = 0; j < kSets; ++j)
      KERNEL_UNROLLED
      for (int i = 0; i < 4; ++i) w[j][i] = Add(w[j][i], Wide(k[36 + i]));
    // Undoes the backward mixing.
    for (int i = 7; i >= 0; --i) {
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j) {
        Zmm* d = w[j];
        MarsTurnBack(d);
        d[0] = RotateLeft<8>(d[0]);
        d[3] = Xor(d[3], Gather(s0, _mm512_and_si512(Shr<8>(d[0]), low8)));
        d[3] = Add(d[3], Gather(s1, _mm512_and_si512(Shr<16>(d[0]), low8)));
        d[2] = Add(d[2], Gather(s0, Shr<24>(d[0])));
        d[1] = Xor(d[1], Gather(s1, _mm512_and_si512(d[0], low8)));
        if (i == 3 || i == 7) d[0] = Add(d[0], d[1]);
        if (i == 2 || i == 6) d[0] = Add(d[0], d[3]);
      }
    }
    // Undoes the keyed core.
    for (int i = 15; i >= 0; --i) {
      const Zmm k1 = Wide(k[2 * i + 4]), k2 = Wide(k[2 * i + 5]);
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j) {
        Zmm* d = w[j];
        MarsTurnBack(d);
        d[0] = RotateLeft<19>(d[0]);
        Zmm m = Add(d[0], k1);
        Zmm r = RotateLeft<5>(_mm512_mullo_epi32(RotateLeft<13>(d[0]), k2));
        Zmm l = Xor(Gather(s0, _mm512_and_si512(m, low9)), r);
        m = RotateLeftBy(m, r);
        r = RotateLeft<5>(r);
        l = RotateLeftBy(Xor(l, r), r);
        d[2] = Sub(d[2], m);
        if (i < 8) {
          d[1] = Sub(d[1], l);
          d[3] = Xor(d[3], r);
        } else {
          d[3] = Sub(d[3], l);
          d[1] = Xor(d[1], r);
        }
      }
    }
    // Undoes the forward mixing.
    for (int i = 7; i >= 0; --i) {
      KERNEL_UNROLLED
      for (int j = 0; j < kSets; ++j) {
        Zmm* d = w[j];
        MarsTurnBack(d);
        if (i == 1 || i == 5) d[0] = Sub(d[0], d[1]);
        if (i == 0 || i == 4) d[0] = Sub(d[0], d[3]);
        d[0] = RotateLeft<24>(d[0]);
        d[3] = Xor(d[3], Gather(s1, Shr<24>(d[0])));
        d[2] = Sub(d[2], Gather(s0, _mm512_and_si512(Shr<16>(d[0]), low8)));
        d[1] = Sub(d[1], Gather(s1, _mm512_and_si512(Shr<8>(d[0]), low8)));
        d[1] = Xor(d[1], Gather(s0, _mm512_and_si512(d[0], low8)));
      }
    }
    KERNEL_UNROLLED
    for (int j = 0; j < kSets; ++j) {
      KERNEL_UNROLLED
      for (int i = 0; i < 4; ++i) w[j][i] = Sub(w[j][i], Wide(k[i]));
    }
    StoreQuadSets(output + done * 16, w);
  }
  return done;
}

#undef KERNEL_UNROLLED
#undef KERNEL_INLINE
#undef KERNEL_AVX512

}  // namespace
}  // namespace block_decipher_kernels_avx512

size_t DecipherWithAvx512Kernel(const DecipherKernelKeys& keys, const uint8_t* input, uint8_t* output, size_t blocks) {
  namespace k = block_decipher_kernels_avx512;
  switch (keys.cipher) {
    case 0: return k::DecipherTea(keys, input, output, blocks);
    case 1: return k::DecipherThreeWay(keys, input, output, blocks);
    case 2: return k::DecipherCast(keys, input, output, blocks);
    case 3: return k::DecipherRc5(keys, input, output, blocks);
    case 4: return k::DecipherRc6(keys, input, output, blocks);
    case 5: return k::DecipherMars(keys, input, output, blocks);
    case 6: return k::DecipherIdea(keys, input, output, blocks);
    case 7: return k::DecipherGost(keys, input, output, blocks);
    default: return 0;
  }
}

}  // namespace qx::assets

#pragma GCC diagnostic pop
