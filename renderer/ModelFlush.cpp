// The flush of the captured command list: the effects filter, deferred pose
// hashes, grouping, bone preparation and the crowd table, the draw loop that
// picks a shadow run, a multi-draw-indirect or instanced crowd run, or the
// single draw for every position, and the GL state reset.
#include <atomic>
#include <chrono>
#include <cstring>

#include "app/FrameProfiler.h"
#include "app/ProfilerSections.h"
#include "assets/BMD.h"
#include "renderer/BonePrep.h"
#include "renderer/CrowdGrouping.h"
#include "renderer/CrowdMDI.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/CrowdTable.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "renderer/LegacyModelMetrics.h"
#include "renderer/ModelEffectsOption.h"
#include "graphics/NamedTimings.h"
#include "renderer/PoseBankRuntime.h"
#include "graphics/Render3DBackendHolder.h"
#include "renderer/SkinnedModelShader.h"
#include "platform/CaughtExceptionLog.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

using render3d::ModelDrawCommand;
using render3d::ModelRenderState;
using render3d::ModelRenderStateKind;

namespace {

// A command without a valid render state stays in the list, because nothing can be said about its
// effects.
bool FilteredOut(const ModelDrawCommand& c) {
  return c.renderStateValid != 0 && !render3d::IsPlainOpaqueTextureState(c.renderState);
}

// b may follow a in one instanced shadow run.
bool JoinsShadowRun(const ModelDrawCommand& a, const ModelDrawCommand& b) {
  // One instanced draw uses a single mesh and one bone count for the whole run, so these must
  // agree before the matrices are worth comparing.
  if (b.model != a.model || b.mesh != a.mesh || b.boneCount != a.boneCount || b.hasMatrices != a.hasMatrices) {
    return false;
  }
  // hasMatrices is equal on both sides by now, so testing a alone is enough. Without own matrices
  // the arrays are not compared.
  return a.hasMatrices == 0 || (std::memcmp(a.projection, b.projection, sizeof(a.projection)) == 0 &&
                                std::memcmp(a.view, b.view, sizeof(a.view)) == 0);
}

// Restores the thread's previous preparation and finishes this flush's on
// every way out of the flush.
struct PreparationScope {
  BonePrepHolder holder;
  BonePrepHolder* previous = nullptr;
  bool active = false;
  void Enter() {
    previous = SwapCurrentBonePreparation(&holder);
    active = true;
  }
  ~PreparationScope() {
    // The thread's previous holder goes back first, so the current pointer does not name a holder
    // that is being finished. If Enter was not reached, only the finish runs.
    if (active) SwapCurrentBonePreparation(previous);
    FinishBonePrep(holder);
  }
};

}  // namespace

PoseBankStats& GetPoseBankStats() {
  // One set of counters per thread, so counting needs no lock.
  thread_local PoseBankStats stats;
  return stats;
}

void PoseBankRuntime::BindVertexArrayCached(unsigned vertexArray) {
  // Skips a bind that would change nothing. This holds only while boundVertexArray_ matches GL, so
  // a direct bind elsewhere must also update the field, as the end of the flush does.
  if (boundVertexArray_ == vertexArray) return;
  gl::BindVertexArray(vertexArray);
  boundVertexArray_ = vertexArray;
}

// Passes the search on with the current crowd switches, so the flush must set those first. Runs
// reported as small are added to this thread's statistics.
uint32_t PoseBankRuntime::FindInstanceRunEnd(const CommandList& list, size_t start, bool filterOn) {
  uint32_t smallRuns = 0;
  const uint32_t end =
      render3d::FindInstanceRunEnd(list, static_cast<uint32_t>(start), filterOn,
                                   ToSortSwitches(CurrentCrowdSwitches()), CrowdTableRowsFor(list), &smallRuns);
  GetPoseBankStats().smallRuns += smallRuns;
  return end;
}

// True only when drawing b after a would repeat the same draw. Both must be opaque crowd
// candidates, and the cheap bone and state tests come first. A NaN in a compared float makes the
// commands differ, so b is drawn rather than culled.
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
  // The matrices are compared byte by byte, so 0.0 and -0.0 differ here, while they are equal in
  // the float comparisons above.
  if (a.hasMatrices != 0 && (std::memcmp(a.projection, b.projection, sizeof(a.projection)) != 0 ||
                             std::memcmp(a.view, b.view, sizeof(a.view)) != 0)) {
    return false;
  }
  return true;
}

// An empty list does no GL work, yet a profiling run still records the call's time.
void PoseBankRuntime::Flush() {
  const auto start = std::chrono::steady_clock::now();
  if (!commands_.empty()) FlushCommands(start);
  if (GetFrameProfilerConfig().enabled) AccumulateNamedTiming("m_flush", MsSince(start), 1);
}

