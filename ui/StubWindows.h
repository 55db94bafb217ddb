// The in-game windows whose own subsystems are not built yet: one stand-in
// per window id, registered under its id with that id's layer depth and
// key-event order, hidden until opened, recording its opening and closing
// steps. Their issues replace them class by class.
#pragma once

#include "ui/WindowIds.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

// The opening and closing steps the window system owner runs for a window.
class INewUIWindowSteps {
 public:
  virtual ~INewUIWindowSteps() = default;
  virtual void OpeningProcess() = 0;
  // False keeps the window (and the requested change) as it was.
  virtual bool ClosingProcess() = 0;
};

class CNewUIStubWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  explicit CNewUIStubWindow(const WindowIdRecord& record);
  ~CNewUIStubWindow() override;

  // Registers the window under its id, hidden; false when the manager is
  // null or this id's create step is told to fail.
  bool Create(CNewUIObjManager* manager);
  // The window's own steps; the closing step's answer is settable.
  void OpeningProcess() override;
  bool ClosingProcess() override;
  void SetClosingAnswer(bool answer) { closingAnswer_ = answer; }

  bool Render() override { return true; }
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return record_.layerDepth; }
  float GetKeyEventOrder() override { return record_.keyEventOrder; }

  unsigned Id() const { return record_.id; }
  const WindowIdRecord& Record() const { return record_; }

 private:
  WindowIdRecord record_;
  CNewUIObjManager* manager_ = nullptr;
  bool closingAnswer_ = true;
};

// The test seam of the window steps: the opening and closing steps of every
// stand-in and of the windows that replaced one are told to it, and it may
// make a window's create step fail. The client registers none, so a step
// costs it one null check and no text.
class IWindowStepObserver {
 public:
  virtual ~IWindowStepObserver() = default;
  // A window's opening (or closing) step ran.
  virtual void Step(unsigned id, bool opening) = 0;
  // Whether the create step of the id is to fail.
  virtual bool FailsCreate(unsigned id) = 0;
};
// Registers the observer (null: none).
void SetWindowStepObserver(IWindowStepObserver* observer);
// Tells the observer, when there is one.
void RecordWindowStep(unsigned id, bool opening);
// False without an observer.
bool IsFailingWindowId(unsigned id);

}  // namespace qx::ui
