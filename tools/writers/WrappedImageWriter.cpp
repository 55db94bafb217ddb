#include "tools/writers/WrappedImageWriter.h"

#include <algorithm>

// No library of the program writes images, so the encoder lives here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace qx::test {

namespace {

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> PatternPixels(int width, int height, int components) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(components));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < components; ++c) pixels.push_back(static_cast<uint8_t>((x * 7 + y * 13 + c * 61) & 0xFF));
    }
  }
  return pixels;
}

std::vector<uint8_t> SolidPixels(int width, int height, const std::vector<uint8_t>& texel) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), texel.begin(), texel.end());
  return pixels;
}

std::vector<uint8_t> EncodeJpeg(int width, int height, int components, const std::vector<uint8_t>& pixels,
                                int quality) {
  std::vector<uint8_t> out;
  stbi_write_jpg_to_func(Append, &out, width, height, components, pixels.data(), quality);
  return out;
}

std::vector<uint8_t> EncodePng(int width, int height, int components, const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> out;
  stbi_write_png_to_func(Append, &out, width, height, components, pixels.data(), width * components);
  return out;
}

std::vector<uint8_t> EncodeTga(int width, int height, int components, const std::vector<uint8_t>& pixels,
                               bool runLength) {
  std::vector<uint8_t> out;
  const int previous = stbi_write_tga_with_rle;
  stbi_write_tga_with_rle = runLength ? 1 : 0;
  stbi_write_tga_to_func(Append, &out, width, height, components, pixels.data());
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
  if (!filler) std::copy_n(image.begin(), std::min(image.size(), prefixLength), out.begin());
  out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace qx::test
