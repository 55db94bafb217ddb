#include "ui/StubWindows.h"

#include "ui/NewUIManager.h"

namespace qx::ui {

namespace {

// Not owned: the observer must be unregistered before it is destroyed.
IWindowStepObserver* g_stepObserver = nullptr;

}  // namespace

void SetWindowStepObserver(IWindowStepObserver* observer) { g_stepObserver = observer; }

void RecordWindowStep(unsigned id, bool opening) {
  if (g_stepObserver != nullptr) g_stepObserver->Step(id, opening);
}

bool IsFailingWindowId(unsigned id) { return id != 0 && g_stepObserver != nullptr && g_stepObserver->FailsCreate(id); }

CNewUIStubWindow::CNewUIStubWindow(const WindowIdRecord& record) : record_(record) {}

CNewUIStubWindow::~CNewUIStubWindow() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUIStubWindow::Create(CNewUIObjManager* manager) {
  // Failing before manager_ is set leaves the destructor nothing to unregister.
  if (manager == nullptr || IsFailingWindowId(record_.id)) return false;
  manager_ = manager;
  manager_->AddUIObj(record_.id, this);
  Show(false);
  return true;
}

void CNewUIStubWindow::OpeningProcess() { RecordWindowStep(record_.id, true); }

bool CNewUIStubWindow::ClosingProcess() {
  // The step is recorded even when the answer keeps the window open.
  RecordWindowStep(record_.id, false);
  return closingAnswer_;
}

}  // namespace qx::ui
