// The instanced draws of the flush: a run of crowd commands, or of Shadow
// commands, drawn as instances of its first command in one call, with the
// bones from one shared upload, the crowd table or the pose bank.
#include <atomic>
#include <chrono>
#include <cstring>

#include "app/FrameProfiler.h"
#include "app/ProfilerSections.h"
#include "assets/BMD.h"
#include "assets/BitmapEntry.h"
#include "assets/GlobalBitmap.h"
#include "renderer/BonePalette.h"
#include "renderer/BonePrep.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/CrowdTable.h"
#include "graphics/GLStateCache.h"
#include "renderer/LegacyModelMetrics.h"
#include "renderer/ModelGpuBuffers.h"
#include "graphics/NamedTimings.h"
#include "renderer/PoseBankBuffer.h"
#include "renderer/PoseBankRuntime.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/CaughtExceptionLog.h"
#include "renderer/ShadowCasterCapture.h"
#include "renderer/SkinnedModelShader.h"

namespace qx::client::graphics {

using render3d::ModelDrawCommand;
using render3d::ModelRenderState;
using render3d::ModelRenderStateKind;

namespace {

using Clock = std::chrono::steady_clock;

constexpr GLuint kLightAttribute = 5;
constexpr GLuint kLightPositionAttribute = 6;
const float kZeroOrigin[3] = {0.0f, 0.0f, 0.0f};

// The enable flag and the divisor belong to the bound vertex array, so the run's array must still
// be bound here. Left in place, they would stay with that mesh for its later draws.
void DisableInstanceAttribute(GLuint index) {
  glVertexAttribDivisor(index, 0);
  glDisableVertexAttribArray(index);
}

// What a draw switched on and has not switched off yet; the destructor puts
// it back on every way out, failures and exceptions included, in the order
// the successful draw uses.
struct InstancedDrawCleanup {
  // Each flag below is set only once its change is made or about to be made, and is cleared when
  // undone. A draw can therefore undo a part early, and the destructor then finds nothing left to
  // do for it.
  PoseBankBuffer& bank;
  bool lightAttributes = false;
  bool instanceLight = false;
  bool originAttribute = false;
  bool instanceOrigin = false;
  bool depthMaskOff = false;
  bool poseBank = false;
  bool restoreBank = false;

  explicit InstancedDrawCleanup(PoseBankBuffer& b) : bank(b) {}
  InstancedDrawCleanup(const InstancedDrawCleanup&) = delete;
  InstancedDrawCleanup& operator=(const InstancedDrawCleanup&) = delete;

