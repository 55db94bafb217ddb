#include "ui/StubWindows.h"

#include "ui/NewUIManager.h"

namespace qx::ui {

namespace {

unsigned& FailingId() {
  static unsigned id = 0;
  return id;
}

}  // namespace

std::vector<std::string>& StubWindowStepLog() {
  static std::vector<std::string> log;
  return log;
}

void RecordWindowStep(unsigned id, bool opening) {
  StubWindowStepLog().push_back(std::to_string(id) + (opening ? ".open" : ".close"));
}

void SetFailingStubWindowId(unsigned id) { FailingId() = id; }

bool IsFailingWindowId(unsigned id) { return id != 0 && id == FailingId(); }

CNewUIStubWindow::CNewUIStubWindow(const WindowIdRecord& record) : record_(record) {}

CNewUIStubWindow::~CNewUIStubWindow() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUIStubWindow::Create(CNewUIObjManager* manager) {
  if (manager == nullptr || record_.id == FailingId()) return false;
  manager_ = manager;
  manager_->AddUIObj(record_.id, this);
  Show(false);
  return true;
}

void CNewUIStubWindow::OpeningProcess() { StubWindowStepLog().push_back(std::to_string(record_.id) + ".open"); }

bool CNewUIStubWindow::ClosingProcess() {
  StubWindowStepLog().push_back(std::to_string(record_.id) + ".close");
  return closingAnswer_;
}

}  // namespace qx::ui
