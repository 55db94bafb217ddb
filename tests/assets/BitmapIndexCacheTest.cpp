/*
 * Checks how a bitmap table answers number lookups through direct arrays, range maps and a small
 * cache kept by each thread. The tests load an image, let FindTexture bring its record in from the
 * owning map, then use Lookup and ProbeThreadCache to see what the cache holds, as neither of
 * those goes to the owning map. Unloading has to invalidate every layer, including entries held by
 * other threads, which is done through a shared generation number. Sweeps drop range-map entries
 * without a counted use but leave the records loaded, so a later FindTexture can bring them back.
 */
#include "assets/BitmapIndexCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientClock.h"
#include "assets/GlobalBitmap.h"
#include "tests/assets/RecordingTextureBackend.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::assets {
namespace {

constexpr int kCacheLinear = 9729;
constexpr int kCacheRepeat = 10497;

class IndexCacheFixture : public ::testing::Test {
 protected:
  // Loads a small image held in memory at the number.
  void Load(int32_t number) {
    ASSERT_TRUE(bitmaps_.LoadImageFromMemory(number, png_.data(), png_.size(), "n" + std::to_string(number), kCacheLinear,
                                             kCacheRepeat));
  }

  std::vector<uint8_t> png_ = qx::test::EncodePng(2, 2, 4, qx::test::PatternPixels(2, 2, 4));
  // Declared before bitmaps_, which holds its address: members are built in this order and
  // destroyed in reverse, so the backend outlives the table.
  qx::test::RecordingTextureBackend backend_;
  CGlobalBitmap bitmaps_{&backend_};
};

struct LayerCase {
  std::string name;
  int32_t number;
  BitmapCacheLayer filledLayer;  // what answers once the record is in the cache
  int rangeMap;                  // -1 for a direct array
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class IndexCacheLayerTest : public IndexCacheFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(IndexCacheLayerTest, EveryLayerGivesTheRecordOfTheOwningMap) {
  const LayerCase& c = GetParam();
  Load(c.number);
  Load(c.number + 1);  // a neighbour that must not answer for it
  BitmapIndexCache& cache = bitmaps_.IndexCache();
  // A direct range takes precedence over the range maps: 31292 has a direct array although 31001
  // and 31999 on either side of it belong to map 1.
  EXPECT_EQ(BitmapIndexCache::DirectRangeOf(c.number) < 0 ? BitmapIndexCache::RangeMapOf(c.number) : -1, c.rangeMap);

  // Nothing is cached before the first lookup, which answers from the map.
  EXPECT_EQ(cache.Lookup(c.number), nullptr);
  // This miss is answered by the owning map and puts the record into its direct array or range
  // map, but not into the thread cache. That is why the first Lookup below still reports
  // filledLayer.
  BitmapEntry* owned = bitmaps_.FindTexture(c.number);
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(owned->Index, c.number);

  BitmapCacheLayer layer = BitmapCacheLayer::kNone;
  EXPECT_EQ(cache.Lookup(c.number, &layer), owned);
  EXPECT_EQ(layer, c.filledLayer);
  // The first Lookup hit also fills the thread cache when the number is high enough. So 35577
  // reports kRangeMap and then kThread, while 30255 reports kRangeMap both times.
  const bool threadCached = c.number >= kBitmapThreadCacheMin;
  EXPECT_EQ(cache.Lookup(c.number, &layer), owned);
  EXPECT_EQ(layer, threadCached ? BitmapCacheLayer::kThread : c.filledLayer);
  EXPECT_EQ(bitmaps_.FindTexture(c.number), owned);
  EXPECT_EQ(bitmaps_.GetTexture(c.number), owned);
  // The record counts use only when a range map (or its thread entry) serves it.
  EXPECT_EQ(owned->UseMark != 0, c.rangeMap >= 0);
}

// Many cases sit in pairs around a boundary: 30256 and 30304 are the ends of a direct range, while
// 30255 and 30305 just outside it fall to map 3.
INSTANTIATE_TEST_SUITE_P(
    Numbers, IndexCacheLayerTest,
    ::testing::Values(
        LayerCase{"FirstTerrainTile", 30256, BitmapCacheLayer::kDirect, -1},
        LayerCase{"LastTerrainTile", 30304, BitmapCacheLayer::kDirect, -1},
        LayerCase{"TileRangeStartIsExclusive", 30255, BitmapCacheLayer::kRangeMap, 3},
        LayerCase{"TileRangeEndIsExclusive", 30305, BitmapCacheLayer::kRangeMap, 3},
        LayerCase{"Grass", 30307, BitmapCacheLayer::kDirect, -1},
        LayerCase{"FirstWaterFrame", 30338, BitmapCacheLayer::kDirect, -1},
        LayerCase{"LastWaterFrame", 30370, BitmapCacheLayer::kDirect, -1},
        LayerCase{"Cursor", 30011, BitmapCacheLayer::kDirect, -1},
        LayerCase{"Font", 30002, BitmapCacheLayer::kDirect, -1},
        LayerCase{"BeforeFont", 30001, BitmapCacheLayer::kRangeMap, 3},
        LayerCase{"InterfaceBlockOne", 31292, BitmapCacheLayer::kDirect, -1},
        LayerCase{"InterfaceBlockTwo", 31324, BitmapCacheLayer::kDirect, -1},
        LayerCase{"FirstSkin", 30501, BitmapCacheLayer::kDirect, -1},
        LayerCase{"LastSkin", 30998, BitmapCacheLayer::kDirect, -1},
        LayerCase{"SkinRangeStartGoesToFirstMap", 30500, BitmapCacheLayer::kRangeMap, 0},
        LayerCase{"SkinRangeEndGoesToFirstMap", 31000, BitmapCacheLayer::kRangeMap, 0},
        LayerCase{"SecondMapStart", 31001, BitmapCacheLayer::kRangeMap, 1},
        LayerCase{"SecondMapEnd", 31999, BitmapCacheLayer::kRangeMap, 1},
        LayerCase{"ThirdMapStart", 32001, BitmapCacheLayer::kRangeMap, 2},
        LayerCase{"ThirdMapEnd", 32999, BitmapCacheLayer::kRangeMap, 2},
        LayerCase{"AboveTheRangesGoesToTheLastMap", 33001, BitmapCacheLayer::kRangeMap, 3},
        LayerCase{"FirstAutomaticNumber", 35577, BitmapCacheLayer::kRangeMap, 3},
        LayerCase{"BelowTheTable", 100, BitmapCacheLayer::kRangeMap, 3}),
    qx::test::CaseName());

TEST(BitmapIndexCacheRangesTest, MapBoundsAreInclusive) {
  // 32000 still belongs to map 1 and 32001 starts map 2. Map 3 takes what the others leave, both
  // below 30500 and above 33000.
  EXPECT_EQ(BitmapIndexCache::RangeMapOf(32000), 1);
  EXPECT_EQ(BitmapIndexCache::RangeMapOf(33000), 2);
  EXPECT_EQ(BitmapIndexCache::RangeMapOf(30499), 3);
}

TEST_F(IndexCacheFixture, UnloadingMissesInEveryLayerAlsoOnAThreadThatCachedIt) {
  Load(35577);
  Load(30600);
  ASSERT_NE(bitmaps_.FindTexture(35577), nullptr);
  ASSERT_NE(bitmaps_.FindTexture(30600), nullptr);

  BitmapIndexCache& cache = bitmaps_.IndexCache();
  std::vector<BitmapEntry*> before;
  // The main thread has already filled the shared layers, so the lookup here is a hit that also
  // fills this thread's own cache. The vector needs no lock because it is read only after the
  // join.
  std::thread([&] {
    for (int32_t n : {35577, 30600}) {
      bitmaps_.FindTexture(n);
      before.push_back(cache.ProbeThreadCache(n));
    }
  }).join();
  // These second lookups also give the main thread its own cache entries, which the probe after
  // the unload relies on.
  EXPECT_EQ(before[0], bitmaps_.FindTexture(35577));
  EXPECT_EQ(before[1], bitmaps_.FindTexture(30600));

  bitmaps_.UnloadImage(35577);
  bitmaps_.UnloadImage(30600);
  EXPECT_EQ(cache.Lookup(35577), nullptr);
  EXPECT_EQ(cache.Lookup(30600), nullptr);
  EXPECT_EQ(bitmaps_.FindTexture(35577), nullptr);
  // For a missing number GetTexture returns a placeholder record where FindTexture returns null.
  EXPECT_STREQ(bitmaps_.GetTexture(30600)->Name, "CGlobalBitmap::GetTexture Error!!!");
  // A thread cache lives as long as its thread; here the main thread's entries
  // stand for one that cached the numbers before.
  EXPECT_EQ(cache.ProbeThreadCache(35577), nullptr);
  // A new thread starts with an empty cache, so these misses show that the shared layers and the
  // owning map have let go of the numbers.
  std::thread([&] {
    EXPECT_EQ(bitmaps_.FindTexture(35577), nullptr);
    EXPECT_EQ(bitmaps_.GetTexture(30600)->GlTexture, 0u);
  }).join();
}

TEST_F(IndexCacheFixture, AnotherThreadsCacheEntryDiesWithTheGeneration) {
  Load(31500);
  BitmapIndexCache& cache = bitmaps_.IndexCache();
  // Step 1 means the reader has made its first probe, step 2 that the image is unloaded. The
  // reader must stay alive between its probes, since a new thread would start with an empty cache
  // and prove nothing.
  std::atomic<int> step{0};
  BitmapEntry* cachedBefore = nullptr;
  // Starts as a non-null value so that the null expected at the end can only come from the second
  // probe.
  BitmapEntry* cachedAfter = reinterpret_cast<BitmapEntry*>(1);
  std::thread reader([&] {
    bitmaps_.FindTexture(31500);
    cachedBefore = cache.ProbeThreadCache(31500);
    step = 1;
    while (step.load() != 2) std::this_thread::yield();
    cachedAfter = cache.ProbeThreadCache(31500);
  });
  while (step.load() != 1) std::this_thread::yield();
  const uint64_t generation = CurrentBitmapCacheGeneration();
  bitmaps_.UnloadImage(31500);
  EXPECT_GT(CurrentBitmapCacheGeneration(), generation);
  step = 2;
  reader.join();
  EXPECT_NE(cachedBefore, nullptr);
  EXPECT_EQ(cachedAfter, nullptr);
}

// Three numbers of one set: a hit makes the other entry the next victim.
TEST_F(IndexCacheFixture, AHitKeepsItsEntryAndTheNextFillReplacesTheOther) {
  std::vector<int32_t> sameSet;
  const uint32_t set = BitmapThreadCacheSet(40000);
  // Collects the first three numbers from 40000 upward that share a set. A set has two entries, so
  // the third number must push one out.
  for (int32_t n = 40000; sameSet.size() < 3; ++n) {
    if (BitmapThreadCacheSet(n) == set) sameSet.push_back(n);
  }
  BitmapEntry a;
  BitmapEntry b;
  BitmapEntry c;
  BitmapIndexCache& cache = bitmaps_.IndexCache();
  cache.FillThreadCache(sameSet[0], &a, false);
  cache.FillThreadCache(sameSet[1], &b, false);
  // This probe is also a step of the test: the hit on a makes b the one replaced when c goes in.
  EXPECT_EQ(cache.ProbeThreadCache(sameSet[0]), &a);
  cache.FillThreadCache(sameSet[2], &c, false);
  EXPECT_EQ(cache.ProbeThreadCache(sameSet[0]), &a);
  EXPECT_EQ(cache.ProbeThreadCache(sameSet[1]), nullptr);
  EXPECT_EQ(cache.ProbeThreadCache(sameSet[2]), &c);
  // Numbers below the cached range never go in.
  cache.FillThreadCache(30499, &a, false);
  EXPECT_EQ(cache.ProbeThreadCache(30499), nullptr);
}

TEST_F(IndexCacheFixture, EntriesOfAnotherTableDoNotAnswer) {
  BitmapEntry record;
  BitmapIndexCache other;
  // The fill and both probes run on one thread with one number, so the number alone must not make
  // a hit; otherwise a table could hand out a record owned by another.
  other.FillThreadCache(35600, &record, false);
  EXPECT_EQ(other.ProbeThreadCache(35600), &record);
  EXPECT_EQ(bitmaps_.IndexCache().ProbeThreadCache(35600), nullptr);
}

TEST_F(IndexCacheFixture, TheSweepKeepsOnlyRangeMapEntriesUsedSinceTheLastOne) {
  Load(31500);  // range map 1
  Load(32500);  // range map 2
  Load(30256);  // direct
  BitmapIndexCache& cache = bitmaps_.IndexCache();
  for (int32_t n : {31500, 32500, 30256}) bitmaps_.FindTexture(n);
  ASSERT_EQ(cache.RangeMapSize(1), 1u);
  ASSERT_EQ(cache.RangeMapSize(2), 1u);
  cache.Sweep();  // both were just put in without a counted use
  EXPECT_EQ(cache.RangeMapSize(1), 0u);
  EXPECT_EQ(cache.RangeMapSize(2), 0u);

  bitmaps_.FindTexture(31500);  // back in from the owning map
  bitmaps_.FindTexture(31500);  // counted: served by the range map
  bitmaps_.FindTexture(31500);  // counted: the thread entry of a range-map hit
  // The lookup inside the check counts as well: two counted calls above plus this one make 3.
  EXPECT_EQ(bitmaps_.FindTexture(31500)->UseMark, 3);
  cache.Sweep();
  EXPECT_EQ(cache.RangeMapSize(1), 1u);
  EXPECT_EQ(bitmaps_.IndexCache().Lookup(31500)->UseMark, 1);  // cleared, then counted again
  // The direct arrays and the records stay whatever the sweeps do.
  cache.Sweep();
  cache.Sweep();
  EXPECT_EQ(cache.RangeMapSize(1), 0u);
  BitmapCacheLayer layer = BitmapCacheLayer::kNone;
  EXPECT_NE(cache.Lookup(30256, &layer), nullptr);
  EXPECT_EQ(layer, BitmapCacheLayer::kDirect);
  // The sweep took 32500 out of its range map only; the owning map still has the record.
  EXPECT_NE(bitmaps_.FindTexture(32500), nullptr);
}

TEST_F(IndexCacheFixture, SweepsRunOnlyAfterMoreThanTheIntervalFromTheClientTick) {
  qx::test::FakeClockSource clock(5000.0);
  Load(31500);
  BitmapIndexCache& cache = bitmaps_.IndexCache();
  // This single lookup is answered by the owning map and leaves no counted use, so the first sweep
  // that really runs will drop the entry.
  bitmaps_.FindTexture(31500);
  qx::client::GetClientTickCount();  // tick 0 here, which stands for "no sweep yet"
  clock.Advance(10.0);
  bitmaps_.SweepCache();  // the first call only starts the clock
  EXPECT_EQ(cache.RangeMapSize(1), 1u);
  // The clock was started at tick 10, so tick 1510 is exactly 1500 later and does not sweep yet;
  // tick 1511 is 1501 later and does.
  clock.Advance(1500.0);
  bitmaps_.SweepCache();
  EXPECT_EQ(cache.RangeMapSize(1), 1u);
  clock.Advance(1.0);
  bitmaps_.SweepCache();
  EXPECT_EQ(cache.RangeMapSize(1), 0u);
}

}  // namespace
}  // namespace qx::assets
