/*
 * Draws consecutive crowd runs of a sorted command list with as few GL calls as possible, from one
 * vertex and one index buffer that hold copies of the meshes. InitCrowdMDI has to succeed before a
 * flush draws, since it creates or empties the shared buffers and sizes the record buffer;
 * DrawCrowdMDI then collects runs that agree on the call's uniforms, packs their meshes on first
 * use and issues one draw. A run's first command index travels as its base instance, which is how
 * the shader finds each command's row. State lives in one CrowdMDIState tied to a GL context, and
 * failure there is remembered until the context changes or the state is reset.
 */
#include "renderer/CrowdMDI.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "assets/BitmapEntry.h"
#include "assets/GlobalBitmap.h"
#include "renderer/CrowdGrouping.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/CrowdTable.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "renderer/LegacyModelMetrics.h"
#include "renderer/ModelGpuBuffers.h"
#include "graphics/NamedTimings.h"
#include "renderer/PoseBankBuffer.h"
#include "renderer/PoseBankRuntime.h"
#include "graphics/Render3DBackendHolder.h"
#include "renderer/ShadowCasterCapture.h"
#include "renderer/SkinnedModelShader.h"
#include "platform/CurrentGLContext.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

using render3d::ModelDrawCommand;
using render3d::ModelRenderState;
using render3d::ModelRenderStateKind;

namespace {

// Must equal the layout in DescribeModelVertexAttributes: 12 bytes, 12 bytes, 8 bytes and a 4-byte
// integer, so 36. Mesh copies and base vertices count in this unit.
constexpr uint32_t kVertexBytes = 36;
constexpr uint32_t kIndexBytes = 4;
constexpr uint32_t kFirstRecordCapacity = 8192;
// Five 32-bit words, the layout GL fixes for an indexed indirect command.
constexpr uint32_t kIndirectCommandBytes = 20;
constexpr uint32_t kMinIndirectCapacity = 65536;
// Must stay clear of attributes 0 to 3, which the model vertex layout occupies in the same vertex
// array.
constexpr GLuint kRecordAttribute = 7;

bool g_entryPointsMissingForTests = false;

// A function pointer is null when the driver lacks the entry point, so all of them are tested
// before any is called.
bool HasIndirectEntryPoints() {
  if (g_entryPointsMissingForTests) return false;
  return glMultiDrawElementsIndirect != nullptr && glDrawElementsInstancedBaseVertexBaseInstance != nullptr &&
         glCopyBufferSubData != nullptr && glVertexAttribIPointer != nullptr && glVertexAttribDivisor != nullptr;
}

// Drops errors left by earlier code so the check after creation sees ours.
void DrainGLErrors() {
  // Bounded because glGetError can keep reporting an error, for example without a current context,
  // and an open loop would then hang.
  for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

// The copy-write target is not part of vertex array state, so allocating here cannot replace the
// index buffer of whichever array is bound. The contents stay undefined until something is copied
// in.
void AllocateThroughCopyWrite(GLuint buffer, GLsizeiptr bytes) {
  gl::BindBuffer(GL_COPY_WRITE_BUFFER, buffer);
  gl::BufferData(GL_COPY_WRITE_BUFFER, bytes, nullptr, GL_STATIC_DRAW);
}

}  // namespace

// Writes into the currently bound vertex array and takes its data from the buffer bound to
// GL_ARRAY_BUFFER at the time of the call, so both must be bound first. Attribute 3 uses the
// integer form, which hands the shader the value without conversion to float.
void DescribeModelVertexAttributes(uint32_t stride) {
  const auto size = static_cast<GLsizei>(stride);
  for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, size, reinterpret_cast<const void*>(0));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, size, reinterpret_cast<const void*>(12));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, size, reinterpret_cast<const void*>(24));
  glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, size, reinterpret_cast<const void*>(32));
}

