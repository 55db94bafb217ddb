/*
 * Exercises the store that collects bone palettes and shadow caster records while skin capture is
 * active. A draw first captures its palette, asks where it starts, and then records a caster that
 * refers to that range; origin lists go into a separate store. Starting a capture empties the
 * stores and stopping keeps them readable, so the fixture starts one before each test and stops it
 * afterwards. The tests cover the offsets, the limits and the input that must leave the stores
 * unchanged.
 */
#include "renderer/ShadowCasterCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx::client::graphics {
namespace shadow_caster_capture_test {
namespace {

// count matrices whose floats are start, start + 1, ...
std::vector<float> Palette(int count, float start) {
  std::vector<float> p(static_cast<size_t>(count) * 16);
  // Consecutive values make a copy that is shifted or cut short differ from its source.
  for (size_t i = 0; i < p.size(); ++i) p[i] = start + static_cast<float>(i);
  return p;
}

class ShadowCasterCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override { SetSkinCaptureActive(true); }
  void TearDown() override { SetSkinCaptureActive(false); }
};

// The start counts matrices, not floats. After a palette of 3 the next one starts at 3, which is
// float 3 * 16 = 48, and both together take 80 floats.
TEST_F(ShadowCasterCaptureTest, PalettesAreAppendedAndStartInMatrices) {
  const std::vector<float> a = Palette(3, 0.0f);
  const std::vector<float> b = Palette(2, 1000.0f);
  CaptureSkinPalette(a.data(), 3);
  EXPECT_EQ(GetCapturedPaletteStart(), 0);
  CaptureSkinPalette(b.data(), 2);
  EXPECT_EQ(GetCapturedPaletteStart(), 3);
  ASSERT_EQ(CapturedPalettes().size(), 5u * 16);
  EXPECT_EQ(std::vector<float>(CapturedPalettes().begin() + 48, CapturedPalettes().end()), b);
}

struct RefusedPalette {
  const char* name;
  int count;
  bool nullMatrices;
};

class CaptureRefusedTest : public ShadowCasterCaptureTest, public ::testing::WithParamInterface<RefusedPalette> {};

TEST_P(CaptureRefusedTest, FailedCaptureForgetsTheStartAndAddsNothing) {
  // A successful capture comes first, so the start is 0 and has to change to -1. If it stayed at
  // 0, the next caster would be recorded with another draw's palette.
  const std::vector<float> first = Palette(1, 0.0f);
  CaptureSkinPalette(first.data(), 1);
  ASSERT_EQ(GetCapturedPaletteStart(), 0);
  // Large enough for the 201 row, so that row is refused for its count while its data is real.
  const std::vector<float> p = Palette(201, 0.0f);
  CaptureSkinPalette(GetParam().nullMatrices ? nullptr : p.data(), GetParam().count);
  EXPECT_EQ(GetCapturedPaletteStart(), -1);
  // Only the 16 floats of the first capture remain.
  EXPECT_EQ(CapturedPalettes().size(), 16u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptureRefusedTest,
                         ::testing::Values(RefusedPalette{"ZeroMatrices", 0, false},
                                           RefusedPalette{"Matrices201_AboveThePaletteLimit", 201, false},
                                           RefusedPalette{"NoMatrices", 4, true}),
                         [](const ::testing::TestParamInfo<RefusedPalette>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(ShadowCasterCaptureTest, StoreHoldsAtMost2560000Floats) {
  const std::vector<float> p = Palette(200, 0.0f);
  // 200 matrices are 3200 floats, and 800 such palettes make 2560000. The last one starts at
  // matrix 799 * 200 = 159800 and still fits.
  for (int i = 0; i < 800; ++i) CaptureSkinPalette(p.data(), 200);  // exactly full
  EXPECT_EQ(GetCapturedPaletteStart(), 799 * 200);
  EXPECT_EQ(CapturedPalettes().size(), kMaxCapturedPaletteFloats);
  // A single further matrix no longer fits. It is refused, the start becomes -1, and what is
  // stored stays as it was.
  CaptureSkinPalette(p.data(), 1);
  EXPECT_EQ(GetCapturedPaletteStart(), -1);
  EXPECT_EQ(CapturedPalettes().size(), kMaxCapturedPaletteFloats);
}

TEST_F(ShadowCasterCaptureTest, NothingIsCollectedWhileInactive) {
  // Capture was started in SetUp, so it is switched off again to test the inactive state.
  SetSkinCaptureActive(false);
  EXPECT_FALSE(IsShadowCaptureActive());
  const std::vector<float> p = Palette(2, 0.0f);
  CaptureSkinPalette(p.data(), 2);
  EXPECT_EQ(GetCapturedPaletteStart(), -1);
  CaptureSkinnedShadowCaster(5, 36, 0, 2, nullptr, nullptr, nullptr, 0, 0, false);
  EXPECT_TRUE(CapturedPalettes().empty());
  EXPECT_TRUE(CapturedCasters().empty());
}

TEST_F(ShadowCasterCaptureTest, StartingAFrameClearsTheStoresStoppingKeepsThem) {
  const std::vector<float> p = Palette(2, 0.0f);
  const float origins[3] = {1.0f, 2.0f, 3.0f};
  CaptureSkinPalette(p.data(), 2);
  CaptureSkinnedShadowCaster(5, 36, 0, 2, nullptr, nullptr, origins, 1, 0, false);
  // Stopping ends the collecting but must not clear anything, since the records are read
  // afterwards.
  SetSkinCaptureActive(false);
  EXPECT_EQ(CapturedCasters().size(), 1u) << "the shadow pass reads them after collecting";
  // Starting again clears palettes, origins and casters together and forgets the last start, so no
  // record can refer to a palette of the previous frame.
  SetSkinCaptureActive(true);
  EXPECT_TRUE(IsShadowCaptureActive());
  EXPECT_TRUE(CapturedPalettes().empty());
  EXPECT_TRUE(CapturedOrigins().empty());
  EXPECT_TRUE(CapturedCasters().empty());
  EXPECT_EQ(GetCapturedPaletteStart(), -1);
}

// The first caster carries its origins inside the record, the second refers to a list of two in
// the shared origin store. Their palettes of 4 matrices each start at 0 and 4.
TEST_F(ShadowCasterCaptureTest, CasterRecordKeepsOriginsListTextureAndAlphaTest) {
  const std::vector<float> p = Palette(4, 0.0f);
  CaptureSkinPalette(p.data(), 4);
  CaptureSkinPalette(p.data(), 4);
  const float origin[3] = {1.0f, 2.0f, 3.0f};
  const float second[3] = {4.0f, 5.0f, 6.0f};
  const float list[6] = {10.0f, 11.0f, 12.0f, 20.0f, 21.0f, 22.0f};
  // Without a list, originCount is 0 and the two single origins are kept in the record.
  CaptureSkinnedShadowCaster(7, 96, 0, 4, origin, second, nullptr, 0, 9, true);
  // Alpha test is requested with texture 0, so the record must end up with it off.
  CaptureSkinnedShadowCaster(8, 48, 4, 4, nullptr, nullptr, list, 2, 0, true);

  ASSERT_EQ(CapturedCasters().size(), 2u);
  const ShadowCasterRecord& one = CapturedCasters()[0];
  EXPECT_EQ(one.vertexArray, 7u);
  EXPECT_EQ(one.indexCount, 96);
  EXPECT_EQ(one.paletteStart, 0);
  EXPECT_EQ(one.paletteSize, 4);
  EXPECT_EQ(one.origin[2], 3.0f);
  EXPECT_EQ(one.secondOrigin[0], 4.0f);
  EXPECT_EQ(one.originCount, 0);
  EXPECT_EQ(one.texture, 9u);
  EXPECT_TRUE(one.alphaTest);

  const ShadowCasterRecord& two = CapturedCasters()[1];
  EXPECT_EQ(two.paletteStart, 4);
  EXPECT_EQ(two.origin[0], 0.0f) << "a missing origin is the model origin";
  EXPECT_EQ(two.originStart, 0);
  EXPECT_EQ(two.originCount, 2);
  // Six floats for two origins: the single origins of the first caster were not added to this
  // store, so the list starts at 0.
  EXPECT_EQ(CapturedOrigins(), std::vector<float>(list, list + 6));
  EXPECT_FALSE(two.alphaTest) << "alpha test needs a texture";
}

struct IgnoredCaster {
  const char* name;
  unsigned vertexArray;
  int indexCount;
  int paletteStart;
  int paletteSize;
};

class CasterIgnoredTest : public ShadowCasterCaptureTest, public ::testing::WithParamInterface<IgnoredCaster> {};

// The list passed here is valid, so the empty origin store shows that a refused caster is turned
// away before its origins are added.
TEST_P(CasterIgnoredTest, UnusableCasterIsNotRecorded) {
  const IgnoredCaster& tc = GetParam();
  const std::vector<float> p = Palette(4, 0.0f);
  // Puts exactly 4 matrices in the store, the range the rows are measured against.
  CaptureSkinPalette(p.data(), 4);
  const float list[3] = {1.0f, 1.0f, 1.0f};
  CaptureSkinnedShadowCaster(tc.vertexArray, tc.indexCount, tc.paletteStart, tc.paletteSize, nullptr, nullptr, list, 1,
                             0, false);
  EXPECT_TRUE(CapturedCasters().empty());
  EXPECT_TRUE(CapturedOrigins().empty());
}

// Each row breaks one argument. Start -1 is what a failed capture reports, and start 1 with size 4
// would end at matrix 5 while the store holds 4.
INSTANTIATE_TEST_SUITE_P(Cases, CasterIgnoredTest,
                         ::testing::Values(IgnoredCaster{"NoVertexArray", 0, 36, 0, 4},
                                           IgnoredCaster{"NoIndices", 3, 0, 0, 4},
                                           IgnoredCaster{"EmptyPalette", 3, 36, 0, 0},
                                           IgnoredCaster{"FailedCaptureStart", 3, 36, -1, 4},
                                           IgnoredCaster{"PaletteRunsPastTheStore", 3, 36, 1, 4}),
                         [](const ::testing::TestParamInfo<IgnoredCaster>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace shadow_caster_capture_test
}  // namespace qx::client::graphics
