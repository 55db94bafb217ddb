/*
 * Forwards the texture table's requests to the graphics backend services, which are looked up anew
 * on each call and not kept here.
 */
#include "assets/TextureBackend.h"

#include "graphics/GraphicsBackendServices.h"

namespace qx::assets {

namespace gfx = qx::client::graphics;

uint32_t GraphicsServicesTextureBackend::CreateTexture(int components, int width, int height, const uint8_t* pixels,
                                                       int filter, int wrap) {
  // Stays 0 unless the upload writes a name through desc.name, so 0 tells the caller that no
  // texture was made.
  uint32_t name = 0;
  gfx::TextureUploadDesc desc;
  desc.name = &name;
  desc.components = components;
  desc.width = width;
  desc.height = height;
  desc.pixels = pixels;
  desc.filter = static_cast<uint32_t>(filter);
  desc.wrap = static_cast<uint32_t>(wrap);
  gfx::GetGraphicsBackendServices().UploadTexture(desc);
  return name;
}

void GraphicsServicesTextureBackend::DeleteTexture(uint32_t name) {
  // 0 means no texture, so the result of a failed CreateTexture may be passed in.
  if (name == 0) return;
  gfx::GetGraphicsBackendServices().DeleteTexture(&name);
}

bool GraphicsServicesTextureBackend::LoadTextureContainer(const std::string& path, uint32_t& name, int& width,
                                                          int& height) {
  gfx::TextureFileInfo info;
  // On failure the caller's name and size keep their old values.
  if (!gfx::GetGraphicsBackendServices().LoadTextureFile(path, info)) return false;
  name = info.name;
  width = info.width;
  height = info.height;
  return true;
}

ITextureBackend& GetGraphicsServicesTextureBackend() {
  static GraphicsServicesTextureBackend backend;
  return backend;
}

}  // namespace qx::assets
