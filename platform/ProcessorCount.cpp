/*
 * Counts the CPUs in the calling thread's affinity mask and falls back to the standard library
 * when that fails.
 */
#include "platform/ProcessorCount.h"

#include <sched.h>

#include <thread>

namespace qx::client::platform {

unsigned UsableProcessorCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<unsigned>(count);
  }
  return std::thread::hardware_concurrency();
}

}  // namespace qx::client::platform
