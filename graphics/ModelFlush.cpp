// The flush of the captured command list: the effects filter, deferred pose
// hashes, the crowd seams, the draw loop with duplicate culling and single
// draws, and the GL state reset.
#include <chrono>
#include <cstring>

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "graphics/CrowdGrouping.h"
#include "graphics/CrowdSeams.h"
#include "graphics/GLStateCache.h"
#include "graphics/LegacyModelMetrics.h"
#include "graphics/ModelEffectsOption.h"
#include "graphics/NamedTimings.h"
#include "graphics/PoseBankRuntime.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/ErrorReport.h"

namespace qx::client::graphics {

using render3d::ModelDrawCommand;
using render3d::ModelRenderState;
using render3d::ModelRenderStateKind;

namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A command without a valid render state is never filtered; one with a valid state stays only if
// that state is plain opaque texturing.
bool FilteredOut(const ModelDrawCommand& c) {
  return c.renderStateValid != 0 && !render3d::IsPlainOpaqueTextureState(c.renderState);
}

// Per-thread counters of the flush statistics line.
struct PoseBankStats {
  uint64_t flushes = 0, ready = 0, commands = 0, opaque = 0, bankDraws = 0, instances = 0, smallRuns = 0;
  std::chrono::steady_clock::time_point lastReport = std::chrono::steady_clock::now();
  void Zero() { flushes = ready = commands = opaque = bankDraws = instances = smallRuns = 0; }
};

// Each thread has its own counters, and its report interval starts when it first gets here.
PoseBankStats& Stats() {
  thread_local PoseBankStats stats;
  return stats;
}

}  // namespace

// Two commands are duplicates only if both are opaque crowd candidates and every compared field
// matches, so that skipping the second leaves the picture unchanged. Scalars are compared without
// tolerance: a NaN alpha makes a command differ even from itself, and it is then drawn. A new
// command field that affects the picture must be added here, or differing draws could be culled.
bool IsDuplicateCommand(const ModelDrawCommand& a, const ModelDrawCommand& b) {
  if (!render3d::IsOpaqueCrowdCandidate(a) || !render3d::IsOpaqueCrowdCandidate(b)) return false;
  if (a.boneCount != b.boneCount || CommandBoneData(a) != CommandBoneData(b)) return false;
  if (!(a.renderState == b.renderState)) return false;
  if (a.model != b.model || a.mesh != b.mesh || a.renderFlag != b.renderFlag || a.texture != b.texture ||
      a.spareIndex != b.spareIndex || a.blendMesh != b.blendMesh || a.chromeMode != b.chromeMode ||
      a.alpha != b.alpha || a.blendMeshLight != b.blendMeshLight || !render3d::SameFloats(a.blendMeshTexCoord, b.blendMeshTexCoord) ||
      a.wave1 != b.wave1 || a.wave2 != b.wave2 || !render3d::SameFloats(a.bodyLight, b.bodyLight) ||
      !render3d::SameFloats(a.bodyOrigin, b.bodyOrigin) || !render3d::SameFloats(a.chromeL, b.chromeL) ||
      !render3d::SameFloats(a.lightPosition, b.lightPosition) || a.spareInt != b.spareInt || a.spareShort != b.spareShort ||
      a.spareByte != b.spareByte || a.modelScale != b.modelScale || a.vertexScale != b.vertexScale) {
    return false;
  }
  if (a.spareFlag != b.spareFlag || a.useBodyOrigin != b.useBodyOrigin || a.enableLight != b.enableLight ||
      a.hasMatrices != b.hasMatrices || a.spareMode != b.spareMode || a.materialCategory != b.materialCategory ||
      a.materialQuality != b.materialQuality) {
    return false;
  }
  // The flags are already known to be equal, so testing one side is enough. The bytes are
  // compared, so 0.0 and -0.0 count as different, which costs only an extra draw.
  if (a.hasMatrices != 0 && (std::memcmp(a.projection, b.projection, sizeof(a.projection)) != 0 ||
                             std::memcmp(a.view, b.view, sizeof(a.view)) != 0)) {
    return false;
  }
  return true;
}

