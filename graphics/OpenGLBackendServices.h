// The backend services over OpenGL: textures through the upload and
// anisotropy functions, the image table fed from video frames and other
// pixel sources, the screen quad, the render-path switches, and the drawers
// that stream compatibility and terrain batches on a 3.3 context. The model
// renderer sits above the device: it registers its backend and executor,
// which the services hand on when they are configured.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/CompatBatchDrawer.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/Render3DBackendHolder.h"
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

// The model renderer over OpenGL: the backend for the Render3D holder and
// the executor of the skinned-model programs (neither owned). Either may be
// null: the holder then has no backend, the executor registry its null one.
struct OpenGLModelRenderer {
  IRender3DBackend* backend = nullptr;
  qx::glmodel::IModelRenderExecutor* executor = nullptr;
};

// Registers the renderer the services hand on from their next Configure (an
// empty one unregisters). The boot registers the model renderer's; without
// one the holder gets no backend, so models keep the immediate path and
// command lists are refused.
void SetOpenGLModelRenderer(const OpenGLModelRenderer& renderer);
// True while a backend or an executor is registered.
bool OpenGLModelRendererRegistered();

class OpenGLBackendServices final : public IGraphicsBackendServices {
 public:
  int IsAvailable() const override { return 1; }
  const char* Name() const override { return "OpenGL"; }
  // Stores and applies the switches and logs them, and hands the registered
  // model renderer to the Render3D holder and the executor registry, the
  // executor enabled by modelBatch; does not make these services the active ones.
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
  uint32_t ImageTexture(ImageHandle handle) const override;
  bool LoadTextureFile(const std::string& path, TextureFileInfo& info) override;

  // The record behind a handle; null for 0 or a handle beyond the table.
  const ImageRecord* FindImage(ImageHandle handle) const;
  // The streaming drawer of compatibility batch commands.
  CompatBatchDrawer& BatchDrawer() { return batchDrawer_; }
  // The buffer cache of terrain batch commands.
  TerrainBufferCache& TerrainCache() { return terrainCache_; }

 private:
  void UploadImagePixels(ImageRecord& record, const ImageDesc& desc);

  GraphicsBackendFlags flags_;
  CompatBatchDrawer batchDrawer_;
  TerrainBufferCache terrainCache_;
  std::vector<ImageRecord> images_;
  std::vector<ImageHandle> freeHandles_;
};

// The process-wide OpenGL services, created empty on first use.
OpenGLBackendServices& GetOpenGLBackendServices();

}  // namespace qx::client::graphics::backends::opengl
