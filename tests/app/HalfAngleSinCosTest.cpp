// The half-angle sines and cosines of the model keys against the standard
// library, over a sweep and the inputs that take other roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "app/HalfAngleSinCos.h"
#include "app/Math3D.h"

namespace qx::client {
namespace half_angle_sin_cos_test {

void LibrarySinCos(float angle, float& s, float& c) {
  const double half = static_cast<double>(angle * 0.5f);
  s = static_cast<float>(std::sin(half));
  c = static_cast<float>(std::cos(half));
}

bool SameBits(float a, float b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof(a)) == 0;
}

TEST(HalfAngleSinCosTest, ASweepOfModelAnglesGivesTheLibrarysFloats) {
  // A quarter of a million angles over ±40 radians, run in one batch (four
  // wide where the processor can) and one at a time.
  std::vector<float> angles;
  for (int i = -125000; i < 125000; ++i) angles.push_back(static_cast<float>(i) * 3.2e-4f + 1.0e-7f * (i % 7));
  std::vector<float> s(angles.size()), c(angles.size());
  HalfAngleSinCos(angles.data(), s.data(), c.data(), angles.size());
  size_t mismatches = 0;
  for (size_t i = 0; i < angles.size(); ++i) {
    float ls = 0, lc = 0, one_s = 0, one_c = 0;
    LibrarySinCos(angles[i], ls, lc);
    HalfAngleSinCos(&angles[i], &one_s, &one_c, 1);
    if (!SameBits(s[i], ls) || !SameBits(c[i], lc)) ++mismatches;
    ASSERT_TRUE(SameBits(s[i], one_s) && SameBits(c[i], one_c)) << "batch and single differ at " << angles[i];
  }
  EXPECT_EQ(mismatches, 0u);
}

// Each kernel alone, so that the ones the dispatch does not pick here are
// checked as well: a sweep in batches whose lengths send angles through the
// wide loops and through tails of every size below eight.
TEST(HalfAngleSinCosTest, EveryKernelGivesTheLibrarysFloats) {
  const char* const names[] = {"AVX-512", "AVX2", "scalar"};
  std::vector<float> angles;
  for (int i = -20000; i < 20000; ++i) angles.push_back(static_cast<float>(i) * 2.1e-3f + 1.0e-7f * (i % 5));
  angles[777] = -2.0e6f;  // beyond the kernels' reach: the library's road
  angles[12345] = std::nanf("");
  for (const HalfAngleKernel kernel : kHalfAngleKernels) {
    if (!HalfAngleKernelAvailable(kernel)) continue;
    const char* name = names[static_cast<int>(kernel)];
    for (size_t batch : {size_t{4096}, size_t{15}, size_t{21}, size_t{7}}) {
      std::vector<float> s(angles.size(), 7.0f), c(angles.size(), 7.0f);
      for (size_t first = 0; first < angles.size(); first += batch) {
        const size_t count = std::min(batch, angles.size() - first);
        HalfAngleSinCosWith(kernel, angles.data() + first, s.data() + first, c.data() + first, count);
      }
      for (size_t i = 0; i < angles.size(); ++i) {
        float ls = 0, lc = 0;
        LibrarySinCos(angles[i], ls, lc);
        ASSERT_TRUE(SameBits(s[i], ls) && SameBits(c[i], lc))
            << name << " at " << angles[i] << " in batches of " << batch;
      }
    }
  }
}

TEST(HalfAngleSinCosTest, SignedZerosLargeAndNonFiniteAnglesFollowTheLibrary) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<float> angles = {0.0f,    -0.0f,    3.14159265f, -3.14159265f, 6.2831853f, 1.0e5f, 1.5e5f,
                                     -2.0e6f, 3.0e38f, inf,        -inf,         std::nanf(""), 1.0e-30f, -7.5f};
  // Padded past eight so the wide path runs too.
  std::vector<float> batch = angles;
  batch.insert(batch.end(), angles.begin(), angles.end());
  std::vector<float> s(batch.size()), c(batch.size());
  HalfAngleSinCos(batch.data(), s.data(), c.data(), batch.size());
  for (size_t i = 0; i < batch.size(); ++i) {
    float ls = 0, lc = 0;
    LibrarySinCos(batch[i], ls, lc);
    EXPECT_TRUE(SameBits(s[i], ls)) << "sin at " << batch[i] << ": " << s[i] << " vs " << ls;
    EXPECT_TRUE(SameBits(c[i], lc)) << "cos at " << batch[i] << ": " << c[i] << " vs " << lc;
  }
}

TEST(HalfAngleSinCosTest, ALoneFarAngleAnywhereInABatchFollowsTheLibrary) {
  // One far or non-finite angle among ordinary ones, at every place of
  // batches whose lengths leave tails of none to three.
  for (const float far : {-2.0e6f, 3.0e38f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    for (size_t count : {8u, 9u, 11u, 12u}) {
      for (size_t at = 0; at < count; ++at) {
        std::vector<float> angles(count);
        for (size_t i = 0; i < count; ++i) angles[i] = 0.3f * static_cast<float>(i) - 1.0f;
        angles[at] = far;
        std::vector<float> s(count), c(count);
        HalfAngleSinCos(angles.data(), s.data(), c.data(), count);
        for (size_t i = 0; i < count; ++i) {
          float ls = 0, lc = 0;
          LibrarySinCos(angles[i], ls, lc);
          ASSERT_TRUE(SameBits(s[i], ls) && SameBits(c[i], lc)) << far << " at " << at << " of " << count;
        }
      }
    }
  }
}

TEST(HalfAngleSinCosTest, ManyKeysAtOnceGiveTheQuaternionsOfOneAtATime) {
  // Whole groups of four keys, then counts that leave one to three keys over.
  for (const int count : {1000, 1003, 258, 3}) {
    std::vector<float> angles;
    for (int k = 0; k < count; ++k)
      for (int axis = 0; axis < 3; ++axis) angles.push_back(std::sin(static_cast<float>(k * 3 + axis)) * 4.0f);
    std::vector<float> many(4 * static_cast<size_t>(count));
    EulerRadiansToQuaternions(angles.data(), many.data(), static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
      float one[4];
      EulerRadiansToQuaternion(&angles[static_cast<size_t>(3 * k)], one);
      for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(SameBits(one[i], many[static_cast<size_t>(4 * k + i)])) << k << " of " << count;
    }
  }
}

}  // namespace half_angle_sin_cos_test
}  // namespace qx::client
