/*
 * Checks the pose hash against a second implementation written out here, the pass that fills in
 * hashes for a command list, and the conversion of bones to palette matrices. All of it is plain
 * arithmetic on small arrays, so no GL context is needed. The reference hash works on bytes while
 * the tested one takes floats, and BytesOf bridges the two.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "renderer/BonePalette.h"
#include "renderer/PoseBankRuntime.h"

namespace qx::client::graphics {
namespace {

// The hash written out independently: 8-byte little-endian blocks, then bytes.
uint64_t ReferenceHash(const std::vector<uint8_t>& bytes) {
  // The length is part of the starting value, so it affects the hash along with the content.
  uint64_t h = 0x14650FB0739D0383ull ^ bytes.size();
  size_t i = 0;
  // Whole 8-byte blocks come first. Three floats are 12 bytes, so one block is taken here and 4
  // bytes are left for the tail loop.
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t w = 0;
    // Byte 0 of the block lands in the lowest bits.
    for (size_t b = 0; b < 8; ++b) w |= static_cast<uint64_t>(bytes[i + b]) << (8 * b);
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
  // Zero is the result for no data, so a real hash that comes out as 0 becomes 1.
  return h == 0 ? 1 : h;
}

// Copies the raw bit patterns, so values that compare equal but differ in bits, such as 0.0 and
// -0.0, hash differently.
std::vector<uint8_t> BytesOf(const std::vector<float>& floats) {
  std::vector<uint8_t> bytes(floats.size() * 4);
  std::memcpy(bytes.data(), floats.data(), bytes.size());
  return bytes;
}

struct HashCase {
  const char* name;
  std::vector<float> data;
};

class PoseHash : public ::testing::TestWithParam<HashCase> {};

TEST_P(PoseHash, MatchesTheReferenceBlockAndTailRule) {
  const std::vector<float>& data = GetParam().data;
  EXPECT_EQ(HashPose(data.data(), data.size()), ReferenceHash(BytesOf(data)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoseHash,
    ::testing::Values(HashCase{"ThreeFloatsOneBlockAndFourTailBytes", {1.0f, 2.0f, 3.0f}},
                      HashCase{"OneBoneTwelveFloats", {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7}},
                      HashCase{"OneFloatOnlyTail", {-0.5f}}),
    [](const ::testing::TestParamInfo<HashCase>& param) { return std::string(param.param.name); });

TEST(PoseHashTest, NoDataGivesZeroAndChangedDataAnotherHash) {
  const float a[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  float b[12];
  std::memcpy(b, a, sizeof(b));
  b[3] = 0.5f;
  EXPECT_EQ(HashPose(nullptr, 12), 0u);
  EXPECT_EQ(HashPose(a, 0), 0u);
  EXPECT_NE(HashPose(a, 12), HashPose(b, 12));
}

// The order a, a, b, a covers a repeat next to its twin and one further away. Both must end up
// with the same hash as the first.
TEST(PoseHashTest, DeferredHashingMergesOnlyAdjacentRepeats) {
  auto a = std::make_shared<std::vector<float>>(12, 1.0f);
  auto b = std::make_shared<std::vector<float>>(12, 2.0f);
  std::vector<render3d::ModelDrawCommand> list(5);
  list[0].boneSnapshot = a;
  list[1].boneSnapshot = a;
  list[2].boneSnapshot = b;
  list[3].boneSnapshot = a;
  list[4].poseHash = 77;  // already hashed, no snapshot
  HashDeferredPoses(list);
  EXPECT_EQ(list[0].poseHash, HashPose(a->data(), 12));
  EXPECT_EQ(list[1].poseHash, list[0].poseHash);
  EXPECT_EQ(list[2].poseHash, HashPose(b->data(), 12));
  EXPECT_EQ(list[3].poseHash, list[0].poseHash);
  // A command without a snapshot keeps the hash it already had.
  EXPECT_EQ(list[4].poseHash, 77u);
}

TEST(PaletteMatricesTest, ScaleAndOriginFollowTheCommand) {
  const float bone[12] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30};
  const uint16_t palette[1] = {0};
  const float origin[3] = {100, 200, 300};
  float out[16];
  ASSERT_TRUE(FillPaletteMatrices(bone, palette, 1, 1, 1, origin, 2.0f, 1, 3.0f, 1, out));
  // The bone's 1 times body scale 2 times vertex scale 3.
  EXPECT_FLOAT_EQ(out[0], 6.0f) << "body scale times vertex scale";
  // Bone x 10 times 2 is 20, plus origin x 100.
  EXPECT_FLOAT_EQ(out[12], 120.0f) << "translation scaled by the body scale only, plus the origin";
  EXPECT_FLOAT_EQ(out[15], 1.0f);
  ASSERT_TRUE(FillPaletteMatrices(bone, palette, 1, 1, 0, origin, 2.0f, 0, 3.0f, 1, out));
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[12], 10.0f) << "no body origin: neither scale nor origin";
  // There is just one bone, so index 1 is the first one outside.
  const uint16_t outside[1] = {1};
  EXPECT_FALSE(FillPaletteMatrices(bone, outside, 1, 1, 0, origin, 1.0f, 0, 0.0f, 0, out));
  // The palette array holds one entry, so a size of 201 must be refused before the entries are
  // read.
  EXPECT_FALSE(FillPaletteMatrices(bone, palette, 201, 1, 0, origin, 1.0f, 0, 0.0f, 0, out));
}

}  // namespace
}  // namespace qx::client::graphics
