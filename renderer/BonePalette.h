// Bone palettes of skinned meshes: the conversion of a command's 3x4 bone
// matrices into the 4x4 column-major matrices the skinned programs read, and
// the upload of one palette to u_Bones.
#pragma once

#include <cstdint>

namespace qx::assets {
struct ModelGpuMesh;
}

namespace qx::client::graphics {

// One palette to convert: the inputs of the conversion and where it lands.
struct PaletteEntry {
  const float* boneData = nullptr;      // 12 floats per bone, row-major 3x4
  const uint16_t* palette = nullptr;    // bone indices of the mesh
  int32_t boneCount = 0;
  uint32_t paletteSize = 0;
  float origin[3] = {0.0f, 0.0f, 0.0f};  // body origin
  float bodyScale = 1.0f;
  float vertexScale = 0.0f;  // 0 when not used
  uint8_t useBodyOrigin = 0;
  uint8_t hasVertexScale = 0;
  uint8_t translate = 0;     // add the origin to the matrices (shadow banks)
  const float* prepared = nullptr;  // P x 16 floats already converted, or null
  uint32_t offset = 0;              // float index of the palette in a crowd table
  uint8_t failed = 0;
};

inline constexpr int kMaxPaletteSize = 200;

// The vertex scale a command asks for: none (0, flag clear) when it is
// exactly 1.0 or 0.0.
inline void SplitVertexScale(float commandVertexScale, uint8_t& hasVertexScale, float& vertexScale) {
  hasVertexScale = (commandVertexScale == 1.0f || commandVertexScale == 0.0f) ? 0 : 1;
  vertexScale = hasVertexScale != 0 ? commandVertexScale : 0.0f;
}

// Writes the P 4x4 column-major matrices of a palette; false for an invalid
// palette (missing data, P outside 1..200, an index outside the bones).
bool FillPaletteMatrices(const float* boneData, const uint16_t* palette, int paletteSize, int boneCount,
                         uint8_t useBodyOrigin, const float* origin, float bodyScale, uint8_t hasVertexScale,
                         float vertexScale, uint8_t translate, float* out);
bool FillPaletteMatrices(const PaletteEntry& entry, float* out);

// Sends the mesh's palette to u_Bones at location (nothing sent for a
// negative location), using the thread's current prepared palette when it
// matches; hands the matrices to the shadow-caster capture and records the
// upload. False, GL untouched, for an invalid palette.
bool UploadBonePalette(const assets::ModelGpuMesh& mesh, int location, const float* boneData, int boneCount,
                       uint8_t useBodyOrigin, const float* origin, float bodyScale, uint8_t hasVertexScale,
                       float vertexScale, uint8_t translate);

}  // namespace qx::client::graphics
