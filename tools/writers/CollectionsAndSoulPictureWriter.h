// Generated stand-ins for the collections window's two atlases
// ("Interface\Collections\collections_ui.tga" and "collections_cv.tga")
// and the soul points window's two ("Interface\SoulSystem\soul_ui.tga" and
// "soul_icons.tga"): flat boxes, frames and marks at the texel rectangles
// the windows cut, so the sample shows both windows with their pictures.
#pragma once

#include <filesystem>

namespace qx::test {

void WriteCollectionsAndSoulPictures(const std::filesystem::path& root);

}  // namespace qx::test
