// The draw of one captured command with the skinned program: the
// eligibility gate, the four render-state variants and the bone upload.
#include <chrono>
#include <cmath>
#include <cstring>

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "assets/BitmapEntry.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GLStateCache.h"
#include "renderer/LegacyModelMetrics.h"
#include "renderer/SkinnedModelShader.h"
#include "renderer/ModelGpuBuffers.h"
#include "graphics/NamedTimings.h"
#include "renderer/BonePalette.h"
#include "renderer/CrowdGrouping.h"
#include "renderer/PoseBankBuffer.h"
#include "renderer/PoseBankRuntime.h"
#include "renderer/ShadowCasterCapture.h"
#include "graphics/Render3DBackendHolder.h"

namespace qx::client::graphics {

using render3d::ModelDrawCommand;
using render3d::ModelRenderState;
using render3d::ModelRenderStateKind;

namespace {

// Largest bone palette of a mesh that CheckDrawEligibility accepts. The u_Bones array of the
// skinned programs holds 200 matrices, so an accepted palette fits.
constexpr size_t kMaxDrawPalette = 128;


}  // namespace

// An equal address passes without a look at the floats, so bones rewritten in place need
// ResetBoundState before the next draw. Otherwise the cheap count and hash tests come first, and
// memcmp then rules out a hash collision. A bone is 12 floats or 48 bytes, so 40 bones compare
// 1920 bytes. Hash 0 means not hashed and cannot match this way.
bool SameBoundBoneData(const BoundBoneState& cache, const float* data, uint16_t count, uint64_t hash) {
  if (cache.boneData == data) return true;
  return cache.boneCount == count && hash != 0 && cache.poseHash == hash && cache.boneData != nullptr &&
         data != nullptr && std::memcmp(cache.boneData, data, 48u * count) == 0;
}

const float* CommandBoneData(const ModelDrawCommand& command) {
  if (command.boneSnapshot && !command.boneSnapshot->empty()) return command.boneSnapshot->data();
  return command.boneMatrices;
}

// Makes the next main draw and the next shadow draw upload their bones again. The vertex array
// remembered in boundVertexArray_ is not affected.
void PoseBankRuntime::ResetBoundState() {
  mainBound_.valid = false;
  shadowBound_.valid = false;
}

bool CheckDrawEligibility(const PoseBankRuntime&, const ModelDrawCommand& command, const ModelRenderState& state) {
  const bool chrome = render3d::IsChromeKind(state.kind);
  if (!(state.kind == ModelRenderStateKind::Texture || state.kind == ModelRenderStateKind::Color ||
        state.kind == ModelRenderStateKind::Shadow || state.kind == ModelRenderStateKind::Bright || chrome)) {
    return false;
  }
  // A chrome surface passes only if it blends additively, by its flag or by its kind, with the
  // depth test on and no subtractive blend.
  if (chrome && (state.subtractive != 0 || state.depthTestOff != 0 || (state.additive == 0 && !render3d::IsAdditiveChromeKind(state.kind)))) {
    return false;
  }
  const bool textured = state.kind == ModelRenderStateKind::Texture || chrome;
  if (textured && state.texture < 0) return false;
  const assets::BMD* model = command.model;
  // The mesh number is tested against NumMeshs and against the size of GpuMeshes, since the last
  // line indexes GpuMeshes with it.
  if (model == nullptr || command.mesh < 0 || command.mesh >= model->NumMeshs ||
      command.mesh >= static_cast<int>(model->GpuMeshes.size())) {
    return false;
  }
  if (textured && assets::CGlobalBitmap::GetInstance().FindTexture(state.texture) == nullptr) return false;
  const ModelGpuPart* part = GetModelMeshParts(model, command.mesh);
  if (part == nullptr || part->vertexArray == 0 || part->indexCount == 0) return false;
  return model->GpuMeshes[static_cast<size_t>(command.mesh)].Bones.size() <= kMaxDrawPalette;
}

// Sets blend and depth state, selects the program and its uniforms, uploads the bones unless the
// program still holds them, draws, then records the shadow caster and the metrics. A false return
// means no triangles were drawn. The blend state is left as set; only the depth changes are
// undone.
bool DrawSingleVariant(PoseBankRuntime& runtime, const ModelDrawCommand& command, const ModelRenderState& state,
                       const float* boneData, uint16_t boneCount, uint64_t poseHash) {
  const assets::BMD* model = command.model;
  if (model == nullptr || command.mesh < 0 || command.mesh >= static_cast<int>(model->GpuMeshes.size())) return false;
  const ModelGpuPart* part = GetModelMeshParts(model, command.mesh);
  const std::vector<uint16_t>& palette = model->GpuMeshes[static_cast<size_t>(command.mesh)].Bones;
  if (part == nullptr || part->indexCount == 0 || palette.empty() || boneCount == 0) return false;

  const bool shadow = state.kind == ModelRenderStateKind::Shadow;
  bool depthTestChanged = false;
  bool depthMaskChanged = false;
  bool hasAlpha = false;
  bool blendMesh = false;
  if (shadow) {
    DisableTexture(false);
    if (command.bodyLight[3] > 0.99f) DisableAlphaBlend(); else EnableAlphaTest(true);
    DisableDepthMask();
    depthMaskChanged = true;
  } else if (state.kind == ModelRenderStateKind::Color || state.kind == ModelRenderStateKind::Bright) {
    const GLuint white = GetWhiteTexture();
    if (white == 0) return false;
    glEnable(GL_TEXTURE_2D);
    gl::BindTexture(GL_TEXTURE_2D, white);
    // The white texture was bound around BindTexture, so the cached number of the last texture is
    // replaced by the marker and no longer names a texture that is not bound.
    GetGLStateCache().lastBoundTexture = kTextureRebindMarker;
    if (state.kind == ModelRenderStateKind::Bright) {
      EnableBlendAdditive();
    } else {
      if (state.additive != 0) EnableBlendAdditive();
      else if (state.subtractive != 0) EnableBlendSubtract();
      else DisableAlphaBlend();
      // Comes after the blend choice, so for a colour draw with alpha 0.5 this call has the last
      // word.
      if (command.alpha < 0.99f) EnableAlphaTest(true);
      if (state.depthTestOff != 0) {
        DisableDepthTest();
        depthTestChanged = true;
      }
    }
  } else {
    glEnable(GL_TEXTURE_2D);
    BindTexture(state.texture);
    const assets::BitmapEntry* record = assets::CGlobalBitmap::GetInstance().FindTexture(state.texture);
    hasAlpha = record != nullptr && record->Components == 4;
    blendMesh = state.kind == ModelRenderStateKind::Texture &&
                IsBlendMeshOf(command, model->GpuMeshes[static_cast<size_t>(command.mesh)]);
    // The first match wins: subtractive beats additive, and the alpha channel of a texture counts
    // only when neither applies.
    if (state.subtractive != 0) EnableBlendSubtract();
    else if (blendMesh || state.additive != 0 || render3d::IsAdditiveChromeKind(state.kind)) EnableBlendAdditive();
    else if (state.translucent != 0 || hasAlpha) EnableAlphaTest(true);
    else DisableAlphaBlend();
    if (state.depthTestOff != 0) {
      DisableDepthTest();
      depthTestChanged = true;
    }
  }
  // Both exits below this point must call it, or the next draw inherits a disabled depth test or
  // depth mask.
  const auto undoDepth = [&]() {
    if (depthTestChanged) EnableDepthTest();
    if (depthMaskChanged) EnableDepthMask();
  };

  // Scales 0 and 1 both mean no vertex scale. Folding them to one pair of values lets them compare
  // equal in the bone cache, while 1.2 stays 1.2 with the flag set.
  const uint8_t hasVertexScale = (command.vertexScale == 1.0f || command.vertexScale == 0.0f) ? 0 : 1;
  const float vertexScale = hasVertexScale != 0 ? command.vertexScale : 0.0f;
  static const float kZero[3] = {0.0f, 0.0f, 0.0f};
  const float* origin = command.bodyOrigin;
  // The lit program gets a zero origin when the command does not use its body origin. The shadow
  // program gets the real one regardless, because it flattens the vertices relative to that point.
  const float* lightOrigin = command.useBodyOrigin != 0 ? origin : kZero;

  qx::glmodel::IModelRenderExecutor& executor = qx::glmodel::GetModelRenderExecutor();
  const int mode = shadow ? kSkinnedShadowMode : GetSkinnedModelShader().MainModeFor(command.chromeMode);
  // The program must be selected first: matrices, draw state and the location of the bones all
  // belong to the selected mode.
  executor.UseProgram(mode);
  executor.SetMatrices(command.hasMatrices != 0 ? command.projection : nullptr,
                       command.hasMatrices != 0 ? command.view : nullptr);
  executor.SetDrawState(command, shadow ? origin : lightOrigin);
  const int location = executor.BonesLocation();
  // Full and plain lit programs share one cache and are told apart by its mode, so switching
  // between them uploads again.
  BoundBoneState& cache = shadow ? runtime.shadowBound_ : runtime.mainBound_;
  // The palette is compared by address, and the origin only for shadows: a lit draw of the same
  // pose elsewhere reuses the bones and gets its place from SetDrawState.
  const bool reuse = cache.valid && cache.mode == mode && cache.location == location && cache.palette == &palette &&
                     SameBoundBoneData(cache, boneData, boneCount, poseHash) &&
                     cache.useBodyOrigin == command.useBodyOrigin && cache.bodyScale == command.modelScale &&
                     cache.vertexScale == vertexScale && cache.hasVertexScale == hasVertexScale &&
                     (!shadow || std::memcmp(cache.origin, origin, sizeof(cache.origin)) == 0);
  if (reuse) {
    GetLegacyModelMetrics().RecordBoneReuse(static_cast<uint32_t>(palette.size()));
  } else {
    if (!UploadBonePalette(model->GpuMeshes[static_cast<size_t>(command.mesh)], location, boneData, boneCount,
                           command.useBodyOrigin, origin, command.modelScale,
                           hasVertexScale, vertexScale, shadow ? 1 : 0)) {
      // After a failed upload the content of the uniform is not known, so neither cache may be
      // believed.
      runtime.ResetBoundState();
      undoDepth();
      return false;
    }
    cache.valid = true;
    cache.mode = mode;
    cache.location = location;
    cache.palette = &palette;
    cache.boneData = boneData;
    cache.boneCount = boneCount;
    cache.poseHash = poseHash;
    cache.useBodyOrigin = command.useBodyOrigin;
    std::memcpy(cache.origin, origin, sizeof(cache.origin));
    cache.bodyScale = command.modelScale;
    cache.vertexScale = vertexScale;
    cache.hasVertexScale = hasVertexScale;
  }
  if (runtime.boundVertexArray_ != part->vertexArray) {
    gl::BindVertexArray(part->vertexArray);
    runtime.boundVertexArray_ = part->vertexArray;
  }
  // Bright surfaces without depth writes save the current mask and put it back, as the caller may
  // already have turned it off.
  GLboolean depthWrites = GL_TRUE;
  const bool brightNoDepthWrite = state.kind == ModelRenderStateKind::Bright && state.depthWrite == 0;
  if (brightNoDepthWrite) {
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    DisableDepthMask();
  }
  // The range tells GL that vertex numbers lie in 0..indexCount - 1, so 36 indices may refer to
  // vertices 0 to 35.
  gl::DrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(part->indexCount - 1), part->indexCount,
                        GL_UNSIGNED_INT, nullptr);
  if (brightNoDepthWrite) {
    if (depthWrites) EnableDepthMask(); else DisableDepthMask();
  }
  const bool textured = !shadow && state.kind != ModelRenderStateKind::Color && state.kind != ModelRenderStateKind::Bright;
  // The record takes the start of the last captured palette. If that capture failed the start is
  // -1 and the record is refused there.
  if (textured && IsShadowCasterCandidate(command, state, blendMesh)) {
    const assets::BitmapEntry* record = assets::CGlobalBitmap::GetInstance().FindTexture(state.texture);
    CaptureSkinnedShadowCaster(part->vertexArray, part->indexCount, GetCapturedPaletteStart(),
                               static_cast<int>(palette.size()), lightOrigin, origin, nullptr, 0,
                               record != nullptr ? record->GlTexture : 0, state.translucent != 0 || hasAlpha);
  }
  GetLegacyModelMetrics().RecordDrawCall(static_cast<uint64_t>(part->vertexCount),
                                         static_cast<uint64_t>(part->indexCount), 1,
                                         DrawCategory(state, blendMesh, hasAlpha));
  undoDepth();
  return true;
}

bool PoseBankRuntime::DrawSingle(const ModelDrawCommand& command) {
  const float* boneData = CommandBoneData(command);
  if (!IsEnabled() || command.model == nullptr || boneData == nullptr || command.boneCount == 0) return false;
  const ModelRenderState& state = command.renderState;
  if (!CheckDrawEligibility(*this, command, state)) return false;
  // The clock starts after the eligibility check, so refused commands add nothing to the draw
  // times.
  const auto start = std::chrono::steady_clock::now();
  if (!DrawSingleVariant(*this, command, state, boneData, command.boneCount, command.poseHash)) return false;
  const double ms = MsSince(start);
  if (GetFrameProfilerConfig().enabled) {
    AccumulateNamedTiming("m_draw", ms, 0);
    AccumulateNamedTiming("n_draws", 1.0, 0);
  }
  GetLegacyModelMetrics().RecordDrawTime(ms);
  return true;
}

}  // namespace qx::client::graphics
