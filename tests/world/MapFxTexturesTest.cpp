/*
 * Checks the per-frame update that loads the map effect pictures and ages a small cache beside
 * them. One call to UpdateMapFxTextures takes a map kind and a clock in milliseconds, fills the
 * texture slots through the global bitmap table, and drops stale cache entries. State lives in
 * singletons, so the fixture resets it around each test and records uploads instead of sending
 * them to a graphics device.
 */
#include "world/MapFxTextures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "tests/assets/RecordingTextureBackend.h"

namespace qx::world {
namespace map_fx_textures_test {

class MapFxTexturesTest : public ::testing::Test {
 protected:
  MapFxTexturesTest() {
    GetMapFxTextures() = MapFxTextureState{};
    // Old images go before the recording backend is attached, so unloading them cannot reach it.
    Bitmaps().UnloadAllImages();
    Bitmaps().SetTextureBackend(&backend_);
  }
  ~MapFxTexturesTest() override {
    GetMapFxTextures() = MapFxTextureState{};
    Bitmaps().UnloadAllImages();
    // backend_ is a member and dies right after this body, so the global bitmap table must let go
    // of its pointer here. The images are unloaded first, while the backend is still attached.
    Bitmaps().SetTextureBackend(nullptr);
  }
  static assets::CGlobalBitmap& Bitmaps() { return assets::CGlobalBitmap::GetInstance(); }
  test::RecordingTextureBackend backend_;
};

TEST_F(MapFxTexturesTest, PicturesDecodeIntoTheFirstFreeNumberOfTheirRange) {
  // Another texture already holds the second picture's first number.
  const MapFxImage& other = GetMapFxImage(3);
  ASSERT_TRUE(Bitmaps().LoadImageFromMemory(1901410, other.Data, other.Size, "taken.png", 9729, 33071));

  UpdateMapFxTextures(0, 5000.0);
  EXPECT_EQ(GetMapFxTextures().Slots[0], -1) << "other map kinds load nothing";

  UpdateMapFxTextures(132, 5000.0);
  const MapFxTextureState& fx = GetMapFxTextures();
  // The ranges start ten numbers apart. 1901410 was taken above, so the second picture moves on to
  // 1901411 while the others get the first number of their range.
  const int32_t expected[kMapFxImageCount] = {1901400, 1901411, 1901420, 1901430, 1901440};
  const char* names[kMapFxImageCount] = {"RerevuvIz/firehik_mono03.png", "RerevuvIz/firehik_mono01.png",
                                         "RerevuvIz/firehik_mono02.png", "RerevuvIz/clouds.png",
                                         "RerevuvIz/cloudLight.png"};
  for (int i = 0; i < kMapFxImageCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fx.Slots[i], expected[i]);
    EXPECT_EQ(fx.Tried[i], 0);
    EXPECT_STREQ(GetMapFxImage(i).Name, names[i]);
    const assets::BitmapEntry* entry = Bitmaps().FindTexture(expected[i]);
    ASSERT_NE(entry, nullptr);
    EXPECT_GT(entry->ImageWidth, 0);
  }
  // One upload came from the direct load at the top and five from the update, so uploads[1] is the
  // first one the update made.
  ASSERT_EQ(backend_.uploads.size(), 6u);
  EXPECT_EQ(backend_.uploads[1].filter, 9729);
  EXPECT_EQ(backend_.uploads[1].wrap, 33071);

  // Later frames keep the slots and decode nothing again.
  UpdateMapFxTextures(132, 5040.0);
  EXPECT_EQ(backend_.uploads.size(), 6u);
  EXPECT_EQ(GetMapFxTextures().Slots[1], 1901411);
}

TEST_F(MapFxTexturesTest, CacheKeepsOneSecondAndStartsOverWhenTheClockGoesBack) {
  MapFxTextureState& fx = GetMapFxTextures();
  UpdateMapFxTextures(132, 10000.0);
  // Entry times are in seconds while the update takes milliseconds, so 10000.0 is 10.0 here. At
  // that time 8.5 is 1.5 s old and goes, while 9.0 is exactly one second old and stays.
  fx.Entries = {{1, 8.5}, {2, 9.0}, {3, 9.5}, {4, 10.0}};
  fx.FrameList = {7, 8};
  const uint32_t counter = fx.Counter;

  UpdateMapFxTextures(132, 10000.0);
  EXPECT_TRUE(fx.FrameList.empty());
  EXPECT_EQ(fx.Counter, counter + 1);
  EXPECT_EQ(fx.Entries.size(), 3u) << "only the entry more than a second old goes";
  EXPECT_EQ(fx.Entries.count(1), 0u);

  // At 10.6 s the entries from 9.0 and 9.5 are 1.6 and 1.1 s old and go; the one from 10.0 is 0.6
  // s old and stays.
  UpdateMapFxTextures(132, 10600.0);
  ASSERT_EQ(fx.Entries.size(), 1u);
  EXPECT_EQ(fx.Entries.begin()->first, 4u);
  EXPECT_EQ(fx.LastTime, 10.6);

  // The entry from 10.0 is only half a second old at 10.5, so age cannot explain its removal; the
  // step back from 10.6 does. The effect itself stays active.
  UpdateMapFxTextures(132, 10500.0);
  EXPECT_TRUE(fx.Entries.empty()) << "a clock that went back";
  EXPECT_EQ(fx.Active, 1);

  struct Case {
    const char* name;
    int kind;
    double timeMs;
  };
  const Case stops[] = {{"another map kind", 131, 11000.0},
                        {"a clock that is not a number", 132, std::numeric_limits<double>::quiet_NaN()},
                        {"an infinite clock", 132, std::numeric_limits<double>::infinity()}};
  for (const Case& c : stops) {
    SCOPED_TRACE(c.name);
    // Each case starts again from a running state with a brand-new entry, so an empty cache
    // afterwards comes from the stop and not from ageing.
    UpdateMapFxTextures(132, 11000.0);
    fx.Entries = {{5, 11.0}};
    UpdateMapFxTextures(c.kind, c.timeMs);
    EXPECT_TRUE(fx.Entries.empty());
    EXPECT_EQ(fx.Active, 0);
  }
}

}  // namespace map_fx_textures_test
}  // namespace qx::world
