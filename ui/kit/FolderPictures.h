// Pictures the interface decodes from the bytes of an image file of the game
// folder (PNG among them, which the loading by extension does not read) into
// a fixed texture number, registered under the file's own name.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui {

// Reads "Data\" + name and decodes it into the number with linear filtering
// and edge clamping; true at once when the number is loaded already. False,
// with nothing loaded, when the file is missing, empty or does not decode.
bool LoadFolderPicture(int32_t number, const std::string& name);
// Whether the number holds a decoded picture.
bool FolderPictureLoaded(int32_t number);

}  // namespace qx::ui
