/*
 * Checks when terrain draws reuse a GL buffer and when they upload again, by drawing quads and
 * reading counters, entries, pixels and log text. A draw picks an entry by its key and batch
 * index, then compares its bytes with the entry's shadow copy: equal bytes are a hit, others an
 * upload. Data that keeps changing is uploaded without comparing for 60 draws, and batches without
 * a shadow copy upload on every draw. Shadow memory is counted across caches, so tests measure it
 * against the amount in use at their start.
 */
#include "graphics/TerrainBufferCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/FrameProfiler.h"
#include "platform/ClientLogFile.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/ShaderTestScene.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

using render3d::TerrainCommand;

// The command borrows the vertices, so the vector must live until Draw returns. A temporary passed
// inside the Draw expression does, because it lasts to the end of the full expression.
TerrainCommand CommandFor(const std::vector<VertexTerrainGPU>& vertices, uint32_t batchIndex = 0) {
  TerrainCommand command;
  command.key = test::SwitchesOffKey();
  command.vertices = vertices.data();
  command.vertexCount = static_cast<uint32_t>(vertices.size());
  command.batchIndex = batchIndex;
  return command;
}

// The quad with its red channel changed, so each call gives new bytes.
std::vector<VertexTerrainGPU> QuadOfRed(float red) { return test::FullTerrainQuad(-0.5f, red, 1, 1, 1); }

// Gives each test an open log, a fresh context and an empty cache, with the profiler off so that
// no report resets the counters midway.
class TerrainCacheScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // Saved before the context check, because TearDown runs even after a fatal failure here and
    // writes this value back to the shared configuration.
    profilerWasOn_ = GetFrameProfilerConfig().enabled;
    GetFrameProfilerConfig().enabled = false;
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    test::ResetShaderScene();
  }
  void TearDown() override {
    GetFrameProfilerConfig().enabled = profilerWasOn_;
    // The log is closed before the temporary folder that holds it is destroyed.
    ClientLogClose();
  }

  // Needs at least one earlier draw that made an entry, since front() on an empty container is
  // undefined.
  const TerrainCacheEntry& OnlyEntry() const { return cache_.Entries().front(); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::GLTestContext gl_;
  // Declared after the context, so it is destroyed first, while the context still exists.
  TerrainBufferCache cache_;
  bool profilerWasOn_ = false;
};

TEST_F(TerrainCacheScene, TheSameBytesTwiceUploadOnceAndHitOnce) {
  const auto quad = QuadOfRed(1.0f);
  ASSERT_TRUE(cache_.Draw(CommandFor(quad)));
  EXPECT_EQ(test::PixelAt()[0], 255);
  ASSERT_TRUE(cache_.Draw(CommandFor(quad)));
  EXPECT_EQ(cache_.Stats().draws, 2u);
  EXPECT_EQ(cache_.Stats().uploads, 1u);
  EXPECT_EQ(cache_.Stats().hits, 1u);
  // Six vertices of twelve 4-byte floats: 6 * 48 = 288 bytes uploaded by the first draw and the
  // same number saved by the second.
  EXPECT_EQ(cache_.Stats().uploadedBytes, 6u * 48u);
  EXPECT_EQ(cache_.Stats().reusedBytes, 6u * 48u);
  EXPECT_EQ(cache_.Entries().size(), 1u);
  EXPECT_EQ(test::PixelAt()[0], 255) << "a hit still draws";
}

TEST_F(TerrainCacheScene, AHitDrawsTheBufferNotTheNewPointer) {
  auto quad = QuadOfRed(1.0f);
  ASSERT_TRUE(cache_.Draw(CommandFor(quad)));
  const auto copy = quad;
  // Wipes the first draw's pixels, so the red read below can come only from the hit.
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_TRUE(cache_.Draw(CommandFor(copy)));
  EXPECT_EQ(cache_.Stats().hits, 1u) << "equal bytes at another address are a hit";
  EXPECT_EQ(test::PixelAt()[0], 255);
}

// One named change to a command; lambdas without captures convert to the plain function pointer.
struct KeyCase {
  const char* name;
  void (*change)(TerrainCommand&);
};

