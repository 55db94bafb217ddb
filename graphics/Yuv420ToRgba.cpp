#include "graphics/Yuv420ToRgba.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QX_YUV_AVX2 1
#endif

namespace qx::client::graphics {

namespace {

uint8_t Clamp255(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// One pixel from its luma and the chroma of its 2 x 2 block. The constants
// fold in the -128 chroma offsets and the +128 rounding.
void YuvPixelToRgba(int y, int u, int v, uint8_t* pixel) {
  const int c = 298 * std::max(y - 16, 0);
  pixel[0] = Clamp255((c + 409 * v - 52224) >> 8);
  pixel[1] = Clamp255((c - 100 * u - 208 * v + 39552) >> 8);
  pixel[2] = Clamp255((c + 516 * u - 65920) >> 8);
  pixel[3] = 255;
}

#if defined(__SSE2__)
// Eight pixels of a row (four chroma samples) with the same integer steps as
// YuvPixelToRgba: pairs of 16-bit factors multiplied and added into 32 bits,
// shifted, then narrowed with saturation, which is the clamp to 0..255.
void YuvEightPixelsToRgba(const uint8_t* lumaRow, const uint8_t* cbRow, const uint8_t* crRow, uint8_t* pixel) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i luma = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lumaRow)), zero);
  const __m128i c = _mm_max_epi16(_mm_sub_epi16(luma, _mm_set1_epi16(16)), zero);
  uint32_t cbBytes = 0;
  uint32_t crBytes = 0;
  std::memcpy(&cbBytes, cbRow, 4);
  std::memcpy(&crBytes, crRow, 4);
  const __m128i cb4 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(cbBytes)), zero);
  const __m128i cr4 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(crBytes)), zero);
  const __m128i u = _mm_unpacklo_epi16(cb4, cb4);  // each sample for two pixels
  const __m128i v = _mm_unpacklo_epi16(cr4, cr4);
  const auto factors = [](int first, int second) {
    return _mm_set1_epi32(static_cast<int>((static_cast<uint32_t>(static_cast<uint16_t>(second)) << 16) |
                                           static_cast<uint16_t>(first)));
  };
  const auto channel = [&](__m128i pairsLo, __m128i pairsHi, __m128i weights, __m128i moreLo, __m128i moreHi,
                           int offset) {
    const __m128i add = _mm_set1_epi32(offset);
    const __m128i lo = _mm_srai_epi32(_mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(pairsLo, weights), moreLo), add), 8);
    const __m128i hi = _mm_srai_epi32(_mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(pairsHi, weights), moreHi), add), 8);
    const __m128i words = _mm_packs_epi32(lo, hi);
    return _mm_packus_epi16(words, words);
  };
  const __m128i cvLo = _mm_unpacklo_epi16(c, v);
  const __m128i cvHi = _mm_unpackhi_epi16(c, v);
  const __m128i cuLo = _mm_unpacklo_epi16(c, u);
  const __m128i cuHi = _mm_unpackhi_epi16(c, u);
  const __m128i vLo = _mm_madd_epi16(_mm_unpacklo_epi16(v, zero), factors(-208, 0));
  const __m128i vHi = _mm_madd_epi16(_mm_unpackhi_epi16(v, zero), factors(-208, 0));
  const __m128i red = channel(cvLo, cvHi, factors(298, 409), zero, zero, -52224);
  const __m128i green = channel(cuLo, cuHi, factors(298, -100), vLo, vHi, 39552);
  const __m128i blue = channel(cuLo, cuHi, factors(298, 516), zero, zero, -65920);
  const __m128i redGreen = _mm_unpacklo_epi8(red, green);
  const __m128i blueAlpha = _mm_unpacklo_epi8(blue, _mm_set1_epi8(static_cast<char>(0xFF)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_unpacklo_epi16(redGreen, blueAlpha));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel + 16), _mm_unpackhi_epi16(redGreen, blueAlpha));
}
#endif

#if defined(QX_YUV_AVX2)
// Sixteen pixels of a row (eight chroma samples): the eight-pixel steps
// above in each 128-bit half, pixels 0..7 in the low half and 8..15 in the
// high one, since every unpack, multiply-add and pack works within a half.
__attribute__((target("avx2"))) __m256i YuvFactors16(int first, int second) {
  return _mm256_set1_epi32(
      static_cast<int>((static_cast<uint32_t>(static_cast<uint16_t>(second)) << 16) | static_cast<uint16_t>(first)));
}

