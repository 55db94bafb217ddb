/*
 * Loads the surface maps into one texture array and lends it to a texture unit for the length of a
 * frame. LoadMaterialMaps remembers the unit's binding, reads and uploads the file on its first
 * call, and binds the result; RestoreMaterialMapsBinding puts the old binding back. Both leave the
 * active texture unit as they found it. A failed load keeps texture 0, which is what later calls
 * bind.
 */
#include "graphics/postprocess/MaterialMaps.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "graphics/GL.h"
#include "graphics/postprocess/MaterialUniforms.h"
#include "graphics/postprocess/PostProcessLog.h"
#include "platform/DataFileSystem.h"

namespace qx::client::graphics {

namespace {

// attempted is kept apart from texture, so a failed load is not tried again each frame. previous
// has meaning only while bound is true.
struct MaterialMapState {
  GLuint texture = 0;
  GLint previous = 0;
  bool attempted = false;
  bool bound = false;
};

MaterialMapState g_maps;

// Builds the number from little-endian bytes whatever the machine's own order or the pointer's
// alignment: 00 02 00 00 gives 512.
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// The whole file, only when it has exactly the maps' size (checked before a
// byte is read, so a huge file costs nothing).
bool ReadMapFile(std::vector<uint8_t>& bytes) {
  std::unique_ptr<data::IDataFile> file = data::GetDataFileSystem().Open(kMaterialMapsPath);
  if (file == nullptr || !file->IsOpen()) return false;
  // The sign is tested before the cast, which would turn a negative size into a huge one. The
  // exact size is 20 + 512 * 512 * 4 * 18 = 18874388 bytes.
  if (file->Size() < 0 || static_cast<size_t>(file->Size()) != kMaterialMapFileBytes) return false;
  bytes.resize(kMaterialMapFileBytes);
  return file->Read(bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

// Works on the active texture unit and leaves the new array bound there, so the caller must select
// the unit first. Returns 0 on failure.
GLuint UploadMaps(const uint8_t* texels) {
  GLint unpackBuffer = 0;
  glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &unpackBuffer);
  // While an unpack buffer is bound, GL reads the texels pointer as an offset into that buffer,
  // not as memory.
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  constexpr std::array<GLenum, 6> kUnpack = {GL_UNPACK_ALIGNMENT,   GL_UNPACK_ROW_LENGTH, GL_UNPACK_IMAGE_HEIGHT,
                                             GL_UNPACK_SKIP_PIXELS, GL_UNPACK_SKIP_ROWS,  GL_UNPACK_SKIP_IMAGES};
  std::array<GLint, 6> saved{};
  for (size_t i = 0; i < kUnpack.size(); ++i) {
    glGetIntegerv(kUnpack[i], &saved[i]);
    // The texels are tightly packed, so lengths and skips are 0. A row of 2048 bytes already fits
    // the alignment of 4.
    glPixelStorei(kUnpack[i], i == 0 ? 4 : 0);
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kMaterialMapEdge, kMaterialMapEdge, kMaterialMapLayers, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texels);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  GLint w = 0;
  GLint h = 0;
  GLint d = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D_ARRAY, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D_ARRAY, 0, GL_TEXTURE_HEIGHT, &h);
  glGetTexLevelParameteriv(GL_TEXTURE_2D_ARRAY, 0, GL_TEXTURE_DEPTH, &d);
  GLint last = 0;
  if (w == kMaterialMapEdge && h == kMaterialMapEdge && d == kMaterialMapLayers) {
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    // Level 9 of a 512 texture is 512 / 2^9 = 1 texel wide, so a width of 1 shows the chain
    // reaches its end. When the base size is wrong, last stays 0 and the array is deleted.
    glGetTexLevelParameteriv(GL_TEXTURE_2D_ARRAY, 9, GL_TEXTURE_WIDTH, &last);
  }
  if (last != 1) {
    glDeleteTextures(1, &texture);
    texture = 0;
  }
  for (size_t i = 0; i < kUnpack.size(); ++i) glPixelStorei(kUnpack[i], saved[i]);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, static_cast<GLuint>(unpackBuffer));
  return texture;
}

}  // namespace

// The size is tested first, so no byte is read beyond a short buffer.
bool IsMaterialMapHeader(const uint8_t* bytes, size_t size) {
  return size >= kMaterialMapHeaderBytes && std::memcmp(bytes, "XEVMAT02", 8) == 0 &&
         ReadU32(bytes + 8) == static_cast<uint32_t>(kMaterialMapEdge) &&
         ReadU32(bytes + 12) == static_cast<uint32_t>(kMaterialMapEdge) &&
         ReadU32(bytes + 16) == static_cast<uint32_t>(kMaterialMapLayers);
}

void LoadMaterialMaps() {
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + kMaterialMapsUnit));
  // Read before the upload, which changes the binding on this same unit.
  glGetIntegerv(GL_TEXTURE_BINDING_2D_ARRAY, &g_maps.previous);
  if (!g_maps.attempted) {
    // Set before the read, so a missing or wrong file is read and logged once.
    g_maps.attempted = true;
    std::vector<uint8_t> bytes;
    if (!ReadMapFile(bytes) || !IsMaterialMapHeader(bytes.data(), bytes.size())) {
      WritePostProcessLog("[Ostrel318] material maps unavailable; using316 surface fallback");
    } else {
      g_maps.texture = UploadMaps(bytes.data() + kMaterialMapHeaderBytes);
      WritePostProcessLog("[Ostrel318] material maps allocation ready=%d, 512x512x18 RGBA8 mipmapped",
                          g_maps.texture != 0 ? 1 : 0);
    }
  }
  glBindTexture(GL_TEXTURE_2D_ARRAY, g_maps.texture);
  glActiveTexture(static_cast<GLenum>(active));
  g_maps.bound = true;
}

// Does nothing unless the maps were bound, so it may be called on frames that never loaded them.
void RestoreMaterialMapsBinding() {
  if (!g_maps.bound) return;
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + kMaterialMapsUnit));
  glBindTexture(GL_TEXTURE_2D_ARRAY, static_cast<GLuint>(g_maps.previous));
  glActiveTexture(static_cast<GLenum>(active));
  g_maps.bound = false;
}

bool MaterialMapsReady() { return g_maps.texture != 0; }

// Needs the GL context to be current. It also clears bound, so a later restore does nothing.
void ReleaseMaterialMaps() {
  if (g_maps.texture != 0) glDeleteTextures(1, &g_maps.texture);
  g_maps = MaterialMapState{};
}

}  // namespace qx::client::graphics
