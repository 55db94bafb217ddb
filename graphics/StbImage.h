// Decoding of encoded images held in memory (JPEG, PNG, TGA, BMP and the
// other formats stb_image reads) into tightly packed 8-bit pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::client::graphics {

// Largest width or height of a decoded texture image.
inline constexpr int kMaxTextureDimension = 4096;

struct DecodedImage {
  int width = 0;
  int height = 0;
  int components = 0;  // of pixels, as requested
  std::vector<uint8_t> pixels;
};

enum class ImageDecodeResult : uint8_t {
  kOk,
  kUndecodable,  // not an image the decoder reads, or damaged
  kTooLarge,     // a dimension above the limit (refused before decoding when the header tells)
};

// Decodes data into components (3 or 4) bytes per texel, refusing images
// with a width or height above maxDimension (sign ignored) before decoding,
// and images whose header does not tell their size. On any result but kOk
// the image is left empty.
ImageDecodeResult DecodeImage(const uint8_t* data, size_t size, int components, int maxDimension, DecodedImage& out);

// The largest block the decoder requested on the calling thread since the
// last reset, so tests can show that a refused image was never allocated.
size_t LargestDecodeAllocation();
void ResetLargestDecodeAllocation();

}  // namespace qx::client::graphics