namespace {

// The shared vertex array: the model vertex layout over vertexBuffer and the
// record attribute over recordBuffer, one value per instance.
void DescribeSharedVertexArray(const CrowdMDIState& state) {
  // Both bindings are put back at the end, so creating the array in the middle of a frame does not
  // disturb the caller's.
  GLint savedArray = 0;
  GLint savedArrayBuffer = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &savedArray);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &savedArrayBuffer);
  gl::BindVertexArray(state.vertexArray);
  gl::BindBuffer(GL_ARRAY_BUFFER, state.vertexBuffer);
  DescribeModelVertexAttributes(kVertexBytes);
  gl::BindBuffer(GL_ARRAY_BUFFER, state.recordBuffer);
  glEnableVertexAttribArray(kRecordAttribute);
  glVertexAttribIPointer(kRecordAttribute, 1, GL_UNSIGNED_INT, kIndexBytes, nullptr);
  // Divisor 1 advances the attribute once per instance, beginning at the draw's base instance.
  // Because the buffer holds 0, 1, 2 and so on, a run starting at command 40 with three instances
  // reads 40, 41 and 42.
  glVertexAttribDivisor(kRecordAttribute, 1);
  // The index buffer binding is stored in the vertex array, so it has to be made before the saved
  // array is bound again.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.indexBuffer);
  gl::BindVertexArray(static_cast<GLuint>(savedArray));
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(savedArrayBuffer));
}

// Needs the owning context to be current. Names are zeroed after deletion, so a second call
// deletes none of them again; the usage counts and mesh table are left to the caller.
void DeleteSharedNames(CrowdMDIState& state) {
  if (state.vertexArray != 0) glDeleteVertexArrays(1, &state.vertexArray);
  GLuint buffers[4] = {state.vertexBuffer, state.indexBuffer, state.recordBuffer, state.indirectBuffer};
  for (GLuint buffer : buffers) {
    if (buffer != 0) glDeleteBuffers(1, &buffer);
  }
  state.vertexArray = state.vertexBuffer = state.indexBuffer = state.recordBuffer = state.indirectBuffer = 0;
  DeleteCrowdExpandNames(state);
}

// First use in a context: the shared vertex array and its four buffers.
bool CreateSharedBuffers(CrowdMDIState& state) {
  // Stored before the first failure exit, so that a failure is remembered for this context only
  // and another context gets its own attempt.
  state.context = platform::CurrentGLContextId();
  if (!HasIndirectEntryPoints()) {
    state.unavailable = 1;
    ClientLogWrite("[CrowdMDI] indisponivel (OpenGL sem multi-draw indirect)\r\n");
    return false;
  }
  DrainGLErrors();
  glGenVertexArrays(1, &state.vertexArray);
  glGenBuffers(1, &state.vertexBuffer);
  glGenBuffers(1, &state.indexBuffer);
  glGenBuffers(1, &state.recordBuffer);
  glGenBuffers(1, &state.indirectBuffer);
  // Vertex and index storage is allocated at its full limit once, so packed offsets never move.
  // The record buffer gets a 4-byte placeholder until GrowRecordBuffer knows the command count.
  AllocateThroughCopyWrite(state.vertexBuffer, static_cast<GLsizeiptr>(kCrowdMDIMaxVertices) * kVertexBytes);
  AllocateThroughCopyWrite(state.indexBuffer, static_cast<GLsizeiptr>(kCrowdMDIMaxIndices) * kIndexBytes);
  AllocateThroughCopyWrite(state.recordBuffer, kIndexBytes);
  gl::BindBuffer(GL_COPY_WRITE_BUFFER, 0);
  DescribeSharedVertexArray(state);
  state.generation = GpuBufferGeneration();
  const bool named = state.vertexArray != 0 && state.vertexBuffer != 0 && state.indexBuffer != 0 &&
                     state.recordBuffer != 0 && state.indirectBuffer != 0;
  // Large allocations report failure, such as out of memory, through the GL error and not through
  // the buffer names, hence both tests.
  if (named && glGetError() == GL_NO_ERROR) {
    ClientLogWrite("[CrowdMDI] ligado vertices=%u indices=%u\r\n", kCrowdMDIMaxVertices, kCrowdMDIMaxIndices);
    return true;
  }
  DeleteSharedNames(state);
  state.unavailable = 1;
  ClientLogWrite("[CrowdMDI] falhou ao criar os buffers\r\n");
  return false;
}

