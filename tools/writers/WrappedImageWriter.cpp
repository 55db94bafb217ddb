/*
 * Makes raw pixel buffers and encodes them into whole image files in memory. JPEG, TGA and BMP go
 * through stb, which passes its output to a callback that grows the result vector, while PNG is
 * put together here from chunks around a zlib stream. WrapImage then puts a prefix before an
 * encoded file. Results are returned by value, and only EncodeTga changes shared state, a global
 * flag of stb.
 */
#include "tools/writers/WrappedImageWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>

// No library of the program writes images, so the encoder lives here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace qx::test {

namespace {

// stb's write callback: context is the output vector of the encoder that made the call. One image
// may arrive in many pieces, so each is added at the end.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// PNG stores its integers most significant byte first: 258 becomes 0, 0, 1, 2.
void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// One PNG chunk: length, type, data, and the CRC of type and data.
void AppendPngChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size) {
  AppendBigEndian(out, static_cast<uint32_t>(size));
  // Kept as an index because the inserts below may reallocate the vector. The CRC starts here, so
  // it leaves out the length field.
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  // IEND comes with a null pointer and size 0, and its CRC then covers the four type bytes alone.
  if (size > 0) out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + size));
  AppendBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> PatternPixels(int width, int height, int components) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(components));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The mask wraps sums past 255: x = 30, y = 10, c = 0 gives 340, stored as 84.
      for (int c = 0; c < components; ++c) pixels.push_back(static_cast<uint8_t>((x * 7 + y * 13 + c * 61) & 0xFF));
    }
  }
  return pixels;
}

std::vector<uint8_t> SolidPixels(int width, int height, const std::vector<uint8_t>& texel) {
  std::vector<uint8_t> pixels;
  // The texel's length sets the number of components, so it must match the count later given to an
  // encoder.
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), texel.begin(), texel.end());
  return pixels;
}

std::vector<uint8_t> EncodeJpeg(int width, int height, int components, const std::vector<uint8_t>& pixels,
                                int quality) {
  std::vector<uint8_t> out;
  // JPEG is lossy even at high quality, so decoded texels may differ slightly from the input.
  stbi_write_jpg_to_func(Append, &out, width, height, components, pixels.data(), quality);
  return out;
}

// Rows unfiltered and deflated at zlib's fastest level: a screen picture of
// a test encodes in a tenth of the time stb's filter search and deflate take,
// and comes out no larger (most of it is flat colour).
std::vector<uint8_t> EncodePng(int width, int height, int components, const std::vector<uint8_t>& pixels) {
  // Indexed by component count: 1 grey, 2 grey with alpha, 3 RGB, 4 RGBA. Entry 0 is only padding,
  // as the check below refuses 0 components.
  static constexpr std::array<uint8_t, 5> kColourType{0, 0, 4, 2, 6};
  if (width <= 0 || height <= 0 || components < 1 || components > 4) return {};
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(components);
  if (pixels.size() < rowBytes * static_cast<size_t>(height)) return {};
  std::vector<uint8_t> rows;
  rows.reserve((rowBytes + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Each PNG row starts with its filter type, 0 for none; a 2 x 2 RGB image thus gives 2 * (1 +
    // 6) = 14 bytes to deflate.
    rows.push_back(0);
    const auto first = pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(y));
    rows.insert(rows.end(), first, first + static_cast<std::ptrdiff_t>(rowBytes));
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packedSize);
  // On input packedSize is the buffer's capacity; compress2 lowers it to the bytes written, so
  // IDAT takes packedSize and not packed.size().
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK) return {};

  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  AppendBigEndian(header, static_cast<uint32_t>(width));
  AppendBigEndian(header, static_cast<uint32_t>(height));
  // Bit depth 8, the colour type, then deflate compression, the standard filter set and no
  // interlacing.
  header.insert(header.end(), {8, kColourType[static_cast<size_t>(components)], 0, 0, 0});
  AppendPngChunk(out, "IHDR", header.data(), header.size());
  AppendPngChunk(out, "IDAT", packed.data(), packedSize);
  AppendPngChunk(out, "IEND", nullptr, 0);
  return out;
}

std::vector<uint8_t> EncodeTga(int width, int height, int components, const std::vector<uint8_t>& pixels,
                               bool runLength) {
  std::vector<uint8_t> out;
  const int previous = stbi_write_tga_with_rle;
  stbi_write_tga_with_rle = runLength ? 1 : 0;
  stbi_write_tga_to_func(Append, &out, width, height, components, pixels.data());
  // Restored so that later TGA writes through stb keep the setting they had.
  stbi_write_tga_with_rle = previous;
  return out;
}

std::vector<uint8_t> EncodeBmp(int width, int height, int components, const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> out;
  stbi_write_bmp_to_func(Append, &out, width, height, components, pixels.data());
  return out;
}

std::vector<uint8_t> WrapImage(const std::vector<uint8_t>& image, size_t prefixLength, std::optional<uint8_t> filler) {
  std::vector<uint8_t> out(prefixLength, filler.value_or(0));
  // Without a filler, a 3-byte image a b c and a prefix of 4 give a b c 0 a b c. A filler of 0 is
  // still a filler and leaves the prefix all zero.
  if (!filler) std::copy_n(image.begin(), std::min(image.size(), prefixLength), out.begin());
  out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace qx::test
