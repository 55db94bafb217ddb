// Recording fake windows and projection backend for the window manager and
// placement registry tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/UIWindowPlacement.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui::windowtest {

// Each call appends "<name>.<slot>" to the shared log.
class FakeWindow : public CNewUIObj {
 public:
  // The log is held by reference and must outlive the window. Several windows given the same log
  // show the order in which the manager reached them.
  FakeWindow(std::vector<std::string>& log, std::string name, float depth, float keyOrder = 3.0f)
      : log_(log), name_(std::move(name)), depth_(depth), keyOrder_(keyOrder) {}
  bool Render() override {
    log_.push_back(name_ + ".render");
    // Runs after the entry is written, so whatever the hook itself causes to be logged comes
    // behind it.
    if (onRender) onRender();
    return true;
  }
  bool Update() override {
    log_.push_back(name_ + ".update");
    if (onUpdate) onUpdate();
    return updateResult;
  }
  bool UpdateMouseEvent() override {
    log_.push_back(name_ + ".mouse");
    // The pointer as this window is given it during the call, taken before onMouse can change it;
    // -1 means no mouse call came yet.
    seenMouseX = client::PointerX;
    seenMouseY = client::PointerY;
    if (onMouse) onMouse();
    return mouseResult;
  }
  bool UpdateKeyEvent() override {
    log_.push_back(name_ + ".key");
    return keyResult;
  }
  // Asking for the depth or key order logs nothing, so sorting the windows leaves no trace among
  // the expected entries.
  float GetLayerDepth() override { return depth_; }
  float GetKeyEventOrder() override { return keyOrder_; }

  bool updateResult = true;
  bool mouseResult = true;
  bool keyResult = true;
  float seenMouseX = -1, seenMouseY = -1;
  std::function<void()> onRender, onUpdate, onMouse;

 private:
  std::vector<std::string>& log_;
  std::string name_;
  float depth_;
  float keyOrder_;
};

class RecordingProjection final : public IUIProjectionBackend {
 public:
  void Flush() override { calls.push_back("flush"); }
  void PushTranslated(float px, float py) override {
    // Cut to whole numbers towards zero, so a shift of 12.7 reads as 12 and fractions cannot be
    // checked here.
    calls.push_back("push " + std::to_string(static_cast<int>(px)) + "," + std::to_string(static_cast<int>(py)));
  }
  void PopTranslated() override { calls.push_back("pop"); }
  void PushScaled(float scale, float cx, float cy, float, float) override {
    // std::to_string writes six decimals, so a scale of 1.5 reads "1.500000". The last two
    // arguments are not recorded.
    calls.push_back("scaled " + std::to_string(scale) + " about " + std::to_string(static_cast<int>(cx)) + "," +
                    std::to_string(static_cast<int>(cy)));
  }
  void PushMatrix() override { calls.push_back("pushmatrix"); }
  void PopMatrix() override { calls.push_back("popmatrix"); }
  void SetAlphaReference(float reference) override { calls.push_back("alpha " + std::to_string(reference)); }
  std::vector<std::string> calls;
};

// The kit fixture with a 1024 x 768 pixel window at scale 1, a recording
// projection and a clean registry.
class WindowFixture : public kittest::KitFixture {
 protected:
  // The old pixel size is saved before it is overwritten, as it is global and shared with other
  // tests.
  WindowFixture() {
    savedW_ = client::WindowPixelWidth;
    savedH_ = client::WindowPixelHeight;
    client::WindowPixelWidth = 1024;
    client::WindowPixelHeight = 768;
    ResetUIWindowPlacement();
    SetUIProjectionBackend(&projection);
  }
  ~WindowFixture() override {
    ResetUIWindowPlacement();
    // The projection is a member and dies after this body, so the backend must let go of it here.
    SetUIProjectionBackend(nullptr);
    client::WindowPixelWidth = savedW_;
    client::WindowPixelHeight = savedH_;
  }
  // Draws the window in its scope with one quad (UI units = pixels here).
  static void DrawRect(INewUIBase* window, float x, float y, float w, float h) {
    // The rectangle counts for the window whose scope is open, so begin and end have to enclose
    // it.
    BeginUIWindowScope(window, true);
    AddUIDrawnRect(x, y, w, h);
    EndUIWindowScope(true);
  }

  std::vector<std::string> log;
  RecordingProjection projection;

 private:
  unsigned savedW_ = 0, savedH_ = 0;
};

}  // namespace qx::ui::windowtest
