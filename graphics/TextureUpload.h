// Creating GL textures from raw RGB/RGBA pixels and from DDS texture files,
// whose block-compressed levels are uploaded as stored.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/DdsReader.h"
#include "graphics/GLTypes.h"

namespace qx::client::graphics {

// A new 2D texture of unsigned-byte pixels (components 3: RGB, 4: RGBA; rows
// as glTexImage2D reads them with the current unpack settings). A mipmapping
// filter samples its base level (GL_NEAREST or GL_LINEAR) and joins the
// anisotropy tracked set; any other filter is used as given. The texture is
// unbound afterwards.
void CreateTextureFromPixels(GLuint& name, int components, int width, int height, const uint8_t* pixels,
                             GLenum filter, GLenum wrap);

// Loads a DDS file (a data path) and uploads it; false, with no texture
// created, when the file cannot be read or is not a texture the reader takes.
// Width and height of level 0 go to the optional outputs.
bool LoadTextureFileGli(const std::string& path, GLuint& name, int* width = nullptr, int* height = nullptr);

// The compressed GL internal format of a DDS format.
GLenum CompressedInternalFormat(DdsFormat format);

// A new texture with every stored level of the parsed file, sampled linearly
// from level 0 and clamped to its edges.
void UploadCompressedTexture(GLuint& name, const DdsTexture& texture);

}  // namespace qx::client::graphics
