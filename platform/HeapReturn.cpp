/*
 * Sets glibc's malloc thresholds; setting either one also turns off its automatic adjustment,
 * which is what keeps both values fixed.
 */
#include "platform/HeapReturn.h"

#include <malloc.h>

namespace qx::client::platform {

namespace {

constexpr int kMappedBlockBytes = 96 * 1024;
constexpr int kTrimTopBytes = 64 * 1024 * 1024;

}  // namespace

void FixHeapReturnThresholds() {
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kTrimTopBytes);
}

void ReturnFreedHeap() { malloc_trim(0); }

}  // namespace qx::client::platform
