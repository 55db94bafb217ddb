/*
 * Passes each drawn rectangle to exactly one receiver, the registered recorder if there is one and
 * otherwise the placement registry, so a recorder keeps the registry from seeing it.
 */
#include "ui/UIDrawBounds.h"

#include <utility>

#include "ui/UIWindowPlacement.h"

namespace qx::ui {

namespace {

UIDrawBoundsRecorder& Recorder() {
  static UIDrawBoundsRecorder recorder;
  return recorder;
}

}  // namespace

void RecordUIDrawBounds(float x, float y, float width, float height) {
  const UIDrawBoundsRecorder& recorder = Recorder();
  if (recorder) {
    recorder(x, y, width, height);
    return;
  }
  AddUIDrawnRect(x, y, width, height);
}

void SetUIDrawBoundsRecorder(UIDrawBoundsRecorder recorder) { Recorder() = std::move(recorder); }

}  // namespace qx::ui
