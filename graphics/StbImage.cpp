#include "graphics/StbImage.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace qx::client::graphics {
namespace {

// The largest block the decoder asked for on this thread since the last reset.
thread_local size_t g_largestDecodeAllocation = 0;

void* DecoderMalloc(size_t size);

void* DecoderRealloc(void* block, size_t size) {
  if (size > g_largestDecodeAllocation) g_largestDecodeAllocation = size;
  return std::realloc(block, size);
}

}  // namespace
}  // namespace qx::client::graphics

// The one definition of the decoder in the program, limited to the formats
// the client loads.
#define STBI_MALLOC(size) qx::client::graphics::DecoderMalloc(size)
#define STBI_REALLOC(block, size) qx::client::graphics::DecoderRealloc(block, size)
#define STBI_FREE(block) std::free(block)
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

namespace qx::client::graphics {

namespace {

// This release's JPEG decoder allocates its state without clearing it, and a
// scan decodes with whatever Huffman table its selectors name: a table the
// image never defined holds the bytes of an earlier allocation (an earlier
// image's tables, read with indices past their arrays). Every table of a fresh
// state therefore starts as an empty one, which decodes nothing.
void PrepareJpegDecoderState(void* block) {
  auto* state = static_cast<stbi__jpeg*>(block);
  std::memset(state, 0, sizeof(stbi__jpeg));
  int noCodes[16] = {};
  for (int table = 0; table < 4; ++table) {
    stbi__build_huffman(&state->huff_dc[table], noCodes);
    stbi__build_huffman(&state->huff_ac[table], noCodes);
    stbi__build_fast_ac(state->fast_ac[table], &state->huff_ac[table]);
  }
}

void* DecoderMalloc(size_t size) {
  if (size > g_largestDecodeAllocation) g_largestDecodeAllocation = size;
  void* block = std::malloc(size);
  if (block != nullptr && size == sizeof(stbi__jpeg)) PrepareJpegDecoderState(block);
  return block;
}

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

// The JPEG decoder of this release also decodes a scan with a Huffman table
// that no table segment defined, reading its uninitialised offsets as
// indices far outside the table (seen under AddressSanitizer). The segments
// are walked as the decoder walks them, and every table a scan decodes with
// must have been defined before it: DC and AC tables in sequential files;
// in progressive files the DC table of a first DC scan and the AC table of
// an AC scan. Where the walk loses its way the decoder fails anyway.
bool JpegScansUseDefinedTables(const uint8_t* data, size_t size) {
  const auto at = [&](size_t i) -> unsigned { return i < size ? data[i] : 0u; };
  bool defined[2][4] = {};
  bool progressive = false;
  size_t pos = 2;
  while (pos + 4 <= size) {
    // Bytes between segments are skipped up to the next marker, as the
    // decoder skips them.
    if (data[pos] != 0xFF) {
      ++pos;
      continue;
    }
    while (pos + 1 < size && data[pos + 1] == 0xFF) ++pos;  // fill bytes
    const unsigned marker = at(pos + 1);
    if (marker == 0xD9) return true;
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      pos += 2;
      continue;
    }
    const size_t length = (at(pos + 2) << 8) | at(pos + 3);
    const size_t segment = pos + 4;
    const size_t end = pos + 2 + length;
    if (length < 2) return true;
    if (marker == 0xC2) progressive = true;
    if (marker == 0xC4) {
      for (size_t p = segment; p + 17 <= end && p + 17 <= size;) {
        const unsigned table = at(p);
        if ((table >> 4) < 2 && (table & 15) < 4) defined[table >> 4][table & 15] = true;
        unsigned codes = 0;
        for (size_t k = 1; k <= 16; ++k) codes += at(p + k);
        p += 17 + codes;
      }
    }
    if (marker == 0xDA) {
      const unsigned components = at(segment);
      const unsigned spectralStart = at(segment + 1 + 2 * components);
      const unsigned approximationHigh = at(segment + 3 + 2 * components) >> 4;
      for (unsigned c = 0; c < components; ++c) {
        const unsigned tables = at(segment + 2 + 2 * c);
        const unsigned dc = tables >> 4;
        const unsigned ac = tables & 15;
        if (dc > 3 || ac > 3) return true;  // refused by the decoder itself
        const bool needsDc = !progressive || (spectralStart == 0 && approximationHigh == 0);
        const bool needsAc = !progressive || spectralStart != 0;
        if ((needsDc && !defined[0][dc]) || (needsAc && !defined[1][ac])) return false;
      }
      // Entropy-coded data runs to the next marker; 0xFF 0x00 is a stuffed byte.
      pos = end;
      while (pos + 1 < size && !(data[pos] == 0xFF && data[pos + 1] != 0x00 &&
                                 !(data[pos + 1] >= 0xD0 && data[pos + 1] <= 0xD7))) {
        ++pos;
      }
      continue;
    }
    pos = end;
  }
  return true;
}

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

bool IsPng(const uint8_t* data, size_t size) { return size >= 8 && std::memcmp(data, kPngSignature, 8) == 0; }

// The PNG decoder grows its compressed-data buffer to a chunk's stated length
// before it reads the chunk, so a few bytes claiming a 2 GB chunk cost a 2 GB
// allocation. Every chunk up to the end marker must lie within the file; a
// file where one does not would fail to decode anyway.
bool PngChunksFit(const uint8_t* data, size_t size) {
  size_t at = 8;
  while (at + 8 <= size) {
    const size_t length = (static_cast<size_t>(data[at]) << 24) | (static_cast<size_t>(data[at + 1]) << 16) |
                          (static_cast<size_t>(data[at + 2]) << 8) | data[at + 3];
    if (length > size - at - 8) return false;
    if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
    at += 12 + length;  // length, type, data and check sum
  }
  return true;
}

// The PNG decoder copies a chunk of compressed data into its buffer before
// it has one when the first data chunk is empty (a copy to a null pointer).
// An empty data chunk adds nothing, so the image is decoded from a copy
// without any; true when there was one, with the copy in mended. Call after
// PngChunksFit.
bool DropEmptyPngData(const uint8_t* data, size_t size, std::vector<uint8_t>& mended) {
  bool found = false;
  size_t at = 8;
  size_t copied = 0;
  while (at + 8 <= size) {
    const size_t length = (static_cast<size_t>(data[at]) << 24) | (static_cast<size_t>(data[at + 1]) << 16) |
                          (static_cast<size_t>(data[at + 2]) << 8) | data[at + 3];
    if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
    const size_t next = std::min(size, at + 12 + length);
    if (length == 0 && std::memcmp(data + at + 4, "IDAT", 4) == 0) {
      if (!found) mended.clear();
      found = true;
      mended.insert(mended.end(), data + copied, data + at);
      copied = next;
    }
    at = next;
  }
  if (found) mended.insert(mended.end(), data + copied, data + size);
  return found;
}

uint32_t Le16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }
uint32_t Le32(const uint8_t* p) { return Le16(p) | (Le16(p + 2) << 16); }

