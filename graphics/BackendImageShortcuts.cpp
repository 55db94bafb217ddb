/*
 * Forwards each image call to the services that GetGraphicsBackendServices returns at that moment.
 * Nothing is kept here, so a handle goes to the services current at the call, not to those that
 * created it.
 */
#include "graphics/BackendImageShortcuts.h"

namespace qx::client::graphics {

ImageHandle CreateBackendImage(const ImageDesc& desc) { return GetGraphicsBackendServices().CreateImage(desc); }

void UpdateBackendImage(ImageHandle handle, const ImageDesc& desc) {
  GetGraphicsBackendServices().UpdateImage(handle, desc);
}

void DestroyBackendImage(ImageHandle handle) { GetGraphicsBackendServices().DestroyImage(handle); }

void DrawBackendImage(ImageHandle handle, float x, float y, float width, float height) {
  GetGraphicsBackendServices().DrawImage(handle, x, y, width, height);
}

uint32_t BackendImageTexture(ImageHandle handle) { return GetGraphicsBackendServices().ImageTexture(handle); }

}  // namespace qx::client::graphics
