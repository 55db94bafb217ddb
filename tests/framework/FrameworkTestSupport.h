// A scripted mouse and keyboard over the kit's recording fixture, and a
// control that writes every event callback it gets into a shared log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "framework/CompositeControl.h"
#include "framework/DropDownLayer.h"
#include "framework/InteractiveControl.h"
#include "framework/StripLayer.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/kit/KeyStates.h"

namespace qx::framework::test {

// One frame of the mouse: where it is, which buttons are held, the wheel
// steps and a double click of the left button.
struct MouseStep {
  int x = 0;
  int y = 0;
  bool left = false;
  bool right = false;
  bool middle = false;
  int wheel = 0;
  bool doubleClick = false;
};

class FrameworkFixture : public ui::kittest::KitFixture {
 protected:
  ~FrameworkFixture() override {
    for (unsigned key : heldKeys_) client::GetInputState().SetKey(key, false);
    ui::GetKeyStateTable().fill(0);
  }

  // Moves the pointer, brings the buttons' events of the frame (a press or
  // release where a button changes) and advances the input by one frame.
  void Mouse(const MouseStep& step) {
    client::PointerX = static_cast<float>(step.x);
    client::PointerY = static_cast<float>(step.y);
    client::PointerPixelX = static_cast<float>(step.x);
    client::PointerPixelY = static_cast<float>(step.y);
    Edge(1, step.left, left_, step.doubleClick);
    Edge(2, step.right, right_, false);
    Edge(3, step.middle, middle_, false);
    client::WheelSteps = step.wheel;
    ui::UpdateKeyStates();
    // A double click without its press in this step marks the frame only.
    if (step.doubleClick) client::LeftButtonDoubleClick = 1;
  }

  // The texts drawn so far, in order.
  std::vector<std::string> DrawnTexts() const {
    std::vector<std::string> out;
    for (const ui::kittest::TextCall& call : text.calls) out.push_back(call.text);
    return out;
  }

  // Holds or lets go of keys for the next key-table advance.
  void HoldKey(unsigned key, bool down) {
    client::GetInputState().SetKey(key, down);
    if (down) heldKeys_.push_back(key);
  }
  // One frame of the key table with the keys held as set.
  void KeyFrame() {
    // The Enter of the table only stays pressed when its character reached
    // the window unclaimed; the scripted frames treat it as such.
    client::EnterCharArrived = true;
    ui::UpdateKeyStates();
  }

 private:
  static void Edge(int button, bool down, bool& previous, bool doubleClick) {
    if (down != previous) qx::test::FeedMouseButton(button, down, doubleClick && down);
    previous = down;
  }

  bool left_ = false;
  bool right_ = false;
  bool middle_ = false;
  std::vector<unsigned> heldKeys_;
};

// Logs "<event> <name>" for each callback; the hover change adds its flag.
class LoggingControl final : public SFInteractiveControl {
 public:
  LoggingControl(std::string name, std::vector<std::string>& log, int x, int y, int w, int h)
      : name_(std::move(name)), log_(log) {
    SetPosition(x, y);
    SetSize(w, h);
    const auto logger = [this](const char* event) {
      return [this, event](const SFEventContext&) { log_.push_back(std::string(event) + " " + name_); };
    };
    SetOnMouseEnter(logger("enter"));
    SetOnMouseLeave(logger("leave"));
    SetOnMouseMove(logger("move"));
    SetOnLeftDown(logger("leftdown"));
    SetOnLeftUp(logger("leftup"));
    SetOnClick(logger("click"));
    SetOnRightDown(logger("rightdown"));
    SetOnRightUp(logger("rightup"));
    SetOnRightClick(logger("rightclick"));
    SetOnMiddleDown(logger("middledown"));
    SetOnMiddleUp(logger("middleup"));
    SetOnWheel(logger("wheel"));
    SetOnDoubleClick(logger("doubleclick"));
    SetOnFocus(logger("focus"));
    SetOnBlur(logger("blur"));
    SetOnHoverChanged([this](bool hovered, const SFEventContext&) {
      log_.push_back(std::string(hovered ? "hover+ " : "hover- ") + name_);
    });
  }
  void Render() override {
    ApplyBindings();
    log_.push_back("render " + name_);
  }
  bool Update() override {
    log_.push_back("update " + name_);
    return ProcessInput();
  }
  // Update without its own log line (event tables read only the callbacks).
  bool Step() { return ProcessInput(); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// Records the strips the ring gauge draws.
class RecordingStrips final : public IFrameworkStripLayer {
 public:
  RecordingStrips() { SetFrameworkStripLayer(this); }
  ~RecordingStrips() override { SetFrameworkStripLayer(nullptr); }
  RecordingStrips(const RecordingStrips&) = delete;
  RecordingStrips& operator=(const RecordingStrips&) = delete;
  void DisableTexture() override { ++textureOffs; }
  void TriangleStrip(const std::vector<float>& xy) override { strips.push_back(xy); }
  int textureOffs = 0;
  std::vector<std::vector<float>> strips;
};

// A host of framework windows that serves the popup layer the way the
// script window manager does: the layer's mouse step before the windows,
// the open list drawn after them.
class PopupHost {
 public:
  explicit PopupHost(SFCompositeControl& windows) : windows_(windows) {}
  ~PopupHost() { CloseOpenDropDown(); }
  PopupHost(const PopupHost&) = delete;
  PopupHost& operator=(const PopupHost&) = delete;
  // True when the interface has the mouse.
  bool Update() {
    if (HostDropDownMouseStep(shown)) return true;
    return shown && windows_.Update();
  }
  void Render() {
    HostDropDownDrawBegin();
    if (shown) windows_.Render();
    HostDropDownDrawEnd();
  }
  bool shown = true;

 private:
  SFCompositeControl& windows_;
};

}  // namespace qx::framework::test
