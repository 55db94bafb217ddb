// A picture the sample writers wrote in its game-folder wrapping (.OZT, .OZJ
// and the rest: a short prefix before the image file), read back and
// decoded to RGBA for a test to look at its texels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/StbImage.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

// False when the file is missing, holds no more than its prefix, or does
// not decode.
inline bool ReadWrappedPicture(const TempGameFolder& folder, const std::string& relative,
                               client::graphics::DecodedImage& image) {
  const std::vector<uint8_t> wrapped = folder.ReadFile(relative);
  if (wrapped.size() <= kOztPrefix) return false;
  return client::graphics::DecodeImage(wrapped.data() + kOztPrefix, wrapped.size() - kOztPrefix, 4, 4096, image) ==
         client::graphics::ImageDecodeResult::kOk;
}

}  // namespace qx::test
