// Model batch scopes: group the model draws of a pass so the captured draws
// are flushed once, plus the batch colour that legacy colour calls write
// while draws are captured and the four [FPS] batching switches.
#pragma once

namespace qx::client::graphics {

// Opens a scope: resets the batch colour, starts capturing and counts the
// depth; nothing while the backend is not ready.
void BeginModelBatch();
// Closes a scope: with ModelBatch on only the outermost end flushes; with it
// off every end flushes, ends the capture and resets the executor mode.
void EndModelBatch();
// Inside an open scope: resets the colour and starts capturing again without
// changing the depth.
void RestartModelBatch();

// The number of open scopes (never negative).
int GetModelBatchDepth();

// RAII scope; ends the batch also when left early or by an exception.
class ModelBatchScope {
 public:
  ModelBatchScope() { BeginModelBatch(); }
  ~ModelBatchScope() { EndModelBatch(); }
  ModelBatchScope(const ModelBatchScope&) = delete;
  ModelBatchScope& operator=(const ModelBatchScope&) = delete;
};

// Effective [FPS] switches of the custom config, read once per process.
bool IsModelBatchEnabled();
// ModelBatchObjects and ModelBatch.
bool IsModelBatchObjectsEnabled();
// ModelBatchCharacter and ModelBatch.
bool IsModelBatchCharacterEnabled();
// ModelBatchFrame, ModelBatchCharacter and ModelBatch.
bool IsModelBatchFrameEnabled();
// Forgets the switch values read so far (tests read them again).
void ResetModelBatchSwitchesForTests();

// Back to (1, 1, 1, 1) and not set.
void ResetModelBatchColor();
// Stores the colour and marks it set.
void SetModelBatchColor(float r, float g, float b, float a);
// True and the colour in out[0..3] when one is set; false with out untouched
// otherwise or when out is null.
bool GetModelBatchColor(float* out);

}  // namespace qx::client::graphics
