// The device-level texture and image services the rest of the client reaches
// without knowing the graphics API, and the four render-path switches decided
// once when the device has created its context.
#pragma once

#include <cstdint>
#include <string>

namespace qx::client::graphics {

// The render-path switches, one byte each in this order.
struct GraphicsBackendFlags {
  bool modernRender = false;
  bool modelBatch = false;
  bool compatibilityBatch = false;
  bool terrainBufferCache = false;
};

// Raw pixels for a new texture: the texture name is written through name.
struct TextureUploadDesc {
  uint32_t* name = nullptr;
  int components = 4;  // 3 RGB, 4 RGBA
  int width = 0;
  int height = 0;
  const uint8_t* pixels = nullptr;
  uint32_t filter = 0;  // GL filter enum
  uint32_t wrap = 0;    // GL wrap enum
};

// Pixel formats of images.
enum ImagePixelFormat : int32_t {
  kImageRgb = 0,      // 3 bytes per pixel
  kImageRgba = 1,     // 4 bytes per pixel
  kImageYuv420 = 2,   // three planes, chroma at half width and height
};

// A pixel source for CreateImage and UpdateImage; read during the call only.
struct ImageDesc {
  int32_t width = 0;
  int32_t height = 0;
  int32_t format = kImageRgb;
  const uint8_t* plane0 = nullptr;  // the pixels, or the luma plane
  const uint8_t* plane1 = nullptr;  // Cb
  const uint8_t* plane2 = nullptr;  // Cr
  int32_t pitch0 = 0;               // row pitches in bytes
  int32_t pitch1 = 0;
  int32_t pitch2 = 0;
};

// A textured rectangle in the units of the current projection; (s0, t0) is
// the texture coordinate of the left-top corner, (s1, t1) of the right-bottom.
struct TexturedQuad {
  uint32_t texture = 0;
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float s0 = 0.0f;
  float t0 = 0.0f;
  float s1 = 1.0f;
  float t1 = 1.0f;
};

// A BGRA frame for a texture the caller keeps; name 0 creates one.
struct BgraTextureDesc {
  uint32_t* name = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  const uint8_t* pixels = nullptr;  // tightly packed
};

// What LoadTextureFile made.
struct TextureFileInfo {
  int32_t width = 0;
  int32_t height = 0;
  uint32_t name = 0;
};

// Image handles: the table position plus one; 0 means no image.
using ImageHandle = uint32_t;

class IGraphicsBackendServices {
 public:
  virtual ~IGraphicsBackendServices() = default;
  // 1 when a real backend answers, 0 for the null one.
  virtual int IsAvailable() const = 0;
  // The backend's name ("OpenGL", "None").
  virtual const char* Name() const = 0;
  // Stores the switches (the OpenGL backend also applies them).
  virtual void Configure(const GraphicsBackendFlags& flags) = 0;
  // The stored switches.
  virtual const GraphicsBackendFlags* Config() const = 0;
  // Deletes the texture and forgets it for anisotropic filtering.
  virtual void DeleteTexture(uint32_t* name) = 0;
  // Creates a texture from raw pixels.
  virtual void UploadTexture(const TextureUploadDesc& desc) = 0;
  // Replaces the caller's texture with a BGRA frame, creating it when its name is 0.
  virtual void CreateOrUpdateBgraTexture(const BgraTextureDesc& desc) = 0;
  // Draws one textured rectangle with the current colour.
  virtual void DrawTexturedQuad(const TexturedQuad& quad) = 0;
  // A new image holding the pixels; 0 for an invalid description.
  virtual ImageHandle CreateImage(const ImageDesc& desc) = 0;
  // Replaces the image's pixels with a description of the same size and format.
  virtual void UpdateImage(ImageHandle handle, const ImageDesc& desc) = 0;
  // Frees the image; its handle is the next one given out.
  virtual void DestroyImage(ImageHandle handle) = 0;
  // Draws the whole image into the rectangle.
  virtual void DrawImage(ImageHandle handle, float x, float y, float width, float height) = 0;
  // The GL texture that holds the image (its rows top down, clamped and
  // filtered linearly); 0 when there is none to draw with directly.
  virtual uint32_t ImageTexture(ImageHandle) const { return 0; }
  // Loads a texture file (a data path); false when it could not be loaded.
  virtual bool LoadTextureFile(const std::string& path, TextureFileInfo& info) = 0;
};

// Answers every call harmlessly: no textures, no images.
class NullBackendServices final : public IGraphicsBackendServices {
 public:
  int IsAvailable() const override { return 0; }
  const char* Name() const override { return "None"; }
  void Configure(const GraphicsBackendFlags& flags) override { flags_ = flags; }
  const GraphicsBackendFlags* Config() const override { return &flags_; }
  void DeleteTexture(uint32_t*) override {}
  void UploadTexture(const TextureUploadDesc&) override {}
  void CreateOrUpdateBgraTexture(const BgraTextureDesc&) override {}
  void DrawTexturedQuad(const TexturedQuad&) override {}
  ImageHandle CreateImage(const ImageDesc&) override { return 0; }
  void UpdateImage(ImageHandle, const ImageDesc&) override {}
  void DestroyImage(ImageHandle) override {}
  void DrawImage(ImageHandle, float, float, float, float) override {}
  bool LoadTextureFile(const std::string& path, TextureFileInfo& info) override;

 private:
  GraphicsBackendFlags flags_;
};

// The active services; the null services until a backend is set. Never null.
IGraphicsBackendServices& GetGraphicsBackendServices();
// Makes the services active (not owned); null makes the null services active.
void SetGraphicsBackendServices(IGraphicsBackendServices* services);
// True while services other than the null ones are active.
bool GraphicsBackendServicesRegistered();
// The process-wide null services.
NullBackendServices& GetNullBackendServices();

// Stores the switches in the OpenGL services, applies them, logs them and
// makes the OpenGL services active. The device calls it once its context exists.
void ConfigureDefaultGraphicsBackend(const GraphicsBackendFlags& flags);

}  // namespace qx::client::graphics