// The identity buffer behind the record attribute only grows, by doubling.
void GrowRecordBuffer(CrowdMDIState& state, uint32_t commandCount) {
  // The capacity has to cover the highest command index, since base instance plus instance number
  // indexes this buffer. With a first capacity of 8192, 20000 commands double it to 16384 and then
  // 32768. The count is 64-bit so that doubling cannot wrap, and the buffer keeps its name, so the
  // vertex array needs no new description.
  if (state.recordCapacity >= commandCount) return;
  uint64_t n = state.recordCapacity != 0 ? state.recordCapacity : kFirstRecordCapacity;
  while (n < commandCount) n *= 2;
  std::vector<uint32_t> identity(static_cast<size_t>(n));
  for (size_t k = 0; k < identity.size(); ++k) identity[k] = static_cast<uint32_t>(k);
  gl::BindBuffer(GL_COPY_WRITE_BUFFER, state.recordBuffer);
  gl::BufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(n * kIndexBytes), identity.data(), GL_STATIC_DRAW);
  gl::BindBuffer(GL_COPY_WRITE_BUFFER, 0);
  state.recordCapacity = static_cast<uint32_t>(n);
}

// Only the bookkeeping is cleared; the storage stays allocated and later packs write over it from
// offset zero. Any PackedMesh handed out before this call is then void.
void EmptySharedBuffers(CrowdMDIState& state) {
  state.meshes.clear();
  ForgetCrowdExpandSources(state);
  state.usedVertices = 0;
  state.usedIndices = 0;
  state.full = 0;
  state.generation = GpuBufferGeneration();
}

// Reads from the start of the source. Both copy targets stay bound, and the caller unbinds them
// after its last copy.
void CopyBufferRange(GLuint source, GLuint destination, GLintptr writeOffset, GLsizeiptr bytes) {
  gl::BindBuffer(GL_COPY_READ_BUFFER, source);
  gl::BindBuffer(GL_COPY_WRITE_BUFFER, destination);
  glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, writeOffset, bytes);
}

// One crowd run of an indirect call: list[start, end) drawn as instances of
// one mesh in the shared buffers.
struct CrowdRun {
  size_t start = 0;
  size_t end = 0;
  // Borrowed from the model, as is the mesh pointer, and used only within the call that collected
  // the run. The packed ranges are held by value.
  const ModelGpuPart* part = nullptr;
  const assets::ModelGpuMesh* mesh = nullptr;
  uint8_t blendMesh = 0;
  uint8_t hasAlpha = 0;
  PackedMesh packed;
};

// Kept between calls so the vectors reuse their capacity; each user clears a vector before filling
// it.
struct CrowdMDIScratch {
  std::vector<CrowdRun> runs;
  std::vector<uint32_t> commands;  // five words per run
  std::vector<CrowdExpandRun> expandRuns;
};

CrowdMDIScratch& MdiScratch() {
  thread_local CrowdMDIScratch scratch;
  return scratch;
}

// What the texture and blend setup of a run depends on. blend: 0 additive,
// 1 alpha-tested, 2 opaque.
struct RunDrawState {
  bool bright = false;
  int32_t texture = 0;
  int blend = 0;
  bool blendMesh = false;
  bool hasAlpha = false;
};

// Bright runs return early with texture 0 and blend 0, so two of them compare equal whatever
// texture their commands name; they are drawn with the white texture. For the others additive wins
// over alpha: a glow mesh with a four-component texture gets blend 0, not 1.
RunDrawState DrawStateOf(const ModelDrawCommand& c, const assets::ModelGpuMesh& mesh) {
  RunDrawState s;
  const ModelRenderState& state = c.renderState;
  s.bright = state.kind == ModelRenderStateKind::Bright;
  if (s.bright) return s;
  s.blendMesh = state.kind == ModelRenderStateKind::Texture && IsBlendMeshOf(c, mesh);
  s.texture = state.texture;
  const assets::BitmapEntry* record = assets::CGlobalBitmap::GetInstance().FindTexture(state.texture);
  s.hasAlpha = record != nullptr && record->Components == 4;
  if (s.blendMesh || state.additive != 0 || render3d::IsAdditiveChromeKind(state.kind)) {
    s.blend = 0;
  } else if (state.translucent != 0 || s.hasAlpha) {
    s.blend = 1;
  } else {
    s.blend = 2;
  }
  return s;
}

