/*
 * Copies a run of floats in one call: by memcpy when the two ranges are apart, else element by
 * element in a direction chosen from their order.
 */
#include "world/maps/event/CopyFloatArray.h"

#include <cstring>
#include <functional>

namespace qx::world {

void CopyFloatArray(const float* source, float* destination, int count) {
  if (source == nullptr || destination == nullptr || count <= 0 || source == destination) return;
  const size_t n = static_cast<size_t>(count);
  const std::less<const float*> before;
  const bool apart = !before(source, destination + n) || !before(destination, source + n);
  if (apart) {
    std::memcpy(destination, source, n * sizeof(float));
    return;
  }
  // Overlapping: walk away from the side the copy writes into first.
  if (before(destination, source)) {
    for (size_t i = 0; i < n; ++i) destination[i] = source[i];
  } else {
    // With destination = source + 1, index 2 is copied before index 1 is written over source[2].
    for (size_t i = n; i-- > 0;) destination[i] = source[i];
  }
}

}  // namespace qx::world
