/*
 * Converts the bone palettes of a long command list on worker lanes while the calling thread goes
 * on. StartBonePrep fills one entry per command, lays the outputs end to end in one store and
 * launches PrepareEntry. GetPreparedPalette hands out an entry once its done flag is set,
 * CurrentPreparedScope makes it current, and FindPreparedPalette checks it against the palette
 * being drawn. A late, refused or different entry just means a conversion on the spot. Draws must
 * take their matrices before FinishBonePrep, which recycles the job.
 */
#include "renderer/BonePrep.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "renderer/BonePalette.h"
#include "renderer/CrowdGrouping.h"
#include "renderer/CrowdSwitches.h"
#include "graphics/NamedTimings.h"

namespace qx::client::graphics {

namespace {

thread_local const PreparedPalette* t_current = nullptr;
thread_local BonePrepHolder* t_preparation = nullptr;
// Set from a successful launch until the wait for that job. A second flush on this thread
// meanwhile gets no job, so a thread has one job in flight at most.
thread_local bool t_bonePrepInFlight = false;

// Finished jobs of this thread, most recently returned last; freed with the thread.
std::vector<std::unique_ptr<BonePrepJob>>& JobPool() {
  thread_local std::vector<std::unique_ptr<BonePrepJob>> pool;
  return pool;
}

// `done` is the hand-over between a lane and the flushing thread: the lane
// publishes ok and the matrices with it, the reader acquires them.
void MarkDone(PreparedPalette& entry) {
  std::atomic_ref<uint8_t>(entry.done).store(1, std::memory_order_release);
}

// Until this returns true a lane may still be writing ok and the matrices. The cast is there
// because atomic_ref takes a non-const object; the flag is not changed.
bool IsDone(const PreparedPalette& entry) {
  return std::atomic_ref<uint8_t>(const_cast<uint8_t&>(entry.done)).load(std::memory_order_acquire) != 0;
}

void DropSnapshots(BonePrepJob& job) {
  for (uint32_t i = 0; i < job.entryCount && i < job.entries.size(); ++i) job.entries[i].snapshot.reset();
}

// Takes a job that no longer runs. Its vectors keep their capacity for the next flush, but the
// snapshots go, so a pooled job keeps no bone data alive.
void ReturnToPool(std::unique_ptr<BonePrepJob> job) {
  DropSnapshots(*job);
  JobPool().push_back(std::move(job));
}

// Runs on a lane and writes to its own entry and its own stretch of the store, so no lock is
// needed. A command that was left out has a null mesh: its entry gets ok 0 and is still marked
// done.
void PrepareEntry(void* user, int index) {
  auto* job = static_cast<BonePrepJob*>(user);
  PreparedPalette& e = job->entries[static_cast<size_t>(index)];
  e.ok = e.mesh != nullptr &&
         FillPaletteMatrices(e.boneData, e.palette, static_cast<int>(e.paletteSize), e.boneCount, e.useBodyOrigin,
                             e.origin, e.modelScale, e.hasVertexScale, e.vertexScale, e.translate, e.matrices);
  MarkDone(e);
}

// Fills entry's inputs from command; true when the entry is worth preparing.
bool FillInputs(PreparedPalette& entry, const render3d::ModelDrawCommand& command) {
  const std::vector<float>& snapshot = *command.boneSnapshot;
  const assets::ModelGpuMesh* gpuMesh = render3d::GpuMeshOf(command);
  // A bone takes twelve floats, so 60 bones need at least 720 in the snapshot; with fewer, the
  // conversion would read past the end.
  if (snapshot.size() < static_cast<size_t>(command.boneCount) * 12 || gpuMesh == nullptr) return false;
  const assets::ModelGpuMesh& mesh = *gpuMesh;
  entry.boneData = snapshot.empty() ? command.boneMatrices : snapshot.data();
  entry.boneCount = command.boneCount;
  entry.palette = mesh.Bones.empty() ? nullptr : mesh.Bones.data();
  entry.paletteSize = static_cast<uint32_t>(mesh.Bones.size());
  entry.useBodyOrigin = command.useBodyOrigin;
  entry.modelScale = command.modelScale;
  std::memcpy(entry.origin, command.bodyOrigin, sizeof(entry.origin));
  SplitVertexScale(command.vertexScale, entry.hasVertexScale, entry.vertexScale);
  entry.translate = command.renderState.kind == render3d::ModelRenderStateKind::Shadow ? 1 : 0;
  return entry.boneData != nullptr && entry.palette != nullptr && entry.boneCount != 0 && entry.paletteSize != 0 &&
         entry.paletteSize <= static_cast<uint32_t>(kMaxPaletteSize) && std::isfinite(entry.modelScale) &&
         std::isfinite(entry.vertexScale);
}

// Compares bits, not values: 0.0 and -0.0 differ, while a NaN matches the same NaN. A mismatch
// costs a conversion, never a wrong matrix.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

// Whether the commands could hold enough palettes for a job: counts every
// command that may be prepared and its palette at most (FillInputs refuses
// more, never fewer), so a flush that cannot reach the minimum is turned
// away before its entries are written.
bool MayReachMinimum(const std::vector<render3d::ModelDrawCommand>& commands) {
  uint64_t slots = 0;
  uint32_t candidates = 0;
  for (const render3d::ModelDrawCommand& command : commands) {
    const assets::ModelGpuMesh* mesh = render3d::GpuMeshOf(command);
    if (!command.boneSnapshot || mesh == nullptr) continue;
    const size_t palette = mesh->Bones.size();
    if (palette == 0 || palette > static_cast<size_t>(kMaxPaletteSize)) continue;
    slots += palette;
    ++candidates;
  }
  // Both limits must be met: 128 commands of 64 bones make exactly 8192 slots and pass, 128
  // commands of 40 make 5120 and do not.
  return candidates >= kBonePrepMinCommands && slots >= kBonePrepMinSlots;
}

}  // namespace

// The lanes write into the job's store, so the wait must come before the job is freed. The job is
// not pooled here. This must run on the thread that launched it, whose flag it clears.
BonePrepHolder::~BonePrepHolder() {
  if (!job) return;
  job->running.Wait();
  t_bonePrepInFlight = false;
}

// An earlier job in the holder is finished first. Each early return leaves the holder empty, and
// the draws then convert their own palettes.
void StartBonePrep(BonePrepHolder& holder, const std::vector<render3d::ModelDrawCommand>& commands) {
  if (holder.job) FinishBonePrep(holder);
  if (commands.size() < kBonePrepMinCommands || t_bonePrepInFlight || !GetCrowdSwitchKeys().threadedBonePrep ||
      !MayReachMinimum(commands)) {
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<BonePrepJob>>& pool = JobPool();
  std::unique_ptr<BonePrepJob> job;
  if (!pool.empty()) {
    job = std::move(pool.back());
    pool.pop_back();
  } else {
    job = std::make_unique<BonePrepJob>();
  }
  const uint32_t count = static_cast<uint32_t>(commands.size());
  // The array grows but does not shrink, so entries past count can be left over from a longer
  // list; entryCount is the bound to use.
  if (job->entries.size() < count) job->entries = std::vector<PreparedPalette>(count);
  job->entryCount = count;
  job->hits = 0;

  uint64_t slots = 0;
  uint32_t prepared = 0;
  for (uint32_t i = 0; i < count; ++i) {
    PreparedPalette& entry = job->entries[i];
    // A pooled entry still has the values of its last flush. Clearing done before the launch keeps
    // an old result from passing for a new one.
    entry.mesh = nullptr;
    entry.ok = 0;
    entry.boneData = nullptr;
    entry.done = 0;
    entry.matrices = nullptr;
    entry.snapshot.reset();
    entry.hitCounter = &job->hits;
    const render3d::ModelDrawCommand& command = commands[i];
    if (!command.boneSnapshot) continue;
    if (!FillInputs(entry, command)) {
      entry.boneData = nullptr;
      continue;
    }
    entry.mesh = render3d::GpuMeshOf(command);
    slots += entry.paletteSize;
    ++prepared;
    // The cap bounds the store: 524288 slots of 16 four-byte floats are 32 MiB.
    if (slots > kBonePrepMaxSlots) {
      ReturnToPool(std::move(job));
      return;
    }
  }
  if (prepared < kBonePrepMinCommands || slots < kBonePrepMinSlots) {
    ReturnToPool(std::move(job));
    return;
  }

  // Only a job that runs holds the snapshots: a flush too small for one
  // does not pay for the reference counts.
  if (job->matrixStore.size() < slots * 16) job->matrixStore.resize(slots * 16);
  // The store has its full size before the first pointer into it is taken; a resize after this
  // would leave the entries pointing at freed memory. Palettes of 60 and 40 bones start at floats
  // 0 and 960.
  float* next = job->matrixStore.data();
  for (uint32_t i = 0; i < count; ++i) {
    PreparedPalette& entry = job->entries[i];
    if (entry.mesh == nullptr) continue;
    entry.snapshot = commands[i].boneSnapshot;
    entry.matrices = next;
    next += static_cast<size_t>(entry.paletteSize) * 16;
  }

  ThreadLanePool& lanes = GetPoseLanePool();
  // The lanes get the raw job pointer. Moving the unique_ptr into the holder later is fine, since
  // the job itself stays where it is.
  job->running = lanes.Launch(count, &PrepareEntry, job.get());
  if (!job->running.Active()) {
    ReturnToPool(std::move(job));
    return;
  }
  holder.job = std::move(job);
  t_bonePrepInFlight = true;
  if (GetFrameProfilerConfig().enabled) {
    AccumulateNamedTiming("cpu_pose_jobs", prepared, 0);
    AccumulateNamedTiming("cpu_pose_lanes", lanes.LaneCount(), 0);
    AccumulateNamedTiming("cpu_pose_prepare_ms", MsSince(start), 1);
  }
}

void FinishBonePrep(BonePrepHolder& holder) {
  if (!holder.job) return;
  const auto start = std::chrono::steady_clock::now();
  std::unique_ptr<BonePrepJob> job = std::move(holder.job);
  // Must come before ReturnToPool, which drops the snapshots the lanes read from.
  job->running.Wait();
  t_bonePrepInFlight = false;
  if (GetFrameProfilerConfig().enabled) {
    AccumulateNamedTiming("cpu_pose_upload_hits", job->hits, 0);
    AccumulateNamedTiming("cpu_pose_wait_ms", MsSince(start), 1);
  }
  ReturnToPool(std::move(job));
}

const PreparedPalette* GetPreparedPalette(const BonePrepHolder* holder, size_t index) {
  if (holder == nullptr || !holder->job || index >= holder->job->entryCount) return nullptr;
  const PreparedPalette& entry = holder->job->entries[index];
  // Does not wait: an entry still in work gives null, as does a refused one. done is tested first
  // because ok means nothing before it.
  return IsDone(entry) && entry.ok != 0 ? &entry : nullptr;
}

// Keeps the entry that was current, so scopes can nest; a null entry hides the outer one until
// this scope ends.
CurrentPreparedScope::CurrentPreparedScope(const PreparedPalette* entry) : previous_(t_current) { t_current = entry; }
CurrentPreparedScope::~CurrentPreparedScope() { t_current = previous_; }

const float* FindPreparedPalette(const assets::ModelGpuMesh* mesh, const float* boneData, int boneCount,
                                 uint8_t useBodyOrigin, const float* origin, float modelScale,
                                 uint8_t hasVertexScale, float vertexScale, uint8_t translate) {
  const PreparedPalette* e = t_current;
  if (e == nullptr || e->ok == 0 || e->matrices == nullptr) return nullptr;
  if (e->mesh != mesh || e->boneData != boneData || e->boneCount != boneCount || e->useBodyOrigin != useBodyOrigin ||
      e->hasVertexScale != hasVertexScale || e->translate != translate || !SameBits(e->modelScale, modelScale) ||
      !SameBits(e->vertexScale, vertexScale)) {
    return nullptr;
  }
  // The origin only lands in the matrices when it is both used and translated.
  if (useBodyOrigin != 0 && translate != 0) {
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    const float* o = origin != nullptr ? origin : zero;
    for (int k = 0; k < 3; ++k) {
      if (!SameBits(e->origin[k], o[k])) return nullptr;
    }
  }
  // A plain integer is enough, because the lanes do not touch the counter.
  if (e->hitCounter != nullptr) ++*e->hitCounter;
  return e->matrices;
}

BonePrepHolder* CurrentBonePreparation() { return t_preparation; }
// The caller must swap the previous holder back before its own is destroyed, or the thread keeps a
// dangling pointer.
BonePrepHolder* SwapCurrentBonePreparation(BonePrepHolder* holder) {
  BonePrepHolder* previous = t_preparation;
  t_preparation = holder;
  return previous;
}

}  // namespace qx::client::graphics
