/*
 * Makes GL textures for the HTML engine from two kinds of source the game adds: regions of
 * textures already on the GPU and image files behind a wrapper header. LoadTexture chooses by the
 * source text and sends region sources to LoadGlTextureRegion. Both paths end alike: RGBA pixels
 * are premultiplied, uploaded as a new texture, and the earlier 2D binding is put back. They need
 * the GL context current on the calling thread.
 */
#include "html/RmlRenderInterface.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "graphics/GL.h"
#include "graphics/StbImage.h"
#include "platform/ClientLogWrite.h"

namespace qxrml {

namespace {

constexpr int kMaxImageSide = 4096;

// The trailing four characters ".oz" + letter, A-Z lowered.
char WrappedImageKind(const std::string& name) {
  // A name that is nothing but the four-character extension doesn't count; "a.OZJ" gives 'j'.
  if (name.size() <= 4) return 0;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  const size_t n = name.size();
  if (name[n - 4] != '.' || lower(name[n - 3]) != 'o' || lower(name[n - 2]) != 'z') return 0;
  const char kind = lower(name[n - 1]);
  return kind == 't' || kind == 'j' ? kind : 0;
}

}  // namespace

unsigned RenderInterface::LoadGlTextureRegion(int& width, int& height, const std::string& text) {
  GlTextureSource source;
  std::string why;
  if (!ParseGlTextureSource(text, source, why)) {
    ::ClientLogWrite("[RMLUI] gltex recusado (%s): %.120s\r\n", why.c_str(), text.c_str());
    return 0;
  }
  // Rejects names that GL doesn't know as textures, such as one already deleted, before anything
  // is bound.
  if (glIsTexture(source.texture) != GL_TRUE) return 0;
  // The caller's binding is saved and restored around the size query, so its drawing state doesn't
  // change.
  GLint previousTexture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
  qx::gl::BindTexture(GL_TEXTURE_2D, source.texture);
  GLint w = 0, h = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  qx::gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
  TexelRegion region;
  // Checked before the pixel buffer is sized, so the region's dimensions come from a texture
  // within the limits.
  if (w <= 0 || h <= 0 || w > kMaxGlTextureSide || h > kMaxGlTextureSide || !ComputeTexelRegion(source, w, h, region))
    return 0;

  // Only the region's texels come back: the texture is read through a
  // framebuffer of its own, so a small icon of a large sheet costs its size.
  std::vector<uint8_t> pixels(static_cast<size_t>(region.width) * region.height * 4);
  GLint previousRead = 0, previousPack = 4;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
  glGetIntegerv(GL_PACK_ALIGNMENT, &previousPack);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.texture, 0);
  const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // Rows must come back without padding to fit the buffer. With an alignment of 8, a region 3
    // texels wide would take 16 bytes a row instead of 12 and run past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, previousPack);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
  glDeleteFramebuffers(1, &framebuffer);
  // Tested only after the framebuffer is unbound and deleted, so the failing path leaves nothing
  // behind.
  if (!complete) return 0;
  qx::rml::PremultiplyAlpha(pixels.data(), pixels.size() / 4);
  const GLint keep = previousTexture;
  const unsigned texture = qx::rml::UploadRgbaTexture(pixels.data(), region.width, region.height);
  qx::gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(keep));
  // The outputs are written on success only; earlier returns leave them as they were.
  width = region.width;
  height = region.height;
  return texture;
}

int RenderInterface::LoadTexture(const std::string& source, const qx::rml::FileReader& reader, qx::rml::RmlImage& out) {
  // The prefix may sit anywhere in the source, and whatever stands before it is dropped.
  const size_t token = source.size() >= kGlTexturePrefix.size() ? source.find(kGlTexturePrefix) : std::string::npos;
  if (token != std::string::npos) {
    out.texture = LoadGlTextureRegion(out.width, out.height, source.substr(token));
    return out.texture != 0 ? 1 : 0;
  }
  const char kind = WrappedImageKind(source);
  if (kind == 0) return -1;
  std::string bytes;
  if (!reader || !reader(source, bytes)) {
    ::ClientLogWrite("[RMLUI] textura nao encontrada: %.200s\r\n", source.c_str());
    return 0;
  }
  const size_t header = kind == 't' ? 4 : 24;
  // A file no longer than its header is passed whole, which also keeps the subtraction below from
  // wrapping: for 'j', 24 bytes skip none and 25 skip 24.
  const size_t skip = bytes.size() > header ? header : 0;
  qx::client::graphics::DecodedImage decoded;
  const auto result = qx::client::graphics::DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()) + skip,
                                                        bytes.size() - skip, 4, kMaxImageSide, decoded);
  // Unlike a missing file, one that doesn't decode returns -1, which leaves it to the engine's own
  // loader.
  if (result != qx::client::graphics::ImageDecodeResult::kOk || decoded.width <= 0 || decoded.height <= 0) return -1;
  qx::rml::PremultiplyAlpha(decoded.pixels.data(), decoded.pixels.size() / 4);
  GLint previousTexture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
  out.texture = qx::rml::UploadRgbaTexture(decoded.pixels.data(), decoded.width, decoded.height);
  qx::gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
  out.width = decoded.width;
  out.height = decoded.height;
  return 1;
}

}  // namespace qxrml
