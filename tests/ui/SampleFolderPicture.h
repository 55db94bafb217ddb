// A picture of the sample folder (the minimal game folder the fixture writers
// make, as ./setup.sh shows it) loaded under a texture number, so a pixel
// test draws what a player sees rather than a picture of its own.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::ui::kittest {

// relative: the wrapped file under the folder ("Data/Interface/x.OZJ" or .OZT).
inline bool LoadSampleFolderPicture(int32_t number, const std::string& relative) {
  std::ifstream in(test::MinimalGameFolderTemplate() / relative, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const bool jpeg = relative.size() > 4 && relative.compare(relative.size() - 4, 4, ".OZJ") == 0;
  const size_t prefix = jpeg ? test::kOzjPrefix : test::kOztPrefix;
  if (bytes.size() <= prefix) return false;
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  table.UnloadImage(number, true);
  return table.LoadImageFromMemory(number, bytes.data() + prefix, bytes.size() - prefix,
                                   relative + (jpeg ? ".jpg" : ".tga"), GL_NEAREST, GL_CLAMP_TO_EDGE);
}

}  // namespace qx::ui::kittest
