// Where the glyph atlas puts its pages and glyph bitmaps: OpenGL textures in
// the client, a recording store in tests that lay out and pack without GL.
#pragma once

#include <cstdint>

namespace qx::text {

class IGlyphAtlasUploader {
 public:
  virtual ~IGlyphAtlasUploader() = default;
  // Makes a cleared page texture (RGBA8 for colour, ALPHA8 otherwise); 0 on failure.
  virtual uint32_t CreatePage(bool colour, int width, int height) = 0;
  // Writes a tight width x height block (4 or 1 bytes per pixel) at (x, y).
  virtual void UploadGlyph(uint32_t page, bool colour, int x, int y, int width, int height,
                           const uint8_t* pixels) = 0;
  // Deletes a page texture made by CreatePage.
  virtual void DeletePage(uint32_t page) = 0;
};

// The OpenGL uploader: linear filtering, clamped edges, GL_MODULATE.
IGlyphAtlasUploader& GetGLGlyphAtlasUploader();

// The current uploader; the GL one until another is registered (null restores it).
IGlyphAtlasUploader& GetGlyphAtlasUploader();
void SetGlyphAtlasUploader(IGlyphAtlasUploader* uploader);

}  // namespace qx::text
