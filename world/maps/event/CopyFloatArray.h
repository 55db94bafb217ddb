// Copies a run of floats (vectors, colours, matrix rows) from one array to
// another; the effect, particle, joint and renderer code copy with it.
#pragma once

namespace qx::world {

// count floats from source to destination; nothing for a null pointer or a
// count that is not positive. Overlapping ranges give what memmove gives.
void CopyFloatArray(const float* source, float* destination, int count);

}  // namespace qx::world
