// The per-thread pose bank: the bone palettes of one instanced run whose
// commands have different poses, uploaded as an RGBA32F texture buffer on
// texture unit 1 for the length of one draw.
#pragma once

#include <cstdint>
#include <vector>

#include "renderer/BonePalette.h"
#include "graphics/GLTypes.h"
#include "renderer/ModelDrawCommand.h"

namespace qx::assets {
struct ModelGpuMesh;
}

namespace qx::client::graphics {

struct BonePrepHolder;
class PoseBankRuntime;

inline constexpr uint32_t kPoseBankMaxInstances = 256;
// Per-instance body origins of the instanced draws.
inline constexpr GLuint kOriginAttribute = 4;
// Frame-profiler stages of instance-buffer uploads and attribute setup.
inline constexpr int kStageBufferUpload = 5;
inline constexpr int kStageAttributeSetup = 21;

struct PoseBankBuffer {
  std::vector<float> floats;
  uint32_t instances = 0;
  uint32_t stride = 0;  // floats per instance, 16 x palette size
  uint64_t context = 0;
  GLuint buffer = 0;
  GLuint texture = 0;
  GLint maxTexels = 0;
  GLenum savedActiveUnit = GL_TEXTURE0;
  GLint savedUnitBinding = 0;
  GLint savedBufferBinding = 0;
  uint8_t bound = 0;
  uint8_t errorChecked = 0;
};

PoseBankBuffer& GetPoseBankBuffer();

// Looks up the prepared matrices of list index for a palette entry's request.
using PreparedLookup = const float* (*)(const BonePrepHolder* preparation, size_t index,
                                        const PaletteEntry& entry, const assets::ModelGpuMesh* mesh);
const float* FindPreparedPaletteForCommand(const BonePrepHolder* preparation, size_t index,
                                           const PaletteEntry& entry, const assets::ModelGpuMesh* mesh);

// Fills the bank with the palettes of list[start..end); false when the run
// or a command cannot be banked.
bool BuildPoseBank(PoseBankBuffer& bank, const std::vector<render3d::ModelDrawCommand>& list, size_t start,
                   size_t end, const std::vector<uint16_t>& palette, uint8_t translate,
                   const assets::ModelGpuMesh* mesh, PreparedLookup lookup, const BonePrepHolder* preparation);
// Uploads floatCount floats and binds the bank on texture unit 1.
bool UploadPoseBank(PoseBankBuffer& bank, const float* data, size_t floatCount);
// Puts the saved texture bindings back when the bank is bound.
void RestorePoseBankBinding(PoseBankBuffer& bank);
// Forgets the calling thread's GL names and arrays (a new context in tests).
void ResetPoseBankForTests();

// Uploads the x, y, z origins to the runtime's instance-origin buffer and
// enables them as attribute 4, one per instance; false for no origins.
bool UploadInstanceOrigins(PoseBankRuntime& runtime, const std::vector<float>& origins);

// The command's blendMesh is -2 or less or names the mesh's texture.
bool IsBlendMeshOf(const render3d::ModelDrawCommand& command, const assets::ModelGpuMesh& mesh);
// The command may be handed to the shadow-map caster capture.
bool IsShadowCasterCandidate(const render3d::ModelDrawCommand& command, const render3d::ModelRenderState& state,
                             bool blendMesh);

}  // namespace qx::client::graphics
