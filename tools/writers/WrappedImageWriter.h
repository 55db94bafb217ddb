// Writes image fixtures: generated pixel patterns encoded as JPEG, PNG, TGA
// or BMP, and their wrapped forms (a prefix, then the whole image file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace qx::test {

// width x height texels of components bytes: texel (x, y) channel c is
// (x * 7 + y * 13 + c * 61) & 0xFF, so rows and channels differ.
std::vector<uint8_t> PatternPixels(int width, int height, int components);
// The same size filled with one texel value.
std::vector<uint8_t> SolidPixels(int width, int height, const std::vector<uint8_t>& texel);

// Encoded image files of tightly packed pixels (components 1..4).
std::vector<uint8_t> EncodeJpeg(int width, int height, int components, const std::vector<uint8_t>& pixels,
                                int quality = 95);
std::vector<uint8_t> EncodePng(int width, int height, int components, const std::vector<uint8_t>& pixels);
// TGA, uncompressed unless runLength is set (which keeps large solid images small).
std::vector<uint8_t> EncodeTga(int width, int height, int components, const std::vector<uint8_t>& pixels,
                               bool runLength = false);
std::vector<uint8_t> EncodeBmp(int width, int height, int components, const std::vector<uint8_t>& pixels);

// Prefix lengths of the wrapped forms.
inline constexpr size_t kOzjPrefix = 24;  // .OZJ, a JPEG
inline constexpr size_t kOztPrefix = 4;   // .OZT, a TGA
inline constexpr size_t kOzbPrefix = 4;   // .OZB, a BMP

// prefixLength bytes, then image. The prefix is a copy of the image's first
// bytes (zero where it is shorter), or filler in every byte when given.
std::vector<uint8_t> WrapImage(const std::vector<uint8_t>& image, size_t prefixLength,
                               std::optional<uint8_t> filler = std::nullopt);

}  // namespace qx::test