class TerrainCacheKeys : public TerrainCacheScene, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TerrainCacheKeys, TheSameBytesUnderAnotherKeyUseAnotherEntry) {
  const auto quad = QuadOfRed(1.0f);
  ASSERT_TRUE(cache_.Draw(CommandFor(quad)));
  TerrainCommand other = CommandFor(quad);
  GetParam().change(other);
  // The bytes are the same, so only the changed field can keep this draw from being a hit on the
  // first entry.
  ASSERT_TRUE(cache_.Draw(other));
  EXPECT_EQ(cache_.Entries().size(), 2u);
  EXPECT_EQ(cache_.Stats().uploads, 2u);
  EXPECT_EQ(cache_.Stats().hits, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TerrainCacheKeys,
    ::testing::Values(KeyCase{"OtherBatchIndex", [](TerrainCommand& c) { c.batchIndex = 1; }},
                      KeyCase{"OtherTexture", [](TerrainCommand& c) { c.key.texture = 5; }},
                      KeyCase{"OtherBlendMode", [](TerrainCommand& c) { c.key.blendMode = 3; }},
                      KeyCase{"OtherFogByte", [](TerrainCommand& c) { c.key.fog = 1; }}),
    test::CaseName{});

TEST_F(TerrainCacheScene, DataThatKeepsChangingIsStreamedFor60DrawsAgainstTheThirdCopy) {
  // Uploads 1 to 3 refresh the shadow copy.
  std::vector<std::vector<VertexTerrainGPU>> frames;
  // Reds of 0.1, 0.2, 0.3 and 0.4 make each frame's bytes differ from the one before.
  for (int i = 0; i < 4; ++i) frames.push_back(QuadOfRed(0.1f * static_cast<float>(i + 1)));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(cache_.Draw(CommandFor(frames[static_cast<size_t>(i)])));
    EXPECT_TRUE(OnlyEntry().shadowValid);
    EXPECT_EQ(OnlyEntry().forcedCountdown, 0u);
  }
  // The fourth starts the countdown and leaves the copy of the third.
  ASSERT_TRUE(cache_.Draw(CommandFor(frames[3])));
  EXPECT_EQ(OnlyEntry().forcedCountdown, 60u);
  EXPECT_EQ(std::memcmp(OnlyEntry().shadow.Data(), frames[2].data(), 6 * 48), 0);

  // 60 draws of the third frame's bytes upload without comparing.
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(cache_.Draw(CommandFor(frames[2])));
  // Four uploads before the countdown and 60 during it; the forced draws count no hit although
  // their bytes equal the shadow copy.
  EXPECT_EQ(cache_.Stats().uploads, 64u);
  EXPECT_EQ(cache_.Stats().hits, 0u);
  EXPECT_EQ(OnlyEntry().forcedCountdown, 0u);

  // Now they are compared with the copy again: equal is a hit.
  ASSERT_TRUE(cache_.Draw(CommandFor(frames[2])));
  EXPECT_EQ(cache_.Stats().hits, 1u);
  // A hit ends the run of uploads, so later changes are counted from zero again.
  EXPECT_EQ(OnlyEntry().consecutiveUploads, 0u);
}

// Forced draws do not clear the run of uploads, so a single mismatch after the countdown is enough
// to start the next one, where a new entry needs four.
TEST_F(TerrainCacheScene, AfterACountdownOneDifferingDrawStartsAnother) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(cache_.Draw(CommandFor(QuadOfRed(0.1f * static_cast<float>(i + 1)))));
  const auto same = QuadOfRed(0.9f);
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(cache_.Draw(CommandFor(same)));
  ASSERT_EQ(OnlyEntry().forcedCountdown, 0u);
  ASSERT_TRUE(cache_.Draw(CommandFor(same))) << "differs from the shadow copy of the third frame";
  EXPECT_EQ(OnlyEntry().forcedCountdown, 60u);
}

// The limit is 4194304 bytes: 87382 * 48 = 4194336 is 32 bytes over it, and 87381 * 48 = 4194288
// is 16 bytes under.
TEST_F(TerrainCacheScene, ABatchAbove4MiBIsNeverShadowedAndUploadsEveryDraw) {
  // 87382 vertices of 48 bytes are just over 4 MiB.
  std::vector<VertexTerrainGPU> big(87382, VertexTerrainGPU{});
  const size_t budgetBefore = TerrainShadowBytesInUse();
  ASSERT_TRUE(cache_.Draw(CommandFor(big)));
  ASSERT_TRUE(cache_.Draw(CommandFor(big)));
  EXPECT_EQ(cache_.Stats().uploads, 2u);
  EXPECT_EQ(cache_.Stats().hits, 0u);
  EXPECT_FALSE(OnlyEntry().shadowValid);
  EXPECT_EQ(TerrainShadowBytesInUse(), budgetBefore);

  big.resize(87381);  // 4194288 bytes: within the limit
  // A second cache starts with no entries and zero counters, so its one hit belongs to the smaller
  // batch alone.
  TerrainBufferCache other;
  ASSERT_TRUE(other.Draw(CommandFor(big)));
  ASSERT_TRUE(other.Draw(CommandFor(big)));
  EXPECT_EQ(other.Stats().hits, 1u);
  EXPECT_EQ(TerrainShadowBytesInUse(), budgetBefore + 4194304u) << "grown to a multiple of 64 KiB";
}

