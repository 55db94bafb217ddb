/*
 * Sends effect creations and timed scopes to one replaceable recorder, and does nothing while
 * IsFxProfOn is false.
 */
#include "world/effects/FxProf.h"

#include "app/ConfigCache.h"
#include "app/FrameProfiler.h"

namespace qx::world::effects {

namespace {

FxRecorder& Recorder() {
  static FxRecorder recorder;
  return recorder;
}

int g_renderContext = 0;
int g_switch = -1;  // -1: not read yet

}  // namespace

void SetFxRecorder(FxRecorder recorder) { Recorder() = std::move(recorder); }

void SetFxRenderContext(int context) { g_renderContext = context; }
int FxRenderContext() { return g_renderContext; }

void ReloadFxProfSwitch() { g_switch = -1; }

bool IsFxProfOn() {
  if (g_switch < 0) g_switch = clientconfig::ReadConfigIntCached("FPS", "FxProf", 0) != 0 ? 1 : 0;
  // Only the config switch is cached. The frame profiler's state and the recorder are looked up on
  // each call.
  return g_switch == 1 && client::GetFrameProfilerConfig().enabled && Recorder() != nullptr;
}

void CountFxCreation(FxKind kind, int type) {
  if (!IsFxProfOn()) return;
  // Any context other than 1 counts as newOther.
  const bool characters = g_renderContext == 1;
  Recorder()(kind, type, 0.0, 0, characters ? 1 : 0, characters ? 0 : 1);
}

FxProfScope::FxProfScope(FxKind kind, int type) : kind_(kind), type_(type), active_(IsFxProfOn()) {
  if (active_) startNs_ = client::ProfilerNowNs();
}

FxProfScope::~FxProfScope() {
  // The start time exists only if the scope opened active, and the recorder may have been cleared
  // since.
  if (!active_ || Recorder() == nullptr) return;
  const double ms = static_cast<double>(client::ProfilerNowNs() - startNs_) / 1000000.0;
  Recorder()(kind_, type_, ms, 1, 0, 0);
}

}  // namespace qx::world::effects