  void DisableLights() {
    if (lightAttributes) {
      DisableInstanceAttribute(kLightAttribute);
      DisableInstanceAttribute(kLightPositionAttribute);
      lightAttributes = false;
    }
    if (instanceLight) {
      GetSkinnedModelShader().SetUseInstanceLight(0);
      instanceLight = false;
    }
  }
  void DisableOrigins() {
    if (originAttribute) {
      DisableInstanceAttribute(kOriginAttribute);
      originAttribute = false;
    }
    if (instanceOrigin) {
      qx::glmodel::GetModelRenderExecutor().SetUseInstanceBodyOrigin(false);
      instanceOrigin = false;
    }
  }
  void RestoreDepthMask() {
    if (depthMaskOff) {
      EnableDepthMask();
      depthMaskOff = false;
    }
  }
  // The exit rule: pose bank off in the program, the bank's bindings back.
  void EndPoseBank() {
    if (poseBank) {
      GetSkinnedModelShader().SetPoseBank(0, 0, -1);
      poseBank = false;
    }
    // Kept apart from poseBank because the bindings may already have changed when the program
    // refuses the bank; they are then restored without switching anything off in the program.
    if (restoreBank) {
      RestorePoseBankBinding(bank);
      restoreBank = false;
    }
  }
  ~InstancedDrawCleanup() {
    DisableLights();
    DisableOrigins();
    RestoreDepthMask();
    EndPoseBank();
  }
};

// Uniform gives all instances one uploaded palette, Bank gives each instance its own palette, and
// Table lets instances with equal inputs share a palette through their command's record.
enum class BoneSource { Uniform, Bank, Table };

// The mesh, GPU part and palette of a run's first command, when it can be
// drawn at all.
struct RunMesh {
  const assets::ModelGpuMesh* mesh = nullptr;
  const ModelGpuPart* part = nullptr;
  const std::vector<uint16_t>* palette = nullptr;
};

// Looks at the first command only, so the caller must pass runs whose commands share its mesh and
// render state. The result is written only on success.
bool FindRunMesh(const PoseBankRuntime& runtime, const ModelDrawCommand& c0, RunMesh& out) {
  const assets::BMD* model = c0.model;
  if (model == nullptr || c0.mesh < 0 || c0.mesh >= model->NumMeshs ||
      c0.mesh >= static_cast<int>(model->GpuMeshes.size())) {
    return false;
  }
  if (!CheckDrawEligibility(runtime, c0, c0.renderState)) return false;
  const ModelGpuPart* part = GetModelMeshParts(model, c0.mesh);
  if (part == nullptr || part->indexCount == 0) return false;
  const assets::ModelGpuMesh& mesh = model->GpuMeshes[static_cast<size_t>(c0.mesh)];
  if (mesh.Bones.empty() || c0.boneCount == 0) return false;
  out.mesh = &mesh;
  out.part = part;
  out.palette = &mesh.Bones;
  return true;
}

void SetRunMatrices(qx::glmodel::IModelRenderExecutor& executor, const ModelDrawCommand& c0) {
  executor.SetMatrices(c0.hasMatrices != 0 ? c0.projection : nullptr, c0.hasMatrices != 0 ? c0.view : nullptr);
}

// Comparing the hashes first rejects most differing poses cheaply, and the byte comparison keeps a
// hash collision from merging two poses. A bone is 12 floats or 48 bytes, so 40 bones compare 1920
// bytes; both arrays must hold at least c0.boneCount bones.
bool SamePose(const ModelDrawCommand& c, const ModelDrawCommand& c0, const float* bones0) {
  const float* bones = CommandBoneData(c);
  return bones != nullptr && c.poseHash == c0.poseHash &&
         (bones == bones0 || std::memcmp(bones, bones0, 48u * c0.boneCount) == 0);
}

void FillOrigins(std::vector<float>& origins, const std::vector<ModelDrawCommand>& list, size_t start, size_t end,
                 bool always) {
  // Packed by position in the run, not in the list: with start 10, command 12 fills floats 6 to 8.
  origins.resize((end - start) * 3);
  for (size_t i = start; i < end; ++i) {
    const ModelDrawCommand& c = list[i];
    // Without `always`, a command that does not use its body origin gets zeros, so its instance is
    // not moved.
    const float* origin = (always || c.useBodyOrigin != 0) ? c.bodyOrigin : kZeroOrigin;
    std::memcpy(origins.data() + (i - start) * 3, origin, 3 * sizeof(float));
  }
}

// Uploads the run's lights and enables attributes 5 and 6; false when the
// buffer cannot be made or the program refuses instance lights.
bool EnableInstanceLights(InstanceBuffers& buffers, const std::vector<ModelDrawCommand>& list, size_t start,
                          size_t end, InstancedDrawCleanup& cleanup) {
  // Eight floats an instance, light first and light position after it, so the stride is 32 bytes
  // and the second attribute starts at byte 16. Three instances take 96 bytes.
  buffers.lights.resize((end - start) * 8);
  for (size_t i = start; i < end; ++i) {
    float* out = buffers.lights.data() + (i - start) * 8;
    std::memcpy(out, list[i].bodyLight, 4 * sizeof(float));
    std::memcpy(out + 4, list[i].lightPosition, 4 * sizeof(float));
  }
  if (buffers.lightBuffer == 0) glGenBuffers(1, &buffers.lightBuffer);
  if (buffers.lightBuffer == 0) return false;
  {
    ProfileScope stage(kStageBufferUpload);
    gl::BindBuffer(GL_ARRAY_BUFFER, buffers.lightBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffers.lights.size() * sizeof(float)),
                   buffers.lights.data(), GL_STREAM_DRAW);
  }
  {
    ProfileScope stage(kStageAttributeSetup);
    const GLsizei stride = 8 * sizeof(float);
    // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at the time of the call.
    // The light buffer must therefore be bound before this, and can be unbound afterwards without
    // losing the attributes.
    glEnableVertexAttribArray(kLightAttribute);
    glVertexAttribPointer(kLightAttribute, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(kLightAttribute, 1);
    glEnableVertexAttribArray(kLightPositionAttribute);
    glVertexAttribPointer(kLightPositionAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribDivisor(kLightPositionAttribute, 1);
    // Set before the program is asked, so that a refusal below still leads to both attributes
    // being switched off.
    cleanup.lightAttributes = true;
  }
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  if (!GetSkinnedModelShader().SetUseInstanceLight(1)) return false;
  cleanup.instanceLight = true;
  return true;
}

// Draws list[start, end) with the first command's mesh, texture, blending and matrices; only
// bones, origins and lights can differ between instances. The explicit false returns all come
// before the draw call, so the caller can still draw the run another way.
bool DrawInstancedRun(PoseBankRuntime& runtime, const std::vector<ModelDrawCommand>& list, size_t start,
                      size_t end, const NamedTimingScope& timer) {
  if (start >= end || end > list.size()) return false;
  const ModelDrawCommand& c0 = list[start];
  const ModelRenderState& state = c0.renderState;
  if (state.kind == ModelRenderStateKind::Shadow) return false;
  RunMesh run;
  if (!FindRunMesh(runtime, c0, run)) return false;
  const float* bones0 = CommandBoneData(c0);
  if (bones0 == nullptr) return false;
  const size_t n = end - start;
  const uint32_t paletteSize = static_cast<uint32_t>(run.palette->size());
  const CrowdSwitches& switches = CurrentCrowdSwitches();
  PoseBankBuffer& bank = GetPoseBankBuffer();

  // 1. Where the bones come from.
  bool table = bank.bound == 0;
  // One command without a row rules the table out for the whole run, because the instances find
  // their records by counting on from the first.
  for (size_t i = start; table && i < end; ++i) table = HasCrowdTableRow(list, i);
  BoneSource source = table ? BoneSource::Table : BoneSource::Uniform;
  // With pose instancing off the poses are not compared and the source stays Uniform, so the run
  // must already share one pose.
  if (!table && switches.poseInstancing) {
    if (bank.bound != 0) return false;
    for (size_t i = start; i < end; ++i) {
      const ModelDrawCommand& c = list[i];
      // Checked for the whole run before SamePose reads that many floats from each command: 40
      // bones need a snapshot of at least 480 floats.
      if (c.boneSnapshot && c.boneSnapshot->size() < 12u * c0.boneCount) return false;
    }
    bool uniform = true;
    for (size_t i = start + 1; uniform && i < end; ++i) uniform = SamePose(list[i], c0, bones0);
    if (!uniform) {
      // A run of mixed poses shorter than the minimum is refused: with crowdBankMin at 4, three
      // commands return false while four go on to build the bank. Runs with one pose never reach
      // this test.
      if (n < static_cast<size_t>(switches.crowdBankMin)) return false;
      NamedTimingScope bankTimer("f_bank");
      // The 0 keeps the origins out of the palettes, since they reach the program as an instance
      // attribute; the shadow run passes 1 here.
      if (!BuildPoseBank(bank, list, start, end, *run.palette, 0, run.mesh, FindPreparedPaletteForCommand,
                         CurrentBonePreparation())) {
        return false;
      }
      source = BoneSource::Bank;
    }
  }

  // 2. Texture and blending.
  const bool bright = state.kind == ModelRenderStateKind::Bright;
  bool blendMesh = false;
  bool hasAlpha = false;
  if (bright) {
    const GLuint white = GetWhiteTexture();
    if (white == 0) return false;
    glEnable(GL_TEXTURE_2D);
    GetGLStateCache().texture2D = true;
    gl::BindTexture(GL_TEXTURE_2D, white);
    // The white texture is bound by its GL name, past the BindTexture helper, so the cache would
    // otherwise still name the texture bound before it.
    GetGLStateCache().lastBoundTexture = kTextureRebindMarker;
    EnableBlendAdditive();
  } else {
    blendMesh = state.kind == ModelRenderStateKind::Texture && IsBlendMeshOf(c0, *run.mesh);
    glEnable(GL_TEXTURE_2D);
    GetGLStateCache().texture2D = true;
    BindTexture(state.texture);
    const assets::BitmapEntry* record = assets::CGlobalBitmap::GetInstance().FindTexture(state.texture);
    hasAlpha = record != nullptr && record->Components == 4;
    // Additive wins over alpha: a four-component texture with `additive` set is blended additively
    // and not alpha tested. hasAlpha is still worked out in that case, because the shadow casters
    // and the draw category read it.
    if (blendMesh || state.additive != 0 || render3d::IsAdditiveChromeKind(state.kind)) EnableBlendAdditive();
    else if (state.translucent != 0 || hasAlpha) EnableAlphaTest(true);
    else DisableAlphaBlend();
  }

  // 3, 4. Vertex scale and program.
  uint8_t hasVertexScale = 0;
  float vertexScale = 0.0f;
  SplitVertexScale(c0.vertexScale, hasVertexScale, vertexScale);
  // From here on, returns and exceptions alike run the destructor. The texture and blend state set
  // above is not part of what it restores.
  InstancedDrawCleanup cleanup(bank);
  qx::glmodel::IModelRenderExecutor& executor = qx::glmodel::GetModelRenderExecutor();
  const int mode = GetSkinnedModelShader().MainModeFor(c0.chromeMode);
  executor.UseProgram(mode);
  SetRunMatrices(executor, c0);
  // The shared draw state gets a zero origin because each instance brings its own; the first
  // command's origin here would be common to the whole run.
  executor.SetDrawState(c0, kZeroOrigin);
  executor.SetUseInstanceBodyOrigin(true);
  cleanup.instanceOrigin = true;
  const int location = executor.BonesLocation();

  // 5. Bones.
  BoundBoneState& cache = runtime.MainBound();
  GLModelLegacyMetrics& metrics = GetLegacyModelMetrics();
  if (source != BoneSource::Uniform) {
    // The bones will not come from the uniforms, so the cache is marked invalid and the next
    // uniform draw uploads its palette again.
    cache.valid = false;
  } else {
    // The origin is not compared: the palette is uploaded without translation, so the same pose at
    // another place can reuse it. Every other input of the upload has to match.
    const bool reuse = cache.valid && cache.mode == mode && cache.location == location &&
                       cache.palette == run.palette && cache.boneCount == c0.boneCount &&
                       cache.useBodyOrigin == c0.useBodyOrigin && cache.bodyScale == c0.modelScale &&
                       cache.vertexScale == vertexScale && cache.hasVertexScale == hasVertexScale &&
                       SameBoundBoneData(cache, bones0, c0.boneCount, c0.poseHash);
    if (reuse) {
      for (size_t i = 0; i < n; ++i) metrics.RecordBoneReuse(paletteSize);
    } else {
      if (!UploadBonePalette(*run.mesh, location, bones0, c0.boneCount, c0.useBodyOrigin, c0.bodyOrigin,
                             c0.modelScale, hasVertexScale, vertexScale, 0)) {
        cleanup.DisableOrigins();
        runtime.ResetBoundState();
        return false;
      }
      // Starts at 1 because the first instance is the one that needed the upload: a run of five
      // records four reuses here, and five when the bound palette was reused.
      for (size_t i = 1; i < n; ++i) metrics.RecordBoneReuse(paletteSize);
      cache.valid = true;
      cache.mode = mode;
      cache.location = location;
      cache.palette = run.palette;
      cache.boneData = bones0;
      cache.boneCount = c0.boneCount;
      cache.poseHash = c0.poseHash;
      cache.useBodyOrigin = c0.useBodyOrigin;
      std::memcpy(cache.origin, c0.bodyOrigin, sizeof(cache.origin));
      cache.bodyScale = c0.modelScale;
      cache.vertexScale = vertexScale;
      cache.hasVertexScale = hasVertexScale;
    }
  }

  // 6, 7. Origins and vertex array.
  InstanceBuffers& buffers = runtime.Instances();
  // Filled for the table too, although its records already carry the origins, because the shadow
  // casters in step 12 read this array.
  FillOrigins(buffers.origins, list, start, end, false);
  // Must come before the origin and light attributes are set up, as those settings go into
  // whichever vertex array is bound.
  runtime.BindVertexArrayCached(run.part->vertexArray);

  // 8. Bone source; from here on every exit follows the exit rule.
  cleanup.restoreBank = true;
  SkinnedModelShader& shader = GetSkinnedModelShader();
  // Undoes the origins at once and forgets the cached bindings; lights, pose bank and bank
  // bindings are left to the destructor, which runs on the return.
  const auto failing = [&]() {
    cleanup.DisableOrigins();
    runtime.ResetBoundState();
    return false;
  };
  if (source == BoneSource::Table) {
    BindCrowdTable();
    // Records are three texels each and lie in list order, one for every command, with or without
    // a row. With tableStart 400 and start 7 the run begins at texel 421, and the next command's
    // record is at 424.
    const int tableStart = static_cast<int>(GetCrowdTableState().tableStart + 3 * start);
    if (!shader.SetPoseBank(1, 1, tableStart)) return failing();
    cleanup.poseBank = true;
  } else {
    // Only the bank and uniform sources need the origin attribute; a table record holds the origin
    // beside the palette's place.
    if (!UploadInstanceOrigins(runtime, buffers.origins)) {
      cleanup.DisableOrigins();
      return false;
    }
    cleanup.originAttribute = true;
    if (source == BoneSource::Bank) {
      const auto bindStart = Clock::now();
      const bool uploaded = UploadPoseBank(bank, bank.floats.data(), static_cast<size_t>(bank.instances) * bank.stride);
      AccumulateWhileProfiling("f_bind", MsSince(bindStart), 0);
      // The stride counts floats and the program wants RGBA texels of four, so 480 floats become
      // 120. The -1 stands where the table path passes its first record.
      if (!uploaded || !shader.SetPoseBank(1, static_cast<int>(bank.stride / 4), -1)) return failing();
      cleanup.poseBank = true;
    }
  }

  // 9. Per-instance lights.
  const bool lights = switches.crowdInstancing && shader.HasInstanceLight() && source != BoneSource::Table;
  if (lights && !EnableInstanceLights(buffers, list, start, end, cleanup)) {
    cleanup.DisableLights();
    return failing();
  }

  // 10, 11. The draw.
  const auto drawStart = Clock::now();
  // The null pointer is an offset of zero into the index buffer held by the bound vertex array.
  gl::DrawElementsInstanced(GL_TRIANGLES, run.part->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(n));
  AccumulateWhileProfiling("f_idraw", MsSince(drawStart), 0);
  if (source == BoneSource::Table) {
    AccumulateWhileProfiling("crowd_table_draws", 1.0, 0);
    AccumulateWhileProfiling("crowd_table_instances", static_cast<double>(n), 0);
  }
  if (lights) {
    cleanup.DisableLights();
    AccumulateWhileProfiling("crowd_inst_draws", 1.0, 0);
    AccumulateWhileProfiling("crowd_inst_instances", static_cast<double>(n), 0);
  }

  // 12. Shadow-map casters.
  if (!bright && IsShadowCasterCandidate(c0, state, blendMesh)) {
    NamedTimingScope casterTimer("f_csm");
    const bool alphaTested = hasAlpha || state.translucent != 0;
    GLuint texture = 0;
    // The texture is looked up only for alpha-tested casters; it stays 0 for opaque ones and when
    // no bitmap record is found.
    if (alphaTested) {
      const assets::BitmapEntry* record = assets::CGlobalBitmap::GetInstance().FindTexture(state.texture);
      texture = record != nullptr ? record->GlTexture : 0;
    }
    const int indexCount = run.part->indexCount;
    const int size = static_cast<int>(paletteSize);
    // One palette serves the whole run, so a single caster takes all n origins. This branch
    // captures no palette itself and uses the start of the one captured last.
    if (source == BoneSource::Uniform) {
      CaptureSkinnedShadowCaster(run.part->vertexArray, indexCount, GetCapturedPaletteStart(), size, kZeroOrigin,
                                 kZeroOrigin, buffers.origins.data(), static_cast<int>(n), texture, alphaTested);
    } else {
      // Here the instances may differ in pose, so each becomes a caster of its own, with its own
      // palette and origin and no instance array: a run of 20 adds 20 casters.
      for (size_t k = 0; k < n; ++k) {
        // The table is indexed by place in the list, the bank by place in the run, hence start + k
        // against k.
        const float* matrices = source == BoneSource::Table ? CrowdTablePalette(list, start + k)
                                                            : bank.floats.data() + k * bank.stride;
        // Has to precede the GetCapturedPaletteStart call below, which would otherwise give the
        // previous instance's palette.
        CaptureSkinPalette(matrices, size);
        const float* origin = buffers.origins.data() + k * 3;
        CaptureSkinnedShadowCaster(run.part->vertexArray, indexCount, GetCapturedPaletteStart(), size, origin, origin,
                                   nullptr, 0, texture, alphaTested);
      }
    }
  }

  // 13-16. Attributes off, statistics, exit rule.
  cleanup.DisableOrigins();
  if (source == BoneSource::Bank) {
    PoseBankStats& stats = GetPoseBankStats();
    ++stats.bankDraws;
    stats.instances += n;
    AccumulateWhileProfiling("pose_bank_draws", 1.0, 0);
    AccumulateWhileProfiling("pose_bank_instances", static_cast<double>(n), 0);
  }
  metrics.RecordInstancedDraw(static_cast<uint32_t>(n));
  metrics.RecordDrawCall(static_cast<uint64_t>(run.part->vertexCount), static_cast<uint64_t>(run.part->indexCount), n,
                         DrawCategory(state, blendMesh, hasAlpha));
  metrics.RecordDrawTime(timer.Elapsed());
  cleanup.EndPoseBank();
  return true;
}

// Always draws from the pose bank, whether or not the poses are equal, and has no minimum run
// length of its own. It uses neither the crowd table nor instance lights, and it adds no
// shadow-map casters.
bool DrawShadowRun(PoseBankRuntime& runtime, const std::vector<ModelDrawCommand>& list, size_t start, size_t end,
                   const NamedTimingScope& timer) {
  if (start >= end || end > list.size()) return false;
  const ModelDrawCommand& c0 = list[start];
  RunMesh run;
  if (!FindRunMesh(runtime, c0, run)) return false;
  const size_t n = end - start;
  PoseBankBuffer& bank = GetPoseBankBuffer();

  // 1. The bank, each palette carrying its command's origin.
  if (bank.bound != 0 || !BuildPoseBank(bank, list, start, end, *run.palette, 1, run.mesh,
                                         FindPreparedPaletteForCommand, CurrentBonePreparation())) {
    return false;
  }

  // 2, 3. State and program.
  InstancedDrawCleanup cleanup(bank);
  DisableAlphaBlend();
  DisableTexture(false);
  DisableDepthMask();
  // Makes every way out turn depth writes back on, including a failed origin upload.
  cleanup.depthMaskOff = true;
  qx::glmodel::IModelRenderExecutor& executor = qx::glmodel::GetModelRenderExecutor();
  executor.UseProgram(1);
  SetRunMatrices(executor, c0);
  // Unlike the main run, this passes the first command's own origin instead of zero.
  executor.SetDrawState(c0, c0.bodyOrigin);
  executor.SetUseInstanceBodyOrigin(true);
  cleanup.instanceOrigin = true;
  // The bones come from the bank, so whatever palette the cache describes must not be reused by a
  // later shadow draw.
  runtime.ShadowBound().valid = false;

  // 4. Origins.
  InstanceBuffers& buffers = runtime.Instances();
  // Passing true takes every command's bodyOrigin, even where useBodyOrigin is 0.
  FillOrigins(buffers.origins, list, start, end, true);
  runtime.BindVertexArrayCached(run.part->vertexArray);
  if (!UploadInstanceOrigins(runtime, buffers.origins)) return false;
  cleanup.originAttribute = true;

  // 5. The bank.
  cleanup.restoreBank = true;
  SkinnedModelShader& shader = GetSkinnedModelShader();
  // A failed upload skips SetPoseBank, so the program is never pointed at a bank that did not
  // arrive. poseBank is still false then, and the cleanup only restores the bindings.
  if (!UploadPoseBank(bank, bank.floats.data(), static_cast<size_t>(bank.instances) * bank.stride) ||
      !shader.SetPoseBank(1, static_cast<int>(bank.stride / 4), -1)) {
    cleanup.DisableOrigins();
    runtime.ResetBoundState();
    return false;
  }
  cleanup.poseBank = true;

  // 6. The draw.
  gl::DrawElementsInstanced(GL_TRIANGLES, run.part->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(n));
  // Undone before the metrics are recorded, so the time taken below includes this work; the
  // destructor then has nothing left to undo for either.
  cleanup.DisableOrigins();
  cleanup.RestoreDepthMask();
  AccumulateWhileProfiling("crowd_shadow_draws", 1.0, 0);
  AccumulateWhileProfiling("crowd_shadow_instances", static_cast<double>(n), 0);
  GLModelLegacyMetrics& metrics = GetLegacyModelMetrics();
  metrics.RecordInstancedDraw(static_cast<uint32_t>(n));
  metrics.RecordDrawCall(static_cast<uint64_t>(run.part->vertexCount), static_cast<uint64_t>(run.part->indexCount), n,
                         DrawCategory(c0.renderState, false, false));
  metrics.RecordDrawTime(timer.Elapsed());
  cleanup.EndPoseBank();
  return true;
}

}  // namespace

// The timer sits outside the try block because the run reads it for its draw-time metric. The list
// is only read, so a false result leaves the caller the same commands to draw.
bool PoseBankRuntime::DrawInstanced(const CommandList& list, size_t start, size_t end) {
  const NamedTimingScope timer("f_inst");
  try {
    return DrawInstancedRun(*this, list, start, end, timer);
  } catch (...) {
    // Out of memory while filling the instance arrays: the caller draws the
    // run another way; the cleanup above has already undone the GL changes.
    static std::atomic<bool> logged{false};
    LogCaughtExceptionOnce(logged, "[DrawInstanced] instanced draw failed, the run is drawn one model at a time");
    // The cached bindings may describe a draw that stopped halfway, so they are forgotten before
    // the caller's next attempt.
    ResetBoundState();
    return false;
  }
}

bool PoseBankRuntime::DrawShadowInstanced(const CommandList& list, size_t start, size_t end) {
  const NamedTimingScope timer("f_shadowinst");
  try {
    return DrawShadowRun(*this, list, start, end, timer);
  } catch (...) {
    // A flag of its own, so an earlier failure logged by DrawInstanced does not silence this
    // message.
    static std::atomic<bool> logged{false};
    LogCaughtExceptionOnce(logged, "[DrawShadowInstanced] instanced shadow draw failed, the run is drawn one model at a time");
    ResetBoundState();
    return false;
  }
}

}  // namespace qx::client::graphics
