#include "game/emblem/GuildEmblemImage.h"

#include <algorithm>
#include <cmath>

// The writer's functions stay private to this file: the fixture writers have
// their own copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace qx::game {

namespace {

constexpr int kEmblemJpegQualities[] = {88, 80, 70, 60, 50, 40};

void AppendToVector(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

uint8_t RoundChannel(double value) { return static_cast<uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); }

// The two source texels an output texel of the emblem's side falls between
// along one axis, and how far towards the second it lies.
struct AxisTap {
  int first = 0, second = 0;
  double towardSecond = 0;
};

AxisTap TapAlong(int index, int sourceSize) {
  const double at = (index + 0.5) * sourceSize / kEmblemSide - 0.5;
  AxisTap tap;
  tap.first = static_cast<int>(std::floor(at));
  tap.towardSecond = at - tap.first;
  if (tap.first < 0) {
    tap.first = 0;
    tap.towardSecond = 0;
  }
  tap.second = std::min(tap.first + 1, sourceSize - 1);
  tap.first = std::min(tap.first, sourceSize - 1);
  return tap;
}

}  // namespace

uint32_t HashEmblemData(const uint8_t* bytes, size_t length) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < length; ++i) {
    hash ^= bytes[i];
    hash *= 16777619u;
  }
  return hash == 0 ? 1 : hash;
}

ResizedEmblem ResizeEmblemImage(const uint8_t* rgba, int width, int height) {
  ResizedEmblem out;
  out.rgba.assign(static_cast<size_t>(kEmblemSide) * kEmblemSide * 4, 0);
  if (rgba == nullptr || width <= 0 || height <= 0) return out;
  auto sample = [&](int x, int y, int c) {
    return static_cast<double>(rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                                    static_cast<size_t>(c)]);
  };
  for (int i = 0; i < kEmblemSide; ++i) {
    const AxisTap row = TapAlong(i, height);
    const int y0 = row.first, y1 = row.second;
    const double fy = row.towardSecond;
    for (int j = 0; j < kEmblemSide; ++j) {
      const AxisTap column = TapAlong(j, width);
      const int x0 = column.first, x1 = column.second;
      const double fx = column.towardSecond;
      const int xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
      const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
      double a = 0, colour[3] = {0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const double w = weights[k] * sample(xs[k], ys[k], 3);
        a += w;
        for (int c = 0; c < 3; ++c) colour[c] += w * sample(xs[k], ys[k], c);
      }
      uint8_t* px = &out.rgba[(static_cast<size_t>(i) * kEmblemSide + static_cast<size_t>(j)) * 4];
      for (int c = 0; c < 3; ++c) px[c] = a > 0 ? RoundChannel(colour[c] / a) : 0;
      px[3] = RoundChannel(a);
      if (px[3] < 255) out.transparent = true;
    }
  }
  return out;
}

EmblemEncoders DefaultEmblemEncoders() {
  EmblemEncoders encoders;
  encoders.png = [](const uint8_t* rgba, std::vector<uint8_t>& out) {
    out.clear();
    return stbi_write_png_to_func(AppendToVector, &out, kEmblemSide, kEmblemSide, 4, rgba, kEmblemSide * 4) != 0;
  };
  encoders.jpeg = [](const uint8_t* rgb, int quality, std::vector<uint8_t>& out) {
    out.clear();
    return stbi_write_jpg_to_func(AppendToVector, &out, kEmblemSide, kEmblemSide, 3, rgb, quality) != 0;
  };
  return encoders;
}

EncodedEmblem EncodeEmblemImage(const ResizedEmblem& image, const EmblemEncoders& encoders) {
  EncodedEmblem result;
  const size_t pixels = static_cast<size_t>(kEmblemSide) * kEmblemSide;
  if (image.rgba.size() != pixels * 4) return result;
  std::vector<uint8_t> bytes;
  if (image.transparent && encoders.png && encoders.png(image.rgba.data(), bytes) &&
      bytes.size() <= kEmblemMaxEncodedBytes) {
    result.ok = true;
    result.png = true;
    result.bytes = std::move(bytes);
    return result;
  }
  std::vector<uint8_t> rgb(pixels * 3);
  for (size_t p = 0; p < pixels; ++p) {
    const unsigned alpha = image.rgba[p * 4 + 3];
    for (size_t c = 0; c < 3; ++c) rgb[p * 3 + c] = static_cast<uint8_t>(image.rgba[p * 4 + c] * alpha / 255);
  }
  if (!encoders.jpeg) return result;
  for (const int quality : kEmblemJpegQualities) {
    if (!encoders.jpeg(rgb.data(), quality, bytes)) return result;
    if (bytes.size() <= kEmblemMaxEncodedBytes) {
      result.ok = true;
      result.bytes = std::move(bytes);
      result.transparencyDropped = image.transparent;
      return result;
    }
  }
  return result;
}

}  // namespace qx::game