// Filters, orders and draws the captured commands, then empties the list. A list that is empty at
// the start, or after filtering, returns early and skips the GL state reset at the end.
void PoseBankRuntime::Flush() {
  const auto start = std::chrono::steady_clock::now();
  const bool profiling = GetFrameProfilerConfig().enabled;
  if (commands_.empty()) {
    if (profiling) AccumulateNamedTiming("m_flush", MsSince(start), 1);
    return;
  }
  // Taken before filtering, so the metrics get the captured count: with 100 commands and 30
  // pruned, RecordFlush still receives 100.
  const uint32_t entryCount = static_cast<uint32_t>(commands_.size());
  if (profiling) {
    AccumulateNamedTiming("n_flushes", 1.0, 0);
    AccumulateNamedTiming("n_cmds", static_cast<double>(entryCount), 0);
  }
  ResetBoundState();
  GLModelLegacyMetrics& metrics = GetLegacyModelMetrics();

  const ModelEffectsOption option = GetModelEffectsOption();
  // The reduced-effects flag is enough by itself. The option's render level and effects setting
  // count only while its window is present.
  const bool filterOn = reducedEffects_ || (option.windowPresent && (option.renderLevel <= 0 || !option.effectsOn));
  if (filterOn) {
    // The remaining commands keep their relative order.
    std::erase_if(commands_, [&metrics](const ModelDrawCommand& c) {
      if (!FilteredOut(c)) return false;
      metrics.RecordPruned(static_cast<uint32_t>(c.renderFlag));
      return true;
    });
  }
  if (commands_.empty()) {
    metrics.RecordFlush(entryCount, MsSince(start));
    if (profiling) AccumulateNamedTiming("m_flush", MsSince(start), 1);
    return;
  }
  // Runs after the filter, so no pose is hashed for a pruned command, and before the list is
  // grouped or sorted.
  if (GetPoseBankSwitches().hashDefer) {
    const auto hashStart = std::chrono::steady_clock::now();
    HashDeferredPoses(commands_);
    if (profiling) AccumulateNamedTiming("m_hashdefer", MsSince(hashStart), 1);
  }
  const CrowdSwitches& crowd = GetCrowdSwitches();
  bool grouped = false;
  // Full grouping needs at least 64 commands left after filtering; 63 get the adjacent sort even
  // with crowd instancing on.
  if (crowd.crowdInstancing && commands_.size() >= 64) grouped = GroupAndSortCommands(commands_);
  else SortAdjacentCandidates(commands_);
  PoseBankStats& stats = Stats();
  ++stats.flushes;
  stats.commands += commands_.size();
  for (const ModelDrawCommand& c : commands_) {
    const ModelRenderStateKind kind = c.renderState.kind;
    if (kind != ModelRenderStateKind::Unknown && kind != ModelRenderStateKind::Color &&
        kind != ModelRenderStateKind::LightMap && render3d::IsOpaqueCrowdCandidate(c)) {
      ++stats.opaque;
    }
  }
  // Starts once the order is final. From here until the clear the list must not be reordered or
  // resized, because the loop keeps a reference and a pointer into it.
  if (crowd.threadedBonePrep) StartBonePrep(commands_);

  const auto loopStart = std::chrono::steady_clock::now();
  const ModelDrawCommand* previous = nullptr;
  size_t crowdHorizon = 0;
  for (size_t i = 0; i < commands_.size();) {
    const ModelDrawCommand& c = commands_[i];
    if (filterOn && FilteredOut(c)) {
      metrics.RecordPruned(static_cast<uint32_t>(c.renderFlag));
      ++i;
      continue;
    }
    if (crowd.crowdInstancing && i >= crowdHorizon) {
      // The result is the index after the last command handled. With i = 10 and a result of 25,
      // commands 10 to 24 are done, 24 becomes the previous one and the loop goes on at 25. A
      // result of i means no run was drawn, and the command falls through to the duplicate test
      // and the single draw.
      const size_t end = DrawCrowdRun(commands_, i, filterOn);
      if (end > i) {
        previous = &commands_[end - 1];
        i = end;
        continue;
      }
      if (grouped) crowdHorizon = i + 1;
    }
    // Only the last drawn command is compared, so duplicates are caught only when nothing else was
    // drawn between them. A culled command leaves previous alone: of three equal neighbours the
    // first is drawn and two are culled.
    if (previous != nullptr && IsDuplicateCommand(*previous, c)) {
      metrics.RecordCulled(static_cast<uint32_t>(c.renderFlag));
      ++i;
      continue;
    }
    const ModelDrawCommand copy = c;
    const auto singleStart = std::chrono::steady_clock::now();
    const bool drawn = DrawSingle(copy);
    if (profiling) AccumulateNamedTiming("f_single", MsSince(singleStart), 1);
    // A failed draw doesn't become the previous command, so an identical one after it is tried too
    // instead of being culled against something that never appeared.
    if (drawn) previous = &commands_[i];
    else metrics.RecordDropped(static_cast<uint32_t>(c.renderFlag));
    ++i;
  }

  // The report is checked only at the end of a flush that reached the loop, so the interval is at
  // least five seconds, often a little more. The counters restart after each report.
  if (profiling) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - stats.lastReport).count();
    if (seconds >= 5.0) {
      g_ErrorReport.Write(
          "[PoseBankRuntime] seconds=%.2f flushes=%llu ready=%llu commands=%llu opaque=%llu bankDraws=%llu "
          "instances=%llu smallRuns=%llu\r\n",
          seconds, static_cast<unsigned long long>(stats.flushes), static_cast<unsigned long long>(stats.ready),
          static_cast<unsigned long long>(stats.commands), static_cast<unsigned long long>(stats.opaque),
          static_cast<unsigned long long>(stats.bankDraws), static_cast<unsigned long long>(stats.instances),
          static_cast<unsigned long long>(stats.smallRuns));
      stats.lastReport = now;
      stats.Zero();
    }
  } else {
    stats.Zero();
  }

  // The code that draws next finds texture unit 0 active, blending off, depth test and depth
  // writes on and no vertex array bound. The member is zeroed along with the GL binding so that
  // the two agree.
  commands_.clear();
  glActiveTexture(GL_TEXTURE0);
  DisableAlphaBlend();
  EnableDepthTest();
  EnableDepthMask();
  gl::BindVertexArray(0);
  boundVertexArray_ = 0;
  qx::glmodel::GetModelRenderExecutor().UseProgram(-1);
  ResetBoundState();
  metrics.RecordFlush(entryCount, MsSince(start));
  // These times overlap and must not be added up: f_loop contains the f_single times and the state
  // reset above, and m_flush contains f_loop.
  if (profiling) {
    AccumulateNamedTiming("f_loop", MsSince(loopStart), 1);
    AccumulateNamedTiming("m_flush", MsSince(start), 1);
  }
}

}  // namespace qx::client::graphics