__attribute__((target("avx2"))) __m256i YuvChannel16(__m256i pairsLo, __m256i pairsHi, __m256i weights,
                                                     __m256i moreLo, __m256i moreHi, int offset) {
  const __m256i add = _mm256_set1_epi32(offset);
  const __m256i lo =
      _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(pairsLo, weights), moreLo), add), 8);
  const __m256i hi =
      _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(pairsHi, weights), moreHi), add), 8);
  const __m256i words = _mm256_packs_epi32(lo, hi);
  return _mm256_packus_epi16(words, words);
}

// Eight chroma bytes as sixteen words, each sample twice: samples 0..3 in
// the low half, 4..7 in the high one.
__attribute__((target("avx2"))) __m256i YuvChromaPairs16(const uint8_t* row) {
  const __m256i samples = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row)));
  return _mm256_or_si256(samples, _mm256_slli_epi32(samples, 16));
}

__attribute__((target("avx2"))) void YuvSixteenPixelsToRgba(const uint8_t* lumaRow, const uint8_t* cbRow,
                                                            const uint8_t* crRow, uint8_t* pixel) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i luma = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lumaRow)));
  const __m256i c = _mm256_max_epi16(_mm256_sub_epi16(luma, _mm256_set1_epi16(16)), zero);
  const __m256i u = YuvChromaPairs16(cbRow);
  const __m256i v = YuvChromaPairs16(crRow);
  const __m256i cvLo = _mm256_unpacklo_epi16(c, v);
  const __m256i cvHi = _mm256_unpackhi_epi16(c, v);
  const __m256i cuLo = _mm256_unpacklo_epi16(c, u);
  const __m256i cuHi = _mm256_unpackhi_epi16(c, u);
  const __m256i vLo = _mm256_madd_epi16(_mm256_unpacklo_epi16(v, zero), YuvFactors16(-208, 0));
  const __m256i vHi = _mm256_madd_epi16(_mm256_unpackhi_epi16(v, zero), YuvFactors16(-208, 0));
  const __m256i red = YuvChannel16(cvLo, cvHi, YuvFactors16(298, 409), zero, zero, -52224);
  const __m256i green = YuvChannel16(cuLo, cuHi, YuvFactors16(298, -100), vLo, vHi, 39552);
  const __m256i blue = YuvChannel16(cuLo, cuHi, YuvFactors16(298, 516), zero, zero, -65920);
  const __m256i redGreen = _mm256_unpacklo_epi8(red, green);
  const __m256i blueAlpha = _mm256_unpacklo_epi8(blue, _mm256_set1_epi8(static_cast<char>(0xFF)));
  // Pixels 0..3 and 8..11, then 4..7 and 12..15.
  const __m256i first = _mm256_unpacklo_epi16(redGreen, blueAlpha);
  const __m256i second = _mm256_unpackhi_epi16(redGreen, blueAlpha);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixel), _mm256_permute2x128_si256(first, second, 0x20));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixel + 32), _mm256_permute2x128_si256(first, second, 0x31));
}

// The sixteen-pixel steps along a row, in one function so that the
// constants stay in registers from step to step; returns the pixels done.
__attribute__((target("avx2"))) int YuvRowToRgbaAvx2(const uint8_t* lumaRow, const uint8_t* cbRow, const uint8_t* crRow,
                                                     int width, uint8_t* pixel) {
  int j = 0;
  for (; j + 16 <= width; j += 16) YuvSixteenPixelsToRgba(lumaRow + j, cbRow + j / 2, crRow + j / 2, pixel + j * 4);
  return j;
}

// Whether the processor runs the sixteen-pixel steps, asked once.
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

void ConvertYuv420ToRgba(const uint8_t* luma, int lumaPitch, const uint8_t* cb, int cbPitch, const uint8_t* cr,
                         int crPitch, int width, int height, uint8_t* out) {
  for (int i = 0; i < height; ++i) {
    const uint8_t* lumaRow = luma + static_cast<ptrdiff_t>(i) * lumaPitch;
    const uint8_t* cbRow = cb + static_cast<ptrdiff_t>(i / 2) * cbPitch;
    const uint8_t* crRow = cr + static_cast<ptrdiff_t>(i / 2) * crPitch;
    uint8_t* pixel = out + static_cast<ptrdiff_t>(i) * width * 4;
    int j = 0;
#if defined(QX_YUV_AVX2)
    if (HasAvx2()) j = YuvRowToRgbaAvx2(lumaRow, cbRow, crRow, width, pixel);
#endif
#if defined(__SSE2__)
    for (; j + 8 <= width; j += 8) YuvEightPixelsToRgba(lumaRow + j, cbRow + j / 2, crRow + j / 2, pixel + j * 4);
#endif
    for (; j < width; ++j) YuvPixelToRgba(lumaRow[j], cbRow[j / 2], crRow[j / 2], pixel + j * 4);
  }
}

}  // namespace qx::client::graphics
