/*
 * Uploads emblem pixels and deletes the resulting textures with direct GL calls. Both functions
 * bypass the shared bind cache, so each one overwrites the cache's record of the bound texture
 * before returning.
 */
#include "graphics/EmblemTexture.h"

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"

namespace qx::client::graphics {

uint32_t CreateMipmappedRgbaTexture(int width, int height, const uint8_t* rgba) {
  if (width <= 0 || height <= 0 || rgba == nullptr) return 0;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // This is context state, not texture state: it stays at 1 after the function returns.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // The context is 3.3 and up, so the driver builds the chain from level 0.
  glGenerateMipmap(GL_TEXTURE_2D);
  GetGLStateCache().lastBoundTexture = kTextureRebindMarker;
  glBindTexture(GL_TEXTURE_2D, 0);
  return name;
}

void DeleteEmblemTexture(uint32_t& name) {
  if (name == 0) return;
  const GLuint gl = name;
  glDeleteTextures(1, &gl);
  // GL may hand out a deleted name again, so a cached match could skip a bind that is needed.
  GetGLStateCache().lastBoundTexture = kTextureRebindMarker;
  name = 0;
}

}  // namespace qx::client::graphics
