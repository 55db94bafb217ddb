/*
 * Counts nested batch scopes over the shared render backend, so that draws captured by inner
 * scopes can wait for the outermost end. The depth, the batch colour and the cached switches are
 * globals shared by all callers. Begin and restart both clear the colour, so a tint from an
 * earlier scope doesn't leak into a new one.
 */
#include "graphics/ModelBatch.h"

#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "graphics/Render3DBackendHolder.h"

namespace qx::client::graphics {

namespace {

int modelBatchDepth = 0;
float modelBatchColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
bool modelBatchColorSet = false;

struct ModelBatchSwitches {
  bool read = false;
  bool batch = true;
  bool objects = true;
  bool character = true;
  bool frame = true;
};

ModelBatchSwitches g_switches;

// The file is read on the first call only; a later edit goes unseen until
// ResetModelBatchSwitchesForTests clears the read flag. Any non-zero value switches a key on.
const ModelBatchSwitches& Switches() {
  if (!g_switches.read) {
    auto key = [](const char* name) {
      return clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FPS", name, 1) != 0;
    };
    g_switches.batch = key("ModelBatch");
    g_switches.objects = key("ModelBatchObjects");
    g_switches.character = key("ModelBatchCharacter");
    g_switches.frame = key("ModelBatchFrame");
    g_switches.read = true;
  }
  return g_switches;
}

}  // namespace

void BeginModelBatch() {
  Render3DBackendHolder& holder = GetRender3DBackendHolder();
  if (!holder.IsReady()) return;
  ResetModelBatchColor();
  holder.BeginCapture();
  ++modelBatchDepth;
}

void EndModelBatch() {
  Render3DBackendHolder& holder = GetRender3DBackendHolder();
  if (!holder.IsReady()) return;
  // The guard keeps the depth at zero when the matching begin was skipped because the backend
  // wasn't ready.
  if (modelBatchDepth > 0) --modelBatchDepth;
  // Inner scopes keep their draws captured for the outermost one.
  if (IsModelBatchEnabled() && modelBatchDepth > 0) return;
  // With ModelBatch on, two nested scopes go 2 to 1 and return, then 1 to 0 and flush. With it
  // off, the inner end also stops the outer scope's capture, which RestartModelBatch can start
  // again.
  holder.Flush();
  holder.EndCapture();
  holder.ResetExecutorMode();
}

void RestartModelBatch() {
  Render3DBackendHolder& holder = GetRender3DBackendHolder();
  if (!holder.IsReady()) return;
  ResetModelBatchColor();
  holder.BeginCapture();
}

int GetModelBatchDepth() { return modelBatchDepth; }

bool IsModelBatchEnabled() { return Switches().batch; }

bool IsModelBatchObjectsEnabled() {
  const ModelBatchSwitches& s = Switches();
  return s.objects && s.batch;
}

bool IsModelBatchCharacterEnabled() {
  const ModelBatchSwitches& s = Switches();
  return s.character && s.batch;
}

// The frame switch depends on the character switch too: ModelBatchFrame = 1 with
// ModelBatchCharacter = 0 gives false.
bool IsModelBatchFrameEnabled() {
  const ModelBatchSwitches& s = Switches();
  return s.frame && s.character && s.batch;
}

void ResetModelBatchSwitchesForTests() { g_switches = ModelBatchSwitches{}; }

void ResetModelBatchColor() {
  modelBatchColor[0] = modelBatchColor[1] = modelBatchColor[2] = modelBatchColor[3] = 1.0f;
  modelBatchColorSet = false;
}

void SetModelBatchColor(float r, float g, float b, float a) {
  modelBatchColor[0] = r;
  modelBatchColor[1] = g;
  modelBatchColor[2] = b;
  modelBatchColor[3] = a;
  modelBatchColorSet = true;
}

// The flag tells a white that was set on purpose from the white left by a reset.
bool GetModelBatchColor(float* out) {
  if (!out || !modelBatchColorSet) return false;
  for (int i = 0; i < 4; ++i) out[i] = modelBatchColor[i];
  return true;
}

}  // namespace qx::client::graphics
