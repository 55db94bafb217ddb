#include "platform/HeapReturn.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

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

}  // namespace heap_return_test
}  // namespace qx::client::platform
