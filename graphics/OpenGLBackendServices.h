// The backend services over OpenGL: textures through the upload and
// anisotropy functions, the image table fed from video frames and other
// pixel sources, the screen quad, the render-path switches, and the drawers
// that stream compatibility and terrain batches on a 3.3 context.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/CompatBatchDrawer.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLRender3DBackend.h"
#include "graphics/TerrainBufferCache.h"

namespace qx::client::graphics::backends::opengl {

// One image of the table; a free record holds format 2 and no texture.
struct ImageRecord {
  bool inUse = false;
  int32_t format = kImageYuv420;
  uint32_t texture = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> conversion;  // RGBA staging for YUV frames
};

class OpenGLBackendServices final : public IGraphicsBackendServices {
 public:
  int IsAvailable() const override { return 1; }
  const char* Name() const override { return "OpenGL"; }
  // Stores and applies the switches and logs them; does not make these
  // services the active ones.
  void Configure(const GraphicsBackendFlags& flags) override;
  const GraphicsBackendFlags* Config() const override { return &flags_; }
  void DeleteTexture(uint32_t* name) override;
  void UploadTexture(const TextureUploadDesc& desc) override;
  void CreateOrUpdateBgraTexture(const BgraTextureDesc& desc) override;
  void DrawTexturedQuad(const TexturedQuad& quad) override;
  ImageHandle CreateImage(const ImageDesc& desc) override;
  void UpdateImage(ImageHandle handle, const ImageDesc& desc) override;
  void DestroyImage(ImageHandle handle) override;
  void DrawImage(ImageHandle handle, float x, float y, float width, float height) override;
  bool LoadTextureFile(const std::string& path, TextureFileInfo& info) override;

  // The record behind a handle; null for 0 or a handle beyond the table.
  const ImageRecord* FindImage(ImageHandle handle) const;
  // The model backend handed to the Render3D holder.
  OpenGLRender3DBackend& Render3DBackend() { return render3D_; }
  // The streaming drawer of compatibility batch commands.
  CompatBatchDrawer& BatchDrawer() { return batchDrawer_; }
  // The buffer cache of terrain batch commands.
  TerrainBufferCache& TerrainCache() { return terrainCache_; }

 private:
  void UploadImagePixels(ImageRecord& record, const ImageDesc& desc);

  GraphicsBackendFlags flags_;
  OpenGLRender3DBackend render3D_;
  CompatBatchDrawer batchDrawer_;
  TerrainBufferCache terrainCache_;
  std::vector<ImageRecord> images_;
  std::vector<ImageHandle> freeHandles_;
};

// The process-wide OpenGL services, created empty on first use.
OpenGLBackendServices& GetOpenGLBackendServices();

}  // namespace qx::client::graphics::backends::opengl