TEST_F(TerrainCacheScene, ShadowCopiesStopAtThe32MiBBudgetAndReturnItWhenDestroyed) {
  const size_t budgetBefore = TerrainShadowBytesInUse();
  std::vector<VertexTerrainGPU> block(87381, VertexTerrainGPU{});  // a 4 MiB shadow block each
  {
    TerrainBufferCache local;
    // With nothing in use, a 32 MiB budget fits 8 blocks. The loop includes the upper bound and
    // draws 9 batches: entries 0 to 7 get a copy and entry 8 finds the budget spent.
    const size_t fitting = (kTerrainShadowBudgetBytes - budgetBefore) / 4194304;
    for (uint32_t i = 0; i <= fitting; ++i) ASSERT_TRUE(local.Draw(CommandFor(block, i)));
    EXPECT_TRUE(local.Entries()[fitting - 1].shadowValid);
    EXPECT_FALSE(local.Entries()[fitting].shadowValid) << "the budget is spent";
    ASSERT_TRUE(local.Draw(CommandFor(block, static_cast<uint32_t>(fitting))));
    EXPECT_EQ(local.Stats().hits, 0u) << "without a copy every draw uploads";
  }
  // Leaving the scope destroyed the cache, which gave back the bytes of its shadow copies.
  EXPECT_EQ(TerrainShadowBytesInUse(), budgetBefore);
}

TEST_F(TerrainCacheScene, NothingToDrawIsDoneWithoutCounting) {
  const auto quad = QuadOfRed(1.0f);
  TerrainCommand empty = CommandFor(quad);
  empty.vertexCount = 0;
  EXPECT_TRUE(cache_.Draw(empty));
  // The vertex count stays at six here, so the null pointer alone has to stop the draw.
  TerrainCommand noPointer = CommandFor(quad);
  noPointer.vertices = nullptr;
  EXPECT_TRUE(cache_.Draw(noPointer));
  EXPECT_EQ(cache_.Stats().draws, 0u);
  EXPECT_TRUE(cache_.Entries().empty());
}

// The clock counts milliseconds: the first draw at 1000 starts the interval, the draw at 5999 is
// too early, and the one at 6000 writes the report and is itself counted in draws=3.
TEST_F(TerrainCacheScene, TheReportComesFiveSecondsAfterTheFirstDrawWhileProfiling) {
  test::FakeClockSource clock(1000.0);
  GetFrameProfilerConfig().enabled = true;
  const auto quad = QuadOfRed(1.0f);
  ASSERT_TRUE(cache_.Draw(CommandFor(quad)));  // records the report tick
  clock.Advance(4999.0);
  ASSERT_TRUE(cache_.Draw(CommandFor(quad)));
  EXPECT_EQ(Log().find("[TerrainBufferCache]"), std::string::npos);
  clock.Advance(1.0);
  ASSERT_TRUE(cache_.Draw(CommandFor(quad)));
  EXPECT_NE(Log().find("[TerrainBufferCache] seconds=5.00 entries=1 draws=3 uploads=1 hits=2 uploadedMB=0.00 "
                       "reusedMB=0.00\r\n"),
            std::string::npos)
      << Log();
  EXPECT_EQ(cache_.Stats().draws, 0u) << "the counters restart after a report";

  // The next interval runs from the last report. Only the counters restarted, so the entry is
  // still there and this draw is a hit without an upload.
  clock.Advance(5000.0);
  ASSERT_TRUE(cache_.Draw(CommandFor(quad)));
  EXPECT_NE(Log().find("seconds=5.00 entries=1 draws=1 uploads=0 hits=1"), std::string::npos);
}

TEST_F(TerrainCacheScene, NothingIsLoggedWithTheProfilerOff) {
  test::FakeClockSource clock(1000.0);
  const auto quad = QuadOfRed(1.0f);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(cache_.Draw(CommandFor(quad)));
    // Each step exceeds the five second interval, so the profiler switch alone keeps the report
    // away, and the counters run on to 3.
    clock.Advance(6000.0);
  }
  EXPECT_EQ(Log().find("[TerrainBufferCache]"), std::string::npos);
  EXPECT_EQ(cache_.Stats().draws, 3u);
}

}  // namespace
}  // namespace qx::client::graphics
