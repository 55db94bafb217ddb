// The GL texture names behind texture-table numbers. The table lives above
// the device and registers the reader when it is created; without one every
// number reads GL texture 0, the name of the table's error record.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

using TextureNameReader = uint32_t (*)(int32_t number);

// The GL name of a texture-table number through the registered reader; 0
// without one. Main thread only.
uint32_t GLTextureNameOf(int32_t number);
// Registers the reader (null: none) and gives back the one it replaces.
TextureNameReader SetTextureNameReader(TextureNameReader reader);
// True while a reader is registered.
bool TextureNameReaderRegistered();

// The file name (with its folder path) of a loaded texture-table number,
// null when none is loaded there or no reader is registered.
using TextureFileNameReader = const char* (*)(int32_t number);
const char* TextureFileNameOf(int32_t number);
TextureFileNameReader SetTextureFileNameReader(TextureFileNameReader reader);

// The channel count (3 or 4) of a loaded texture-table number, 0 when none is
// loaded there or no reader is registered.
using TextureChannelsReader = int (*)(int32_t number);
int TextureChannelsOf(int32_t number);
TextureChannelsReader SetTextureChannelsReader(TextureChannelsReader reader);

}  // namespace qx::client::graphics
