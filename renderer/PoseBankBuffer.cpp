// The per-thread pose bank and the pieces the instanced draws share: filling
// the bank from a run, its texture-buffer upload and restore, the
// instance-origin upload and the blend-mesh and shadow-caster rules.
#include "renderer/PoseBankBuffer.h"

#include <cmath>
#include <cstring>

#include "app/ProfilerSections.h"
#include "assets/BMD.h"
#include "graphics/GL.h"
#include "renderer/BonePrep.h"
#include "renderer/PoseBankRuntime.h"
#include "graphics/ProjectionState.h"
#include "renderer/ShadowCasterCapture.h"
#include "platform/CurrentGLContext.h"

namespace qx::client::graphics {

using render3d::ModelDrawCommand;
using render3d::ModelRenderState;
using render3d::ModelRenderStateKind;

// The GL names, saved bindings and bound flag belong to the calling thread, so the reference must
// not be handed to another one.
PoseBankBuffer& GetPoseBankBuffer() {
  thread_local PoseBankBuffer bank;
  return bank;
}

// Drops the GL names without deleting them and clears bound, so bindings saved by an earlier
// upload are not put back.
void ResetPoseBankForTests() { GetPoseBankBuffer() = PoseBankBuffer{}; }

const float* FindPreparedPaletteForCommand(const BonePrepHolder* preparation, size_t index,
                                           const PaletteEntry& entry, const assets::ModelGpuMesh* mesh) {
  if (preparation == nullptr) return nullptr;
  // FindPreparedPalette takes no preparation argument and relies on the palette made current here,
  // so this scope must live until the lookup returns.
  CurrentPreparedScope current(GetPreparedPalette(preparation, index));
  return FindPreparedPalette(mesh, entry.boneData, entry.boneCount, entry.useBodyOrigin, entry.origin,
                             entry.bodyScale, entry.hasVertexScale, entry.vertexScale, entry.translate);
}

bool BuildPoseBank(PoseBankBuffer& bank, const std::vector<ModelDrawCommand>& list, size_t start, size_t end,
                   const std::vector<uint16_t>& palette, uint8_t translate, const assets::ModelGpuMesh* mesh,
                   PreparedLookup lookup, const BonePrepHolder* preparation) {
  // Cleared first so that after a failure the bank reports no instances, even if floats is partly
  // filled. The start >= end test must come before the unsigned subtraction, which would otherwise
  // wrap.
  bank.instances = 0;
  bank.stride = 0;
  if (start >= end || end > list.size() || end - start > kPoseBankMaxInstances || palette.empty() ||
      palette.size() > static_cast<size_t>(kMaxPaletteSize)) {
    return false;
  }
  const uint32_t paletteSize = static_cast<uint32_t>(palette.size());
  // Each palette bone takes a matrix of 16 floats. For list[10..14) with 20 palette bones the
  // stride is 320, the bank holds 1280 floats and command 12 starts at float 640.
  const size_t stride = 16u * paletteSize;
  bank.floats.resize((end - start) * stride);
  for (size_t i = start; i < end; ++i) {
    const ModelDrawCommand& c = list[i];
    // A snapshot needs 12 floats per bone, so 60 bones need 720.
    if (c.boneSnapshot && c.boneSnapshot->size() < 12u * c.boneCount) return false;
    PaletteEntry entry;
    entry.boneData = CommandBoneData(c);
    entry.palette = palette.data();
    entry.boneCount = c.boneCount;
    entry.paletteSize = paletteSize;
    std::memcpy(entry.origin, c.bodyOrigin, sizeof(entry.origin));
    entry.bodyScale = c.modelScale;
    SplitVertexScale(c.vertexScale, entry.hasVertexScale, entry.vertexScale);
    entry.useBodyOrigin = c.useBodyOrigin;
    entry.translate = translate;
    if (!std::isfinite(entry.bodyScale) || !std::isfinite(entry.vertexScale)) return false;
    float* slice = bank.floats.data() + (i - start) * stride;
    // A prepared palette must hold stride floats in the bank's layout, since it is copied without
    // a size check. Without a lookup or a match the matrices are computed instead.
    const float* prepared = lookup != nullptr ? lookup(preparation, i, entry, mesh) : nullptr;
    if (prepared != nullptr) {
      std::memcpy(slice, prepared, stride * sizeof(float));
    } else if (!FillPaletteMatrices(entry, slice)) {
      return false;
    }
  }
  bank.instances = static_cast<uint32_t>(end - start);
  bank.stride = static_cast<uint32_t>(stride);
  return true;
}

// On true the bank stays bound, and the caller must call RestorePoseBankBinding after its draw. A
// second upload before that is refused, as it would overwrite the saved bindings.
bool UploadPoseBank(PoseBankBuffer& bank, const float* data, size_t floatCount) {
  if (bank.bound != 0 || data == nullptr || floatCount == 0 || glTexBuffer == nullptr ||
      glDrawElementsInstanced == nullptr) {
    return false;
  }
  const uint64_t context = platform::CurrentGLContextId();
  if (context == 0) return false;
  if (context != bank.context) {
    // Names of another context are abandoned, not deleted: that context
    // may be gone.
    bank.context = context;
    bank.buffer = 0;
    bank.texture = 0;
    bank.maxTexels = 0;
    bank.errorChecked = 0;
  }
  if (bank.maxTexels == 0) glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &bank.maxTexels);
  // An RGBA32F texel holds four floats, so 1280 floats need 320 texels.
  if (bank.maxTexels <= 0 || static_cast<size_t>(bank.maxTexels) < floatCount / 4) return false;