// The decoder reads bytes past the end of a BMP or TGA as zeros, so a header
// of a few dozen bytes claiming 4096 x 4096 costs a full decode of nothing.
// The stored pixels (at least one byte per 128 texels of a run-length TGA)
// must be in the file; a file without them is truncated.
bool StoredPixelsFit(const uint8_t* data, size_t size, long long width, long long height) {
  stbi__context context;
  stbi__start_mem(&context, data, static_cast<int>(size));
  if (stbi__jpeg_test(&context) != 0 || stbi__png_test(&context) != 0) return true;
  const long long texels = width * height;
  if (stbi__bmp_test(&context) != 0) {
    // The bit count follows the sizes, which take 2 bytes each in the oldest header form.
    if (size < 18) return false;
    const size_t bitsAt = Le32(data + 14) == 12 ? 24 : 28;
    if (size < bitsAt + 2) return false;
    const long long bits = Le16(data + bitsAt);
    const long long needed = Le32(data + 10) + (width * bits + 7) / 8 * height;
    return static_cast<long long>(size) >= needed;
  }
  if (stbi__tga_test(&context) != 0) {
    if (size < 18) return false;
    const long long palette = data[1] == 1 ? Le16(data + 5) * ((data[7] + 7) / 8) : 0;
    const long long pixelBytes = (data[16] + 7) / 8;
    const bool runLength = data[2] >= 8;
    const long long needed = 18 + data[0] + palette + (runLength ? (texels + 127) / 128 : texels * pixelBytes);
    return static_cast<long long>(size) >= needed;
  }
  return true;
}

// A top-down BMP reports a negative height, and a damaged header any sign;
// the decoder allocates for the magnitude, so the magnitude is what is checked.
long long Magnitude(int value) { return value < 0 ? -static_cast<long long>(value) : value; }

}  // namespace

size_t LargestDecodeAllocation() { return g_largestDecodeAllocation; }

void ResetLargestDecodeAllocation() { g_largestDecodeAllocation = 0; }

ImageDecodeResult DecodeImage(const uint8_t* data, size_t size, int components, int maxDimension, DecodedImage& out) {
  out = DecodedImage{};
  if (data == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) return ImageDecodeResult::kUndecodable;
  if (IsJpeg(data, size) && (!JpegHuffmanTablesFit(data, size) || !JpegScansUseDefinedTables(data, size))) {
    return ImageDecodeResult::kUndecodable;
  }
  std::vector<uint8_t> mended;
  if (IsPng(data, size)) {
    if (!PngChunksFit(data, size)) return ImageDecodeResult::kUndecodable;
    if (DropEmptyPngData(data, size, mended)) {
      data = mended.data();
      size = mended.size();
    }
  }
  const int length = static_cast<int>(size);
  int width = 0;
  int height = 0;
  int stored = 0;
  // The header must tell the size before any pixel is decoded, so the decoded
  // size is bounded by maxDimension squared texels: an image whose size is
  // unknown or too large is refused without allocating for it.
  if (stbi_info_from_memory(data, length, &width, &height, &stored) == 0) return ImageDecodeResult::kUndecodable;
  if (Magnitude(width) > maxDimension || Magnitude(height) > maxDimension) return ImageDecodeResult::kTooLarge;
  if (!StoredPixelsFit(data, size, Magnitude(width), Magnitude(height))) return ImageDecodeResult::kUndecodable;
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

}  // namespace qx::client::graphics
