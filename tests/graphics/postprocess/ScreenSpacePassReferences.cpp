/*
 * Computes on the CPU, from raw pixels and depths, the pictures that four screen-space effects
 * should give: ambient occlusion, edge smoothing with sharpening, bloom, and fog with colour
 * grading. The four public functions are independent, keep no state between calls and share the
 * small vector, filter and rounding helpers at the top. Pictures are stored row by row, and each
 * is sampled at pixel centres with reads clamped at the borders. Occlusion alone passes through
 * 8-bit rounding between its steps; the other three stay in floats until they return, so a
 * comparison with stored pixels needs a tolerance.
 */
#include "tests/graphics/postprocess/ScreenSpacePassReferences.h"

#include <algorithm>
#include <cmath>

#include "graphics/postprocess/PostMatrix.h"

namespace qx::test {

namespace {

struct V3 {
  float x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Length(V3 a) { return std::sqrt(Dot(a, a)); }
// Divides by the length, so the vector must not be zero; the callers test the length first or pass
// one that cannot be.
V3 Normalize(V3 a) { return a * (1.0f / Length(a)); }

// The matrix is stored column by column, with the translation in elements 12 to 14. The result is
// not divided by its fourth component; callers that need a point do that themselves.
std::array<float, 4> Transform(const std::array<float, 16>& m, float x, float y, float z, float w) {
  std::array<float, 4> out{};
  for (int row = 0; row < 4; ++row) out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row] * w;
  return out;
}

float SmoothStep01(float x) {
  const float t = std::clamp(x, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// What an 8-bit target keeps of a value in 0..1.
float Stored8(float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f; }

// A single-channel picture read through a linear filter, clamped at its edges.
float Bilinear(const std::vector<float>& picture, int width, int height, float u, float v) {
  // Texel centres lie at half steps, hence the 0.5 taken off. With a width of 4, u = 0.5 gives x =
  // 1.5, an even mix of texels 1 and 2.
  const float x = u * static_cast<float>(width) - 0.5f, y = v * static_cast<float>(height) - 0.5f;
  // floor and not a bare cast, because x is negative near the left edge. At u = 0 it is -0.5:
  // floor gives texel -1 and a weight of 0.5, and both reads clamp to texel 0. A cast would give
  // texel 0 with a weight of -0.5 and extrapolate.
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto at = [&](int px, int py) {
    px = std::clamp(px, 0, width - 1);
    py = std::clamp(py, 0, height - 1);
    return picture[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)];
  };
  const float bottom = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
  const float top = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
  return bottom * (1 - fy) + top * fy;
}

// Finds how much of the hemisphere above a visible surface point is blocked by nearer surfaces,
// using nothing but the depth picture. The projection is inverted once, when the object is made,
// since each pixel needs it many times.
class OcclusionOfDepth {
 public:
  explicit OcclusionOfDepth(const AmbientOcclusionInput& in) : in_(in) {
    client::graphics::InvertMatrix4(in.projection, inverse_);
  }

  // The occlusion factor of the half-size pixel whose centre lies at uv.
  float At(float u, float v) const {
    // Depth is read from one full-size texel, not averaged. In a picture 8 wide, half-size pixel 0
    // has u = 0.125 and reads texel 1, and pixel 1 reads texel 3.
    const int tx = TexelX(u), ty = TexelY(v);
    const float centreDepth = Depth(tx, ty);
    // A depth at the far plane is background with no surface to shade.
    if (centreDepth >= 0.9999f) return 1.0f;
    const V3 position = ViewPosition(tx, ty);
    const V3 right = ViewPosition(std::min(tx + 1, in_.width - 1), ty) - position;
    const V3 left = position - ViewPosition(std::max(tx - 1, 0), ty);
    const V3 up = ViewPosition(tx, std::min(ty + 1, in_.height - 1)) - position;
    const V3 down = position - ViewPosition(tx, std::max(ty - 1, 0));
    // The neighbour on the nearer side in depth spans the surface.
    const V3 dx = std::abs(right.z) < std::abs(left.z) ? right : left;
    // The larger step in depth is likely to cross an object's outline, and a normal built from it
    // would lean between two surfaces.
    const V3 dy = std::abs(up.z) < std::abs(down.z) ? up : down;
    V3 n = Cross(dx, dy);
    // Two differences that are parallel or zero span no plane. A border pixel can get here, as its
    // clamped neighbour is the pixel itself. Leaving now also keeps Normalize from dividing by
    // almost nothing.
    if (Length(n) < 0.000001f) return 1.0f;
    n = Normalize(n);
    // Larger z is nearer to the eye in view space, so the normal is turned to face the viewer
    // whatever the order of the cross product gave.
    if (n.z < 0.0f) n = n * -1.0f;
    // The rotation of the 4 × 4 texture, repeated every four half-size pixels.
    const float cu = (static_cast<float>(tx) + 0.5f) / static_cast<float>(in_.width);
    const float cv = (static_cast<float>(ty) + 0.5f) / static_cast<float>(in_.height);
    const float su = cu * static_cast<float>((in_.width + 1) / 2) * 0.25f;
    const float sv = cv * static_cast<float>((in_.height + 1) / 2) * 0.25f;
    // The mask keeps the index in 0..3 even if rounding brings the fraction up to a full 1.
    const int nx = static_cast<int>(std::floor((su - std::floor(su)) * 4.0f)) & 3;
    const int ny = static_cast<int>(std::floor((sv - std::floor(sv)) * 4.0f)) & 3;
    const auto& r = in_.noise[static_cast<size_t>(ny * 4 + nx)];
    const V3 random{r[0], r[1], r[2]};
    // Takes away the part of the random vector that lies along the normal; what remains lies in
    // the surface and turns the kernel around the normal.
    V3 tangent = random - n * Dot(random, n);
    // A random vector parallel to the normal leaves nothing to normalize. The axis crossed instead
    // is chosen so that it is never parallel to the normal itself.
    if (Length(tangent) < 0.001f) tangent = Cross(std::abs(n.z) < 0.9f ? V3{0, 0, 1} : V3{0, 1, 0}, n);
    tangent = Normalize(tangent);
    const V3 bitangent = Cross(n, tangent);
    const float bias = in_.bias * in_.radius;
    // On a steep surface neighbouring texels differ much in depth and would shade each other. With
    // a bias of 1 and a depth step of 8 per texel, the margin grows to 0.25 * 8 = 2.
    const float surfaceBias = std::max(bias, 0.25f * std::max(std::abs(dx.z), std::abs(dy.z)));
    float occlusion = 0.0f;
    for (const auto& k : in_.kernel) {
      const V3 sample = position + (tangent * k[0] + bitangent * k[1] + n * k[2]) * in_.radius;
      const std::array<float, 4> clip = Transform(in_.projection, sample.x, sample.y, sample.z, 1.0f);
      // Projects the sample back to the screen, to find the surface that is visible in its
      // direction.
      const float sampleU = clip[0] / clip[3] * 0.5f + 0.5f, sampleV = clip[1] / clip[3] * 0.5f + 0.5f;
      const int sx = TexelX(sampleU), sy = TexelY(sampleV);
      const float sampleDepth = Depth(sx, sy);
      const V3 surface = ViewPosition(sx, sy);
      // Fades out surfaces far in front of or behind the point. Up to one radius apart the weight
      // is 1, at two radii 0.5, at four about 0.16; the 0.001 avoids a division by zero.
      const float range = SmoothStep01(in_.radius / std::max(std::abs(position.z - surface.z), 0.001f));
      // A sample behind the eye, outside the picture or over the background has no known surface.
      // TexelX and TexelY clamp, so without this test it would take its depth from a border pixel.
      const bool inside = clip[3] > 0.0f && sampleU >= 0.0f && sampleV >= 0.0f && sampleU < 1.0f &&
                          sampleV < 1.0f && sampleDepth < 0.9999f;
      // The visible surface must be nearer than the sample and also rise above the tangent plane
      // at the point. The second condition keeps a flat but tilted surface from darkening itself.
      const bool occludes = surface.z >= sample.z + bias && Dot(surface - position, n) > surfaceBias;
      if (inside && occludes) occlusion += range;
    }
    // The sum is divided by a fixed 16, so it is a mean only for a kernel of 16 samples. With 4
    // full hits and a strength of 1 the factor is 0.75; a high strength can go no lower than 0.
    return std::clamp(1.0f - occlusion / 16.0f * in_.strength, 0.0f, 1.0f);
  }

 private:
  int TexelX(float u) const {
    // A coordinate of exactly 1 would give the index one past the end, so it is clamped to the
    // last texel.
    return std::clamp(static_cast<int>(std::floor(u * static_cast<float>(in_.width))), 0, in_.width - 1);
  }
  int TexelY(float v) const {
    return std::clamp(static_cast<int>(std::floor(v * static_cast<float>(in_.height))), 0, in_.height - 1);
  }
  float Depth(int x, int y) const {
    return in_.depth[static_cast<size_t>(y) * static_cast<size_t>(in_.width) + static_cast<size_t>(x)];
  }
  V3 ViewPosition(int x, int y) const {
    // Pixel centre and depth go from 0..1 to -1..1, the range the inverse projection expects. The
    // division by the fourth component is what undoes the perspective.
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(in_.width);
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(in_.height);
    const std::array<float, 4> p = Transform(inverse_, u * 2 - 1, v * 2 - 1, Depth(x, y) * 2 - 1, 1.0f);
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
  }

  // A reference, not a copy: the input must outlive this object.
  const AmbientOcclusionInput& in_;
  client::graphics::Matrix4 inverse_{};
};

// One direction of the five-tap blur over a w × h picture, clamped at its edges.
std::vector<float> Blur(const std::vector<float>& in, int w, int h, int stepX, int stepY) {
  // The five weights add up to 1 + 0.7658 + 0.2706 = 2.0364, and the sum is divided by that, so an
  // even area keeps its value.
  constexpr float kNear = 0.3829f, kFar = 0.1353f;
  std::vector<float> out(in.size());
  auto at = [&](int x, int y) {
    return in[static_cast<size_t>(std::clamp(y, 0, h - 1)) * static_cast<size_t>(w) +
              static_cast<size_t>(std::clamp(x, 0, w - 1))];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The steps choose the direction: (1, 0) blurs along a row, (0, 1) along a column. Reads
      // come from the input alone, so pixels already written do not leak into later ones.
      const float sum = at(x, y) + (at(x + stepX, y + stepY) + at(x - stepX, y - stepY)) * kNear +
                        (at(x + 2 * stepX, y + 2 * stepY) + at(x - 2 * stepX, y - 2 * stepY)) * kFar;
      out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
          Stored8(sum / (1.0f + 2.0f * kNear + 2.0f * kFar));
    }
  return out;
}

}  // namespace

std::vector<float> AmbientOcclusionFactors(const AmbientOcclusionInput& input) {
  // Rounded up, so an odd size keeps its last column and row: 5 becomes 3.
  const int hw = (input.width + 1) / 2, hh = (input.height + 1) / 2;
  const OcclusionOfDepth occlusion(input);
  std::vector<float> half(static_cast<size_t>(hw) * static_cast<size_t>(hh));
  for (int y = 0; y < hh; ++y)
    for (int x = 0; x < hw; ++x)
      half[static_cast<size_t>(y) * static_cast<size_t>(hw) + static_cast<size_t>(x)] =
          Stored8(occlusion.At((static_cast<float>(x) + 0.5f) / static_cast<float>(hw),
                               (static_cast<float>(y) + 0.5f) / static_cast<float>(hh)));
  // Each pass rounds to 8 bits as a stored target would, so swapping the two directions could
  // change the last digit.
  const std::vector<float> blurred = Blur(Blur(half, hw, hh, 1, 0), hw, hh, 0, 1);
  std::vector<float> factors(static_cast<size_t>(input.width) * static_cast<size_t>(input.height));
  for (int y = 0; y < input.height; ++y)
    for (int x = 0; x < input.width; ++x)
      factors[static_cast<size_t>(y) * static_cast<size_t>(input.width) + static_cast<size_t>(x)] =
          Bilinear(blurred, hw, hh, (static_cast<float>(x) + 0.5f) / static_cast<float>(input.width),
                   (static_cast<float>(y) + 0.5f) / static_cast<float>(input.height));
  return factors;
}

std::vector<std::array<float, 3>> FxaaPicture(const std::vector<uint8_t>& rgba, int size, float sharpness) {
  // The edge test needs a contrast of an eighth of the brightest luma, but at least 0.0312: at 0.8
  // the limit is 0.1, and at 0.1 it would be 0.0125, so the minimum applies. This leaves faint
  // noise in dark areas alone.
  constexpr float kEdgeThreshold = 0.125f, kEdgeThresholdMin = 0.0312f, kSubpixelQuality = 0.75f;
  constexpr int kSearchSteps = 12;
  const float texel = 1.0f / static_cast<float>(size);
  std::vector<float> channel[3];
  // Split into single channels because Bilinear reads one value per texel. Alpha is not used.
  for (int c = 0; c < 3; ++c) {
    channel[c].resize(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (size_t i = 0; i < channel[c].size(); ++i) channel[c][i] = static_cast<float>(rgba[i * 4 + static_cast<size_t>(c)]) / 255.0f;
  }
  auto lumaOf = [](const std::array<float, 3>& c) { return c[0] * 0.299f + c[1] * 0.587f + c[2] * 0.114f; };
  auto colourAt = [&](int x, int y) {
    const size_t i = static_cast<size_t>(std::clamp(y, 0, size - 1)) * static_cast<size_t>(size) +
                     static_cast<size_t>(std::clamp(x, 0, size - 1));
    return std::array<float, 3>{channel[0][i], channel[1][i], channel[2][i]};
  };
  auto filtered = [&](float u, float v) {
    return std::array<float, 3>{Bilinear(channel[0], size, size, u, v), Bilinear(channel[1], size, size, u, v),
                                Bilinear(channel[2], size, size, u, v)};
  };
  std::vector<std::array<float, 3>> out(static_cast<size_t>(size) * static_cast<size_t>(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) * texel, v = (static_cast<float>(y) + 0.5f) * texel;
      const std::array<float, 3> centre = colourAt(x, y);
      const float m = lumaOf(centre), n = lumaOf(colourAt(x, y + 1)), s = lumaOf(colourAt(x, y - 1));
      const float e = lumaOf(colourAt(x + 1, y)), w = lumaOf(colourAt(x - 1, y));
      const float lowest = std::min({m, n, s, e, w}), highest = std::max({m, n, s, e, w});
      const float range = highest - lowest;
      // Stays the plain pixel when there is no edge; the sharpening below still applies to it.
      std::array<float, 3> colour = centre;
      if (range >= std::max(kEdgeThresholdMin, highest * kEdgeThreshold)) {
        const float nw = lumaOf(colourAt(x - 1, y + 1)), ne = lumaOf(colourAt(x + 1, y + 1));
        const float sw = lumaOf(colourAt(x - 1, y - 1)), se = lumaOf(colourAt(x + 1, y - 1));
        // Sums how sharply luma bends across each direction, with the middle line counted twice.
        // If the row above is 1 and the rest 0, edgeH is 1 + 2 + 1 = 4 and edgeV is 0, a
        // horizontal edge.
        const float edgeH = std::abs(-2 * w + nw + sw) + 2 * std::abs(-2 * m + n + s) + std::abs(-2 * e + ne + se);
        const float edgeV = std::abs(-2 * n + nw + ne) + 2 * std::abs(-2 * m + w + e) + std::abs(-2 * s + sw + se);
        // A horizontal edge is crossed going up or down, a vertical one going across.
        const bool horizontal = edgeH >= edgeV;
        const float luma1 = horizontal ? s : w, luma2 = horizontal ? n : e;
        const float gradient1 = luma1 - m, gradient2 = luma2 - m;
        const bool steep1 = std::abs(gradient1) >= std::abs(gradient2);
        const float gradientScaled = 0.25f * std::max(std::abs(gradient1), std::abs(gradient2));
        // Side 1 is the neighbour at the lower coordinate, so a steeper side 1 makes the step
        // negative.
        float step = steep1 ? -texel : texel;
        const float localAverage = 0.5f * ((steep1 ? luma1 : luma2) + m);
        // Half a pixel towards the steeper side, then along the edge both ways
        // until the luma leaves the edge's average.
        float pu = u, pv = v;
        // Halfway between two rows or columns the linear filter returns their mean, so one read
        // follows both sides of the edge.
        if (horizontal) pv += step * 0.5f; else pu += step * 0.5f;
        const float alongU = horizontal ? texel : 0.0f, alongV = horizontal ? 0.0f : texel;
        float u1 = pu - alongU, v1 = pv - alongV, u2 = pu + alongU, v2 = pv + alongV;
        float end1 = 0, end2 = 0;
        bool done1 = false, done2 = false;
        // Makes at most 11 reads each way. A side that has found its end stops moving, while one
        // that has not ends 12 texels out with its last reading.
        for (int i = 1; i < kSearchSteps && !(done1 && done2); ++i) {
          if (!done1) end1 = lumaOf(filtered(u1, v1)) - localAverage;
          if (!done2) end2 = lumaOf(filtered(u2, v2)) - localAverage;
          done1 = std::abs(end1) >= gradientScaled;
          done2 = std::abs(end2) >= gradientScaled;
          if (!done1) {
            u1 -= alongU;
            v1 -= alongV;
          }
          if (!done2) {
            u2 += alongU;
            v2 += alongV;
          }
        }
        const float dist1 = horizontal ? u - u1 : v - v1, dist2 = horizontal ? u2 - u : v2 - v;
        const bool nearer1 = dist1 < dist2;
        // Largest next to an end of the edge and 0 in its middle: distances of 1 and 3 texels give
        // -0.25 + 0.5 = 0.25. Both distances are at least one texel, so the sum is not zero.
        const float pixelOffset = -std::min(dist1, dist2) / (dist1 + dist2) + 0.5f;
        // The shift applies only if the nearer end and this pixel lie on opposite sides of the
        // edge's average; otherwise the pixel is already on the right side.
        const bool correct = ((nearer1 ? end1 : end2) < 0.0f) != (m < localAverage);
        float finalOffset = correct ? pixelOffset : 0.0f;
        const float average = (2 * (n + s + e + w) + nw + ne + sw + se) / 12.0f;
        // Measures how far the pixel stands out from its eight neighbours, for single dots and
        // thin lines that have no long edge. The range passed the edge test, so it is not zero. A
        // ratio of 0.5 ends as 0.5 * 0.5 * 0.75 = 0.1875.
        float sub = std::clamp(std::abs(average - m) / range, 0.0f, 1.0f);
        sub = (-2 * sub + 3) * sub * sub;
        finalOffset = std::max(finalOffset, sub * sub * kSubpixelQuality);
        // Reads the original picture a little across the edge, which mixes in the colour of the
        // steeper side.
        colour = horizontal ? filtered(u, v + finalOffset * step) : filtered(u + finalOffset * step, v);
      }
      if (sharpness > 0.001f) {
        // Sharpening works from the lumas of the unfiltered picture, even where the colour was
        // just smoothed. One factor scales the three channels, which keeps the hue: with m = 0.5,
        // a mean of 0.4 and a sharpness of 1, the target is 0.6 and the scale 1.2. Near black it
        // stays 1, to avoid dividing by almost zero.
        const float blurred = (n + s + e + w) * 0.25f;
        const float sharp = m + (m - blurred) * sharpness;
        const float scale = m > 0.001f ? std::clamp(sharp / m, 0.0f, 2.0f) : 1.0f;
        for (float& c : colour) c = std::clamp(c * scale, 0.0f, 1.0f);
      }
      out[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] = colour;
    }
  return out;
}

std::vector<std::array<float, 3>> BloomPicture(const std::vector<uint8_t>& rgba, int size, float threshold,
                                               float radius, float intensity) {
  // The picture is square and its size is taken as even; each bloom pixel covers a block of 2 × 2.
  const int half = size / 2;
  const auto index = [](int x, int y, int width) {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  };
  const auto scene = [&](int x, int y, size_t c) { return static_cast<float>(rgba[index(x, y, size) * 4 + c]) / 255.0f; };
  // The bright part, one picture per channel.
  std::array<std::vector<float>, 3> bloom;
  for (auto& channel : bloom) channel.resize(static_cast<size_t>(half) * static_cast<size_t>(half));
  for (int y = 0; y < half; ++y)
    for (int x = 0; x < half; ++x) {
      float colour[3];
      for (size_t c = 0; c < 3; ++c)
        colour[c] = (scene(2 * x, 2 * y, c) + scene(2 * x + 1, 2 * y, c) + scene(2 * x, 2 * y + 1, c) +
                     scene(2 * x + 1, 2 * y + 1, c)) * 0.25f;
      const float brightness = 0.2126f * colour[0] + 0.7152f * colour[1] + 0.0722f * colour[2];
      // A soft start instead of a hard cut: with a threshold of 0.6, a brightness of 0.6 gives 0,
      // 0.775 gives half and 0.95 the full colour.
      const float weight = SmoothStep01((brightness - threshold) / 0.35f);
      for (size_t c = 0; c < 3; ++c) bloom[c][index(x, y, half)] = colour[c] * weight;
    }
  // One direction of the blur: each tap filtered between the two texels it
  // falls between, clamped at the edges.
  const auto blur = [&](const std::vector<float>& in, int stepX, int stepY) {
    std::vector<float> out(in.size());
    const auto at = [&](int x, int y) { return in[index(std::clamp(x, 0, half - 1), std::clamp(y, 0, half - 1), half)]; };
    for (int y = 0; y < half; ++y)
      for (int x = 0; x < half; ++x) {
        // floor keeps the taps symmetric: 1.384615 mixes texels 1 and 2 with weights 0.615 and
        // 0.385, and -1.384615 does the same with -1 and -2.
        const auto tap = [&](float offset) {
          const float lower = std::floor(offset);
          const int i = static_cast<int>(lower);
          const float f = offset - lower;
          return at(x + stepX * i, y + stepY * i) * (1 - f) + at(x + stepX * (i + 1), y + stepY * (i + 1)) * f;
        };
        // The weights add up to almost exactly 1, so the blur spreads light without adding any.
        // The radius scales the offsets, not the weights.
        out[index(x, y, half)] = at(x, y) * 0.227027f + (tap(1.384615f * radius) + tap(-1.384615f * radius)) * 0.316216f +
                                 (tap(3.230769f * radius) + tap(-3.230769f * radius)) * 0.070270f;
      }
    return out;
  };
  // Two rounds of across and then up widen the glow, with no rounding between the passes.
  for (auto& channel : bloom)
    for (int round = 0; round < 2; ++round) channel = blur(blur(channel, 1, 0), 0, 1);
  std::vector<std::array<float, 3>> out(static_cast<size_t>(size) * static_cast<size_t>(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
      // The glow is added to the untouched scene and capped at 1, so this step can never darken a
      // pixel.
      for (size_t c = 0; c < 3; ++c)
        out[index(x, y, size)][c] = std::min(1.0f, scene(x, y, c) + Bilinear(bloom[c], half, half, u, v) * intensity);
    }
  return out;
}

std::vector<std::array<float, 3>> AtmospherePicture(const std::vector<uint8_t>& rgba, const AtmosphereInput& in) {
  const auto smooth = [](float from, float to, float x) { return SmoothStep01((x - from) / (to - from)); };
  const V3 eye{in.eye[0], in.eye[1], in.eye[2]};
  const V3 hero{in.hero[0], in.hero[1], in.hero[2]};
  // Distances count from the hero: whatever is no farther from the eye than the hero gets neither
  // fog nor the aerial tint.
  const float start = Length(hero - eye);
  std::vector<std::array<float, 3>> out(static_cast<size_t>(in.width) * static_cast<size_t>(in.height));
  for (int y = 0; y < in.height; ++y)
    for (int x = 0; x < in.width; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(in.width) + static_cast<size_t>(x);
      // Written before the depth test, so the early exit for the sky leaves the scene's colour in
      // place.
      for (size_t c = 0; c < 3; ++c) out[i][c] = static_cast<float>(rgba[i * 4 + c]) / 255.0f;
      const float d = in.depth[i];
      if (d >= 0.9999f) continue;  // the sky keeps its colour
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(in.width);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(in.height);
      const std::array<float, 4> p = Transform(in.inverseViewProjection, u * 2 - 1, v * 2 - 1, d * 2 - 1, 1.0f);
      const V3 world{p[0] / p[3], p[1] / p[3], p[2] / p[3]};
      const float run = Length(world - eye) - start;
      float fog = 0.0f;
      if (run > 0.0f) {
        float tau = in.fog[0] * run;
        // The height part divides by fog[2], which therefore must not be zero once fog[1] is
        // positive.
        if (in.fog[1] > 0.0f) {
          // The density falls off with height: its mean along the ray from the eye.
          const float h = std::max((world.z - eye.z) / in.fog[2], -30.0f);
          // Near h = 0 the quotient would be 0 / 0, so the first terms of its series stand in. At
          // h = 2 the mean is (1 - 0.135) / 2, about 0.43 of the density at the eye.
          const float mean = std::abs(h) > 0.001f ? (1.0f - std::exp(-h)) / h : 1.0f - 0.5f * h;
          // Scales the density from the hero's height to the eye's: an eye higher by fog[2] starts
          // with about 0.37 of it. The limit of -30 keeps the exponential finite.
          tau += in.fog[1] * std::exp(-std::max((eye.z - hero.z) / in.fog[2], -30.0f)) * mean * run;
        }
        const float around = std::hypot(world.x - hero.x, world.y - hero.y);
        // Limits the fog by the level distance from the hero, so that nearby ground stays clear.
        // Up to 900 the cap is 0.05 and from 1800 on it is fog[3]; with fog[3] = 0.85 it is 0.45
        // at 1350.
        const float cap = 0.05f + (in.fog[3] - 0.05f) * smooth(900.0f, 1800.0f, around);
        fog = std::min(1.0f - std::exp(-tau), cap);
      }
      const float aerial = in.perspective * (1.0f - std::exp(-std::max(run, 0.0f) * in.fog[0] * 1.5f));
      for (size_t c = 0; c < 3; ++c) {
        // The sky tint moves from 1 towards the sky colour as aerial grows, while the grade
        // applies in full to each pixel that is not sky. The result is not clamped and may exceed
        // 1.
        const float tint = (1.0f + (in.sky[c] - 1.0f) * aerial) * in.grade[c] * (1.0f - fog);
        out[i][c] = out[i][c] * tint + in.fogColor[c] * fog;
      }
    }
  return out;
}

}  // namespace qx::test
