// Free functions through which game code reaches the images of the current
// graphics backend services without holding them.
#pragma once

#include "graphics/GraphicsBackendServices.h"

namespace qx::client::graphics {

ImageHandle CreateBackendImage(const ImageDesc& desc);
void UpdateBackendImage(ImageHandle handle, const ImageDesc& desc);
void DestroyBackendImage(ImageHandle handle);
void DrawBackendImage(ImageHandle handle, float x, float y, float width, float height);
uint32_t BackendImageTexture(ImageHandle handle);

}  // namespace qx::client::graphics
