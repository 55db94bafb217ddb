/*
 * Passes rectangles straight through to one process-wide recorder and stores none of them.
 */
#include "graphics/DrawBoundsReport.h"

#include <utility>

namespace qx::client::graphics {

namespace {

// Built on first use, so a recorder may be installed even during another file's static
// initialisation.
DrawBoundsRecorder& Recorder() {
  static DrawBoundsRecorder recorder;
  return recorder;
}

}  // namespace

void ReportDrawBounds(float x, float y, float width, float height) {
  const DrawBoundsRecorder& recorder = Recorder();
  if (recorder) recorder(x, y, width, height);
}

void SetDrawBoundsRecorder(DrawBoundsRecorder recorder) { Recorder() = std::move(recorder); }

bool DrawBoundsRecorderRegistered() { return static_cast<bool>(Recorder()); }

}  // namespace qx::client::graphics