// c may join the indirect call led by first: the uniforms set once per call
// are the same for both.
bool SharesCallUniforms(const ModelDrawCommand& first, const RunDrawState& firstState, const ModelDrawCommand& c,
                        const RunDrawState& state) {
  // The blendMesh and hasAlpha flags are not compared, because they are kept per run and serve
  // shadow capture and metrics after the draw.
  if (state.bright != firstState.bright || state.texture != firstState.texture || state.blend != firstState.blend) {
    return false;
  }
  if (c.chromeMode != first.chromeMode || c.wave1 != first.wave1 || c.wave2 != first.wave2 ||
      c.enableLight != first.enableLight || !render3d::SameFloats(c.blendMeshTexCoord, first.blendMeshTexCoord) ||
      !render3d::SameFloats(c.chromeL, first.chromeL) || c.hasMatrices != first.hasMatrices) {
    return false;
  }
  // Matrices are compared byte by byte and only when present. The test above has already
  // established that both commands have them or both lack them.
  return c.hasMatrices == 0 || (std::memcmp(c.projection, first.projection, sizeof(c.projection)) == 0 &&
                                std::memcmp(c.view, first.view, sizeof(c.view)) == 0);
}

// The mesh and GPU part of a command an indirect call can draw; null when
// the command cannot be drawn this way.
const assets::ModelGpuMesh* DrawableMesh(const PoseBankRuntime& runtime, const ModelDrawCommand& c,
                                         const ModelGpuPart*& part) {
  // The part output is meaningful only when the result is not null, since some exits come after it
  // was assigned. A negative mesh index is rejected before the cast to size_t, which would turn it
  // into a huge number.
  const assets::BMD* model = c.model;
  if (model == nullptr || c.mesh < 0 || c.mesh >= model->NumMeshs ||
      static_cast<size_t>(c.mesh) >= model->GpuMeshes.size()) {
    return nullptr;
  }
  if (!CheckDrawEligibility(runtime, c, c.renderState)) return nullptr;
  part = GetModelMeshParts(model, c.mesh);
  if (part == nullptr || part->vertexArray == 0 || part->indexCount <= 0) return nullptr;
  const assets::ModelGpuMesh& mesh = model->GpuMeshes[static_cast<size_t>(c.mesh)];
  if (mesh.Bones.empty() || c.boneCount == 0 || CommandBoneData(c) == nullptr) return nullptr;
  return &mesh;
}

void ApplyRunDrawState(const RunDrawState& s) {
  glEnable(GL_TEXTURE_2D);
  if (s.bright) {
    gl::BindTexture(GL_TEXTURE_2D, GetWhiteTexture());
    // The white texture is bound past BindTexture, so the cached name no longer matches what GL
    // has bound. The marker replaces it, so a later bind of the earlier texture is not mistaken
    // for a repeat.
    GetGLStateCache().lastBoundTexture = kTextureRebindMarker;
    EnableBlendAdditive();
    return;
  }
  BindTexture(s.texture);
  if (s.blend == 0) EnableBlendAdditive();
  else if (s.blend == 1) EnableAlphaTest(true);
  else DisableAlphaBlend();
}

