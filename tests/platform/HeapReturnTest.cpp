#include "platform/HeapReturn.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace qx::client::platform {
namespace heap_return_test {

// Seen from outside, so the compiler keeps the blocks the test allocates.
void* volatile g_heapTestBlock = nullptr;

// The allocator's own rule lifts its mapping threshold to the size of each
// mapped block freed; after a world's 8 MiB buffer went, a 2 MiB one would
// come from the heap and its pages stay resident once freed. With the fixed
// thresholds (and the heap's free top kept below 1 MiB) it is mapped on its
// own and given back whole.
TEST(HeapReturnTest, ABlockBelowAFreedLargerOneIsStillMappedAndGivenBack) {
  FixHeapReturnThresholds();
  void* world = std::malloc(size_t{8} << 20);
  ASSERT_NE(world, nullptr);
  std::memset(world, 1, size_t{8} << 20);
  g_heapTestBlock = world;
  std::free(world);

  const size_t before = mallinfo2().hblks;
  void* block = std::malloc(size_t{2} << 20);
  ASSERT_NE(block, nullptr);
  std::memset(block, 2, size_t{2} << 20);
  g_heapTestBlock = block;
  EXPECT_EQ(mallinfo2().hblks, before + 1) << "the block is mapped on its own";
  std::free(block);
  EXPECT_EQ(mallinfo2().hblks, before) << "and unmapped when freed";
}

// A frame's transient blocks, from the smallest mapped on its own to one
// just below the old threshold: once the free blocks the heap already has
// are taken, each further one is mapped on its own instead of growing the
// heap, and unmapped when freed.
TEST(HeapReturnTest, AFramesTransientBlocksNeverGrowTheHeap) {
  FixHeapReturnThresholds();
  for (const size_t bytes : {size_t{96} << 10, size_t{100} << 10, (size_t{256} << 10) - 64}) {
    const struct mallinfo2 before = mallinfo2();
    std::vector<void*> blocks;
    blocks.reserve(512);
    while (blocks.size() < 512 && mallinfo2().hblks == before.hblks) {
      blocks.push_back(std::malloc(bytes));
      ASSERT_NE(blocks.back(), nullptr);
      std::memset(blocks.back(), 4, bytes);
      g_heapTestBlock = blocks.back();
    }
    EXPECT_EQ(mallinfo2().hblks, before.hblks + 1) << bytes << " bytes are mapped once the heap has no room";
    EXPECT_LE(mallinfo2().arena, before.arena) << bytes << " bytes grew the heap";
    for (void* block : blocks) std::free(block);
    EXPECT_EQ(mallinfo2().hblks, before.hblks) << bytes << " bytes are unmapped when freed";
  }
}

// The software rasterizer's command bins, 64 KiB and a page each, a frame's
// worth taken, freed at the scene's end and taken again by the next: the
// second frame's come from the heap the first left, none mapped on its own
// and the heap no larger, and the free top they left stays for them.
TEST(HeapReturnTest, AFramesRasterBinsAreTakenAgainFromTheHeapTheLastFrameLeft) {
  FixHeapReturnThresholds();
  constexpr size_t kBin = (size_t{64} << 10) + 4096;
  constexpr int kBins = 160;
  const auto frame = [&](std::vector<void*>& bins) {
    for (int i = 0; i < kBins; ++i) {
      bins.push_back(std::malloc(kBin));
      ASSERT_NE(bins.back(), nullptr);
      std::memset(bins.back(), 5, kBin);
      g_heapTestBlock = bins.back();
    }
  };
  std::vector<void*> first, second;
  const size_t mappedBefore = mallinfo2().hblks;
  ASSERT_NO_FATAL_FAILURE(frame(first));
  EXPECT_EQ(mallinfo2().hblks, mappedBefore) << "a bin was mapped on its own";
  for (void* bin : first) std::free(bin);
  const struct mallinfo2 between = mallinfo2();
  EXPECT_GE(between.fordblks, kBins * kBin) << "the freed bins were handed back at once";
  ASSERT_NO_FATAL_FAILURE(frame(second));
  EXPECT_EQ(mallinfo2().hblks, mappedBefore) << "a bin of the next frame was mapped on its own";
  EXPECT_EQ(mallinfo2().arena, between.arena) << "the next frame grew the heap";
  for (void* bin : second) std::free(bin);
}

// Whole pages of the free block from address on that are resident (none
// where the heap's top gave them back and they are no longer mapped).
size_t ResidentPagesInside(const void* address, size_t bytes) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = (reinterpret_cast<uintptr_t>(address) + page - 1) / page * page;
  const uintptr_t end = (reinterpret_cast<uintptr_t>(address) + bytes) / page * page;
  if (end <= first) return 0;
  std::vector<unsigned char> resident((end - first) / page);
  if (mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) return 0;
  size_t count = 0;
  for (unsigned char flags : resident) count += flags & 1;
  return count;
}

// A world load frees blocks below the mapping size all over the heap, each
// under a block that stays (the next world's, a cache entry): the heap's
// top cannot shrink, so freeing alone leaves their pages resident, and they
// go back only when handed back.
TEST(HeapReturnTest, FreedBlocksUnderBlocksThatStayGiveTheirPagesBack) {
  FixHeapReturnThresholds();
  constexpr size_t kBlock = 48 * 1024;
  constexpr int kBlocks = 64;
  std::vector<void*> freed, kept;
  for (int i = 0; i < kBlocks; ++i) {
    void* block = std::malloc(kBlock);
    ASSERT_NE(block, nullptr);
    std::memset(block, 3, kBlock);
    freed.push_back(block);
    kept.push_back(std::malloc(64));
    g_heapTestBlock = kept.back();
  }
  for (void* block : freed) std::free(block);
  // The block's first and last pages may hold the allocator's own words.
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  size_t before = 0;
  for (void* block : freed) before += ResidentPagesInside(static_cast<char*>(block) + page, kBlock - 2 * page);
  ASSERT_GT(before, 0u) << "freeing alone handed the pages back already";

  ReturnFreedHeap();
  size_t after = 0;
  for (void* block : freed) after += ResidentPagesInside(static_cast<char*>(block) + page, kBlock - 2 * page);
  EXPECT_EQ(after, 0u) << before << " pages were resident before";
  for (void* block : kept) std::free(block);
}

}  // namespace heap_return_test
}  // namespace qx::client::platform
