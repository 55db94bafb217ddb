#include "assets/StbImage.h"

#include <climits>
#include <cstring>

// The one definition of the decoder in the program, limited to the formats
// the client loads.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace qx::assets {

namespace {

// The JPEG decoder of this stb_image release builds a Huffman table before it
// checks that the table holds at most 256 codes, writing past its arrays. Any
// "FF C4" pair may be where it reads a table, so every table chain behind such
// a pair is checked the way the decoder reads it (bytes past the end read 0).
// Real files hold a few tables; a file with very many pairs is refused rather
// than scanned for long.
constexpr int kMaxHuffmanMarkers = 1024;
constexpr int kMaxHuffmanCodes = 256;

bool JpegHuffmanTablesFit(const uint8_t* data, size_t size) {
  const auto at = [&](size_t i) -> unsigned { return i < size ? data[i] : 0u; };
  int markers = 0;
  for (size_t i = 0; i + 1 < size; ++i) {
    if (data[i] != 0xFF || data[i + 1] != 0xC4) continue;
    if (++markers > kMaxHuffmanMarkers) return false;
    long remaining = static_cast<long>((at(i + 2) << 8) | at(i + 3)) - 2;
    size_t p = i + 4;
    while (remaining > 0 && p < size) {
      unsigned codes = 0;
      for (size_t k = 1; k <= 16; ++k) codes += at(p + k);
      if (codes > kMaxHuffmanCodes) return false;
      p += 17 + codes;
      remaining -= 17 + static_cast<long>(codes);
    }
  }
  return true;
}

// The decoder takes a JPEG after any number of 0xFF fill bytes before the
// start marker, so the table check must too.
bool IsJpeg(const uint8_t* data, size_t size) {
  if (size < 2 || data[0] != 0xFF) return false;
  size_t i = 1;
  while (i < size && data[i] == 0xFF) ++i;
  return i < size && data[i] == 0xD8;
}

}  // namespace

ImageDecodeResult DecodeImage(const uint8_t* data, size_t size, int components, int maxDimension, DecodedImage& out) {
  out = DecodedImage{};
  if (data == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) return ImageDecodeResult::kUndecodable;
  const int length = static_cast<int>(size);
  if (IsJpeg(data, size) && !JpegHuffmanTablesFit(data, size)) return ImageDecodeResult::kUndecodable;
  int width = 0;
  int height = 0;
  int stored = 0;
  // Refuse oversized images before their pixels are allocated.
  if (stbi_info_from_memory(data, length, &width, &height, &stored) != 0 &&
      (width > maxDimension || height > maxDimension)) {
    return ImageDecodeResult::kTooLarge;
  }
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &stored, components);
  if (pixels == nullptr) return ImageDecodeResult::kUndecodable;
  if (width < 1 || height < 1 || width > maxDimension || height > maxDimension) {
    stbi_image_free(pixels);
    return width < 1 || height < 1 ? ImageDecodeResult::kUndecodable : ImageDecodeResult::kTooLarge;
  }
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(components);
  out.width = width;
  out.height = height;
  out.components = components;
  out.pixels.assign(pixels, pixels + bytes);
  stbi_image_free(pixels);
  return ImageDecodeResult::kOk;
}

}  // namespace qx::assets