// Hands every command of the run to the shadow-map caster capture with its
// palette from the crowd table.
void SubmitRunShadowCasters(const PoseBankRuntime::CommandList& list, const CrowdRun& run) {
  // The first command decides for the whole run whether it casts and whether it is alpha-tested.
  // The palette and origin are still read per command.
  const ModelDrawCommand& lead = list[run.start];
  if (!IsShadowCasterCandidate(lead, lead.renderState, run.blendMesh != 0)) return;
  NamedTimingScope timing("f_csm");
  const bool alphaTested = run.hasAlpha != 0 || lead.renderState.translucent != 0;
  GLuint texture = 0;
  if (alphaTested) {
    const assets::BitmapEntry* record = assets::CGlobalBitmap::GetInstance().FindTexture(lead.renderState.texture);
    if (record != nullptr) texture = record->GlTexture;
  }
  const int paletteSize = static_cast<int>(run.mesh->Bones.size());
  static const float kZero[3] = {0.0f, 0.0f, 0.0f};
  for (size_t i = run.start; i < run.end; ++i) {
    const float* palette = CrowdTablePalette(list, i);
    // A command without a palette is skipped alone; the rest of the run still casts.
    if (palette == nullptr) continue;
    CaptureSkinPalette(palette, paletteSize);
    // Without useBodyOrigin no offset is added to the palette, so zero is passed.
    const float* origin = list[i].useBodyOrigin != 0 ? list[i].bodyOrigin : kZero;
    // The cull point is where the model stands, also when its bones carry it.
    CaptureSkinnedShadowCaster(run.part->vertexArray, run.part->indexCount, GetCapturedPaletteStart(), paletteSize,
                               origin, list[i].bodyOrigin, nullptr, 0, texture, alphaTested);
  }
}

}  // namespace

CrowdMDIState& GetCrowdMDIState() {
  static CrowdMDIState state;
  return state;
}

// Prepares a flush of commandCount commands. False means the indirect path cannot be used and the
// caller needs another way to draw.
bool InitCrowdMDI(uint32_t commandCount) {
  if (!GetCrowdSwitchKeys().crowdMDI || !GetSkinnedModelShader().HasPoseRecord()) return false;
  CrowdMDIState& state = GetCrowdMDIState();
  // Names of another context mean nothing here; they are abandoned with it.
  if ((state.vertexArray != 0 || state.unavailable != 0) && state.context != platform::CurrentGLContextId()) {
    state = CrowdMDIState{};
  }
  if (state.unavailable != 0) return false;
  if (state.vertexArray == 0 && !CreateSharedBuffers(state)) return false;
  GrowRecordBuffer(state, commandCount);
  // The only place in the frame path that empties the buffers, so ranges packed during a flush
  // stay valid until the next one begins. A full buffer found mid-flush, or a changed buffer
  // generation, takes effect here.
  if (state.full != 0 || state.generation != GpuBufferGeneration()) EmptySharedBuffers(state);
  // An offset of zero also makes the first multi-draw of the flush request a fresh command store.
  state.indirectOffset = 0;
  BeginCrowdExpandFlush(state);
  return true;
}

// Returns the mesh's range in the shared buffers, copying it there the first time. False leaves
// out untouched.
bool PackMeshForMDI(const ModelGpuPart* part, PackedMesh& out) {
  CrowdMDIState& state = GetCrowdMDIState();
  if (part == nullptr || state.vertexArray == 0 || state.unavailable != 0) return false;
  const auto found = state.meshes.find(part);
  if (found != state.meshes.end()) {
    const PackedMesh& entry = found->second;
    // The key is only a pointer, and the part behind it may have been rebuilt. Names and counts
    // must match too, otherwise the mesh is copied again and the entry replaced.
    if (entry.vertexBuffer == part->vertexBuffer && entry.indexBuffer == part->indexBuffer &&
        entry.vertexCount == static_cast<uint32_t>(part->vertexCount) &&
        entry.indexCount == static_cast<uint32_t>(part->indexCount)) {
      out = entry;
      return true;
    }
  }
  if (part->vertexBuffer == 0 || part->indexBuffer == 0 || part->vertexCount <= 0 || part->indexCount <= 0) {
    return false;
  }
  const uint32_t vertices = static_cast<uint32_t>(part->vertexCount);
  const uint32_t indices = static_cast<uint32_t>(part->indexCount);
  // Sums are 64-bit so they cannot wrap below the limit. Setting full does not free room now; it
  // makes the next InitCrowdMDI start over with empty buffers.
  if (static_cast<uint64_t>(state.usedVertices) + vertices > kCrowdMDIMaxVertices ||
      static_cast<uint64_t>(state.usedIndices) + indices > kCrowdMDIMaxIndices) {
    state.full = 1;
    return false;
  }
  // Offsets are in bytes: with 1000 vertices in use the copy lands at 36000.
  CopyBufferRange(part->vertexBuffer, state.vertexBuffer, static_cast<GLintptr>(state.usedVertices) * kVertexBytes,
                  static_cast<GLsizeiptr>(vertices) * kVertexBytes);
  CopyBufferRange(part->indexBuffer, state.indexBuffer, static_cast<GLintptr>(state.usedIndices) * kIndexBytes,
                  static_cast<GLsizeiptr>(indices) * kIndexBytes);
  gl::BindBuffer(GL_COPY_READ_BUFFER, 0);
  gl::BindBuffer(GL_COPY_WRITE_BUFFER, 0);

  PackedMesh entry;
  entry.vertexBuffer = part->vertexBuffer;
  entry.indexBuffer = part->indexBuffer;
  entry.vertexCount = vertices;
  entry.indexCount = indices;
  // Indices are copied unchanged, and the draw adds this base to each. With base 1000, index 5 of
  // the mesh fetches shared vertex 1005.
  entry.vertexBase = state.usedVertices;
  entry.indexBase = state.usedIndices;
  state.usedVertices += vertices;
  state.usedIndices += indices;
  state.meshes[part] = entry;
  out = entry;
  if (GetFrameProfilerConfig().enabled) AccumulateNamedTiming("crowd_mdi_copies", 1.0, 0);
  return true;
}

