/*
 * Turns raw pixels or DDS data into GL textures and returns the new name through a reference. A
 * file is read, parsed by ReadDds and handed to UploadCompressedTexture, which uploads its levels
 * in their stored block format. Both creation paths need a current GL context and leave the active
 * unit's 2D binding at 0 instead of restoring the earlier one. Only raw textures with a mipmapping
 * filter join the anisotropy set.
 */
#include "graphics/TextureUpload.h"

#include <vector>

#include "graphics/TextureAnisotropy.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

void CreateTextureFromPixels(GLuint& name, int components, int width, int height, const uint8_t* pixels,
                             GLenum filter, GLenum wrap) {
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Pixel rows are tightly packed; RGB rows of 1 or 2 texels are not 4-byte aligned.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The component count doubles as the internal format, where legacy GL accepts 3 and 4. Any count
  // other than 4 has the source read as RGB.
  glTexImage2D(GL_TEXTURE_2D, 0, components, width, height, 0, components == 4 ? GL_RGBA : GL_RGB,
               GL_UNSIGNED_BYTE, pixels);
  // The environment mode belongs to the active texture unit, not to the texture, so it stays in
  // effect after the unbind.
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

  // Only level 0 exists here, so a mipmapping filter would leave the texture incomplete. The plain
  // filter is set now, and SetTextureAnisotropy builds the levels and switches the filter when a
  // higher level applies.
  GLenum sampled = filter;
  switch (filter) {
    case GL_NEAREST_MIPMAP_NEAREST:
    case GL_NEAREST_MIPMAP_LINEAR:
      sampled = GL_NEAREST;
      TrackMipmappedTexture(name, sampled);
      break;
    case GL_LINEAR_MIPMAP_NEAREST:
    case GL_LINEAR_MIPMAP_LINEAR:
      sampled = GL_LINEAR;
      TrackMipmappedTexture(name, sampled);
      break;
    default:
      break;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(sampled));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(sampled));

  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
  if (wrap == GL_CLAMP_TO_BORDER) {
    // In an RGBA texture, lookups past the edge read, or blend towards, zero alpha.
    const GLfloat transparent[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, transparent);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

bool LoadTextureFileGli(const std::string& path, GLuint& name, int* width, int* height) {
  std::vector<uint8_t> bytes;
  // Reading and parsing come before any output is written, so on failure name, width and height
  // keep their old values.
  if (!data::ReadDataFile(path, bytes)) return false;
  DdsTexture texture;
  const DdsResult result = ReadDds(bytes, texture);
  if (result != DdsResult::kOk) {
    ClientLogWrite("[DDS] %s: %s\r\n", path.c_str(), DdsResultText(result));
    return false;
  }
  if (width) *width = static_cast<int>(texture.Width());
  if (height) *height = static_cast<int>(texture.Height());
  UploadCompressedTexture(name, texture);
  return true;
}

GLenum CompressedInternalFormat(DdsFormat format) {
  // The sRGB formats need their own enums so that sampling decodes them to linear values. BC1 uses
  // the RGBA variant, which keeps its one-bit alpha.
  switch (format) {
    case DdsFormat::kBc1:
      return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    case DdsFormat::kBc1Srgb:
      return GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT1_EXT;
    case DdsFormat::kBc2:
      return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
    case DdsFormat::kBc2Srgb:
      return GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT3_EXT;
    case DdsFormat::kBc3:
      return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    case DdsFormat::kBc3Srgb:
      return GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT;
    case DdsFormat::kBc4:
      return GL_COMPRESSED_RED_RGTC1;
    case DdsFormat::kBc4Snorm:
      return GL_COMPRESSED_SIGNED_RED_RGTC1;
    case DdsFormat::kBc5:
      return GL_COMPRESSED_RG_RGTC2;
    case DdsFormat::kBc5Snorm:
      return GL_COMPRESSED_SIGNED_RG_RGTC2;
    case DdsFormat::kBc6hUfloat:
      return GL_COMPRESSED_RGB_BPTC_UNSIGNED_FLOAT;
    case DdsFormat::kBc6hSfloat:
      return GL_COMPRESSED_RGB_BPTC_SIGNED_FLOAT;
    case DdsFormat::kBc7:
      return GL_COMPRESSED_RGBA_BPTC_UNORM;
    case DdsFormat::kBc7Srgb:
      return GL_COMPRESSED_SRGB_ALPHA_BPTC_UNORM;
  }
  // Reached only by a value outside the listed formats; the switch has no default, so compilers
  // can warn about an enumerator without a case.
  return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
}

void UploadCompressedTexture(GLuint& name, const DdsTexture& texture) {
  const GLenum internalFormat = CompressedInternalFormat(texture.format);
  const GLsizei levelCount = static_cast<GLsizei>(texture.levels.size());
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  // Ends the chain at the last stored level, 9 for ten levels, so a chain that stops before 1 x 1
  // does not count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levelCount - 1);
  // Channels pass through unchanged: a one-channel BC4 texture samples as red with zero green and
  // blue, not as grey.
  const GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  // Linear without mipmapping: the stored levels are kept but not sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // Immutable storage where the driver has it; older drivers get each level
  // allocated by its own upload.
  const bool immutable = glTexStorage2D != nullptr;
  // Storage for all levels must exist before the sub-image uploads below, and its size and format
  // are fixed from then on. GL rejects a level count of zero.
  if (immutable && levelCount > 0) {
    glTexStorage2D(GL_TEXTURE_2D, levelCount, internalFormat, static_cast<GLsizei>(texture.Width()),
                   static_cast<GLsizei>(texture.Height()));
  }
  for (GLsizei i = 0; i < levelCount; ++i) {
    const DdsLevel& level = texture.levels[static_cast<size_t>(i)];
    const auto width = static_cast<GLsizei>(level.width);
    const auto height = static_cast<GLsizei>(level.height);
    // GL checks this size against whole 4 x 4 blocks: a 5 x 5 BC1 level takes 2 x 2 blocks of 8
    // bytes, 32 in all.
    const auto size = static_cast<GLsizei>(level.size);
    if (immutable) {
      // The format passed here must equal the one the storage was allocated with.
      glCompressedTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, width, height, internalFormat, size,
                                texture.LevelData(static_cast<size_t>(i)));
    } else {
      glCompressedTexImage2D(GL_TEXTURE_2D, i, internalFormat, width, height, 0, size,
                             texture.LevelData(static_cast<size_t>(i)));
    }
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace qx::client::graphics
