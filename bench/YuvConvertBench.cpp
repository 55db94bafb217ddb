// The login video's picture (640 x 360, planar YUV 4:2:0) converted to RGBA
// as the image upload does for every new frame. Beside it, the same pixels
// through the conversion's formula one pixel at a time (integer BT.601,
// limited range): "ratio" is that loop's time over the conversion's. The
// source and output buffers are the same for both and stay warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "graphics/Yuv420ToRgba.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Picture {
  std::vector<uint8_t> luma = std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight);
  std::vector<uint8_t> cb = std::vector<uint8_t>(static_cast<size_t>(kWidth / 2) * (kHeight / 2));
  std::vector<uint8_t> cr = std::vector<uint8_t>(cb.size());
  std::vector<uint8_t> rgba = std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight * 4);

  Picture() {
    // A gradient with some grain, so that no branch or table favours a flat
    // picture.
    for (size_t i = 0; i < luma.size(); ++i) luma[i] = static_cast<uint8_t>((i % kWidth) * 255 / kWidth + (i * 7) % 13);
    for (size_t i = 0; i < cb.size(); ++i) {
      cb[i] = static_cast<uint8_t>(64 + (i * 5) % 128);
      cr[i] = static_cast<uint8_t>(200 - (i * 3) % 144);
    }
  }
};

uint8_t Clamp255(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// The formula as written, one pixel after another.
void ConvertPixelByPixel(Picture& p) {
  for (int i = 0; i < kHeight; ++i) {
    for (int j = 0; j < kWidth; ++j) {
      const int c = 298 * std::max(p.luma[static_cast<size_t>(i * kWidth + j)] - 16, 0);
      const int u = p.cb[static_cast<size_t>((i / 2) * (kWidth / 2) + j / 2)];
      const int v = p.cr[static_cast<size_t>((i / 2) * (kWidth / 2) + j / 2)];
      uint8_t* out = p.rgba.data() + static_cast<size_t>(i * kWidth + j) * 4;
      out[0] = Clamp255((c + 409 * v - 52224) >> 8);
      out[1] = Clamp255((c - 100 * u - 208 * v + 39552) >> 8);
      out[2] = Clamp255((c + 516 * u - 65920) >> 8);
      out[3] = 255;
    }
  }
}

void BM_ConvertVideoPicture(benchmark::State& state) {
  Picture picture;
  double conversion = 0.0;
  double plain = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    ConvertPixelByPixel(picture);
    benchmark::DoNotOptimize(picture.rgba.data());
    const auto t1 = std::chrono::steady_clock::now();
    qx::client::graphics::ConvertYuv420ToRgba(picture.luma.data(), kWidth, picture.cb.data(), kWidth / 2,
                                              picture.cr.data(), kWidth / 2, kWidth, kHeight, picture.rgba.data());
    benchmark::DoNotOptimize(picture.rgba.data());
    const auto t2 = std::chrono::steady_clock::now();
    const double converted = std::chrono::duration<double>(t2 - t1).count();
    plain += std::chrono::duration<double>(t1 - t0).count();
    conversion += converted;
    state.SetIterationTime(converted);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["convert_us"] = 1e6 * conversion / iterations;
  state.counters["per_pixel_us"] = 1e6 * plain / iterations;
  if (conversion > 0.0) state.counters["ratio"] = plain / conversion;
}
BENCHMARK(BM_ConvertVideoPicture)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