  GLint activeUnit = GL_TEXTURE0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
  bank.savedActiveUnit = static_cast<GLenum>(activeUnit);
  glGetIntegerv(GL_TEXTURE_BUFFER_BINDING, &bank.savedBufferBinding);
  // The caller's unit must be read before this switch, and the binding of unit 1 can be queried
  // only after it. Setting bound before creating any name lets the failure path below restore
  // everything.
  glActiveTexture(GL_TEXTURE1);
  glGetIntegerv(GL_TEXTURE_BINDING_BUFFER, &bank.savedUnitBinding);
  bank.bound = 1;

  if (bank.buffer == 0) glGenBuffers(1, &bank.buffer);
  if (bank.texture == 0) glGenTextures(1, &bank.texture);
  if (bank.buffer != 0 && bank.texture != 0) {
    gl::BindBuffer(GL_TEXTURE_BUFFER, bank.buffer);
    gl::BufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(floatCount * sizeof(float)), data, GL_STREAM_DRAW);
    gl::BindTexture(GL_TEXTURE_BUFFER, bank.texture);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, bank.buffer);
    glActiveTexture(bank.savedActiveUnit);
    // The error query runs until one upload in this context has passed and is then skipped; a
    // context change clears errorChecked.
    if (bank.errorChecked != 0) return true;
    if (glGetError() == GL_NO_ERROR) {
      bank.errorChecked = 1;
      return true;
    }
  }
  RestorePoseBankBinding(bank);
  return false;
}

void RestorePoseBankBinding(PoseBankBuffer& bank) {
  if (bank.bound == 0) return;
  // Texture binds act on the active unit, so unit 1 is selected first and the caller's unit last.
  glActiveTexture(GL_TEXTURE1);
  gl::BindTexture(GL_TEXTURE_BUFFER, static_cast<GLuint>(bank.savedUnitBinding));
  gl::BindBuffer(GL_TEXTURE_BUFFER, static_cast<GLuint>(bank.savedBufferBinding));
  glActiveTexture(bank.savedActiveUnit);
  bank.bound = 0;
}

bool UploadInstanceOrigins(PoseBankRuntime& runtime, const std::vector<float>& origins) {
  if (origins.empty()) return false;
  InstanceBuffers& buffers = runtime.Instances();
  if (buffers.originBuffer == 0) glGenBuffers(1, &buffers.originBuffer);
  if (buffers.originBuffer == 0) return false;
  {
    ProfileScope stage(kStageBufferUpload);
    gl::BindBuffer(GL_ARRAY_BUFFER, buffers.originBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(origins.size() * sizeof(float)), origins.data(),
                   GL_STREAM_DRAW);
  }
  {
    ProfileScope stage(kStageAttributeSetup);
    glEnableVertexAttribArray(kOriginAttribute);
    // Records the buffer bound just above, so it must run before the unbind; null means offset 0.
    // Origins are 12 bytes apart, and the divisor advances them per instance instead of per
    // vertex. The attribute stays enabled on return.
    glVertexAttribPointer(kOriginAttribute, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glVertexAttribDivisor(kOriginAttribute, 1);
  }
  // The attribute keeps its buffer; client-array drawing expects no array buffer bound.
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

// The number is compared with the mesh's Texture, not its position in the model: -2 matches every
// mesh, 3 those whose Texture is 3.
bool IsBlendMeshOf(const ModelDrawCommand& command, const assets::ModelGpuMesh& mesh) {
  return command.blendMesh <= -2 || command.blendMesh == mesh.Texture;
}

bool IsShadowCasterCandidate(const ModelDrawCommand& command, const ModelRenderState& state, bool blendMesh) {
  // A command recorded under a view other than the current one is refused. The bytes are compared,
  // so the match must be exact; commands without matrices skip this test.
  if (command.hasMatrices != 0 &&
      std::memcmp(command.view, GetProjectionState().view, sizeof(command.view)) != 0) {
    return false;
  }
  if (!IsShadowCaptureActive()) return false;
  // The additive and subtractive bytes are tested besides blendClass because flags 0x80 alone
  // classify as Texture with blendClass 0 but subtractive 1.
  return state.kind == ModelRenderStateKind::Texture && state.blendClass == 0 && state.depthWrite != 0 &&
         state.depthTestOff == 0 && state.additive == 0 && state.subtractive == 0 && !blendMesh &&
         command.bodyLight[3] > 0.9f;
}

}  // namespace qx::client::graphics
