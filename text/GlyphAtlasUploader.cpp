/*
 * Stores glyph atlas pages as OpenGL textures and lets another store take their place. Atlas code
 * asks for the current uploader on each use and gets the registered one, or the OpenGL one when
 * none is registered. A page's name has meaning only to the uploader that made it, so a change
 * belongs before the first page is created.
 */
#include "text/GlyphAtlasUploader.h"

#include <vector>

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"

namespace qx::text {
namespace {

class GLGlyphAtlasUploader final : public IGlyphAtlasUploader {
 public:
  uint32_t CreatePage(bool colour, int width, int height) override {
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return 0;
    gl::BindTexture(GL_TEXTURE_2D, name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Cleared, not undefined: linear filtering at a glyph's edge reads the
    // gap texels beside it.
    const std::vector<uint8_t> zeros(static_cast<size_t>(width) * height * (colour ? 4 : 1), 0);
    // Rows are tightly packed. With OpenGL's default alignment of 4, a one-byte row 5 wide would
    // be read as 8 bytes and the glyph would come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, colour ? GL_RGBA8 : GL_ALPHA8, width, height, 0, colour ? GL_RGBA : GL_ALPHA,
                 GL_UNSIGNED_BYTE, zeros.data());
    client::graphics::GetGLStateCache().lastBoundTexture = client::graphics::kTextureRebindMarker;
    return name;
  }
  void UploadGlyph(uint32_t page, bool colour, int x, int y, int width, int height, const uint8_t* pixels) override {
    gl::BindTexture(GL_TEXTURE_2D, page);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, colour ? GL_RGBA : GL_ALPHA, GL_UNSIGNED_BYTE, pixels);
    client::graphics::GetGLStateCache().lastBoundTexture = client::graphics::kTextureRebindMarker;
  }
  void DeletePage(uint32_t page) override {
    const GLuint name = page;
    glDeleteTextures(1, &name);
  }
};

// Not owned: a registered uploader must live until it is replaced or null is set.
IGlyphAtlasUploader* g_uploader = nullptr;

}  // namespace

IGlyphAtlasUploader& GetGLGlyphAtlasUploader() {
  // Built on first use, so no OpenGL object is needed when another uploader is registered.
  static GLGlyphAtlasUploader uploader;
  return uploader;
}

IGlyphAtlasUploader& GetGlyphAtlasUploader() {
  return g_uploader != nullptr ? *g_uploader : GetGLGlyphAtlasUploader();
}

void SetGlyphAtlasUploader(IGlyphAtlasUploader* uploader) { g_uploader = uploader; }

}  // namespace qx::text
