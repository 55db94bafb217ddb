/*
 * Turns row-major 3x4 bone matrices into column-major 4x4 ones and sends them to the skinned
 * program. UploadBonePalette checks the palette, asks FindPreparedPalette for matrices converted
 * ahead of time, and falls back to FillPaletteMatrices into a per-thread scratch array. The
 * preparation lanes run the same FillPaletteMatrices, so both routes give the same numbers. The
 * conversion writes to nothing but its output, which lets several lanes run it at once on separate
 * stretches.
 */
#include "renderer/BonePalette.h"

#include <chrono>
#include <cstring>

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "renderer/BonePrep.h"
#include "graphics/GL.h"
#include "renderer/LegacyModelMetrics.h"
#include "graphics/NamedTimings.h"
#include "renderer/ShadowCasterCapture.h"

namespace qx::client::graphics {

bool FillPaletteMatrices(const float* boneData, const uint16_t* palette, int paletteSize, int boneCount,
                         uint8_t useBodyOrigin, const float* origin, float bodyScale, uint8_t hasVertexScale,
                         float vertexScale, uint8_t translate, float* out) {
  if (boneData == nullptr || palette == nullptr || boneCount <= 0 || paletteSize <= 0 ||
      paletteSize > kMaxPaletteSize) {
    return false;
  }
  // Indices are checked before the first write, so a refused palette leaves out untouched.
  for (int k = 0; k < paletteSize; ++k) {
    if (palette[k] >= boneCount) return false;
  }
  // e scales the bone's offset and f its 3x3 part, so the vertex scale swells the mesh around its
  // bones without moving them apart. With bodyScale 2 and vertexScale 1.5, e is 2 and f is 3: an
  // offset B[3] of 10 becomes 20, while a B[0] of 1 becomes 3. Without useBodyOrigin, bodyScale is
  // ignored.
  const float e = useBodyOrigin != 0 ? bodyScale : 1.0f;
  const float f = hasVertexScale != 0 ? e * vertexScale : e;
  float t[3] = {0.0f, 0.0f, 0.0f};
  if (useBodyOrigin != 0 && translate != 0 && origin != nullptr) std::memcpy(t, origin, sizeof(t));
  for (int k = 0; k < paletteSize; ++k) {
    const float* B = boneData + static_cast<size_t>(palette[k]) * 12;
    float* m = out + static_cast<size_t>(k) * 16;
    // Reads down the source columns (B[0], B[4], B[8]) because the output stores columns one after
    // another; this is the transpose that lets the upload pass GL_FALSE.
    m[0] = f * B[0]; m[1] = f * B[4]; m[2] = f * B[8]; m[3] = 0.0f;
    m[4] = f * B[1]; m[5] = f * B[5]; m[6] = f * B[9]; m[7] = 0.0f;
    m[8] = f * B[2]; m[9] = f * B[6]; m[10] = f * B[10]; m[11] = 0.0f;
    m[12] = e * B[3] + t[0]; m[13] = e * B[7] + t[1]; m[14] = e * B[11] + t[2]; m[15] = 1.0f;
  }
  return true;
}

bool FillPaletteMatrices(const PaletteEntry& entry, float* out) {
  return FillPaletteMatrices(entry.boneData, entry.palette, static_cast<int>(entry.paletteSize), entry.boneCount,
                             entry.useBodyOrigin, entry.origin, entry.bodyScale, entry.hasVertexScale,
                             entry.vertexScale, entry.translate, out);
}

bool UploadBonePalette(const assets::ModelGpuMesh& mesh, int location, const float* boneData, int boneCount,
                       uint8_t useBodyOrigin, const float* origin, float bodyScale, uint8_t hasVertexScale,
                       float vertexScale, uint8_t translate) {
  thread_local float scratch[kMaxPaletteSize * 16];
  const NamedTimingScope timing("m_bones");
  const std::vector<uint16_t>& palette = mesh.Bones;
  if (boneData == nullptr || palette.empty() || palette.size() > static_cast<size_t>(kMaxPaletteSize) ||
      boneCount <= 0) {
    return false;
  }
  for (uint16_t bone : palette) {
    if (bone >= boneCount) return false;
  }
  const int count = static_cast<int>(palette.size());
  const auto start = std::chrono::steady_clock::now();
  const float* matrices = FindPreparedPalette(&mesh, boneData, boneCount, useBodyOrigin, origin, bodyScale,
                                              hasVertexScale, vertexScale, translate);
  if (matrices == nullptr) {
    if (!FillPaletteMatrices(boneData, palette.data(), count, boneCount, useBodyOrigin, origin, bodyScale,
                             hasVertexScale, vertexScale, translate, scratch)) {
      return false;
    }
    matrices = scratch;
  }
  if (location >= 0) glUniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, matrices);
  CaptureSkinPalette(matrices, count);
  GetLegacyModelMetrics().RecordBoneUpload(static_cast<uint32_t>(count), MsSince(start));
  return true;
}

}  // namespace qx::client::graphics