void ResetCrowdMDIForTests() {
  CrowdMDIState& state = GetCrowdMDIState();
  // The shared buffers are large; free them while their context is current.
  if (state.context != 0 && state.context == platform::CurrentGLContextId()) DeleteSharedNames(state);
  // Also clears unavailable, so the next InitCrowdMDI tries to create the buffers again.
  state = CrowdMDIState{};
}

// The flag is read when the shared buffers are created, so buffers that already exist keep working
// until a reset.
void SetCrowdMDIEntryPointsMissingForTests(bool missing) { g_entryPointsMissingForTests = missing; }

// Returns the index of the first command it did not draw. A result equal to start means nothing
// was drawn and the caller has to handle that command another way.
size_t PoseBankRuntime::DrawCrowdMDI(const CommandList& list, size_t start, bool filterOn) {
  NamedTimingScope timing("f_mdi");
  const auto callStart = std::chrono::steady_clock::now();
  if (GetPoseBankBuffer().bound != 0 || !HasCrowdTableRow(list, start)) return start;

  const render3d::CrowdSortSwitches switches = ToSortSwitches(CurrentCrowdSwitches());
  CrowdMDIScratch& scratch = MdiScratch();
  std::vector<CrowdRun>& runs = scratch.runs;
  runs.clear();
  const ModelDrawCommand* first = nullptr;
  RunDrawState firstState;
  size_t idx = start;
  while (idx < list.size()) {
    const ModelDrawCommand& c = list[idx];
    // Collection stops at the first command that does not fit and never skips one. This keeps the
    // list's draw order and lets a single index describe what was drawn.
    if (render3d::IsFilteredByReducedEffects(c, filterOn) || !HasCrowdTableRow(list, idx) ||
        !render3d::IsCrowdCandidate(c, switches)) {
      break;
    }
    if (c.renderState.kind == ModelRenderStateKind::Shadow) break;
    const ModelGpuPart* part = nullptr;
    const assets::ModelGpuMesh* mesh = DrawableMesh(*this, c, part);
    if (mesh == nullptr) break;
    const RunDrawState state = DrawStateOf(c, *mesh);
    if (first != nullptr && !SharesCallUniforms(*first, firstState, c, state)) break;
    // The run's end is looked for only once the run can join this call: a
    // run that cannot is looked at again by the next call.
    const size_t e = FindInstanceRunEnd(list, idx, filterOn);
    // Guards progress: a run that did not advance idx would repeat forever.
    if (e <= idx) break;
    CrowdRun run;
    // A failed pack ends collection, but runs gathered so far are still drawn.
    if (!PackMeshForMDI(part, run.packed)) break;
    run.start = idx;
    run.end = e;
    run.part = part;
    run.mesh = mesh;
    run.blendMesh = state.blendMesh ? 1 : 0;
    run.hasAlpha = state.hasAlpha ? 1 : 0;
    runs.push_back(run);
    // The first run supplies the uniforms and the comparison state for the whole call. The pointer
    // into the list stays valid because the list is const here.
    if (first == nullptr) {
      first = &c;
      firstState = state;
    }
    idx = e;
  }
  if (runs.empty()) return start;

  // Tested before any GL state changes, so this exit leaves nothing to undo.
  if (firstState.bright && GetWhiteTexture() == 0) return start;
  ApplyRunDrawState(firstState);

  qx::glmodel::IModelRenderExecutor& executor = qx::glmodel::GetModelRenderExecutor();
  SkinnedModelShader& shader = GetSkinnedModelShader();
  static const float kZero[3] = {0.0f, 0.0f, 0.0f};
  executor.UseProgram(shader.MainModeFor(first->chromeMode));
  executor.SetMatrices(first->hasMatrices != 0 ? first->projection : nullptr,
                       first->hasMatrices != 0 ? first->view : nullptr);
  // The shared origin is zero because the next call switches to an origin per instance, as one
  // draw spans models standing in different places.
  executor.SetDrawState(*first, kZero);
  executor.SetUseInstanceBodyOrigin(true);
  // The program, matrices and draw state were just set for this call, so the record of what the
  // main path had bound no longer holds.
  MainBound().valid = false;
  CrowdMDIState& mdi = GetCrowdMDIState();
  // Small meshes go as per-instance copies in one plain draw, larger ones as
  // instances of the shared buffers.
  std::vector<CrowdExpandRun>& expandRuns = scratch.expandRuns;
  expandRuns.clear();
  for (const CrowdRun& run : runs) {
    expandRuns.push_back({run.packed.vertexBase, run.packed.vertexCount, run.packed.indexBase, run.packed.indexCount,
                          static_cast<uint32_t>(run.start), static_cast<uint32_t>(run.end - run.start)});
  }
  uint32_t expandedIndices = 0;
  GLuint expandedArray = 0;
  const bool expanded =
      CrowdRunsExpandable(expandRuns.data(), expandRuns.size()) &&
      PrepareCrowdExpanded(mdi, expandRuns.data(), expandRuns.size(), expandedArray, expandedIndices);
  BindVertexArrayCached(expanded ? expandedArray : mdi.vertexArray);
  BindCrowdTable();

  const bool poseBankOn = shader.SetPoseBank(1, 1, static_cast<int>(GetCrowdTableState().tableStart));
  size_t result = start;
  // The record switch is tried only after the pose bank was accepted. If either refuses, the
  // branch below undoes the setup and start is returned.
  if (poseBankOn && shader.SetUseRecord(1)) {
    std::vector<uint32_t>& commands = scratch.commands;
    commands.clear();
    uint64_t instances = 0;
    uint64_t indices = 0;
    for (const CrowdRun& run : runs) {
      const uint32_t count = run.packed.indexCount;
      const uint32_t instanceCount = static_cast<uint32_t>(run.end - run.start);
      // Word order is fixed by GL: index count, instance count, first index, base vertex, base
      // instance. A 300-index mesh packed at index 1200 and vertex 500, run over commands 40 to
      // 42, gives 300, 3, 1200, 500, 40.
      commands.insert(commands.end(), {count, instanceCount, run.packed.indexBase, run.packed.vertexBase,
                                       static_cast<uint32_t>(run.start)});
      instances += instanceCount;
      indices += static_cast<uint64_t>(count) * instanceCount;
    }
    if (expanded) {
      DrawCrowdExpanded(expandedIndices);
      ++mdi.expandedCalls;
    } else if (runs.size() == 1) {
      const CrowdRun& run = runs.front();
      // A single run passes the same five values directly and needs no indirect buffer. Here the
      // first index becomes a byte offset, so 1200 turns into 4800.
      gl::DrawElementsInstancedBaseVertexBaseInstance(
          GL_TRIANGLES, static_cast<GLsizei>(run.packed.indexCount), GL_UNSIGNED_INT,
          reinterpret_cast<const void*>(static_cast<uintptr_t>(run.packed.indexBase) * kIndexBytes),
          static_cast<GLsizei>(run.end - run.start), static_cast<GLint>(run.packed.vertexBase),
          static_cast<GLuint>(run.start));
    } else {
      gl::BindBuffer(GL_DRAW_INDIRECT_BUFFER, mdi.indirectBuffer);
      const uint32_t size = static_cast<uint32_t>(runs.size()) * kIndirectCommandBytes;
      // Commands are appended until the next batch would cross the end. At a capacity of 65536 and
      // an offset of 65000, 30 runs need 600 bytes and reach 65600, so a new store is made and
      // writing restarts at zero.
      if (mdi.indirectOffset == 0 || static_cast<uint64_t>(mdi.indirectOffset) + size > mdi.indirectCapacity) {
        if (size > mdi.indirectCapacity || mdi.indirectCapacity < kMinIndirectCapacity) {
          // Twice the batch size, but at least the minimum: 4000 runs take 80000 bytes and give a
          // capacity of 160000.
          mdi.indirectCapacity = 2 * size > kMinIndirectCapacity ? 2 * size : kMinIndirectCapacity;
        }
        // A fresh store each time the buffer wraps, so the driver never waits
        // for draws still reading the old commands.
        gl::BufferData(GL_DRAW_INDIRECT_BUFFER, mdi.indirectCapacity, nullptr, GL_STREAM_DRAW);
        mdi.indirectOffset = 0;
      }
      gl::BufferSubData(GL_DRAW_INDIRECT_BUFFER, mdi.indirectOffset, size, commands.data());
      // With an indirect buffer bound, the pointer argument is a byte offset into it. Stride 0
      // tells GL the commands are tightly packed.
      gl::MultiDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(static_cast<uintptr_t>(mdi.indirectOffset)),
                                    static_cast<GLsizei>(runs.size()), 0, indices, instances);
      mdi.indirectOffset += size;
    }
    // Both switches go back off, so later draws with this program do not read a record or origin
    // per instance.
    shader.SetUseRecord(0);
    executor.SetUseInstanceBodyOrigin(false);

    if (GetFrameProfilerConfig().enabled) {
      uint32_t singles = 0;
      for (const CrowdRun& run : runs) singles += run.end - run.start == 1 ? 1 : 0;
      AccumulateNamedTiming("crowd_mdi_calls", 1.0, 0);
      AccumulateNamedTiming("crowd_mdi_runs", static_cast<double>(runs.size()), 0);
      AccumulateNamedTiming("crowd_mdi_instances", static_cast<double>(instances), 0);
      if (singles != 0) AccumulateNamedTiming("crowd_mdi_singles", static_cast<double>(singles), 0);
    }
    // Bright runs cast no shadow. The others are submitted run by run, since each has its own mesh
    // and alpha setting.
    if (!firstState.bright) {
      for (const CrowdRun& run : runs) SubmitRunShadowCasters(list, run);
    }
    GLModelLegacyMetrics& metrics = GetLegacyModelMetrics();
    // Metrics are recorded per run, not per GL call, because mesh counts and category differ
    // between runs. A call covering five runs therefore records five draws.
    for (const CrowdRun& run : runs) {
      const uint32_t runInstances = static_cast<uint32_t>(run.end - run.start);
      metrics.RecordInstancedDraw(runInstances);
      metrics.RecordDrawCall(static_cast<uint64_t>(run.part->vertexCount), static_cast<uint64_t>(run.part->indexCount),
                             runInstances,
                             DrawCategory(list[run.start].renderState, run.blendMesh != 0, run.hasAlpha != 0));
    }
    metrics.RecordDrawTime(MsSince(callStart));
    // Runs are contiguous, so the end of the last one is where the caller continues.
    result = runs.back().end;
  } else {
    shader.SetUseRecord(0);
    executor.SetUseInstanceBodyOrigin(false);
    ResetBoundState();
  }
  // Undone on both paths, but only when enabling it had succeeded.
  if (poseBankOn) shader.SetPoseBank(0, 0, -1);
  return result;
}

}  // namespace qx::client::graphics
