#include "tests/graphics/postprocess/UpscalePassReferences.h"

#include <algorithm>
#include <cmath>

namespace qx::test {

namespace {

using Rgb = std::array<float, 3>;

// The picture's texels as RGB in 0..1, read clamped at its edges.
class Texels {
 public:
  Texels(const std::vector<uint8_t>& rgba, int width, int height) : rgba_(rgba), width_(width), height_(height) {}
  Rgb At(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {rgba_[i] / 255.0f, rgba_[i + 1] / 255.0f, rgba_[i + 2] / 255.0f};
  }

 private:
  const std::vector<uint8_t>& rgba_;
  int width_;
  int height_;
};

// The luma both stages steer by: green and half of red and blue.
float Luma(const Rgb& c) { return c[2] * 0.5f + (c[0] * 0.5f + c[1]); }

// How strongly a luma cross (above, left, centre, right, below) shows an edge
// along each axis: the difference across it, and the square of that
// difference over the larger of its two steps.
struct EdgeTerms {
  float dirX = 0, dirY = 0, length = 0;
};
EdgeTerms CrossTerms(float above, float left, float centre, float right, float below) {
  EdgeTerms t;
  t.dirX = right - left;
  const float stepX = std::max(std::abs(right - centre), std::abs(centre - left));
  const float lenX = stepX > 0.0f ? std::clamp(std::abs(t.dirX) / stepX, 0.0f, 1.0f) : 0.0f;
  t.dirY = below - above;
  const float stepY = std::max(std::abs(below - centre), std::abs(centre - above));
  const float lenY = stepY > 0.0f ? std::clamp(std::abs(t.dirY) / stepY, 0.0f, 1.0f) : 0.0f;
  t.length = lenX * lenX + lenY * lenY;
  return t;
}

}  // namespace

std::vector<std::array<float, 3>> UpscaleEdgePicture(const std::vector<uint8_t>& rgba, int inWidth, int inHeight,
                                                     int outWidth, int outHeight) {
  const Texels texels(rgba, inWidth, inHeight);
  // The twelve taps around the 2 × 2 texels at (0,0)..(1,1): the 4 × 4 block
  // without its corners.
  constexpr int kTaps[12][2] = {{0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {2, 0},
                                {-1, 1}, {0, 1},  {1, 1},  {2, 1}, {0, 2}, {1, 2}};
  const float scaleX = static_cast<float>(inWidth) / static_cast<float>(outWidth);
  const float scaleY = static_cast<float>(inHeight) / static_cast<float>(outHeight);
  std::vector<Rgb> out(static_cast<size_t>(outWidth) * static_cast<size_t>(outHeight));
  for (int y = 0; y < outHeight; ++y)
    for (int x = 0; x < outWidth; ++x) {
      // The output pixel's centre in input texels, from the texel (bx, by).
      const float px = (static_cast<float>(x) + 0.5f) * scaleX - 0.5f;
      const float py = (static_cast<float>(y) + 0.5f) * scaleY - 0.5f;
      const int bx = static_cast<int>(std::floor(px)), by = static_cast<int>(std::floor(py));
      const float fx = px - static_cast<float>(bx), fy = py - static_cast<float>(by);
      auto colour = [&](int dx, int dy) { return texels.At(bx + dx, by + dy); };
      auto luma = [&](int dx, int dy) { return Luma(colour(dx, dy)); };

      // The edge: the four texels' crosses, each weighted as a linear filter
      // at the pixel's centre would weigh its texel.
      float dirX = 0, dirY = 0, length = 0;
      for (int cy = 0; cy < 2; ++cy)
        for (int cx = 0; cx < 2; ++cx) {
          const float w = (cx == 0 ? 1.0f - fx : fx) * (cy == 0 ? 1.0f - fy : fy);
          const EdgeTerms t =
              CrossTerms(luma(cx, cy - 1), luma(cx - 1, cy), luma(cx, cy), luma(cx + 1, cy), luma(cx, cy + 1));
          dirX += t.dirX * w;
          dirY += t.dirY * w;
          length += t.length * w;
        }
      // No edge to speak of: the filter lies along x.
      const float dirSquared = dirX * dirX + dirY * dirY;
      if (dirSquared < 1.0f / 32768.0f) {
        dirX = 1.0f;
      } else {
        const float inverse = 1.0f / std::sqrt(dirSquared);
        dirX *= inverse;
        dirY *= inverse;
      }
      length = 0.25f * length * length;
      // Along a diagonal edge the kernel stretches by up to √2; across any
      // edge it narrows to half, and its negative lobe shrinks.
      const float stretch = (dirX * dirX + dirY * dirY) / std::max(std::abs(dirX), std::abs(dirY));
      const float alongScale = 1.0f + (stretch - 1.0f) * length;
      const float acrossScale = 1.0f - 0.5f * length;
      const float lobe = 0.5f + ((0.25f - 0.04f) - 0.5f) * length;
      const float window = 1.0f / lobe;

      Rgb sum{};
      float weights = 0.0f;
      for (const auto& tap : kTaps) {
        const float ox = static_cast<float>(tap[0]) - fx, oy = static_cast<float>(tap[1]) - fy;
        const float along = (ox * dirX + oy * dirY) * alongScale;
        const float across = (-ox * dirY + oy * dirX) * acrossScale;
        const float d2 = std::min(along * along + across * across, window);
        // Lanczos-2 approximated by (25/16 (2/5 x² − 1)² − 9/16)(lobe x² − 1)².
        const float base = 0.4f * d2 - 1.0f;
        const float windowed = lobe * d2 - 1.0f;
        const float w = (1.5625f * base * base - 0.5625f) * (windowed * windowed);
        const Rgb c = colour(tap[0], tap[1]);
        for (size_t ch = 0; ch < 3; ++ch) sum[ch] += c[ch] * w;
        weights += w;
      }
      const Rgb f = colour(0, 0), g = colour(1, 0), j = colour(0, 1), k = colour(1, 1);
      Rgb& pixel = out[static_cast<size_t>(y) * static_cast<size_t>(outWidth) + static_cast<size_t>(x)];
      for (size_t ch = 0; ch < 3; ++ch) {
        const float lo = std::min({f[ch], g[ch], j[ch], k[ch]}), hi = std::max({f[ch], g[ch], j[ch], k[ch]});
        pixel[ch] = std::clamp(sum[ch] / weights, lo, hi);
      }
    }
  return out;
}

std::vector<std::array<float, 3>> UpscaleSharpenPicture(const std::vector<uint8_t>& rgba, int width, int height,
                                                        float stops) {
  const Texels texels(rgba, width, height);
  // The lobe never passes −(1/4 − 1/16), so the centre keeps a quarter of its weight.
  constexpr float kLimit = 0.25f - 1.0f / 16.0f;
  const float sharpness = std::exp2(-stops);
  std::vector<Rgb> out(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb e = texels.At(x, y);
      const Rgb ring[4] = {texels.At(x, y - 1), texels.At(x - 1, y), texels.At(x + 1, y), texels.At(x, y + 1)};
      float ringLuma[4];
      for (int n = 0; n < 4; ++n) ringLuma[n] = Luma(ring[n]);
      const float centreLuma = Luma(e);
      const float lumaLo = std::min({ringLuma[0], ringLuma[1], ringLuma[2], ringLuma[3], centreLuma});
      const float lumaHi = std::max({ringLuma[0], ringLuma[1], ringLuma[2], ringLuma[3], centreLuma});
      const float away = std::abs(0.25f * (ringLuma[0] + ringLuma[1] + ringLuma[2] + ringLuma[3]) - centreLuma);
      const float noise = 1.0f - 0.5f * std::clamp(away / std::max(lumaHi - lumaLo, 1e-5f), 0.0f, 1.0f);
      float lobe = -1e30f;
      for (size_t ch = 0; ch < 3; ++ch) {
        const float lo = std::min({ring[0][ch], ring[1][ch], ring[2][ch], ring[3][ch]});
        const float hi = std::max({ring[0][ch], ring[1][ch], ring[2][ch], ring[3][ch]});
        // The lobes that bring the result to 0 and to 1 in this channel.
        const float toBlack = std::min(lo, e[ch]) / std::max(4.0f * hi, 1e-5f);
        const float toWhite = (1.0f - std::max(hi, e[ch])) / std::min(4.0f * lo - 4.0f, -1e-5f);
        lobe = std::max(lobe, std::max(-toBlack, toWhite));
      }
      lobe = std::max(-kLimit, std::min(lobe, 0.0f)) * sharpness * noise;
      Rgb& pixel = out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      for (size_t ch = 0; ch < 3; ++ch) {
        const float ringSum = ring[0][ch] + ring[1][ch] + ring[2][ch] + ring[3][ch];
        pixel[ch] = (lobe * ringSum + e[ch]) / (4.0f * lobe + 1.0f);
      }
    }
  return out;
}

}  // namespace qx::test