void PoseBankRuntime::FlushCommands(std::chrono::steady_clock::time_point start) {
  const bool profiling = GetFrameProfilerConfig().enabled;
  // Taken before the filter, so both RecordFlush calls report the captured number and not what was
  // left to draw.
  const uint32_t entryCount = static_cast<uint32_t>(commands_.size());
  if (profiling) {
    AccumulateNamedTiming("n_flushes", 1.0, 0);
    AccumulateNamedTiming("n_cmds", static_cast<double>(entryCount), 0);
  }
  ResetBoundState();
  GLModelLegacyMetrics& metrics = GetLegacyModelMetrics();
  // The switches must be current before the sort switches are derived from them and before the run
  // search reads them.
  SetCurrentCrowdSwitches(EffectiveCrowdSwitches(GetCrowdSwitchKeys(), GetSkinnedModelShader()));
  const CrowdSwitches& crowd = CurrentCrowdSwitches();
  const render3d::CrowdSortSwitches sortSwitches = ToSortSwitches(crowd);

  const ModelEffectsOption option = GetModelEffectsOption();
  // The level and the effects switch count only with a window present. Level 0 with effects on
  // turns the filter on when there is a window, but does nothing without one; reducedEffects turns
  // it on either way.
  const bool filterOn = reducedEffects || (option.windowPresent && (option.renderLevel <= 0 || !option.effectsOn));
  if (filterOn) {
    ProfileScope stage(4);
    // Filtering comes before hashing, grouping and bone preparation, so removed commands cost none
    // of that work.
    std::erase_if(commands_, [&metrics](const ModelDrawCommand& c) {
      if (!FilteredOut(c)) return false;
      metrics.RecordPruned(static_cast<uint32_t>(c.renderFlag));
      return true;
    });
  }
  // The filter may have removed everything. The flush is still recorded, and no GL reset is needed
  // because nothing was drawn.
  if (commands_.empty()) {
    metrics.RecordFlush(entryCount, MsSince(start));
    return;
  }
  if (GetPoseBankSwitches().hashDefer) {
    const auto hashStart = std::chrono::steady_clock::now();
    HashDeferredPoses(commands_);
    if (profiling) AccumulateNamedTiming("m_hashdefer", MsSince(hashStart), 1);
  }

  bool grouped = false;
  {
    ProfileScope stage(3);
    // The size is the one after filtering: 100 captured commands with 40 pruned leave 60, which
    // takes the adjacent sort. The grouped flag also decides whether crowd tables are built and
    // shadow runs are tried.
    if (crowd.crowdInstancing && commands_.size() >= 64) {
      const std::array<uint32_t, 4> sizes = render3d::GroupAndSortCommands(commands_, sortSwitches);
      grouped = true;
      if (profiling) {
        AccumulateNamedTiming("crowd_opaque", sizes[0], 0);
        AccumulateNamedTiming("crowd_shadow", sizes[1], 0);
        AccumulateNamedTiming("crowd_other", sizes[2], 0);
        AccumulateNamedTiming("crowd_additive", sizes[3], 0);
      }
    } else {
      render3d::SortAdjacentCandidates(commands_, sortSwitches);
    }
  }
  if (profiling && crowd.poseInstancing) AccumulateNamedTiming("pose_bank_ready", 1.0, 0);
  PoseBankStats& stats = GetPoseBankStats();
  ++stats.flushes;
  stats.commands += commands_.size();
  if (crowd.poseInstancing) ++stats.ready;
  // Only a profiling flush reports the statistics; the others zero them at its end.
  if (profiling) {
    for (const ModelDrawCommand& c : commands_) {
      const ModelRenderStateKind kind = c.renderState.kind;
      if (c.renderStateValid != 0 && kind != ModelRenderStateKind::Unknown && kind != ModelRenderStateKind::Color &&
          kind != ModelRenderStateKind::LightMap && render3d::IsOpaqueCrowdCandidate(c)) {
        ++stats.opaque;
      }
    }
  }

  // Declared before the preparation starts, so its destructor also finishes one that throws
  // halfway. The list has its final order here: prepared palettes are looked up by position, so
  // commands must not move after this point.
  PreparationScope preparation;
  {
    const auto prepStart = std::chrono::steady_clock::now();
    StartBonePrep(preparation.holder, commands_);
    if (profiling) AccumulateNamedTiming("f_prep", MsSince(prepStart), 0);
  }
  preparation.Enter();
  CrowdTableState& table = GetCrowdTableState();
  if (grouped) {
    const auto tableStart = std::chrono::steady_clock::now();
    // The tables only speed up drawing, so a failure marks them invalid and the flush goes on
    // without them. The message is logged once, not on each flush.
    try {
      BuildCrowdTables(commands_, &preparation.holder);
    } catch (...) {
      static std::atomic<bool> logged{false};
      LogCaughtExceptionOnce(logged, "[BuildCrowdTables] crowd tables failed, the models draw without them");
      table.valid = 0;
    }
    if (profiling) AccumulateNamedTiming("f_table", MsSince(tableStart), 1);
  }
  // A table is used only if it was built for exactly this list: same storage and same length.
  // Multi-draw-indirect depends on that and on its own setup succeeding.
  const bool tableValid = table.valid != 0 && !commands_.empty() && table.list == commands_.data() &&
                          table.count == commands_.size();
  const bool mdi = tableValid && InitCrowdMDI(static_cast<uint32_t>(commands_.size()));

  const auto loopStart = std::chrono::steady_clock::now();
  // The last command that was really drawn; culled and dropped ones do not change it. It points
  // into commands_, so the list must not grow or shrink during the loop.
  const ModelDrawCommand* previous = nullptr;
  // Each horizon is the end of a run that was already tried and not drawn. Positions before it
  // skip that search, so a long failed run is not scanned again from each of its members.
  size_t crowdHorizon = 0;
  size_t shadowHorizon = 0;
  for (size_t i = 0; i < commands_.size();) {
    // Makes the palette prepared for this position the current one until the iteration ends.
    CurrentPreparedScope prepared(GetPreparedPalette(&preparation.holder, i));
    const ModelDrawCommand& c = commands_[i];
    if (filterOn && FilteredOut(c)) {
      metrics.RecordPruned(static_cast<uint32_t>(c.renderFlag));
      ++i;
      continue;
    }
    if (grouped && i >= shadowHorizon && render3d::IsShadowCrowdCandidate(c, sortSwitches)) {
      // The limit splits long groups: with a limit of 100, 250 matching shadows give runs of 100,
      // 100 and 50.
      const uint32_t limit = render3d::MaxRunInstances(c);
      size_t end = i + 1;
      while (end < commands_.size() && end - i < limit &&
             render3d::IsShadowCrowdCandidate(commands_[end], sortSwitches) && JoinsShadowRun(c, commands_[end])) {
        ++end;
      }
      // With crowdBankMin 8, a run from 10 to 14 is too short: shadowHorizon becomes 15 and
      // positions 10 to 14 go on to the paths below. A refused instanced draw is handled the same
      // way.
      if (end - i >= static_cast<size_t>(crowd.crowdBankMin) && DrawShadowInstanced(commands_, i, end)) {
        previous = &commands_[end - 1];
        i = end;
        continue;
      }
      shadowHorizon = end;
    }
    if (i >= crowdHorizon) {
      if (mdi) {
        // The result is the position after the last command drawn. If it equals i nothing was
        // drawn, and the instanced run is tried next.
        const size_t o = DrawCrowdMDI(commands_, i, filterOn);
        if (o > i) {
          previous = &commands_[o - 1];
          i = o;
          continue;
        }
      }
      const size_t e = FindInstanceRunEnd(commands_, i, filterOn);
      // Instancing needs at least two commands: with i 20, an end of 21 goes to the single draw,
      // an end of 22 is tried as a run.
      if (e >= i + 2 && DrawInstanced(commands_, i, e)) {
        previous = &commands_[e - 1];
        i = e;
        continue;
      }
      // In a grouped list a failed run from 20 to 24 sets the horizon to 25, so 21 to 24 skip both
      // crowd paths. An ungrouped list searches again at each position.
      if (grouped) crowdHorizon = e;
    }
    // Only the last drawn command is compared. In the order A, A, B, A the second A is culled, but
    // the last one is drawn because B came between.
    if (previous != nullptr && IsDuplicateCommand(*previous, c)) {
      metrics.RecordCulled(static_cast<uint32_t>(c.renderFlag));
      ++i;
      continue;
    }
    // The copy shares the bone snapshot, which keeps the matrices alive for the whole draw.
    const ModelDrawCommand copy = c;
    const auto singleStart = std::chrono::steady_clock::now();
    const bool drawn = DrawSingle(copy);
    if (profiling) AccumulateNamedTiming("f_single", MsSince(singleStart), 1);
    // A dropped command does not become previous, otherwise an identical one after it would be
    // culled although neither reached the screen.
    if (drawn) previous = &commands_[i];
    else metrics.RecordDropped(static_cast<uint32_t>(c.renderFlag));
    ++i;
  }

  if (profiling) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - stats.lastReport).count();
    // The counters add up over many flushes and are printed with the real time span once at least
    // five seconds have passed.
    if (seconds >= 5.0) {
      ClientLogWrite(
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

  // Tests the table itself and not tableValid, so a valid table that did not match this list is
  // ended too.
  if (table.valid != 0) EndCrowdTable();
  if (mdi) gl::BindBuffer(GL_DRAW_INDIRECT_BUFFER, 0);
  // Cleared only after the loop, since previous and c refer to its elements. This also gives up
  // the commands' shares in their bone snapshots.
  commands_.clear();
  // Leaves a known GL state for whatever draws next: texture unit 0, no blending, depth test and
  // depth writes on, no vertex array and no program.
  glActiveTexture(GL_TEXTURE0);
  DisableAlphaBlend();
  EnableDepthTest();
  EnableDepthMask();
  gl::BindVertexArray(0);
  // The bind above went past the cached one, so the field is set by hand. A stale value could make
  // a later cached bind be skipped.
  boundVertexArray_ = 0;
  qx::glmodel::GetModelRenderExecutor().UseProgram(-1);
  ResetBoundState();
  metrics.RecordFlush(entryCount, MsSince(start));
  if (profiling) AccumulateNamedTiming("f_loop", MsSince(loopStart), 1);
}

}  // namespace qx::client::graphics
