// The runtime behind the OpenGL model backend: it captures model mesh draws
// into commands, snapshots and hashes poses, and flushes the list, drawing
// each command with the skinned program.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "renderer/ModelDrawCommand.h"

namespace qx::client::graphics {

struct ModelGpuPart;
struct BonePrepHolder;

// Per-thread counters of the flush statistics line.
struct PoseBankStats {
  uint64_t flushes = 0, ready = 0, commands = 0, opaque = 0, bankDraws = 0, instances = 0, smallRuns = 0;
  std::chrono::steady_clock::time_point lastReport = std::chrono::steady_clock::now();
  void Zero() { flushes = ready = commands = opaque = bankDraws = instances = smallRuns = 0; }
};
PoseBankStats& GetPoseBankStats();

// Per-instance vertex buffers of the instanced draws, reused draw after draw.
struct InstanceBuffers {
  unsigned originBuffer = 0;
  std::vector<float> origins;  // x, y, z per instance (attribute 4)
  unsigned lightBuffer = 0;
  std::vector<float> lights;  // bodyLight rgba, lightPosition xyzw per instance (attributes 5, 6)
};

// What the last bone upload left in one skinned program's u_Bones.
struct BoundBoneState {
  bool valid = false;
  int mode = -1;
  int location = -1;
  const void* palette = nullptr;
  const float* boneData = nullptr;
  uint16_t boneCount = 0;
  uint64_t poseHash = 0;
  uint8_t useBodyOrigin = 0;
  float origin[3] = {};
  float bodyScale = 1.0f;
  float vertexScale = 0.0f;
  uint8_t hasVertexScale = 0;
};

class PoseBankRuntime {
 public:
  bool IsEnabled() const { return enabled_ != 0; }

  // ---- Capture ----
  // Starts capturing; returns whether reduced effects apply.
  bool BeginCapture();
  void EndCapture() { capturing_ = false; }
  bool IsCapturing() const { return capturing_; }
  // Captures one mesh draw as a command (nothing outside a capture).
  void SubmitModel(assets::BMD* model, int32_t mesh, int32_t flags, float alpha, int32_t blendMesh,
                   float blendMeshLight, float blendMeshTexCoordU, float blendMeshTexCoordV, int32_t texture);
  // The bone hand-over of a model before its meshes are drawn.
  void TransformOnGpu(assets::BMD* model, const float* boneData, uint8_t useBodyOrigin);
  const std::vector<render3d::ModelDrawCommand>& Commands() const { return commands_; }
  bool HasPendingCommands() const { return !commands_.empty(); }

  // ---- Pose snapshots ----
  // The snapshot of the current bone hand-over, shared by its commands.
  render3d::BoneSnapshot SnapshotPose(const assets::BMD* model);
  uint64_t CurrentPoseHash() const { return poseHash_; }

  // ---- Flush ----
  void Flush();
  void ResetBoundState();

  // ---- Single draw ----
  bool DrawSingle(const render3d::ModelDrawCommand& command);

  // ---- Crowd paths (each false / start when it drew nothing) ----
  using CommandList = std::vector<render3d::ModelDrawCommand>;
  // Builds the flush's crowd table from list; preparation may be null.
  void BuildCrowdTables(const CommandList& list, const BonePrepHolder* preparation);
  // Draws list[start..end) as instances of list[start].
  bool DrawInstanced(const CommandList& list, size_t start, size_t end);
  // The same for a run of Shadow commands with the shadow program.
  bool DrawShadowInstanced(const CommandList& list, size_t start, size_t end);
  // Draws the crowd runs from start in one indirect call; the index after
  // the last command drawn.
  size_t DrawCrowdMDI(const CommandList& list, size_t start, bool filterOn);
  // The end of the instanced run from start under the flush's switches and
  // crowd table; counts shrunk runs in the statistics.
  uint32_t FindInstanceRunEnd(const CommandList& list, size_t start, bool filterOn);

  // ---- State the draw paths share ----
  BoundBoneState& MainBound() { return mainBound_; }
  BoundBoneState& ShadowBound() { return shadowBound_; }
  // Binds the vertex array unless it is the one bound last.
  void BindVertexArrayCached(unsigned vertexArray);
  InstanceBuffers& Instances() { return instances_; }

  // Back to the state after construction (tests).
  void ResetForTests();

 private:
  friend bool DrawSingleVariant(PoseBankRuntime&, const render3d::ModelDrawCommand&, const render3d::ModelRenderState&,
                                const float*, uint16_t, uint64_t);
  void FlushCommands(std::chrono::steady_clock::time_point start);
  void PushCommand(const render3d::ModelDrawCommand& head);
  void FillCommandContext(render3d::ModelDrawCommand& head);

  int enabled_ = 1;
  std::vector<render3d::ModelDrawCommand> commands_;
  BoundBoneState mainBound_;
  BoundBoneState shadowBound_;
  bool capturing_ = false;
  bool reducedEffects = false;
  uint8_t contextUseBodyOrigin = 1;
  float contextLight_[3] = {};
  const float* boneData_ = nullptr;
  uint64_t poseHash_ = 0;
  render3d::BoneSnapshot currentSnapshot;
  std::vector<render3d::BoneSnapshot> snapshotPool;
  size_t poolCursor = 0;
  bool captureMatricesValid_ = false;
  float captureProjection_[16] = {};
  float captureView_[16] = {};
  unsigned boundVertexArray_ = 0;
  InstanceBuffers instances_;
};

PoseBankRuntime& GetPoseBankRuntime();

// ---- Rules shared by the flush and the draw paths ----

// The cache's bone data is data: the same address, or equal bytes under the
// same nonzero pose hash.
bool SameBoundBoneData(const BoundBoneState& cache, const float* data, uint16_t count, uint64_t hash);
// The command's bone data: its snapshot's floats, else boneMatrices.
const float* CommandBoneData(const render3d::ModelDrawCommand& command);
// The command repeats b exactly (the same pixels would be painted again).
bool IsDuplicateCommand(const render3d::ModelDrawCommand& a, const render3d::ModelDrawCommand& b);
bool CheckDrawEligibility(const PoseBankRuntime& runtime, const render3d::ModelDrawCommand& command,
                          const render3d::ModelRenderState& state);

// 64-bit hash of a pose; 0 only for no data.
uint64_t HashPose(const float* data, size_t floatCount);
// Fills the pose hash of every command that has a snapshot and no hash yet.
void HashDeferredPoses(std::vector<render3d::ModelDrawCommand>& list);

// The [FPS] switches the runtime reads once.
struct PoseBankSwitches {
  bool hashDefer = true;
  bool bonePool = true;
  bool cmdInPlace = true;
};
const PoseBankSwitches& GetPoseBankSwitches();

}  // namespace qx::client::graphics
