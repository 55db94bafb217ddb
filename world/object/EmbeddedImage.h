// A picture built into the program: the bytes of a complete image file the
// build writes into a source file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::world {

struct EmbeddedImage {
  const uint8_t* data = nullptr;
  size_t size = 0;
};

}  // namespace qx::world
