// The texture work the texture table asks of the graphics side: create a
// texture from pixels, delete one, load a texture container file.
#pragma once

#include <cstdint>
#include <string>

namespace qx::assets {

class ITextureBackend {
 public:
  virtual ~ITextureBackend() = default;
  // Creates a texture from tightly packed unsigned-byte pixels (components 3
  // or 4) with GL filter and wrap; returns its name, 0 when none was made.
  virtual uint32_t CreateTexture(int components, int width, int height, const uint8_t* pixels, int filter,
                                 int wrap) = 0;
  // Deletes a texture this backend made.
  virtual void DeleteTexture(uint32_t name) = 0;
  // Loads a texture container file (a data path) into a new texture; false
  // when it cannot be loaded. Level 0's size goes to width and height.
  virtual bool LoadTextureContainer(const std::string& path, uint32_t& name, int& width, int& height) = 0;
};

// Over the current graphics backend services (no textures while the null
// services are active).
class GraphicsServicesTextureBackend final : public ITextureBackend {
 public:
  uint32_t CreateTexture(int components, int width, int height, const uint8_t* pixels, int filter,
                         int wrap) override;
  void DeleteTexture(uint32_t name) override;
  bool LoadTextureContainer(const std::string& path, uint32_t& name, int& width, int& height) override;
};

// The process-wide backend over the graphics backend services.
ITextureBackend& GetGraphicsServicesTextureBackend();

}  // namespace qx::assets
