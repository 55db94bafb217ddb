/*
 * Registers one process-wide recorder as the window step observer during static initialization, so
 * that window steps land in a single log. Tests read or clear that log and choose which window id
 * reports a failed creation.
 */
#include "tests/ui/WindowStepLog.h"

#include "ui/StubWindows.h"

namespace qx::ui {

namespace {

class RecordingWindowSteps final : public IWindowStepObserver {
 public:
  RecordingWindowSteps() { SetWindowStepObserver(this); }
  ~RecordingWindowSteps() override { SetWindowStepObserver(nullptr); }
  // Opening window 36 adds "36.open", closing it "36.close".
  void Step(unsigned id, bool opening) override { log.push_back(std::to_string(id) + (opening ? ".open" : ".close")); }
  bool FailsCreate(unsigned id) override { return id == failing; }

  std::vector<std::string> log;
  unsigned failing = 0;
};

RecordingWindowSteps& Recorder() {
  static RecordingWindowSteps recorder;
  return recorder;
}

// Registered before the first test runs.
[[maybe_unused]] const bool g_registered = (Recorder(), true);

}  // namespace

std::vector<std::string>& StubWindowStepLog() { return Recorder().log; }

void SetFailingStubWindowId(unsigned id) { Recorder().failing = id; }

}  // namespace qx::ui
